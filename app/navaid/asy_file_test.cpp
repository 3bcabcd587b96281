/*
 * Runs element lists through ParseAsyFile and then AsyToGridRows, comparing the cell texts an
 * editor grid would get. Asy builds a whole file around the lines a case varies, and
 * CentreElements adds element lines together with the rows expected from them. The first two tests
 * cover lists that convert, in a point and a comma locale; the last covers parser faults by line
 * number and feeds that parse but cannot be normalized.
 */
#include "navaid/asy_file.h"

#include <optional>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "navaid/asy_grid_rows.h"

namespace tessaly {
namespace {

constexpr double kFeetToFeet = 1.0;
// AsyToGridRows turns metres into feet before it applies its factor, so this one brings Y back to
// metres.
constexpr double kFeetToMetres = 0.3048;
const char* const kCourseColumns = "Num Y(m) SBO SBOph CSB CSBph";
const char* const kBothColumns = "Num Y SBO SBOph CSB CSBph cSBO cSBOph cCSB cCSBph";

std::vector<std::string> Asy(const std::string& count, const std::string& width,
                             const std::string& columns, const std::vector<std::string>& elements) {
  std::vector<std::string> lines{"Design tool output",
                                 "Test array",
                                 count,
                                 "110.10 MHz",
                                 "spacing",
                                 "1 deg",
                                 width,
                                 "0 dB",
                                 columns};
  lines.insert(lines.end(), elements.begin(), elements.end());
  return lines;
}

// Elements first..last, each of one CSB unit at the centre.
void CentreElements(int first, int last, std::vector<std::string>& lines,
                    std::vector<std::string>& rows) {
  // The file's SBO phase 0 is expected as 90.0, the editor's reference.
  for (int n = first; n <= last; ++n) {
    lines.push_back(std::to_string(n) + " 0 0 0 1 0");
    rows.push_back(std::to_string(n) + " L 0.00 0.00 0.00 1.00 0.0 0.00 90.0");
  }
}

std::vector<std::string> RowTexts(const std::vector<ArrayElementFields>& rows) {
  std::vector<std::string> texts;
  for (const ArrayElementFields& fields : rows) {
    std::string text = fields[0];
    for (std::size_t k = 1; k < fields.size(); ++k)
      text += " " + fields[k];
    texts.push_back(text);
  }
  return texts;
}

TEST(AsyFile, ReadsIntoTheEditorsCellTexts) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  std::vector<std::string> seven_lines, seven_rows, twelve_lines, twelve_rows;
  CentreElements(-3, 3, seven_lines, seven_rows);
  CentreElements(1, 12, twelve_lines, twelve_rows);
  // The largest CSB amplitude is 1.0, so the amplitudes keep their values; 1.5 m gives 4.92 ft and
  // 3 m gives 9.84 ft. SBO phases -90, 0 and 90 become 180, 90 and 0, while 45 stays.
  const std::vector<std::string> feed = {"-1 -1.5 0.25 -90 0.5 0", "0 0 0 0 1.0 15",
                                         "1 1.5 0.25 90 0.5 0", "2 3 0.5 45 0.25 -20"};

  struct Case {
    const char* name;
    std::vector<std::string> lines;
    double feet_to_working;
    const char* width;
    std::vector<std::string> course;
    // Empty when no clearance block may come out.
    std::optional<std::vector<std::string>> clearance;
  };
  // In the metres case the largest CSB is 0.5, so SBO 0.25 shows as 0.50. In the clearance case
  // each block is divided by its own largest CSB: 1.0 for the course and 0.4 for the clearance,
  // where SBO 0.1 becomes 0.25.
  const Case kCases[] = {
      {"width alone keeps its decimals",
       Asy("0", "2.5", kCourseColumns, {}),
       kFeetToFeet,
       "2.50",
       {},
       std::nullopt},
      {"width before a word is rounded to even",
       Asy("0", "2.5 deg", kCourseColumns, {}),
       kFeetToFeet,
       "2.00",
       {},
       std::nullopt},
      {"width 3.5 before a word",
       Asy("0", "3.5 deg", kCourseColumns, {}),
       kFeetToFeet,
       "4.00",
       {},
       std::nullopt},
      {"numbers as written, every side L", Asy("7", "4", kCourseColumns, seven_lines), kFeetToFeet,
       "4.00", seven_rows, std::nullopt},
      {"count before a word", Asy("12 elements", "4", kCourseColumns, twelve_lines), kFeetToFeet,
       "4.00", twelve_rows, std::nullopt},
      {"feed normalized, SBO phases turned, Y in feet",
       Asy("4", "4", kCourseColumns, feed),
       kFeetToFeet,
       "4.00",
       {"-1 L 0.00 -4.92 0.00 0.50 0.0 0.25 180.0", "0 L 0.00 0.00 0.00 1.00 15.0 0.00 90.0",
        "1 L 0.00 4.92 0.00 0.50 0.0 0.25 0.0", "2 L 0.00 9.84 0.00 0.25 -20.0 0.50 45.0"},
       std::nullopt},
      {"Y in metres",
       Asy("1", "4", kCourseColumns, {"1 1.5 0.25 -90 0.5 0"}),
       kFeetToMetres,
       "4.00",
       {"1 L 0.00 1.50 0.00 1.00 0.0 0.50 180.0"},
       std::nullopt},
      {"seven fields on line 9 bring the clearance block",
       Asy("2", "4", "Num Y SBO SBOph CSB CSBph cSBO",
           {"1 0 0.25 -90 0.5 0 0.1 0 0.2 -30", "2 0 0 0 1.0 0 0.2 90 0.4 -30"}),
       kFeetToFeet,
       "4.00",
       {"1 L 0.00 0.00 0.00 0.50 0.0 0.25 180.0", "2 L 0.00 0.00 0.00 1.00 0.0 0.00 90.0"},
       std::vector<std::string>{"1 L 0.00 0.00 0.00 0.50 -30.0 0.25 90.0",
                                "2 L 0.00 0.00 0.00 1.00 -30.0 0.50 0.0"}},
      {"nothing after the last element is read",
       Asy("1", "4", kCourseColumns, {"1 0 0 0 1 0", "trailing words"}),
       kFeetToFeet,
       "4.00",
       {"1 L 0.00 0.00 0.00 1.00 0.0 0.00 90.0"},
       std::nullopt},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    auto parsed = ParseAsyFile(c.lines);
    // The message may read the AsyFault because it is evaluated when the check fails, and the
    // variant then holds one.
    ASSERT_TRUE(std::holds_alternative<AsyFile>(parsed))
        << std::get<AsyFault>(parsed).line << ": " << std::get<AsyFault>(parsed).reason;
    EXPECT_EQ(std::get<AsyFile>(parsed).description, "Test array");
    auto rows = AsyToGridRows(std::get<AsyFile>(parsed), c.feet_to_working);
    ASSERT_TRUE(std::holds_alternative<AsyGridRows>(rows)) << std::get<std::string>(rows);
    const AsyGridRows& grid = std::get<AsyGridRows>(rows);
    EXPECT_EQ(grid.clearance_width, c.width);
    EXPECT_EQ(RowTexts(grid.course), c.course);
    // Ends the test before a missing block could be dereferenced below.
    ASSERT_EQ(grid.clearance.has_value(), c.clearance.has_value());
    if (c.clearance) {
      EXPECT_EQ(RowTexts(*grid.clearance), *c.clearance);
    }
  }
}

TEST(AsyFile, CommaLocaleReadsTheSameList) {
  // Fields part at blanks, which leaves the comma free as the decimal sign: 0,25 / 0,5 = 0,50.
  std::vector<std::string> lines = Asy("1", "2,5", kCourseColumns, {"-1 -1,5 0,25 -90 0,5 0"});
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  auto parsed = ParseAsyFile(lines);
  ASSERT_TRUE(std::holds_alternative<AsyFile>(parsed)) << std::get<AsyFault>(parsed).reason;
  auto rows = AsyToGridRows(std::get<AsyFile>(parsed), kFeetToFeet);
  ASSERT_TRUE(std::holds_alternative<AsyGridRows>(rows));
  EXPECT_EQ(std::get<AsyGridRows>(rows).clearance_width, "2,50");
  EXPECT_EQ(RowTexts(std::get<AsyGridRows>(rows).course),
            std::vector<std::string>{"-1 L 0,00 -4,92 0,00 1,00 0,0 0,50 180,0"});
}

TEST(AsyFile, FaultsNameTheirLineAndUnnormalizableFeedIsRefused) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  std::vector<std::string> hundred_lines, hundred_rows;
  // All hundred element lines are supplied, so the count itself is what gets refused; 99 is the
  // limit.
  CentreElements(1, 100, hundred_lines, hundred_rows);
  std::vector<std::string> short_file = Asy("0", "4", kCourseColumns, {});
  short_file.pop_back();
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    std::size_t line;
  };
  const Case kCases[] = {
      {"eight lines", short_file, 9},
      {"a word for the count", Asy("three", "4", kCourseColumns, {}), 3},
      {"more elements than grid rows", Asy("100", "4", kCourseColumns, hundred_lines), 3},
      {"a negative count", Asy("-1", "4", kCourseColumns, {}), 3},
      {"a width that is a word first", Asy("0", "deg 4", kCourseColumns, {}), 7},
      {"ends before the last element", Asy("2", "4", kCourseColumns, {"1 0 0 0 1 0"}), 11},
      {"a word in a position", Asy("1", "4", kCourseColumns, {"1 zero 0 0 1 0"}), 10},
      {"clearance columns missing", Asy("1", "4", kBothColumns, {"1 0 0 0 1 0"}), 10},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    auto parsed = ParseAsyFile(c.lines);
    ASSERT_TRUE(std::holds_alternative<AsyFault>(parsed));
    EXPECT_EQ(std::get<AsyFault>(parsed).line, c.line);
  }

  // These lists parse. The first has CSB amplitudes 0 and -1, so none is positive; the second has
  // a good course block but a clearance CSB of 0, which is enough to refuse the whole file.
  const std::vector<std::string> zero_feeds[] = {
      Asy("2", "4", kCourseColumns, {"1 0 0.5 0 0 0", "2 0 0.5 0 -1 0"}),
      Asy("1", "4", kBothColumns, {"1 0 0 0 1 0 0.5 0 0 0"})};
  for (const auto& lines : zero_feeds) {
    auto parsed = ParseAsyFile(lines);
    ASSERT_TRUE(std::holds_alternative<AsyFile>(parsed));
    EXPECT_TRUE(
        std::holds_alternative<std::string>(AsyToGridRows(std::get<AsyFile>(parsed), kFeetToFeet)));
  }
}

} // namespace
} // namespace tessaly
