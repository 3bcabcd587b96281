/*
 * Feeds complete sets of box texts to TakeFlightParams and checks which settings change and which
 * stay, then checks the headers, unit labels and speed text as plain results. Fields that should
 * be left alone are given marker values first, so an unwanted write shows. Tests that turn box
 * texts into numbers hold the point locale for their duration, because those texts are parsed by
 * locale.
 */
#include "navaid/user_flight_fields.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"

namespace tessaly {
namespace {

// Fills the seven boxes with valid values, so a test varies only the system, the reference
// variable or the increment.
FlightBoxTexts Boxes(const char* system, const char* ref_var, const char* increment = "50") {
  FlightBoxTexts texts;
  texts.boxes = {"flight1", system, ref_var, "100", "-20", increment, "200"};
  texts.analyze_as = 2;
  return texts;
}

TEST(UserFlightFieldsTest, ReferenceVariableSetsTheStepAndTheAxis) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  struct Case {
    const char* system;
    const char* ref_var;
    uint8_t coord_sys_before; // the letter is read in the system the settings hold
    uint8_t coord_sys;
    uint8_t ref;
    bool angular_step;
    double x_factor;
    uint8_t x_units;
  };
  // Feet per nautical mile written out, so the expected factor does not come from the constant the
  // code uses.
  const double nmi = 1 / 6076.0;
  // Phi expects code 2 in the spherical row and 1 in the cylindrical one, and only the angles
  // switch the plot's X units to 3. Height has factor 1, as the angles do.
  const Case cases[] = {
      {"Cartesian", "X", 0, 0, 0, false, nmi, 0},     {"Cartesian", "Y", 0, 0, 1, false, nmi, 0},
      {"Cartesian", "Z", 0, 0, 2, false, 1, 0},       {"Spherical", "Rho", 1, 1, 0, false, nmi, 0},
      {"Spherical", "Theta", 1, 1, 1, true, 1, 3},    {"Spherical", "Phi", 1, 1, 2, true, 1, 3},
      {"Cylindrical", "Phi", 2, 2, 1, true, 1, 3},    {"Cylindrical", "Z", 2, 2, 2, false, 1, 0},
      {"cylindrical", "rho", 2, 2, 0, false, nmi, 0}, // the system is upper-cased, the letter not
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.system) + " " + c.ref_var);
    RunSettings run;
    run.bytFlightCoordSys = c.coord_sys_before;
    // Both steps start at -1, so the one the increment box does not belong to must still be -1
    // afterwards.
    run.dblFlightLinearStep = -1;
    run.dblFlightAngularStep = -1;
    PlotSettings plot;
    EXPECT_TRUE(TakeFlightParams(Boxes(c.system, c.ref_var), run, plot).empty());
    EXPECT_EQ(run.bytFlightCoordSys, c.coord_sys);
    EXPECT_EQ(run.bytFlightRefVar, c.ref);
    EXPECT_DOUBLE_EQ(c.angular_step ? run.dblFlightAngularStep : run.dblFlightLinearStep, 50);
    EXPECT_DOUBLE_EQ(c.angular_step ? run.dblFlightLinearStep : run.dblFlightAngularStep, -1);
    EXPECT_DOUBLE_EQ(plot.dblXUnitFactor, c.x_factor);
    EXPECT_EQ(plot.bytXUnits, c.x_units);
    EXPECT_EQ(run.strUserFlightFile, "flight1");
    EXPECT_DOUBLE_EQ(run.dblUserFlightXOffset, 100);
    EXPECT_DOUBLE_EQ(run.dblUserFlightYOffset, -20);
    EXPECT_FLOAT_EQ(run.sngVelocity, 200);
    EXPECT_EQ(plot.bytUserAnalyzeAs, 2);
  }
}

TEST(UserFlightFieldsTest, HorizontalAxisInKilometresOutsideFeet) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  RunSettings run;
  run.bytDistUnits = 1;
  PlotSettings plot;
  TakeFlightParams(Boxes("Cartesian", "X"), run, plot);
  EXPECT_DOUBLE_EQ(plot.dblXUnitFactor, 1 / 3280.839895013123);
}

TEST(UserFlightFieldsTest, EmptyBoxesAndTextsThatAreNoNumber) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  RunSettings run;
  run.dblUserFlightXOffset = 7;
  run.dblUserFlightYOffset = 8;
  run.sngVelocity = 9;
  run.dblFlightLinearStep = 10;
  PlotSettings plot;
  plot.bytUserAnalyzeAs = 3;
  FlightBoxTexts texts;
  // The name is blank, the Y offset is empty, and the X offset, increment and speed do not parse.
  // The empty offset counts as 0, while the three others keep 7, 10 and 9.
  texts.boxes = {"  ", "Cartesian", "X", "1-2", "", "5..", "fast"};
  const std::vector<std::string> bad = TakeFlightParams(texts, run, plot);
  // The speed is taken before the increment, hence an order that differs from the boxes.
  EXPECT_EQ(bad, (std::vector<std::string>{"X Offset", "Velocity", "Increment"}));
  EXPECT_EQ(NotANumberMessage(bad),
            "Not a number in X Offset, Velocity, Increment - the previous value is kept");
  EXPECT_EQ(run.strUserFlightFile, "NoName");
  EXPECT_DOUBLE_EQ(run.dblUserFlightXOffset, 7);
  EXPECT_DOUBLE_EQ(run.dblUserFlightYOffset, 0) << "an empty box is 0";
  EXPECT_FLOAT_EQ(run.sngVelocity, 9);
  EXPECT_DOUBLE_EQ(run.dblFlightLinearStep, 10);
  EXPECT_EQ(plot.bytUserAnalyzeAs, 3) << "no option selected leaves it";
}

TEST(UserFlightFieldsTest, HeadersAndLabels) {
  EXPECT_EQ(PointGridFormat(false, 1),
            "|<Rho (Range)             |<Theta (Elevation)       |<Phi (Azimuth)             ");
  EXPECT_EQ(PointGridFormat(true, 1),
            "|<X                       |<Y                       |<Z(ft)                  ");
  EXPECT_EQ(PointGridFormat(false, 2),
            "|<Rho (Range)             |<Phi (Azimuth)           |<Z (Altitude, ft)        ");
  EXPECT_EQ(PointGridFormat(false, 0).size(), 3u * 26);
  EXPECT_EQ(PointGridFormat(false, 3), "") << "an unknown system keeps the headers";

  EXPECT_EQ(ReferenceVariableChoices("Cartesian"), (std::vector<std::string>{"X", "Y", "Z"}));
  EXPECT_EQ(ReferenceVariableChoices("SPHERICAL"),
            (std::vector<std::string>{"Rho", "Theta", "Phi"}));
  EXPECT_EQ(ReferenceVariableChoices(""), (std::vector<std::string>{"Rho", "Phi", "Z"}));

  // Variable 1 of the cylindrical system is an angle and variable 2 a height, so only the first is
  // in degrees.
  EXPECT_EQ(IncrementUnitLabel(2, 1, 0), "deg");
  EXPECT_EQ(IncrementUnitLabel(2, 2, 0), "ft");
  // Each unit its own word: metres were once shown for nautical miles and kilometres.
  EXPECT_EQ(IncrementUnitLabel(1, 0, 1), "m");
  EXPECT_EQ(IncrementUnitLabel(1, 0, 2), "nmi");
  EXPECT_EQ(IncrementUnitLabel(1, 0, 4), "km");
  EXPECT_EQ(DistanceUnitLabel(2), "nmi");
  EXPECT_EQ(DistanceUnitLabel(4), "km");
  EXPECT_EQ(DistanceUnitLabel(3), "") << "no unit has code 3";
}

TEST(UserFlightFieldsTest, VelocityInTheOtherUnit) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  // With unit 2 the given factor applies: 100 times 1.68780986. With unit 0 the value is already
  // in ft/s and is divided by that number instead, giving 59.25.
  EXPECT_EQ(AlternateVelocityText("100", 2, 1.68780986), "(168.78 ft/s)");
  EXPECT_EQ(AlternateVelocityText("100", 0, 1), "(59.25 knots)");
  EXPECT_EQ(AlternateVelocityText("", 0, 1), "");
  EXPECT_EQ(AlternateVelocityText("1-2", 0, 1), "");
}

} // namespace
} // namespace tessaly
