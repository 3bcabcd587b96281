/*
 * Runs the plot set-up on small inputs and compares the titles, axis ranges and controls it leaves
 * behind. A fixture holds the input together with the plot, controls, header and table it works
 * on, so a test can change them between construction and the call. Repeated calls on one fixture
 * show how a range in use, or one put back to 0, affects the next set-up. The model-parameter
 * reader is replaced by a counter that leaves the plot untouched.
 */
#include "critical_area/plot_setup.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

// Axis ranges in the order the case tables list them: left, right and step of X, then bottom, top
// and step of Y. {-12000, 2000, 2000, 0, 600, 100} is X from -12000 to 2000 by 2000 and Y from 0
// to 600 by 100.
struct Ranges {
  double xl, xr, xi, yb, yt, yi;
};

// The checks are non-fatal, so one run reports every bound that differs. A failure is reported at
// a line in here; the SCOPED_TRACE of a table-driven caller tells which case it was.
void ExpectRanges(const PlotSettings& p, const Ranges& r) {
  EXPECT_DOUBLE_EQ(p.dblCritXLeft, r.xl);
  EXPECT_DOUBLE_EQ(p.dblCritXRight, r.xr);
  EXPECT_DOUBLE_EQ(p.dblCritXInc, r.xi);
  EXPECT_DOUBLE_EQ(p.dblCritYBottom, r.yb);
  EXPECT_DOUBLE_EQ(p.dblCritYTop, r.yt);
  EXPECT_DOUBLE_EQ(p.dblCritYInc, r.yi);
}

// Must not be copied or moved: input.table points at the member table and the counting callback
// captures this, so a copy would still use the first object's table and counter.
struct Fixture {
  CritPlotSetupInput input;
  PlotSettings plot;
  CritPlotControls controls;
  CASHeader header;
  // Empty until a test assigns it; the set-up then gets a valid pointer to an empty optional,
  // which stands for a missing table.
  std::optional<std::vector<std::string>> table;
  int model_reads = 0;

  Fixture(int form, int navaid, int units, int x, int y) {
    input.FormSwitch = form;
    input.NavaidType = navaid;
    input.bytDistUnits = units;
    // Entry 0 is a filler: the X parameter belongs in entry 1 and the Y parameter in entry 2.
    input.bytAxisParam = {0, x, y};
    input.table = &table;
    input.ReadModelParameters = [this] { ++model_reads; };
  }
  void Setup() { SetupForm(input, plot, controls, header); }
};

TEST(SetupFormTest, ResultPlotTitlesAndDefaultRanges) {
  // `before` is put into the plot ahead of the set-up and `after` is expected from it, so a case
  // with equal X or Y parts shows a range that was kept.
  struct Case {
    const char* name;
    int navaid, units, x, y;
    uint8_t x_mode, y_mode;
    Ranges before;
    const char *title1, *title2, *x_title, *y_title;
    Ranges after;
  };
  const Ranges kUnset{0, 0, 0, 0, 0, 0};
  // X is set and Y is unset. With X in manual mode the set-up must keep -50 to 50 and still fill Y
  // with its default, 0 to 100 by 10 for a height.
  const Ranges kManualX{-50, 50, 10, 0, 0, 0};
  const Ranges kManualY{0, 0, 0, -7, 7, 1};
  const Case cases[] = {
      {"ILS setback against offset, feet",
       0,
       0,
       1,
       2,
       0,
       0,
       kUnset,
       "ILS Critical Area",
       "",
       "Distance From Threshold (ft)",
       "Distance From Centerline (ft)",
       {-12000, 2000, 2000, 0, 600, 100}},
      {"glide slope",
       1,
       0,
       1,
       2,
       0,
       0,
       kUnset,
       "ILS Critical Area",
       "",
       "Distance From Threshold (ft)",
       "Distance From Centerline (ft)",
       {-1200, 200, 200, 0, 600, 100}},
      {"ILS facility, metres",
       0,
       1,
       7,
       8,
       0,
       0,
       kUnset,
       "Results Comparison",
       "Fac. Setback vs. Fac. Offset",
       "Distance From Threshold (m)",
       "Distance From Centerline (m)",
       {-4000, 500, 500, 0, 400, 50}},
      {"VOR east against north, feet",
       2,
       0,
       1,
       2,
       0,
       0,
       kUnset,
       "Results Comparison",
       "Scat. East vs. Scat. North",
       "Offset East (ft)",
       "Offset North(ft)",
       {-5000, 5000, 1000, -5000, 5000, 1000}},
      {"VOR east against north, metres",
       2,
       1,
       1,
       2,
       0,
       0,
       kUnset,
       "Results Comparison",
       "Scat. East vs. Scat. North",
       "Offset East (m)",
       "Offset North(m)",
       {-2000, 2000, 500, -2000, 2000, 500}},
      {"VOR manual X keeps its range",
       2,
       0,
       5,
       3,
       1,
       0,
       kManualX,
       "Results Comparison",
       "Scatterer vs. Scat. Height",
       "Scatterer",
       "Height(ft)",
       {-50, 50, 10, 0, 100, 10}},
      {"VOR manual Y keeps its range",
       2,
       0,
       3,
       5,
       0,
       1,
       kManualY,
       "Results Comparison",
       "Scat. Height vs. Scatterer",
       "Height (ft)",
       "Scatterer",
       {0, 100, 10, -7, 7, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f(1, c.navaid, c.units, c.x, c.y);
    // Starting from 1 makes the closing check for 0 prove that the set-up clears the flag; in the
    // other cases it only proves that the flag stays 0.
    f.plot.bytCritPlotRebuild = c.navaid == 2 ? 1 : 0; // a VOR set-up with ranges set
    f.plot.bytCritXScaleMode = c.x_mode;
    f.plot.bytCritYScaleMode = c.y_mode;
    f.plot.dblCritXLeft = c.before.xl;
    f.plot.dblCritXRight = c.before.xr;
    f.plot.dblCritXInc = c.before.xi;
    f.plot.dblCritYBottom = c.before.yb;
    f.plot.dblCritYTop = c.before.yt;
    f.plot.dblCritYInc = c.before.yi;
    f.Setup();
    // Trimming drops blanks at the ends only. Blanks inside still count, as in "Offset East (ft)"
    // against "Offset North(ft)".
    EXPECT_EQ(f.plot.strPlotTitle1.Trimmed(), c.title1);
    EXPECT_EQ(f.plot.strPlotTitle2.Trimmed(), c.title2);
    EXPECT_EQ(f.plot.strCritXTitle.Trimmed(), c.x_title);
    EXPECT_EQ(f.plot.strCritYTitle.Trimmed(), c.y_title);
    ExpectRanges(f.plot, c.after);
    EXPECT_EQ(f.plot.bytCritPlotRebuild, 0);
  }
}

// The first run fills ranges and subtitle. The second finds the ranges set and must neither change
// the subtitle nor read the model parameters again, so the reader's count stays 1 over both runs.
TEST(SetupFormTest, SecondSetupKeepsTitlesAndUnsetYAppendsItsSubtitle) {
  Fixture f(1, 0, 0, 7, 8);
  f.Setup();
  const PlotSettings first = f.plot;
  f.Setup();
  EXPECT_EQ(f.plot.strPlotTitle2, first.strPlotTitle2);
  EXPECT_EQ(f.model_reads, 1);

  // Two bounds of 0 mark Y as unset again while X keeps its range. The third run then adds " Fac.
  // Offset" to the subtitle already there instead of building it anew.
  f.plot.dblCritYBottom = f.plot.dblCritYTop = 0;
  f.Setup();
  EXPECT_EQ(f.plot.strPlotTitle2.Trimmed(), "Fac. Setback vs. Fac. Offset Fac. Offset");
}

// Plot kind 2 differs from kind 1 in that it overwrites an X range already set: -1 to 1 becomes
// -6000 to 3000.
TEST(SetupFormTest, AllowableErrorPlotInMetresListsOffsets) {
  Fixture f(2, 0, 1, 1, 2);
  f.input.strDelimiter = ",";
  // The choices come from field 2 of the lines after the first two: 50, 25, 50. Blanks around the
  // first are dropped, the repeated 50 adds nothing, and the order is that of first appearance,
  // not sorted.
  f.table = std::vector<std::string>{"Cat3", "h", "-100, 50 ,x", "-200,25,x", "-300,50,x"};
  f.plot.dblCritXLeft = -1; // replaced on every set-up
  f.plot.dblCritXRight = 1;
  f.Setup();
  EXPECT_EQ(f.plot.strCritXTitle.Trimmed(), "Setback From Threshold (m)");
  EXPECT_EQ(f.plot.strCritYTitle.Trimmed(), "Dynamic Error (% Tolerance)");
  ExpectRanges(f.plot, {-6000, 3000, 1500, 0, 400, 50});
  EXPECT_EQ(f.controls.cmbOSSB, (std::vector<std::string>{"50", "25"}));
  EXPECT_TRUE(f.controls.cmbOSSBVisible);
  EXPECT_EQ(f.controls.lblOSSBCaption, "Offset:");
  EXPECT_EQ(f.controls.optPlotMode0Caption, "Parallel");
  EXPECT_FALSE(f.controls.Label10Visible);
}

TEST(SetupFormTest, MaxCombinedTitleOnlyForLocalizers) {
  Fixture localizer(4, 0, 0, 1, 2);
  localizer.Setup();
  EXPECT_EQ(localizer.plot.strPlotTitle1.Trimmed(), "ILS Critical Area - Max Combined Plot");
  EXPECT_EQ(localizer.plot.strCritXTitle.Trimmed(), "Distance From Threshold(ft)");
  ExpectRanges(localizer.plot, {-12000, 2000, 2000, 0, 1000, 200});

  Fixture glide(4, 1, 0, 1, 2);
  // A title set beforehand shows that the set-up leaves it alone here; an empty one could not tell
  // "kept" from "cleared".
  glide.plot.strPlotTitle1 = "Kept";
  glide.Setup();
  EXPECT_EQ(glide.plot.strPlotTitle1.Trimmed(), "Kept");
  EXPECT_FALSE(glide.controls.optPlotModeVisible);
  EXPECT_FALSE(glide.controls.cmbOSSBVisible);
}

TEST(SetupFormTest, KilometresFallBackToTheTableStatistics) {
  Fixture f(1, 0, 4, 1, 2);
  // X runs over -2, -1, 0 and Y over 0.5, 1.5, 2.5, both in steps of 1. The expected ranges reach
  // one step past each end: -2 - 1 = -3 and 0 + 1 = 1, then 0.5 - 1 = -0.5 and 2.5 + 1 = 3.5.
  f.table = std::vector<std::string>{"Cat3", "a,b,c", "-2,0.5,1", "-1,1.5,1", "0,2.5,1"};
  f.Setup();
  EXPECT_EQ(f.plot.strCritXTitle.Trimmed(), "Distance From Threshold (km)");
  ExpectRanges(f.plot, {-3, 1, 1, -0.5, 3.5, 1});
}

TEST(SetupFormTest, FallbackNeverGivesAStepOfZeroNorARangeFromAMissingTable) {
  // A table whose scan stops at line 1 leaves steps of 0 for every parameter.
  Fixture stopped(1, 0, 4, 1, 2);
  stopped.table = std::vector<std::string>{"Study", "a,b,c", "-2,1,1"};
  stopped.Setup();
  ExpectRanges(stopped.plot, {0, 0, 0, 0, 0, 0});

  // A VOR scan that stops at its second row keeps the first row's values but no steps.
  Fixture halted(1, 2, 4, 1, 2);
  // The "x" in the second row ends the scan, leaving the single values 10 and 20. Without a step
  // the range is widened by 1 on both sides, to 9..11 and 19..21, with step 1.
  halted.table = std::vector<std::string>{"VOR", "h", "10,20,0,0,0,0,0,0,0,0,0,3,45,\"S1\"",
                                          "x,40,0,0,0,0,0,0,0,0,0,5,90,\"S2\""};
  halted.Setup();
  ExpectRanges(halted.plot, {9, 11, 1, 19, 21, 1});

  Fixture missing(1, 0, 4, 1, 2);
  missing.Setup();
  ExpectRanges(missing.plot, {0, 0, 0, 0, 0, 0});
}

TEST(SetupForm2Test, FixedPlaneAxesByKindAndYQuantity) {
  struct Case {
    int form, navaid, units, y_param;
    const char* x_title;
    const char* y_title;
    Ranges ranges;
    int y_units;
  };
  // Y parameter 0 gives the centerline distance, 1 the height delta and 2 the rotation, which
  // reads "(deg)" whatever the length unit. In the last case form 2 shows the dynamic error
  // although its Y parameter is 0 too.
  const Case kCases[] = {
      {1,
       0,
       0,
       0,
       "Distance From Threshold(Ft)",
       "Distance From Runway Centerline(Ft)",
       {-12000, 2000, 2000, 0, 1000, 200},
       0},
      {1,
       1,
       1,
       1,
       "Distance From Threshold(m)",
       "Scatterer Height Delta(m)",
       {-700, 300, 100, 0, 100, 10},
       1},
      {1,
       0,
       2,
       2,
       "Distance From Threshold(nmi)",
       "Scatterer Rotation(deg)",
       {-2, 0.25, 0.25, 0, 180, 30},
       2},
      {3,
       4,
       1,
       0,
       "Distance From Threshold(m)",
       "Distance From Runway Centerline(m)",
       {-4000, 500, 500, 0, 400, 50},
       1},
      {2,
       0,
       1,
       0,
       "Setback From Threshold (m)",
       "Dynamic Error (% Tolerance)",
       {-6000, 3000, 1500, 0, 400, 50},
       1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.x_title);
    Fixture f(c.form, c.navaid, c.units, 1, 2);
    f.plot.bytAllowErrYParam = static_cast<uint8_t>(c.y_param);
    // Factors other than 0 count as chosen and must survive the call; 0 would be replaced by 1.
    f.plot.sngCritXUnitFactor = 2;
    f.plot.sngCritYUnitFactor = 3;
    // The opposite of the default, so that a set-up which switched the option back on would be
    // noticed.
    f.controls.optTolMode4Visible = false;
    SetupForm2(f.input, f.plot, f.controls);
    EXPECT_EQ(f.plot.strCritXTitle.Trimmed(), c.x_title);
    EXPECT_EQ(f.plot.strCritYTitle.Trimmed(), c.y_title);
    ExpectRanges(f.plot, c.ranges);
    EXPECT_EQ(f.plot.bytXUnits, c.y_units); // each applied Y default records its unit
    EXPECT_FLOAT_EQ(f.plot.sngCritXUnitFactor, 2);
    EXPECT_FLOAT_EQ(f.plot.sngCritYUnitFactor, 3);
    EXPECT_FALSE(f.controls.optTolMode4Visible);
    EXPECT_EQ(f.model_reads, 1);
  }
}

TEST(SetupForm2Test, ManualModesAndASetXRangeKeepTheUsersChoices) {
  Fixture f(1, 0, 0, 1, 2);
  f.plot.dblCritXLeft = -500;
  f.plot.dblCritXRight = 500;
  f.plot.bytCritXScaleMode = 1;
  f.plot.bytCritYScaleMode = 1;
  f.plot.bytXUnits = 2;
  f.plot.sngCritXUnitFactor = 0.5;
  f.plot.strCritXTitle = "Mine";
  SetupForm2(f.input, f.plot, f.controls);
  // In manual mode nothing is filled in: the X step stays 0 and Y stays unset, although automatic
  // mode would give both their defaults.
  ExpectRanges(f.plot, {-500, 500, 0, 0, 0, 0});
  EXPECT_EQ(f.plot.strCritXTitle.Trimmed(), "Mine");
  EXPECT_EQ(f.plot.bytXUnits, 2);
  EXPECT_EQ(f.model_reads, 0);
  // Unset unit factors become 1 and put their axis back to feet.
  f.plot.sngCritXUnitFactor = 0;
  f.plot.sngCritYUnitFactor = 0;
  // A unit other than feet, so that the expected 0 is a real change and not the starting value.
  f.plot.bytY1Units = 1;
  SetupForm2(f.input, f.plot, f.controls);
  EXPECT_EQ(f.plot.bytXUnits, 0);
  EXPECT_EQ(f.plot.bytY1Units, 0);
  EXPECT_FLOAT_EQ(f.plot.sngCritXUnitFactor, 1);
  EXPECT_FLOAT_EQ(f.plot.sngCritYUnitFactor, 1);
}

TEST(AxisParamsFromSelectionTest, TwoNumbersOrTheFirstTwoParameters) {
  // "3;0" keeps its 0 on Y, while "0;4" moves the 4 to X. One number, three numbers, words, a
  // comma as separator and the too large 300 all fall back to 1 and 2, just as an empty selection
  // does.
  const std::pair<const char*, std::array<int, 3>> kCases[] = {
      {"7;8", {0, 7, 8}}, {"3;0", {0, 3, 0}},  {"0;4", {0, 4, 0}},   {"", {0, 1, 2}},
      {"7", {0, 1, 2}},   {"a;b", {0, 1, 2}},  {"1;2;3", {0, 1, 2}}, {"Label27", {0, 1, 2}},
      {"7,8", {0, 1, 2}}, {"1;300", {0, 1, 2}}};
  for (const auto& [text, expected] : kCases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(AxisParamsFromSelection(text), expected);
  }
}

} // namespace
} // namespace tessaly
