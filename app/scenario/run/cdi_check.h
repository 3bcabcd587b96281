// The run chain's check of an ILS run's plot points against its field file: every CDI value
// of a course trace is computed once more from the fields by the receiver's tone detection
// and must agree with what the post-processor wrote. A value in the wrong unit, an SBO
// factor or phase applied otherwise than requested, a pole of the post-processor's own, or a
// plot file of another run then cannot reach a plot unnoticed.
#pragma once

#include <array>
#include <complex>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tessaly {

// One flight point of a field file: its position and the scattered and incident blocks.
struct FieldFilePoint {
  std::array<double, 3> position{};
  std::array<double, 18> scattered{};
  std::array<double, 18> incident{};
};

struct FieldFileContents {
  double sample_time_s = 0;
  double time_constant_s = 0;
  std::vector<FieldFilePoint> points;
};

// The whole field file; nothing when it is missing or shorter than its header says.
std::optional<FieldFileContents> ReadFieldFile(const std::filesystem::path& path);

// What the request asks of one trace, as far as the check uses it.
struct CheckedTrace {
  int on = 0, output = 0, array = 0, field = 0, filter = 0, path_correction = 0, units = 0;
  double mod_balance = 0;
  double sbo_factor = 1;
  double sbo_phase_deg = 0;
};

struct PostRequestContents {
  std::string output_dir, fld_name, pts_name;
  int ils_type = 0;
  std::array<CheckedTrace, 4> traces{};
};

// The request as the program wrote it (a point or a comma as decimal separator); nothing
// when it is missing or incomplete.
std::optional<PostRequestContents> ReadPostRequest(const std::filesystem::path& path);

// The CDI value of a course trace at one point, from the fields alone: the tone depths are
// the CSB and the adjusted SBO in phase with the course carrier, rectified as the detector
// does, in the trace's unit (uA or DDM), less the incident field's value under the path
// correction. Nothing for a point without carrier.
std::optional<double> DirectCdi(const FieldFilePoint& point, const CheckedTrace& trace,
                                int ils_type);

// The values of the plot file's rows, one vector per column (column 0 the X value).
std::optional<std::vector<std::vector<double>>> ReadPlotColumns(const std::filesystem::path& path);

// Compares every checked trace of the plot file with its direct values (filtered as the
// trace is). Empty when they agree; else a message naming the trace, the point and both
// values. Traces of the clearance array and traces other than CDI are not checked.
std::string CheckReportedCdi(const PostRequestContents& request, const FieldFileContents& fields,
                             const std::vector<std::vector<double>>& columns);

} // namespace tessaly
