// A point of the flight path and the values of the path that head the field file.
#pragma once

namespace lanvik {

struct FlightPoint {
  double x = 0.0, y = 0.0, z = 0.0;    // feet, site frame
  double vx = 0.0, vy = 0.0, vz = 0.0; // feet per second
};

inline constexpr int FLIGHT_POINT_DOUBLES = 6;

struct FlightResults {
  int flight_point_count = 0;
  double flight_sample_time = 0.0;   // seconds between points, mean
  double flight_time_constant = 0.0; // seconds, receiver filter
};

} // namespace lanvik
