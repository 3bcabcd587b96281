/*
 * Checks the trace computation in three stages: the X value from requests built by hand, the level
 * normalisation on tables filled by hand, and process_fields as a whole on small field files in a
 * scratch folder. In the last group a result has passed through block summing, the receiver, the
 * corrections, the filter and the normalisation, so an expected value must account for all the
 * steps its trace takes part in. The trace helpers set some fields and leave the rest at their
 * defaults.
 */
#include "trace_computation.h"

#include <cmath>

#include <gtest/gtest.h>

#include "constants.h"
#include "post_test_support.h"
#include "receiver.h"

namespace lanvik {
namespace {

// Variables 0, 1 and 2 ignore the reference point, so x = 5000 stays 5000 and does not become
// 4000. Variable 20 measures along the ground: its row has a height of 1e6 ft and still expects
// 5000, whereas variable 10 includes the height in the distance.
TEST(ReferenceValue, EveryReferenceVariable) {
  struct Case {
    int ref_variable;
    int backcourse;
    int distance_units;
    double x, y, z;
    double expected;
  };
  const double to_deg = 1.0 / DEG_TO_RAD;
  // Runway length 10000 ft, reference point (1000, 500) ft.
  const Case kCases[] = {
      {0, 0, 0, 5000.0, 30.0, 100.0, 5000.0},
      {0, 1, 0, -12000.0, 0.0, 0.0, 2000.0}, // back course: distance past the far end
      {0, 0, 1, 1000.0, 0.0, 0.0, 304.8},
      {1, 0, 0, 5000.0, -30.0, 100.0, -30.0},
      {2, 0, 0, 5000.0, 30.0, 100.0, 100.0},
      {22, 0, 0, 5000.0, 30.0, 100.0, 100.0},
      {10, 0, 0, 4000.0, 4500.0, 0.0, 5000.0}, // 3-4-5 from the reference point
      {20, 0, 0, 4000.0, 4500.0, 1.0e6, 5000.0},
      {11, 0, 3, 2000.0, 500.0, 1000.0, 45.0},
      {12, 0, 3, 6000.0, 500.0, 0.0, 0.0}, // straight ahead
      {12, 1, 3, 6000.0, 500.0, 0.0, 180.0},
      {21, 0, 3, 1000.0, 5500.0, 0.0, 90.0},
      {12, 0, 3, 1000.0, 500.0, 0.0, 0.0}, // on the reference point
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "ref " << c.ref_variable << " back " << c.backcourse
                                    << " at " << c.x << "," << c.y << "," << c.z);
    PostRequest request;
    request.runway_length = 10000.0;
    request.ref_x = 1000.0;
    request.ref_y = 500.0;
    request.ref_variable = c.ref_variable;
    request.backcourse = c.backcourse;
    // One factor serves both kinds of variable: it scales feet to the output unit, or turns the
    // radians of atan2 into degrees in the angle rows, which carry unit 3.
    request.distance_factor = c.distance_units == 1 ? 0.3048 : c.distance_units == 3 ? to_deg : 1;
    EXPECT_NEAR(reference_value(request, c.x, c.y, c.z), c.expected, 1e-9);
  }
}

TEST(ReferenceValue, AzimuthStaysBetweenMinus90And270) {
  PostRequest request;
  request.ref_variable = 12;
  request.distance_factor = 1.0 / DEG_TO_RAD;
  // A point at -100 degrees on the unit circle is below the -90 limit, so 360 is added and 260
  // comes out. This relies on the request's default reference point being the origin.
  const double x = std::cos(-100.0 * DEG_TO_RAD);
  const double y = std::sin(-100.0 * DEG_TO_RAD);
  EXPECT_NEAR(reference_value(request, x, y, 0.0), 260.0, 1e-9);
  request.backcourse = 1;
  // 100 + 180 = 280 folds back to -80.
  EXPECT_NEAR(
      reference_value(request, std::cos(100.0 * DEG_TO_RAD), std::sin(100.0 * DEG_TO_RAD), 0.0),
      -80.0, 1e-9);
}

// Output type and array pick the normalisation class of the trace. The units decide whether it has
// one at all: a phase trace is in no class and keeps its degrees.
PostTrace level_trace(int output_type, int array_select, int units) {
  PostTrace trace;
  trace.output_type = output_type;
  trace.array_select = array_select;
  trace.units = units;
  return trace;
}

TEST(NormalizeLevels, DividesByTheFirstClassPresentAndFloorsDb) {
  PostRequest request;
  request.traces = {level_trace(OUTPUT_SBO_LEVEL, ARRAY_COURSE, UNITS_DB),
                    level_trace(OUTPUT_CSB_LEVEL, ARRAY_COURSE, UNITS_DB),
                    level_trace(OUTPUT_CSB_LEVEL, ARRAY_CLEARANCE, UNITS_RELATIVE_AMPLITUDE),
                    level_trace(OUTPUT_CSB_LEVEL, ARRAY_COURSE, UNITS_PHASE_DEGREES)};
  TraceTable table;
  table.position = {0.0, 1.0, 2.0};
  table.out_data = {{4.0, 0.4, 0.0}, {2.0, 0.2, 0.0}, {8.0, 1.0, 0.0}, {30.0, -45.0, 0.0}};
  // Trace 0 is divided by 2.0 before the logarithm: 4.0 becomes 2, about +6 dB, and 0.4 becomes
  // 0.2, about -14 dB. A zero has no finite logarithm and gets the floor itself, which is why
  // those checks are exact.
  normalize_levels(request, table);
  // The course CSB peak (2.0) is the reference, though the clearance CSB and the SBO are
  // larger: class 1 comes first.
  EXPECT_NEAR(table.out_data[0][0], 20.0 * std::log10(2.0), 1e-12);
  EXPECT_NEAR(table.out_data[0][1], -20.0 * std::log10(5.0), 1e-12);
  EXPECT_EQ(table.out_data[0][2], -140.0);
  EXPECT_EQ(table.out_data[1][0], 0.0);
  EXPECT_NEAR(table.out_data[1][1], -20.0, 1e-12);
  EXPECT_EQ(table.out_data[1][2], -140.0);
  // Relative amplitudes are divided but never converted to dB, so a zero stays 0 here instead of
  // becoming -140.
  EXPECT_EQ(table.out_data[2], (std::vector<double>{4.0, 0.5, 0.0}));
  EXPECT_EQ(table.out_data[3], (std::vector<double>{30.0, -45.0, 0.0})); // phases untouched
}

TEST(NormalizeLevels, FallsThroughEmptyClassesAndLeavesAllZeroLevels) {
  PostRequest request;
  request.traces = {level_trace(OUTPUT_CSB_LEVEL, ARRAY_COURSE, UNITS_DB),
                    level_trace(OUTPUT_SBO_LEVEL, ARRAY_CLEARANCE, UNITS_DB)};
  TraceTable table;
  // The course CSB is present but all zero, so the search moves on until the clearance SBO
  // supplies its peak of 0.5. The zeros of the first trace then go to the floor, and 0.25 becomes
  // half the peak, about -6 dB.
  table.out_data = {{0.0, 0.0}, {0.5, 0.25}};
  normalize_levels(request, table);
  EXPECT_EQ(table.out_data[0], (std::vector<double>{-140.0, -140.0}));
  EXPECT_NEAR(table.out_data[1][0], 0.0, 1e-12);
  EXPECT_NEAR(table.out_data[1][1], -20.0 * std::log10(2.0), 1e-12);

  // With no positive level in any class the function returns before the dB step, so even dB traces
  // keep their plain zeros. Going on would divide by zero.
  table.out_data = {{0.0, 0.0}, {0.0, 0.0}};
  normalize_levels(request, table);
  EXPECT_EQ(table.out_data[0], (std::vector<double>{0.0, 0.0})); // nothing to refer to
}

// With unit scale, unit SBO adjustment and equal modulation depths, the tests below can expect the
// SBO to CSB ratio as the reading: a CSB of 1.0 with an SBO of 0.1 reads 0.1.
PostTrace cdi_trace() {
  PostTrace trace;
  trace.output_type = OUTPUT_CDI_DIGITAL;
  trace.array_select = ARRAY_COURSE;
  trace.output_scale = 1.0;
  trace.modulation_depth = {{{0.2, 0.2}, {0.2, 0.2}}};
  trace.sbo_adjustment = {1.0, 1.0};
  trace.clearance_ratio = 1.0;
  return trace;
}

TEST(ProcessFields, LevelTracesReadTheSelectedFields) {
  post_test::ScratchFolder folder;
  const std::complex<double> scattered_csb(0.0, 0.5);
  post_test::FieldPoint point;
  point.incident = post_test::incident_block(1.0, 0.25, 0.0, 0.0);
  point.scattered = post_test::incident_block(scattered_csb, 0.0, 0.0, {0.0, 0.1});
  post_test::write_field_file(folder.path() / "run.FLD", {point});

  PostRequest request;
  PostTrace incident_csb = level_trace(OUTPUT_CSB_LEVEL, ARRAY_COURSE, UNITS_PHASE_DEGREES);
  incident_csb.field_type = FIELD_INCIDENT;
  PostTrace total_csb = level_trace(OUTPUT_CSB_LEVEL, ARRAY_COURSE, UNITS_PHASE_DEGREES);
  total_csb.field_type = FIELD_TOTAL;
  PostTrace scattered_sbo = level_trace(OUTPUT_SBO_LEVEL, ARRAY_CLEARANCE, UNITS_PHASE_DEGREES);
  scattered_sbo.field_type = FIELD_SCATTERED;
  scattered_sbo.sbo_adjustment[1] = {0.0, 1.0}; // turns the SBO by 90 degrees
  scattered_sbo.clearance_ratio = -1.0;         // and by 180 more
  // Phase units keep these traces out of the normalisation, so the table still holds degrees. They
  // also make the common factor of two in the CSB and SBO sums irrelevant.
  request.traces = {incident_csb, total_csb, scattered_sbo};

  PostLog log;
  TraceTable table;
  ASSERT_EQ(process_fields(request, folder.path() / "run.FLD", log, table), 0) << log.text();
  // CSB is (sum + difference): twice the CSB, phase of 1 + 0.5j for the total.
  EXPECT_NEAR(table.out_data[0][0], 0.0, 1e-12);
  EXPECT_NEAR(table.out_data[1][0], std::atan2(0.5, 1.0) / DEG_TO_RAD, 1e-9);
  EXPECT_NEAR(table.out_data[2][0], 0.0, 1e-9); // 0.1j x j x -1 = 0.1
}

TEST(ProcessFields, FlightCorrectionLeavesTheScatterersContribution) {
  post_test::ScratchFolder folder;
  std::vector<post_test::FieldPoint> points(3);
  for (int i = 0; i < 3; ++i) {
    points[i].position_ft = {1000.0 * i, 0.0, 0.0};
    points[i].incident = post_test::incident_block(1.0, 0.1);
    // A scattered CSB in phase with the carrier lowers the relative SBO.
    points[i].scattered = post_test::incident_block(0.25 * i, 0.0);
  }
  post_test::write_field_file(folder.path() / "run.FLD", points);

  PostRequest request;
  PostTrace plain = cdi_trace();
  PostTrace corrected = cdi_trace();
  corrected.flight_corrections = 1;
  request.traces = {plain, corrected};
  PostLog log;
  TraceTable table;
  ASSERT_EQ(process_fields(request, folder.path() / "run.FLD", log, table), 0) << log.text();
  // The X values are the points' x in feet, so the default request must select that variable with
  // a factor of 1.
  EXPECT_EQ(table.position, (std::vector<double>{0.0, 1000.0, 2000.0}));
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // At i = 2 the carrier is 1.5, so the plain trace reads 0.1 / 1.5 = 0.0667. The corrected one
    // subtracts the 0.1 of the incident field alone and reads -0.0333; at i = 0, with nothing
    // scattered, it reads 0.
    const double expected = 0.1 / (1.0 + 0.25 * i);
    EXPECT_NEAR(table.out_data[0][i], expected, 1e-15);
    EXPECT_NEAR(table.out_data[1][i], expected - 0.1, 1e-15);
  }
}

TEST(ProcessFields, FiltersOnlyTheTracesThatAskForIt) {
  post_test::ScratchFolder folder;
  std::vector<post_test::FieldPoint> points(4);
  for (int i = 0; i < 4; ++i)
    points[i].incident = post_test::incident_block(1.0, i == 0 ? 0.0 : 0.1);
  post_test::write_field_file(folder.path() / "run.FLD", points, 0.5, 1.0);

  PostRequest request;
  PostTrace filtered = cdi_trace();
  filtered.cdi_filter = 1;
  request.traces = {cdi_trace(), filtered};
  PostLog log;
  TraceTable table;
  ASSERT_EQ(process_fields(request, folder.path() / "run.FLD", log, table), 0) << log.text();
  EXPECT_NEAR(table.out_data[0][1], 0.1, 1e-15);
  // y1 = (0.5 (0.1 + 0) - (0.5 - 2) 0) / (0.5 + 2) = 0.02
  EXPECT_NEAR(table.out_data[1][1], 0.02, 1e-15);
  // Repeating the same step gives 0.052 and then 0.0712, so the filtered trace is still climbing
  // towards the constant input of 0.1 at the last point.
  EXPECT_LT(table.out_data[1][3], 0.1);
}

TEST(ProcessFields, ReceiverErrorNamesThePointCountedFromZero) {
  post_test::ScratchFolder folder;
  std::vector<post_test::FieldPoint> points(3);
  points[0].incident = post_test::incident_block(1.0, 0.0);
  points[1].incident = post_test::incident_block(1.0, 0.0);
  // The third point keeps empty blocks, so it has no carrier and the receiver fails there after
  // two good points.
  post_test::write_field_file(folder.path() / "run.FLD", points);
  PostRequest request;
  request.traces = {cdi_trace()};
  PostLog log;
  TraceTable table;
  // The receiver's code comes back unchanged through process_fields. The log shows the order of
  // the calls: receiver() writes its line first, then trace_value adds the point's index.
  EXPECT_EQ(process_fields(request, folder.path() / "run.FLD", log, table), RECEIVER_NO_CARRIER);
  EXPECT_EQ(log.text(), "ERROR! No signal in receiver().\nERROR! at observation point 2.\n");
}

} // namespace
} // namespace lanvik
