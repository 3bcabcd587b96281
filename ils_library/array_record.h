// The course and clearance antenna arrays of a run with their element radiation patterns.
// Both records exist for the library's lifetime; a run redefines them from its CO and CL
// records.
#pragma once

#include <array>

#include "complex_value.h"

namespace lanvik {

inline constexpr int MAX_ARRAY_ELEMENTS = 80;
// A tabulated pattern has at most 360 given points; completing it to a full circle adds
// a 180-degree point and at most mirrors the whole half pattern.
inline constexpr int MAX_GIVEN_PATTERN_POINTS = 360;
inline constexpr int MAX_PATTERN_POINTS = 2 * (MAX_GIVEN_PATTERN_POINTS + 1);

inline constexpr int COURSE_ARRAY = 0;
inline constexpr int CLEARANCE_ARRAY = 1;

struct Vec3 {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

struct ArrayRecord {
  int element_count = 0; // 0: the array is not defined
  double array_x = 0.0;
  double array_y = 0.0;
  double centroid_x = 0.0;
  double centroid_y = 0.0;
  double centroid_z = 0.0;
  double wavelength = 0.0;  // feet
  double wave_number = 0.0; // radians per foot
  std::array<Vec3, MAX_ARRAY_ELEMENTS> element_position{};
  std::array<Complex, MAX_ARRAY_ELEMENTS> csb_current{};
  // SBO currents of a localizer are advanced by a quarter cycle when read.
  std::array<Complex, MAX_ARRAY_ELEMENTS> sbo_current{};
};

struct ElementPattern {
  char code = 'D'; // 'I' tabulated from the input; 'D', 'F', 'G', 'M' built in
  int point_count = 0;
  double boresight = 0.0; // radians, azimuth of the pattern's 0-degree direction
  std::array<double, MAX_PATTERN_POINTS> angle{}; // degrees, ascending
  std::array<double, MAX_PATTERN_POINTS> value{}; // linear field magnitude
};

struct ArraySet {
  std::array<ArrayRecord, 2> record{};
  std::array<ElementPattern, 2> pattern{};
  // Feet: beyond it a scatterer is lit by the array as a whole (2 D^2 / wavelength).
  double far_field_distance = 0.0;
};

} // namespace lanvik
