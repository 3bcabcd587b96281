#include "plots/vor_plot_reader.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/platform_hooks.h"
#include "plots/plot_test_files.h"

namespace tessaly {
namespace {

using testing::ScratchFolder;

class VorPlotReaderTest : public ::testing::Test {
protected:
  void SetUp() override {
    ResetSharedRecords(state_);
    PlotSettings& plot = state_.udtPlotSettings;
    plot.bytScaleModeX = 3;
    plot.bytScaleModeY1 = 3;
    plot.bytScaleModeY2 = 3;
    plot.bytTraceCount = 2;
    plot.bytTraceAxis[1] = 1;
    plot.bytTraceAxis[2] = 2;
    plot.bytY1Kind = 1;
    plot.bytY2Units = 2;
    plot.dblXUnitFactor = 1;
    state_.udtRunSettings.sngVelocity = 100;
    state_.udtRunSettings.dblSpeedToFtPerSec = 1;
    state_.udtRunSettings.dblFeetPerUnit = 1;
    Platform().ShowMessageBox = [this](const std::string& text, const std::string&,
                                       MessageBoxIcon) { messages_.push_back(text); };
    model_.links.plotImage = [this] { ++redraws_; };
  }
  void TearDown() override { Platform().ShowMessageBox = nullptr; }

  void Use(const std::string& pts, const std::string& dat) {
    state_.strPtsFile = pts.empty() ? "" : "testdata/" + pts;
    state_.strCurrentDatFile = dat.empty() ? "" : "testdata/" + dat;
  }

  ScopedNumericLocale locale_{ScopedNumericLocale::Point()};
  SharedState state_;
  PlotTraceModel model_;
  std::vector<std::string> messages_;
  int redraws_ = 0;
};

TEST_F(VorPlotReaderTest, AnAutomaticOrbitAxisRunsFromTheLargestAngleOnTheLeft) {
  Use("plot_vor_orbit.PTS", "plot_vor_orbit.dat");
  ReadVORPlotFile(model_, state_, "shown.PTS");
  const PlotSettings& plot = state_.udtPlotSettings;
  EXPECT_EQ(model_.bytFirstSegmentType, 1);
  EXPECT_EQ(model_.lngPlotPoints, 4);
  EXPECT_EQ(model_.bytPlotTraces, 2);
  EXPECT_FLOAT_EQ(model_.sngWindowLeft(), 40);
  EXPECT_FLOAT_EQ(model_.sngWindowRight(), 10);
  EXPECT_EQ(plot.dblXInc, 0);
  EXPECT_EQ(model_.udtXLabel.strText, "Azimuth Angle (deg)");
  EXPECT_EQ(model_.udtY1Label.strText, "Bearing Error (deg)");
  EXPECT_EQ(model_.udtY2Label.strText, "Signal Strength (dB)");
  EXPECT_EQ(model_.udtTraces[1].strTraceLegend, "Trace1 ");
  EXPECT_EQ(plot.strVorXTitle.Trimmed(), "Position");
  // Each axis is scaled to its own trace.
  EXPECT_FLOAT_EQ(model_.udtTraces[1].sngYBottom, -0.25f);
  EXPECT_FLOAT_EQ(model_.udtTraces[1].sngYTop, 1.5f);
  EXPECT_FLOAT_EQ(model_.udtTraces[2].sngYBottom, -40);
  EXPECT_FLOAT_EQ(model_.udtTraces[2].sngYTop, 0);
  EXPECT_EQ(model_.udtTitle1.strText, "File: shown.PTS");
  EXPECT_EQ(redraws_, 1);
  EXPECT_TRUE(messages_.empty());
}

TEST_F(VorPlotReaderTest, TraceValuesChangeToTheUnitOfTheirAxis) {
  Use("plot_vor_orbit.PTS", "plot_vor_orbit.dat");
  state_.udtPlotSettings.bytY2Units = 3; // dB read onto a norm axis
  VorPlotBuffers buffers;
  ReadVORPlotData(state_, state_.strPtsFile, buffers);
  EXPECT_EQ(state_.udtPlotSettings.bytVorTraceUnit[2], 2);
  EXPECT_FLOAT_EQ(buffers.sngYData[1][0], 0.1f);
  EXPECT_FLOAT_EQ(buffers.sngYData[1][1], 1.0f);
  EXPECT_DOUBLE_EQ(state_.udtPlotSettings.dblVorTraceMax[2], 1.0);
}

TEST_F(VorPlotReaderTest, AFixFlightOnlyFillsTheBearingErrors) {
  model_.lngPlotPoints = 2;
  model_.bytPlotTraces = 1;
  model_.sngXData = {1, 2, 0};
  model_.udtTraces[1].sngYData = {7, 8, 0};
  state_.udtPlotSettings.bytVorFlightType = 3;
  Use("plot_vor_fix.PTS", "plot_vor_radial.dat");
  ReadVORPlotFile(model_, state_, "fix.PTS");
  EXPECT_FLOAT_EQ(state_.udtAnalysisResult.sngBearingError[1], 0.75f);
  EXPECT_FLOAT_EQ(state_.udtAnalysisResult.sngBearingError[2], -1.25f);
  EXPECT_EQ(state_.udtAnalysisResult.sngBearingError[3], 0);
  EXPECT_EQ(model_.strShownFile, "fix.PTS");
  EXPECT_EQ(model_.lngPlotPoints, 2);
  EXPECT_EQ(model_.sngXData, (std::vector<float>{1, 2, 0}));
  EXPECT_EQ(model_.udtTraces[1].sngYData, (std::vector<float>{7, 8, 0}));
  EXPECT_EQ(redraws_, 0);
}

TEST_F(VorPlotReaderTest, AFiftyFirstSegmentBlockEndsTheParseQuietly) {
  VorPlotBuffers buffers;
  ReadVORPlotData(state_, "testdata/plot_vor_51_segments.PTS", buffers);
  const PlotSettings& plot = state_.udtPlotSettings;
  EXPECT_EQ(plot.lngVorPoints, 50);
  EXPECT_EQ(plot.lngVorSegPoints[50], 1);
  EXPECT_DOUBLE_EQ(plot.dblVorXMax, 50);
  EXPECT_TRUE(messages_.empty());
}

TEST_F(VorPlotReaderTest, FiveTracesAreRefusedBeforeTheyReachTheOtherSlot) {
  ScratchFolder folder;
  state_.strPtsFile = folder.Write(
      "five.PTS", "x\r\n   Flight Segments:  1      Traces:  5\r\n\r\n   Seg  Pts   Position\r\n"
                  "  (deg)  (deg)  (deg)  (deg)  (deg)  (deg)\r\n   1    1\r\n 1 2 3 4 5 6\r\n");
  state_.udtPlotSettings.bytVorTraceCount = 1;
  state_.udtPlotSettings.lngVorPoints = 0;
  ReadVORPlotFile(model_, state_, "five.PTS");
  EXPECT_EQ(model_.bytPlotTraces, 1);
  EXPECT_EQ(model_.lngPlotPoints, 0);
  EXPECT_TRUE(model_.udtTraces[kOtherTraceSlot].sngYData.empty());
}

TEST_F(VorPlotReaderTest, AMissingFileOnlyResetsTheRanges) {
  VorPlotBuffers buffers;
  for (const char* name : {"", "testdata/none.PTS"}) {
    SCOPED_TRACE(name);
    state_.udtPlotSettings.lngVorPoints = 9;
    ReadVORPlotData(state_, name, buffers);
    EXPECT_EQ(state_.udtPlotSettings.lngVorPoints, 9);
    EXPECT_DOUBLE_EQ(state_.udtPlotSettings.dblVorXMin, 99999999);
    EXPECT_DOUBLE_EQ(state_.udtPlotSettings.dblVorTraceMax[4], -999999999);
  }
}

TEST(VorScenarioFacts, FlightTypeRadiusAndResultRangeOfTheScenarioFiles) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  ScratchFolder folder;
  struct Case {
    const char* name;
    std::string scenario; // "" for no file
    uint8_t flight_type;
    double radius_nmi;
  };
  const Case cases[] = {
      {"orbit", "site\r\n1\r\n1 0 \"12.5\" 1000 360 10 1000 10\r\n", 1, 12.5},
      {"radial", "site\r\n1\r\n2 90 2 1000 90 20 1000 0.5\r\n", 2, 2},
      {"no segment", "site\r\n0\r\n", 0, 0},
      {"count not a number", "site\r\nmany\r\n", 1, 0},
      {"radius not a number", "site\r\n1\r\n3 0 far\r\n", 3, 0},
      {"missing file", "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = c.scenario.empty() ? (folder.Path() / "absent.dat").string()
                                                : folder.Write("run.dat", c.scenario);
    EXPECT_EQ(GetFlightType(path), c.flight_type);
    EXPECT_DOUBLE_EQ(VorOrbitRadius(path), c.radius_nmi);
  }
  EXPECT_EQ(GetFlightType(""), 0);

  const std::string dat = folder.Write("site.dat", "x\r\n");
  EXPECT_EQ(ReadPrnStartRange(dat), 0);
  folder.Write("site.prn", "a\r\nb\r\nc\r\n1;2;\"15.25\";4\r\n");
  EXPECT_DOUBLE_EQ(ReadPrnStartRange(dat), 15.25);
  folder.Write("site.prn", "a\r\nb\r\nc\r\n1;2;n/a\r\n");
  EXPECT_EQ(ReadPrnStartRange(dat), 0);
}

} // namespace
} // namespace tessaly
