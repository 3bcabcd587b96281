/*
 * Pins down how input text is cut into lines and how a line's items become numbers. The reader
 * tests cover line ends, the length limit and repositioning; the scanner test runs a table of
 * lines through one double, int, double sequence.
 */
#include "line_reader.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace orvest {
namespace {

std::vector<std::string> all_lines(const std::string& text) {
  LineReader reader(text);
  std::vector<std::string> lines;
  std::string line;
  while (reader.read_line(line) == LineStatus::Read)
    lines.push_back(line);
  return lines;
}

TEST(LineReader, AcceptsEveryLineEnd) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(all_lines("a\r\nb\r\n"), (Lines{"a", "b"}));
  EXPECT_EQ(all_lines("a\nb\n"), (Lines{"a", "b"}));
  EXPECT_EQ(all_lines("a\rb\r"), (Lines{"a", "b"}));
  // CR LF ends the first line, the next LF ends an empty one, and the last line needs no end.
  EXPECT_EQ(all_lines("a\r\n\nb"), (Lines{"a", "", "b"}));
  EXPECT_EQ(all_lines("\n\n"), (Lines{"", ""}));
  EXPECT_EQ(all_lines(""), Lines{});
}

TEST(LineReader, RefusesALineLongerThanTheFormatAllows) {
  const std::string longest(LineReader::kMaxLineLength, '1');
  // The first line has exactly 253 characters and passes; the second has 254. It is refused twice
  // because the position stays put.
  LineReader reader(longest + "\r\n" + longest + "2\r\nnext\r\n");
  std::string line;
  EXPECT_EQ(reader.read_line(line), LineStatus::Read);
  EXPECT_EQ(line, longest);
  EXPECT_EQ(reader.read_line(line), LineStatus::TooLong);
  EXPECT_EQ(reader.read_line(line), LineStatus::TooLong);
}

TEST(LineReader, EndOfFileLeavesTheLineAloneAndSeekRereads) {
  LineReader reader("first\nsecond\n");
  std::string line;
  reader.read_line(line);
  // The mark lies just behind the first line end, at position 6, so seeking there yields the
  // second line again.
  const std::size_t mark = reader.position();
  reader.read_line(line);
  EXPECT_EQ(reader.read_line(line), LineStatus::EndOfFile);
  EXPECT_EQ(line, "second");
  reader.seek(mark);
  ASSERT_EQ(reader.read_line(line), LineStatus::Read);
  EXPECT_EQ(line, "second");
}

TEST(ItemScanner, StopsAtTheFirstItemThatDoesNotFit) {
  struct Case {
    const char* line;
    int converted;
    double first;
    int second;
    double third;
  };
  // Targets start at zero, so a zero after the failing item shows it was left untouched:
  // 99999999999 exceeds the int range, and the 4 behind it is not read.
  const Case kCases[] = {
      {"113.5 3 4.0 trailing words", 3, 113.5, 3, 4.0},
      {"  113  3\t4", 3, 113.0, 3, 4.0},
      {"113 x 4", 1, 113.0, 0, 0.0},
      {"113 3.7 4", 3, 113.0, 3, 0.7}, // as scanf: the int ends at the point
      {"113 99999999999 4", 1, 113.0, 0, 0.0},
      {"", 0, 0.0, 0, 0.0},
      {"SY", 0, 0.0, 0, 0.0},
      {"1e2 -7 +.5", 3, 100.0, -7, 0.5},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    const std::string line = c.line;
    ItemScanner items(line);
    double first = 0.0;
    int second = 0;
    double third = 0.0;
    EXPECT_EQ(items.read_all(first, second, third), c.converted);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(second, c.second);
    EXPECT_EQ(third, c.third);
  }
}

} // namespace
} // namespace orvest
