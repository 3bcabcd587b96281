// The EN action: the incident field of the arrays at every flight point, the field file
// and the run listing's table of total fields.
#pragma once

#include <atomic>

namespace lanvik {

class FieldFileWriter;
class PointWorkers;
class RunListing;
struct ArraySet;
struct FlightResults;
struct SystemRecord;
struct WorkStores;

// Writes the whole field file and closes it, and appends the table to the listing; the
// incident fields are computed on the run's threads, the files written in point order.
// Returns 0; -1 when a stop was requested part-way ("Calculation interrupted." is then
// the listing's last line) or a point's field is not finite. Work-file and field-file
// failures throw RunError.
int total_fields(const SystemRecord& system, const ArraySet& arrays, const FlightResults& flight,
                 WorkStores& stores, FieldFileWriter& field_file, RunListing& listing,
                 PointWorkers& workers, const std::atomic<bool>& stop_requested);

} // namespace lanvik
