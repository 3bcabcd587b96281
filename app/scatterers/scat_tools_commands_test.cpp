/*
 * Drives the scatterer editor's commands through an editor window opened on a scatterer folder
 * that the fixture makes. A test writes the files it needs, opens the editor, runs a command and
 * checks the grid, the list, the modes or the files on disk. Message boxes, file dialogs and the
 * calculator get their answers from responder_, which must be given them before the command that
 * shows the window. Tests that care only about which files the list opens install a loader that
 * records path and mode instead of reading.
 */
#include "scatterers/scat_tools_commands.h"

#include <filesystem>
#include <string>
#include <vector>

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include "common/locale_seam.h"
#include "common/text_lines.h"
#include "platform/flex_grid.h"
#include "scatterers/scat_editor_modes.h"
#include "scatterers/scat_editor_window_fixture.h"
#include "scatterers/scat_pick_list.h"
#include "services/not_available.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

const fs::path kTestData = SCATTERERS_TESTDATA;

platform::ScriptedAnswer MessageBoxOK() { return {"MsgBox", "", {}, "OK"}; }

void PressKey(QWidget* widget, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &press);
}
// The point is in the widget's own coordinates, so list tests pass the list's viewport. Just the
// double-click is sent, with no press before it.
void DoubleClick(QWidget* widget, QPoint point) {
  QMouseEvent event(QEvent::MouseButtonDblClick, point, widget->mapToGlobal(point), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &event);
}

class ScatToolsTest : public testing::ScatEditorWindowFixture {
protected:
  ScatToolsTest() : ScatToolsTest("scat_tools_") {}
  // The shared state is set here because Open comes later and the editor is to find this folder.
  // NavaidType 0 serves the "IP" tests; the one that opens "VC" sets 2 first.
  explicit ScatToolsTest(const std::string& prefix) : ScatEditorWindowFixture(prefix) {
    scat_dir_ = folder_ / "scat";
    fs::create_directories(scat_dir_);
    shared().strScatDir = scat_dir_.string();
    shared().udtScenario.NavaidType = 0;
    shared().udtRunSettings.bytDistUnits = 0;
  }

  void PlateFile(const std::string& name) {
    ASSERT_EQ(WriteTextLines(scat_dir_ / (name + ".PSC"),
                             {"CM  " + name + ".PSC       plate " + name, "SP    wall",
                              "    f    0    1    0", "    1    2    3    4    0    10    0"}),
              "");
  }
  void WireFile(const std::string& name) {
    fs::copy_file(kTestData / "scatfile_ils_wire.WSC", scat_dir_ / (name + ".WSC"));
  }
  // Records the files the pick list opens and the mode each is read in.
  void RecordLoads() {
    TheScatEditorFiles.Install(&files_);
    // Notes EditorMode before putting it back to the table's own mode. In a test that records
    // loads, the mode after a load is therefore restored by this function and says nothing about
    // the real loader.
    files_.load = [this](frmPlateScatCreate& editor, const std::string& path) {
      loads_.push_back({path, editor.EditorMode});
      editor.EditorMode = editor.OpenedEditorMode;
    };
  }
  static std::string EntryText(const frmPlateScatCreate& editor, int entry) {
    return editor.lstScat->item(entry)->text().toStdString();
  }
  // The first text goes to column 1, so the eleventh lands in column 11; columns past the list
  // keep what they had.
  static void SetRow(frmPlateScatCreate& editor, int row, const std::vector<std::string>& cells) {
    for (std::size_t col = 0; col < cells.size(); ++col)
      editor.grdScat->SetTextMatrix(row, static_cast<int>(col) + 1, cells[col]);
  }

  struct Load {
    std::string path;
    uint8_t mode;
    bool operator==(const Load&) const = default;
  };
  fs::path scat_dir_;
  std::vector<Load> loads_;
};

// Two files give a list two rows high, four already give five rows, and twelve stay at five and
// scroll. Opening the list also moves the current column from 5 to 1 and marks the table as
// changed and unsaved.
TEST_F(ScatToolsTest, ListIsAsHighAsItsEntriesUpToFiveRowsAndLiesOnTheCurrentRow) {
  struct Case {
    int files;
    int rows;
  };
  for (const Case c : {Case{2, 2}, Case{4, 5}, Case{12, 5}}) {
    fs::remove_all(scat_dir_);
    fs::create_directories(scat_dir_);
    for (int k = 0; k < c.files; ++k) {
      std::string name = "P";
      // Numbering from 10 keeps two digits up to P21, so P10 is first in text order in each case.
      name += std::to_string(10 + k);
      PlateFile(name);
    }
    frmPlateScatCreate& editor = Open("IP");
    editor.grdScat->SetCurrentCell(3, 5);
    ShowScatList(editor, 99);
    const platform::FlexGrid& grid = *editor.grdScat;
    EXPECT_TRUE(editor.lstScat->isVisible());
    EXPECT_EQ(editor.lstScat->count(), c.files);
    EXPECT_EQ(editor.lstScat->height(), grid.CellHeight() * c.rows) << c.files;
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), 1);
    // A widget's position is relative to its parent, so the cell's corner is carried from the
    // grid's viewport into the editor's coordinates before the two are compared.
    const QPoint cell = grid.viewport()->mapTo(&editor, QPoint(grid.CellLeft(), grid.CellTop()));
    EXPECT_EQ(editor.lstScat->pos(), cell);
    int width = 0;
    for (int col = 1; col <= 8; ++col)
      width += grid.columnWidth(col);
    EXPECT_GT(editor.lstScat->width(), width);
    EXPECT_EQ(editor.DataChanged, 1);
    EXPECT_EQ(editor.FileSaved, 0);
    EXPECT_EQ(EntryText(editor, 0).substr(0, 6), "IP P10");
    if (c.files == 12) {
      EXPECT_TRUE(editor.lstScat->verticalScrollBar()->maximum() > 0);
    }
    editor.DataChanged = 0;
    editor.close();
  }
}

// The visible txtData is what holds the commands back. Column 4 is the telling value, as an opened
// list would have moved the current column to 1; the wire file is there so that the import would
// have had an entry to show.
TEST_F(ScatToolsTest, NothingHappensWhileTheCellEditorIsOpen) {
  PlateFile("A1");
  WireFile("W1");
  frmPlateScatCreate& editor = Open("IP");
  editor.grdScat->SetCurrentCell(2, 4);
  editor.txtData->show();
  ShowScatList(editor, 99);
  mnuImportWire_Click(editor);
  EXPECT_FALSE(editor.lstScat->isVisible());
  EXPECT_EQ(editor.grdScat->Col(), 4);
  EXPECT_EQ(editor.EditorMode, kEditorIlsPlate);
  EXPECT_EQ(editor.DataChanged, 0);
}

// Importing wires switches EditorMode to wire while the list is open, and each way out must bring
// back plate. The cases share one editor, so each also shows that the list opens again after the
// way before it.
TEST_F(ScatToolsTest, EveryWayOfClosingWithoutAChoiceRestoresTheTablesMode) {
  WireFile("W1");
  WireFile("W2");
  RecordLoads();
  frmPlateScatCreate& editor = Open("IP");
  struct Case {
    const char* what;
    std::function<void(ScatPickList&)> close;
  };
  const std::vector<Case> cases{
      {"escape", [](ScatPickList& list) { list.lstScat_KeyDown(Qt::Key_Escape, false); }},
      {"key 1", [](ScatPickList& list) { list.lstScat_KeyDown(Qt::Key_1, false); }},
      {"double-click below the entries",
       [&](ScatPickList&) {
         DoubleClick(editor.lstScat->viewport(),
                     QPoint(5, editor.lstScat->viewport()->height() - 2));
       }},
      {"enter with nothing selected",
       [](ScatPickList& list) { list.lstScat_KeyDown(Qt::Key_Return, false); }},
      {"the editor's escape while the table has the focus",
       [&](ScatPickList&) { editor.Form_KeyDown(Qt::Key_Escape); }},
  };
  for (const Case& c : cases) {
    mnuImportWire_Click(editor);
    ASSERT_TRUE(editor.lstScat->isVisible()) << c.what;
    EXPECT_EQ(editor.EditorMode, kEditorIlsWire);
    c.close(ScatPickListOf(editor));
    EXPECT_FALSE(editor.lstScat->isVisible()) << c.what;
    EXPECT_EQ(editor.EditorMode, kEditorIlsPlate) << c.what;
  }
  EXPECT_TRUE(loads_.empty());
  // The keypad's 1 is not the key that closes the list.
  ShowScatList(editor, 99);
  EXPECT_FALSE(ScatPickListOf(editor).lstScat_KeyDown(Qt::Key_1, true));
  EXPECT_TRUE(editor.lstScat->isVisible());
}

TEST_F(ScatToolsTest, TypingAFirstLetterFindsTheNextEntryAndWraps) {
  for (const char* name : {"Mast", "Apron", "mill", "Tower", "Moat"})
    PlateFile(name);
  frmPlateScatCreate& editor = Open("IP");
  ShowScatList(editor, 99);
  ScatPickList& list = ScatPickListOf(editor);
  // Sorted: Apron, Mast, mill, Moat, Tower.
  list.lstScat_KeyPress('m');
  EXPECT_EQ(editor.lstScat->currentRow(), 1);
  // From row 1 the two presses go to mill at 2 and Moat at 3, upper or lower case alike; the next
  // one passes Tower, wraps and is back at Mast, row 1.
  list.lstScat_KeyPress('m');
  list.lstScat_KeyPress('M');
  EXPECT_EQ(editor.lstScat->currentRow(), 3);
  list.lstScat_KeyPress('m');
  EXPECT_EQ(editor.lstScat->currentRow(), 1);
  // 122 is z, with which no entry begins; the others are a space and control codes. None of them
  // moves the selection.
  for (const int ignored : {32, 7, 122, 127}) {
    list.lstScat_KeyPress(ignored);
    EXPECT_EQ(editor.lstScat->currentRow(), 1) << ignored;
  }
}

// Opens entries by the Return key, by the handler called directly and by a mouse double-click. The
// plate editor lists both kinds, and the wire file must be read in wire mode though the table
// holds plates; EditorMode is plate again afterwards.
TEST_F(ScatToolsTest, EachEntryOpensWithTheExtensionOfItsOwnKind) {
  PlateFile("Hangar");
  WireFile("Lines");
  RecordLoads();
  frmPlateScatCreate& editor = Open("IP");
  // A stale editor code in the mailbox names no extension.
  mailbox().lblTemp.SetCaption("VC");
  ShowScatList(editor, 99);
  ASSERT_EQ(editor.lstScat->count(), 2);
  editor.lstScat->setCurrentRow(1);
  PressKey(editor.lstScat, Qt::Key_Return);
  ShowScatList(editor, 99);
  editor.lstScat->setCurrentRow(0);
  ScatPickListOf(editor).lstScat_DblClick();
  mnuImportWire_Click(editor);
  ASSERT_EQ(editor.lstScat->count(), 1);
  const QRect first = editor.lstScat->visualItemRect(editor.lstScat->item(0));
  DoubleClick(editor.lstScat->viewport(), first.center());
  EXPECT_EQ(loads_, (std::vector<Load>{{(scat_dir_ / "Lines.WSC").string(), kEditorIlsWire},
                                       {(scat_dir_ / "Hangar.PSC").string(), kEditorIlsPlate},
                                       {(scat_dir_ / "Lines.WSC").string(), kEditorIlsWire}}));
  EXPECT_EQ(editor.EditorMode, kEditorIlsPlate);
  EXPECT_FALSE(editor.lstScat->isVisible());
  // The code at the head of an entry decides both extension and read mode; "P ", with a blank in
  // second place, is read as a VOR plate.
  EXPECT_EQ(KindOfListedFile("VC").extension, ".CSC");
  EXPECT_EQ(KindOfListedFile("VW").read_mode, kEditorVorWire);
  EXPECT_EQ(KindOfListedFile("P ").read_mode, kEditorVorPlate);
}

// No recording loader here, so the file is really read. Row 1 is filled beforehand: it must keep
// its "old" in column 11 while the wires start in row 2.
TEST_F(ScatToolsTest, ImportWireReadsTheWiresIntoThePlateTable) {
  WireFile("Lines");
  frmPlateScatCreate& editor = Open("IP");
  SetRow(editor, 1, {"add", "ft", "steel", "1", "2", "3", "4", "0", "5", "0", "old"});
  mnuImportWire_Click(editor);
  ASSERT_TRUE(editor.lstScat->isVisible());
  editor.lstScat->setCurrentRow(0);
  ScatPickListOf(editor).lstScat_DblClick();
  EXPECT_EQ(editor.EditorMode, kEditorIlsPlate);
  EXPECT_EQ(editor.grdScat->TextMatrix(1, 11), "old");
  EXPECT_FALSE(editor.grdScat->TextMatrix(2, 1).empty());
}

TEST_F(ScatToolsTest, ShiftClickOpensEverySelectedEntryInListOrder) {
  for (const char* name : {"A1", "B2", "C3"})
    PlateFile(name);
  RecordLoads();
  frmPlateScatCreate& editor = Open("IP");
  ShowScatList(editor, 99);
  // Selected last entry first, to show that loading follows the list and not the order of
  // selection.
  editor.lstScat->item(2)->setSelected(true);
  editor.lstScat->item(0)->setSelected(true);
  ScatPickList& list = ScatPickListOf(editor);
  list.lstScat_MouseUp(Qt::LeftButton, Qt::ControlModifier);
  list.lstScat_MouseUp(Qt::RightButton, Qt::ShiftModifier);
  EXPECT_TRUE(loads_.empty());
  list.lstScat_MouseUp(Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(loads_, (std::vector<Load>{{(scat_dir_ / "A1.PSC").string(), kEditorIlsPlate},
                                       {(scat_dir_ / "C3.PSC").string(), kEditorIlsPlate}}));
  EXPECT_FALSE(editor.lstScat->isVisible());
  EXPECT_TRUE(editor.grdScat->Redraw());
  EXPECT_EQ(editor.EditorMode, kEditorIlsPlate);
}

TEST_F(ScatToolsTest, NoFileOfTheKindSaysSoAndASaveStillWritesAPlateFile) {
  PlateFile("A1");
  frmPlateScatCreate& editor = Open("IP");
  SetRow(editor, 1, {"add", "ft", "steel", "1", "2", "3", "4", "0", "5", "0", "wall"});
  responder_->Then(MessageBoxOK());
  mnuImportWire_Click(editor);
  EXPECT_EQ(MessagesShown(), std::vector<std::string>{"No scatterers found of this type"});
  EXPECT_FALSE(editor.lstScat->isVisible());
  EXPECT_EQ(editor.EditorMode, kEditorIlsPlate);
  // The name is given without an extension, and the .PSC found on disk shows that the failed
  // import did not leave the save in wire mode.
  responder_->Then({"FileDialog", "", {{"FileName", (scat_dir_ / "Saved").string()}}, "OK"});
  editor.cmdSave->click();
  EXPECT_TRUE(fs::exists(scat_dir_ / "Saved.PSC"));
}

TEST_F(ScatToolsTest, KeysTheListLeavesDoNotReachTheEditorWhileItHasTheFocus) {
  PlateFile("A1");
  frmPlateScatCreate& editor = Open("IP");
  ShowScatList(editor, 99);
  ScatPickList& list = ScatPickListOf(editor);
  // The focus handlers are called directly, so the test does not depend on the window really
  // getting the focus.
  list.lstScat_GotFocus();
  EXPECT_FALSE(list.KeyPreview());
  PressKey(editor.lstScat, Qt::Key_F10);
  EXPECT_EQ(OpenScatEditor(), &editor);
  list.lstScat_LostFocus();
  EXPECT_TRUE(list.KeyPreview());
  EXPECT_TRUE(editor.lstScat->isVisible()); // losing the focus does not close it
}

TEST_F(ScatToolsTest, SelectAllSelectsTheFilledRowsOverEveryDataColumn) {
  frmPlateScatCreate& editor = Open("IP");
  platform::FlexGrid& grid = *editor.grdScat;
  struct Case {
    int filled;
    int row, col, row_sel, col_sel;
  };
  // With no row filled, the selection set below, 4,2 to 6,5, must survive; with 3 it becomes 1,1
  // to row 3 and the last column.
  for (const Case c : {Case{0, 4, 2, 6, 5}, Case{3, 1, 1, 3, grid.Cols() - 1},
                       Case{100, 1, 1, 100, grid.Cols() - 1}}) {
    for (int row = 1; row < grid.Rows(); ++row)
      grid.SetTextMatrix(row, 1, row <= c.filled ? "add" : "");
    grid.SetCurrentCell(4, 2);
    grid.SetSelectionCorner(6, 5);
    mnuSelectAll_Click(editor);
    EXPECT_EQ(grid.Row(), c.row) << c.filled;
    EXPECT_EQ(grid.Col(), c.col) << c.filled;
    EXPECT_EQ(grid.RowSel(), c.row_sel) << c.filled;
    EXPECT_EQ(grid.ColSel(), c.col_sel) << c.filled;
  }
  EXPECT_EQ(editor.DataChanged, 0);
}

// The scenario path lies in folder_, so the ILS files appear there and not in the scatterer
// folder. The blanks around " Apron " are trimmed before the name is built, giving
// Apron_Plate001.PSC for the first selected row.
TEST_F(ScatToolsTest, SelectAllThenBreakOutWritesEveryRowBesideTheScenario) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  shared().strCurrentDatFile = (folder_ / "site.dat").string();
  frmPlateScatCreate& editor = Open("IP");
  editor.txtInData[0]->setText(" Apron ");
  editor.txtInData[1]->setText("North apron");
  for (int row = 1; row <= 3; ++row)
    SetRow(editor, row, {"add", "ft", "steel", "10", "20", "30", "40", "", "25", "0", ""});
  SetRow(editor, 2, {"sub", "m", "concrete", "1.5", "2", "3", "4", "1", "12", "5", ""});
  mnuSelectAll_Click(editor);
  editor.cmdBreakOut->click();
  EXPECT_EQ(editor.cmdBreakOut->text().toStdString(), "Break Out");
  for (const char* name : {"Apron_Plate001.PSC", "Apron_Plate002.PSC", "Apron_Plate003.PSC"})
    EXPECT_TRUE(fs::exists(folder_ / name)) << name;
  EXPECT_EQ(ReadWholeFile(folder_ / "Apron_Plate002.PSC"),
            ReadWholeFile(kTestData / "breakout_ils_plate002.PSC"));
}

TEST_F(ScatToolsTest, BreakOutWritesNothingWhereItCannotAndSaysWhy) {
  shared().strCurrentDatFile = (folder_ / "site.dat").string();
  // Counts the .PSC files directly in a folder, without those in folders below it.
  const auto files_in = [](const fs::path& folder) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder))
      count += entry.path().extension() == ".PSC" ? 1 : 0;
    return count;
  };
  {
    frmPlateScatCreate& editor = Open("IP");
    // The name in column 11 points one folder up, which is why the parent folder is counted as
    // well.
    SetRow(editor, 1, {"add", "ft", "steel", "1", "2", "3", "4", "0", "5", "0", "../x"});
    editor.grdScat->SetCurrentCell(1, 1);
    responder_->Then(MessageBoxOK());
    editor.cmdBreakOut->click();
    ASSERT_EQ(MessagesShown().size(), 1u);
    EXPECT_NE(MessagesShown()[0].find("Row 1: "), std::string::npos);
    editor.ComplexFaceMode = 1;
    editor.grdScat->SetTextMatrix(1, 11, "");
    // With ComplexFaceMode set the button leaves the rows alone, even now that the refused name is
    // gone; no message answer is queued for it.
    editor.cmdBreakOut->click();
    EXPECT_EQ(files_in(folder_), 0);
    EXPECT_EQ(files_in(folder_.parent_path()), 0);
    editor.DataChanged = 0;
    editor.close();
  }
  shared().udtScenario.NavaidType = 2;
  frmPlateScatCreate& cylinders = Open("VC");
  SetRow(cylinders, 1, {"steel", "1", "2", "0", "10", "0", "yes", "5", "0", "0", "0", "360"});
  responder_->Then(MessageBoxOK());
  cylinders.cmdBreakOut->click();
  EXPECT_EQ(MessagesShown().back(), "Break Out works on plate tables only.");
  EXPECT_EQ(files_in(scat_dir_), 0);
}

TEST_F(ScatToolsTest, MathToolWorksOnTheSelectedBlockOfTheTable) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  frmPlateScatCreate& editor = Open("IP");
  for (int row = 1; row <= 3; ++row)
    SetRow(editor, row, {"add", "ft", "steel", "1", "2.5", "3", "4", "0", "5", "0", ""});
  editor.grdScat->SetCurrentCell(2, 4);
  editor.grdScat->SetSelectionCorner(3, 5);
  responder_->Then({"frmCalculator", "", {{"txtData", "10"}}, "cmdOper(0)"});
  mnuMathTool2_Click(editor);
  EXPECT_EQ(editor.DataChanged, 1);
  EXPECT_EQ(editor.grdScat->TextMatrix(2, 4), "11.00");
  EXPECT_EQ(editor.grdScat->TextMatrix(3, 5), "12.50");
  EXPECT_EQ(editor.grdScat->TextMatrix(1, 4), "1");
  EXPECT_EQ(editor.grdScat->TextMatrix(2, 6), "3");
}

TEST_F(ScatToolsTest, NoCommandOfThePlateEditorIsGreyedAsNotInThisVersion) {
  frmPlateScatCreate& editor = Open("IP");
  for (const char* name : {"cmdPull", "cmdAircraft", "cmdImport"}) {
    SCOPED_TRACE(name);
    const auto* button = editor.findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_NE(button->toolTip().toStdString(), kNotAvailableTip);
  }
  EXPECT_TRUE(editor.mnuTools->findChild<QAction*>("mnuSelectAll")->isEnabled());
  EXPECT_TRUE(editor.cmdBreakOut->isEnabled());
}

TEST_F(ScatToolsTest, ImportTextInComplexFaceEntryOpensTheTutorialWithoutWaiting) {
  frmPlateScatCreate& editor = Open("IP");
  EXPECT_TRUE(editor.cmdImport->isEnabled());
  // The complex face's entry of the command, as it will run once that mode is reachable.
  editor.ComplexFaceMode = 1;
  cmdImport_Click(editor);
  // One window named frmFlightPlot anywhere among those shown is enough. The command returns while
  // the editor stays visible.
  bool tutorial = false;
  for (const platform::ShownWindow& shown : responder_->Shown())
    tutorial = tutorial || shown.window == "frmFlightPlot";
  EXPECT_TRUE(tutorial);
  EXPECT_TRUE(editor.isVisible());
}

} // namespace
} // namespace tessaly
