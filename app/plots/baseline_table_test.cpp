/*
 * Checks how the baseline table's cells become numbers and file lines, and how file bytes become
 * points again, mainly at the limits: the first incomplete row, the 3000-row table, the decimal
 * signs of two locales and malformed files. Tests that depend on the decimal sign set a scoped
 * locale for each case, so nothing carries over to the next.
 */
#include "plots/baseline_table.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/run_time_error.h"

namespace tessaly {
namespace {

TEST(BaselineTable, TheBaselineEndsAtTheFirstIncompleteRow) {
  EXPECT_EQ(CompleteBaselineRows({{"3", "1"}, {"2", "1"}, {"1", "1"}, {"", ""}, {"0", "1"}}), 3u);
  EXPECT_EQ(CompleteBaselineRows({{"3", "1"}, {"2", ""}, {"1", "1"}}), 1u);
  EXPECT_EQ(CompleteBaselineRows({{" ", "1"}}), 0u);
  // One row more than the table holds; the count stops at 3000 although row 3001 is complete.
  std::vector<BaselineRow> full(3001, {"1", "1"});
  EXPECT_EQ(CompleteBaselineRows(full), 3000u);
}

TEST(BaselineTable, CellsReadWithAPointOrTheLocaleSeparator) {
  struct Case {
    NumericLocale locale;
    const char* text;
    float expected;
  };
  const Case cases[] = {
      {ScopedNumericLocale::Point(), "500.5", 500.5f},  {ScopedNumericLocale::Point(), "2,5", 2.5f},
      {ScopedNumericLocale::Comma(), "500.5", 500.5f},  {ScopedNumericLocale::Comma(), "2,5", 2.5f},
      {ScopedNumericLocale::Comma(), " -.25 ", -0.25f},
  };
  for (const Case& c : cases) {
    // Takes effect for this pass of the loop only, so the text is read under the case's own
    // locale.
    ScopedNumericLocale locale(c.locale);
    EXPECT_FLOAT_EQ(ReadBaselineCell(c.text), c.expected) << c.text;
  }
  EXPECT_THROW(ReadBaselineCell("abc"), RunTimeError);
}

TEST(BaselineTable, ValuesShowWithAPointAndNoLeadingZero) {
  EXPECT_EQ(BaselineCellText(1000), "1000");
  EXPECT_EQ(BaselineCellText(-2.5f), "-2.5");
  EXPECT_EQ(BaselineCellText(0.25f), ".25");
  EXPECT_EQ(BaselineCellText(-0.25f), "-.25");
  // Seven significant digits are kept: 123.456789 is rounded to 123.4568.
  EXPECT_EQ(BaselineCellText(123.456789f), "123.4568");
}

TEST(BaselineTable, SaveWritesCompleteRowsWithAPointAndNamesABadRow) {
  for (const NumericLocale& form : {ScopedNumericLocale::Point(), ScopedNumericLocale::Comma()}) {
    ScopedNumericLocale locale(form);
    // The first Y cell uses the locale's own sign, while the file has to be the same for both. The
    // row with the empty X ends the baseline, so the complete row after it is not written.
    const BaselineFileText file =
        ComposeBaselineFile({{"1000", form.DecimalSeparator == "," ? "2,5" : "2.5"},
                             {" 500 ", "-.5"},
                             {"0.25", "0"},
                             {"", "7"},
                             {"-100", "1"}});
    EXPECT_EQ(file.bad_row, 0);
    EXPECT_EQ(file.bytes, "1000,2.5\r\n500,-.5\r\n.25,0\r\n");
  }
  const BaselineFileText bad = ComposeBaselineFile({{"1000", "5"}, {"900", "x5"}});
  EXPECT_EQ(bad.bad_row, 2);
  EXPECT_EQ(bad.bad_text, "x5");
  EXPECT_TRUE(bad.bytes.empty());
}

TEST(BaselineTable, FileReadsPairsSeparatedByCommasAndLineEnds) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::pair<float, float>> points;
    bool failed;
  };
  const Case cases[] = {
      {"CR LF lines", "1000,5\r\n500,-2.5\r\n", {{1000, 5}, {500, -2.5f}}, false},
      {"LF and CR lines, no last line end",
       "1000,5\n500,-2.5\r.25,1",
       {{1000, 5}, {500, -2.5f}, {.25f, 1}},
       false},
      {"a line end separates too", "1000\r\n5\r\n", {{1000, 5}}, false},
      {"empty lines hold nothing", "\r\n1000,5\r\n\r\n", {{1000, 5}}, false},
      {"a value that is no number", "1000,5\r\n500,x\r\n3,3\r\n", {{1000, 5}}, true},
      {"a point without its Y", "1000,5\r\n500\r\n", {{1000, 5}}, true},
      {"an empty field", "1000,\r\n", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BaselineFilePoints read = ReadBaselineFile(c.bytes);
    EXPECT_EQ(read.failed, c.failed);
    EXPECT_EQ(read.points, c.points);
  }
}

TEST(BaselineTable, AFileLongerThanTheTableFillsItAndFails) {
  std::string bytes;
  for (int k = 0; k < 3001; ++k)
    bytes += std::to_string(5000 - k) + ",1\r\n";
  const BaselineFilePoints read = ReadBaselineFile(bytes);
  // The 3001st pair finds the table full and sets the failure, but the 3000 read before stay. The
  // last of these is k = 2999, so its X is 5000 - 2999 = 2001.
  EXPECT_TRUE(read.failed);
  ASSERT_EQ(read.points.size(), 3000u);
  EXPECT_FLOAT_EQ(read.points.back().first, 2001);
}

} // namespace
} // namespace tessaly
