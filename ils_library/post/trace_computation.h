// The body of a post-processing call: every enabled trace at every flight point of the
// field file, then the flight corrections, the CDI filter and the level normalisation.
#pragma once

#include <filesystem>
#include <vector>

#include "post_log.h"
#include "post_request.h"

namespace lanvik {

struct TraceTable {
  std::vector<double> position;              // X value of each flight point
  std::vector<std::vector<double>> out_data; // one array per trace, one value per point
};

// The X value of a flight point (feet) in the request's reference variable and unit.
double reference_value(const PostRequest& request, double x_ft, double y_ft, double z_ft);

// Divides the level traces in amplitude units by the largest level of the first class
// (course CSB, clearance CSB, course SBO, clearance SBO) that has one, and turns the dB
// traces into dB with a floor of -140.
void normalize_levels(const PostRequest& request, TraceTable& table);

// Reads `field_path` and fills `table`. Returns 0, or non-zero after writing the error
// into the log.
int process_fields(const PostRequest& request, const std::filesystem::path& field_path,
                   PostLog& log, TraceTable& table);

} // namespace lanvik
