// The points of a user-defined flight: the waypoints of the editor's grid interpolated in
// their own coordinate system, spaced by the increment of the reference variable, turned
// into Cartesian feet relative to the flight origin, and flown at the flight's ground speed
// along the chords between them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/records_settings.h"
#include "navaid/profile_file.h"

namespace tessaly {

// Columns 1 to 3 of the flight editor's grid, one entry per grid row from row 1 on.
using UserFlightGridRow = std::array<std::string, 3>;
using UserFlightGrid = std::vector<UserFlightGridRow>;

constexpr int kUserFlightWaypointRows = 100;
// The ILS library's flight store and the header's four columns allow no more.
constexpr int kMaxUserFlightPoints = 500;

// Rows 1 to 100 in order: a row whose column 1 is no number ends the count, a row whose
// column 2 is no number is skipped, any other row counts when column 3 is a number.
int CountWaypoints(const UserFlightGrid& rows);

enum class GenerationOutcome {
  Generated,
  TooFewWaypoints, // fewer than two counted waypoints: nothing to say
  Failed,          // a cell that is no number, a zero-length segment or chord, a step too small
};

struct GeneratedProfile {
  GenerationOutcome outcome = GenerationOutcome::Failed;
  int waypoints_used = 0;
  std::vector<UserProfilePoint> points;
  bool cut = false;  // more points were needed than the file holds; the last waypoints are lost
  std::string block; // the header and point lines, CR LF
};

// `run` holds the window's values; an increment of 0 becomes 50 ft or 1 degree there.
GeneratedProfile GenerateProfile(const UserFlightGrid& rows, RunSettings& run);

} // namespace tessaly
