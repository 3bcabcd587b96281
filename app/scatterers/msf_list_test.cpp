/*
 * These tests run the list writer, its check for unwritable cells and the reader against in-memory
 * scatterer tables. Writing is compared with fixture bytes, and reading with expected rows, under
 * both decimal point and decimal comma. Each test sets the numeric locale before it touches the
 * list functions, because zeros and separators follow the locale in force at that moment. A table
 * built with 101 rows has data rows 1 to 100, since row 0 is not part of the list.
 */
#include "scatterers/msf_list.h"

#include <cstring>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/text_lines.h"
#include "scatterers/scat_table_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::MemoryScatTable;

const fs::path kTestData = SCATTERERS_TESTDATA;

// Puts CR LF after each line, the last one included, so the result can be compared byte for byte
// with a list file read whole.
std::string Joined(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines)
    bytes += line + "\r\n";
  return bytes;
}

// A used VOR plate with description and four numbers, then a row whose use flag,
// kind, description and numeric cells are empty.
void FillFixtureRows(MemoryScatTable& table, const std::string& decimal) {
  // The lower-case flag, the padded name and the leading blanks are deliberate input: the writer
  // must trim the cells and put the flag in upper case to match the fixture. Row 2 mixes empty and
  // blank-only cells, which must come out alike.
  table.Fill(1, {"x", "VP ", "Hangar3                       ", " Hangar north wall ",
                 "120" + decimal + "5", " -35" + decimal + "25", "4" + decimal + "0",
                 "12" + decimal + "50"});
  table.Fill(2, {" ", "", "Mast7", "", "", "", "  ", ""});
}

// Ties together the settings that belong to one locale: the delimiter passed to the writer, the
// decimal symbol typed in the cells and the fixture both must produce.
struct LocaleCase {
  const char* name;
  NumericLocale locale;
  const char* delimiter;
  const char* decimal;
  const char* fixture;
};

const LocaleCase kLocales[] = {
    {"point", ScopedNumericLocale::Point(), ",", ".", "scat_list_point.msf"},
    {"comma", ScopedNumericLocale::Comma(), "/\\", ",", "scat_list_comma.msf"},
};

TEST(MsfListTest, SavedBytesEqualTheFixtureOfTheLocale) {
  for (const LocaleCase& c : kLocales) {
    SCOPED_TRACE(c.name);
    // The writer asks for the decimal symbol when it fills in zeros for empty cells, so the locale
    // has to be in force before the lines are composed.
    ScopedNumericLocale locale(c.locale);
    MemoryScatTable table(101);
    FillFixtureRows(table, c.decimal);
    EXPECT_EQ(Joined(ComposeMsfLines(table.Access(), table.Rows(), c.delimiter)),
              ReadWholeFile(kTestData / c.fixture).value());
  }
}

// A list written under either locale fills the same values under the reader's locale.
TEST(MsfListTest, ListsOfEitherLocaleLoadUnderEither) {
  // The reader's locale and the fixture vary independently; the expected decimal follows the
  // reader, not the list.
  struct Case {
    const char* name;
    NumericLocale reader;
    const char* fixture;
    const char* decimal;
  };
  const Case cases[] = {
      {"point list, point reader", ScopedNumericLocale::Point(), "scat_list_point.msf", "."},
      {"comma list, comma reader", ScopedNumericLocale::Comma(), "scat_list_comma.msf", ","},
      {"point list, comma reader", ScopedNumericLocale::Comma(), "scat_list_point.msf", ","},
      {"comma list, point reader", ScopedNumericLocale::Point(), "scat_list_comma.msf", "."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedNumericLocale locale(c.reader);
    MemoryScatTable table(101);
    FillRowsFromMsf(ReadTextLines(kTestData / c.fixture).value(), table.Access(), table.Rows());
    const std::string d = c.decimal;
    EXPECT_EQ(table.Row(1),
              (ScattererRow{"X", "VP", "Hangar3", "Hangar north wall", "120" + d + "5",
                            "-35" + d + "25", "4" + d + "0", "12" + d + "50"}));
    // The use flag "_" comes back as a blank and the description "_" as "(none)", but the kind
    // stays "_", because only an empty kind field falls back to the cell's old text.
    EXPECT_EQ(table.Row(2), (ScattererRow{" ", "_", "Mast7", "(none)", "0" + d + "0", "0" + d + "0",
                                          "0" + d + "0", "0" + d + "00"}));
    // The list has no line for row 3, so its cells must remain as the table was built.
    EXPECT_EQ(table.Row(3), ScattererRow{});
  }
}

// Compares the bytes of a second save with the first, so a value that changes in loading shows up
// even where the cell text would look plausible. Odd rows have a blank flag, which travels through
// the file as "_".
TEST(MsfListTest, FilledTableRoundTripsToIdenticalBytes) {
  for (const LocaleCase& c : kLocales) {
    SCOPED_TRACE(c.name);
    ScopedNumericLocale locale(c.locale);
    const std::string d = c.decimal;
    MemoryScatTable table(101);
    for (int row = 1; row <= 5; ++row)
      table.Fill(row,
                 {row % 2 == 0 ? "X" : " ", row % 2 == 0 ? "IW" : "VC",
                  testing::Numbered("scat", row), testing::Numbered("Description of ", row),
                  testing::Numbered("", row, d + "25"), testing::Numbered("-", row * 10, d + "5"),
                  "3" + d + "0", testing::Numbered("", row * 15, d + "00")});
    const std::vector<std::string> saved =
        ComposeMsfLines(table.Access(), table.Rows(), c.delimiter);
    // Without this count, two empty lists would compare equal and the test would prove nothing.
    ASSERT_EQ(saved.size(), 5u);
    // A separate table makes sure the second save can draw only on what the lines carried.
    MemoryScatTable loaded(101);
    FillRowsFromMsf(saved, loaded.Access(), loaded.Rows());
    EXPECT_EQ(Joined(ComposeMsfLines(loaded.Access(), loaded.Rows(), c.delimiter)), Joined(saved));
  }
}

// Covers both ends of the row range. A name made of blanks in row 3 ends the list, so row 4 is not
// written although it is filled. In the other direction, 120 lines meet a table with 100 data rows
// and the surplus lines are dropped.
TEST(MsfListTest, ListEndsAtTheFirstEmptyNameAndLoadingStopsAtTheLastRow) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  MemoryScatTable table(101);
  table.Fill(1, {"X", "IP", "a"});
  table.Fill(2, {"X", "IP", "b"});
  table.Fill(3, {"X", "IP", "   "});
  table.Fill(4, {"X", "IP", "d"});
  const std::vector<std::string> saved = ComposeMsfLines(table.Access(), table.Rows(), ",");
  EXPECT_EQ(saved,
            (std::vector<std::string>{"X,IP,a,_,0.0,0.0,0.0,0.00", "X,IP,b,_,0.0,0.0,0.0,0.00"}));

  std::vector<std::string> long_list;
  for (int line = 1; line <= 120; ++line)
    long_list.push_back(testing::Numbered("X,VP,s", line, ",\"d\",1.0,2.0,3.0,4.00"));
  MemoryScatTable hundred(101);
  FillRowsFromMsf(long_list, hundred.Access(), hundred.Rows());
  EXPECT_EQ(hundred.Row(1).name, "s1");
  EXPECT_EQ(hundred.Row(100).name, "s100");

  MemoryScatTable full(101); // a table that is full to its last row writes every row
  for (int row = 1; row <= 100; ++row)
    full.Fill(row, {"X", "VP", "s"});
  EXPECT_EQ(ComposeMsfLines(full.Access(), full.Rows(), ",").size(), 100u);
}

// A cell that would split at the delimiter is named before anything is written.
TEST(MsfListTest, CellsHoldingTheDelimiterAreNamed) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  struct Case {
    ScattererRow row;
    const char* delimiter;
    const char* message; // "" for a row the list holds
  };
  // "/\" is rejected even in a comma list and even inside a description, because the reader splits
  // any line holding it there. The 234-character description gives 10 characters before it, 2
  // quotes and 8 after it, 254 in all; one more reaches 255.
  const Case cases[] = {
      {{"X", "VP", "a,b", "d", "1", "2", "3", "4"},
       ",",
       "Row 2, column 3 holds \"a,b\", which would split at a delimiter when read."},
      {{"X", "VP", "a/\\b", "d", "1", "2", "3", "4"}, ",", "Row 2, column 3 holds \"a/\\b\""},
      {{"X", "VP", "mast", "a /\\ b", "1", "2", "3", "4"}, ",", "Row 2, column 4"},
      {{"X", "VP", "mast", "a /\\ b", "1", "2", "3", "4"}, "/\\", ""},
      {{"X", "VP", "mast", "d", "1", "2", "3", "4,5"}, ",", "Row 2, column 8 holds \"4,5\""},
      {{"X", "V/\\P", "mast", "d", "1", "2", "3", "4"}, "/\\", "Row 2, column 2"},
      {{"X", "VP", "mast", "north \"wall\", east", "1", "2", "3", "4"}, ",", "Row 2, column 4"},
      {{"X", "VP", "mast", "north, east", "1", "2", "3", "4"}, ",", ""},
      {{"X", "VP", "a,b", "d", "1", "2", "3", "4"}, "/\\", ""},
      // The reader counts a line's positions in one byte.
      {{"X", "VP", "mast", std::string(234, 'd'), "1", "2", "3", "4"}, ",", ""},
      {{"X", "VP", "mast", std::string(235, 'd'), "1", "2", "3", "4"},
       ",",
       "Row 2 makes a list line of 255 characters, and a list line holds at most 254."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row.name + " " + c.row.description.substr(0, 20));
    MemoryScatTable table(4);
    // A row that fits comes first, so the message must name row 2 and not simply the first row.
    table.Fill(1, {"X", "VP", "first", "d", "1", "2", "3", "4"});
    table.Fill(2, c.row);
    const std::optional<std::string> message =
        MsfUnwritableCell(table.Access(), table.Rows(), c.delimiter);
    // Only the beginning is compared, so a case may give just the row and column. An empty
    // expectation matches anything here, which is why the next check on presence is needed.
    EXPECT_EQ(message.value_or("").substr(0, std::strlen(c.message)), c.message);
    EXPECT_EQ(message.has_value(), *c.message != '\0');
  }
}

TEST(MsfListTest, FieldsAreReadAsTheFileGivesThem) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  struct Case {
    const char* line;
    ScattererRow row;
  };
  // The reader does not trim, so the kind "W " keeps its blank. A description of two quotes loads
  // as empty text, while "_" loads as "(none)". For "lonely", cutting the first and last
  // characters as if they were quotes gives "onel".
  const Case cases[] = {
      {"X,VP,tower,\"North, east and top\",1.5,2.5,3.5,4.50",
       {"X", "VP", "tower", "North, east and top", "1.5", "2.5", "3.5", "4.50"}},
      {"X/\\VP/\\tower/\\\"Left/\\right\"/\\1,5/\\2,5/\\3,5/\\4,50",
       {"X", "VP", "tower", "Left/\\right", "1.5", "2.5", "3.5", "4.50"}},
      {"x/\\W /\\wire/\\_/\\/\\/\\/\\", {"X", "W ", "wire", "(none)", "0.0", "0.0", "0.0", "0.00"}},
      {"?,_,_,\"\",1,2,3,4", {" ", "_", "_", "", "1", "2", "3", "4"}},
      // A short line leaves its missing fields empty: zeros and "(none)", not its name.
      {"X,VP,tower", {"X", "VP", "tower", "(none)", "0.0", "0.0", "0.0", "0.00"}},
      {"X,VP,tower,\"d\",1.5", {"X", "VP", "tower", "d", "1.5", "0.0", "0.0", "0.00"}},
      // A cell that is no number turns every separator of the other locale at once, so a
      // second load keeps it.
      {"X/\\VP/\\tower/\\_/\\1,,5/\\2/\\3/\\4",
       {"X", "VP", "tower", "(none)", "1..5", "2", "3", "4"}},
      // A line without a delimiter gives its whole text for every field.
      {"lonely", {" ", "lonely", "lonely", "onel", "lonely", "lonely", "lonely", "lonely"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    MemoryScatTable table(3);
    FillRowsFromMsf({c.line}, table.Access(), table.Rows());
    EXPECT_EQ(table.Row(1), c.row);
  }
}

} // namespace
} // namespace tessaly
