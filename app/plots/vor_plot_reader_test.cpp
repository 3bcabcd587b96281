/*
 * Runs the readers on stored files, on small files written to a scratch folder and on files
 * composed by the program's own converter. The fixture swaps message boxes for a list and redraws
 * for a counter, so a test can tell a silent stop from a reported one. Most checks then look at
 * three places: the shared settings the parse writes to, the model that is shown, and those two
 * records. The tests on refused files and fix flights first give the model something to lose and
 * then check that it is still there.
 */
#include "plots/vor_plot_reader.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/platform_hooks.h"
#include "plots/plot_test_files.h"
#include "scenario/run/vor_output.h"

namespace tessaly {
namespace {

using testing::ScratchFolder;

// Sets up two traces on separate axes, all scales in mode 3, with a speed and unit factors that
// are not 0, so that the orbit check has no reason to warn. Tests change just the settings they
// are about.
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
    // Title and text are joined into one string, which lets a test compare both at once, as in
    // "Error: File Read Error".
    Platform().ShowMessageBox = [this](const std::string& text, const std::string& title,
                                       MessageBoxIcon) {
      messages_.push_back(title.empty() ? text : title + ": " + text);
    };
    model_.links.plotImage = [this] { ++redraws_; };
  }
  // The hook captures this fixture, so it must be removed before the fixture is destroyed.
  void TearDown() override { Platform().ShowMessageBox = nullptr; }

  // An empty name stays empty instead of becoming the bare folder, because the readers treat an
  // empty path as no file.
  void Use(const std::string& pts, const std::string& dat) {
    state_.strPtsFile = pts.empty() ? "" : "testdata/" + pts;
    state_.strCurrentDatFile = dat.empty() ? "" : "testdata/" + dat;
  }

  // Holds the decimal point for the life of the fixture, so numbers in the stored files parse the
  // same under any user locale.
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
  // The left end is the larger angle: mode 3 puts the maximum position on the left.
  EXPECT_FLOAT_EQ(model_.sngWindowLeft(), 40);
  EXPECT_FLOAT_EQ(model_.sngWindowRight(), 10);
  // An increment of 0 goes with the automatic scale and replaces any step set earlier.
  EXPECT_EQ(plot.dblXInc, 0);
  EXPECT_EQ(model_.udtXLabel.strText, "Azimuth Angle (deg)");
  EXPECT_EQ(model_.udtY1Label.strText, "Bearing Error (deg)");
  EXPECT_EQ(model_.udtY2Label.strText, "Signal Strength (dB)");
  EXPECT_EQ(model_.udtTraces[1].strTraceLegend, "Trace1 ");
  // Comes from column 12 of the title line, although the axis label itself uses the azimuth text.
  EXPECT_EQ(plot.strVorXTitle.Trimmed(), "Position");
  // Each axis is scaled to its own trace.
  EXPECT_FLOAT_EQ(model_.udtTraces[1].sngYBottom, -0.25f);
  EXPECT_FLOAT_EQ(model_.udtTraces[1].sngYTop, 1.5f);
  EXPECT_FLOAT_EQ(model_.udtTraces[2].sngYBottom, -40);
  EXPECT_FLOAT_EQ(model_.udtTraces[2].sngYTop, 0);
  EXPECT_EQ(model_.udtTitle1.strText, "File: shown.PTS");
  EXPECT_EQ(redraws_, 1);
  // An orbit runs the sampling check, so the empty list shows that neither the speed nor the
  // distance was taken as 0.
  EXPECT_TRUE(messages_.empty());
}

TEST_F(VorPlotReaderTest, TraceValuesChangeToTheUnitOfTheirAxis) {
  Use("plot_vor_orbit.PTS", "plot_vor_orbit.dat");
  // Must be set before the parse, since values are converted while the rows are read and not when
  // they are drawn.
  state_.udtPlotSettings.bytY2Units = 3; // dB read onto a norm axis
  VorPlotBuffers buffers;
  ReadVORPlotData(state_, state_.strPtsFile, buffers);
  EXPECT_EQ(state_.udtPlotSettings.bytVorTraceUnit[2], 2);
  // These are 10^(-20/20) = 0.1 and 10^(0/20) = 1.
  EXPECT_FLOAT_EQ(buffers.sngYData[1][0], 0.1f);
  EXPECT_FLOAT_EQ(buffers.sngYData[1][1], 1.0f);
  // The range follows the converted values; in decibels the maximum would have been 0.
  EXPECT_DOUBLE_EQ(state_.udtPlotSettings.dblVorTraceMax[2], 1.0);
}

TEST_F(VorPlotReaderTest, AFixFlightOnlyFillsTheBearingErrors) {
  // A plot already on show, with one element beyond its two points, so that any resizing or
  // overwriting would be noticed.
  model_.lngPlotPoints = 2;
  model_.bytPlotTraces = 1;
  model_.sngXData = {1, 2, 0};
  model_.udtTraces[1].sngYData = {7, 8, 0};
  state_.udtPlotSettings.bytVorFlightType = 3;
  Use("plot_vor_fix.PTS", "plot_vor_radial.dat");
  ReadVORPlotFile(model_, state_, "fix.PTS");
  EXPECT_FLOAT_EQ(state_.udtAnalysisResult.sngBearingError[1], 0.75f);
  EXPECT_FLOAT_EQ(state_.udtAnalysisResult.sngBearingError[2], -1.25f);
  // The file fills the first two entries; the third keeps the 0 it was reset to.
  EXPECT_EQ(state_.udtAnalysisResult.sngBearingError[3], 0);
  // The name of the shown file does change, although the traces and the point count do not.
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
  // The fifty blocks before the limit are kept, one point each. The stop comes before anything of
  // block 51 is stored.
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
  // Presets that show what a refusal leaves alone: the trace count is checked before it is stored,
  // so the 1 survives where a 5 would otherwise appear.
  state_.udtPlotSettings.bytVorTraceCount = 1;
  state_.udtPlotSettings.lngVorPoints = 0;
  ReadVORPlotFile(model_, state_, "five.PTS");
  EXPECT_EQ(model_.bytPlotTraces, 1);
  EXPECT_EQ(model_.lngPlotPoints, 0);
  // An empty slot shows that the fifth column was not written as a trace.
  EXPECT_TRUE(model_.udtTraces[kOtherTraceSlot].sngYData.empty());
}

TEST_F(VorPlotReaderTest, AMissingFileOnlyResetsTheRanges) {
  VorPlotBuffers buffers;
  for (const char* name : {"", "testdata/none.PTS"}) {
    SCOPED_TRACE(name);
    // A value the parse would set to 0 as soon as it reached the segments. That it stays 9 shows
    // that the reset touches the ranges and not the counts.
    state_.udtPlotSettings.lngVorPoints = 9;
    ReadVORPlotData(state_, name, buffers);
    EXPECT_EQ(state_.udtPlotSettings.lngVorPoints, 9);
    EXPECT_DOUBLE_EQ(state_.udtPlotSettings.dblVorXMin, 99999999);
    EXPECT_DOUBLE_EQ(state_.udtPlotSettings.dblVorTraceMax[4], -999999999);
  }
}

// The shown points of a model: X and the Y of every trace read.
struct ShownPoints {
  std::vector<float> x;
  std::vector<std::vector<float>> y;
  // Compares X and all traces together, so a test can check an unchanged plot in one statement.
  bool operator==(const ShownPoints&) const = default;
};

// Copies the counted points and leaves out the unused rest of the 60001 element buffers. The
// smaller of count and size is taken, so a trace shorter than the count is not read beyond its
// end.
ShownPoints PointsOf(const PlotTraceModel& model) {
  const auto end = [&](const std::vector<float>& data) {
    return data.begin() +
           std::min<std::ptrdiff_t>(model.lngPlotPoints, static_cast<std::ptrdiff_t>(data.size()));
  };
  ShownPoints points{{model.sngXData.begin(), end(model.sngXData)}, {}};
  for (int slot = 1; slot <= model.bytPlotTraces; ++slot) {
    const std::vector<float>& data = model.udtTraces[slot].sngYData;
    points.y.emplace_back(data.begin(), end(data));
  }
  return points;
}

// One observation point of the VOR library's result listing: position, bearing error and the
// direct, scattered and total field.
using ListingRow = std::array<double, 5>;

// Gives 0.15 as 1.50000E-01, or as 1,50000E-01 with a comma for separator. Five decimals hold the
// values used here exactly enough to compare them as floats after the round trip.
std::string ListingNumber(double value, char separator) {
  char text[40];
  std::snprintf(text, sizeof text, "%.5E", value);
  std::string number = text;
  std::replace(number.begin(), number.end(), '.', separator);
  return number;
}

// The segment blocks of a result listing as the run control's converter reads them.
std::vector<std::string> ResultListing(const std::vector<std::vector<ListingRow>>& segments,
                                       char separator) {
  // Each segment becomes a title line, a line with its number, type and point count, a second
  // title line and then the rows. A segment without points still gets its three leading lines.
  std::vector<std::string> lines;
  for (std::size_t segment = 0; segment < segments.size(); ++segment) {
    lines.push_back("\"   Segment\"; \" Test Type\"; \"   Obs Pts\"");
    lines.push_back(ListingNumber(static_cast<double>(segment + 1), separator) + "; " +
                    ListingNumber(1, separator) + "; " +
                    ListingNumber(static_cast<double>(segments[segment].size()), separator));
    lines.push_back(
        "\"  Distance\"; \" Brg Error\"; \" Dir Field\"; \" Sct Field\"; \" Tot Field\"");
    for (const ListingRow& row : segments[segment]) {
      std::string line;
      for (const double value : row)
        line += (line.empty() ? "" : "; ") + ListingNumber(value, separator);
      lines.push_back(line);
    }
  }
  return lines;
}

// Sends the same points through the converter that writes plot files and both readers of them, so
// a change of format on one side alone shows up here.
TEST_F(VorPlotReaderTest, PlotFilesOfTheRunConverterReadBackWithTheirValues) {
  constexpr uint8_t kBearing = 0, kDirect = 1, kScattered = 2, kTotal = 3;
  struct Case {
    const char* what;
    bool degrees; // orbit positions; else nautical miles
    bool decibels;
    std::vector<uint8_t> outputs; // of traces 1, 2, ...
    std::vector<std::vector<ListingRow>> segments;
    ShownPoints read; // fields relative to the strongest field written
  };
  // In the second case the strongest field is 8e-3, so a total of 4e-3 reads back as 0.5 and
  // 2.5e-3 as 0.3125. In the decibel case 1e-3 against 1e-2 gives 20 * log10(0.1) = -20, and a
  // field of 0 gives the floor of -140.
  const Case cases[] = {
      {"one point, one trace",
       true,
       false,
       {kBearing},
       {{{10, -0.25, 1e-3, 0, 1e-3}}},
       {{10}, {{-0.25f}}}},
      {"four traces over three segments",
       false,
       false,
       {kBearing, kDirect, kScattered, kTotal},
       {{{1, 0.15, 4e-3, 1e-3, 4e-3}, {1.5, -0.25, 2e-3, 2e-3, 2.5e-3}},
        {{2, 0.05, 8e-3, 5e-4, 8e-3}},
        {{3.25, 0, 1e-3, 0, 1e-3}}},
       {{1, 1.5, 2, 3.25},
        {{0.15f, -0.25f, 0.05f, 0},
         {0.5f, 0.25f, 1, 0.125f},
         {0.125f, 0.25f, 0.0625f, 0},
         {0.5f, 0.3125f, 1, 0.125f}}}},
      {"negative values in decibels, down to the floor",
       true,
       true,
       {kBearing, kTotal},
       {{{350, -1.5, 0, 0, 1e-2}, {355, -0.125, 0, 0, 1e-3}, {359.5, 2.5, 0, 0, 0}}},
       {{350, 355, 359.5}, {{-1.5f, -0.125f, 2.5f}, {0, -20, -140}}}},
      {"a segment of no points between two",
       false,
       false,
       {kBearing},
       {{{1, 0.5, 0, 0, 0}}, {}, {{2, -0.5, 0, 0, 0}}},
       {{1, 2}, {{0.5f, -0.5f}}}},
  };
  ScratchFolder folder;
  // Every case runs under a decimal point and under a decimal comma, with the listing written in
  // the matching form.
  for (const auto& [locale, separator] : {std::pair{ScopedNumericLocale::Point(), '.'},
                                          std::pair{ScopedNumericLocale::Comma(), ','}}) {
    const ScopedNumericLocale user_locale(locale);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " with a '" + separator + "'");
      // Clears the counts and ranges of the case before, which could otherwise hide a value that
      // was not read.
      ResetSharedRecords(state_);
      PlotSettings& plot = state_.udtPlotSettings;
      plot.bytScaleModeX = plot.bytScaleModeY1 = plot.bytScaleModeY2 = 3;
      plot.bytXUnits = c.degrees ? 3 : 2;
      // For nautical miles the factor 1/6076 cancels the reader's 6076, so positions return as
      // they were written. Degrees do not use it, and the 0 also covers the setting an orbit has
      // in practice.
      plot.dblXUnitFactor = c.degrees ? 0 : 1.0 / 6076;
      plot.bytY2Units = c.decibels ? 2 : 3; // the unit the file holds: no conversion
      plot.bytTraceCount = static_cast<uint8_t>(c.outputs.size());
      for (std::size_t i = 0; i < c.outputs.size(); ++i) {
        const int trace = static_cast<int>(i) + 1;
        plot.bytTraceOn[trace] = 1;
        plot.bytTraceOutput[trace] = c.outputs[i];
        // The bearing error goes to the first axis and the fields to the second, whose unit was
        // chosen above.
        plot.bytTraceAxis[trace] = c.outputs[i] == kBearing ? 1 : 2;
      }
      VorPlotRequest request;
      request.base = "round";
      request.segment_count = static_cast<int>(c.segments.size());
      request.flight_type_code = c.degrees ? 1 : 2;
      request.position_in_degrees = c.degrees;
      request.decibels = c.decibels;
      const ComposedFile written =
          ComposeVorPlotFile(ResultListing(c.segments, separator), request, plot);
      ASSERT_TRUE(written.ok()) << written.failure;
      state_.strPtsFile = folder.Write("round.PTS", written.bytes);
      // Without a scenario file the flight type is 0, so the orbit check is skipped and no message
      // is due even for positions in degrees.
      state_.strCurrentDatFile.clear();

      // Each reader gets a model of its own, so the second cannot pass on what the first left
      // behind.
      PlotTraceModel variant;
      ASSERT_TRUE(ReadVORPlotFileAlt(variant, state_, state_.strPtsFile));
      EXPECT_EQ(PointsOf(variant), c.read);
      // Settings count segments from 1 and the case list from 0. The empty middle segment must be
      // stored with 0 points and must not shift the one after it.
      for (std::size_t segment = 0; segment < c.segments.size(); ++segment)
        EXPECT_EQ(plot.lngVorSegPoints[static_cast<int>(segment) + 1],
                  static_cast<int32_t>(c.segments[segment].size()));
      EXPECT_EQ(variant.udtXLabel.strText, c.degrees ? "Azimuth Angle (deg)" : "Distance (nmi)");

      PlotTraceModel reader;
      ReadVORPlotFile(reader, state_, state_.strPtsFile);
      EXPECT_EQ(PointsOf(reader), c.read);
      // Both readers must also arrive at the same window and titles, not just the same points.
      EXPECT_EQ(reader.sngWindowLeft(), variant.sngWindowLeft());
      EXPECT_EQ(reader.sngWindowTop(), variant.sngWindowTop());
      EXPECT_EQ(reader.udtTitle2.strText, variant.udtTitle2.strText);
    }
  }
  EXPECT_TRUE(messages_.empty());
}

TEST_F(VorPlotReaderTest, AFileTheVariantCannotReadToItsEndChangesNothingAndSaysSo) {
  Use("plot_vor_orbit.PTS", "");
  // A good file is read first, so there is a plot and a set of counts that a refused file could
  // damage.
  ASSERT_TRUE(ReadVORPlotFileAlt(model_, state_, "shown.PTS"));
  const ShownPoints shown = PointsOf(model_);
  // A copy and not a reference, because the later reads write into the same record.
  const PlotSettings read = state_.udtPlotSettings;
  ASSERT_EQ(shown.x.size(), 4u);

  // A valid header for two traces, which puts the fault of the cases using it into the segment
  // block.
  const std::string header = "x\r\n   Flight Segments:  1      Traces:  2\r\n\r\n"
                             "   Seg  Pts   Position\r\n  (deg)  (deg)  (dB)\r\n";
  struct Case {
    const char* what;
    std::optional<std::string> bytes; // none: no file of that name
  };
  // The cases stop the parse at different depths, from a file that is not there to one that fails
  // after fifty good segments. The later the stop, the more settings have already been overwritten
  // and must be put back. The count of 70000 is refused against the limit of 60001 before a row is
  // read.
  const Case cases[] = {
      {"no such file", std::nullopt},
      {"an empty file", ""},
      {"ends inside the header", "x\r\n   Flight Segments:  1      Traces:  2\r\n\r\n"},
      {"no trace count", "x\r\n   Flight Segments:  1\r\n\r\n   Seg  Pts   Position\r\n"
                         "  (deg)  (deg)\r\n   1    1\r\n 10 0.5\r\n"},
      {"fewer rows than the segment holds", header + "   1    3\r\n 10 0.5 -20\r\n 20 0.25 -6\r\n"},
      {"a row short of a trace value", header + "   1    2\r\n 10 0.5 -20\r\n 20 0.25\r\n"},
      {"a row of a position only", header + "   1    1\r\n 10\r\n"},
      {"a value that is no number", header + "   1    1\r\n 10 n/a -20\r\n"},
      {"a point count beyond the largest", header + "   1    70000\r\n 10 0.5 -20\r\n"},
      {"five traces",
       "x\r\n   Flight Segments:  1      Traces:  5\r\n\r\n   Seg  Pts   Position\r\n"
       "  (deg)  (deg)  (deg)  (deg)  (deg)  (deg)\r\n   1    1\r\n 1 2 3 4 5 6\r\n"},
      {"51 segment blocks", testing::TestDataBytes("plot_vor_51_segments.PTS")},
  };
  ScratchFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Emptied for each case, so that exactly one message per refused file is expected below.
    messages_.clear();
    const int redraws = redraws_;
    state_.strPtsFile =
        c.bytes ? folder.Write("bad.PTS", *c.bytes) : (folder.Path() / "absent.PTS").string();
    EXPECT_FALSE(ReadVORPlotFileAlt(model_, state_, "bad.PTS"));
    EXPECT_EQ(messages_, std::vector<std::string>{"Error: File Read Error"});
    EXPECT_EQ(PointsOf(model_), shown);
    EXPECT_EQ(model_.strShownFile, "shown.PTS");
    EXPECT_EQ(redraws_, redraws);
    const PlotSettings& plot = state_.udtPlotSettings;
    // These are fields the parse writes on its way, so they would differ if the saved settings
    // were not restored.
    EXPECT_EQ(plot.lngVorPoints, read.lngVorPoints);
    EXPECT_EQ(plot.bytVorTraceCount, read.bytVorTraceCount);
    EXPECT_EQ(plot.lngVorSegPoints, read.lngVorSegPoints);
    EXPECT_EQ(plot.dblVorXMax, read.dblVorXMax);
    EXPECT_EQ(plot.dblVorTraceMin, read.dblVorTraceMin);
  }
}

TEST_F(VorPlotReaderTest, TheVariantKeepsTheFlightInspectionTrace) {
  // Three points stored from index 1 on, with a leading 0 that must survive as well.
  model_.sngOtherXData = {0, 1, 2, 3};
  model_.udtTraces[kOtherTraceSlot].sngYData = {0, 5, 6, 7};
  model_.lngOtherPlotPoints = 3;
  Use("plot_vor_orbit.PTS", "");
  ASSERT_TRUE(ReadVORPlotFileAlt(model_, state_, "shown.PTS"));
  const std::vector<float>& other = model_.udtTraces[kOtherTraceSlot].sngYData;
  // The slot has grown from 4 elements to the full length, while the point count checked below
  // still says 3.
  ASSERT_EQ(other.size(), static_cast<std::size_t>(kMaxVorPlotPoints));
  EXPECT_EQ((std::vector<float>{other.begin(), other.begin() + 4}),
            (std::vector<float>{0, 5, 6, 7}));
  EXPECT_EQ(model_.lngOtherPlotPoints, 3);
  EXPECT_EQ(model_.sngOtherXData, (std::vector<float>{0, 1, 2, 3}));
  // The two traces of the file are shown; the flight-inspection trace is not counted among them.
  EXPECT_EQ(PointsOf(model_).y.size(), 2u);
}

TEST_F(VorPlotReaderTest, TheVariantReadsAFixFlightIntoTheBearingErrorsOnly) {
  model_.lngPlotPoints = 2;
  model_.bytPlotTraces = 1;
  model_.sngXData = {1, 2, 0};
  model_.udtTraces[1].sngYData = {7, 8, 0};
  state_.udtPlotSettings.bytVorFlightType = 3;
  Use("plot_vor_fix.PTS", "plot_vor_radial.dat");
  // A fix flight counts as a successful read although nothing is drawn, so no error message or
  // restore follows.
  ASSERT_TRUE(ReadVORPlotFileAlt(model_, state_, "fix.PTS"));
  EXPECT_FLOAT_EQ(state_.udtAnalysisResult.sngBearingError[1], 0.75f);
  EXPECT_FLOAT_EQ(state_.udtAnalysisResult.sngBearingError[2], -1.25f);
  EXPECT_EQ(model_.strShownFile, "fix.PTS");
  EXPECT_EQ(PointsOf(model_), (ShownPoints{{1, 2}, {{7, 8}}}));
  EXPECT_EQ(redraws_, 0);
}

// Needs no fixture, as these functions take a path and return a value. It therefore sets the
// decimal point itself.
TEST(VorScenarioFacts, FlightTypeRadiusAndResultRangeOfTheScenarioFiles) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  ScratchFolder folder;
  struct Case {
    const char* name;
    std::string scenario; // "" for no file
    uint8_t flight_type;
    double radius_nmi;
  };
  // Type and radius come from the same third line but fail separately: `3 0 far` still gives type
  // 3 with a radius of 0. An undecodable segment count gives type 1, whereas a count of 0 or a
  // missing file gives type 0.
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

  // The scenario file's content plays no part here; its path alone leads to the result file.
  const std::string dat = folder.Write("site.dat", "x\r\n");
  EXPECT_EQ(ReadPrnStartRange(dat), 0);
  // Written in lower case while the reader asks for .PRN, so this also checks that the lookup
  // ignores case.
  folder.Write("site.prn", "a\r\nb\r\nc\r\n1;2;\"15.25\";4\r\n");
  EXPECT_DOUBLE_EQ(ReadPrnStartRange(dat), 15.25);
  // Replaces the file just read, so the 0 comes from the unreadable field and not from a missing
  // file.
  folder.Write("site.prn", "a\r\nb\r\nc\r\n1;2;n/a\r\n");
  EXPECT_EQ(ReadPrnStartRange(dat), 0);
}

} // namespace
} // namespace tessaly
