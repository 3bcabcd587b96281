/*
 * Checks what the legend says and where it stands by reading the lists of the layout, so no
 * drawing surface is needed. The fixture holds shared settings that the tests change between
 * calls, and its Layout helper builds the input anew each time and passes those settings on. Many
 * checks rely on the order in which the entries were added, by index or through the last element.
 * Positions are compared with the same fractions of a fixed plot area of 600 by 300 pixels.
 */
#include "critical_area/plot_legend_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/locale_seam.h"

namespace tessaly {
namespace {

// The initialisers follow the member order: top, bottom, left, right, width, height. Width and
// height have to match the edges by hand, as nothing derives them here.
const CritPlotArea kArea{50, 350, 100, 700, 600, 300};

// Keeps the order of the layout, so a comparison also fails when two labels change places.
std::vector<std::string> Texts(const CritLegendLayout& layout) {
  std::vector<std::string> texts;
  for (const auto& t : layout.texts) {
    texts.push_back(t.text);
  }
  return texts;
}

std::vector<float> SampleValues(const CritLegendLayout& layout) {
  std::vector<float> values;
  for (const auto& s : layout.samples) {
    values.push_back(s.value);
  }
  return values;
}

// GoogleTest makes a new fixture for each test, so settings changed in one test do not reach the
// next; within a test they last until set again.
class LegendLayoutTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A base of 25 gives the limits 25, 50, 75 and 100. Option bit 4 turns on the "<=" sample, and
    // a localizer gets the 95% entry, so the band legend starts out complete.
    shared_.udtPlotSettings.sngCritBasePct = 25;
    shared_.udtIterSettings.bytAnalysisOptions = 4;
    shared_.udtScenario.NavaidType = kNavaidLocalizer;
  }
  CritLegendLayout Layout(int form, int xparam, int code) {
    CritLegendInput in;
    in.FormSwitch = form;
    in.xParam = xparam;
    in.bytTolDisplay = code;
    in.strCategory = "II";
    in.strHeaderField1 = "Table A";
    in.strHeaderField2 = "Table B";
    // The blanks around the number are there to show that the heading is built from the trimmed
    // field.
    in.strHeaderField3 = " 50 ";
    return PlotLegendLayout(kArea, in, shared_);
  }
  // Labels such as "25.0%" are compared as text, so the decimal separator is held to a point while
  // the fixture lives.
  ScopedNumericLocale point_{ScopedNumericLocale::Point()};
  SharedState shared_;
};

TEST_F(LegendLayoutTest, ChoiceByPlotKindAxisAndDisplayCode) {
  using K = CritLegendKind;
  struct Case {
    int form, xparam, code;
    K kind;
  };
  // Includes the pairs where precedence matters: form 2 with a result axis, form 4 with and
  // without one, and form 0, which ignores the axis and follows the code.
  const Case cases[] = {
      {2, 13, 0, K::AllowableError},
      {3, 1, 0, K::Combined},
      {4, 13, 1, K::Combined},
      {4, 14, 1, K::Combined},
      {4, 1, 1, K::Band},
      {1, 13, 1, K::None},
      {1, 14, 4, K::None},
      {0, 13, 1, K::Band},
      {1, 1, 0, K::None},
      {1, 1, 2, K::Band},
      {1, 1, 3, K::PathAngle},
      {1, 1, 4, K::PercentDigit},
      {1, 1, 5, K::Band},
      {1, 1, 7, K::Band},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LegendKind(c.form, c.xparam, c.code), c.kind)
        << c.form << " " << c.xparam << " " << c.code;
    const auto layout = Layout(c.form, c.xparam, c.code);
    EXPECT_EQ(layout.kind, c.kind);
    // With no cases lacking a value, None is the one kind that leaves the legend without words.
    EXPECT_EQ(layout.texts.empty(), c.kind == K::None);
  }
}

TEST_F(LegendLayoutTest, BandLabelsAndSamplesOfTheBase) {
  const auto ils = Layout(1, 1, 1);
  EXPECT_EQ(Texts(ils), (std::vector<std::string>{"Percent of Category II Tolerances", "> 25.0%",
                                                  "> 50.0%", "> 75.0%", "> 100.0%",
                                                  "> 100.0% But Passes 95% Rule", " <= 25.0%"}));
  // Five values lie 1 above a limit, with 101 twice: once for the top band and once for the 95%
  // entry, told apart by the flag checked next. The closing 0 is the below-base sample.
  EXPECT_EQ(SampleValues(ils), (std::vector<float>{26, 51, 76, 101, 101, 0}));
  EXPECT_EQ(ils.samples[4].flag, 1);
  EXPECT_EQ(ils.lines.size(), 4u);
  // The below-base sample after the 95 % row.
  EXPECT_FLOAT_EQ(ils.samples[5].x,
                  kArea.sngAreaLeft + 0.2F * 600 - 0.21F * 600 + 0.146F * 600 + 0.185F * 600);

  shared_.udtScenario.NavaidType = kNavaidVor;
  const auto vor = Layout(1, 1, 1);
  const auto vor_texts = Texts(vor);
  EXPECT_EQ(vor_texts[0], "Percent of Rougness Tolerance");
  EXPECT_EQ(std::count(vor_texts.begin(), vor_texts.end(), "> 100.0% But Passes 95% Rule"), 0);
  EXPECT_EQ(SampleValues(vor), (std::vector<float>{26, 51, 76, 101, 0}));
  // Without the 95% entry the offset is -0.21 + 0.185 = -0.025 of the width, which puts the sample
  // at 100 + 120 - 15 = 205.
  EXPECT_NEAR(vor.samples.back().x, kArea.sngAreaLeft + 0.2F * 600 - 0.025F * 600, 1e-3);

  shared_.udtScenario.NavaidType = kNavaidLocalizer;
  // Clearing the option bit removes the "<=" entry, and a base of 12.5 shows that the limits are
  // multiples of the base: 12.5, 25, 37.5 and 50.
  shared_.udtIterSettings.bytAnalysisOptions = 0;
  shared_.udtPlotSettings.sngCritBasePct = 12.5F;
  EXPECT_EQ(Texts(Layout(1, 1, 5)),
            (std::vector<std::string>{"Percent of Category II Align. Tols.", "> 12.5%", "> 25.0%",
                                      "> 37.5%", "> 50.0%", "> 50.0% But Passes 95% Rule"}));
  EXPECT_EQ(Layout(1, 1, 6).texts[0].text, "Percent of Category II Tolerances");
}

TEST_F(LegendLayoutTest, SampleCodesAndContourStyle) {
  shared_.udtPlotSettings.bytCritContour = 1;
  for (int code : {1, 2, 5, 6, 7}) {
    const auto layout = Layout(1, 1, code);
    // Codes 5, 6 and 7 are expected to fall back to the samples of code 1.
    const int expected = code <= 2 ? code : 1;
    for (std::size_t k = 0; k < layout.samples.size(); ++k) {
      EXPECT_EQ(layout.samples[k].code, expected) << code;
      EXPECT_EQ(layout.samples[k].digit, expected) << code;
      // The below-base sample stays a symbol marker.
      EXPECT_EQ(layout.samples[k].filled, k + 1 < layout.samples.size()) << code << " " << k;
    }
  }
  // Contour style is still on here, yet the combined legend keeps symbol markers and passes code 2
  // through unchanged.
  const auto combined = Layout(3, 1, 2);
  ASSERT_EQ(SampleValues(combined), (std::vector<float>{51, 76}));
  EXPECT_FALSE(combined.samples[0].filled);
  EXPECT_EQ(combined.samples[0].code, 2);
}

TEST_F(LegendLayoutTest, HiddenParameterBoxCentresOnlyTheLegendsUnderThePlot) {
  // In the band, path angle and percent legends the box's left side is the last line added, so its
  // x1 shows where the whole legend stands.
  auto first_x = [&](int form, int code) { return Layout(form, 1, code).lines.back().x1; };
  struct Case {
    int form, code;
    bool moves;
  };
  for (const Case c : {Case{1, 1, true}, Case{1, 3, true}, Case{1, 4, true}, Case{2, 1, false},
                       Case{3, 1, false}}) {
    shared_.udtPlotSettings.bytPlotFlags = 0;
    const float shown = first_x(c.form, c.code);
    shared_.udtPlotSettings.bytPlotFlags = 16;
    const float hidden = first_x(c.form, c.code);
    // The centre moves from 0.2 to 0.5 of the width, thus by 0.3 * 600 = 180 pixels. The legends
    // of forms 2 and 3 are tied to the left edge and must not move.
    EXPECT_NEAR(hidden - shown, c.moves ? 0.3F * 600 : 0, 1e-3) << c.form << " " << c.code;
  }
}

TEST_F(LegendLayoutTest, FixedTextsOfTheOtherLegends) {
  EXPECT_EQ(Texts(Layout(1, 1, 3)), (std::vector<std::string>{" # = Path Angle Shift in Degrees"}));
  const auto digits = Texts(Layout(1, 1, 4));
  // One heading plus five rows of two texts; the left text of a row comes before the right one, so
  // index 10 is the right text of the last row.
  ASSERT_EQ(digits.size(), 11u);
  EXPECT_EQ(digits[0], "Percent of Category II Alignment Tolerance");
  EXPECT_EQ(digits[1], " _ -   <20%");
  EXPECT_EQ(digits[10], "X - >=100%");
  EXPECT_EQ(Texts(Layout(2, 1, 1)),
            (std::vector<std::string>{"Zone 2", "Zone 3", "Legend", "Results"}));

  shared_.udtPlotSettings.bytShowRunway = 0;
  const auto combined = Layout(3, 1, 1);
  EXPECT_EQ(Texts(combined), (std::vector<std::string>{"Greater than 50% of Category II Tolerances",
                                                       "- Table A", "- Table B"}));
  EXPECT_EQ(combined.lines.size(), 4u);
  shared_.udtPlotSettings.bytShowRunway = 1;
  const auto with_array = Layout(3, 1, 1);
  EXPECT_EQ(Texts(with_array).back(), "- Array");
  // Four lines of the box and three of the triangle, which start at index 4.
  ASSERT_EQ(with_array.lines.size(), 7u);
  EXPECT_EQ(with_array.lines[4].colour, 0xC0u);
  EXPECT_EQ(with_array.lines[4].width, 4);
  // The end of the third line must meet the start of the first.
  EXPECT_FLOAT_EQ(with_array.lines[6].x2, with_array.lines[4].x1); // the triangle closes
}

// A table with cases whose field was not computed gets their symbol explained in every legend
// a result or composite plot can have, inside its box; without such cases no legend names it.
TEST_F(LegendLayoutTest, CasesWithoutAValueAreExplainedInsideTheBox) {
  struct Case {
    int form, xparam, code;
  };
  // Form 2 is left out because its legend has no not-computed entry. The list includes two cases
  // whose kind is None, where the entry and its box are the whole legend.
  const Case cases[] = {{1, 1, 1}, {1, 1, 2}, {1, 1, 6},  {1, 1, 7}, {1, 1, 3},
                        {1, 1, 4}, {1, 1, 0}, {1, 13, 1}, {3, 1, 1}, {4, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.form << " " << c.xparam << " " << c.code);
    // Built by hand because the Layout helper has no way to set notComputed.
    CritLegendInput in;
    in.FormSwitch = c.form;
    in.xParam = c.xparam;
    in.bytTolDisplay = c.code;
    in.strCategory = "I";
    const CritLegendLayout without = PlotLegendLayout(kArea, in, shared_);
    in.notComputed = true;
    const CritLegendLayout with = PlotLegendLayout(kArea, in, shared_);
    auto named = [](const CritLegendLayout& layout) {
      return std::ranges::count(Texts(layout), std::string(kNotComputedLegend));
    };
    EXPECT_EQ(named(without), 0);
    EXPECT_EQ(named(with), 1);
    EXPECT_EQ(std::ranges::count_if(without.samples, [](const auto& s) { return s.notComputed; }),
              0);
    const auto sample =
        std::ranges::find_if(with.samples, [](const auto& s) { return s.notComputed; });
    ASSERT_NE(sample, with.samples.end());
    // Inside the legend's box: between its lowest and highest line, left and right edge.
    float top = 1e9F, bottom = -1e9F, left = 1e9F, right = -1e9F;
    for (const CritLegendLine& line : with.lines) {
      if (line.colour != 0 || line.width != 1)
        continue; // the array symbol of the composite legend
      top = std::min({top, line.y1, line.y2});
      bottom = std::max({bottom, line.y1, line.y2});
      left = std::min({left, line.x1, line.x2});
      right = std::max({right, line.x1, line.x2});
    }
    // Pixel Y grows downwards, so inside means greater than the top. For code 0 the box runs from
    // 350 + 81 = 431 to 416 + 45 = 461, and the sample sits at 446. The comparisons are strict, so
    // a sample on the line fails.
    EXPECT_GT(sample->y, top);
    EXPECT_LT(sample->y, bottom);
    EXPECT_GT(sample->x, left);
    EXPECT_LT(sample->x, right);
    // The words start right of the ring, level with it, so that the ring never covers them.
    const auto words = std::ranges::find_if(
        with.texts, [](const auto& text) { return text.text == kNotComputedLegend; });
    ASSERT_NE(words, with.texts.end());
    EXPECT_EQ(words->anchor, 1) << "left edge, vertical middle";
    EXPECT_EQ(words->y, sample->y);
    EXPECT_GT(words->x, sample->x);
  }
}

} // namespace
} // namespace tessaly
