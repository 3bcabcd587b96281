/*
 * Checks the round trip between the shared records and the form of the iteration options. Each
 * test starts from the records that StartUp gives, lets ShowOtherParameters fill a form, edits
 * controls as a user would, and hands the form to SaveOtherParameters. The outcome is read from
 * the records, so a refusal can be checked both by its text and by the old values still standing.
 * The fixture holds the numeric locale at a decimal point, because the typed texts and the shown
 * numbers depend on it.
 */
#include "studies/other_params.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"

namespace tessaly {
namespace {

// The records as a localizer scenario in feet opens them after start-up.
SharedState StartUp() {
  SharedState shared;
  IterSettings& it = shared.udtIterSettings;
  // 159 is 128 + 16 + 15: the four list columns are on, and bit 64, which the case files in
  // scratch set, is off.
  it.intItOptions = 159;
  // Bit 32, the restricted stretch, is off in 3, so a test can tell from this byte whether a save
  // went through.
  it.bytAnalysisOptions = 3;
  it.lngViewBits = 2;
  it.dblUserUnitScale = 1;
  it.dblRestrictFar = 24304;
  it.dblRestrictNear = 3500;
  it.strSecondaryDelimiter = ",";
  shared.udtScenario.LengthUnitFactor = 1;
  shared.udtScenario.RunwayHeadingDeg = 90;
  shared.udtScenario.RunwayDesignator = "9";
  return shared;
}

class OtherParamsTest : public ::testing::Test {
protected:
  // A member rather than a local, so the locale is in force for the whole body of each test.
  ScopedNumericLocale locale_{ScopedNumericLocale::Point()};
};

// The heading is brought into one turn before it is stored, and the designator is its tens rounded
// half to even. 365 is stored as 5 and gives 0.5, so 0, which is written "36"; 25 gives 2.5, so
// "2"; 35 gives 3.5, so "4"; 355 gives 35.5, so "36".
TEST_F(OtherParamsTest, HeadingGivesDesignator) {
  struct Case {
    const char* heading;
    float stored;
    const char* designator;
  };
  constexpr Case kCases[] = {
      {"365", 5, "36"}, {"25", 25, "2"},    {"35", 35, "4"},
      {"0", 0, "36"},   {"355", 355, "36"}, {"720.4", 0, "36"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.heading);
    SharedState shared = StartUp();
    OtherParamsForm form = ShowOtherParameters(shared);
    form.txtInData[3] = c.heading;
    // The save returns a text only when it refuses, so an empty result means that the form was
    // stored.
    EXPECT_FALSE(SaveOtherParameters(form, shared));
    EXPECT_EQ(shared.udtScenario.RunwayHeadingDeg, c.stored);
    EXPECT_EQ(shared.udtScenario.RunwayDesignator, c.designator);
  }
}

TEST_F(OtherParamsTest, DelimiterIsStoredOrRefusedWithItsCharacter) {
  struct Case {
    const char* typed;
    const char* stored; // nullptr: refused, the old one stays
  };
  // The text is cut to four characters before it is stored: "abcdef" becomes "abcd". "ab.cdef" is
  // refused because the point is among the first four.
  constexpr Case kCases[] = {
      {"abcdef", "abcd"}, {"", ","},        {";", ";"},           {"/\\", "/\\"},
      {",", ","},         {".", nullptr},   {"7", nullptr},       {"-", nullptr},
      {"\"", nullptr},    {"a b", nullptr}, {"ab.cdef", nullptr},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    SharedState shared = StartUp();
    // Differs from the "," of StartUp, so the case of the empty box shows that "," was really
    // written and not just left there.
    shared.udtIterSettings.strSecondaryDelimiter = ";";
    shared.udtScenario.RunwayWidth = 150;
    OtherParamsForm form = ShowOtherParameters(shared);
    form.txtInData[5] = c.typed;
    // A sound change beside the delimiter under test: on a refusal the width must stay 150, which
    // shows that the delimiter is checked before anything is written.
    form.txtInData[4] = "200";
    const std::optional<std::string> refused = SaveOtherParameters(form, shared);
    if (c.stored == nullptr) {
      ASSERT_TRUE(refused);
      EXPECT_NE(refused->find('\''), std::string::npos);
      EXPECT_EQ(shared.udtIterSettings.strSecondaryDelimiter.Trimmed(), ";");
      EXPECT_EQ(shared.udtScenario.RunwayWidth, 150) << "nothing is stored";
    } else {
      EXPECT_FALSE(refused);
      EXPECT_EQ(shared.udtIterSettings.strSecondaryDelimiter.Trimmed(), c.stored);
    }
  }
  EXPECT_EQ(RefusedDelimiterCharacter("ab.c"), '.');
  EXPECT_EQ(RefusedDelimiterCharacter("/\\"), std::nullopt);
}

TEST_F(OtherParamsTest, ListColumnsFollowTheOutputChoice) {
  SharedState shared = StartUp();
  OtherParamsForm form = ShowOtherParameters(shared);
  EXPECT_EQ(form.optItOutput, 0);
  // No column is ticked, yet with the .ITL choice all four column bits are stored; the fifth entry
  // goes to bit 64.
  form.chkOption = {false, false, false, false, true};
  ASSERT_FALSE(SaveOtherParameters(form, shared));
  EXPECT_EQ(shared.udtIterSettings.intItOptions & 15, 15) << ".ITL without columns takes all";
  EXPECT_EQ(shared.udtIterSettings.intItOptions & 64, 64);

  form = ShowOtherParameters(shared);
  EXPECT_FALSE(form.chkOption[4]) << "scratch folder always opens unchecked";
  form.optItOutput = 1;
  ASSERT_FALSE(SaveOtherParameters(form, shared));
  // The .BAT choice stores no column bits at all, and the form opened from that record ticks all
  // four columns again, so a later change to .ITL starts from a full list.
  EXPECT_EQ(shared.udtIterSettings.intItOptions & (15 | 64), 0);
  form = ShowOtherParameters(shared);
  EXPECT_EQ(form.optItOutput, 1);
  EXPECT_EQ(form.chkOption, (std::array<bool, 5>{true, true, true, true, false}));
}

TEST_F(OtherParamsTest, RestrictedStretch) {
  struct Case {
    const char* name;
    const char* far_box;
    const char* near_box;
    double length_factor;
    double far, near;
  };
  const Case kCases[] = {
      {"in order", "24304", "3500", 1, 24304, 3500},
      {"swapped", "3500", "24304", 1, 24304, 3500},
      {"empty in metres", "", "", 0.3048, 24304 * 0.3048, 3500 * 0.3048},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    SharedState shared = StartUp();
    shared.udtScenario.LengthUnitFactor = c.length_factor;
    OtherParamsForm form = ShowOtherParameters(shared);
    form.chkRestrictAnalysis = true;
    form.txtInData[6] = c.far_box;
    form.txtInData[7] = c.near_box;
    ASSERT_FALSE(SaveOtherParameters(form, shared));
    EXPECT_EQ(shared.udtIterSettings.bytAnalysisOptions & 32, 32);
    EXPECT_DOUBLE_EQ(shared.udtIterSettings.dblRestrictFar, c.far);
    EXPECT_DOUBLE_EQ(shared.udtIterSettings.dblRestrictNear, c.near);
  }
}

// The reference choice is held doubled in bits 2 to 16, beside other flags in the same number: 18
// is choice 9, and 32 + 64 + 6 is choice 3. 20 and 30 would be choices 10 and 15, past the last
// option, and are shown as 0.
TEST_F(OtherParamsTest, MoveReferenceKeepsTheOtherBits) {
  struct Case {
    int16_t stored;
    int shown;
  };
  constexpr Case kCases[] = {{0, 0}, {8, 4}, {18, 9}, {20, 0}, {30, 0}, {32 | 64 | 6, 3}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.stored);
    SharedState shared = StartUp();
    shared.udtIterSettings.intScatRefBits = c.stored;
    EXPECT_EQ(ShowOtherParameters(shared).optScatRef, c.shown);
  }
  SharedState shared = StartUp();
  shared.udtIterSettings.intScatRefBits = 1 | 32 | 64 | 8;
  OtherParamsForm form = ShowOtherParameters(shared);
  form.optScatRef = 9; // "Bot Right"
  ASSERT_FALSE(SaveOtherParameters(form, shared));
  // The old 8 is taken out before 18 goes in, while 1, 32 and 64 stay. Merely setting bits would
  // leave 8 + 18 = 26, which is choice 13.
  EXPECT_EQ(shared.udtIterSettings.intScatRefBits, 1 | 32 | 64 | 18);
}

TEST_F(OtherParamsTest, ABoxThatIsNoNumberIsNamedAndNothingIsStored) {
  struct Case {
    int box;
    const char* named;
  };
  constexpr Case kCases[] = {
      {3, "Rwy Heading"}, {4, "Rwy Width"}, {8, "Rwy Length"}, {6, "Restrict"}, {7, "Restrict"}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.box);
    SharedState shared = StartUp();
    OtherParamsForm form = ShowOtherParameters(shared);
    // Both boxes are ticked so that the analysis options would change if any part of the form were
    // stored before the bad number is found.
    form.chkRestrictAnalysis = true;
    form.chkICAOTolerances = true;
    form.txtInData[static_cast<std::size_t>(c.box)] = "12x";
    const std::optional<std::string> refused = SaveOtherParameters(form, shared);
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->find(c.named), std::string::npos) << *refused;
    EXPECT_EQ(shared.udtIterSettings.bytAnalysisOptions, 3);
  }
  // Point C alone is passed over when it is no number, as it always was.
  SharedState shared = StartUp();
  shared.udtScenario.IlsPointCDistance = 1000;
  OtherParamsForm form = ShowOtherParameters(shared);
  form.txtInData[9] = "far";
  EXPECT_FALSE(SaveOtherParameters(form, shared));
  EXPECT_EQ(shared.udtScenario.IlsPointCDistance, 1000);
}

// Point C is held in feet, as the flight dialog and the tolerance evaluation take it, and shown
// in the display unit (in metres it was shown as feet, and the flight dialog's box converted
// it a second time).
TEST_F(OtherParamsTest, PointCIsShownInTheDisplayUnitAndHeldInFeet) {
  struct Case {
    double feet_per_unit;
    const char* shown;
  };
  for (const Case& c : {Case{1.0, "1000.00"}, Case{3.280839895013123, "304.80"}}) {
    SCOPED_TRACE(c.shown);
    SharedState shared = StartUp();
    // The factor counts display units to the foot: 1 / 3.2808 is 0.3048, so 1000 feet are shown as
    // 304.80.
    shared.udtScenario.LengthUnitFactor = 1 / c.feet_per_unit;
    shared.udtScenario.IlsPointCDistance = 1000;
    OtherParamsForm form = ShowOtherParameters(shared);
    EXPECT_EQ(form.txtInData[9], c.shown);
    ASSERT_FALSE(SaveOtherParameters(form, shared));
    // The box holds two decimals, so up to 0.005 of a unit is lost on the way. In metres that is
    // about 0.0164 feet, just inside the tolerance.
    EXPECT_NEAR(shared.udtScenario.IlsPointCDistance, 1000, 0.02);
  }
}

// Ticking LDA turns a localizer into an offset localizer and leaves a glide slope as it is.
TEST_F(OtherParamsTest, LdaOnlyForALocalizerAndViewBits) {
  for (uint8_t navaid : {kNavaidLocalizer, kNavaidGlideSlope, kNavaidOffsetLocalizer}) {
    SCOPED_TRACE(static_cast<int>(navaid));
    SharedState shared = StartUp();
    shared.udtScenario.NavaidType = navaid;
    OtherParamsForm form = ShowOtherParameters(shared);
    form.chkLDA = true;
    ASSERT_FALSE(SaveOtherParameters(form, shared));
    EXPECT_EQ(shared.udtScenario.NavaidType,
              navaid == kNavaidGlideSlope ? kNavaidGlideSlope : kNavaidOffsetLocalizer);
  }
  SharedState shared = StartUp();
  shared.udtIterSettings.lngViewBits = 2 | 4 | 64;
  OtherParamsForm form = ShowOtherParameters(shared);
  EXPECT_TRUE(form.chkShowItOnGraph);
  EXPECT_FALSE(form.slidArrowEnabled);
  form.chkShowItOnGraph = false;
  form.chkShowArrows = true; // the slider keeps its layout position
  ASSERT_FALSE(SaveOtherParameters(form, shared));
  // Only bit 2, the display on the graph, is cleared; bits 4 and 64 come through the save
  // unchanged.
  EXPECT_EQ(shared.udtIterSettings.lngViewBits, 4 | 64);
  EXPECT_FLOAT_EQ(shared.udtPlotSettings.sngArrowSize, kArrowSliderLayout / 10.0f);
  EXPECT_EQ(WithLocaleSeparators("1,5", true), "1.5");
  EXPECT_EQ(WithLocaleSeparators("1.5", false), "1,5");
}

} // namespace
} // namespace tessaly
