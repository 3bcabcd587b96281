/*
 * Drives the import window as a user would and checks the grid, the messages and the files
 * written. Five tests open it from the Tools menu and answer its windows from a script queued
 * beforehand, so their checks run on the finished result. The last two create the window directly
 * and send it keys and clicks to exercise the cell editor. The fixture gives each test its own
 * program folder, with Data for lists and out for results.
 */
#include "tools/import/frmLoadScatTextFile.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <unistd.h>

#include "common/text_lines.h"
#include "platform/flex_grid.h"
#include "services/interface_slot_test_support.h"
#include "services/window_test_support.h"
#include "shell/main_window_test_support.h"
#include "tools/import/import_windows.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Sends a press and a release to the viewport, where a table view receives its mouse events. The
// press moves the current cell and the release raises cellClicked, so both are needed to reach
// grdScat_Click as a real click does.
void ClickCell(platform::FlexGrid& grid, int row, int column) {
  const QPoint at = grid.visualItemRect(grid.item(row, column)).center();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    // The last button argument is the state after the event, so a release reports no button held.
    QMouseEvent event(type, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &event);
  }
  QApplication::processEvents();
}

class LoadScatTextFileTest : public testing::WindowTest {
protected:
  // The process id and test name in the path keep test processes running side by side out of each
  // other's files.
  LoadScatTextFileTest()
      : program_(fs::temp_directory_path() /
                 ("import_grid_window_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    // Clears anything an aborted run left behind under the same name, since tests check that files
    // are absent.
    fs::remove_all(program_);
    fs::create_directories(program_ / "Data");
    fs::create_directories(program_ / "out");
    main_ = testing::MakeMainWindow(program_);
    shared().strAppPath = program_.string();
    // Must be set before the window opens: its constructor and cmdLoad_Click both take their
    // starting folder from strDataDir.
    shared().strDataDir = (program_ / "Data").string();
  }
  ~LoadScatTextFileTest() override {
    // The main window goes first, so it is gone before its program folder is deleted.
    main_.reset();
    fs::remove_all(program_);
  }
  // A script step nobody used fails the test, so an expected message that never appears is noticed
  // as well as an unexpected window.
  void TearDown() override {
    for (const std::string& problem : responder_->Problems())
      ADD_FAILURE() << problem;
    EXPECT_EQ(responder_->Pending(), 0u);
  }

  // A failed ASSERT returns from this helper alone, and the calling test carries on with its own
  // checks.
  void OpenFromTheToolsMenu() {
    QAction* entry = testing::MainMenuEntry(*main_, {"Tools", "Load Scat List Text File"});
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    QApplication::processEvents();
  }
  // The index counts windows shown, not script steps. The import window counts once however many
  // steps act on it, so in the first test it is 0, the file dialog 1 and the result message 2,
  // although that message is answered by the fourth step.
  std::string MessageShown(std::size_t index) {
    const auto& shown = responder_->Shown().at(index);
    EXPECT_EQ(shown.window, "MsgBox");
    return shown.texts.count("qt_msgbox_label") ? shown.texts.at("qt_msgbox_label") : "";
  }

  fs::path program_;
  std::unique_ptr<QMainWindow> main_;
  // As a member initializer this runs before the constructor body, so the import windows are
  // installed by the time the main window is made.
  testing::SlotInstall<ImportWindows> windows_{TheImportWindows, ProgramImportWindows()};
};

// Covers the whole path with a title line in the list. Starting at row 2 skips that line, and the
// two B1 rows share one file while B2 gets its own.
TEST_F(LoadScatTextFileTest, LoadSkipsTheTitleAndGoWritesOneFilePerName) {
  const fs::path list = program_ / "Data" / "survey.txt";
  std::ofstream(list)
      << "Name,X1,Y1,X2,Y2,Base,Height,Tilt,Comment\n"
         "B1,10,20,30,40,0,25,5,north side\nB1,1,2,3,4,0,6,0,second\nB2,1,2,3,4,5,6,7,x\n";
  // The delimiter and start row are set in the same step that presses Load, because
  // ReadScatListFile reads them at that moment.
  responder_
      ->Then(
          {"frmLoadScatTextFile", "", {{"optDelimiter(1)", "1"}, {"txtInData(1)", "2"}}, "cmdLoad"})
      .Then({"FileDialog", "", {{"FileName", list.string()}}, "Open"})
      .Then({"frmLoadScatTextFile",
             "",
             {{"Dir1", (program_ / "out").string()}, {"optUnits(2)", "1"}},
             "cmdOK"})
      .Then({"MsgBox", "", {}, "OK"})
      .Then({"frmLoadScatTextFile", "", {}, "cmdCancel"});
  OpenFromTheToolsMenu();

  EXPECT_EQ(MessageShown(2), "Import Complete\r\n\r\nWritten into " + (program_ / "out").string() +
                                 ":\r\n    B1.PSC: new, 2 plates\r\n    B2.PSC: new, 1 plate\r\n");
  const auto b1 = ReadTextLines(program_ / "out" / "B1.PSC");
  ASSERT_TRUE(b1);
  // After the heading line each plate takes three lines: its comment, the unit line, and its
  // numbers in grid order from X1 to Tilt. The m comes from choosing Meters before Go.
  EXPECT_EQ(*b1, (std::vector<std::string>{
                     "CM  B1.PSC        B1", "SP     north side", "    m    0    1    0",
                     "     10.00     20.00     30.00     40.00     0.00     25.00     5.00",
                     "SP     second", "    m    0    1    0",
                     "     1.00     2.00     3.00     4.00     0.00     6.00     0.00"}));
  EXPECT_TRUE(fs::exists(program_ / "out" / "B2.PSC"));
  // A file with this name would mean the title line had been taken as a plate.
  EXPECT_FALSE(fs::exists(program_ / "out" / "Name.PSC"));
}

// A comma list read under the default "Space Delimited" is split again when the user then
// chooses "Comma Delimited"; a line with more fields than the first keeps its Tilt and
// Comment in the grid and in the file.
TEST_F(LoadScatTextFileTest, ChoosingCommaAfterLoadingSplitsTheListAndKeepsTiltAndComment) {
  const fs::path list = program_ / "Data" / "walls.txt";
  std::ofstream(list) << "wall1,0,0,100,0,0,30\nwall2,100,0,100,50,0,30,5,north side\n";
  const std::string out = (program_ / "out").string();
  // Load runs under the default space delimiter. Choosing comma in the third step reads the list
  // again, and no question is scripted because no cell has been edited.
  responder_->Then({"frmLoadScatTextFile", "", {}, "cmdLoad"})
      .Then({"FileDialog", "", {{"FileName", list.string()}}, "Open"})
      .Then({"frmLoadScatTextFile", "", {{"optDelimiter(1)", "1"}, {"Dir1", out}}, "cmdOK"})
      .Then({"MsgBox", "", {}, "OK"})
      .Then({"frmLoadScatTextFile", "", {}, "cmdCancel"});
  OpenFromTheToolsMenu();

  EXPECT_EQ(MessageShown(2).substr(0, 19), "Import Complete\r\n\r\n");
  const auto wall2 = ReadTextLines(program_ / "out" / "wall2.PSC");
  ASSERT_TRUE(wall2);
  EXPECT_EQ(*wall2, (std::vector<std::string>{
                        "CM  wall2.PSC     wall2", "SP     north side", "    f    0    1    0",
                        "     100.00     0.00     100.00     50.00     0.00     30.00     5.00"}));
  const auto wall1 = ReadTextLines(program_ / "out" / "wall1.PSC");
  ASSERT_TRUE(wall1);
  // The first line has seven fields and so no Tilt, which is written as a plain 0, whereas the 5
  // given for wall2 becomes 5.00.
  EXPECT_EQ(wall1->at(3), "     0.00     0.00     100.00     0.00     0.00     30.00     0");
  // The name an unsplit first line would have produced, with the whole line sitting in the Name
  // column.
  EXPECT_FALSE(fs::exists(program_ / "out" / "wall1,0,0,100,0,0,30.PSC"));
}

// Files of the rows' names that are in the folder already are replaced only after the user
// said Yes: No writes nothing and keeps them as they were.
TEST_F(LoadScatTextFileTest, GoAsksBeforeReplacingFilesOfTheSameName) {
  const fs::path list = program_ / "Data" / "survey.txt";
  std::ofstream(list) << "B1,10,20,30,40,0,25,5,north side\nB2,1,2,3,4,5,6,7,x\n";
  // The existing file is in lower case while the row says B1, so the test also covers matching
  // names without regard to case. Binary mode keeps the line ending exactly as given.
  std::ofstream(program_ / "out" / "b1.psc", std::ios::binary) << "CM  B1.PSC        old\r\n";
  const std::string out = (program_ / "out").string();
  // Go is pressed twice: No returns to the window with the grid intact, and the second press asks
  // again before Yes lets the files be written.
  responder_->Then({"frmLoadScatTextFile", "", {{"optDelimiter(1)", "1"}}, "cmdLoad"})
      .Then({"FileDialog", "", {{"FileName", list.string()}}, "Open"})
      .Then({"frmLoadScatTextFile", "", {{"Dir1", out}}, "cmdOK"})
      .Then({"MsgBox", "", {}, "No"})
      .Then({"frmLoadScatTextFile", "", {{"Dir1", out}}, "cmdOK"})
      .Then({"MsgBox", "", {}, "Yes"})
      .Then({"MsgBox", "", {}, "OK"})
      .Then({"frmLoadScatTextFile", "", {}, "cmdCancel"});
  OpenFromTheToolsMenu();

  EXPECT_EQ(MessageShown(2), "This scatterer file exists in " + out +
                                 " and would be replaced:\r\n    b1.psc\r\nReplace it?");
  // The same question again shows that the No left the old file in place and wrote no B2.PSC,
  // which would otherwise be listed too.
  EXPECT_EQ(MessageShown(3), MessageShown(2));
  EXPECT_EQ(MessageShown(4).substr(0, 19), "Import Complete\r\n\r\n");
  const auto b1 = ReadTextLines(program_ / "out" / "b1.psc");
  ASSERT_TRUE(b1);
  EXPECT_EQ(b1->front(), "CM  B1.PSC        B1") << "replaced after Yes, under its own name";
  EXPECT_TRUE(fs::exists(program_ / "out" / "B2.PSC"));
}

// A list line without Y2, elevation and height fills its row only partly: Go names the row
// and what it lacks, and writes no file of the list, not even of the good rows before it.
TEST_F(LoadScatTextFileTest, GoRefusesARowThatMakesNoPlateAndWritesNothing) {
  const fs::path list = program_ / "Data" / "survey.txt";
  // B2 stops after X2, so Y2 is the first value lacking and the one the message names. B3 has no
  // Tilt or Comment, which is allowed.
  std::ofstream(list) << "B1,10,20,30,40,0,25,5,north side\nB2,1,2,3\nB3,1,2,3,4,5,6\n";
  const std::string out = (program_ / "out").string();
  responder_->Then({"frmLoadScatTextFile", "", {{"optDelimiter(1)", "1"}}, "cmdLoad"})
      .Then({"FileDialog", "", {{"FileName", list.string()}}, "Open"})
      .Then({"frmLoadScatTextFile", "", {{"Dir1", out}}, "cmdOK"})
      .Then({"MsgBox", "", {}, "OK"})
      .Then({"frmLoadScatTextFile", "", {}, "cmdCancel"});
  OpenFromTheToolsMenu();

  EXPECT_EQ(MessageShown(2), "Row 2 (B2): Y2 is empty; it takes a number. Correct the row and "
                             "press Go again; nothing was written.");
  EXPECT_EQ(responder_->Shown().at(2).caption, "File Error");
  // B1 is a good row and comes first, so an empty folder proves that the check covers all rows
  // before any file is written.
  EXPECT_TRUE(fs::is_empty(program_ / "out"));
}

// Cancelling leaves the wildcard path in place, which brings up the blank file name message; the
// second Load then reads a list longer than the grid. A repeated message would find no step in the
// script.
TEST_F(LoadScatTextFileTest, ACancelledChoiceAndALongListAreToldOnce) {
  const fs::path list = program_ / "Data" / "long.txt";
  {
    // The inner block closes the stream, so the whole list is on disk before the window reads it.
    std::ofstream out(list);
    for (int i = 0; i < 600; ++i)
      out << "B" << i << " 1 2 3 4\n";
  }
  responder_->Then({"frmLoadScatTextFile", "", {}, "cmdLoad"})
      .Then({"FileDialog", "", {}, "Cancel"})
      .Then({"MsgBox", "", {}, "OK"})
      .Then({"frmLoadScatTextFile", "", {}, "cmdLoad"})
      .Then({"FileDialog", "", {{"FileName", list.string()}}, "Open"})
      .Then({"MsgBox", "", {}, "OK"})
      .Then({"frmLoadScatTextFile", "", {}, "cmdCancel"});
  OpenFromTheToolsMenu();
  EXPECT_EQ(MessageShown(2), "File Error!  Filename is blank, or file does not exist");
  EXPECT_EQ(responder_->Shown().at(2).caption, "File Error!");
  // Of 600 lines, 100 fill the grid, which leaves 600 - 100 = 500 not taken. That this equals the
  // reading limit is a coincidence of the numbers.
  EXPECT_EQ(MessageShown(4), "500 lines of the list were not taken: the grid holds 100 rows and "
                             "reads at most 500 lines of a list.");
}

// Checks what Enter stores under each decimal mark: the other mark is converted, a bare mark gains
// a zero, empty text becomes 0, and text that is no number stays as it is.
TEST_F(LoadScatTextFileTest, TheCellEditorStoresWhatIsTypedInTheUsersLocale) {
  struct Case {
    bool comma;
    const char* typed;
    const char* stored;
  };
  const Case cases[] = {{true, "2.5", "2,5"},  {true, ".5", "0,5"},  {true, "", "0"},
                        {false, "2,5", "2.5"}, {false, "5,", "5.0"}, {false, "x", "x"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.comma ? " comma" : " point"));
    // The old locale is dropped first because the argument of emplace is built before the held
    // value is destroyed, and the two scopes would otherwise overlap.
    locale_.reset();
    locale_.emplace(c.comma ? ScopedNumericLocale::Comma() : ScopedNumericLocale::Point());
    frmLoadScatTextFile window;
    window.show();
    QApplication::processEvents();
    window.grdScat->SetCurrentCell(3, 2);
    window.grdScat->setFocus();
    // With nothing to type, no character would open the editor, so Enter on the empty cell does
    // it.
    if (*c.typed == '\0')
      testing::PressKey(window.grdScat, Qt::Key_Return);
    else
      testing::TypeText(window.grdScat, c.typed);
    ASSERT_TRUE(window.txtData->isVisible());
    // The editor is a child of the window and the cell position belongs to the viewport, so the
    // two are compared in window coordinates.
    EXPECT_EQ(window.txtData->geometry().topLeft(),
              window.grdScat->viewport()->mapTo(
                  &window, QPoint(window.grdScat->CellLeft(), window.grdScat->CellTop())));
    testing::PressKey(window.txtData, Qt::Key_Return);
    EXPECT_EQ(window.grdScat->TextMatrix(3, 2), c.stored);
    EXPECT_FALSE(window.txtData->isVisible());
    // Enter moved one column to the right, from 2 to 3, and the next line checks that it did not
    // close the dialog as well.
    EXPECT_EQ(window.grdScat->Col(), 3);
    EXPECT_TRUE(window.isVisible());
  }
}

TEST_F(LoadScatTextFileTest, ClickEscapeAndTheLastRow) {
  // A comma locale makes the difference visible: Enter would store 2.5 as 2,5, while a click keeps
  // the point.
  locale_.reset();
  locale_.emplace(ScopedNumericLocale::Comma());
  frmLoadScatTextFile window;
  window.show();
  QApplication::processEvents();

  // A click stores the text as typed in the cell the editor belongs to.
  window.grdScat->SetCurrentCell(1, 1);
  testing::TypeText(window.grdScat, "2.5");
  ClickCell(*window.grdScat, 5, 5);
  EXPECT_EQ(window.grdScat->TextMatrix(1, 1), "2.5");
  EXPECT_FALSE(window.txtData->isVisible());
  // The clicked cell is already current although the text went to (1, 1), which is why the window
  // remembers the cell being edited.
  EXPECT_EQ(window.grdScat->Row(), 5);

  // Escape keeps the cell; Enter on a filled cell offers its text.
  testing::TypeText(window.grdScat, "9");
  testing::PressKey(window.txtData, Qt::Key_Escape);
  EXPECT_EQ(window.grdScat->TextMatrix(5, 5), "");
  // Escape in the editor ends the edit only; left unhandled, it would close the dialog.
  EXPECT_TRUE(window.isVisible());
  window.grdScat->SetCurrentCell(1, 1);
  testing::PressKey(window.grdScat, Qt::Key_Return);
  // The whole text is selected, so the next character typed would replace it.
  EXPECT_EQ(window.txtData->selectedText(), "2.5");
  testing::PressKey(window.txtData, Qt::Key_Escape);

  // An idle click changes nothing.
  ClickCell(*window.grdScat, 2, 2);
  EXPECT_EQ(window.grdScat->TextMatrix(2, 2), "");

  // Tilt and Comment lead to the next row's Name; row 100 stays.
  for (int column : {7, 8}) {
    window.grdScat->SetCurrentCell(100, column);
    testing::TypeText(window.grdScat, "1");
    testing::PressKey(window.txtData, Qt::Key_Return);
    // There is no row 101 to move to, so the row stays at 100 while the column still returns to
    // Name.
    EXPECT_EQ(window.grdScat->Row(), 100);
    EXPECT_EQ(window.grdScat->Col(), 0);
  }
  EXPECT_EQ(window.grdScat->TextMatrix(100, 8), "1");
}

} // namespace
} // namespace tessaly
