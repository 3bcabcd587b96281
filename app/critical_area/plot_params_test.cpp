/*
 * Checks the text and number handling behind the plot's set-up and parameter boxes by calling its
 * functions directly, with no window open. The tests cover titles and unit factors, typing rules,
 * refusal of unusable ranges, and the two saved line formats. Those formats are checked by writing
 * lines, reading them back and, in places, writing them again. Output fields start with marker
 * values such as "kept", so a field that must stay untouched is checked as well as one that must
 * change.
 */
#include "critical_area/plot_params.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"

namespace tessaly {
namespace {

// Each row runs SetupPlotterForm on fresh settings. Forms 0 and 1 take the plot titles, form 2 the
// error plot's axis names, and form 3 new axis titles under the old first title. In nautical miles
// form 2 leaves the X title as it was.
TEST(PlotParamsTest, SetupPlotterFormTitlesByKindUnitAndParameter) {
  struct Case {
    int form, unit, param;
    double feet_per_unit;
    const char *title1, *x, *y;
  };
  const Case cases[] = {
      {1, 0, 0, 1, "ILS Critical Area", "Distance From Threshold(Ft)",
       "Distance From Runway Centerline(Ft)"},
      {0, 1, 1, 3.28083989501, "ILS Critical Area", "Distance From Threshold(m)",
       "Scatterer Height Delta(m)"},
      {1, 2, 2, 6076, "ILS Critical Area", "Distance From Threshold(nmi)",
       "Scatterer Rotation(deg)"},
      // The allowable-error plot keeps the plot titles and names its own axes.
      {2, 1, 0, 3.28083989501, "kept", "Setback From Threshold (m)", "Dynamic Error (% Tolerance)"},
      {2, 2, 0, 6076, "kept", "kept x", "Dynamic Error (% Tolerance)"},
      {3, 0, 2, 1, "kept", "Distance From Threshold(Ft)", "Distance From Runway Centerline(Ft)"},
      // Kilometres are no unit of this plot: the factor and every title stay.
      {1, 4, 0, 7, "kept", "kept x", "kept y"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.form) + "/" + std::to_string(c.unit));
    RunSettings run;
    run.bytDistUnits = static_cast<uint8_t>(c.unit);
    // 7 matches no unit's factor, so the kilometre row, which expects 7 back, proves that the
    // factor was not written.
    run.dblFeetPerUnit = 7;
    PlotSettings plot;
    plot.bytAllowErrYParam = static_cast<uint8_t>(c.param);
    plot.strPlotTitle1 = "kept";
    plot.strPlotTitle2 = "two";
    plot.strCritXTitle = "kept x";
    plot.strCritYTitle = "kept y";
    SetupPlotterForm(c.form, run, plot);
    EXPECT_DOUBLE_EQ(run.dblFeetPerUnit, c.feet_per_unit);
    EXPECT_EQ(plot.strPlotTitle1.Trimmed(), c.title1);
    // The second title is blanked just where the first is rewritten: forms 0 and 1 with unit 0, 1
    // or 2.
    EXPECT_EQ(plot.strPlotTitle2.Trimmed(), c.form <= 1 && c.unit <= 2 ? "" : "two");
    EXPECT_EQ(plot.strCritXTitle.Trimmed(), c.x);
    EXPECT_EQ(plot.strCritYTitle.Trimmed(), c.y);
  }
}

// The degree tag is matched by exact case and replaced once. The separator swap changes every
// comma or point to the one the locale uses and does not check that the result is a number, so
// "1,5.2" becomes "1.5.2".
TEST(PlotParamsTest, BoxTextRules) {
  EXPECT_EQ(ReplaceFirstDegreeTag("3.5[deg] at fix"), "3.5\xB0 at fix");
  EXPECT_EQ(ReplaceFirstDegreeTag("[deg][deg]"), "\xB0[deg]");
  EXPECT_EQ(ReplaceFirstDegreeTag("[Deg]"), "[Deg]");
  EXPECT_EQ(SwapToLocaleSeparator("1,5.2", true), "1.5.2");
  EXPECT_EQ(SwapToLocaleSeparator("1,5.2", false), "1,5,2");
  // Backspace must pass or the user could not edit a box; carriage return, blank, plus and the
  // exponent letter are refused below.
  for (char c : std::string("0123456789,-./\b"))
    EXPECT_TRUE(ScaleBoxCharAllowed(c)) << c;
  for (char c : std::string("aFmN +e\r"))
    EXPECT_FALSE(ScaleBoxCharAllowed(c)) << c;
  // The percentage is value * 100 / full: 33 of 50 gives 66%, and 100 of 25 gives 400%, so it is
  // not capped at 100.
  struct Slider {
    int value, full;
    const char* text;
  };
  for (const auto& s : {Slider{25, 25, "100%"}, Slider{100, 25, "400%"}, Slider{50, 50, "100%"},
                        Slider{100, 100, "100%"}, Slider{0, 50, "0%"}, Slider{33, 50, "66%"}})
    EXPECT_EQ(SliderPercentText(s.value, s.full), s.text) << s.value << "/" << s.full;
  EXPECT_EQ(AllowErrParamWord(2), "Rotation");
  EXPECT_EQ(AllowErrParamWord(3), "");
  EXPECT_EQ(ScaleModeWord(0), "Default");
  EXPECT_EQ(ScaleModeWord(1), "Manual");
}

TEST(PlotParamsTest, OkRefusesWhatCannotBeAPlot) {
  // Pins the decimal separator so that the outcome does not depend on the locale of the machine
  // running the test.
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  struct Case {
    // Order is left, right, X step, bottom, top, Y step. A bad entry is reported as box 4 plus its
    // index, so a zero Y step at index 5 gives 9; a bad base gives 100.
    std::array<std::string, 6> scales;
    std::string base;
    int bad_box; // -1: accepted
  };
  const Case cases[] = {
      {{"0", "1000", "100", "-500", "500", "100"}, "25", -1},
      {{"", "", "", "", "", ""}, "", -1},       // empty boxes read as 0: the unset range
      {{"0", "0", "0", "0", "0", "0"}, "", -1}, // both limits 0 ask for the defaults
      {{"0", "1x", "100", "0", "5", "1"}, "25", 5},
      {{"0", "1000", "100", "0", "5", "1"}, "abc", 100},
      {{"0", "1000", "0", "0", "5", "1"}, "25", 6},
      {{"200", "200", "10", "0", "5", "1"}, "25", 4},
      {{"0", "1000", "100", "5", "5", "1"}, "25", 7},
      {{"0", "1000", "100", "0", "5", "0"}, "25", 9},
      // The magnitude study's default range runs downwards, on either axis, and an increment
      // of either sign steps along it.
      {{"0.0", "-120.0", "-20.0", "0.0", "600.0", "100.0"}, "25", -1},
      {{"-12000.0", "2000.0", "2000.0", "0.0", "-120.0", "-20.0"}, "25", -1},
      {{"0", "-120", "20", "0", "-120", "20"}, "25", -1},
      // On a descending axis letters, equal ends, an empty right (top) end and a zero step stay
      // refused.
      {{"0", "-12o", "-20", "0", "600", "100"}, "25", 5},
      {{"-120", "-120", "-20", "0", "600", "100"}, "25", 4},
      {{"", "-120", "-20", "0", "600", "100"}, "25", -1}, // an empty left end is 0
      {{"0", "600", "100", "0", "-120", "0"}, "25", 9},
      {{"0", "600", "100", "-120", "", "-20"}, "25", 8},
  };
  for (const auto& c : cases) {
    const auto problem = CheckPlotParamNumbers({c.scales, c.base, "0", ""});
    if (c.bad_box < 0) {
      EXPECT_FALSE(problem) << c.scales[0] << " " << c.scales[1];
    } else {
      // Must stop the test here, since the next lines read through the result.
      ASSERT_TRUE(problem) << c.bad_box;
      EXPECT_EQ(problem->box, c.bad_box);
      EXPECT_FALSE(problem->message.empty());
    }
  }
  // All six scales are usable and the base may be empty, so the refusal comes from the third
  // member, reported as box 16.
  EXPECT_EQ(CheckPlotParamNumbers({{"0", "1", "1", "0", "1", "1"}, "", "1;", ""})->box, 16);
}

TEST(PlotParamsTest, PlotParmsIniRoundTripsInBothLocales) {
  for (const auto& numeric : {ScopedNumericLocale::Point(), ScopedNumericLocale::Comma()}) {
    ScopedNumericLocale locale(numeric);
    SCOPED_TRACE(numeric.DecimalSeparator);
    PlotParmsBoxes boxes;
    // The numbers are formatted under the locale set above, so -250.5 is "-250.5" in one pass and
    // "-250,5" in the other.
    boxes.texts = {" Title one ",
                   "(none)",
                   "X axis",
                   "Y axis",
                   CritScaleText(-250.5),
                   CritScaleText(1000),
                   CritScaleText(0.125),
                   CritScaleText(-12.25),
                   CritScaleText(12.25),
                   CritScaleText(2.5)};
    boxes.parameter = "Height";
    boxes.xMode = "Manual";
    boxes.yMode = "Default";
    const auto lines = PlotParmsIniLines(boxes);
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[0], "\"Title one\"");
    EXPECT_EQ(lines[4], "\"-250" + numeric.DecimalSeparator + "5\"");
    EXPECT_EQ(lines[10], "\"(none)\"");
    EXPECT_EQ(lines[11], "\"(none)\"");
    EXPECT_EQ(lines[12], "\"Height\"");

    PlotParmsBoxes back;
    // Both modes start opposite to the saved words, so a reader that skipped either would fail.
    uint8_t x_mode = 0, y_mode = 1;
    ASSERT_TRUE(ReadPlotParmsIni(lines, back, x_mode, y_mode));
    EXPECT_EQ(x_mode, 1);
    EXPECT_EQ(y_mode, 0);
    EXPECT_EQ(back.texts[0], "Title one");
    // Text 0 is left out because its outer blanks are dropped on writing.
    for (size_t i = 1; i < 10; ++i)
      EXPECT_EQ(back.texts[i], boxes.texts[i]) << i;
    EXPECT_EQ(PlotParmsIniLines(back), lines); // a second write gives the same bytes
  }
}

TEST(PlotParamsTest, PlotParmsIniReadingModeWordsAndShortFiles) {
  std::vector<std::string> lines(15, "\"x\"");
  // Blanks outside the quotes and capital letters must not stop the mode word from being
  // recognised.
  lines[13] = " \"MANUAL\" ";
  lines[14] = "\"neither\"";
  PlotParmsBoxes boxes;
  uint8_t x_mode = 0, y_mode = 1;
  EXPECT_TRUE(ReadPlotParmsIni(lines, boxes, x_mode, y_mode));
  EXPECT_EQ(x_mode, 1);
  EXPECT_EQ(y_mode, 1); // another word leaves the mode
  // A short file stops quietly with the boxes read so far.
  PlotParmsBoxes partial;
  partial.texts[5] = "kept";
  x_mode = 0;
  EXPECT_FALSE(ReadPlotParmsIni({"\"a\"", "\"b\"", "\"c\""}, partial, x_mode, y_mode));
  EXPECT_EQ(partial.texts[2], "c");
  EXPECT_EQ(partial.texts[5], "kept");
  EXPECT_EQ(x_mode, 0);
}

// Zoom memory holds six unquoted lines, trimmed on writing. Fewer lines make the read return
// false, yet the values already read stay in place: "9", "8" replace the first two entries and the
// other four survive.
TEST(PlotParamsTest, ZoomMemoryLines) {
  const std::array<std::string, 6> scales{" 1.5 ", "2", "3", "4", "5", "6 "};
  const auto lines = ZoomMemLines(scales);
  EXPECT_EQ(lines, (std::vector<std::string>{"1.5", "2", "3", "4", "5", "6"}));
  std::array<std::string, 6> back{"a", "b", "c", "d", "e", "f"};
  EXPECT_TRUE(ReadZoomMem(lines, back));
  EXPECT_EQ(back[0], "1.5");
  std::array<std::string, 6> partial{"a", "b", "c", "d", "e", "f"};
  EXPECT_FALSE(ReadZoomMem({"9", "8"}, partial));
  EXPECT_EQ(partial, (std::array<std::string, 6>{"9", "8", "c", "d", "e", "f"}));
  // A line with blanks around its text reads as the trimmed text that a save writes back.
  std::array<std::string, 6> padded{};
  // "1,5" comes back with its comma, so the values travel as text and are not converted to
  // numbers.
  EXPECT_TRUE(ReadZoomMem({" 1,5", "2 ", "3", "4", "5", "6"}, padded));
  EXPECT_EQ(padded[0], "1,5");
  EXPECT_EQ(ZoomMemLines(padded), (std::vector<std::string>{"1,5", "2", "3", "4", "5", "6"}));
}

} // namespace
} // namespace tessaly
