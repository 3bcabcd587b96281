/*
 * Runs the choice rules through tables of codes, checking the next code and the shown word side by
 * side. The tolerance table also sends each word back through AnalysisCatFromToleranceText, which
 * ties the two directions together. The Y-unit test works under a comma locale to tell formatted
 * numbers from fixed texts.
 */
#include "plots/plot_params_choices.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"

namespace tessaly {
namespace {

TEST(PlotParamsChoices, ToleranceCyclesAndItsCategory) {
  const struct {
    bool vor;
    uint8_t code, next;
    const char* word;
  } cases[] = {{false, 0, 1, "(none)"},   {false, 1, 2, "Cat. I"}, {false, 2, 3, "Cat. II"},
               {false, 3, 0, "Cat. III"}, {true, 0, 1, "(none)"},  {true, 1, 0, "VOR Tol."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(StepTolerance(c.code, c.vor), c.next);
    EXPECT_EQ(ToleranceWord(c.code, c.vor), c.word);
    EXPECT_EQ(AnalysisCatFromToleranceText(c.word), c.code) << "the menu's code for the word";
  }
  EXPECT_EQ(AnalysisCatFromToleranceText(""), 0);
}

TEST(PlotParamsChoices, XUnitStepsByFlight) {
  // Four flights cover the choice between degrees and lengths; both user flights have run type 4
  // and differ only in the coordinate system and reference variable, which linear_user leaves at
  // their defaults.
  RunSettings approach;
  approach.bytRunType = 1;
  RunSettings orbit;
  orbit.bytRunType = 3;
  RunSettings angular_user;
  angular_user.bytRunType = 4;
  angular_user.bytFlightCoordSys = 1;
  angular_user.bytFlightRefVar = 1;
  RunSettings linear_user;
  linear_user.bytRunType = 4;
  const struct {
    const RunSettings* run;
    uint8_t code, next;
  } cases[] = {{&approach, 0, 1}, {&approach, 1, 2},    {&approach, 2, 4}, {&approach, 4, 0},
               {&approach, 3, 0}, {&linear_user, 2, 4}, {&orbit, 0, 3},    {&angular_user, 1, 3}};
  // The approach row with code 3 shows a leftover degree unit returning to feet, while the orbit
  // goes to degrees whatever its code was.
  for (const auto& c : cases)
    EXPECT_EQ(StepXUnits(c.code, *c.run), c.next) << int(c.code);
  EXPECT_DOUBLE_EQ(XUnitFactor(2), 1.0 / 6076);
  EXPECT_FALSE(ShownXStepFactor(3).has_value());
}

TEST(PlotParamsChoices, YUnitsByNavaidAndKind) {
  // Under the comma locale the ILS increment reads "0,1", whereas the VOR one is a fixed "0.1".
  ScopedNumericLocale locale(ScopedNumericLocale::Comma());
  const struct {
    bool vor;
    uint8_t kind, units;
    const char* word;
    uint8_t units_after;
    const char* increment; // "" when nothing is filled in
  } cases[] = {{false, 1, 3, "uA", 0, ""},    {false, 2, 0, "", 0, ""},
               {false, 9, 0, "", 0, ""},      {false, 3, 0, "norm", 2, "0,1"},
               {false, 3, 3, "dB", 3, "-10"}, {true, 1, 2, "Deg", 0, ""},
               {true, 2, 0, "dB", 2, "-10"},  {true, 3, 0, "norm", 3, "0.1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    // ShowYUnits may overwrite the unit code, so each row works on its own copy and compares it
    // afterwards.
    uint8_t units = c.units;
    const YUnitShown shown = ShowYUnits(c.vor, c.kind, units);
    EXPECT_EQ(shown.word, c.word);
    EXPECT_EQ(units, c.units_after);
    EXPECT_EQ(shown.fill ? (*shown.fill)[2] : std::string(), c.increment);
  }
  // An ILS strength axis goes from 0 to dB (3) and then to norm (2). The units value of 2 left
  // over then serves as dB for the VOR step below, which must move both kind and units to 3.
  uint8_t kind = 3, units = 0;
  StepYUnits(false, kind, units);
  EXPECT_EQ(units, 3);
  StepYUnits(false, kind, units);
  EXPECT_EQ(units, 2);
  kind = 2;
  StepYUnits(true, kind, units);
  EXPECT_EQ(kind, 3);
  EXPECT_EQ(units, 3);
}

TEST(PlotParamsChoices, ColoursAndStyles) {
  // Picked and "Other" colours lie outside the cycle: 8 steps to 0 just as the last table colour,
  // 6, does.
  EXPECT_EQ(StepColour(kPickedColour), 0);
  EXPECT_EQ(StepColour(6), 0);
  EXPECT_EQ(ColourWord(kPickedColour), "Other");
  EXPECT_EQ(ColourWord(kRecordOtherColour), "Other");
  EXPECT_FALSE(ColourValue(kRecordOtherColour).has_value());
  EXPECT_EQ(*ColourValue(1), 0xFF0000) << "blue as &HBBGGRR";
  EXPECT_EQ(*ColourValue(4), 0x0080FF) << "orange";
  EXPECT_EQ(StepStyle(3), 0);
  EXPECT_EQ(StyleWord(3), "Dash-Dot");
}

} // namespace
} // namespace tessaly
