/*
 * Checks that a wire file survives reading, saving and reading again, and that the save check
 * stops whatever would not. Fixture files are compared byte for byte; the other tests build their
 * lines in place and look at the parsed fields or the composed lines. Tests that read numbers
 * first set a ScopedNumericLocale, because both reading and formatting depend on it. The usual
 * path is ReadOlderWireFile, then FirstCellThatCannotBeWritten, then ComposeOlderWireFile, in the
 * order a save needs.
 */
#include "scatterers/older_wire_file.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/text_lines.h"

namespace tessaly {
namespace {

// SCATTERERS_TESTDATA has to be defined by the build as the folder of the fixture files.
const std::filesystem::path kData = SCATTERERS_TESTDATA;

// The composed lines carry no line ends, so they are added here, behind the last line too, before
// comparing with the file's bytes.
std::string JoinedWithCrLf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines)
    bytes += line + "\r\n";
  return bytes;
}

// The bytes can match only if the values in the fixtures already stand in the form the reader
// gives them, two decimals and four for the radius. A new fixture with "1.5" would come back as
// "1.50" and fail.
TEST(OlderWireFileTest, ReadsAndWritesBackTheSameBytesInBothLocales) {
  struct Case {
    const char* fixture;
    NumericLocale locale;
  };
  const Case cases[] = {{"older_wire_three_rows_point.WSC", ScopedNumericLocale::Point()},
                        {"older_wire_three_rows_comma.WSC", ScopedNumericLocale::Comma()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    // Has to be in force before the read, as a value that is no number in the current locale would
    // come back as an empty cell.
    ScopedNumericLocale locale(c.locale);
    const std::string bytes = ReadWholeFile(kData / c.fixture).value();
    const OlderWireFileContent content = ReadOlderWireFile(SplitTextLines(bytes));
    ASSERT_TRUE(content.is_card_file);
    EXPECT_EQ(content.name, "FENCE");
    EXPECT_EQ(content.description, "North fence and mast stays");
    ASSERT_EQ(content.rows.size(), 3u);
    EXPECT_EQ(content.rows[0].units, "ft");
    EXPECT_EQ(content.rows[1].units, "m");
    EXPECT_EQ(content.rows[2].units, "wvl");
    EXPECT_EQ(content.rows[0].comment, "north fence post row");
    EXPECT_EQ(content.rows[1].comment, "");
    EXPECT_FALSE(FirstCellThatCannotBeWritten(content.name, content.description, content.rows));
    EXPECT_EQ(JoinedWithCrLf(ComposeOlderWireFile(content.name, content.description, content.rows)),
              bytes);
  }
}

// Composing copies values as text, so no locale is set. "yd" has no letter and its unit line
// starts with the 0. The empty unit in the third row ends the file, so the ft row below it is not
// written either.
TEST(OlderWireFileTest, UnitLineCarriesTheRowsLetterOrNone) {
  const std::vector<OlderWireRow> rows = {
      {"m", {"1", "2", "3", "4", "5", "6", "0.1"}, "a"},
      {"yd", {"1", "2", "3", "4", "5", "6", "0.1"}, ""},
      {"", {"9", "9", "9", "9", "9", "9", "9"}, "not written"},
      {"ft", {"9", "9", "9", "9", "9", "9", "9"}, "after the gap"}};
  const std::vector<std::string> lines = ComposeOlderWireFile(" W1 ", "", rows);
  // The empty description still leaves the seven blanks behind ".WSC", and the empty comment the
  // four behind "SW".
  const std::vector<std::string> expected = {"CM  W1.WSC       ",
                                             "SW    a",
                                             "    m    0    0    0",
                                             "        1    2    3    4    5    6    0.1",
                                             "SW    ",
                                             "    0    0    0",
                                             "        1    2    3    4    5    6    0.1"};
  EXPECT_EQ(lines, expected);
}

TEST(OlderWireFileTest, SaveCheckNamesTheFirstTextTheFileCannotHold) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  const OlderWireRow good = {"ft", {"1", "2", "3", "4", "5", "6", "0.1"}, "post"};
  const OlderWireRow empty = {"", {"", "", "", "", "", "", ""}, ""};
  struct Case {
    const char* what;
    std::string name;
    std::string description;
    std::vector<OlderWireRow> rows;
    int row;
    const char* column;
    const char* text;
  };
  // Some cases hold more than one bad text, and the expected row and column then pin the order of
  // the check. In the first, row 3 has a value without a unit, but the latitude in row 2 is
  // reported because written rows are looked at before those behind the end.
  const std::vector<Case> cases = {
      {"a latitude left in a cell",
       "W",
       "",
       {good, {"ft", {"1", "39.2083333'", "3", "4", "5", "6", "0.1"}, ""}, {"", {"x"}, ""}},
       2,
       "Y1",
       "39.2083333'"},
      {"an empty value shifts a reader", "W", "", {{"m", {"1", ""}, ""}}, 1, "Y1", ""},
      {"two items in one cell", "W", "", {{"m", {"1", "2 3"}, ""}}, 1, "Y1", "2 3"},
      {"a unit without a letter", "W", "", {good, {"yd", good.values, ""}}, 2, "Units", "yd"},
      {"a wire below an empty Units cell",
       "W",
       "",
       {good, empty, {"ft", good.values, "lost"}},
       2,
       "Units",
       ""},
      {"values in a row without a unit", "W", "", {{"", good.values, ""}}, 1, "Units", ""},
      {"a comment alone below the rows", "W", "", {good, {"", {}, "note"}}, 2, "Units", ""},
      {"a line break in a comment", "W", "", {{"in", good.values, "a\nb"}}, 1, "Comment", "a\nb"},
      {"the extension in the name", "a.wsc b", "", {good}, 0, "File", "a.wsc b"},
      {"a line break in the description", "W", "x\ry", {good}, 0, "Desc.", "x\ry"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<UnwritableWireCell> bad =
        FirstCellThatCannotBeWritten(c.name, c.description, c.rows);
    // Must stop the test here, since the lines below read through `bad`.
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->row, c.row);
    EXPECT_EQ(bad->column, c.column);
    EXPECT_EQ(bad->text, c.text);
    EXPECT_FALSE(bad->problem.empty());
  }
  // Trailing empty rows end the file; blanks around a value are trimmed on writing.
  EXPECT_FALSE(FirstCellThatCannotBeWritten(
      "W W", "", {good, {"wvl", {" 7 ", "1", "1", "1", "1", "1", "1"}, ""}, empty, empty}));
}

TEST(OlderWireFileTest, WhatIsWrittenReadsBackAsItWasRead) {
  // Each row read from a file, written and read again: the two reads are equal. The cases
  // are files that once changed on the way (a long name, a name of several words).
  struct Case {
    const char* what;
    std::vector<std::string> file;
  };
  const std::string long_name(260, 'N');
  // The values are written without a decimal separator, so the same lines can be read in the point
  // and the comma locale. The last case also has a lower-case extension, dots in the description,
  // a capital unit letter and an exponent.
  const std::vector<Case> cases = {
      {"a name longer than a field scan reaches",
       {"CM  " + long_name + ".WSC       the description", "SW    c", "    m    0    0    0",
        "        1    2    3    4    5    6    7"}},
      {"a name of several words",
       {"CM  north fence.WSC       two words", "SW", "    w    0    0    0", "    1 2 3 4 5 6 7"}},
      {"an extension in lower case",
       {"CM  x.wsc desc.with.dots", "SW  a", "    I    0    0    0", "    -1 -2 -3 -4 -5 -6 1e-3"}},
  };
  for (const NumericLocale& numbers :
       {ScopedNumericLocale::Point(), ScopedNumericLocale::Comma()}) {
    ScopedNumericLocale locale(numbers);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      const OlderWireFileContent first = ReadOlderWireFile(c.file);
      // A text that cannot be saved would make the comparison below meaningless, so the test stops
      // at once.
      ASSERT_FALSE(FirstCellThatCannotBeWritten(first.name, first.description, first.rows));
      const OlderWireFileContent second =
          ReadOlderWireFile(ComposeOlderWireFile(first.name, first.description, first.rows));
      // The second read is compared with the first and not with the file, because the first read
      // already changes the form: -1 becomes "-1.00" in the point locale.
      EXPECT_EQ(second.name, first.name);
      EXPECT_EQ(second.description, first.description);
      ASSERT_EQ(second.rows.size(), first.rows.size());
      for (std::size_t r = 0; r < first.rows.size(); ++r) {
        EXPECT_EQ(second.rows[r].units, first.rows[r].units);
        EXPECT_EQ(second.rows[r].values, first.rows[r].values);
        EXPECT_EQ(second.rows[r].comment, first.rows[r].comment);
      }
    }
  }
  // No scoped locale is active any more at this point; only header texts are compared, and these
  // do not depend on it.
  const OlderWireFileContent long_header = ReadOlderWireFile(cases[0].file);
  EXPECT_EQ(long_header.name, long_name);
  EXPECT_EQ(long_header.description, "the description");
  EXPECT_EQ(ReadOlderWireFile(cases[1].file).name, "north fence");
}

TEST(OlderWireFileTest, AUnitLineWithoutALetterLeavesTheUnitEmptyAndSaysWhichRow) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  // The three unit lines are empty, a digit and a letter that is no unit. The empty one stands
  // inside the file, so it keeps its place in the group; only blank lines at the end are dropped.
  const OlderWireFileContent content =
      ReadOlderWireFile({"CM  U.WSC       units", "SW    blank", "", "    1 2 3 4 5 6 0.1",
                         "SW    digit", "    0    0    0", "    1 2 3 4 5 6 0.1", "SW    letter",
                         "    q    0    0    0", "    1 2 3 4 5 6 0.1"});
  ASSERT_EQ(content.rows.size(), 3u);
  EXPECT_EQ(content.rows[0].units, "");
  EXPECT_EQ(content.rows[1].units, "");
  EXPECT_EQ(content.rows[2].units, "q"); // a letter is kept as read; the save refuses it
  EXPECT_EQ(content.rows_without_unit, (std::vector<int>{1, 2}));
  // Row 1 has no unit, so no row counts as written and the scan behind the end reports row 1. The
  // "q" in row 3 is not reached.
  EXPECT_EQ(FirstCellThatCannotBeWritten(content.name, content.description, content.rows)->row, 1);
}

TEST(OlderWireFileTest, ReaderSettlesDamagedAndOddFiles) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  const std::string wire[] = {"SW    w", "    i    0    0    0", "    1 2 3 4 5 6 0.25"};
  std::vector<std::string> long_file = {"CM  LONG.WSC       many wires"};
  // 33 wires are three more than the table holds; the checks on index 29 show that the last row is
  // still filled properly.
  for (int i = 0; i < 33; ++i)
    long_file.insert(long_file.end(), std::begin(wire), std::end(wire));
  const OlderWireFileContent many = ReadOlderWireFile(long_file);
  EXPECT_EQ(many.rows.size(), 30u);
  EXPECT_EQ(many.wires_left_out, 3);
  EXPECT_EQ(many.rows[29].units, "in");
  EXPECT_EQ(many.rows[29].values[6], "0.2500");

  // The blank last line is dropped, which leaves two lines of the second wire: too few for a
  // group, so that wire gets no row. The header ends right behind ".WSC", which gives an empty
  // description.
  const OlderWireFileContent cut = ReadOlderWireFile(
      {"CM  CUT.WSC", wire[0], wire[1], wire[2], "SW    half", "    f    0    0    0", ""});
  EXPECT_EQ(cut.rows.size(), 1u);
  EXPECT_TRUE(cut.ends_inside_group);
  EXPECT_EQ(cut.description, "");

  // With no ".WSC" in the header, the name is the second field and the rest is the description.
  // The "x" empties its own cell, and the 3 behind it stays in Z1.
  const OlderWireFileContent plain =
      ReadOlderWireFile({"CM  NOEXT  two words", "SW", "    q    0    0    0", "    1 x 3"});
  EXPECT_EQ(plain.name, "NOEXT");
  EXPECT_EQ(plain.description, "two words");
  ASSERT_EQ(plain.rows.size(), 1u);
  EXPECT_EQ(plain.rows[0].units, "q");
  const std::array<std::string, 7> values = {"1.00", "", "3.00", "", "", "", ""};
  EXPECT_EQ(plain.rows[0].values, values);
  EXPECT_FALSE(plain.ends_inside_group);

  // A first line that does not begin with "CM" is refused as a whole, although it names a ".WSC"
  // file. A header with no wires behind it is accepted and gives no rows.
  EXPECT_FALSE(ReadOlderWireFile({"\"FENCE.WSC\" \"vor\""}).is_card_file);
  EXPECT_TRUE(ReadOlderWireFile({"CM  EMPTY.WSC       "}).rows.empty());
}

} // namespace
} // namespace tessaly
