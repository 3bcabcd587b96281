/*
 * Runs tables of inputs through the number readers and writers and compares the results with exact
 * texts or values, with SCOPED_TRACE naming the row that failed. Locale-dependent conversions take
 * their decimal separator from state outside their arguments, so a scoped locale object has to be
 * constructed before the call and stay alive during it. Readers are checked both for what they
 * accept and for how they refuse: an error, an empty optional or 0. The tests that provoke errors
 * clear the program-wide error state when they end, and the last test switches the process locale
 * as well to compare the writers under both separators.
 */
#include "common/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "common/locale_seam.h"
#include "common/process_locale_test_support.h"
#include "common/run_time_error.h"

namespace tessaly {
namespace {

TEST(ReadLocaleNumber, ReadsTheLocaleFormAndRejectsEverythingElse) {
  struct Case {
    const char* text;
    double point;
    // A NaN marker would not work here, since NaN compares unequal even to itself and the check
    // for an expected mismatch would never be true.
    double comma; // NAN-free marker: -12345 means a type mismatch
  };
  // No row may use this value as a genuine expected result, because it would be taken for a
  // mismatch.
  constexpr double kMismatch = -12345;
  const Case cases[] = {
      {"2.5", 2.5, kMismatch},
      {"2,5", kMismatch, 2.5},
      {" -7 ", -7, -7},
      {"1,234.5", 1234.5, kMismatch},
      {"1.234,5", kMismatch, 1234.5},
      {"1e3", 1000, 1000},
      {".5", 0.5, kMismatch},
      {"1,5", kMismatch, 1.5},
      {"12x", kMismatch, kMismatch},
      {"", kMismatch, kMismatch},
      {"+3", 3, 3},
      {"1,23", kMismatch, 1.23},
  };
  for (const bool point : {true, false}) {
    ScopedNumericLocale locale(point ? ScopedNumericLocale::Point() : ScopedNumericLocale::Comma());
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.text) + (point ? " point" : " comma"));
      const double expected = point ? c.point : c.comma;
      if (expected == kMismatch) {
        // A try block instead of EXPECT_THROW, because the error number has to be checked as well
        // as the type. If nothing is thrown, ADD_FAILURE records it and the loop goes on with the
        // next row.
        try {
          ReadLocaleNumber(c.text);
          ADD_FAILURE() << "expected a type mismatch";
        } catch (const RunTimeError& error) {
          EXPECT_EQ(error.Number(), kErrTypeMismatch);
        }
      } else {
        EXPECT_DOUBLE_EQ(ReadLocaleNumber(c.text), expected);
      }
    }
  }
  // The error state is program-wide, so the mismatches provoked above are cleared before other
  // tests run in the same process.
  ProgramError().Clear();
}

TEST(ReadLocaleSingle, OverflowsBeyondSinglePrecision) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  EXPECT_FLOAT_EQ(ReadLocaleSingle("110"), 110.0f);
  // The largest single is about 3.4E+38, so 1e39 is a valid double that only the narrowing to
  // single precision has to refuse.
  EXPECT_THROW(ReadLocaleSingle("1e39"), RunTimeError);
  ProgramError().Clear();
}

TEST(ReadLeadingNumber, ReadsThePointFormUpToTheFirstOtherCharacter) {
  struct Case {
    const char* text;
    double expected;
  };
  // Blanks are skipped even between digits, so "1 2 3" gives 123 and " - 4" gives -4. An exponent
  // letter counts only with digits after it: "1e3x" is 1000 but "3e" is 3. A second point ends the
  // number, as in "1.2.3".
  const Case cases[] = {
      {"2km", 2}, {"5 kts", 5}, {"1 2 3", 123}, {"-.5", -0.5}, {"1.2.3", 1.2}, {"1,5", 1},
      {"abc", 0}, {"", 0},      {"1e3x", 1000}, {"3e", 3},     {"10f", 10},    {" - 4", -4},
  };
  ScopedNumericLocale locale(ScopedNumericLocale::Comma()); // the locale does not matter
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(ReadLeadingNumber(c.text), c.expected);
  }
}

// A file written with the locale's separator reads back in either locale's reader with a point
// or that separator, never grouped and never cut at the separator.
TEST(ReadPointOrLocaleNumber, TakesAPointOrTheLocaleSeparatorAndNoGrouping) {
  struct Case {
    bool comma;
    const char* text;
    std::optional<double> expected;
  };
  // "1.000" under the comma locale is 1 and not 1000, which tells this reader apart from
  // ReadLocaleNumber and its grouping. Two decimal signs in one text are refused even when they
  // differ, as in "1,5.3". "nan" and "inf" are refused because the result must be finite, and "1O"
  // ends in a letter, not a zero.
  const Case cases[] = {
      {true, "100,0", 100.0},
      {true, "100.0", 100.0},
      {true, " 109,70 ", 109.7},
      {true, "1.000", 1.0},
      {true, "-,5", -0.5},
      {true, "1,13000E+002", 113.0},
      {true, "1,5,3", std::nullopt},
      {true, "1,5.3", std::nullopt},
      {false, "100.0", 100.0},
      {false, "100,0", std::nullopt},
      {false, "1,000", std::nullopt},
      {false, "-1.5E-03", -0.0015},
      {false, "", std::nullopt},
      {false, "1O", std::nullopt},
      {false, "nan", std::nullopt},
      {false, "inf", std::nullopt},
      {false, "12 %", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.comma ? "comma: " : "point: ") + c.text);
    ScopedNumericLocale locale(c.comma ? ScopedNumericLocale::Comma()
                                       : ScopedNumericLocale::Point());
    const std::optional<double> read = ReadPointOrLocaleNumber(c.text);
    // ASSERT stops the whole test on a disagreement, so the dereference of the expected value
    // below is reached only when both optionals hold a number.
    ASSERT_EQ(read.has_value(), c.expected.has_value());
    if (read) {
      EXPECT_DOUBLE_EQ(*read, *c.expected);
    }
  }
}

// A scenario file saved under either locale reads the same under either: a point or a comma is
// the decimal sign, nothing is grouped, and the leading number of a text is never cut at the
// other locale's separator.
TEST(ReadScenarioNumber, TakesAPointOrACommaUnderEitherLocale) {
  struct Case {
    bool comma;
    const char* text;
    std::optional<double> expected;
    // Expected from ReadLeadingScenarioNumber, which still gives a number where the whole text is
    // refused: "1,5.3" yields 1.5 and "1.000,5" yields 1, each stopping at the second decimal
    // sign.
    double leading;
  };
  const Case cases[] = {
      {false, "109,70", 109.7, 109.7},      {false, "109.70", 109.7, 109.7},
      {true, "109.70", 109.7, 109.7},       {true, "109,70", 109.7, 109.7},
      {false, "-11000,00", -11000, -11000}, {true, "1,13000E+002", 113.0, 113.0},
      {false, "1,5.3", std::nullopt, 1.5},  {true, "1.000,5", std::nullopt, 1.0},
      {false, "", std::nullopt, 0},         {true, "abc", std::nullopt, 0},
      {false, "2,5abc", std::nullopt, 2.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.comma ? "comma: " : "point: ") + c.text);
    ScopedNumericLocale locale(c.comma ? ScopedNumericLocale::Comma()
                                       : ScopedNumericLocale::Point());
    const std::optional<double> read = ReadScenarioNumber(c.text);
    ASSERT_EQ(read.has_value(), c.expected.has_value());
    if (read) {
      EXPECT_DOUBLE_EQ(*read, *c.expected);
      // Asked only for texts that are wholly a number. For the others ReadScenarioItem falls back
      // to ReadLocaleNumber, which raises an error for "abc" and applies digit grouping to
      // "1.000,5" under the comma locale.
      EXPECT_DOUBLE_EQ(ReadScenarioItem(c.text), *c.expected);
    }
    EXPECT_DOUBLE_EQ(ReadLeadingScenarioNumber(c.text), c.leading);
  }
}

TEST(FormatWithPattern, RoundsHalvesAwayFromZeroAndKeepsRequiredDigits) {
  struct Case {
    double value;
    const char* pattern;
    const char* expected;
  };
  // Optional places drop trailing zeros after rounding: 6561.67979 becomes 6561.680 and prints as
  // "6561.68". Rounding may carry into a new digit, so 9.9999 gives "10.00". With "#.##" the
  // separator stays even when no decimals follow, hence "5.".
  const Case cases[] = {
      {5, "######0.0##", "5.0"},
      {3.048, "######0.0##", "3.048"},
      {6561.679790026247, "######0.0##", "6561.68"},
      {168.780986, "######0.0##", "168.781"},
      {2.345, "0.00", "2.35"}, // the decimal value's half, not the binary one
      {-2.345, "0.00", "-2.35"},
      {0, "0.00", "0.00"},
      {-0.001, "0.00", "0.00"},
      {0.5, "######0.000#", "0.500"},
      {1.6404199475065617, "######0.00####", "1.64042"},
      {9.9999, "0.00", "10.00"},
      {12.5, "######0.000000#", "12.500000"},
      {5.291666666666667, "######0.000000#", "5.2916667"},
      {0.25, "#.##", ".25"},
      {5, "#.##", "5."},
  };
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " " + std::to_string(c.value));
    EXPECT_EQ(FormatWithPattern(c.value, c.pattern), c.expected);
  }
}

TEST(FormatWithPattern, KeepsTheMinusOfANegatedZeroOnly) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  EXPECT_EQ(FormatWithPattern(-0.0, "#####0.00"), "-0.00");
  // Adding a positive zero turns a negative zero into a positive one, which is how a caller can
  // drop the minus.
  EXPECT_EQ(FormatWithPattern(-0.0 + 0.0, "#####0.00"), "0.00");
  // A negative value that merely rounds to zero loses its sign; only a value that is already
  // negative zero keeps it.
  EXPECT_EQ(FormatWithPattern(-0.004, "#####0.00"), "0.00");
  EXPECT_EQ(FormatWithPattern(-0.0, "0"), "-0");
}

TEST(FormatWithPattern, AtPlacesRightAlignWithoutCutting) {
  struct Case {
    const char* text;
    const char* pattern;
    const char* expected;
  };
  const Case cases[] = {
      {"dB", "@@@", " dB"},
      {"mag", "@@@", "mag"},
      {"degrees", "@@@", "degrees"},
      {"LPD", "@@@@@@@@", "     LPD"},
      {"", "@@", "  "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatTextWithPattern(c.text, c.pattern), c.expected);
  }
  // Numbers under an "@" pattern are first written in the general form, so the locale matters from
  // here on: 2.5 becomes "2,5" and is then padded to six characters.
  ScopedNumericLocale locale(ScopedNumericLocale::Comma());
  EXPECT_EQ(FormatWithPattern(-37, "@@"), "-37");
  EXPECT_EQ(FormatWithPattern(5, "@@"), " 5");
  EXPECT_EQ(FormatWithPattern(2.5, "@@@@@@"), "   2,5");
}

TEST(FormatSingleWithPattern, RoundsTheSinglesOwnDigits) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  // Rounding starts from the seven-digit decimal 0.0045, an exact half at three places, so it goes
  // up. The next line widens the same single to a double and loses that half.
  EXPECT_EQ(FormatSingleWithPattern(0.0045f, "0.000"), "0.005");
  EXPECT_EQ(FormatWithPattern(0.0045f, "0.000"), "0.004"); // the double just below the half
  EXPECT_EQ(FormatSingleWithPattern(109.7f, "###0.00#"), "109.70");
  EXPECT_EQ(FormatSingleWithPattern(109.6985f, "###0.00#"), "109.699");
  EXPECT_EQ(FormatSingleWithPattern(-0.0f, "0.0"), "-0.0");
}

TEST(FormatWithPattern, WritesTheLocaleSeparator) {
  ScopedNumericLocale locale(ScopedNumericLocale::Comma());
  EXPECT_EQ(FormatWithPattern(5, "######0.000#"), "5,000");
  EXPECT_EQ(FormatWithPattern(0.73, ""), "0,73");
}

TEST(FormatWithPattern, ExponentMaskHasThreeDecimalsAndTwoExponentDigits) {
  const ScopedNumericLocale point(ScopedNumericLocale::Point());
  struct Case {
    double value;
    const char* text;
  };
  // 9.9996 rounds to a mantissa of 10.000, which has to be shifted back to one leading digit with
  // the exponent raised, giving 1.000E+01. The two exponent digits are a minimum, so -120 is
  // written with three.
  constexpr Case kCases[] = {
      {1, "1.000E+00"},          {0, "0.000E+00"},      {-140, "-1.400E+02"},
      {5.29e-4, "5.290E-04"},    {9.9996, "1.000E+01"}, {1.5e-120, "1.500E-120"},
      {0.47058823, "4.706E-01"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatWithPattern(c.value, "0.000E+00"), c.text);
  }
  // Takes over from the point locale, which is still in scope; locals are destroyed in reverse
  // order, so this one ends first.
  const ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  EXPECT_EQ(FormatWithPattern(-0.25, "0.000E+00"), "-2,500E-01");
}

TEST(WritePointNumber, WritesPointFormWithLeadingBlankAndNoZeroBeforeThePoint) {
  struct Case {
    double value;
    bool single;
    const char* expected;
  };
  // 12345678 needs eight digits, one more than a single is given, and so goes to exponent form,
  // while 1234567 just fits. The sum 0.1 + 0.2 is slightly above 0.3 as a double, and 15
  // significant digits hide the difference.
  const Case cases[] = {
      {0.99, true, " .99"},
      {-0.5, true, "-.5"},
      {2.34, true, " 2.34"},
      {0, false, " 0"},
      {12345678, true, " 1.234568E+07"},
      {1234567, true, " 1234567"},
      {0.1 + 0.2, false, " .3"},
      {1e-5, false, " 1E-05"},
      {350, false, " 350"},
      {-1.5e20, false, "-1.5E+20"},
  };
  ScopedNumericLocale locale(ScopedNumericLocale::Comma()); // point writing ignores it
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(c.single ? WritePointSingle(static_cast<float>(c.value)) : WritePointNumber(c.value),
              c.expected);
  }
}

TEST(WriteGeneralNumber, KeepsTheZeroAndUsesTheLocale) {
  {
    // The inner block ends this locale before the comma locale is set up.
    ScopedNumericLocale locale(ScopedNumericLocale::Point());
    EXPECT_EQ(WriteGeneralNumber(0.5), "0.5");
    EXPECT_EQ(WriteGeneralNumber(-3), "-3");
    // Seven digits give back 0.1; the same single widened to double and written with 15 digits
    // would show 0.100000001490116.
    EXPECT_EQ(WriteGeneralSingle(0.1f), "0.1");
  }
  ScopedNumericLocale locale(ScopedNumericLocale::Comma());
  EXPECT_EQ(WriteGeneralNumber(0.5), "0,5");
}

TEST(WritePrintNumber, BlankAroundLocaleSeparatorNoLeadingZero) {
  struct Case {
    double value;
    bool comma;
    const char* expected;
  };
  constexpr Case kCases[] = {
      {0.25, false, " .25 "},   {0.25, true, " ,25 "}, {-0.5, false, "-.5 "},
      {159, false, " 159 "},    {0, false, " 0 "},     {-45, true, "-45 "},
      {1e20, false, " 1E+20 "},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.expected);
    ScopedNumericLocale locale(c.comma ? ScopedNumericLocale::Comma()
                                       : ScopedNumericLocale::Point());
    EXPECT_EQ(WritePrintNumber(c.value), c.expected);
  }
}

TEST(AppendPrintZone, StartsEachItemAtTheNextFourteenColumnZone) {
  // Six characters long, so eight blanks bring the first item to column 14. The line is then 17
  // long, and the second item goes to column 28.
  std::string line = " 0  0 ";
  AppendPrintZone(line, " 1 ");
  EXPECT_EQ(line, " 0  0          1 ");
  AppendPrintZone(line, " 2 ");
  EXPECT_EQ(line.find(" 2 "), 28u);
  // The line ends exactly where the second zone starts, yet the item goes to column 28 and not 14.
  std::string full(14, 'x'); // a full zone moves on to the next one
  AppendPrintZone(full, "y");
  EXPECT_EQ(full.find('y'), 28u);
}

} // namespace
} // namespace tessaly

namespace tessaly {
namespace {

// The C library's number routines take the process locale's separator once the program has
// called setlocale; every writer here must give the same text whatever that locale is.
TEST(NumberWriters, GiveTheSameTextUnderAPointAndACommaProcessLocale) {
  struct Case {
    double value;
    const char* point_form; // WritePointNumber
    const char* positional; // WritePositional with 7 digits and a point
    const char* general;    // WriteGeneralNumber under the point locale
  };
  // With seven digits 12345678 rounds to 1234568 and a zero fills the last place, giving
  // "12345680". 1e-5 shows the forms parting: the positional text is written out in full while the
  // other two use an exponent.
  const Case kCases[] = {{1, " 1", "1", "1"},
                         {1.5, " 1.5", "1.5", "1.5"},
                         {250, " 250", "250", "250"},
                         {1e-5, " 1E-05", "0.00001", "1E-05"},
                         {-0.125, "-.125", "-0.125", "-0.125"},
                         {12345678, " 12345678", "12345680", "12345678"}};
  for (const auto kind : {ScopedProcessLocale::Kind::Point, ScopedProcessLocale::Kind::Comma}) {
    ScopedProcessLocale locale(kind);
    const bool comma = kind == ScopedProcessLocale::Kind::Comma;
    // Turns an expected point text into its form under the current locale. Replacing every point
    // is enough because these texts contain no grouping.
    const auto local = [comma](std::string text) {
      if (comma)
        std::replace(text.begin(), text.end(), '.', ',');
      return text;
    };
    for (const Case& c : kCases) {
      SCOPED_TRACE(std::string(c.point_form) + (comma ? " comma" : " point"));
      EXPECT_EQ(WritePointNumber(c.value), c.point_form);
      EXPECT_EQ(WritePositional(c.value, 7, "."), c.positional);
      EXPECT_EQ(WriteGeneralNumber(c.value), local(c.general));
      // Compares the two pattern writers with each other instead of with a fixed text: under the
      // comma locale "1.50" from the point writer has to match "1,50" from the locale writer.
      EXPECT_EQ(local(FormatPointPattern(c.value, "0.00")), FormatWithPattern(c.value, "0.00"));
    }
  }
}

} // namespace
} // namespace tessaly
