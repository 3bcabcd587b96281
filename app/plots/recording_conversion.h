// Reading what the flight-inspection converter wrote: the mode and type queries that tell
// the run type of a recording, and the conversion output that holds its points.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessaly {

// The answer of the mode query: a run type 1 to 3, kInspectionUnknown, or this value
// when the recording is a VOR one and the type query must tell radial from orbit.
inline constexpr uint8_t kInspectionModeVor = 100;
uint8_t RunTypeFromModeQuery(const std::vector<std::string>& lines);
// The answer of the type query: kInspectionVorRadial, kInspectionVorOrbit or
// kInspectionUnknown.
uint8_t RunTypeFromTypeQuery(const std::vector<std::string>& lines);

struct ConversionRequest {
  uint8_t run_type = 0;
  uint8_t navaid_type = 0;
  uint8_t bytXUnits = 0;
  uint8_t bytOtherNoFlip = 0;
  bool info_only = false; // counts and distances only, no points
};

struct ConversionResult {
  // Set when the reading stopped because the output cannot give a trace; `reason` says
  // why in one line for the user.
  bool invalid = false;
  std::string reason;
  int32_t declared_points = 0;
  std::string unit_name;
  float unit_factor = 0; // X column unit into the X-axis unit
  float th_to_gs = 0, gs_to_loc = 0, th_to_loc = 0;
  std::vector<float> x, y; // 1-based: room for the declared count, at most a point a line
  int32_t points = 0;
};

ConversionResult ReadConversionOutput(const std::vector<std::string>& lines,
                                      const ConversionRequest& request);

} // namespace tessaly
