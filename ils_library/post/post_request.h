// What one post-processing call is asked to compute: the request header and up to four
// receiver traces, as read from ILSPOST.TMP.
#pragma once

#include <array>
#include <complex>
#include <string>
#include <vector>

namespace lanvik {

enum IlsType { ILS_LOCALIZER = 0, ILS_GLIDE_SLOPE = 1 };

enum TraceOutputType {
  OUTPUT_CDI_DIGITAL = 0, // (T1 - T0) / (T0 + T1): normalised difference in depth of modulation
  OUTPUT_CDI_ANALOG = 1,  // (T1 - T0) / 0.4
  OUTPUT_FLAG = 2,        // T0 + T1: sum of the tone depths
  OUTPUT_CSB_LEVEL = 3,
  OUTPUT_SBO_LEVEL = 4
};

enum TraceUnits {
  UNITS_MICROAMPERES = 0,
  UNITS_DDM = 1, // DDM for a CDI trace, modulation for a flag trace
  UNITS_RELATIVE_AMPLITUDE = 2,
  UNITS_DB = 3,
  UNITS_PHASE_DEGREES = 4
};

enum ArraySelect { ARRAY_COURSE = 0, ARRAY_CLEARANCE = 1, ARRAY_BOTH = 2 };

enum FieldType { FIELD_INCIDENT = 0, FIELD_SCATTERED = 1, FIELD_TOTAL = 2 };

enum DistanceUnits {
  DISTANCE_FEET = 0,
  DISTANCE_METERS = 1,
  DISTANCE_NMI = 2,
  DISTANCE_DEGREES = 3
};

struct LinearReference {
  double x_ft = 0.0;
  double y_ft = 0.0;
  double z_ft = 0.0;
  double angle_deg = 0.0;
  double sensitivity_deg = 0.0;
};

// One enabled trace. Index a of the two-element arrays: 0 course, 1 clearance. Values of
// a parameter line the trace does not use stay zero.
struct PostTrace {
  int output_type = OUTPUT_CDI_DIGITAL;
  int array_select = ARRAY_COURSE;
  int field_type = FIELD_TOTAL;
  int cdi_filter = 0;
  // 0 none, 1 subtract the incident-only value, 2 subtract a linear reference
  int flight_corrections = 0;
  int units = UNITS_MICROAMPERES;
  double output_scale = 1.0;
  std::array<double, 2> width{};
  std::array<double, 2> mod_balance{};
  std::array<double, 2> sbo_phase{}; // degrees
  // [a][t]: depth of tone t (0: 90 Hz side, 1: 150 Hz side) on array a.
  std::array<std::array<double, 2>, 2> modulation_depth{};
  std::array<std::complex<double>, 2> sbo_adjustment{};
  double clr_crs_separation = 0.0;
  double capture_angle = 0.0;
  double clearance_ratio = 0.0;
  // The linear reference of flight corrections code 2, read from the line after the code
  // line: reference x, y and height (feet), reference angle and angular sensitivity
  // (degrees).
  LinearReference linear_reference{};
};

struct PostRequest {
  std::string output_dir;
  std::string fld_name;
  std::string pts_name;
  int ILS_type = ILS_LOCALIZER;
  double runway_length = 0.0; // feet
  double ref_x = 0.0;         // feet
  double ref_y = 0.0;         // feet
  int backcourse = 0;
  int ref_variable = 0;
  int distance_units = DISTANCE_FEET;
  double distance_factor = 1.0;  // feet (or radians) to the distance unit
  std::vector<PostTrace> traces; // the enabled blocks in file order: trace k + 1 is traces[k]
};

} // namespace lanvik
