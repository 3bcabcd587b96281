/*
 * Checks item reading, two-character commands and trimming on short literal lines. The expected
 * values cover both what is read and what must stay unchanged after a refused item.
 */
#include "line_scan.h"

#include <gtest/gtest.h>

namespace lanvik {
namespace {

TEST(ScanItems, StopsAtTheFirstItemThatDoesNotFitAndIgnoresExtras) {
  int count = 0;
  std::string spacing, amplitude, phase;
  EXPECT_EQ(scan_items("  5 F\tD  R extra words", count, spacing, amplitude, phase), 4);
  EXPECT_EQ(count, 5);
  EXPECT_EQ(spacing, "F");
  EXPECT_EQ(phase, "R");

  // The 7 in z shows that a variable after the refused item is not written.
  double x = 0, y = 0, z = 7;
  EXPECT_EQ(scan_items("1.5 abc 3", x, y, z), 1); // "abc" is not a number: y and z not read
  EXPECT_EQ(x, 1.5);
  EXPECT_EQ(z, 7);

  int flag = 9;
  EXPECT_EQ(scan_items("12abc", flag, spacing), 2); // a number ends where its digits end
  EXPECT_EQ(flag, 12);
  // The next item starts right after the digits, with no blank needed between them.
  EXPECT_EQ(spacing, "abc");

  EXPECT_EQ(scan_items("", x), 0);
  EXPECT_EQ(scan_items("nan inf 1e999", x), 0) << "non-finite numbers are not numbers";
  EXPECT_EQ(scan_items("99999999999", flag), 0) << "beyond the int range";
}

TEST(CommandWord, TakesTwoCharactersOfTheFirstWord) {
  struct Case {
    const char* line;
    const char* word;
  };
  constexpr Case cases[] = {
      {"SY", "SY"}, {"  sy   more", "sy"}, {"SYSTEM", "SY"}, {"S Y", "S"}, {"", ""}, {" \t", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(command_word(c.line), c.word);
  }
  EXPECT_TRUE(is_command("sY", "SY"));
  EXPECT_FALSE(is_command("S", "SY"));
}

TEST(Trim, RemovesControlCodesAndBlanksButKeepsNonAsciiLetters) {
  EXPECT_EQ(trim("  C:/profiles/run.flt  \r\n"), "C:/profiles/run.flt");
  EXPECT_EQ(trim("\xC4pfel\xE9"), "\xC4pfel\xE9");
  // The length is given because the text starts with a zero byte, where a plain C string would
  // end.
  EXPECT_EQ(trim(std::string("\0\x1F x \x20", 5)), "x");
  EXPECT_EQ(trim("   "), "");
}

} // namespace
} // namespace lanvik
