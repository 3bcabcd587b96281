#include "critical_area/plot_setup.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

struct Ranges {
  double xl, xr, xi, yb, yt, yi;
};

void ExpectRanges(const PlotSettings& p, const Ranges& r) {
  EXPECT_DOUBLE_EQ(p.dblCritXLeft, r.xl);
  EXPECT_DOUBLE_EQ(p.dblCritXRight, r.xr);
  EXPECT_DOUBLE_EQ(p.dblCritXInc, r.xi);
  EXPECT_DOUBLE_EQ(p.dblCritYBottom, r.yb);
  EXPECT_DOUBLE_EQ(p.dblCritYTop, r.yt);
  EXPECT_DOUBLE_EQ(p.dblCritYInc, r.yi);
}

struct Fixture {
  CritPlotSetupInput input;
  PlotSettings plot;
  CritPlotControls controls;
  CASHeader header;
  std::optional<std::vector<std::string>> table;
  int model_reads = 0;

  Fixture(int form, int navaid, int units, int x, int y) {
    input.FormSwitch = form;
    input.NavaidType = navaid;
    input.bytDistUnits = units;
    input.bytAxisParam = {0, x, y};
    input.table = &table;
    input.ReadModelParameters = [this] { ++model_reads; };
  }
  void Setup() { SetupForm(input, plot, controls, header); }
};

TEST(SetupFormTest, ResultPlotTitlesAndDefaultRanges) {
  struct Case {
    const char* name;
    int navaid, units, x, y;
    uint8_t x_mode, y_mode;
    Ranges before;
    const char *title1, *title2, *x_title, *y_title;
    Ranges after;
  };
  const Ranges kUnset{0, 0, 0, 0, 0, 0};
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
    EXPECT_EQ(f.plot.strPlotTitle1.Trimmed(), c.title1);
    EXPECT_EQ(f.plot.strPlotTitle2.Trimmed(), c.title2);
    EXPECT_EQ(f.plot.strCritXTitle.Trimmed(), c.x_title);
    EXPECT_EQ(f.plot.strCritYTitle.Trimmed(), c.y_title);
    ExpectRanges(f.plot, c.after);
    EXPECT_EQ(f.plot.bytCritPlotRebuild, 0);
  }
}

TEST(SetupFormTest, SecondSetupKeepsTitlesAndUnsetYAppendsItsSubtitle) {
  Fixture f(1, 0, 0, 7, 8);
  f.Setup();
  const PlotSettings first = f.plot;
  f.Setup();
  EXPECT_EQ(f.plot.strPlotTitle2, first.strPlotTitle2);
  EXPECT_EQ(f.model_reads, 1);

  f.plot.dblCritYBottom = f.plot.dblCritYTop = 0;
  f.Setup();
  EXPECT_EQ(f.plot.strPlotTitle2.Trimmed(), "Fac. Setback vs. Fac. Offset Fac. Offset");
}

TEST(SetupFormTest, AllowableErrorPlotInMetresListsOffsets) {
  Fixture f(2, 0, 1, 1, 2);
  f.input.strDelimiter = ",";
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
  glide.plot.strPlotTitle1 = "Kept";
  glide.Setup();
  EXPECT_EQ(glide.plot.strPlotTitle1.Trimmed(), "Kept");
  EXPECT_FALSE(glide.controls.optPlotModeVisible);
  EXPECT_FALSE(glide.controls.cmbOSSBVisible);
}

TEST(SetupFormTest, KilometresFallBackToTheTableStatistics) {
  Fixture f(1, 0, 4, 1, 2);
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
  halted.table = std::vector<std::string>{"VOR", "h", "10,20,0,0,0,0,0,0,0,0,0,3,45,\"S1\"",
                                          "x,40,0,0,0,0,0,0,0,0,0,5,90,\"S2\""};
  halted.Setup();
  ExpectRanges(halted.plot, {9, 11, 1, 19, 21, 1});

  Fixture missing(1, 0, 4, 1, 2);
  missing.Setup();
  ExpectRanges(missing.plot, {0, 0, 0, 0, 0, 0});
}

TEST(AxisParamsFromSelectionTest, TwoNumbersOrTheFirstTwoParameters) {
  EXPECT_EQ(AxisParamsFromSelection("7,8"), (std::array<int, 3>{0, 7, 8}));
  for (const char* text : {"", "7", "a,b", "1,2,3"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(AxisParamsFromSelection(text), (std::array<int, 3>{0, 1, 2}));
  }
}

} // namespace
} // namespace tessaly
