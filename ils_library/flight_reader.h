// Reading the FP record: the flight pattern, its units and its numbers, checked in the
// order the record is read.
#pragma once

#include <filesystem>

namespace lanvik {

class RunListing;
class TextLineReader;

struct FlightRecord {
  char pattern_code = 'A';      // A approach, B level run, C/D orbit, U user profile
  char course_direction = 'F';  // F front course, B back course
  double distance_factor = 1.0; // to feet
  double velocity_factor = 1.0; // to feet per second
  double runway_length = 0.0;   // distance units, absolute value
  double origin_x = 0.0, origin_y = 0.0;
  // Pattern A: distances; B: elevation angles in degrees; C, D: angles in degrees.
  double start = 0.0, stop = 0.0, step = 0.0;
  double azimuth_deg = 0.0;
  double path_angle_deg = 0.0;
  double level_distance = 0.0;
  double radius = 0.0;
  double height_ft = 0.0;
  double minimum_height_ft = 0.0;
  double speed = 0.0; // velocity units
};

// Reads the lines after the FP line into `fp_record`; for pattern U opens the profile file
// in `profile`. Returns 0, or -1 after writing the error into the listing.
int read_flight_record(TextLineReader& input, RunListing& listing, FlightRecord& fp_record,
                       TextLineReader& profile);

} // namespace lanvik
