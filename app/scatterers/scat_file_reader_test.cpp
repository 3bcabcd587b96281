/*
 * Runs ReadScatFile on small files held as lists of lines: conversions between units and tables,
 * loads that stop midway, files of the wrong form and a full table. The first two tests loop over
 * named cases, and SCOPED_TRACE puts the case's name into a failure. Each test first fixes the
 * numeric locale, because numbers are read and formatted by locale and the expected texts use a
 * decimal point.
 */
#include "scatterers/scat_file_reader.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/number_text.h"
#include "scatterers/scat_editor_modes.h"

namespace tessaly {
namespace {

// Builds a request with room for 100 rows at 110 MHz, so that a case states only what it is about.
// With dist_units left at 0 the table is in feet; 1 makes it metres.
ScatFileReadRequest Request(uint8_t mode, uint8_t opened_mode, uint8_t navaid_type,
                            std::vector<std::string> lines, uint8_t dist_units = 0) {
  ScatFileReadRequest request;
  request.mode = mode;
  request.opened_mode = opened_mode;
  request.navaid_type = navaid_type;
  request.navaid_frequency_mhz = 110;
  request.dist_units = dist_units;
  request.free_rows = 100;
  request.file_name = "T.PSC";
  request.lines = std::move(lines);
  return request;
}

// One row read from a file, compared with the cells that matter.
struct RowCase {
  const char* what;
  ScatFileReadRequest request;
  std::vector<std::pair<int, std::string>> cells; // data column, text
};

TEST(ReadScatFile, ConvertsRecordsIntoTheTable) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  const double feet_per_metre = 3.280839895013123;
  // Wavelength at 110 MHz, about 8.94 feet. One wavelength in a metre table is then 8.94 / 3.28,
  // which shows as 2.73.
  const double wavelength_ft = 983571056.426512 / 110e6;
  // The same two-decimal pattern that the reader uses for plate cells, so expected and actual
  // values round alike: 10 metres give 32.81 in both.
  const auto fmt = [](double v) { return FormatWithPattern(v, "####0.00"); };
  // A case lists only the columns it is about. The metre card shows that item 6 is scaled, 2
  // becoming 6.56, while item 7 stays 7.50. The wire card keeps three decimals in the plate table,
  // and the plate card's 5 and 10 add up to 15.00 at both wire ends.
  const std::vector<RowCase> cases{
      {"metre card into a feet table",
       Request(1, 1, 0,
               {"CM  A.PSC       d", "SP    wall", "    m    1    1    2",
                "        10    20    30    40    1    2    7.5"}),
       {{1, "sub"},
        {2, "ft"},
        {3, "concrete"},
        {4, fmt(10 * feet_per_metre)},
        {9, fmt(2 * feet_per_metre)},
        {10, "7.50"},
        {11, "wall"}}},
      {"wavelength card at 110 MHz into a metre table",
       Request(1, 1, 0,
               {"CM  A.PSC       d", "SP    ", "    W    0    1    9",
                "        1    0    0    0    0    0    0"},
               1),
       {{1, "add"}, {2, "m"}, {3, "rock"}, {4, fmt(wavelength_ft / feet_per_metre)}}},
      {"three-item card line",
       Request(1, 1, 0,
               {"CM  A.PSC    (none)", "SP  imported", "    F    0    0",
                "   1.00   2.00   3.00   4.00   0.00  10.00   0.00"}),
       {{1, "add"}, {2, "ft"}, {3, "steel"}, {9, "10.00"}, {11, "imported"}}},
      {"nautical miles from the delimited-text loader",
       Request(1, 1, 0, {"CM  A.PSC  d", "SP     x", "    n    0    1    0", "    1 0 0 0 0 0 0"}),
       {{4, "6076.00"}}},
      {"VOR material 11",
       Request(3, 3, 2, {"\"A.PSC\" \"\"", " 1  1 11  c", " 0 0 0 0 0 0 0 0"}),
       {{1, "add"}, {2, "soil"}, {7, "yes"}, {12, "c"}}},
      {"VOR material 0",
       Request(3, 3, 2, {"\"A.PSC\" \"\"", " 2  2  0", " 0 0 0 0 0 0 0 0"}),
       {{1, "sub"}, {2, "soil"}, {7, "no"}, {12, ""}}},
      {"VOR material 12 in a TACAN scenario",
       Request(3, 3, 3, {"\"A.PSC\" \"\"", " 1  3 12", " 0 0 0 0 0 0 0 0"}),
       {{2, "soil"}, {7, "3"}}},
      {"wire card into the plate table",
       Request(2, 1, 0,
               {"CM  W.WSC       d", "SW    line", "    f    0    0    0",
                "    1    2    3    4    40    35    0.1"}),
       {{1, "add"},
        {2, "ft"},
        {3, "steel"},
        {4, "1.000"},
        {7, "4.000"},
        {8, "40.000"},
        {9, "35.000"},
        {10, "0.00"},
        {11, "line"}}},
      {"plate card into the wire table",
       Request(1, 2, 0,
               {"CM  P.PSC       d", "SP    top", "    f    0    1    0",
                "    1    2    3    4    5    10    0"}),
       {{1, "1.00"},
        {2, "2.00"},
        {3, "15.00"},
        {4, "3.00"},
        {5, "4.00"},
        {6, "15.00"},
        {7, "0.05"},
        {8, "top"}}},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.what);
    const ScatFileReadResult result = ReadScatFile(c.request);
    // Checked before the rows, so that a stopped load shows its message rather than just a wrong
    // row count. A failed ASSERT also ends the test, leaving the later cases unrun.
    ASSERT_EQ(result.error, "");
    ASSERT_EQ(result.rows.size(), 1u);
    // Columns count from 1 and the row's cells from 0. at() throws if the row is narrower than the
    // case expects.
    for (const auto& [column, text] : c.cells)
      EXPECT_EQ(result.rows[0].at(column - 1), text) << "column " << column;
  }
}

TEST(ReadScatFile, StopsAtTheLineThatCannotBeReadAndKeepsEarlierRows) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  const std::vector<std::string> good_card{"SP    a", "    f    0    1    0",
                                           "    1    2    3    4    5    6    7"};
  struct Case {
    const char* what;
    std::vector<std::string> tail; // after the header and one good card
    std::size_t rows;
    const char* message_part; // empty: no error
  };
  const Case cases[] = {
      {"value that is no number",
       {"SP    b", "    f    0    1    0", "    1    x    3    4    5    6    7"},
       1,
       "line 7: \"x\" is not a number"},
      {"short card line 2", {"SP    b", "    f    0", "    1 2 3 4 5 6 7"}, 1, "line 6"},
      {"file ends inside a card", {"SP    b", "    f    0    1    0"}, 1, "ends inside"},
      {"trailing blank lines", {"", "   ", ""}, 1, ""},
      {"a card of another kind is skipped",
       {"SW    w", "    f    0    0    0", "    1 2 3 4 5 6 7", "SP    c", "    f    0    1    0",
        "    1 2 3 4 5 6 7"},
       2,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines{"CM  A.PSC       d"};
    lines.insert(lines.end(), good_card.begin(), good_card.end());
    lines.insert(lines.end(), c.tail.begin(), c.tail.end());
    const ScatFileReadResult result = ReadScatFile(Request(1, 1, 0, lines));
    EXPECT_EQ(result.rows.size(), c.rows);
    // A load counts as finished exactly in the cases that expect no message, including the ones
    // with trailing blank lines or a skipped card.
    EXPECT_EQ(result.finished, *c.message_part == '\0');
    if (*c.message_part) {
      EXPECT_NE(result.error.find(c.message_part), std::string::npos) << result.error;
    } else {
      EXPECT_EQ(result.error, "");
    }
    if (c.rows == 2) {
      // Index 10 is column 11, the comment. It shows that the second row came from the card after
      // the skipped one.
      EXPECT_EQ(result.rows[1][10], "c");
    }
  }
}

TEST(ReadScatFile, RefusesAFileOfTheOtherFormAndStopsWhenTheTableIsFull) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  // The header stays unset because the form is checked before the header is read. The cut-off card
  // does not matter either, as no record is looked at.
  const ScatFileReadResult card_in_vor =
      ReadScatFile(Request(3, 3, 2, {"CM  A.PSC       d", "SP    a"}));
  EXPECT_FALSE(card_in_vor.header);
  EXPECT_NE(card_in_vor.error.find("ILS card form"), std::string::npos);
  const ScatFileReadResult vor_in_ils =
      ReadScatFile(Request(1, 1, 0, {"\"A.PSC\" \"\"", " 1  1  1", " 0 0 0 0 0 0 0 0"}));
  EXPECT_NE(vor_in_ils.error.find("VOR form"), std::string::npos);
  // The card form starts "CM " with a blank; a VOR file's name may start "CM".
  const ScatFileReadResult named_cm = ReadScatFile(
      Request(4, 4, 2, {"CMNKS.CSC     tanks", " 3  2  1", " 100 45 0 0 10 20 0 0 0 90"}));
  EXPECT_EQ(named_cm.error, "");
  ASSERT_TRUE(named_cm.header);
  EXPECT_EQ(named_cm.header->name, "CMNKS");
  EXPECT_EQ(named_cm.rows.size(), 1u);

  ScatFileReadRequest full = Request(
      5, 5, 2, {"W.WSC         d", " 6  2  1", " 0 1 2 3 4 5 6 7", " 6  2  1", " 0 1 2 3 4 5 6 7"});
  // Room for one of the two records: the second is left unread, which shows as finished being
  // false with no error text.
  full.free_rows = 1;
  const ScatFileReadResult result = ReadScatFile(full);
  EXPECT_EQ(result.rows.size(), 1u);
  EXPECT_FALSE(result.finished);
  EXPECT_EQ(result.error, "");
}

} // namespace
} // namespace tessaly
