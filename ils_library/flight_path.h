// Flight path generation: the FP record turned into flight points (positions and
// velocities) in the run's flight point store, and the values that head the field file.
#pragma once

#include <atomic>
#include <cstddef>

#include "flight_point.h"
#include "flight_reader.h"
#include "work_stores.h"

namespace lanvik {

class RunListing;
class TextLineReader;

// Everything a point of an approach, level run or orbit depends on, fixed once per path.
struct FlightPlan {
  char pattern_code = 'A';
  bool back_course = false;
  double x0 = 0.0, y0 = 0.0;                  // feet
  double start = 0.0, stop = 0.0, step = 0.0; // feet (A, B) or degrees (C, D)
  double azimuth_rad = 0.0;
  double path_angle_rad = 0.0;
  double speed_ft_per_s = 0.0; // negative when the path runs toward smaller start values
  double level_distance = 0.0; // feet
  double z_level = 0.0;        // feet, height beyond the level distance
  double d_min = 0.0;          // feet, below it the path stays at the minimum height
  double offset = 0.0;
  double turn_threshold = 0.0;
  double height_ft = 0.0;
  double minimum_height_ft = 0.0;
  double radius = 0.0; // feet
  int point_count = 0;
};

// The set-up of patterns A to D. Returns 0, or -1 after writing into the listing why
// the path has no usable points (step 0, a speed not above 0, a single point or more than
// `max_points`, an infinite distance).
int plan_flight(const FlightRecord& fp_record, char system_letter, RunListing& listing,
                FlightPlan& plan, std::size_t max_points = MAX_FLIGHT_POINTS);

// Point i of a planned path.
FlightPoint flight_point(const FlightPlan& plan, int index);

// Reads the FP record and fills the flight point store, sharing the making of the points
// and the zeroing of the blocks among `workers`. Returns 0; -1 after an input error or a
// stop ("Calculation interrupted."); 1 when a user profile ends early.
int read_flight(TextLineReader& input, RunListing& listing, char system_letter, WorkStores& stores,
                FlightResults& results, const std::atomic<bool>& stop_requested,
                PointWorkers& workers);

} // namespace lanvik
