/*
 * Pins the entry rules with tables of typed and expected texts, and checks the storing of a whole
 * dialog and the point count of a level run. Tests that parse or format numbers hold a
 * ScopedNumericLocale, so their results do not depend on the machine's separator. Rules come
 * either from a default FlightEntryRules or from the real dialog layouts, so a change to a
 * layout's rules can fail tests here.
 */
#include "navaid/flight_box_rules.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "navaid/ils_flight_tables.h"
#include "navaid/level_run_points.h"

namespace tessaly {
namespace {

using K = FlightBoxKind;

// Each case runs the two steps that FlightBoxEntry runs for a letter, the conversion and then the
// end of the entry, so the expected text is what the box finally shows.
TEST(FlightBoxRulesTest, UnitLettersConvertByBoxKind) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  const FlightEntryRules approach;
  struct Case {
    const char* typed;
    char letter;
    K kind;
    uint8_t dist_units;
    uint8_t speed_units;
    const char* ended; // after the end of the entry
  };
  // Worked values: 250 m times 3.28084 is 820.21 ft, and 400 km/h divided by 1.852 is 215.98
  // knots.
  const Case cases[] = {
      {"250", 'M', K::Length, 0, 0, "820.21"}, // metres into feet
      {"1000", 'F', K::Length, 1, 0, "304.8"}, // feet into metres
      {"1", 'N', K::Length, 0, 0, "6076.0"},   // nautical miles into feet
      {"12", 'K', K::Length, 0, 0, "12.0"},    // K converts no length, only reformats
      {"30", 'M', K::Height, 0, 0, "98.43"},   // heights stay in feet...
      {"30", 'M', K::Height, 1, 0, "98.43"},   // ...whatever the display unit
      {"30", 'M', K::Height, 2, 0, "98.43"},
      {"3", 'M', K::Angle, 1, 0, "3.0"},         // an angle is never converted
      {"400", 'K', K::Velocity, 0, 2, "215.98"}, // km/h into knots
      {"200", 'F', K::Velocity, 0, 1, "60.96"},  // ft/s into m/s
      {"", 'M', K::Length, 0, 0, "0.0"},         // an empty box gives 0
  };
  for (const Case& c : cases) {
    // An assertion, because the converted text means nothing if the letter would not act at all.
    ASSERT_TRUE(UnitLetterActs(c.letter, c.kind, approach)) << c.typed << c.letter;
    const std::string converted =
        UnitLetterText(c.typed, c.letter, c.kind, c.dist_units, c.speed_units);
    EXPECT_EQ(EndOfEntryText(converted, false), c.ended) << c.typed << c.letter;
  }
}

// The orbit and profile approach rules switch K off, yet a velocity box still takes it; X is no
// unit letter in any dialog.
TEST(FlightBoxRulesTest, KActsOnlyWhereTheDialogLetsIt) {
  const FlightEntryRules orbit = OrbitLayout().rules;
  EXPECT_FALSE(UnitLetterActs('K', K::Angle, orbit));
  EXPECT_FALSE(UnitLetterActs('K', K::Height, orbit));
  EXPECT_TRUE(UnitLetterActs('K', K::Velocity, orbit)) << "km/h is a velocity unit";
  EXPECT_TRUE(UnitLetterActs('N', K::Velocity, orbit));
  EXPECT_FALSE(UnitLetterActs('K', K::Length, ProfileApproachLayout().rules));
  EXPECT_FALSE(UnitLetterActs('X', K::Length, ApproachLayout().rules));
}

TEST(FlightBoxRulesTest, KeyFilterKeepsNumberCharacters) {
  for (const char c : std::string(",-./0123456789"))
    EXPECT_TRUE(BoxAcceptsCharacter(c)) << c;
  // The plus sign (43) and the colon (58) lie just outside the accepted codes 44 to 57, so they
  // catch a range that is off by one.
  for (const char c : std::string("+ aE*:"))
    EXPECT_FALSE(BoxAcceptsCharacter(c)) << c;
  EXPECT_TRUE(BoxAcceptsCharacter(8));
}

TEST(FlightBoxRulesTest, OrbitAzimuthStaysBetweenItsLimits) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  // The pairs sit on and beside both limits, and the last two show that an empty text counts as 0
  // and an unreadable one is kept.
  const std::pair<const char*, const char*> cases[] = {
      {"300", "269.9"}, {"270", "269.9"},  {"269.8", "269.8"}, {"-89.99", "-89.99"},
      {"-90", "-89.9"}, {"-400", "-89.9"}, {"", "0.0"},        {"1/2", "1/2"},
  };
  for (const auto& [typed, ended] : cases)
    EXPECT_EQ(EndOfEntryText(typed, true), ended) << typed;
  EXPECT_EQ(EndOfEntryText("300", false), "300.0") << "other boxes are not clamped";
}

TEST(FlightBoxRulesTest, MinimumAltitudeNeverAboveThreshold) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  EXPECT_EQ(MinimumAltitudeText("50.0", "60.0"), "50.0");
  EXPECT_EQ(MinimumAltitudeText("60.0", "50.0"), "50.0");
  EXPECT_EQ(MinimumAltitudeText("60.0", "60.0"), "60.0");
  // With no threshold there is nothing to compare against, so the minimum stays.
  EXPECT_EQ(MinimumAltitudeText("", "60.0"), "60.0");
}

TEST(FlightBoxRulesTest, LeavingABox) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  // The convention is passed as an argument here, so both directions can be tested under one
  // locale.
  EXPECT_EQ(LocaleSeparatorText("12,5", true), "12.5");
  EXPECT_EQ(LocaleSeparatorText("12.5", false), "12,5");
  struct Case {
    const FlightEntryRules& rules;
    const char* text;
    const char* left;
  };
  // The layouts differ in two ways: whether an empty box becomes zero, and whether numbers are
  // rewritten with two decimals. A lone "-" passes the key filter but is no number, so it stays.
  const Case cases[] = {
      {ApproachLayout().rules, "", "0"},
      {ApproachLayout().rules, "12.5", "12.5"},
      {LevelRunLayout().rules, "12.5", "12.50"},
      {OrbitLayout().rules, "", "0.00"},
      {OrbitLayout().rules, "-", "-"},
      {ProfileApproachLayout().rules, "", ""},
      {ProfileApproachLayout().rules, "7", "7.00"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FocusOutText(c.text, c.rules), c.left) << c.text;
}

TEST(FlightBoxRulesTest, VelocityHintInMetresPerSecond) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  EXPECT_EQ(VelocityHintText("200", 0), "(60.96 m/sec)");
  EXPECT_EQ(VelocityHintText("60", 1), "(60.00 m/sec)");
  EXPECT_EQ(VelocityHintText("100", 2), "(51.44 m/sec)");
  // Speed unit 3 has no hint, although the text is a valid number.
  EXPECT_EQ(VelocityHintText("200", 3), "");
  EXPECT_EQ(VelocityHintText("", 0), "");
  EXPECT_EQ(VelocityHintText("-", 0), "");
}

TEST(FlightBoxRulesTest, StoringIsAllOrNothing) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  RunSettings run;
  run.dblFlightStart = 5;
  ScenarioRecord scenario;
  scenario.LengthUnitFactor = 0.3048;
  // The texts follow the box order of the approach layout. Entries 2 and 8, "1/2" and "-", are the
  // unreadable ones; the empty entry 1 counts as 0 and is not refused.
  std::vector<std::string> texts = {"100", "", "1/2", "3", "3", "8", "55", "20", "-", "500"};
  const std::vector<std::string> refused =
      StoreFlightTexts(ApproachLayout().boxes, texts, run, scenario);
  EXPECT_EQ(refused, (std::vector<std::string>{"Linear Increment", "Velocity"}));
  // The first text, "100", is valid, yet the start keeps its 5, because one refused box stops the
  // store of all of them.
  EXPECT_EQ(run.dblFlightStart, 5) << "nothing is stored";
  EXPECT_EQ(NotANumberBoxesMessage(refused),
            "Not a number in Linear Increment, Velocity - nothing was stored. Type a number "
            "there.");

  texts[2] = "2";
  texts[8] = "140";
  texts[9] = "";
  EXPECT_TRUE(StoreFlightTexts(ApproachLayout().boxes, texts, run, scenario).empty());
  EXPECT_EQ(run.dblFlightStart, 100);
  EXPECT_EQ(run.dblFlightStop, 0) << "an empty box stores 0";
  EXPECT_FLOAT_EQ(run.sngVelocity, 140);
  // With 0.3048 units per foot, 1000 display units are 1000 / 0.3048 = 3280.84 ft.
  EXPECT_NEAR(scenario.IlsPointCDistance, 3280.84, 0.01) << "empty: 1000 display units";
  texts[9] = "304.8";
  StoreFlightTexts(ApproachLayout().boxes, texts, run, scenario);
  EXPECT_NEAR(scenario.IlsPointCDistance, 1000, 0.001);
  // A factor of 0 must not be divided by; the distance is expected to be 1000 still.
  scenario.LengthUnitFactor = 0;
  StoreFlightTexts(ApproachLayout().boxes, texts, run, scenario);
  EXPECT_EQ(scenario.IlsPointCDistance, 1000);
}

TEST(LevelRunPointsTest, CountsAndFailures) {
  struct Case {
    double start_deg;
    double stop_deg;
    double step;
    double feet_per_unit;
    std::optional<int32_t> points;
  };
  // At 1000 ft altitude the elevations 1 and 3 degrees lie about 57290 and 19081 ft out, 38209 ft
  // apart. Steps of 50 ft make 764.2 intervals and 765 points; steps of 30 ft make 1273.6
  // intervals and 1275 points. A start angle of 0 or a step of 0 gives a single point.
  const Case cases[] = {
      {1, 3, 50, 1, 765},
      {1, 3, 30, 1, 1275},
      {1, 3, 15.24, 3.280839895013123, 765}, // 15.24 m is 50 ft
      {0, 3, 50, 1, 1},
      {1, 3, 0, 1, 1},
      {1, 180, 50, 1, std::nullopt}, // a tangent near 0: beyond any count
  };
  for (const Case& c : cases) {
    RunSettings run;
    run.dblFlightStart = c.start_deg;
    run.dblFlightStop = c.stop_deg;
    // The step is in display units and needs dblFeetPerUnit to become feet, which is why both vary
    // together in the third case.
    run.dblFlightLinearStep = c.step;
    run.dblFeetPerUnit = c.feet_per_unit;
    run.dblFlightAltitude = 1000;
    EXPECT_EQ(CountLevelRunPoints(run), c.points) << c.start_deg << " " << c.step;
  }
}

} // namespace
} // namespace tessaly
