#include "scenario/run/cdi_check.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tessaly {
namespace {

// One point of an incident field: CSB 1 and SBO `sbo` in phase with it.
FieldFilePoint IncidentPoint(double sbo) {
  FieldFilePoint point;
  point.incident[0] = 1;       // the course carrier
  point.incident[4] = 1 - sbo; // CSB - SBO
  point.incident[6] = 1 + sbo; // CSB + SBO
  return point;
}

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
  };
  const Case cases[] = {
      {"SBO/CSB 0.1 in uA", 0.1, 1, 0, 0, 0, 12000.0 / 31 * 0.1},
      {"the factor scales the SBO", 0.1, 2, 0, 0, 0, 12000.0 / 31 * 0.2},
      {"an SBO turned into quadrature gives no CDI", 0.1, 1, 90, 0, 0, 0},
      {"in the ratio of the tone depths", 0.1, 1, 0, 0, 1, 0.1},
      {"a modulation balance shifts the course", 0, 1, 0, 0.04, 1, 0.1},
      // beyond full modulation the detector folds the depth back
      {"an overmodulated point", 1.5, 1, 0, 0, 1, 1 / 1.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CheckedTrace trace = CourseCdiRequest(c.units).traces[0];
    trace.sbo_factor = c.factor;
    trace.sbo_phase_deg = c.phase_deg;
    trace.mod_balance = c.balance;
    const std::optional<double> value = DirectCdi(IncidentPoint(c.sbo), trace, 0);
    ASSERT_TRUE(value);
    EXPECT_NEAR(*value, c.expected, 1e-9);
  }
}

TEST(CdiCheck, AReportedValueMustAgreeWithTheFields) {
  FieldFileContents fields;
  fields.points = {IncidentPoint(0), IncidentPoint(0.1), IncidentPoint(-0.05)};
  const double ua = 12000.0 / 31;
  struct Case {
    const char* name;
    std::vector<double> reported;
    bool agrees;
  };
  const Case cases[] = {
      {"as the fields give", {0, 0.1 * ua, -0.05 * ua}, true},
      {"within half a microampere", {0.3, 0.1 * ua - 0.4, -0.05 * ua}, true},
      {"DDM written into a uA trace", {0, 0.04, -0.02}, false},
      {"the plot points of another run", {0, 0.2 * ua, -0.05 * ua}, false},
      {"a row missing", {0, 0.1 * ua}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::vector<double>> columns = {std::vector<double>(c.reported.size()),
                                                      c.reported};
    const std::string problem = CheckReportedCdi(CourseCdiRequest(0), fields, columns);
    EXPECT_EQ(problem.empty(), c.agrees) << problem;
  }
}

TEST(CdiCheck, FilteredTracesAreComparedFilteredAndOtherTracesNotAtAll) {
  FieldFileContents fields;
  fields.sample_time_s = 0.25;
  fields.time_constant_s = 0.5;
  fields.points = {IncidentPoint(0), IncidentPoint(0.1), IncidentPoint(0.1)};
  PostRequestContents request = CourseCdiRequest(1);
  request.traces[0].filter = 1;
  // y1 = (0.25 (0.1 + 0) + 0.75 0) / 1.25 = 0.02; y2 = (0.25 0.2 + 0.75 0.02) / 1.25 = 0.052
  EXPECT_EQ(CheckReportedCdi(request, fields, {{0, 0, 0}, {0, 0.02, 0.052}}), "");
  EXPECT_NE(CheckReportedCdi(request, fields, {{0, 0, 0}, {0, 0.1, 0.1}}), "");
  request.traces[0].array = 2; // a capture-effect trace is left to the receiver alone
  EXPECT_EQ(CheckReportedCdi(request, fields, {{0, 0, 0}, {5, 5, 5}}), "");
}

} // namespace
} // namespace tessaly
