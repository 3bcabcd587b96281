/*
 * Drives the file list in a window against the fixture folder, from opening it to the rows it
 * writes. A test picks a table cell, shows the list, selects entries and calls a handler or sends
 * a key, then compares table rows, visibility and bytListKeyState. Questions are answered by a
 * responder that is given its answers beforehand and records each dialog shown. Expected entry
 * numbers depend on the listing order given below, so a new fixture file shifts them.
 */
#include "scatterers/scat_file_list.h"

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>

#include "common/text_basics.h"
#include "common/text_lines.h"
#include "scatterers/scat_list_test_support.h"
#include "scatterers/scatter_table_frame.h"
#include "scatterers/scatterer_row.h"

namespace tessaly {
namespace {

using namespace scat_list_test;

// The fixture folder listed for a VOR scenario, every kind shown:
//  0 ANTENNA VP   1 BARN VP    2 DEPOT VP   3 FENCE VW   4 HANGAR VP
//  5 ROOF (card-form plate, listed "P ")    6 SHED (positional plate, listed "P ")
//  7 TANK VC      8 tower VP   9 TWIN VP
class ScatFileListTest : public ScatListWindowTest {
protected:
  QListWidget& list() { return *list_->lstScat; }
  void Show(int table_row) {
    // The cell has to be set first: the list opens over the current cell, and its row is where
    // filling starts.
    grid().SetCurrentCell(table_row, kScatColName);
    list_->ShowScatFileList(0);
  }
  void Select(std::initializer_list<int> entries) {
    // This marks entries as selected without making one current. Enter and the right button go by
    // the selection, a double-click by the current row.
    for (int entry : entries)
      list().item(entry)->setSelected(true);
  }
  // Kind, name and description of a table row, trimmed, and its use mark.
  std::string Row(int row) {
    // Stored names and descriptions are padded with blanks; trimming lets an untouched row read as
    // "|||".
    auto cell = [&](int col) { return TrimBlanks(grid().TextMatrix(row, col)); };
    return cell(kScatColUse) + "|" + cell(kScatColKind) + "|" + cell(kScatColName) + "|" +
           cell(kScatColDescription);
  }
  static std::string Padded(const std::string& text, std::size_t width) {
    // The text must not be longer than the width, or the unsigned subtraction wraps to a huge
    // count.
    return text + std::string(width - text.size(), ' ');
  }
};

TEST_F(ScatFileListTest, EmptyFolderListsNoneFoundAndADoubleClickOnlyCloses) {
  fs::create_directories(folder_ / "empty");
  shared().strScatDir = (folder_ / "empty").string();
  Show(3);
  ASSERT_EQ(list().count(), 1);
  EXPECT_EQ(list().item(0)->text(), "[none found in directory]");
  // One line is shown although no file was counted.
  EXPECT_EQ(list_->intFileItemCount, 0);
  EXPECT_TRUE(list().isVisible());
  list().setCurrentRow(0);
  list_->lstScat_DblClick();
  EXPECT_FALSE(list().isVisible());
  EXPECT_EQ(Row(3), "|||");
  // Enter on it fills nothing either.
  Show(3);
  list().item(0)->setSelected(true);
  list_->lstScat_KeyDown(Qt::Key_Return);
  EXPECT_EQ(Row(3), "|||");
  // No question came up either: the line has no kind code, so it is not taken for a file of the
  // other family.
  EXPECT_TRUE(responder_->Shown().empty());
}

// A list of one entry is one table row high: the entry shows whole, with no scroll bar over it.
TEST_F(ScatFileListTest, ASingleEntryShowsWholeInItsRow) {
  fs::create_directories(folder_ / "one");
  fs::copy_file(scat() / "HANGAR.PSC", folder_ / "one" / "HANGAR.PSC");
  shared().strScatDir = (folder_ / "one").string();
  Show(1);
  // Lets pending layout and scroll bar changes happen before the entry is measured.
  QApplication::processEvents();
  ASSERT_EQ(list().count(), 1);
  EXPECT_FALSE(list().horizontalScrollBar()->isVisible());
  const QRect entry = list().visualItemRect(list().item(0));
  // The bottom of a QRect is its last pixel row, so it has to be less than the height, not equal
  // to it.
  EXPECT_TRUE(entry.top() >= 0 && entry.bottom() < list().viewport()->height())
      << "entry " << entry.height() << " px high in a view of " << list().viewport()->height();
}

TEST_F(ScatFileListTest, DoubleClickFillsEveryRowOfTheTableSelection) {
  grid().SetCurrentCell(3, kScatColName);
  // Rows 3 to 5 are selected while the current row stays 3.
  grid().SetSelectionCorner(5, kScatColName);
  list_->ShowScatFileList(0);
  list().setCurrentRow(2);
  list_->lstScat_DblClick();
  for (int row = 3; row <= 5; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(grid().TextMatrix(row, kScatColUse), "X");
    EXPECT_EQ(grid().TextMatrix(row, kScatColKind), "VP");
    // Compared untrimmed, since the name goes in padded to 30 characters and the description to
    // 50.
    EXPECT_EQ(grid().TextMatrix(row, kScatColName), Padded("DEPOT", 30));
    EXPECT_EQ(grid().TextMatrix(row, kScatColDescription), Padded("Depot wall", 50));
  }
  EXPECT_EQ(Row(2), "|||");
  EXPECT_EQ(Row(6), "|||");
  EXPECT_EQ(grid().Col(), kScatColDescription);
  EXPECT_FALSE(list().isVisible());
  EXPECT_EQ(TableFrame().bytListKeyState, 0);
  EXPECT_TRUE(calls_.empty()); // the table's focus redraws the plan
}

TEST_F(ScatFileListTest, EnterFillsConsecutiveRowsFromTheCurrentRow) {
  Show(10);
  // Three entries apart in the list go into adjacent rows 10, 11 and 12.
  Select({2, 4, 7});
  EXPECT_TRUE(list_->lstScat_KeyDown(Qt::Key_Return));
  EXPECT_EQ(Row(10), "X|VP|DEPOT|Depot wall");
  EXPECT_EQ(Row(11), "X|VP|HANGAR|Hangar door");
  EXPECT_EQ(Row(12), "X|VC|TANK|Water tank");
  EXPECT_EQ(Row(13), "|||");
  // Only the column moves; the current row stays where filling began.
  EXPECT_EQ(grid().Row(), 10);
  EXPECT_EQ(grid().Col(), kScatColDescription);
  EXPECT_FALSE(list().isVisible());
}

// ROOF is a card-form plate: the ILS family. SHED is a positional plate without kind letter:
// the VOR family, entering as "VP".
TEST_F(ScatFileListTest, EnterAndRightButtonSkipTheOtherFamily) {
  struct Case {
    const char* name;
    void (*take)(ScatFileList&);
  };
  // The same selection is taken in both ways and must fill the same rows.
  const Case cases[] = {
      {"Enter", [](ScatFileList& l) { l.lstScat_KeyDown(Qt::Key_Return); }},
      {"right button", [](ScatFileList& l) { l.lstScat_MouseUp(Qt::RightButton); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the rows written by Enter would let the right button pass without doing
    // anything.
    ScatterTableOf().ClearScatGrid();
    Show(2);
    Select({4, 5, 6});
    c.take(*list_);
    EXPECT_EQ(Row(2), "X|VP|HANGAR|Hangar door");
    // ROOF lies between the two in the list but uses up no row, so SHED follows HANGAR directly.
    EXPECT_EQ(Row(3), "X|VP|SHED|Shedwall");
    EXPECT_EQ(Row(4), "|||");
    EXPECT_FALSE(list().isVisible());
  }
  // With several entries selected, Enter asks nothing about ROOF; it is just skipped.
  EXPECT_TRUE(responder_->Shown().empty());
}

TEST_F(ScatFileListTest, RightButtonActsOnlyWithoutAnArrowOrTypedKeyBefore) {
  Show(1);
  Select({0});
  // Set by hand in place of an arrow key. The first click only resets it to 0 and leaves the list
  // open.
  TableFrame().bytListKeyState = 1;
  list_->lstScat_MouseUp(Qt::RightButton);
  EXPECT_EQ(TableFrame().bytListKeyState, 0);
  EXPECT_TRUE(list().isVisible());
  // After a typed character the click changes nothing, not even the state.
  TableFrame().bytListKeyState = 2;
  list_->lstScat_MouseUp(Qt::RightButton);
  EXPECT_EQ(TableFrame().bytListKeyState, 2);
  // Another button is ignored in every state.
  list_->lstScat_MouseUp(Qt::LeftButton);
  EXPECT_TRUE(list().isVisible());
  EXPECT_EQ(Row(1), "|||");
  TableFrame().bytListKeyState = 0;
  list_->lstScat_MouseUp(Qt::RightButton);
  EXPECT_EQ(Row(1), "X|VP|ANTENNA|Antenna shed");
}

TEST_F(ScatFileListTest, DoubleClickOnTheOtherFamilyOffersACompatibleCopy) {
  struct Case {
    const char* name;
    std::vector<platform::ScriptedAnswer> answers;
    const char* row; // rows 4 and 5 afterwards
  };
  const Case cases[] = {
      {"Yes",
       {MessageDialog("cmdOK"), FileDialog(scat() / "ROOF_VOR.PSC")},
       "X|VP|ROOF_VOR|Hangar roof"},
      {"No", {MessageDialog("cmdCancel")}, "|||"},
      {"Yes, no file saved", {MessageDialog("cmdOK"), CancelledFileDialog()}, "|||"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScatterTableOf().ClearScatGrid();
    // A copy left by an earlier case or run would still be on disk when the dialog names the same
    // file.
    fs::remove(scat() / "ROOF_VOR.PSC");
    for (const platform::ScriptedAnswer& answer : c.answers)
      responder_->Then(answer);
    // The record of dialogs grows over the cases, so this is the index of the first one in this
    // case.
    const std::size_t shown = responder_->Shown().size();
    grid().SetCurrentCell(4, kScatColName);
    // Two rows are selected, because a double-click writes the copy into each of them.
    grid().SetSelectionCorner(5, kScatColName);
    list_->ShowScatFileList(0);
    // Entry 5 is ROOF, the one file of the fixture folder that does not suit a VOR scenario.
    list().setCurrentRow(5);
    list_->lstScat_DblClick();
    EXPECT_EQ(Text(shown, "lblTitle"), "Scatterer File Error");
    EXPECT_EQ(Text(shown, "lblmessage(1)"), "ILS Scatterer file not VOR Compatible");
    EXPECT_EQ(Text(shown, "lblmessage(2)"), "Create compatible file?");
    EXPECT_EQ(Text(shown, "cmdOK"), "Yes");
    EXPECT_EQ(Text(shown, "cmdCancel"), "No");
    EXPECT_EQ(Row(4), c.row);
    EXPECT_EQ(Row(5), c.row);
    EXPECT_FALSE(list().isVisible());
  }
  // The copy is a new file; the source stays.
  EXPECT_TRUE(fs::exists(scat() / "ROOF.PSC"));
}

// Enter on the one file of the other family chosen offers the copy a double-click offers; the
// copy goes into the current row, where Enter puts a file of the scenario's own family.
TEST_F(ScatFileListTest, EnterOnOneFileOfTheOtherFamilyOffersACompatibleCopy) {
  struct Case {
    const char* name;
    std::vector<platform::ScriptedAnswer> answers;
    const char* row; // row 4 afterwards
  };
  const Case cases[] = {
      {"Yes",
       {MessageDialog("cmdOK"), FileDialog(scat() / "ROOF_VOR.PSC")},
       "X|VP|ROOF_VOR|Hangar roof"},
      {"No", {MessageDialog("cmdCancel")}, "|||"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScatterTableOf().ClearScatGrid();
    fs::remove(scat() / "ROOF_VOR.PSC");
    for (const platform::ScriptedAnswer& answer : c.answers)
      responder_->Then(answer);
    const std::size_t shown = responder_->Shown().size();
    Show(4);
    // Making the entry current also selects it, and the selection is what Enter looks at.
    list().setCurrentRow(5);
    // Sent as a key event, so the event filter's path to the handler is tested as well.
    testing::PressKey(&list(), Qt::Key_Return);
    // Every scripted answer has been used and no further dialog came up. Stopping here on failure
    // keeps the text checks below from asking for a dialog that was not shown.
    ASSERT_EQ(responder_->Shown().size(), shown + c.answers.size());
    EXPECT_EQ(Text(shown, "lblmessage(1)"), "ILS Scatterer file not VOR Compatible");
    EXPECT_EQ(Row(4), c.row);
    // Enter writes the copy into the current row alone.
    EXPECT_EQ(Row(5), "|||");
    EXPECT_FALSE(list().isVisible());
  }
}

// On a localizer scenario SHED, a positional plate listed "P ", is the VOR family: its copy
// is made from the VOR plate form.
TEST_F(ScatFileListTest, PositionalPlainPlateIsCopiedAsAVorPlate) {
  shared().udtScenario.NavaidType = kNavaidLocalizer;
  responder_->Then(MessageDialog("cmdOK")).Then(FileDialog(scat() / "SHED_ILS.PSC"));
  Show(1);
  // Name 7 belongs to entry 6, as the name table counts from 1.
  ASSERT_EQ(TrimBlanks(list_->strScatListNames[7].Padded()), "SHED");
  list().setCurrentRow(6);
  list_->lstScat_DblClick();
  EXPECT_EQ(Text(0, "lblmessage(1)"), "VOR Scatterer file not ILS Compatible");
  // The copy has the card form's plain plate code, "P " before trimming, so it now suits the
  // localizer.
  EXPECT_EQ(Row(1), "X|P|SHED_ILS|(None)");
  const auto copy = ReadTextLines(scat() / "SHED_ILS.PSC");
  ASSERT_TRUE(copy.has_value());
  // The file itself must have the card form too, with its new name in the header.
  EXPECT_EQ(copy->front().rfind("CM  SHED_ILS.PSC", 0), 0u) << copy->front();
}

TEST_F(ScatFileListTest, TypeAheadFindsTheNextNameInEitherCaseAndWraps) {
  Show(1);
  list().setCurrentRow(0);
  // From entry 0 the search finds TANK, tower and TWIN, then starts over at TANK; tower shows that
  // case does not matter.
  for (int expected : {7, 8, 9, 7}) {
    testing::TypeText(&list(), "t");
    EXPECT_EQ(list().currentRow(), expected);
  }
  EXPECT_EQ(TableFrame().bytListKeyState, 2);
  // The last step left TANK current, so a capital T moves on to tower.
  EXPECT_TRUE(list_->lstScat_KeyPress('T'));
  EXPECT_EQ(list().currentRow(), 8);
  EXPECT_TRUE(list_->lstScat_KeyPress('z')); // nothing begins with it: stays
  EXPECT_EQ(list().currentRow(), 8);
  // A blank is below the range of typed characters and is left to the list widget.
  EXPECT_FALSE(list_->lstScat_KeyPress(' '));
}

TEST_F(ScatFileListTest, ListSitsOverTheCurrentCellFiveCellsHighAtMost) {
  Show(6);
  const int cell_height = grid().CellHeight();
  // The fixture folder has ten entries, and more than three give the fixed height of five rows.
  EXPECT_EQ(list().height(), 5 * cell_height);
  EXPECT_EQ(list().width(), grid().columnWidth(kScatColKind) + grid().columnWidth(kScatColName) +
                                grid().columnWidth(kScatColDescription) + 2);
  EXPECT_EQ(list().pos(),
            grid().viewport()->mapTo(main_.get(), QPoint(grid().CellLeft(), grid().CellTop())));

  fs::create_directories(folder_ / "two");
  for (const char* name : {"BARN.PSC", "DEPOT.PSC"})
    fs::copy_file(kFixtureFolder / name, folder_ / "two" / name);
  shared().strScatDir = (folder_ / "two").string();
  Show(6);
  EXPECT_EQ(list().count(), 2);
  // Up to three entries the height follows the count, here two.
  EXPECT_EQ(list().height(), 2 * cell_height);
}

TEST_F(ScatFileListTest, FamilyOnlyOrStateBitDecideWhatIsListed) {
  shared().udtScenario.NavaidType = kNavaidLocalizer;
  list_->FillScatFileList(1);
  EXPECT_EQ(list_->intFileItemCount, 1); // ROOF, the only card-form file
  // With the bit cleared, passing zero lists the family only, just like passing one.
  shared().lngStateBits &= ~kStateShowAllScatterers;
  list_->FillScatFileList(0);
  EXPECT_EQ(list_->intFileItemCount, 1);
  shared().lngStateBits |= kStateShowAllScatterers;
  list_->FillScatFileList(0);
  EXPECT_EQ(list_->intFileItemCount, 10);
  // The cell editor's refill after a file cell is this scan.
  shared().udtScenario.NavaidType = kNavaidVor;
  TheScatFileList().RefreshScatFileList();
  // A localizer scan lists ROOF as "IP", so the plain "P " shows that the refill scanned again for
  // the VOR scenario.
  EXPECT_EQ(list().item(5)->text().left(7), "P  ROOF");
}

TEST_F(ScatFileListTest, EscapeAndLosingTheFocusClose) {
  Show(1);
  EXPECT_TRUE(list_->lstScat_KeyDown(Qt::Key_Escape));
  EXPECT_FALSE(list().isVisible());
  Show(1);
  EXPECT_FALSE(list_->lstScat_KeyDown(Qt::Key_Down)); // the list moves itself
  // The handler leaves the key to the list but notes it for the next right click.
  EXPECT_EQ(TableFrame().bytListKeyState, 1);
  list_->lstScat_LostFocus();
  EXPECT_FALSE(list().isVisible());
  // Neither way of closing writes to the table.
  EXPECT_EQ(Row(1), "|||");
}

} // namespace
} // namespace tessaly
