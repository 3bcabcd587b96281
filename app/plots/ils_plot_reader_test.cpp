/*
 * Tests run ReadFile on plot-point files built in a scratch folder and check the trace model, the
 * plot settings and the messages it leaves. A test first sets the scenario and plot settings in
 * the fixture's shared state, then reads a file, then looks at the results. ReadFile writes to
 * those settings as well as to the model, so a second read in the same test starts from what the
 * first one left, and several tests rely on that to catch drift or text that piles up. IlsXTitle
 * and GetPlotParmsFromPTSFile are checked directly, without reading a file through the fixture.
 */
#include "plots/ils_plot_reader.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/platform_hooks.h"
#include "plots/default_titles.h"
#include "plots/plot_test_files.h"

namespace tessaly {
namespace {

using testing::IlsPlotFile;
using testing::ScratchFolder;

// Holds one model and one state per test, with the message box and the redraw link replaced by
// recorders, so a test can tell a reported failure from a drawn plot without any window.
class IlsPlotReaderTest : public ::testing::Test {
protected:
  void SetUp() override {
    testing::SetUpIlsApproach(state_, 1);
    // The hook is global and the lambda captures this fixture, so TearDown has to clear it;
    // otherwise a later message would write into a destroyed object.
    Platform().ShowMessageBox = [this](const std::string& text, const std::string& title,
                                       MessageBoxIcon) {
      messages_.push_back(title + ": " + text);
    };
    model_.links.plotImage = [this] { ++redraws_; };
  }
  void TearDown() override { Platform().ShowMessageBox = nullptr; }

  // Each call overwrites the same run.PTS and passes the current state_, so settings changed
  // between two calls take effect at the second one.
  bool Read(const IlsPlotFile& file) {
    return ReadFile(model_, state_, folder_.Write("run.PTS", file.Text()));
  }
  // Only the first lngPlotPoints values count as data. The arrays may be longer than that, and
  // comparing them whole would bring in unused elements.
  std::vector<float> Y(int slot) const {
    const std::vector<float>& data = model_.udtTraces[slot].sngYData;
    return {data.begin(), data.begin() + model_.lngPlotPoints};
  }
  std::vector<float> X() const {
    return {model_.sngXData.begin(), model_.sngXData.begin() + model_.lngPlotPoints};
  }

  // Pins the decimal point before any other member is built, so the tests do not depend on the
  // machine's locale. The comma test nests a second locale inside this one.
  ScopedNumericLocale locale_{ScopedNumericLocale::Point()};
  SharedState state_;
  PlotTraceModel model_;
  ScratchFolder folder_;
  std::vector<std::string> messages_;
  int redraws_ = 0;
};

// Builds a file whose stated point count agrees with its rows. Tests that need a mismatch, another
// unit or more columns overwrite those fields afterwards.
IlsPlotFile OneTrace(const std::string& kind, const std::vector<std::vector<std::string>>& rows) {
  IlsPlotFile file;
  file.point_count = static_cast<int>(rows.size());
  file.parameter_lines = {"Tr 1 " + kind + " CRS:     4.00    0.040      0.0"};
  file.trace_units = {"(uA)"};
  file.rows = rows;
  return file;
}

// Reads one stored file three ways: as it is, with decimal commas under a comma locale, and with
// decimal points under the comma locale. All three must give equal floats, not merely close ones.
TEST_F(IlsPlotReaderTest, ReadsTheLibrarysOwnLayoutInEitherDecimalForm) {
  const std::string bytes =
      testing::SourceTreeBytes("ils_library/post/testdata/layout_expected.PTS");
  // An empty result would otherwise show up as a confusing read error further down.
  ASSERT_FALSE(bytes.empty());
  state_.udtPlotSettings.bytTraceCount = 3;
  ASSERT_TRUE(ReadFile(model_, state_, folder_.Write("layout.PTS", bytes)));

  EXPECT_EQ(model_.lngPlotPoints, 3);
  EXPECT_EQ(state_.udtPlotSettings.lngVorPoints, 3);
  EXPECT_EQ(model_.bytPlotTraces, 3);
  EXPECT_EQ(model_.bytTraceKind[1], kTraceKindCdi);
  EXPECT_EQ(model_.bytTraceKind[2], kTraceKindFlag); // its CRS and CLR lines count once
  EXPECT_EQ(model_.bytTraceKind[3], kTraceKindOther);
  EXPECT_EQ(model_.udtTraces[1].strTraceLegend, "Trace1 (uA)");
  EXPECT_EQ(model_.udtTraces[2].strTraceLegend, "Trace2 (% mod)");
  EXPECT_EQ(state_.udtPlotSettings.bytTraceDataUnits[1], 1);
  EXPECT_EQ(state_.udtPlotSettings.bytTraceDataUnits[3], 2);
  EXPECT_EQ(X(), (std::vector<float>{-1500.0f, 0.0f, 12345.7f}));
  EXPECT_EQ(Y(1), (std::vector<float>{-12.346f, 0.0f, 150.0f}));
  EXPECT_EQ(Y(3), (std::vector<float>{1.0f, 1.235e-04f, 0.5f}));
  EXPECT_EQ(model_.udtTitle2.strText, "Traces: 3, Flight Points: 3");
  EXPECT_EQ(redraws_, 1);

  // The library writes the user's locale: the same run under a comma locale.
  const std::vector<std::vector<float>> point_values = {X(), Y(1), Y(2), Y(3)};
  // Only text from the X unit heading onward is changed, which covers the data rows; the header
  // lines before it keep their points. 12345.7 thus becomes 12345,7.
  std::string comma = bytes;
  const std::size_t data = comma.find("(feet)");
  std::replace(comma.begin() + static_cast<std::ptrdiff_t>(data), comma.end(), '.', ',');
  ScopedNumericLocale comma_locale(ScopedNumericLocale::Comma());
  PlotTraceModel again;
  ASSERT_TRUE(ReadFile(again, state_, folder_.Write("comma.PTS", comma)));
  // X() and Y() look at model_, so the freshly read model is copied there before comparing.
  // Reading into a new model ensures that no values from the first read can make the comparison
  // pass.
  model_ = again;
  EXPECT_EQ((std::vector<std::vector<float>>{X(), Y(1), Y(2), Y(3)}), point_values);
  // A file written under a point locale reads the same under the comma locale: 12345.7 is
  // never 123457 nor a stop.
  PlotTraceModel from_points;
  ASSERT_TRUE(ReadFile(from_points, state_, folder_.Write("points.PTS", bytes)));
  model_ = from_points;
  EXPECT_EQ((std::vector<std::vector<float>>{X(), Y(1), Y(2), Y(3)}), point_values);
}

// The settings get values unlike each other and unlikely as defaults, so any write by the function
// would show. A real ILS file, a VOR file, a name that does not exist and an empty name must all
// leave them alone, with no message and no redraw.
TEST_F(IlsPlotReaderTest, NoPlotParametersAreTakenFromAPlotFile) {
  const std::string library_file = folder_.Write(
      "layout.PTS", testing::SourceTreeBytes("ils_library/post/testdata/layout_expected.PTS"));
  const std::string vor_file =
      folder_.Write("orbit.PTS", testing::TestDataBytes("plot_vor_orbit.PTS"));
  PlotSettings& plot = state_.udtPlotSettings;
  plot.strLegend[1] = "Course";
  plot.bytTraceDataUnits[1] = 3;
  plot.dblXLeft = -7;
  plot.lngVorPoints = 11;
  plot.bytVorTraceCount = 1;
  for (const std::string& name :
       {library_file, vor_file, folder_.Path().string() + "/none.PTS", std::string()}) {
    SCOPED_TRACE(name);
    GetPlotParmsFromPTSFile(name);
    EXPECT_EQ(plot.strLegend[1].Trimmed(), "Course");
    EXPECT_EQ(plot.bytTraceDataUnits[1], 3);
    EXPECT_EQ(plot.dblXLeft, -7);
    EXPECT_EQ(plot.lngVorPoints, 11);
    EXPECT_EQ(plot.bytVorTraceCount, 1);
  }
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(redraws_, 0);
}

// The header claims 40000 points and the loop writes 32768 rows, one more than the limit. X counts
// from 0, so the 32767th and last point kept has X 32766; a largest X of 32767 would mean one row
// too many was taken.
TEST_F(IlsPlotReaderTest, PointCountIsCutToTheLargestTraceLength) {
  IlsPlotFile file = OneTrace("CDI", {});
  file.point_count = 40000;
  for (int row = 0; row <= kMaxIlsPlotPoints; ++row)
    file.rows.push_back({std::to_string(row) + ".0", "1.0"});
  ASSERT_TRUE(Read(file));
  EXPECT_EQ(model_.lngPlotPoints, 32767);
  EXPECT_EQ(model_.sngXMax, 32766.0f);
}

// The values and the Y title of one trace: the title names the unit the values are in.
TEST_F(IlsPlotReaderTest, ValuesFollowTheKindUnitAndAxisOfTheirTrace) {
  // One row is one file of two equal values. The expected Y title goes with the expected value,
  // since a converted number under the old unit's name would mislead the user.
  struct Case {
    const char* name;
    uint8_t navaid;
    uint8_t flag_percent;
    const char* kind;
    const char* trace_unit;
    uint8_t axis_units;
    const char* value;
    float expected;
    const char* y_title;
  };
  // For flags in percent, 100 uA gives 100 * 15.5 / 150 = 10.333 on a localizer and 100 * 17.5 /
  // 150 = 11.667 on a glide slope. On a dB axis an amplitude of 10 gives 20 * log10(10) = 20, and
  // 20 dB on a norm axis goes back to 10. Zero has no logarithm, so it must come out as the finite
  // value -1980, which equals 20 * log10(1e-99).
  const Case cases[] = {
      {"localizer flag in percent", 0, 1, "FLG", "(uA)", 0, "100", 10.333333f, "Flag (% mod)"},
      {"offset localizer flag", 4, 1, "FLG", "(uA)", 0, "100", 10.333333f, "Flag (% mod)"},
      {"glide-slope flag in percent", 1, 1, "FLG", "(uA)", 0, "100", 11.666667f, "Flag (% mod)"},
      {"flag in uA", 0, 0, "FLG", "(uA)", 0, "100", 100, "Flag Current (uA)"},
      // The post-processor's own percent of modulation is not converted a second time.
      {"flag in % mod", 0, 1, "FLG", "(% mod)", 0, "40.0000", 40, "Flag (% mod)"},
      {"flag in % mod, plot in uA", 0, 0, "FLG", "(% mod)", 0, "40.0000", 40, "Flag (% mod)"},
      {"CDI stays", 0, 1, "CDI", "(uA)", 0, "100", 100, "CDI (uA)"},
      {"CDI in DDM", 0, 0, "CDI", "(ddm)", 0, "0.1550", 0.155f, "CDI (DDM)"},
      {"relative amplitude on a dB axis", 0, 0, "CSB", "(rel amp)", 3, "10", 20,
       "Signal Strength (dB)"},
      {"zero amplitude on a dB axis", 0, 0, "CSB", "(rel amp)", 3, "0", -1980,
       "Signal Strength (dB)"},
      {"dB on a norm axis", 0, 0, "SBO", "(dB)", 2, "20", 10, "Signal Strength (norm)"},
      {"relative amplitude on a norm axis", 0, 0, "CSB", "(rel amp)", 2, "0.5", 0.5f,
       "Signal Strength (norm)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state_.udtScenario.NavaidType = c.navaid;
    state_.udtPlotSettings.bytFlagPercent = c.flag_percent;
    state_.udtPlotSettings.bytY1Units = c.axis_units;
    const std::string kind = c.kind;
    // The axis kind has to match the trace's kind, because the Y title is built for the axis: 1
    // for CDI, 2 for flag and 3 for the signal strength traces.
    state_.udtPlotSettings.bytY1Kind = kind == "CDI" ? 1 : (kind == "FLG" ? 2 : 3);
    IlsPlotFile file = OneTrace(c.kind, {{"0.0", c.value}, {"1.0", c.value}});
    file.trace_units = {c.trace_unit};
    ASSERT_TRUE(Read(file));
    // Looks at the second row, so a conversion applied to the first row alone would fail.
    EXPECT_NEAR(Y(1)[1], c.expected, 1e-4);
    EXPECT_EQ(model_.udtY1Label.strText, c.y_title);
  }
}

// A default deviation or flag scale stands in the unit of the file read: a file in DDM after
// one in microamperes gets the microampere default in DDM, and the next file in microamperes
// gets the microampere default back exactly, however often the two alternate. The default
// that the plot command sets while the last file was in DDM is in DDM already.
TEST_F(IlsPlotReaderTest, DefaultScalesFollowTheUnitOfTheFileRead) {
  struct Case {
    const char* name;
    uint8_t navaid, output, kind, mode, flag_percent;
    const char* word;
    const char* unit;   // of the second file
    double top, bottom; // default of the first file (microamperes or percent)
    double factor;      // from that default to the second file's unit
  };
  // DDM per microampere. A default of 100 uA becomes 100 * 0.155 / 150 = 0.1033 DDM on a localizer
  // and 0.1167 on a glide slope, or half of that, 0.0583, when the glide slope's output is the
  // plain difference.
  const double localizer = 0.155 / 150, glide = 0.175 / 150, glide_difference = 0.0875 / 150;
  // Flag defaults depend on bytFlagPercent: 0 to 1000 uA shrinks by 0.1 to 0 to 100 percent, while
  // a default already in percent keeps its numbers. The manual case has factor 1 because a window
  // the user typed must survive every change of unit.
  const Case cases[] = {
      {"localizer deviation", 0, 0, 1, 2, 0, "CDI", "(ddm)", 100, -100, localizer},
      {"offset localizer, plain difference", 4, 1, 1, 2, 0, "CDI", "(ddm)", 100, -100, localizer},
      {"glide slope, normalised difference", 1, 0, 1, 2, 0, "CDI", "(ddm)", 100, -100, glide},
      {"glide slope, plain difference", 1, 1, 1, 2, 0, "CDI", "(ddm)", 100, -100, glide_difference},
      {"flag in % mod, plot in uA", 0, 2, 2, 2, 0, "FLG", "(% mod)", 0, 1000, 0.1},
      {"flag in % mod, plot in percent", 1, 2, 2, 2, 1, "FLG", "(% mod)", 0, 100, 1},
      {"a manual scale is the user's", 0, 0, 1, 1, 0, "CDI", "(ddm)", 20, -20, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::SetUpIlsApproach(state_, 1);
    state_.udtScenario.NavaidType = c.navaid;
    PlotSettings& plot = state_.udtPlotSettings;
    plot.bytTraceOutput[1] = c.output;
    plot.bytY1Kind = c.kind;
    plot.bytScaleModeY1 = c.mode;
    plot.bytFlagPercent = c.flag_percent;
    // Mode 2 takes its window from the same default routine as the plot command. The manual case
    // writes its own, with a step of (-20 - 20) / 10 = -4.
    if (c.mode == 2) {
      ASSERT_TRUE(ApplyDefaultYAxis(state_, 1, c.kind, false));
    } else {
      plot.dblYTop[1] = c.top;
      plot.dblYBottom[1] = c.bottom;
      plot.dblYInc[1] = (c.bottom - c.top) / 10;
    }
    // Saved before the first read, since reading rewrites dblYInc along with the two ends.
    const double inc = plot.dblYInc[1];
    ASSERT_EQ(plot.dblYTop[1], c.top);
    ASSERT_EQ(plot.dblYBottom[1], c.bottom);

    IlsPlotFile microamperes = OneTrace(c.word, {{"0.0", "1.0"}, {"1.0", "2.0"}});
    IlsPlotFile other = microamperes;
    other.trace_units = {c.unit};
    // Three rounds let a rounding error from repeated scaling there and back add up. The window in
    // DDM is compared within a tolerance, but the one in microamperes must return bit for bit.
    for (int round = 1; round <= 3; ++round) {
      SCOPED_TRACE("round " + std::to_string(round));
      ASSERT_TRUE(Read(other));
      // The flag default starts at 0, where a purely relative tolerance would be zero, so the
      // tolerance is never taken below 1e-12.
      EXPECT_NEAR(plot.dblYTop[1], c.top * c.factor, 1e-12 * std::max(1.0, std::abs(c.top)));
      EXPECT_NEAR(plot.dblYBottom[1], c.bottom * c.factor, 1e-12 * std::abs(c.bottom));
      EXPECT_NEAR(plot.dblYInc[1], inc * c.factor, 1e-12 * std::abs(inc));
      // The plot shows the window the settings hold (the lower edge first).
      EXPECT_FLOAT_EQ(model_.udtTraces[1].sngYBottom, static_cast<float>(plot.dblYTop[1]));
      EXPECT_FLOAT_EQ(model_.udtTraces[1].sngYTop, static_cast<float>(plot.dblYBottom[1]));
      if (c.mode == 2) {
        const double top = plot.dblYTop[1], bottom = plot.dblYBottom[1];
        // Setting the default again while the last file was in DDM must give exactly the numbers
        // the read produced. If it fell back to 100 uA, the next read would start from the wrong
        // unit.
        ASSERT_TRUE(ApplyDefaultYAxis(state_, 1, c.kind, false));
        EXPECT_EQ(plot.dblYTop[1], top);
        EXPECT_EQ(plot.dblYBottom[1], bottom);
      }
      ASSERT_TRUE(Read(microamperes));
      EXPECT_EQ(plot.dblYTop[1], c.top);
      EXPECT_EQ(plot.dblYBottom[1], c.bottom);
      EXPECT_EQ(plot.dblYInc[1], inc);
    }
  }
}

TEST_F(IlsPlotReaderTest, XUnitOfTheFileBecomesTheDisplayUnit) {
  struct Case {
    const char* unit;
    double unit_factor;
    float expected;
  };
  // With a factor of 1, 100 metres reads as 100 / 0.3048 = 328.08 feet. Where the factor already
  // belongs to the file's unit, such as 0.3048 for metres, the value comes out unchanged, and
  // angles pass through even with a factor of 0.
  const Case cases[] = {
      {"(feet)", 1, 100},    {"(meters)", 1, 100 / 0.3048f}, {"(nmi)", 1.0 / 6076, 100},
      {"(degrees)", 0, 100}, {"(meters)", 0.3048, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    state_.udtPlotSettings.dblXUnitFactor = c.unit_factor;
    IlsPlotFile file = OneTrace("CDI", {{"100", "1"}});
    file.x_unit = c.unit;
    ASSERT_TRUE(Read(file));
    EXPECT_NEAR(model_.sngXData[0], c.expected, 1e-3);
  }
}

TEST(IlsXTitle, FollowsTheXUnitAndTheFlight) {
  struct Case {
    uint8_t x_units, run_type, analyze_as, coord_sys, ref_var;
    const char* expected;
  };
  // For angles in run type 4, analyze_as is decisive when set: the same flight with coord_sys 1
  // and ref_var 1 is an azimuth with analyze_as 1 but an elevation with 0. With analyze_as 0 the
  // coordinate system and reference variable decide together. A combination that settles nothing,
  // or an unknown unit such as 7, falls back to the text passed in.
  const Case cases[] = {
      {0, 1, 0, 0, 0, "Distance From Threshold (ft)"},
      {0, 4, 0, 0, 2, "Height Above Ground (ft)"},
      {0, 4, 0, 2, 2, "Height Above Ground (ft)"},
      {0, 4, 0, 1, 2, "Distance From Threshold (ft)"},
      {1, 1, 0, 0, 0, "Distance From Threshold (m)"},
      {2, 1, 0, 0, 0, "Distance From Threshold (nmi)"},
      {4, 1, 0, 0, 0, "Distance From Threshold (km)"},
      {3, 2, 0, 0, 0, "Elevation Angle (deg)"},
      {3, 3, 0, 0, 0, "Azimuth Angle (deg)"},
      {3, 4, 2, 0, 0, "Elevation Angle (deg)"},
      {3, 4, 1, 1, 1, "Azimuth Angle (deg)"},
      {3, 4, 0, 1, 1, "Elevation Angle (deg)"},
      {3, 4, 0, 1, 2, "Azimuth Angle (deg)"},
      {3, 4, 0, 2, 1, "Azimuth Angle (deg)"},
      {3, 4, 0, 0, 1, "(degrees)"},
      {7, 1, 0, 0, 0, "(degrees)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    PlotSettings plot;
    RunSettings run;
    plot.bytXUnits = c.x_units;
    plot.bytUserAnalyzeAs = c.analyze_as;
    run.bytRunType = c.run_type;
    run.bytFlightCoordSys = c.coord_sys;
    run.bytFlightRefVar = c.ref_var;
    EXPECT_EQ(IlsXTitle(plot, run, "(degrees)"), c.expected);
  }
}

// Two rows at the same X would give a window of zero width. It is opened by 1 to each side, and X
// = 0 is included because a margin taken only as a share of the value would still be zero there.
TEST_F(IlsPlotReaderTest, EqualXValuesWidenToAUsableWindow) {
  struct Case {
    const char* x;
    float left, right;
  };
  const Case cases[] = {{"0", -1, 1}, {"10", 9, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    ASSERT_TRUE(Read(OneTrace("CDI", {{c.x, "1"}, {c.x, "2"}})));
    EXPECT_FLOAT_EQ(model_.sngWindowLeft(), c.left);
    EXPECT_FLOAT_EQ(model_.sngWindowRight(), c.right);
  }
}

// A stored legend that starts with a space or an underscore gives way to the default made of trace
// number and column unit. A real one is kept, without its trailing space and without a unit added.
TEST_F(IlsPlotReaderTest, LegendsTitlesAndARepeatedRead) {
  state_.udtPlotSettings.bytTraceCount = 4;
  state_.udtPlotSettings.bytYAxisCount = 2;
  state_.udtPlotSettings.bytY2Kind = 3;
  state_.udtPlotSettings.bytY2Units = 3;
  state_.udtPlotSettings.strLegend[2] = " lead";
  state_.udtPlotSettings.strLegend[3] = "_x";
  state_.udtPlotSettings.strLegend[4] = "Course ";
  IlsPlotFile file = OneTrace("CDI", {{"0", "1", "2", "3", "4"}});
  file.trace_units = {"(uA)", "(ddm)", "(% mod)", "(dB)"};
  ASSERT_TRUE(Read(file));
  // Copies, because the second read writes to the same labels; the comparison then catches a title
  // that gets its units appended once more on each read.
  const PlotLabel first_y1 = model_.udtY1Label, first_y2 = model_.udtY2Label;
  // The first axis carries the deviation traces in uA and in DDM.
  EXPECT_EQ(first_y1.strText, "CDI (uA, DDM)");
  EXPECT_EQ(first_y2.strText, "Signal Strength (dB)");
  EXPECT_EQ(model_.udtTraces[1].strTraceLegend, "Trace1 (uA)");
  EXPECT_EQ(model_.udtTraces[2].strTraceLegend, "Trace2 (ddm)");
  EXPECT_EQ(model_.udtTraces[3].strTraceLegend, "Trace3 (% mod)");
  EXPECT_EQ(model_.udtTraces[4].strTraceLegend, "Course");
  EXPECT_EQ(model_.udtXLabel.strText, "Distance From Threshold (ft)");
  ASSERT_TRUE(Read(file));
  EXPECT_EQ(model_.udtY1Label.strText, first_y1.strText);
  EXPECT_EQ(model_.udtY2Label.strText, first_y2.strText);
}

// Trace 2 must show -150, the low end of trace 1 that leads its axis, and not its own -90. Trace 3
// is the first on axis 2 and so sets that window itself, from 200 to 400.
TEST_F(IlsPlotReaderTest, AnAutomaticSecondAxisTakesTheRangeOfItsOwnFirstTrace) {
  PlotSettings& plot = state_.udtPlotSettings;
  plot.bytTraceCount = 3;
  plot.bytTraceAxis[3] = 2; // a flag trace on axis 2, two CDI traces on axis 1
  IlsPlotFile file;
  file.point_count = 2;
  file.parameter_lines = {"Tr 1 CDI CRS: 1", "Tr 2 CDI CRS: 1", "Tr 3 FLG CRS: 1"};
  file.trace_units = {"(uA)", "(uA)", "(uA)"};
  file.rows = {{"0", "-150", "-90", "200"}, {"1", "150", "90", "400"}};
  ASSERT_TRUE(Read(file));
  EXPECT_EQ(model_.udtTraces[2].sngYBottom, -150);
  EXPECT_EQ(model_.udtTraces[3].sngYBottom, 200);
  EXPECT_EQ(model_.udtTraces[3].sngYTop, 400);

  plot.bytScaleModeY2 = 1; // manual: the settings' bounds, dblYTop at the lower edge
  plot.dblYTop[2] = 500;
  plot.dblYBottom[2] = 0;
  ASSERT_TRUE(Read(file));
  EXPECT_EQ(model_.udtTraces[3].sngYBottom, 500);
  EXPECT_EQ(model_.udtTraces[3].sngYTop, 0);
}

// A file with too few rows still plots what it has, whereas a damaged field or a header cut short
// must report one error and draw nothing.
TEST_F(IlsPlotReaderTest, ShortAndDamagedFilesKeepTheModelWhole) {
  // Fewer rows than the count: the count becomes the rows read.
  IlsPlotFile short_file = OneTrace("CDI", {{"0", "1"}, {"5", "2"}});
  short_file.point_count = 5;
  ASSERT_TRUE(Read(short_file));
  EXPECT_EQ(model_.lngPlotPoints, 2);
  EXPECT_EQ(state_.udtPlotSettings.lngVorPoints, 2);
  EXPECT_EQ(model_.sngXMax, 5);
  EXPECT_EQ(model_.udtTitle2.strText, "Traces: 1, Flight Points: 2");
  EXPECT_GE(model_.udtTraces[1].sngYData.size(), 2u);
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(redraws_, 1);

  // A trace number outside 1 to 4 is passed over, however far outside it is.
  state_.udtPlotSettings.bytFlagPercent = 1;
  int redraws = redraws_;
  // Apart from 7, these numbers do not fit a 32-bit integer, so the range has to be checked before
  // the number is converted to an index.
  for (const char* number : {"7", "1e38", "-1e38", "4.5e9"}) {
    SCOPED_TRACE(number);
    IlsPlotFile stray = OneTrace("FLG", {{"0", "100"}});
    // The stray line goes ahead of trace 1's own line. A result of 10.333 shows both that the
    // later FLG line was still read and that the stray CDI did not take over slot 1.
    stray.parameter_lines.insert(stray.parameter_lines.begin(),
                                 std::string("Tr ") + number + " CDI CRS: 1");
    ASSERT_TRUE(Read(stray));
    EXPECT_NEAR(Y(1)[0], 10.333f, 1e-3);
    EXPECT_EQ(redraws_, ++redraws);
  }

  struct Case {
    const char* name;
    std::string text;
  };
  // The first row is good, so the failure comes after data has already been read.
  IlsPlotFile bad_number = OneTrace("CDI", {{"0", "1"}, {"1", "x2"}});
  // Promises two points and one trace, but ends after the parameter line, before the units and the
  // first row.
  const std::string header_only = "   Data\r\n   Flight Points:    2       Traces:  1\r\n\r\n"
                                  "  titles\r\n   Tr 1 CDI CRS: 1\r\n";
  IlsPlotFile negative_amplitude = OneTrace("CSB", {{"0", "-0.5"}});
  negative_amplitude.trace_units = {"(rel amp)"};
  // Without the dB axis the amplitude of -0.5 needs no logarithm, and the second failure case
  // would not arise.
  state_.udtPlotSettings.bytY1Units = 3;
  const Case failures[] = {{"a field that is no number", bad_number.Text()},
                           {"a negative amplitude on a dB axis", negative_amplitude.Text()},
                           {"end of file among the parameter lines", header_only}};
  for (const Case& c : failures) {
    SCOPED_TRACE(c.name);
    messages_.clear();
    // Takes a new baseline for each case, since the count still holds the redraws of the
    // successful reads above.
    const int redraws = redraws_;
    EXPECT_FALSE(ReadFile(model_, state_, folder_.Write("bad.PTS", c.text)));
    EXPECT_EQ(messages_, std::vector<std::string>{"Error: File Read Error"});
    EXPECT_EQ(redraws_, redraws);
    // Even after a failed read the count must stay inside the X array, because whoever draws the
    // model next uses it as a bound.
    EXPECT_LT(model_.lngPlotPoints, static_cast<int32_t>(model_.sngXData.size()));
  }
}

// The file is written as run.pts and asked for as run.PTS. The model and the title keep the name
// as asked, not the spelling found on disk.
TEST_F(IlsPlotReaderTest, FindsTheFileWhateverTheCaseOfItsExtension) {
  const std::string written = folder_.Write("run.pts", OneTrace("CDI", {{"0", "1"}}).Text());
  const std::string asked = written.substr(0, written.size() - 3) + "PTS";
  EXPECT_TRUE(ReadFile(model_, state_, asked));
  EXPECT_EQ(model_.strShownFile, asked);
  EXPECT_EQ(model_.udtTitle1.strText, "File: " + asked);
}

} // namespace
} // namespace tessaly
