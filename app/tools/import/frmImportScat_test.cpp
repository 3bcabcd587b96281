#include "tools/import/frmImportScat.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <unistd.h>

#include "common/text_lines.h"
#include "platform/flex_grid.h"
#include "platform/folder_lists.h"
#include "scatterers/scat_editor_modes.h"
#include "scatterers/scat_file_reader.h"
#include "services/window_test_support.h"
#include "tools/import/import_windows.h"
#include "tools/import/radar_los_import.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// The scatterer editor as the import window sees it: a VOR plate grid of 13 columns.
class EditorStandIn : public ImportTarget {
public:
  // Row 0 and column 0 lie outside the imported cells, which leaves rows 1 to 100 and columns 1 to
  // 12 for data. The text in row 4 is a marker just below the three rows the radar file fills, so
  // an import that runs on too far would overwrite it.
  EditorStandIn() {
    grid.SetRows(101);
    grid.SetCols(13);
    grid.SetTextMatrix(4, 3, "kept");
  }
  std::string EditorTitle() override { return title; }
  platform::FlexGrid* EditorGrid() override { return &grid; }
  void LoadScatGridBackup() override { ++backups_loaded; }

  // Public so that a test can pose as an editor with another layout.
  std::string title = kVorPlateEditorTitle;
  platform::FlexGrid grid;
  int backups_loaded = 0;
};

class ImportScatWindowTest : public testing::WindowTest {
protected:
  // The process id and the test's name keep the folders of parallel runs apart.
  ImportScatWindowTest()
      : program_(fs::temp_directory_path() /
                 ("import_window_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(program_);
    // Spelt in lower case on purpose to the window's "Para", so the defaults test also covers
    // finding the folder in another case.
    fs::create_directories(program_ / "para");
    fs::create_directories(program_ / "out");
    shared().strAppPath = program_.string();
  }
  ~ImportScatWindowTest() override { fs::remove_all(program_); }
  // Checks the dialogs after each test. Answers still pending mean that a dialog the test expected
  // did not open.
  void TearDown() override {
    for (const std::string& problem : responder_->Problems())
      ADD_FAILURE() << problem;
    EXPECT_EQ(responder_->Pending(), 0u);
  }

  std::string WriteList(const std::string& name, const std::string& text) {
    // The temporary stream is closed at the end of this statement, so the list is complete on disk
    // before a button is clicked. Binary mode keeps the line ends exactly as the test gives them.
    std::ofstream(program_ / name, std::ios::binary) << text;
    return (program_ / name).string();
  }
  // Must be called before the click that opens the file dialog, since that click waits for the
  // answer.
  void ChooseFile(const std::string& path) {
    responder_->Then({"FileDialog", "", {{"FileName", path}}, "Open"});
  }
  // The message that says what an import wrote, answered OK.
  void ThenResults() { responder_->Then({"MsgBox", "", {}, "OK"}); }
  // Needs at least one dialog to have been shown; back() on an empty list is undefined.
  std::string LastMessage() { return responder_->Shown().back().texts.at("qt_msgbox_label"); }
  // What the user reads in the status line once the window has painted.
  std::string StatusShown(frmImportScat& window) {
    window.show();
    QApplication::processEvents();
    EXPECT_FALSE(window.grab().isNull());
    return window.lblStatus->text().toStdString();
  }

  fs::path program_;
  EditorStandIn editor_;
};

TEST_F(ImportScatWindowTest, LoadsWithItsDefaultsAndThePara) {
  frmImportScat window(editor_);
  EXPECT_EQ(window.windowTitle(), "Import Scatterers ");
  EXPECT_TRUE(window.optFiles[0]->isChecked());
  EXPECT_FALSE(window.optFiles[2]->isEnabled());
  EXPECT_TRUE(window.chkCombine->isChecked() && window.chkShorten->isChecked());
  EXPECT_EQ(window.Dir1->Path().toStdString(), (program_ / "para").string());
  // The list shows only the folders inside; the label names the folder the files go to.
  const auto* folder_shown = window.findChild<QLabel*>("Dir1Path");
  ASSERT_NE(folder_shown, nullptr);
  EXPECT_EQ(folder_shown->text(), window.Dir1->Path());
  // Moving the list after construction shows that the label follows it and does not merely copy
  // the first path.
  window.Dir1->SetPath(QString::fromStdString((program_ / "out").string()));
  EXPECT_EQ(folder_shown->text().toStdString(), (program_ / "out").string());
  EXPECT_EQ(window.cmbImportOther->currentText(), "ZebTarq Radar LOS Model");
  EXPECT_TRUE(window.chkShowInCurrent->isChecked());
  EXPECT_EQ(StatusShown(window), "Idle");
}

TEST_F(ImportScatWindowTest, GoImportsTheChosenListIntoTheChosenFolder) {
  frmImportScat window(editor_);
  window.Dir1->SetPath(QString::fromStdString((program_ / "out").string()));

  // A cancelled dialog must leave the status at "Idle" and open no further box.
  responder_->Then({"FileDialog", "", {}, "Cancel"});
  window.cmdGo->click();
  EXPECT_EQ(StatusShown(window), "Idle");

  // Three rows under two names: with rows of one name combined, BLDG gets a file with two plates
  // and SHED a file with one.
  ChooseFile(WriteList("list.txt", "BLDG,1,2,3,4,0,5\nBLDG,1,2,3,4,0,5\nSHED,1,2,3,4,0,5\n"));
  ThenResults();
  window.optFiles[1]->setChecked(true);
  window.cmdGo->click();
  EXPECT_EQ(StatusShown(window), "Found and created 2 new Scatterer Files");
  EXPECT_EQ(responder_->Shown().back().caption, "Results");
  EXPECT_EQ(LastMessage(),
            "Written into " + (program_ / "out").string() +
                ":\r\n    BLDG.PSC: new, 2 plates\r\n    SHED.PSC: new, 1 plate\r\n");
  EXPECT_TRUE(fs::exists(program_ / "out" / "BLDG.PSC"));
  EXPECT_TRUE(fs::exists(program_ / "out" / "SHED.PSC"));
}

// The same list imported twice: the second import names the files it would add the rows to
// and asks; No writes nothing, Yes writes them anew, and each file holds its plate once.
TEST_F(ImportScatWindowTest, ImportingAListAgainLeavesEachFileHoldingItsPlateOnce) {
  frmImportScat window(editor_);
  const fs::path out = program_ / "out";
  window.Dir1->SetPath(QString::fromStdString(out.string()));
  const std::string list =
      WriteList("walls.txt", "wall1,10,20,110,20,0,30\nwall2,110,20,110,80,0,30\n");
  const auto file = [&](const char* name) {
    std::ifstream in(out / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // Counts plates by the "SP  " mark in the file's text, taking one mark for one plate. The search
  // resumes one character after each hit.
  const auto plates_in = [&](const char* name) {
    const std::string text = file(name);
    int plates = 0;
    for (std::size_t at = text.find("SP  "); at != std::string::npos;
         at = text.find("SP  ", at + 1))
      ++plates;
    return plates;
  };
  ChooseFile(list);
  ThenResults();
  window.cmdGo->click();
  EXPECT_EQ(StatusShown(window), "Found and created 2 new Scatterer Files");
  // The bytes of the first import are the reference for both later ones: No must leave them alone,
  // and Yes must produce the same bytes again.
  const std::string first = file("wall1.PSC");

  ChooseFile(list);
  // Only one answer is queued. After No there is no results box, and the last window shown must
  // still be the question.
  responder_->Then({"MsgBox", "", {}, "No"});
  window.cmdGo->click();
  ASSERT_EQ(responder_->Shown().back().window, "MsgBox");
  EXPECT_EQ(responder_->Shown().back().texts.at("qt_msgbox_label"),
            "These scatterer files exist in " + out.string() +
                " and would be replaced:\r\n    wall1.PSC\r\n    wall2.PSC\r\nReplace them?");
  EXPECT_EQ(file("wall1.PSC"), first);

  ChooseFile(list);
  responder_->Then({"MsgBox", "", {}, "Yes"});
  // Yes leads on to the import, which ends in its results box, so a second answer is needed here.
  ThenResults();
  window.cmdGo->click();
  EXPECT_EQ(StatusShown(window), "Found and created 2 new Scatterer Files");
  EXPECT_EQ(file("wall1.PSC"), first);
  // The file was already there with this plate, so a count of 2 would mean that the rows were
  // appended and not written anew.
  EXPECT_EQ(plates_in("wall1.PSC"), 1);
  EXPECT_EQ(plates_in("wall2.PSC"), 1);
}

// A list with a short line (four numbers, no elevation or height) or a line that makes no
// plate is refused by that line's number and name, and not one file of it is written.
TEST_F(ImportScatWindowTest, AListWithAShortOrBadLineIsRefusedByItsNameAndLine) {
  frmImportScat window(editor_);
  const fs::path out = program_ / "out";
  window.Dir1->SetPath(QString::fromStdString(out.string()));
  struct Case {
    const char* line;
    const char* refusal;
  };
  const Case kCases[] = {
      {"shed,0,0,100,0", "Line 2 (shed): the line ends after Y2. A plate needs X1, Y1, X2, Y2, "
                         "Base Elev and Height after its name (Base Elev may be left empty for 0; "
                         "Tilt and Comment may be left out)."},
      {"dot,5,5,5,5,0,30", "Line 2 (dot): both ends are the same point, so the plate has no "
                           "length and cannot scatter."},
      {"../evil,0,0,100,0,0,30", "Line 2 (../evil): the name cannot be a file name in the "
                                 "chosen folder (it is . or .., or holds a / or \\)."},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    // The bad line stands between two good ones. An output folder that stays empty therefore shows
    // that the plate before it was not written either.
    ChooseFile(WriteList("list.txt",
                         "ok,0,0,100,0,0,30\n" + std::string(c.line) + "\nlast,0,0,100,0,0,30\n"));
    responder_->Then({"MsgBox", "", {}, "OK"});
    window.cmdGo->click();
    EXPECT_EQ(StatusShown(window), "Line 2 refused: nothing imported");
    EXPECT_EQ(responder_->Shown().back().caption, "Import Scatterers");
    EXPECT_EQ(LastMessage(), std::string(c.refusal) +
                                 "\r\n\r\nNothing was imported from the list. Correct the "
                                 "line and press Go again.");
    EXPECT_TRUE(fs::is_empty(out));
    // From the out folder, "../evil" leads to program_, so that is where a file would appear if
    // the name were followed.
    EXPECT_FALSE(fs::exists(program_ / "evil.PSC"));
  }
}

// Runs the same import under a point locale and a comma locale. The number is read and written
// with the user's separator, so 2,5 goes in and comes out as 2,5.
TEST_F(ImportScatWindowTest, ListValuesFollowTheUsersDecimalSeparator) {
  struct Case {
    NumericLocale locale;
    const char* value;
    const char* written;
  };
  for (const Case& c : {Case{ScopedNumericLocale::Point(), "2.5", "         2.5"},
                        Case{ScopedNumericLocale::Comma(), "2,5", "         2,5"}}) {
    SCOPED_TRACE(c.value);
    // Ends the previous locale scope before the next one begins, so that the two do not overlap.
    locale_.reset();
    locale_.emplace(c.locale);
    // The second round writes the same file name. If the file were still there, the window would
    // ask about replacing it, and no answer is queued for that question.
    fs::remove(program_ / "out" / "A.PSC");
    frmImportScat window(editor_);
    window.Dir1->SetPath(QString::fromStdString((program_ / "out").string()));
    // Tabs separate the fields, so the comma in 2,5 cannot be taken for a delimiter. The empty
    // field before the 3 is the base elevation.
    ChooseFile(WriteList("list.txt", std::string("A\t") + c.value + "\t1\t1\t1\t\t3\n"));
    ThenResults();
    window.optFiles[3]->setChecked(true);
    window.cmdGo->click();
    EXPECT_EQ(StatusShown(window), "Found and created 1 new Scatterer Files");
    const auto lines = ReadTextLines(program_ / "out" / "A.PSC");
    // Guards the access to the fourth line, the plate's own, which is read next.
    ASSERT_TRUE(lines && lines->size() == 4);
    // X1 fills the first 12 characters and is set to the right: nine blanks and then the three
    // characters of 2.5.
    EXPECT_EQ((*lines)[3].substr(0, 12), c.written);
  }
}

// A new user's comma list, imported with the window's defaults (AutoDetect, rows of a name
// in one file, 8.3 names), with optional fields left empty: one file per name under the
// name a user expects, and each file read back by the editor's own reader gives the list's
// values, an empty field as 0.
TEST_F(ImportScatWindowTest, ACommaListWithEmptyOptionalFieldsGivesTheFilesAUserExpects) {
  frmImportScat window(editor_);
  const fs::path out = program_ / "out";
  window.Dir1->SetPath(QString::fromStdString(out.string()));
  // The second line leaves base elevation and tilt empty, and the others stop before the comment
  // or before the tilt. hangarnorth is longer than eight characters, so its file name is cut to
  // hangarno.
  ChooseFile(WriteList("site.txt", "wall1,0,0,100,0,0,30\r\n"
                                   "wall1,100,0,100,50,,30,,north side\r\n"
                                   "hangarnorth,0,50,-20,80,2,12,5\r\n"));
  ThenResults();
  window.cmdGo->click();
  EXPECT_EQ(StatusShown(window), "Found and created 2 new Scatterer Files");
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(out))
    files.push_back(entry.path().filename().string());
  // A directory is listed in no fixed order, so the names are sorted before they are compared.
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"hangarno.PSC", "wall1.PSC"}));

  struct Plate {
    std::array<double, 7> values; // X1, Y1, X2, Y2, base elevation, height, tilt
    std::string comment;
  };
  // The file name and the name inside the file are kept apart, because shortening affects only the
  // first: hangarno.PSC still holds hangarnorth.
  struct Expected {
    const char* file;
    const char* name;
    std::vector<Plate> plates;
  };
  const Expected expected[] = {
      {"wall1.PSC",
       "wall1",
       {{{0, 0, 100, 0, 0, 30, 0}, ""}, {{100, 0, 100, 50, 0, 30, 0}, "north side"}}},
      {"hangarno.PSC", "hangarnorth", {{{0, 50, -20, 80, 2, 12, 5}, ""}}},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.file);
    ScatFileReadRequest request;
    request.mode = kEditorIlsPlate;
    request.opened_mode = kEditorIlsPlate;
    request.free_rows = 100;
    request.file_name = e.file;
    // A missing file is read as no lines, so the checks below report it and value_or keeps the
    // test from failing on an empty optional.
    request.lines = ReadTextLines(out / e.file).value_or(std::vector<std::string>{});
    const ScatFileReadResult read = ReadScatFile(request);
    EXPECT_TRUE(read.error.empty()) << read.error;
    ASSERT_TRUE(read.header.has_value());
    EXPECT_EQ(read.header->name, e.name);
    // The row count must match before the loop, which indexes both lists with the same r.
    ASSERT_EQ(read.rows.size(), e.plates.size());
    for (std::size_t r = 0; r < e.plates.size(); ++r) {
      const ScatTableRow& row = read.rows[r];
      ASSERT_GE(row.size(), 11u);
      EXPECT_EQ(row[0], "add");
      EXPECT_EQ(row[1], "ft");
      // Columns 3 to 9 of the row hold the seven numbers in the order of Plate::values, so v = 6,
      // the tilt, is read from column 9. The comment follows in column 10.
      for (std::size_t v = 0; v < 7; ++v)
        EXPECT_DOUBLE_EQ(std::stod(row[3 + v]), e.plates[r].values[v])
            << "row " << r << " value " << v;
      EXPECT_EQ(row[10], e.plates[r].comment);
    }
  }
}

// Follows one radar file through Change and the lower Go, first into empty rows and then over its
// own earlier import.
TEST_F(ImportScatWindowTest, RadarObstaclesFillTheEditorsVorPlateRows) {
  frmImportScat window(editor_);
  responder_->Then({"FileDialog", "", {}, "Cancel"});
  window.Command3->click();
  // After Cancel the label shows the pattern. No such file exists, so the next click returns
  // without a message and the grid stays empty.
  EXPECT_EQ(window.lblImportOther->text(), "*.*");
  window.Command2->click();
  EXPECT_EQ(editor_.grid.TextMatrix(1, 1), "");

  // Made absolute so that the label can be compared with the very path that was chosen.
  const std::string prm = fs::absolute("testdata/los_equator.prm").string();
  ChooseFile(prm);
  window.Command3->click();
  EXPECT_EQ(window.lblImportOther->text().toStdString(), prm);
  // Rows 1 to 3 are still empty here, so no question is asked and no answer is queued.
  window.Command2->click();
  EXPECT_EQ(editor_.grid.TextMatrix(2, 4), "182280.00");
  EXPECT_EQ(editor_.grid.TextMatrix(3, 12), "3import");
  // The marker in row 4 shows that three obstacles fill three rows and no more.
  EXPECT_EQ(editor_.grid.TextMatrix(4, 3), "kept");

  // Rows 1 to 3 hold the first import's obstacles now: they are replaced only on Yes.
  window.chkShowInCurrent->setChecked(false);
  // The check box has changed since the first import, so a copy made in spite of No would alter
  // the cell checked next.
  responder_->Then({"MsgBox", "", {}, "No"});
  window.Command2->click();
  EXPECT_EQ(editor_.grid.TextMatrix(2, 4), "182280.00");
  ASSERT_FALSE(responder_->Shown().empty());
  EXPECT_EQ(responder_->Shown().back().texts.at("qt_msgbox_label"),
            "The 3 obstacles go into rows 1 to 3 of the table, where 3 rows hold scatterers. "
            "Replace them?");
  responder_->Then({"MsgBox", "", {}, "Yes"});
  window.Command2->click();
  // The cells now hold the other form of the position, which shows that the file was read again
  // with the check box cleared.
  EXPECT_EQ(editor_.grid.TextMatrix(2, 3), "0.5'");
  EXPECT_EQ(editor_.grid.TextMatrix(1, 8), "1030");
}

TEST_F(ImportScatWindowTest, AnEditorWithoutVorPlatesIsLeftAloneAndRecoverReachesIt) {
  editor_.title = "Create Plate Scatterer";
  frmImportScat window(editor_);
  ChooseFile(fs::absolute("testdata/los_equator.prm").string());
  // The file is a valid one, so the refusal that follows can come only from the editor's title.
  window.Command3->click();
  responder_->Then({"MsgBox", "", {}, "OK"});
  window.Command2->click();
  EXPECT_EQ(editor_.grid.TextMatrix(1, 1), "");
  ASSERT_FALSE(responder_->Shown().empty());
  EXPECT_EQ(responder_->Shown().back().caption, "Error");

  // Recover goes to the editor even under this title, and one click must reach it exactly once.
  window.Command1->click();
  EXPECT_EQ(editor_.backups_loaded, 1);
}

} // namespace
} // namespace tessaly
