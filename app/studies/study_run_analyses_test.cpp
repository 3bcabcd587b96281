/*
 * Writes small made-up plot files into a study folder, runs the run analyses on them and compares
 * the figures with values that can be worked out by hand. The ILS tests build rows as pairs of
 * position and current, listed outright or sampled from a simple function, so that crossings and
 * minima fall at known positions. The VOR tests share a fixture holding the folder, the state, the
 * scenario file and the reason text, and its constructor sets a speed at which resampling leaves
 * the points in place. Failing calls are checked by a part of the reason text, not by its full
 * wording.
 */
#include "studies/study_run_analyses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "common/locale_seam.h"
#include "studies/study_results_test_support.h"

namespace tessaly {
namespace {

using testing::IlsPlotLines;
using testing::PointNumber;
using testing::StudyFolder;

// Both ends are included: 35 to -35 in steps of 0.5 is 140 steps and so 141 rows. The step is a
// positive size; the direction comes from the two ends.
std::vector<std::pair<double, double>> Samples(double from, double to, double step,
                                               double (*y_of_x)(double)) {
  std::vector<std::pair<double, double>> rows;
  // Rounding instead of truncating keeps the last row when the quotient falls just below a whole
  // number.
  const int count = static_cast<int>(std::lround(std::fabs(to - from) / step));
  const double direction = to < from ? -1 : 1;
  for (int i = 0; i <= count; ++i) {
    // Working x out from the index instead of adding up steps keeps rounding errors from piling
    // up, so a step of 0.5 hits 0 and the band limits exactly.
    const double x = from + direction * step * i;
    rows.emplace_back(x, y_of_x(x));
  }
  return rows;
}

// The line -50 * x reaches +150 uA at -3 degrees and -150 uA at 3 degrees: width 6, with half of
// it on either side of the course, hence symmetry 50.
TEST(AnalyzeOrbitRunFile, StraightCourseGivesAngleWidthSymmetryAndClearances) {
  StudyFolder folder;
  const std::string path = folder.Write(
      "orbit.PTS",
      IlsPlotLines("(degrees)", Samples(35, -35, 0.5, [](double x) { return -50 * x; }),
                   PointNumber));
  AnalysisResult result;
  std::string reason;
  ASSERT_TRUE(AnalyzeOrbitRunFile(path, result, reason)) << reason;
  EXPECT_FLOAT_EQ(result.sngAngle, 0);
  EXPECT_FLOAT_EQ(result.sngWidth, 6);
  EXPECT_FLOAT_EQ(result.sngSymmetry, 50);
  // The limit of 10 degrees is itself outside this band, so the 500 uA there does not count and
  // the next sample, 525 uA at 10.5, is the minimum.
  EXPECT_FLOAT_EQ(result.sngClr90, 525);
  EXPECT_FLOAT_EQ(result.sngClr90At, 10.5);
  // The band on the other side includes -10, so here the 500 uA does count.
  EXPECT_FLOAT_EQ(result.sngClr150, 500);
  EXPECT_FLOAT_EQ(result.sngClr150At, -10);
}

TEST(AnalyzeOrbitRunFile, ZeroCrossingIsInterpolatedInEitherFlightDirection) {
  StudyFolder folder;
  // The zero lies between two samples, +10 uA at 0 and -15 uA at 0.5 degrees, so interpolation
  // gives 0.5 * 10 / 25 = 0.2.
  auto course = [](double x) { return -50 * (x - 0.2); };
  // Reversing the flight swaps the order of the two samples around the zero and the sign of the
  // change; the angle must come out the same.
  for (const auto& [from, to] : {std::pair{35.0, -35.0}, std::pair{-35.0, 35.0}}) {
    SCOPED_TRACE(from);
    const std::string path = folder.Write(
        "orbit.PTS", IlsPlotLines("(degrees)", Samples(from, to, 0.5, course), PointNumber));
    AnalysisResult result;
    std::string reason;
    ASSERT_TRUE(AnalyzeOrbitRunFile(path, result, reason)) << reason;
    EXPECT_NEAR(result.sngAngle, 0.2, 1e-5);
  }
}

TEST(AnalyzeOrbitRunFile, OneOrNoWidthCrossing) {
  StudyFolder folder;
  // Reaches +150 uA at -3 degrees but -150 uA only beyond 4 degrees.
  auto one_sided = [](double x) { return x < 0 ? -50 * x : -30 * x; };
  AnalysisResult result;
  std::string reason;
  ASSERT_TRUE(AnalyzeOrbitRunFile(
      folder.Write("one.PTS",
                   IlsPlotLines("(degrees)", Samples(35, -35, 0.5, one_sided), PointNumber)),
      result, reason));
  // With -30 * x the -150 uA sample comes only at 5 degrees, so the width is the single side from
  // 0 to -3 and the symmetry is 0.
  EXPECT_FLOAT_EQ(result.sngWidth, 3);
  EXPECT_FLOAT_EQ(result.sngSymmetry, 0);

  // A fresh result, so that the width of 3 from the first case cannot remain in the fields checked
  // below.
  AnalysisResult flat;
  ASSERT_TRUE(AnalyzeOrbitRunFile(
      folder.Write("none.PTS",
                   IlsPlotLines("(degrees)", Samples(35, -35, 0.5, [](double x) { return -x; }),
                                PointNumber)),
      flat, reason));
  EXPECT_FLOAT_EQ(flat.sngWidth, 0);
  EXPECT_FLOAT_EQ(flat.sngSymmetry, 0);
}

// 200 uA occurs at 15 and again at 12 degrees, and the row read last wins. No row lies between -35
// and -10, so that minimum stays at kRunAnalysisStartValue with position 0: 1000 here means "no
// sample", not a current.
TEST(AnalyzeOrbitRunFile, EqualMinimaReportTheLaterPositionAndEmptyBandsKeepStartValues) {
  StudyFolder folder;
  const std::string path = folder.Write(
      "orbit.PTS",
      IlsPlotLines("(degrees)", {{20, 300}, {15, 200}, {12, 200}, {5, -10}, {0, 0}}, PointNumber));
  AnalysisResult result;
  std::string reason;
  ASSERT_TRUE(AnalyzeOrbitRunFile(path, result, reason));
  EXPECT_FLOAT_EQ(result.sngClr90, 200);
  EXPECT_FLOAT_EQ(result.sngClr90At, 12);
  EXPECT_FLOAT_EQ(result.sngClr150, 1000);
  EXPECT_FLOAT_EQ(result.sngClr150At, 0);
}

TEST(AnalyzeLevelRunFile, FirstRowNeverCrossesAndOnlyDownwardPassagesCount) {
  StudyFolder folder;
  // The first value lies at or below 190 uA: met against the start value, it records
  // nothing. The rise to 200 and the fall through 190 at x = 3 is the structure angle.
  const std::string path = folder.Write("level.PTS", IlsPlotLines("(degrees)",
                                                                  {{1, 180},
                                                                   {2, 200},
                                                                   {3, 150},
                                                                   {4, 80},
                                                                   {5, 70},
                                                                   {6, 0},
                                                                   {7, -10},
                                                                   {8, -80},
                                                                   {9, 100},
                                                                   {10, -100}},
                                                                  PointNumber));
  AnalysisResult result;
  std::string reason;
  ASSERT_TRUE(AnalyzeLevelRunFile(path, result, reason)) << reason;
  // The sample that completes the passage gives the position, without interpolation: the straight
  // line from 200 at 2 to 150 at 3 meets 190 at 2.2, yet 3 is expected.
  EXPECT_FLOAT_EQ(result.sngStructure, 3);
  // The fall from 100 at 9 to -100 at 10 passes 75, 0 and -75 a second time; the figures keep the
  // first passages at 5, 6 and 8.
  EXPECT_FLOAT_EQ(result.sngAngle, 6);
  EXPECT_FLOAT_EQ(result.sngWidth, 3);             // -75 at 8, +75 at 5
  EXPECT_FLOAT_EQ(result.sngSymmetry, 200.0f / 3); // (8 - 6) / 3
}

// Measured from the start value of 1000, row 1 would pass every level at once. Row 2 goes from -80
// to -90 and passes none, so any figure other than 0 would have to come from row 1.
TEST(AnalyzeLevelRunFile, FirstRowAtOrBelow190EndsItsTests) {
  StudyFolder folder;
  const std::string path =
      folder.Write("level.PTS", IlsPlotLines("(degrees)", {{1, -80}, {2, -90}}, PointNumber));
  AnalysisResult result;
  std::string reason;
  ASSERT_TRUE(AnalyzeLevelRunFile(path, result, reason));
  EXPECT_FLOAT_EQ(result.sngStructure, 0);
  EXPECT_FLOAT_EQ(result.sngAngle, 0); // the 0 and -75 tests never ran on row 1
  EXPECT_FLOAT_EQ(result.sngWidth, 0);
}

TEST(IlsRunAnalyses, UnreadableFilesFailWithAReason) {
  StudyFolder folder;
  const std::string no_units = folder.Write("nounits.PTS", {"title", " 1 2"});
  // The unit line is present here, so reading gets as far as the data row and fails on its second
  // field.
  const std::string bad = folder.Write("bad.PTS", {"(degrees)", " 1 x2"});
  struct Case {
    std::string path;
    const char* reason_part;
  };
  const Case cases[] = {
      {folder.Path("missing.PTS"), "not found"}, {no_units, "no unit line"}, {bad, "no number"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    AnalysisResult result;
    std::string reason;
    EXPECT_FALSE(AnalyzeOrbitRunFile(c.path, result, reason));
    EXPECT_NE(reason.find(c.reason_part), std::string::npos) << reason;
    // Without this, text left by the orbit call could satisfy the check on the level call.
    reason.clear();
    EXPECT_FALSE(AnalyzeLevelRunFile(c.path, result, reason));
    EXPECT_NE(reason.find(c.reason_part), std::string::npos) << reason;
  }
}

TEST(IlsRunAnalyses, NumbersInTheCommaForm) {
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  StudyFolder folder;
  // Relies on PointNumber writing a point for each value: find would otherwise give npos, which is
  // no valid index.
  auto comma_number = [](double value) {
    std::string text = PointNumber(value);
    text[text.find('.')] = ',';
    return text;
  };
  const std::string path = folder.Write(
      "orbit.PTS",
      IlsPlotLines("(degrees)", Samples(35, -35, 0.5, [](double x) { return -50 * x; }),
                   comma_number));
  AnalysisResult result;
  std::string reason;
  ASSERT_TRUE(AnalyzeOrbitRunFile(path, result, reason)) << reason;
  // A position with a decimal part shows whether the comma was read as the decimal separator; the
  // width of 6 comes from whole-degree samples.
  EXPECT_FLOAT_EQ(result.sngClr90At, 10.5);
  EXPECT_FLOAT_EQ(result.sngWidth, 6);
}

// A VOR orbit of radius 1 nmi flown at a speed that gives 8 points a second, one point a
// degree: the resampling to 8 points a second keeps the points where they are.
class VorOrbit : public ::testing::Test {
protected:
  // GoogleTest builds a new fixture for each test, so options one test sets in state_ do not reach
  // the next.
  VorOrbit() {
    scenario_ = folder_.Write("STUDY.dat", {"VOR scenario", "x", "1 0 1 1000 360 0 1000 1"});
    // Factors of 1 let the velocity below stand directly in feet per second.
    state_.udtRunSettings.dblFeetPerUnit = 1;
    state_.udtRunSettings.dblSpeedToFtPerSec = 1;
    // One degree of a circle of 6076 ft radius is about 106.05 ft, so 8 of these a second, about
    // 848.4 ft/s, pass 8 one-degree points a second.
    const auto arc = static_cast<float>(2 * 6076 * 3.14159265358979 * 1 / 360);
    state_.udtRunSettings.sngVelocity = 8 * arc;
  }

  // The VOR plot file: five header lines, then per segment its count row and its points.
  std::string WritePlot(const std::vector<std::vector<double>>& segments) {
    std::vector<std::string> lines = {"STUDY.dat STUDY.out",
                                      "Segments: " + std::to_string(segments.size()) + " Traces: 1",
                                      "", "Angle Bearing Error", "(degrees) (degrees)"};
    for (std::size_t s = 0; s < segments.size(); ++s) {
      char row[64];
      std::snprintf(row, sizeof row, "   %-5zu%3zu", s + 1, segments[s].size());
      lines.push_back(row);
      for (std::size_t i = 0; i < segments[s].size(); ++i) {
        // The index serves as the position in degrees. Values keep four significant digits, so
        // trace values such as 0.25 and 0.5 come back unchanged.
        std::snprintf(row, sizeof row, "%22.3f%13.3E", static_cast<double>(i), segments[s][i]);
        lines.push_back(row);
      }
    }
    return folder_.Write("STUDY_1.PTS", lines);
  }

  // The call also writes into state_, so a test can check afterwards what was read from the
  // scenario.
  bool Analyze(const std::string& plot, AnalysisResult& result) {
    return AnalyzeVorOrbitFile(plot, result, state_, scenario_, reason_);
  }

  StudyFolder folder_;
  SharedState state_;
  std::string scenario_;
  std::string reason_;
};

// 200 points are more than the low-pass filter's delay of 146 samples, unlike the 40-point traces
// below.
TEST_F(VorOrbit, ZerosGiveZeros) {
  AnalysisResult result;
  ASSERT_TRUE(Analyze(WritePlot({std::vector<double>(200, 0)}), result)) << reason_;
  EXPECT_EQ(result.sngVorAlign, 0);
  EXPECT_EQ(result.sngVorMean, 0);
  EXPECT_EQ(result.sngVorOrbitRS, 0);
  EXPECT_EQ(result.sngVorOrbitRSAt, 0);
  EXPECT_EQ(result.sngVorBend, 0);
  EXPECT_EQ(result.sngVorBendAt, 0);
  EXPECT_DOUBLE_EQ(state_.udtRunSettings.dblVorStartRange, 6076); // the list's scenario read
}

TEST_F(VorOrbit, OnlyTheFirstSegmentIsAnalysed) {
  AnalysisResult result;
  ASSERT_TRUE(
      Analyze(WritePlot({std::vector<double>(200, 0.5), std::vector<double>(50, 9)}), result))
      << reason_;
  // Had the second segment been included, the mean would be (200 * 0.5 + 50 * 9) / 250 = 2.2.
  EXPECT_FLOAT_EQ(result.sngVorAlign, 0.5);
  EXPECT_NEAR(result.sngVorOrbitRS, 0, 1e-6);
}

// A spike of 1 degree at 20 degrees of a 40-point orbit: shorter than the low-pass filter's
// delay (146 samples), so the bends come from the resampled raw trace.
TEST_F(VorOrbit, ShortTraceKeepsItsUnfilteredBends) {
  std::vector<double> trace(40, 0);
  trace[20] = 1;
  AnalysisResult result;
  ASSERT_TRUE(Analyze(WritePlot({trace}), result)) << reason_;
  // The mean is 1 / 40 = 0.025, and the spike stands 1 - 0.025 = 0.975 above it, which is the bend
  // expected below.
  EXPECT_FLOAT_EQ(result.sngVorAlign, 0.025f);
  EXPECT_NEAR(result.sngVorOrbitRS, 1 - 1.0 / 7, 1e-5); // window of 7 around the spike
  // Next to the spike the average of 1/7 differs from a raw 0 by only 1/7, so the largest
  // difference, 6/7, is at the spike itself.
  EXPECT_FLOAT_EQ(result.sngVorOrbitRSAt, 20);
  EXPECT_NEAR(result.sngVorBend, 0.975, 1e-3);
  EXPECT_NEAR(result.sngVorBendAt, 20, 1e-3);
}

// 20 points are too few, so the call fails after the alignment is stored: a false return does not
// mean that the result is untouched.
TEST_F(VorOrbit, AlphaBetaFilterNeedsThirtyPoints) {
  state_.bytUseAlphaBeta = 1;
  AnalysisResult result;
  EXPECT_FALSE(Analyze(WritePlot({std::vector<double>(20, 0.25)}), result));
  EXPECT_NE(reason_.find("alpha-beta"), std::string::npos) << reason_;
  EXPECT_FLOAT_EQ(result.sngVorAlign, 0.25); // written before the filter
  EXPECT_EQ(result.sngVorBend, 0);
  EXPECT_EQ(result.sngVorBendAt, 0);
}

// The restricted analysis judges the points inside the range against their own moving
// average and reports their own positions.
TEST_F(VorOrbit, RestrictedAnalysisWorksOnThePointsInsideTheRange) {
  // These settings must be in state_ before Analyze runs. The limits 10 and 30 are both included,
  // which leaves 21 of the 40 points.
  state_.udtIterSettings.bytAnalysisOptions = 32;
  state_.udtIterSettings.dblRestrictNear = 10;
  state_.udtIterSettings.dblRestrictFar = 30;
  std::vector<double> trace(40, 0);
  trace[20] = 1;
  AnalysisResult result;
  ASSERT_TRUE(Analyze(WritePlot({trace}), result)) << reason_;
  // The spike now gives 1 - 1/5 = 0.8; the whole trace with its window of 7 would give about
  // 0.857, so the figure shows which points were averaged.
  EXPECT_NEAR(result.sngVorOrbitRS, 0.8, 1e-5); // 21 points: a window of 5
  EXPECT_FLOAT_EQ(result.sngVorOrbitRSAt, 20);
  EXPECT_NEAR(result.sngVorBendAt, 20, 1e-3);
}

TEST_F(VorOrbit, FailuresNameTheirReason) {
  AnalysisResult result;
  EXPECT_FALSE(Analyze(folder_.Path("missing.PTS"), result));
  EXPECT_NE(reason_.find("not found"), std::string::npos);
  state_.udtIterSettings.bytAnalysisOptions = 32;
  // The trace covers 0 to 39 degrees, so no point lies inside this range and there is nothing to
  // analyse.
  state_.udtIterSettings.dblRestrictNear = 500;
  state_.udtIterSettings.dblRestrictFar = 600;
  EXPECT_FALSE(Analyze(WritePlot({std::vector<double>(40, 0)}), result));
  EXPECT_NE(reason_.find("analysis range"), std::string::npos) << reason_;
}

} // namespace
} // namespace tessaly
