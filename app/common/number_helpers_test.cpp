/*
 * Checks the rounding, bounding and decimal-separator helpers with fixed cases. Locale-dependent
 * tests install a ScopedNumericLocale, so their results do not hang on the machine's own settings.
 * Tests that provoke a RunTimeError clear ProgramError afterwards, so that the shared error does
 * not carry over into a later test.
 */
#include "common/number_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/locale_seam.h"
#include "common/platform_hooks.h"
#include "common/run_time_error.h"
#include "common/shared_state.h"

namespace tessaly {
namespace {

TEST(RoundHalfEven, TiesGoToTheEvenDigit) {
  struct Case {
    double value;
    int decimals;
    double rounded;
  };
  // 0.125 and 0.375 are exact in binary, so scaling by 100 gives the true ties 12.5 and 37.5,
  // which go to 12 and 38.
  constexpr Case kCases[] = {
      {2.5, 0, 2},
      {3.5, 0, 4},
      {-2.5, 0, -2},
      {0.125, 2, 0.12},
      {0.375, 2, 0.38},
      {141.42135623, 5, 141.42136},
      {-7.071067811, 5, -7.07107},
      {90.0000000000001, 10, 90},
  };
  for (const Case& c : kCases)
    EXPECT_DOUBLE_EQ(RoundHalfEven(c.value, c.decimals), c.rounded) << c.value;
}

TEST(CeilInt, IsTheCeilingWithinLongRange) {
  EXPECT_EQ(CeilInt(3.2), 4);
  EXPECT_EQ(CeilInt(3), 3);
  EXPECT_EQ(CeilInt(-2.5), -2);
  // 3e9 lies above the 32-bit limit of 2147483647.
  EXPECT_THROW(CeilInt(3e9), RunTimeError);
  ProgramError().Clear();
}

TEST(LowerBoundInt, StepsBelowPositiveFractions) {
  EXPECT_EQ(LowerBoundInt(3), 3);
  EXPECT_EQ(LowerBoundInt(3.2), 2);
  EXPECT_EQ(LowerBoundInt(2.5), 1);
  EXPECT_EQ(LowerBoundInt(-3.2), -4);
  EXPECT_EQ(LowerBoundInt(-2.5), -3);
  // The floor 40000 less 1 is 39999, still above 32767.
  EXPECT_THROW(LowerBoundInt(40000.5), RunTimeError);
  ProgramError().Clear();
}

TEST(Log10Safe, GivesMinus99ForZeroAndFailsOnNegatives) {
  EXPECT_EQ(Log10Safe(0), -99);
  EXPECT_NEAR(Log10Safe(100), 2, 1e-15);
  EXPECT_THROW(Log10Safe(-1), RunTimeError);
  ProgramError().Clear();
  EXPECT_NEAR(DbToRatio(20), 10, 1e-12);
  EXPECT_NEAR(DbToRatio(-6), 0.5011872336272722, 1e-15);
}

TEST(FloorToText, RoundsDownAndWritesPointForm) {
  struct Case {
    float value;
    int decimals;
    const char* expected;
  };
  const Case cases[] = {
      {2.345f, 2, "2.34"}, {-2.345f, 2, "-2.35"}, {0.999f, 2, ".99"},
      {12.3456f, 0, "12"}, {-0.5f, 0, "-1"},      {100, 1, "100"},
  };
  // Both locales expect the same text, since FloorToText writes a point whatever the user's
  // separator is.
  for (const bool point : {true, false}) {
    ScopedNumericLocale locale(point ? ScopedNumericLocale::Point() : ScopedNumericLocale::Comma());
    for (const auto& c : cases) {
      SCOPED_TRACE(c.expected);
      EXPECT_EQ(FloorToText(c.value, c.decimals), c.expected);
    }
  }
  // Scaling by 100 makes 3e11, which does not fit 32 bits.
  EXPECT_THROW(FloorToText(3e9f, 2), RunTimeError);
  ProgramError().Clear();
}

TEST(DecimalSeparator, FollowsTheLocale) {
  {
    ScopedNumericLocale locale(ScopedNumericLocale::Point());
    EXPECT_TRUE(DecimalIsPoint());
    EXPECT_EQ(DecimalSymbol(), ".");
    EXPECT_EQ(BooleanValue(DecimalIsPoint()), -1); // intDecimalMode
    EXPECT_EQ(LocaleListDelimiter(), ",");
  }
  // The inner block has ended, so the point locale is already removed when the comma locale goes
  // in.
  ScopedNumericLocale locale(ScopedNumericLocale::Comma());
  EXPECT_FALSE(DecimalIsPoint());
  EXPECT_EQ(DecimalSymbol(), ",");
  EXPECT_EQ(BooleanValue(DecimalIsPoint()), 0);
  EXPECT_EQ(LocaleListDelimiter(), "/\\");
}

TEST(DecimalIsPoint, ReportsASystemThatCannotSay) {
  std::vector<std::string> shown;
  Platform().ShowMessageBox = [&](const std::string& text, const std::string& title,
                                  MessageBoxIcon) { shown.push_back(title + ": " + text); };
  {
    ScopedNumericLocale locale(std::nullopt);
    EXPECT_FALSE(DecimalIsPoint());
  }
  // The hook holds a reference to the local shown, so it is reset before the test returns.
  Platform().ShowMessageBox = nullptr;
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], "Error: Could Not Determine Decimal Separator!");
}

TEST(NormalizeDecimal, ReplacesTheFirstForeignSeparator) {
  struct Case {
    const char* text;
    const char* point;
    const char* comma;
  };
  // A lone separator stays as it is, and in "1,234.5" just one separator changes: the comma under
  // a point locale, the point under a comma one.
  const Case cases[] = {
      {",5", "0.5", ",5"}, {"5,", "5.0", "5,"}, {"1,234.5", "1.234.5", "1,234,5"},
      {",", ",", ","},     {"", "0", "0"},      {".5", ".5", "0,5"},
      {"5.", "5.", "5,0"}, {"12", "12", "12"},
  };
  for (const bool point : {true, false}) {
    ScopedNumericLocale locale(point ? ScopedNumericLocale::Point() : ScopedNumericLocale::Comma());
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.text) + (point ? " point" : " comma"));
      std::string text = c.text;
      // NormalizeDecimal edits text itself, so each pass starts from a fresh copy, and both the
      // argument and the returned value are compared.
      const std::string result = NormalizeDecimal(text);
      EXPECT_EQ(text, point ? c.point : c.comma);
      EXPECT_EQ(result, text);
    }
  }
}

} // namespace
} // namespace tessaly
