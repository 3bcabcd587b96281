// The field of a static reflecting plate at every flight point.
#pragma once

namespace lanvik {

struct RunContext;
struct ScattererCard;

// Adds the plate's scattered field into every flight point's block, and writes the
// not-facing warning when some patches do not face a source. Returns 0; -1 after an
// error line (a plate so close to an antenna that it cannot be cut into patches) or
// after "Calculation interrupted." when a stop cut the computation short.
int plate_fields(RunContext& run, const ScattererCard& card, int plate_number);

// The error line of a plate that cannot be cut into patches.
void report_plate_too_close(RunContext& run, int plate_number, double nearest_array_ft);

} // namespace lanvik
