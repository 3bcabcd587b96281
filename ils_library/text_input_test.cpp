/*
 * Writes small files and reads them back, first as lines, then as numbers that run on over line
 * ends. The expected values follow the file's order, since each read starts where the last one
 * stopped.
 */
#include "text_input.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace lanvik {
namespace {

TEST(TextLineReader, AcceptsEveryLineEndAndLongLines) {
  test::TempFolder folder;
  const std::string long_path(400, 'p');
  // The two CRs after "four" are two line ends, so an empty line follows it. The long last line
  // has no end at all.
  test::write_file(folder.path() / "in.txt", "one\r\ntwo\nthree\rfour\r\r" + long_path);
  TextLineReader reader;
  ASSERT_TRUE(reader.open(folder.path() / "in.txt"));
  const char* expected[] = {"one", "two", "three", "four", ""};
  for (const char* line : expected) {
    ASSERT_TRUE(reader.read_line());
    EXPECT_EQ(reader.line(), line);
    EXPECT_TRUE(reader.line_had_end());
  }
  ASSERT_TRUE(reader.read_line());
  EXPECT_EQ(reader.line(), long_path) << "a long line is one line";
  EXPECT_FALSE(reader.line_had_end());
  EXPECT_FALSE(reader.read_line());

  reader.rewind();
  ASSERT_TRUE(reader.read_line());
  EXPECT_EQ(reader.line(), "one");
}

TEST(FreeFormatReader, ReadsAcrossLinesAndSkipsTheRestOfALine) {
  test::TempFolder folder;
  test::write_file(folder.path() / "in.txt", "1 2\n\n  3 4 rest\n5\nEN\n");
  TextLineReader lines;
  ASSERT_TRUE(lines.open(folder.path() / "in.txt"));
  FreeFormatReader numbers(lines);
  double value = 0;
  for (double expected : {1.0, 2.0, 3.0}) {
    ASSERT_TRUE(numbers.next_double(value));
    EXPECT_EQ(value, expected);
  }
  // Drops "4 rest", so the next number comes from the following line.
  numbers.skip_rest_of_line();
  ASSERT_TRUE(numbers.next_double(value));
  EXPECT_EQ(value, 5.0);
  // The line of the 5 is already used up; skipping drops only what is held and does not swallow
  // the "EN" line.
  numbers.skip_rest_of_line();
  EXPECT_FALSE(numbers.next_double(value)) << "a word is not a number";
}

} // namespace
} // namespace lanvik
