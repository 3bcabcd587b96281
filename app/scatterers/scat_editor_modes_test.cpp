/*
 * Checks the mode functions without opening the editor window, mostly by running lists of inputs
 * against expected results. Row counts use a table held in memory, and header texts are compared
 * with fixture files. Tests whose numbers contain a decimal separator to be parsed or formatted
 * fix the numeric locale for their scope, so the machine's own setting does not decide the result.
 */
#include "scatterers/scat_editor_modes.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/text_lines.h"
#include "scatterers/scat_editor_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

const fs::path kTestData = SCATTERERS_TESTDATA;

// Header fixtures hold one line per mode, modes 1 to 5 in order.
std::vector<std::string> HeaderFixture(const char* name) {
  // A fixture that cannot be read gives an empty list, so the failure shows at the caller's size
  // check.
  return ReadTextLines(kTestData / name).value_or(std::vector<std::string>{});
}

using testing::EditorTable;

// Codes appear both alone and with a path attached, since only the first two characters choose the
// mode. The answers containing a bar show that such text still selects the ILS plate here;
// refusing it as a path is left to PathFromMailbox.
TEST(ScatEditorModes, MailboxTextChoosesControlsAndMode) {
  struct Case {
    const char* text;
    bool vor_controls;
    uint8_t mode;
  };
  for (const Case& c : std::vector<Case>{{"VPC:\\scat\\hangar.psc", true, kEditorVorPlate},
                                         {"VC", true, kEditorVorCylinder},
                                         {"VW", true, kEditorVorWire},
                                         {"IW", false, kEditorIlsWire},
                                         {"IP/data/scat/wall.psc", false, kEditorIlsPlate},
                                         {"", false, kEditorIlsPlate},
                                         {"X", false, kEditorIlsPlate},
                                         {"V", true, 0},
                                         {"|[none]", false, kEditorIlsPlate},
                                         {"Hangar|North wall", false, kEditorIlsPlate},
                                         {"VQ", true, 0}}) {
    const MailboxEditorMode chosen = EditorModeFromMailbox(c.text);
    EXPECT_EQ(chosen.vor_controls, c.vor_controls) << c.text;
    EXPECT_EQ(chosen.mode, c.mode) << c.text;
  }
}

// The expected paths show that just the two code characters are cut off. Among the refused texts,
// "", "I" and "Y" are too short, "IW" and "VP" carry no path, two hold a bar, and the others do
// not begin with an opening code.
TEST(ScatEditorModes, OnlyAPathWithoutAnswerMarkIsOpened) {
  EXPECT_EQ(PathFromMailbox("VPC:\\scat\\hangar.psc"), "C:\\scat\\hangar.psc");
  EXPECT_EQ(PathFromMailbox("IP/data/wall.psc"), "/data/wall.psc");
  EXPECT_EQ(PathFromMailbox("SW/data/fence.wsc"), "/data/fence.wsc");
  // Answers other dialogs leave behind: a rotation about the threshold, a plain angle, the
  // picture measurement's command word.
  for (const char* nothing : {"", "I", "IW", "VP", "|[none]", "Hangar|North wall", "Y", "T90",
                              "-90", "120", "PullScatFromImage"})
    EXPECT_EQ(PathFromMailbox(nothing), std::nullopt) << nothing;
}

// The modes are written as plain numbers, so a reordered layout table shows up as a wrong title or
// column count.
TEST(ScatEditorModes, LayoutsOfTheFiveModes) {
  struct Case {
    uint8_t mode;
    const char* title;
    uint8_t columns;
    bool both_scroll_bars;
  };
  for (const Case& c : std::vector<Case>{{1, "Create Plate Scatterer", 11, false},
                                         {2, "Create ILS Wire Scatterer", 8, false},
                                         {3, "Create VOR Plate Scatterer", 12, true},
                                         {4, "Create VOR Cylindrical Scatterer", 13, true},
                                         {5, "Create VOR Wire Scatterer", 9, false}}) {
    const ScatEditorLayout* layout = LayoutOfMode(c.mode);
    // This has to end the test on null, because the following lines dereference the layout.
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->title, c.title);
    EXPECT_EQ(layout->data_columns, c.columns);
    EXPECT_EQ(layout->both_scroll_bars, c.both_scroll_bars);
    // One section for the hidden column 0 and one per data column, in every header set.
    for (std::string_view header : {layout->header_feet, layout->header_metres})
      EXPECT_EQ(std::count(header.begin(), header.end(), '|'), c.columns) << header;
  }
  // 0 and 6 are the nearest values outside the accepted range on either side.
  EXPECT_EQ(LayoutOfMode(0), nullptr);
  EXPECT_EQ(LayoutOfMode(6), nullptr);
}

// Whole strings are compared, trailing blanks included, because those blanks set the column
// widths.
TEST(ScatEditorModes, HeadersMatchTheirFixturesByteForByte) {
  const auto feet = HeaderFixture("scateditor_headers_ft.txt");
  const auto metres = HeaderFixture("scateditor_headers_m.txt");
  // Both size checks must end the test on failure: an unreadable fixture arrives as an empty list,
  // and feet[mode - 1] would then read past its end.
  ASSERT_EQ(feet.size(), 5u);
  ASSERT_EQ(metres.size(), 5u);
  for (uint8_t mode = 1; mode <= 5; ++mode) {
    // Dereferencing without a check holds because the loop stays within 1 to 5, and each of these
    // modes has a layout.
    const ScatEditorLayout& layout = *LayoutOfMode(mode);
    EXPECT_EQ(HeaderWithUnits(layout, 0), feet[mode - 1]);
    EXPECT_EQ(HeaderWithUnits(layout, 1), metres[mode - 1]);
    EXPECT_EQ(HeaderWithUnits(layout, 2), metres[mode - 1]) << "nautical miles show metres";
  }
}

// Modes 0 and 6 count 0 because they have no layout, the five between them because row 1 is
// already incomplete.
TEST(ScatEditorModes, EmptyTableHasNoCompleteRow) {
  EditorTable table;
  for (uint8_t mode = 0; mode <= 6; ++mode)
    EXPECT_EQ(CheckPlateScatterer(mode, table.Access()), 0);
}

TEST(ScatEditorModes, AHundredCompleteRowsCountInEveryMode) {
  EditorTable table;
  // Row 101 is filled as well, so the count of 100 comes from the limit and not from meeting an
  // empty row. Thirteen columns are enough for the cylinder, the widest layout.
  for (int row = 1; row <= 101; ++row)
    table.Fill(row, 13);
  for (uint8_t mode = 1; mode <= 5; ++mode)
    EXPECT_EQ(CheckPlateScatterer(mode, table.Access()), 100) << int(mode);
  EXPECT_EQ(CheckPlateScatterer(7, table.Access()), 0);
}

// Each case fills five rows and then overwrites one cell of row 3. A bad key cell therefore gives
// 2, and a change outside the mode's key columns leaves the count at 5.
TEST(ScatEditorModes, IncompleteRowEndsTheCount) {
  // The filled cells are plain integers; the cases "1,5" and "1.5e2" are the ones that need a
  // known decimal separator.
  const ScopedNumericLocale locale(ScopedNumericLocale::Point());
  struct Case {
    uint8_t mode;
    int col;
    const char* text;
    uint8_t count;
  };
  for (const Case& c :
       std::vector<Case>{{kEditorIlsPlate, 5, "wall", 2}, // a word in a key cell
                         {kEditorIlsPlate, 6, "", 2},     // an empty key cell
                         {kEditorIlsPlate, 9, "", 5},     // no height: still complete
                         {kEditorIlsPlate, 1, "", 5},     // no type: still complete
                         {kEditorIlsWire, 4, "x", 2},
                         {kEditorVorPlate, 3, "1,5", 2}, // a comma is no decimal point here
                         {kEditorVorPlate, 3, "1.5e2", 5},
                         {kEditorVorCylinder, 8, "", 2}, // cylinder without height
                         {kEditorVorCylinder, 7, "", 5}, // cylinder without base height
                         {kEditorVorWire, 4, "north", 2}}) {
    // A new table per case keeps an overwritten cell from affecting the next one.
    EditorTable table;
    for (int row = 1; row <= 5; ++row)
      table.Fill(row, 13);
    table.Cell(3, c.col) = c.text;
    EXPECT_EQ(CheckPlateScatterer(c.mode, table.Access()), c.count)
        << int(c.mode) << " col " << c.col << " '" << c.text << "'";
  }
}

TEST(ScatEditorModes, CoordinateColumnsByTitle) {
  struct Case {
    const char* title;
    std::vector<int> columns;
  };
  // The complex-face title begins with a known title, so its empty list shows that the whole title
  // is compared and not its beginning.
  for (const Case& c : std::vector<Case>{{"Create Plate Scatterer", {4, 5, 6, 7}},
                                         {"Create ILS Wire Scatterer", {1, 2, 4, 5}},
                                         {"Create VOR Plate Scatterer", {3, 4, 5, 6}},
                                         {"Create VOR Wire Scatterer", {1, 2, 3, 4}},
                                         {"Create VOR Cylindrical Scatterer", {2, 3}},
                                         {"Create Plate Scatterer - Complex Face Mode", {}},
                                         {"", {}}}) {
    // The range starts at 0, which the cylinder's padding must not match, and ends one past the
    // widest layout's 13 columns.
    for (int col = 0; col <= 14; ++col) {
      const bool coordinate = std::find(c.columns.begin(), c.columns.end(), col) != c.columns.end();
      EXPECT_EQ(UpdateGridArray(c.title, 2, col), coordinate ? 1 : 0) << c.title << " " << col;
    }
  }
}

TEST(ScatEditorModes, ReferenceBoxFormatting) {
  const ScopedNumericLocale locale(ScopedNumericLocale::Point());
  struct Case {
    int box;
    const char* text;
    const char* formatted;
  };
  // Boxes 8, 9 and 11 take the two-decimal pattern, boxes 2 and 3 the longer one, which still
  // fills up to two decimals: 38.5 becomes "38.50". The value -77.125 is exact in single
  // precision, so no stray digits appear.
  for (const Case& c : std::vector<Case>{{9, "12", "12.00"},
                                         {8, "123.456", "123.46"},
                                         {2, "38.5", "38.50"},
                                         {3, "-77.125", "-77.125"},
                                         {11, "", "0.00"},
                                         {2, "38 30 15N", "38 30 15N"},
                                         {2, "N38.5", "N38.5"}})
    EXPECT_EQ(FormatRefBoxText(c.box, c.text), c.formatted) << c.box << " " << c.text;
}

// No locale is set here because the flag carries the convention: false turns points into commas,
// true turns commas into points.
TEST(ScatEditorModes, ReferenceBoxSeparatorFollowsTheLocale) {
  EXPECT_EQ(LocaliseRefBoxSeparator("12.5", false), "12,5");
  EXPECT_EQ(LocaliseRefBoxSeparator(" 12,5 ", true), "12.5");
  EXPECT_EQ(LocaliseRefBoxSeparator("38 30 15.5N", false), "38 30 15,5N");
  EXPECT_EQ(LocaliseRefBoxSeparator("", true), "");
}

// An empty description still leaves the bar, so "Hangar|" remains recognisable as an answer and
// not an opening.
TEST(ScatEditorModes, ResultLeftInTheMailbox) {
  EXPECT_EQ(ScatEditorResultText(" Hangar ", " North wall "), "Hangar|North wall");
  EXPECT_EQ(ScatEditorResultText("Hangar", ""), "Hangar|");
  EXPECT_EQ(ScatEditorResultText("  ", "North wall"), "|[none]");
}

// The current value 7 keeps the three outcomes apart: 2.5 is the quotient 10 / 4, 1 is the reset
// for an empty or blank box, and 7 is the value kept for a zero divisor or a word.
TEST(ScatEditorModes, UserUnitScaleNeverDividesByZero) {
  const ScopedNumericLocale locale(ScopedNumericLocale::Point());
  EXPECT_DOUBLE_EQ(UserUnitScaleFromBoxes("4", "10", 7), 2.5);
  EXPECT_DOUBLE_EQ(UserUnitScaleFromBoxes("", "10", 7), 1);
  EXPECT_DOUBLE_EQ(UserUnitScaleFromBoxes("4", " ", 7), 1);
  EXPECT_DOUBLE_EQ(UserUnitScaleFromBoxes("0", "10", 7), 7);
  EXPECT_DOUBLE_EQ(UserUnitScaleFromBoxes("four", "10", 7), 7);
  EXPECT_DOUBLE_EQ(UserUnitScaleFromBoxes("4", "ten", 7), 7);
}

} // namespace
} // namespace tessaly
