// From request text to trace values: the units a request asks for and the linear-reference
// correction, computed on small field files.
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "constants.h"
#include "post_request_reader.h"
#include "post_test_support.h"
#include "trace_computation.h"

namespace lanvik {
namespace {

constexpr const char* kCourseLine = "      4.00      0.000        0.0  1.000000";
constexpr const char* kNoClearance =
    "      0.00      0.000        0.0       0.00       0.00          1          1";
constexpr const char* kDisabled = " 0  0  0  2  0  0  0";

// A request of up to four enabled blocks, each given as its code line and, for a linear
// reference, the line of its five values; the rest of the four blocks are disabled.
std::string request_text(int ils_type, const std::vector<std::vector<std::string>>& blocks) {
  std::string text = "/out/\r\nrun\r\nrun\r\n ";
  text.append(std::to_string(ils_type));
  text.append("             84\r\n  10000.00        0.00        0.00\r\n 0  0  0\r\n");
  const auto line = [&text](std::string_view content) {
    text.append(content);
    text.append("\r\n");
  };
  for (std::size_t b = 0; b < 4; ++b) {
    if (b < blocks.size()) {
      for (const std::string& block_line : blocks[b])
        line(block_line);
    } else {
      line(kDisabled);
    }
    line(kCourseLine);
    line(kNoClearance);
  }
  return text;
}

std::string code_line(int output_type, int flight_corrections, int units) {
  return " 1  " + std::to_string(output_type) + "  0  2  0  " + std::to_string(flight_corrections) +
         "  " + std::to_string(units);
}

// Reads the request and computes its traces on the field file of `points`.
TraceTable traces_of(const std::string& request_text,
                     const std::vector<post_test::FieldPoint>& points) {
  std::istringstream in(request_text);
  RequestLineReader lines(in);
  PostLog log;
  PostRequest request;
  EXPECT_EQ(read_post_request(lines, log, request), 0) << log.text();
  post_test::ScratchFolder folder;
  post_test::write_field_file(folder.path() / "run.FLD", points);
  TraceTable table;
  EXPECT_EQ(process_fields(request, folder.path() / "run.FLD", log, table), 0) << log.text();
  return table;
}

// A course carrier of CSB 1 with a real SBO s, so that T1 - T0 = 2 x nominal depth x s;
// scattered fields of growing size move the detected depths off their nominal sum.
std::vector<post_test::FieldPoint> approach_points() {
  std::vector<post_test::FieldPoint> points;
  const double sbo[] = {0.0, 0.05, -0.2, 0.3875, 0.1};
  for (int i = 0; i < 5; ++i) {
    post_test::FieldPoint point;
    point.position_ft = {1000.0 * (i + 1), 0.0, 50.0};
    point.incident = post_test::incident_block(1.0, sbo[i]);
    point.scattered = post_test::incident_block({0.02 * i, 0.01 * i}, {0.0, 0.003 * i});
    for (int m = 12; m < 18; ++m)
      point.scattered[static_cast<std::size_t>(m)] = 0.004 * i;
    points.push_back(point);
  }
  return points;
}

TEST(RequestedTraces, MicroamperesOverDdmIsTheFullScaleRatioAtEveryPoint) {
  struct Case {
    int ils_type;
    int output_type;
    double ua_per_ddm;
  };
  const Case kCases[] = {
      {ILS_LOCALIZER, OUTPUT_CDI_ANALOG, 150.0 / 0.155},
      {ILS_LOCALIZER, OUTPUT_CDI_DIGITAL, 150.0 / 0.155},
      // The analog CDI divides the depth difference by 0.4 on either ILS type, so a glide
      // slope reaches 150 uA at 0.0875 DDM; the digital CDI refers it to the 0.8 depth sum.
      {ILS_GLIDE_SLOPE, OUTPUT_CDI_ANALOG, 150.0 / 0.0875},
      {ILS_GLIDE_SLOPE, OUTPUT_CDI_DIGITAL, 150.0 / 0.175},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "ils " << c.ils_type << " output " << c.output_type);
    const TraceTable table =
        traces_of(request_text(c.ils_type, {{code_line(c.output_type, 0, UNITS_MICROAMPERES)},
                                            {code_line(c.output_type, 0, UNITS_DDM)}}),
                  approach_points());
    ASSERT_EQ(table.out_data.size(), 2u);
    EXPECT_EQ(table.out_data[0][0], 0.0);
    EXPECT_EQ(table.out_data[1][0], 0.0);
    for (std::size_t i = 1; i < table.position.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NE(table.out_data[1][i], 0.0);
      EXPECT_NEAR(table.out_data[0][i] / table.out_data[1][i], c.ua_per_ddm, 1e-9 * c.ua_per_ddm);
    }
  }
}

TEST(RequestedTraces, DdmTracesCarryTheDdmAndFlagsThePercentOfModulation) {
  // Pure incident course signals: the detected depths are the nominal ones around the SBO.
  std::vector<post_test::FieldPoint> points(2);
  points[0].incident = post_test::incident_block(1.0, 0.0);
  points[1].incident = post_test::incident_block(1.0, 0.3875); // 0.155 DDM on a localizer
  const TraceTable localizer =
      traces_of(request_text(ILS_LOCALIZER, {{code_line(OUTPUT_CDI_ANALOG, 0, UNITS_DDM)},
                                             {code_line(OUTPUT_CDI_ANALOG, 0, UNITS_MICROAMPERES)},
                                             {code_line(OUTPUT_FLAG, 0, UNITS_DDM)},
                                             {code_line(OUTPUT_CDI_DIGITAL, 0, UNITS_DDM)}}),
                points);
  EXPECT_NEAR(localizer.out_data[0][1], 0.155, 1e-15);
  EXPECT_NEAR(localizer.out_data[1][1], 150.0, 1e-12);
  EXPECT_NEAR(localizer.out_data[2][0], 40.0, 1e-12);
  EXPECT_NEAR(localizer.out_data[2][1], 40.0, 1e-12);
  EXPECT_NEAR(localizer.out_data[3][1], 0.155, 1e-15);

  points[1].incident = post_test::incident_block(1.0, 0.109375); // 0.0875 DDM on a glide slope
  const TraceTable glide_slope = traces_of(
      request_text(ILS_GLIDE_SLOPE, {{code_line(OUTPUT_CDI_ANALOG, 0, UNITS_DDM)},
                                     {code_line(OUTPUT_CDI_ANALOG, 0, UNITS_MICROAMPERES)},
                                     {code_line(OUTPUT_FLAG, 0, UNITS_DDM)},
                                     {code_line(OUTPUT_CDI_DIGITAL, 0, UNITS_DDM)}}),
      points);
  EXPECT_NEAR(glide_slope.out_data[0][1], 0.0875, 1e-15);
  EXPECT_NEAR(glide_slope.out_data[1][1], 150.0, 1e-12);
  EXPECT_NEAR(glide_slope.out_data[2][0], 80.0, 1e-12);
  EXPECT_NEAR(glide_slope.out_data[3][1], 0.0875, 1e-15);
}

TEST(RequestedTraces, LinearReferenceTakesAwayTheReferenceLineOfAStraightApproach) {
  // Values by hand: correction = 0.175 / s0 x (g - a0) DDM, g the azimuth (localizer) or
  // elevation (glide slope) of the point seen from the reference point, in degrees.
  const double tan_1 = std::tan(1.0 * DEG_TO_RAD);
  const double tan_3_5 = std::tan(3.5 * DEG_TO_RAD);
  struct Case {
    const char* what;
    int ils_type;
    int units;
    const char* reference_line; // x, y, height (ft), angle, sensitivity (degrees)
    double sbo;                 // the point's own signal before the correction
    std::vector<std::array<double, 3>> path;
    std::vector<double> expected;
  };
  const std::vector<Case> kCases = {
      {"localizer, parallel 150 ft off the reference line: atan(150 / dx) = 1.71836, 0.85937, "
       "0.42971 degrees at 0.07 DDM per degree",
       ILS_LOCALIZER,
       UNITS_DDM,
       "  -1000.00      0.00      0.00      0.00      2.50",
       0.0,
       {{4000.0, 150.0, 0.0}, {9000.0, 150.0, 0.0}, {19000.0, 150.0, 0.0}},
       {-0.12028506011588201, -0.06015605705512767, -0.030079720258073057}},
      {"the same with the point's own 0.04 DDM",
       ILS_LOCALIZER,
       UNITS_DDM,
       "  -1000.00      0.00      0.00      0.00      2.50",
       0.1,
       {{4000.0, 150.0, 0.0}, {9000.0, 150.0, 0.0}, {19000.0, 150.0, 0.0}},
       {-0.08028506011588202, -0.02015605705512767, 0.009920279741926944}},
      {"localizer, along the 1 degree radial: 0.07 DDM = 67.742 uA throughout",
       ILS_LOCALIZER,
       UNITS_MICROAMPERES,
       "  -1000.00      0.00      0.00      0.00      2.50",
       0.0,
       {{4000.0, 5000.0 * tan_1, 0.0}, {19000.0, 20000.0 * tan_1, 0.0}},
       {-0.07 * 150.0 / 0.155, -0.07 * 150.0 / 0.155}},
      {"glide slope, a 3.5 degree path against a 3 degree reference: 0.175 / 0.75 x 0.5 = "
       "0.116667 DDM",
       ILS_GLIDE_SLOPE,
       UNITS_DDM,
       "  -1000.00    400.00     20.00      3.00      0.75",
       0.0,
       {{4000.0, 400.0, 20.0 + 5000.0 * tan_3_5}, {19000.0, 400.0, 20.0 + 20000.0 * tan_3_5}},
       {-0.175 / 0.75 * 0.5, -0.175 / 0.75 * 0.5}},
      {"the same in microamperes: 0.116667 DDM = 200 uA at 150 uA per 0.0875 DDM",
       ILS_GLIDE_SLOPE,
       UNITS_MICROAMPERES,
       "  -1000.00    400.00     20.00      3.00      0.75",
       0.0,
       {{4000.0, 400.0, 20.0 + 5000.0 * tan_3_5}, {19000.0, 400.0, 20.0 + 20000.0 * tan_3_5}},
       {-200.0, -200.0}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    std::vector<post_test::FieldPoint> points;
    for (const auto& position : c.path) {
      post_test::FieldPoint point;
      point.position_ft = position;
      point.incident = post_test::incident_block(1.0, c.sbo);
      points.push_back(point);
    }
    const TraceTable table = traces_of(
        request_text(c.ils_type, {{code_line(OUTPUT_CDI_ANALOG, 2, c.units), c.reference_line}}),
        points);
    ASSERT_EQ(table.out_data.size(), 1u);
    ASSERT_EQ(table.out_data[0].size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i)
      EXPECT_NEAR(table.out_data[0][i], c.expected[i], 1e-12 * (1.0 + std::fabs(c.expected[i])))
          << "point " << i;
  }
}

} // namespace
} // namespace lanvik
