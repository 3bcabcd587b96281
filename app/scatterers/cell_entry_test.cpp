/*
 * Checks how CommitCellEdit turns the text typed into a table cell into the stored text, and where
 * it leaves the cursor, for Enter, the arrow keys and a mouse click. The fixture holds the form
 * state, the table and two call counters; Type and TypeOverBlock build the edit and its callbacks,
 * run the commit and hand back its result, and the tests then read the cells. The form's mode
 * selects the table layout, so UseMode has to come before the commit. Form, table and counters
 * carry over from one commit to the next within a test, which some tests rely on and others undo
 * by a reset.
 */
#include "scatterers/cell_entry.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "scatterers/scat_editor_test_support.h"

namespace tessaly {
namespace {

class CellEntryTest : public ::testing::Test {
protected:
  CellEntryTest() { UseMode(1); }

  void UseMode(uint8_t mode) {
    // Indexed by mode, so the mode must be 0 to 5. Setting it together with the mode keeps the
    // last column in step with the table layout.
    static constexpr int kLastDataCol[] = {0, 11, 8, 12, 13, 9};
    form_.mode = mode;
    form_.last_data_col = kLastDataCol[mode];
  }

  CellCommitResult Type(const std::string& text, int row, int col,
                        CellCommitKey key = CellCommitKey::Enter, uint8_t shift = 0) {
    // Both corners of the selection are the edited cell, so nothing is filled beyond it.
    return TypeOverBlock(text, row, col, row, col, key, shift);
  }
  CellCommitResult TypeOverBlock(const std::string& text, int row, int col, int row_sel,
                                 int col_sel, CellCommitKey key = CellCommitKey::Enter,
                                 uint8_t shift = 0) {
    // The edited cell is the first corner of the selection and row_sel, col_sel the opposite one,
    // which may lie above or to the left.
    const CellEdit edit{text, key, shift, row, col, row_sel, col_sel};
    const GridCellAccess access = table_.Access();
    CellEntryCalls calls;
    // Only these two callbacks are set here; the coordinate hooks have a test of their own that
    // calls CommitCellEdit directly.
    calls.update_site_reference = [this] { ++site_refreshes_; };
    calls.redraw = [this] { ++redraws_; };
    return CommitCellEdit(edit, form_, access, calls);
  }
  std::string& Cell(int row, int col) { return table_.Cell(row, col); }
  std::vector<std::string> RowCells(int row, int last_col) {
    std::vector<std::string> texts;
    for (int col = 1; col <= last_col; ++col)
      texts.push_back(Cell(row, col));
    return texts;
  }

  CellEntryForm form_;
  testing::EditorTable table_;
  int site_refreshes_ = 0;
  int redraws_ = 0;
};

// Typed and stored texts are written with a decimal point; the test rewrites them for the comma
// locale.
struct EntryCase {
  const char* name;
  uint8_t mode;
  int col;
  const char* units; // the ILS plate row's Units cell
  const char* typed;
  const char* stored;
};

class EntryTable : public CellEntryTest,
                   public ::testing::WithParamInterface<std::tuple<EntryCase, bool>> {};

// The same entries under a point and a comma locale: only the separator differs.
TEST_P(EntryTable, StoresTheTypedTextAsTheRulesMakeIt) {
  const EntryCase& entry = std::get<0>(GetParam());
  const bool comma = std::get<1>(GetParam());
  ScopedNumericLocale locale(comma ? ScopedNumericLocale::Comma() : ScopedNumericLocale::Point());
  // Turns "12.5f" into "12,5f" for the comma run and leaves the text alone for the point run, so
  // one table of entries serves both.
  auto local = [comma](std::string text) {
    if (comma)
      for (char& c : text)
        if (c == '.')
          c = ',';
    return text;
  };
  UseMode(entry.mode);
  // Needed by the wavelength entry: at 110 MHz a wavelength is about 8.9416 feet, so "3w" gives
  // 26.8247.
  form_.frequency_mhz = 110;
  Cell(5, 1) = "add";
  Cell(5, 2) = entry.units;
  // Written after columns 1 and 2, because one entry is typed into column 1 and "old" has to
  // replace the "add" there.
  Cell(5, entry.col) = "old";
  const auto result = Type(local(entry.typed), 5, entry.col);
  // The message is streamed only when the assertion fails, so an empty problem is never
  // dereferenced.
  ASSERT_FALSE(result.problem) << entry.name << ": " << *result.problem;
  EXPECT_EQ(Cell(5, entry.col), local(entry.stored)) << entry.name;
}

constexpr EntryCase kEntries[] = {
    {"empty box", 1, 4, "ft", "", "0"},
    {"trailing zero kept", 1, 4, "ft", "12.50", "12.50"},
    {"metres from feet", 1, 4, "m", "12.5f", "3.81"},
    {"feet from inches", 1, 4, "ft", "3i", "0.25"},
    {"feet from nautical miles", 1, 4, "ft", "2n", "12152.00"},
    {"south is negative", 3, 3, "", "10S", "-10"},
    {"east letter dropped", 3, 3, "", "10E", "10"},
    {"north is also nautical miles", 3, 3, "", "10N", "60760.00"},
    {"sum", 3, 3, "", "100+25", "125.000"},
    {"product", 3, 3, "", "10*2.5", "25.000"},
    {"difference of negatives", 3, 3, "", "-10-5", "-15.000"},
    {"product with a unit is no product", 3, 3, "", "2*3f", "0.0"},
    {"feet and inches in the row's unit", 1, 4, "ft", "5'6\"", "5.50"},
    {"feet and inches into metres", 1, 4, "m", "5'6\"", "1.6764"},
    {"image units outside the u columns", 5, 1, "", "12u", "12u"},
    {"wavelengths at the navaid frequency", 3, 3, "", "3w", "26.8246651753758"},
    {"unit letter names no unit", 1, 4, "x", "3f", "0"},
};

// Combine pairs each of the 17 entries with both values of the comma flag, which makes 34 runs.
INSTANTIATE_TEST_SUITE_P(CellEntry, EntryTable,
                         ::testing::Combine(::testing::ValuesIn(kEntries), ::testing::Bool()));

TEST_F(CellEntryTest, ArrowCommitOfAnEmptyBoxStoresZeroPointZero) {
  for (const bool comma : {false, true}) {
    ScopedNumericLocale locale(comma ? ScopedNumericLocale::Comma() : ScopedNumericLocale::Point());
    // Enter stores "0" for the same empty box; the arrow's zero has a decimal place and so follows
    // the locale's separator.
    Type("", 5, 4, CellCommitKey::Down);
    EXPECT_EQ(Cell(5, 4), comma ? "0,0" : "0.0");
  }
}

TEST_F(CellEntryTest, SeparatorOfTheOtherConventionIsRewritten) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  UseMode(3);
  // The comma is changed to the locale's point, and the missing digit before or after it is filled
  // with a zero.
  Type(",5", 2, 3);
  EXPECT_EQ(Cell(2, 3), "0.5");
  Type("5,", 2, 4);
  EXPECT_EQ(Cell(2, 4), "5.0");
}

TEST_F(CellEntryTest, CommentIsStoredTrimmedAndEmptied) {
  Cell(3, 11) = "old note";
  auto result = Type("  roof  ", 3, 11);
  EXPECT_EQ(Cell(3, 11), "roof");
  // Column 11 is the last one of this layout, so the cursor has nowhere to move on to.
  EXPECT_EQ(result.col, 11);
  // An empty comment clears the cell, where an empty number box would store "0".
  Type("", 3, 11);
  EXPECT_EQ(Cell(3, 11), "");
  EXPECT_EQ(site_refreshes_, 0);
}

TEST_F(CellEntryTest, ImageUnitsUseTheScaleBoxesOnEnterAndTheKeptFactorOnArrows) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  UseMode(5);
  form_.image_units_box = "10";
  form_.image_length_box = "50";
  Type("12u", 2, 5);
  // The length box over the units box gives 50 / 10 = 5 per image unit, so 12 units become 60.00.
  // Enter also keeps that factor in the form.
  EXPECT_EQ(Cell(2, 5), "60.00");
  EXPECT_DOUBLE_EQ(form_.user_unit_scale, 5);
  // The boxes would now give a factor of 10, but the arrow commit uses the kept 5: 2 * 5 = 10.00
  // and not 20.00.
  form_.image_length_box = "100";
  Type("2u", 2, 4, CellCommitKey::Up);
  EXPECT_EQ(Cell(2, 4), "10.00");
}

TEST_F(CellEntryTest, UnreadableEntriesStopWithTheBoxOpenAndSayWhy) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  struct Case {
    uint8_t mode;
    int col;
    std::string typed;
    std::string why;
  };
  // For "#x" the message names only the text after the increment sign.
  const Case cases[] = {
      {1, 4, "f", "not a number: f"},
      {1, 4, "#x", "not a number: x"},
      {4, 5, "no", "not a number: no"},
  };
  for (const auto& c : cases) {
    UseMode(c.mode);
    Cell(5, 1) = "add";
    Cell(5, 2) = "ft";
    Cell(5, c.col) = "kept";
    // The counter runs on across the cases, so it is cleared for each one.
    redraws_ = 0;
    const auto result = Type(c.typed, 5, c.col);
    ASSERT_TRUE(result.problem) << c.typed;
    EXPECT_EQ(*result.problem, c.why);
    EXPECT_EQ(Cell(5, c.col), "kept");
    EXPECT_EQ(redraws_, 0);
    EXPECT_EQ(result.col, c.col);
  }
}

TEST_F(CellEntryTest, WavelengthsWithoutAFrequencyStop) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  UseMode(3);
  Cell(2, 3) = "kept";
  // The frequency is left as the form starts out; without one a wavelength has no length, and the
  // commit must stop before it stores.
  EXPECT_TRUE(Type("3w", 2, 3).problem);
  EXPECT_EQ(Cell(2, 3), "kept");
}

TEST_F(CellEntryTest, ImageUnitsInGroundElevationAreConverted) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  UseMode(5);
  form_.image_units_box = "4";
  form_.image_length_box = "10";
  Type("12u", 1, 5);
  // The scale is 10 / 4 = 2.5, and 12 * 2.5 = 30.00.
  EXPECT_EQ(Cell(1, 5), "30.00");
}

TEST_F(CellEntryTest, NewRowGetsDefaultsAndEmptyResultKeepsTheCursor) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  // This setting puts "m" into the new row's units cell.
  form_.dist_units = 1;
  auto result = Type("7", 4, 5);
  EXPECT_EQ(Cell(4, 1), "add");
  EXPECT_EQ(Cell(4, 2), "m");
  EXPECT_EQ(Cell(4, 3), "steel");
  EXPECT_EQ(result.col, 6);
  EXPECT_EQ(redraws_, 1);
  UseMode(3);
  // Dropping the east letter leaves no text. The commit reports an empty result and holds the
  // cursor, but the row defaults are already written, and the redraw count stays at the 1 of the
  // first commit.
  result = Type("E", 6, 4);
  EXPECT_TRUE(result.empty_result);
  EXPECT_EQ(result.col, 4);
  EXPECT_EQ(Cell(6, 1), "add");
  EXPECT_EQ(Cell(6, 2), "steel");
  EXPECT_EQ(redraws_, 1);
}

TEST_F(CellEntryTest, ChoiceColumnsOfTheIlsPlateDropTheTypedText) {
  Cell(2, 2) = "ft";
  // The typed word is discarded without a problem being reported, and the cursor still moves on to
  // column 3.
  const auto result = Type("banana", 2, 2);
  EXPECT_EQ(Cell(2, 2), "ft");
  EXPECT_EQ(result.col, 3);
  EXPECT_EQ(redraws_, 0);
}

TEST_F(CellEntryTest, MagneticVariationBoxIsReloaded) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  form_.magvar_box = "abc";
  form_.magnetic_variation_deg = 4;
  // A commit by Enter reads the magnetic variation box anew. Text that is no number resets both
  // the box and the kept value to 0.
  Type("1", 2, 4);
  EXPECT_EQ(form_.magvar_box, "0");
  EXPECT_EQ(form_.magnetic_variation_deg, 0);
  form_.magvar_box = "-3.5";
  Type("1", 2, 4);
  EXPECT_EQ(form_.magnetic_variation_deg, -3.5);
}

TEST_F(CellEntryTest, IncrementAddsToTheNumbersOfTheBlock) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  for (int row : {2, 3, 4})
    Cell(row, 1) = "add";
  Cell(2, 8) = "100";
  Cell(3, 8) = "word";
  Cell(4, 8) = "7";
  // The sign adds to what each cell holds: 100 + 5 = 105.0000 and 7 + 5 = 12.0000. A cell without
  // a number is passed over.
  TypeOverBlock("#5", 2, 8, 4, 8);
  EXPECT_EQ(Cell(2, 8), "105.0000");
  EXPECT_EQ(Cell(3, 8), "word");
  EXPECT_EQ(Cell(4, 8), "12.0000");

  Cell(2, 8) = "100";
  Cell(4, 8) = "7";
  // Marked from the bottom row up, the same block is left as it was.
  TypeOverBlock("#5", 4, 8, 2, 8);
  EXPECT_EQ(Cell(2, 8), "100");
  EXPECT_EQ(Cell(4, 8), "7");
}

TEST_F(CellEntryTest, TypedValueIsCopiedOverTheSelectedBlock) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  UseMode(3);
  Cell(2, 5) = "x";
  Cell(3, 6) = "y";
  const auto result = TypeOverBlock("42", 2, 5, 3, 6);
  for (int row : {2, 3})
    for (int col : {5, 6})
      EXPECT_EQ(Cell(row, col), "42") << row << "," << col;
  EXPECT_EQ(result.row, 2);
  // The cursor goes one column on from the edited cell, from 5 to 6, not past the filled block.
  EXPECT_EQ(result.col, 6);
}

TEST_F(CellEntryTest, CylinderSectorsKeepEndAfterStart) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  UseMode(4);
  Cell(1, 11) = "120";
  // An end of 90 is not after the start of 120, so it becomes the start plus one, 121.0.
  Type("90", 1, 12);
  EXPECT_EQ(Cell(1, 12), "121.0");

  Cell(2, 12) = "150";
  // Raising the start past the end keeps the typed 200 and pushes the end from 150 to 201.0.
  Type("200", 2, 11);
  EXPECT_EQ(Cell(2, 11), "200");
  EXPECT_EQ(Cell(2, 12), "201.0");

  Cell(3, 11) = "360";
  // The start plus one would be 361; the end stops at 360.0.
  Type("10", 3, 12);
  EXPECT_EQ(Cell(3, 12), "360.0");
}

TEST_F(CellEntryTest, ShiftEnterStartsTheNextIlsPlateRow) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  Cell(4, 1) = "add";
  Cell(4, 2) = "ft";
  Cell(4, 6) = "300";
  Cell(4, 7) = "40";
  Cell(5, 4) = "old";
  // Columns 6 and 7 of the finished row, 300 and 40, become columns 4 and 5 of the next, so the
  // new plate begins where the last one ended. The cursor goes straight to column 6.
  const auto result = Type("9", 4, 8, CellCommitKey::Enter, 1);
  EXPECT_EQ(Cell(4, 8), "9");
  EXPECT_EQ(Cell(5, 1), "add");
  EXPECT_EQ(Cell(5, 2), "ft");
  EXPECT_EQ(Cell(5, 3), "steel");
  EXPECT_EQ(Cell(5, 4), "300");
  EXPECT_EQ(Cell(5, 5), "40");
  EXPECT_EQ(result.row, 5);
  EXPECT_EQ(result.col, 6);

  // Row 100 has no row after it, so the cursor stays where it is.
  const auto last = Type("9", 100, 8, CellCommitKey::Enter, 1);
  EXPECT_EQ(last.row, 100);
  EXPECT_EQ(last.col, 8);
}

TEST_F(CellEntryTest, ArrowsCommitAndStopAtTheTableEdges) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  struct Case {
    CellCommitKey key;
    int row;
    int expected_row;
  };
  for (const auto& c : {Case{CellCommitKey::Up, 1, 1}, Case{CellCommitKey::Down, 100, 100},
                        Case{CellCommitKey::Up, 5, 4}, Case{CellCommitKey::Down, 5, 6}}) {
    // Up and Down keep the column and change the row by one, held within 1 and 100.
    const auto result = Type("3f", c.row, 8, c.key);
    EXPECT_EQ(Cell(c.row, 8), "3.0");
    EXPECT_EQ(result.row, c.expected_row);
    EXPECT_EQ(result.col, 8);
  }
  Type("100+25", 2, 9, CellCommitKey::Down);
  EXPECT_EQ(Cell(2, 9), "125.000");
}

// A click on another cell commits the same language with the differences of its own: the
// typed text is in the cell before any rule runs, so where no rule stores, it stays.
struct ClickCase {
  const char* name;
  int col;
  const char* typed;
  const char* by_enter;
  const char* by_click;
};

class ClickCommitTable : public CellEntryTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickCommitTable, StoresAsEnterExceptWhereTheClickDiffers) {
  ScopedNumericLocale locale(ScopedNumericLocale::Comma());
  const ClickCase& c = GetParam();
  for (const CellCommitKey key : {CellCommitKey::Enter, CellCommitKey::Mouse}) {
    // A fresh table for each key, so that the click does not find what Enter has just stored.
    table_ = testing::EditorTable();
    table_.Row(4, {"add", "ft", "steel"});
    Cell(4, c.col) = "old";
    Cell(5, c.col) = "below";
    // The click commit stops on a variation box it cannot read, so the box must hold a number.
    form_.magvar_box = "0";
    TypeOverBlock(c.typed, 4, c.col, 5, c.col, key);
    const bool click = key == CellCommitKey::Mouse;
    EXPECT_EQ(Cell(4, c.col), click ? c.by_click : c.by_enter) << c.name << (click ? " click" : "");
  }
}

// Texts here already use the comma of the locale. For "#5" Enter finds no number in "old" to add
// to and keeps it, while the click stores the typed text itself.
constexpr ClickCase kClickCases[] = {
    {"plain number", 4, "12,5", "12,5", "12,5"},
    {"unit suffix", 4, "2n", "12152,00", "12152,00"},
    {"separator taken as typed", 4, "12.5", "12,5", "12.5"},
    {"comment keeps its blanks", 11, "  roof  ", "roof", "  roof  "},
    {"no increment: stored as typed", 4, "#5", "old", "#5"},
    {"unreadable unit number keeps the typed text", 4, "f", "old", "f"},
    {"expression before feet and inches", 4, "6-3\"", "0,00", "0,0"},
};

INSTANTIATE_TEST_SUITE_P(CellEntry, ClickCommitTable, ::testing::ValuesIn(kClickCases));

TEST_F(CellEntryTest, ClickCommitLeavesOutTheKeyboardSteps) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  form_.magvar_box = "0";
  table_.Row(3, {"", "", "", "10", "20", "300", "40"});
  // This cell lies in the selected block and in the row that a continuation would start, so either
  // step would show up in row 4.
  Cell(4, 6) = "keep";
  // Shift held over a selected block: no continuation row, no block fill, no cursor move.
  const auto result = TypeOverBlock("12.5", 3, 6, 4, 6, CellCommitKey::Mouse, 1);
  ASSERT_FALSE(result.problem);
  EXPECT_EQ(RowCells(3, 7),
            (std::vector<std::string>{"add", "ft", "steel", "10", "20", "12.5", "40"}));
  EXPECT_EQ(RowCells(4, 7), (std::vector<std::string>{"", "", "", "", "", "keep", ""}));
  EXPECT_EQ(std::make_pair(result.row, result.col), std::make_pair(3, 6));
  EXPECT_EQ(site_refreshes_, 0);
  EXPECT_EQ(redraws_, 1);
}

TEST_F(CellEntryTest, ClickCommitStopsOnAnUnreadableMagneticVariation) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  UseMode(3);
  // An empty box counts as unreadable too, just like a word.
  for (const char* magvar : {"", "east"}) {
    form_.magvar_box = magvar;
    form_.magnetic_variation_deg = 7;
    Cell(2, 5) = "old";
    const auto result = Type("25", 2, 5, CellCommitKey::Mouse);
    ASSERT_TRUE(result.problem) << magvar;
    EXPECT_NE(result.problem->find("Mag Var"), std::string::npos);
    EXPECT_EQ(Cell(2, 5), "25");
    EXPECT_EQ(Cell(2, 1), "add"); // the row defaults come before the box is read
    EXPECT_EQ(form_.magvar_box, magvar);
    // Enter would have reset the box and this value to 0; the click leaves both as they were.
    EXPECT_EQ(form_.magnetic_variation_deg, 7);
    EXPECT_EQ(redraws_, 0);
  }
}

TEST_F(CellEntryTest, ClickCommitUsesTheCoordinateHooksOfEnter) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  form_.magvar_box = "0";
  std::vector<std::string> seen;
  CellEntryCalls calls;
  // The hooks note what they are given and return no text, so the list records the order of calls
  // and the form in which the text arrives.
  calls.geographic_entry = [&](int row, int col, const std::string& text) {
    seen.push_back("geo " + std::to_string(row) + "," + std::to_string(col) + " " + text);
    return std::optional<std::string>();
  };
  calls.angle_entry = [&](int row, int col, const std::string& text) {
    seen.push_back("angle " + std::to_string(row) + "," + std::to_string(col) + " " + text);
    return std::optional<std::string>();
  };
  const GridCellAccess access = table_.Access();
  for (const CellCommitKey key : {CellCommitKey::Enter, CellCommitKey::Mouse}) {
    // The south letter reaches the hook as a leading minus, and the blanks around the angle entry
    // below are gone by the time its hook sees it.
    CommitCellEdit({"38'52'30S", key, 0, 2, 5, 2, 5}, form_, access, calls);
    CommitCellEdit({" <45 ", key, 0, 2, 7, 2, 7}, form_, access, calls);
  }
  const std::vector<std::string> each{"geo 2,5 -38'52'30", "angle 2,7 <45"};
  EXPECT_EQ(seen, (std::vector<std::string>{each[0], each[1], each[0], each[1]}));
}

} // namespace
} // namespace tessaly
