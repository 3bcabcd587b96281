/*
 * Checks the detected CDI values, their comparison with reported columns, and the reading of a
 * request. The points carry only a unit carrier and the two sideband combinations in the incident
 * block, so the expected values can be worked out by hand. The comparison tests build their
 * columns in memory; the request test writes a temporary file and then rewrites it cut off at
 * several places.
 */
#include "scenario/run/cdi_check.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tessaly {
namespace {

// One point of an incident field: CSB 1 and SBO `sbo` in phase with it.
FieldFilePoint IncidentPoint(double sbo) {
  // Everything not set here stays zero, including the whole scattered block. An `sbo` of 0.1 gives
  // 0.9 and 1.1, whose half difference is 0.1 again.
  FieldFilePoint point;
  point.incident[0] = 1;       // the course carrier
  point.incident[4] = 1 - sbo; // CSB - SBO
  point.incident[6] = 1 + sbo; // CSB + SBO
  return point;
}

// Sets up a localizer with only the first trace on, so its values belong in column 1, after the X
// values. Units 0 means microamperes, 1 means DDM.
PostRequestContents CourseCdiRequest(int units) {
  PostRequestContents request;
  request.traces[0].on = 1;
  request.traces[0].units = units;
  return request;
}

TEST(CdiCheck, TheReceiverOfACourseTraceFromTheFields) {
  struct Case {
    const char* name;
    double sbo, factor, phase_deg, balance;
    int units;
    double expected;
    int output = 0;
    int ils_type = 0;
  };
  // The balance case gives t0 = 0.18 and t1 = 0.22 without any SBO, hence 0.04. In the
  // overmodulated case t0 = 0.2 x |1 - 1.5| = 0.1 and t1 = 0.2 x 2.5 = 0.5, so the result is 0.4 /
  // 0.6 x 0.4 = 0.4 / 1.5.
  const Case cases[] = {
      {"SBO/CSB 0.1 in uA", 0.1, 1, 0, 0, 0, 12000.0 / 31 * 0.1},
      {"the factor scales the SBO", 0.1, 2, 0, 0, 0, 12000.0 / 31 * 0.2},
      {"an SBO turned into quadrature gives no CDI", 0.1, 1, 90, 0, 0, 0},
      // In DDM: the depth difference, 0.4 x SBO/CSB on a localizer.
      {"in DDM", 0.1, 1, 0, 0, 1, 0.04},
      {"a modulation balance shifts the course", 0, 1, 0, 0.04, 1, 0.04},
      {"the analog CDI in DDM", 0.1, 1, 0, 0, 1, 0.04, 1},
      {"a glide slope in DDM: 0.8 x SBO/CSB", 0.1, 1, 0, 0, 1, 0.08, 0, 1},
      {"a glide slope's analog CDI in DDM", 0.1, 1, 0, 0, 1, 0.08, 1, 1},
      {"a glide slope's analog CDI in uA", 0.1, 1, 0, 0, 0, 0.08 * 150 / 0.0875, 1, 1},
      // beyond full modulation the detector folds the depth back
      {"an overmodulated point", 1.5, 1, 0, 0, 1, 0.4 / 1.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CheckedTrace trace = CourseCdiRequest(c.units).traces[0];
    trace.output = c.output;
    trace.sbo_factor = c.factor;
    trace.sbo_phase_deg = c.phase_deg;
    trace.mod_balance = c.balance;
    const std::optional<double> value = DirectCdi(IncidentPoint(c.sbo), trace, c.ils_type);
    ASSERT_TRUE(value);
    EXPECT_NEAR(*value, c.expected, 1e-9);
  }
}

TEST(CdiCheck, AReportedValueMustAgreeWithTheFields) {
  FieldFileContents fields;
  fields.points = {IncidentPoint(0), IncidentPoint(0.1), IncidentPoint(-0.05)};
  // Microamperes for an SBO/CSB ratio of 1 on a localizer; the second point, at 0.1, therefore has
  // 38.7 uA.
  const double ua = 12000.0 / 31;
  struct Case {
    const char* name;
    std::vector<double> reported;
    bool agrees;
  };
  // The accepted deviations are 0.3 uA at a direct value of 0 and 0.4 uA at 38.7. The other run's
  // 77.4 uA is far beyond the 2.4 uA allowed there, and the missing row fails on the column length
  // before any value is compared.
  const Case cases[] = {
      {"as the fields give", {0, 0.1 * ua, -0.05 * ua}, true},
      {"within half a microampere", {0.3, 0.1 * ua - 0.4, -0.05 * ua}, true},
      {"DDM written into a uA trace", {0, 0.04, -0.02}, false},
      {"the plot points of another run", {0, 0.2 * ua, -0.05 * ua}, false},
      {"a row missing", {0, 0.1 * ua}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The X column only has to be present to keep the trace in column 1; its values are not looked
    // at.
    const std::vector<std::vector<double>> columns = {std::vector<double>(c.reported.size()),
                                                      c.reported};
    const std::string problem = CheckReportedCdi(CourseCdiRequest(0), fields, columns);
    EXPECT_EQ(problem.empty(), c.agrees) << problem;
  }
}

TEST(CdiCheck, FilteredTracesAreComparedFilteredAndOtherTracesNotAtAll) {
  FieldFileContents fields;
  // These times make dt + 2 tau = 1.25 and 2 tau - dt = 0.75, the numbers used in the working
  // below.
  fields.sample_time_s = 0.25;
  fields.time_constant_s = 0.5;
  fields.points = {IncidentPoint(0), IncidentPoint(0.1), IncidentPoint(0.1)};
  PostRequestContents request = CourseCdiRequest(1);
  request.traces[0].filter = 1;
  // DDM 0.04 at the SBO points; y1 = (0.25 (0.04 + 0) + 0.75 0) / 1.25 = 0.008,
  // y2 = (0.25 0.08 + 0.75 0.008) / 1.25 = 0.0208
  EXPECT_EQ(CheckReportedCdi(request, fields, {{0, 0, 0}, {0, 0.008, 0.0208}}), "");
  // The unfiltered values must fail: the second point reports 0.04 against 0.008, where only
  // 0.0004 + 0.0005 is allowed.
  EXPECT_NE(CheckReportedCdi(request, fields, {{0, 0, 0}, {0, 0.04, 0.04}}), "");
  request.traces[0].array = 2; // a capture-effect trace is left to the receiver alone
  // The 5s are far from the filtered values, so an empty message shows that the trace was skipped
  // and not compared.
  EXPECT_EQ(CheckReportedCdi(request, fields, {{0, 0, 0}, {5, 5, 5}}), "");
}

TEST(CdiCheck, ARequestReadsPastTheLinearReferenceLine) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / "cdi_check_linear_reference.tmp";
  const std::string no_clearance =
      "      0.00      0.000        0.0       0.00       0.00          1          1\r\n";
  // The stream is a temporary, destroyed at the end of this statement, so the file is complete and
  // closed before it is read. The first trace has the additional line with five values.
  std::ofstream(path, std::ios::binary)
      << "/out/\r\nrun\r\nrun\r\n 0             84\r\n  10000.00        0.00        0.00\r\n"
      << " 0  0  0\r\n"
      << " 1  1  0  2  0  2  1\r\n  -1000.00      0.00      0.00      0.00      2.50\r\n"
      << "      4.00      0.040       10.0  0.900000\r\n"
      << no_clearance << " 1  0  0  2  1  0  0\r\n      4.00      0.020       -5.0  1.100000\r\n"
      << no_clearance << " 0  0  0  2  0  0  0\r\n      0.00      0.000        0.0  1.000000\r\n"
      << no_clearance << " 0  0  0  2  0  0  0\r\n      0.00      0.000        0.0  1.000000\r\n"
      << no_clearance;
  const std::optional<PostRequestContents> request = ReadPostRequest(path);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->traces[0].path_correction, 2);
  EXPECT_EQ(request->traces[0].mod_balance, 0.04);
  EXPECT_EQ(request->traces[0].sbo_factor, 0.9);
  // The second trace reads correctly only if the reader stepped over the first trace's additional
  // line and stayed in step.
  EXPECT_EQ(request->traces[1].on, 1);
  EXPECT_EQ(request->traces[1].filter, 1);
  EXPECT_EQ(request->traces[1].sbo_phase_deg, -5.0);
  EXPECT_EQ(request->traces[3].on, 0);

  // A request cut short anywhere, even inside its file names, is refused, not read past.
  std::ifstream whole(path, std::ios::binary);
  // Kept in memory because each pass of the loop overwrites the file.
  const std::string bytes{std::istreambuf_iterator<char>(whole), {}};
  whole.close();
  // The cuts leave an empty file, only the first line, a header one line short, a first trace with
  // its code line alone, and a request without its fourth trace.
  for (const std::size_t cut : {std::size_t{0}, bytes.find("run"), bytes.find(" 0  0  0\r\n"),
                                bytes.find("  -1000.00"), bytes.rfind(" 0  0  0  2")}) {
    SCOPED_TRACE(cut);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes.substr(0, cut);
    EXPECT_FALSE(ReadPostRequest(path));
  }
  std::filesystem::remove(path);
}

} // namespace
} // namespace tessaly
