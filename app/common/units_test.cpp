#include "common/units.h"

#include <gtest/gtest.h>

#include <string>

#include "common/locale_seam.h"
#include "common/run_time_error.h"

namespace tessaly {
namespace {

// Expected texts are written with a point; under a comma locale the point becomes ",".
std::string InLocale(std::string text, bool point) {
  if (!point)
    for (char& c : text)
      if (c == '.')
        c = ',';
  return text;
}

struct TextCase {
  const char* text;
  int target;
  const char* expected;
};

TEST(FeetPerDisplayUnit, GivesTheFactorOfEveryDisplayUnit) {
  struct Case {
    uint8_t unit;
    std::optional<double> feet;
  };
  const Case cases[] = {{0, 1.0},          {1, 3.28083989501}, {2, 6076.0},
                        {3, std::nullopt}, {4, 3280.83989501}, {255, std::nullopt}};
  for (const Case& c : cases)
    EXPECT_EQ(FeetPerDisplayUnit(c.unit), c.feet) << int(c.unit);
}

TEST(ConvertLengthText, ConvertsTypedLengthsInBothLocales) {
  const TextCase cases[] = {
      {"10F", 1, "3.048"},   // feet to metres
      {"1n", 0, "6076.0"},   // nautical miles to feet
      {"2k", 0, "6561.68"},  // kilometres to feet
      {"2km", 0, "6561.68"}, // the whole word: kilometres, not metres
      {"2 km", 1, "2000.0"},   {"3 nmi", 0, "18228.0"},
      {"10 ft", 255, "10.0"},                             // 255: no conversion
      {"5m", 0, "16.404"},     {"5 meters", 0, "16.404"}, // no word matches: the letter m decides
      {"10 feet", 1, "3.048"}, {"", 0, "0.00"},
      {"7", 0, "7.0"},         {"12", 0, "12"}, // no letter: unchanged
      {"ABC", 0, "abc"},                        // lower-cased, no unit letter of the four
      {"10f", 9, "0.0"},                        // unknown target: factor 0
  };
  for (const bool point : {true, false}) {
    ScopedNumericLocale locale(point ? ScopedNumericLocale::Point() : ScopedNumericLocale::Comma());
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.text) + (point ? " point" : " comma"));
      std::string text = c.text;
      ConvertLengthText(text, c.target);
      EXPECT_EQ(text, InLocale(c.expected, point));
    }
  }
}

TEST(ConvertLengthText, KeepsTheTextWhenItCannotBeRead) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  std::string letter = "x";
  ConvertLengthText(letter, 0);
  EXPECT_EQ(letter, "x");
  std::string too_long = std::string(250, '1') + std::string(10, 'F');
  ConvertLengthText(too_long, 1);
  EXPECT_EQ(too_long, std::string(250, '1') + std::string(10, 'f'));
  EXPECT_EQ(ProgramError().Number, 0);
}

TEST(ConvertSpeedText, ConvertsTypedSpeedsMatchingWholeWordsFirst) {
  const TextCase cases[] = {
      {"100n", 0, "168.781"},                           // knots to ft/s
      {"10k", 1, "2.778"},                              // km/h to m/s
      {"5 kts", 1, "2.572"},                            // knots, not km/h
      {"5 kt", 0, "8.439"},    {"30 km/h", 1, "8.333"}, // km/h, not m/s
      {"10 m/s", 0, "32.808"}, {"10 ft/s", 1, "3.048"},
      {"10f", 255, "0.0"}, // no speed code 255: factor 0
      {"10f", 4, "0.0"},
  };
  for (const bool point : {true, false}) {
    ScopedNumericLocale locale(point ? ScopedNumericLocale::Point() : ScopedNumericLocale::Comma());
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.text) + (point ? " point" : " comma"));
      std::string text = c.text;
      ConvertSpeedText(text, c.target);
      EXPECT_EQ(text, InLocale(c.expected, point));
    }
  }
}

TEST(ParseLengthWithUnit, ConvertsDimensionsByTheirLastLetter) {
  ScenarioRecord localizer;
  localizer.NavaidType = kNavaidLocalizer;
  localizer.NavaidFrequencyMHz = 110;
  RunSettings settings;

  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  std::string metres = ".5m ";
  ParseLengthWithUnit(metres, 1, localizer, settings);
  EXPECT_EQ(metres, "1.64042");

  std::string wavelengths = "2w";
  ParseLengthWithUnit(wavelengths, 2, localizer, settings);
  EXPECT_EQ(wavelengths, "5.450772");

  std::string into_wavelengths = "2m";
  ParseLengthWithUnit(into_wavelengths, 4, localizer, settings); // general form
  EXPECT_EQ(into_wavelengths, "0.733841009435934");

  std::string unknown = "12x";
  ParseLengthWithUnit(unknown, 1, localizer, settings);
  EXPECT_EQ(unknown, "12x");

  std::string no_target = "2m";
  ParseLengthWithUnit(no_target, 9, localizer, settings);
  EXPECT_EQ(no_target, "0");

  std::string not_a_number = "2km";
  EXPECT_THROW(ParseLengthWithUnit(not_a_number, 1, localizer, settings), RunTimeError);
  ProgramError().Clear();
}

TEST(ParseLengthWithUnit, AVorScenarioReadsTheDisplayUnit) {
  ScenarioRecord vor;
  vor.NavaidType = kNavaidVor;
  vor.NavaidFrequencyMHz = 110;
  RunSettings settings;
  settings.bytDistUnits = 1; // metres, whatever the letter
  ScopedNumericLocale locale(ScopedNumericLocale::Comma());
  std::string text = "2,5f";
  ParseLengthWithUnit(text, 1, vor, settings);
  EXPECT_EQ(text, "8,2021");
}

TEST(UnitFactor, SetsFactorAndPatternAsTheTableGives) {
  double factor = 0;
  std::string pattern = "caller";
  UnitFactor(1, 5, factor, pattern, 110);
  EXPECT_EQ(factor, 1 / 6076.0);
  EXPECT_EQ(pattern, "######0.00####");

  pattern = "caller";
  UnitFactor(4, 1, factor, pattern, 110);
  EXPECT_EQ(factor, 299792458 / (1e6 * 110) * kFeetPerMetre);
  EXPECT_EQ(pattern, "######0.00####");

  pattern = "caller";
  UnitFactor(1, 4, factor, pattern, 110);
  EXPECT_EQ(pattern, "caller"); // into wavelengths: the caller's pattern stays

  factor = -1;
  pattern = "caller";
  UnitFactor(0, 1, factor, pattern, 110);
  EXPECT_EQ(factor, -1);
  EXPECT_EQ(pattern, "caller");

  EXPECT_THROW(UnitFactor(2, 4, factor, pattern, 0), RunTimeError);
  UnitFactor(2, 3, factor, pattern, 0); // no wavelength involved
  EXPECT_EQ(factor, 39.370078740157474);
  ProgramError().Clear();
}

TEST(ConvertValue, MultipliesByTheTableFactor) {
  double km = 1;
  EXPECT_EQ(ConvertLengthValue(km, 3, 0), 3280.839895013123);
  EXPECT_EQ(km, 3280.839895013123);
  double unknown = 5;
  EXPECT_EQ(ConvertLengthValue(unknown, 0, 7), 0);
  double same = 5;
  EXPECT_EQ(ConvertLengthValue(same, 2, 2), 5);

  double ms = 1;
  EXPECT_EQ(ConvertSpeedValue(ms, 1, 3), 1 / 0.277777778); // not 3.6
  double knots = 10;
  EXPECT_DOUBLE_EQ(ConvertSpeedValue(knots, 2, 0), 16.8780986);
  double bad = 3;
  EXPECT_EQ(ConvertSpeedValue(bad, 4, 0), 0);
}

// The navaid defaults are given in feet: scaled by the factor of the display unit, a default
// must stand at the same place whatever the unit (a localizer 11000 ft out is not 11000 m,
// nor 3352.8 nmi), and a new plot counts its distances in the unit family of the display.
TEST(DisplayUnitDefaults, FollowTheDisplayUnitsCode) {
  struct Case {
    uint8_t code;
    uint8_t x_units;
  };
  constexpr Case kCases[] = {{0, 2}, {1, 4}, {2, 2}, {4, 4}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(int(c.code));
    const double shown = 11000 * LengthUnitFactorFor(c.code);
    EXPECT_NEAR(shown * FeetPerDisplayUnit(c.code).value(), 11000, 1e-6);
    EXPECT_EQ(DefaultPlotXUnits(c.code), c.x_units);
  }
  EXPECT_EQ(LengthUnitFactorFor(1), 1 / 3.280839895013123);
  EXPECT_EQ(LengthUnitFactorFor(7), LengthUnitFactorFor(1)) << "an unknown code keeps the metre";
}

// Each code of the records has its own word; a code that is no length unit has none, and
// never borrows the word of a neighbour.
TEST(DistanceUnitWords, EachCodeHasItsOwnWord) {
  struct Case {
    int code;
    const char* text;
    const char* abbreviation;
  };
  constexpr Case kCases[] = {
      {0, "feet", "ft"}, {1, "meters", "m"}, {2, "nmi", "nmi"}, {3, "", ""},
      {4, "km", "km"},   {5, "", ""},        {255, "", ""},     {-1, "", ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(DistanceUnitAbbreviation(c.code), c.abbreviation);
    if (c.code >= 0) {
      EXPECT_EQ(DistanceUnitText(static_cast<uint8_t>(c.code)), c.text);
    }
  }
}

} // namespace
} // namespace tessaly
