// Moving groups of plates (taxiing aircraft, vehicles): an SG line names the track of the
// group, and every SP card up to the next SG line moves with it. At each flight point
// each plate is turned about the group centre and shifted to where the track has put
// the group, and its field is weighted with its velocity relative to the aircraft.
#pragma once

#include <atomic>
#include <string_view>

#include "dynamic_records.h"
#include "field_block.h"
#include "flight_point.h"

namespace lanvik {

struct ArraySet;
struct RunContext;
struct ScattererCard;
struct SystemRecord;
class TextLineReader;

struct GroupCentre {
  double x = 0.0, y = 0.0; // feet
};

struct MovingGroup {
  DynamicRecordStore records;
  GroupCentre centre;
};

// Reads the track named by `path_text` (trimmed) into the group's records, one per
// flight point, and finds the group centre from the cards that follow in the input.
// Returns 0, or -1 after writing the error into the listing.
int read_dynamic_group(RunContext& run, std::string_view path_text, MovingGroup& group);

// The centre of the x-y bounding box of the bottom edges of the SP cards from the
// input's position up to the next SG or EN line (omitted cards included); (0, 0) without
// any. Leaves the input where it found it.
GroupCentre find_group_centre(TextLineReader& input, double centre_wavelength);

// The card's plate where the record puts it at one flight point.
ScattererCard moved_plate(const ScattererCard& card, const GroupCentre& centre,
                          const DynamicRecord& record);

struct MovingPlateTally {
  double examined = 0.0;    // patch-source pairs
  double not_facing = 0.0;  // of them, sources behind the reflecting face
  bool too_close = false;   // the moved plate nearly touches an antenna element
  bool interrupted = false; // a stop came before every patch was added
};

// The moving plate's field at one flight point, added into the point's block. A set
// `stop` leaves the block incomplete and the tally marked interrupted.
MovingPlateTally add_moving_plate(const ScattererCard& card, const GroupCentre& centre,
                                  const DynamicRecord& record, const FlightPoint& point,
                                  const SystemRecord& system, const ArraySet& arrays,
                                  FieldBlock& block, const std::atomic<bool>* stop = nullptr);

// Adds the moving plate's field into every flight point's block and writes the
// not-facing warning. Returns 0, or -1 after an error line (or after "Calculation
// interrupted." when a stop cut the computation short).
int moving_plate_fields(RunContext& run, const ScattererCard& card, int plate_number,
                        const MovingGroup& group);

} // namespace lanvik
