/*
 * Checks both readers through tables of input and expected text. The feet-and-inches tests run
 * under a point locale and cover values and raised error numbers; the expression test runs its
 * table under point and comma locales, where the same input can succeed in one and fail in the
 * other.
 */
#include "common/value_expressions.h"

#include <gtest/gtest.h>

#include <string>

#include "common/locale_seam.h"
#include "common/run_time_error.h"

namespace tessaly {
namespace {

TEST(FeetInchesToFeet, ReadsFeetInchesAndFractions) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"12'-6\"", "12.500000"}, // the dash between feet and inches goes
      {"5'3 1/2\"", "5.2916667"},
      {"5'3/4\"", "5.062500"},
      {"12", "0"}, // no marks
      {"12'", "0"},
      {" 0'6\" ", "0.500000"},
  };
  // Pinned because the expected texts are written with a decimal point.
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FeetInchesToFeet(c.text), c.expected);
  }
}

TEST(FeetInchesToFeet, RaisesForPartsItCannotRead) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  struct Case {
    const char* text;
    int32_t error;
  };
  // In the second case the blank at 6 follows the slash at 4, so the numerator would run from 7 to
  // 3. That error comes before "3/4" is read as a number.
  const Case cases[] = {
      {"x'6\"", kErrTypeMismatch},
      {"5'3/4 \"", kErrInvalidArgument}, // a blank after the "/": bounds run backwards
      {"5'3/0\"", kErrDivisionByZero},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      FeetInchesToFeet(c.text);
      // Reached only when nothing was raised; it records the failure and lets the remaining cases
      // run.
      ADD_FAILURE() << "expected an error";
    } catch (const RunTimeError& error) {
      EXPECT_EQ(error.Number(), c.error);
    }
  }
  // The raised errors would otherwise stay recorded for later tests that expect number 0.
  ProgramError().Clear();
}

TEST(ParseValueExpression, EvaluatesOneOperatorInBothLocales) {
  struct Case {
    const char* text;
    const char* point;
    const char* comma;
  };
  const Case cases[] = {
      {"2*3", "6.000", "6,000"},
      {"<10-2.5", "<7.500", "<0,0"}, // "2.5" is no number under a comma locale
      {"<10-2,5", "<0.0", "<7,500"},
      {"4+1u", "5.000u", "5,000u"},
      {"7", "0.0", "0,0"},          // no operator
      {"5+3-1", "0.0", "0,0"},      // only one operator is evaluated
      {"-3-1", "-4.000", "-4,000"}, // a leading sign is no operator
      {"2,5*2", "0.0", "5,000"},
      {"0.1234567*1", "0.1235", "0,0"},
  };
  for (const bool point : {true, false}) {
    ScopedNumericLocale locale(point ? ScopedNumericLocale::Point() : ScopedNumericLocale::Comma());
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.text) + (point ? " point" : " comma"));
      // A value no case expects, so a result left unwritten shows up.
      std::string result = "stale";
      ParseValueExpression(c.text, result);
      EXPECT_EQ(result, point ? c.point : c.comma);
    }
  }
  // Failed expressions must leave no error recorded either.
  EXPECT_EQ(ProgramError().Number, 0);
}

} // namespace
} // namespace tessaly
