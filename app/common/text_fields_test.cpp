#include "common/text_fields.h"

#include <gtest/gtest.h>

#include <string>

#include "common/run_time_error.h"

namespace tessaly {
namespace {

struct FieldCase {
  const char* text;
  int index;
  const char* delimiter;
  const char* expected;
};

TEST(GetField, TakesFieldsWithRunsWrapAroundAndEdgeDelimiters) {
  const FieldCase cases[] = {
      {"  a   b  c ", 2, " ", "b"}, // runs of blanks count as one
      {"a,b,c", 1, ",", "a"},
      {"a,b,c", 3, ",", "c"},
      {"a,b,c", 4, ",", "b"}, // past the last field the scan starts again at field 2
      {"a,b,c", 5, ",", "c"},
      {"a,b,c", 6, ",", "b"},
      {"a,b,c", 0, ",", ""},
      {"abc", 0, ",", "abc"}, // no delimiter: the whole text for any index
      {"abc", 7, ",", "abc"},
      {",abc", 1, ",", ",abc"}, // a delimiter in character 1 belongs to the first field
      {",abc", 3, ",", ",abc"},
      {",a,b", 1, ",", ",a"},
      {",a,b", 2, ",", "b"},
      {",a,b", 3, ",", "a"}, // the second pass sees the delimiter in character 1
      {",a,b", 4, ",", "b"},
      {"a,,b", 2, ",", "b"},
      {"a,", 2, ",", ""}, // a trailing delimiter adds an empty field
      {"x;;y", 2, ";;", "y"},
      {"x;;;;y", 2, ";;", "y"}, // the overlapping occurrence counts as a run
      {"xababy", 2, "ab", ""},  // consecutive occurrences enclose an empty field
      {"xababy", 3, "ab", "y"},
      {"aXbxc", 2, "x", "b"}, // present exactly, then searched ignoring case
      {"aXb", 2, "x", "aXb"}, // present only in another case: no delimiter
      {"a, b", 2, ",", " b"}, // a field keeps the blanks next to its delimiter
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " #" + std::to_string(c.index));
    std::string text = c.text;
    EXPECT_EQ(GetField(text, c.index, c.delimiter), c.expected);
  }
}

TEST(GetField, WritesTheTrimmedTextBack) {
  std::string text = "  a   b  c ";
  GetField(text, 2, " ");
  EXPECT_EQ(text, "a   b  c");
  std::string no_delimiter = " abc ";
  EXPECT_EQ(GetField(no_delimiter, 1, ","), "abc");
  EXPECT_EQ(no_delimiter, "abc");
}

TEST(GetField, EightBitPositionsLoseFieldsBeyondCharacter255) {
  // 300 characters; all delimiters before character 200.
  std::string line = "a,b,c," + std::string(294, 'z');
  std::string text = line;
  EXPECT_EQ(GetField(text, 1, ","), "a");
  EXPECT_EQ(GetField(text, 3, ","), "c");
  EXPECT_EQ(GetField(text, 4, ","), ""); // its end lies beyond character 255
  EXPECT_EQ(ProgramError().Number, 0);   // the overflow was trapped and cleared
  EXPECT_EQ(GetFieldLong(text, 4, ","), std::string(294, 'z'));
}

TEST(GetFieldLong, TakesLinesOfAMultiLineText) {
  std::string text = "first\r\nsecond\r\n\r\nfourth";
  EXPECT_EQ(GetFieldLong(text, 2, "\r\n"), "second");
  EXPECT_EQ(GetFieldLong(text, 3, "\r\n"), "");
  EXPECT_EQ(GetFieldLong(text, 4, "\r\n"), "fourth");
}

TEST(GetFieldLong, IndexZeroRaisesInvalidArgumentAndAStandingErrorEmptiesTheResult) {
  std::string text = "a,b";
  try {
    GetFieldLong(text, 0, ",");
    FAIL() << "expected the invalid-argument error";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.Number(), kErrInvalidArgument);
  }
  ProgramError().Clear();
  ProgramError().Number = kErrOverflow; // an error the caller let stand
  EXPECT_EQ(GetFieldLong(text, 1, ","), "");
  EXPECT_EQ(ProgramError().Number, 0);
}

TEST(CountFields, CountsAsTheFirstPassOfGetField) {
  struct Case {
    const char* text;
    const char* delimiter;
    int expected;
  };
  const Case cases[] = {
      {"a,b,", ",", 3}, {"abc", ",", 1},      {",a", ",", 1},    {"a,", ",", 2},
      {"a,,b", ",", 2}, {"a  b   c", " ", 3}, {"x;;y", ";;", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string text = c.text;
    EXPECT_EQ(CountFields(text, c.delimiter), c.expected);
  }
  std::string padded = " a,b ";
  CountFields(padded, ",");
  EXPECT_EQ(padded, "a,b");
  std::string beyond = std::string(260, 'x') + ",y";
  EXPECT_EQ(CountFields(beyond, ","), 1); // the overflow gives 1
}

TEST(GetQuotedField, FindsPairsAndIgnoresAnUnpairedQuote) {
  const std::string two = "\"a\" \"b\"";
  EXPECT_EQ(GetQuotedField(two, 1), "a");
  EXPECT_EQ(GetQuotedField(two, 2), "b");
  EXPECT_EQ(GetQuotedField(two, 3), "");
  const std::string odd = two + "\"";
  EXPECT_EQ(GetQuotedField(odd, 1), "a");
  EXPECT_EQ(GetQuotedField(odd, 2), "");     // five quotes reach only one pair
  EXPECT_EQ(GetQuotedField("\"a\"", 1), ""); // shorter than four characters
  EXPECT_EQ(GetQuotedField("x \"\" y", 1), "");
}

TEST(CountOccurrences, CountsOverlapsAndFoldsCaseOnRequest) {
  EXPECT_EQ(CountOccurrences("aaa", "aa", true), 2);
  EXPECT_EQ(CountOccurrences("", "a", true), 0);
  EXPECT_EQ(CountOccurrences("ab", "abc", true), 0);
  EXPECT_EQ(CountOccurrences("abc", "", true), 4);
  EXPECT_EQ(CountOccurrences("AbAB", "ab", true), 0);
  EXPECT_EQ(CountOccurrences("AbAB", "ab", false), 2);
}

TEST(SpacesToUnderscores, ConvertsUpTo255CharactersThenOverflows) {
  std::string short_text = "a b c";
  SpacesToUnderscores(short_text);
  EXPECT_EQ(short_text, "a_b_c");

  std::string exactly_255(255, ' ');
  EXPECT_THROW(SpacesToUnderscores(exactly_255), RunTimeError);
  EXPECT_EQ(exactly_255, std::string(255, '_')); // converted before the overflow

  std::string longer(256, ' ');
  EXPECT_THROW(SpacesToUnderscores(longer), RunTimeError);
  EXPECT_EQ(longer, std::string(256, ' '));
  ProgramError().Clear();
}

TEST(StripQuotes, RemovesOneQuoteAtEachEndAndTrimsOnlyTheResult) {
  std::string text = "\" x \"";
  EXPECT_EQ(StripQuotes(text), "x");
  EXPECT_EQ(text, " x ");
  std::string single = "\"";
  EXPECT_EQ(StripQuotes(single), "");
  std::string unquoted = " y";
  EXPECT_EQ(StripQuotes(unquoted), "y");
  EXPECT_EQ(unquoted, " y");
}

TEST(PadToWidth, PlacesTheTextInItsColumn) {
  EXPECT_EQ(PadLeftToWidth("ab", 5), "ab   ");
  EXPECT_EQ(PadToWidth("ab", 5), "   ab");
  EXPECT_EQ(PadLeftToWidth("", 5), "");
  EXPECT_EQ(PadToWidth("", 5), "");
  EXPECT_EQ(PadLeftToWidth("abcdef", 3), "abc");
  EXPECT_EQ(PadToWidth("abcdef", 3), "abc");
  EXPECT_THROW(PadToWidth(std::string(256, 'x'), 5), RunTimeError);
  ProgramError().Clear();
}

TEST(CheckNumericChars, GivesTheLastCharacterOfANumberText) {
  EXPECT_EQ(CheckNumericChars("12,5"), "5");
  EXPECT_EQ(CheckNumericChars("-1.5+"), "+");
  EXPECT_EQ(CheckNumericChars("1e5"), "0");
  EXPECT_EQ(CheckNumericChars(""), "0");
}

TEST(SplitNumberPrefix, SplitsAtTheFirstCharacterOutsideTheNumber) {
  uint8_t position = 99;
  std::string rest = "x";
  SplitNumberPrefix("12.5ft", position, rest);
  EXPECT_EQ(position, 5);
  EXPECT_EQ(rest, "ft");
  SplitNumberPrefix("-3", position, rest);
  EXPECT_EQ(position, 0);
  EXPECT_EQ(rest, "");
  SplitNumberPrefix("", position, rest);
  EXPECT_EQ(position, 0);
  EXPECT_THROW(SplitNumberPrefix(std::string(255, '1'), position, rest), RunTimeError);
  EXPECT_THROW(SplitNumberPrefix(std::string(256, 'a'), position, rest), RunTimeError);
  SplitNumberPrefix(std::string(254, '1') + "m", position, rest);
  EXPECT_EQ(position, 255);
  ProgramError().Clear();
}

} // namespace
} // namespace tessaly
