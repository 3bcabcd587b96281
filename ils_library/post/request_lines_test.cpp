/*
 * Checks the line reader on in-memory text with mixed line ends and with a limit shorter than the
 * line.
 */
#include "request_lines.h"

#include <sstream>

#include <gtest/gtest.h>

namespace lanvik {
namespace {

TEST(RequestLineReader, AcceptsEveryLineEndAndReturnsItAsLf) {
  std::istringstream in("one\r\ntwo\nthree\rfour");
  RequestLineReader lines(in);
  EXPECT_EQ(lines.read_line(255), "one\n");
  EXPECT_EQ(lines.read_line(255), "two\n");
  EXPECT_EQ(lines.read_line(255), "three\n");
  // Without a line end in the input, none is added.
  EXPECT_EQ(lines.read_line(255), "four");
  EXPECT_EQ(lines.read_line(255), "");
}

TEST(RequestLineReader, SplitsALineLongerThanTheLimitWithTheLineEndCounted) {
  std::istringstream in("abcdef\r\nxy\n");
  RequestLineReader lines(in);
  EXPECT_EQ(lines.read_line(3), "abc");
  EXPECT_EQ(lines.read_line(3), "def");
  // The limit was reached before CR LF, which therefore comes back as a line of its own.
  EXPECT_EQ(lines.read_line(3), "\n");
  EXPECT_EQ(lines.read_line(3), "xy\n");
}

} // namespace
} // namespace lanvik
