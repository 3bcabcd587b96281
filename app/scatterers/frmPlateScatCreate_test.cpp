/*
 * Drives the scatterer editor window from a mailbox text to its close and checks what it shows,
 * asks, writes and leaves behind. Open() hands the editor its mailbox text, and the test then sets
 * cells or clicks controls directly. File loading and saving go to recording lambdas, and message
 * dialogs are answered from replies that must be queued in responder_ before the action that
 * raises them. The mailbox, the shared settings and the scratch folder outlive a single editor, so
 * several tests open a second one to see what the first one left there.
 */
#include "scatterers/frmPlateScatCreate.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <unistd.h>

#include "common/text_lines.h"
#include "platform/flex_grid.h"
#include "platform/picture_box.h"
#include "scatterers/scat_editor_modes.h"
#include "scatterers/scat_editor_window_fixture.h"
#include "scatterers/scatter_table_frame.h"
#include "services/interface_slot_test_support.h"
#include "services/message_codes.h"
#include "services/scatter_grid_links.h"
#include "services/service_dialog_hooks.h"
#include "services/window_test_support.h"
#include "shell/main_window_test_support.h"
#include "tools/scaler/dimension_scaler_link.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

const fs::path kTestData = SCATTERERS_TESTDATA;

// The reply names the button control, not its caption. In the save question cmdOK is Yes, cmdOKMid
// is No and cmdCancel is Cancel, while in the crash question cmdCancel carries the caption No.
platform::ScriptedAnswer Answer(const char* button) { return {"frmMessage", "", {}, button}; }

// Replaces the editor's file services and keeps the counters the tests read. The lambdas capture
// this, so they work on the members of the running test.
class ScatEditorWindowTest : public testing::ScatEditorWindowFixture {
protected:
  ScatEditorWindowTest() : ScatEditorWindowFixture("scat_editor_window_") {
    TheScatEditorFiles.Install(&files_);
    // Only the path is recorded and no cell is filled, so a table that stays empty after an
    // opening is the expected result here.
    files_.load = [this](frmPlateScatCreate&, const std::string& path) { opened_.push_back(path); };
    // The attempt is counted before its outcome is chosen, so a refused save shows up in saves_ as
    // well. The editor's flags change only on success, which lets a test tell a failed save from a
    // finished one.
    files_.save = [this](frmPlateScatCreate& editor) {
      ++saves_;
      if (!save_succeeds_)
        return false;
      editor.DataChanged = 0;
      editor.FileSaved = 1;
      return true;
    };
  }

  // Rebuilds the heading row in the form of a grid format string, with "|<" in front of each
  // column after the first, so that it can be compared with one line of the headings file.
  static std::string Header(const frmPlateScatCreate& editor) {
    std::string header = editor.grdScat->TextMatrix(0, 0);
    for (int col = 1; col < editor.grdScat->Cols(); ++col)
      header += "|<" + editor.grdScat->TextMatrix(0, col);
    return header;
  }
  static std::string Fixture(const char* name, uint8_t mode) {
    // Mode 1 is the first line of the file. Mode 0 has no line and at() would throw, so this is
    // called only for modes that have a layout.
    return ReadTextLines(kTestData / name).value().at(mode - 1);
  }
  // The message dialogs shown (the editor's own modeless show is recorded too).
  std::vector<platform::ShownWindow> Questions() {
    std::vector<platform::ShownWindow> questions;
    for (const platform::ShownWindow& shown : responder_->Shown())
      if (shown.window == "frmMessage")
        questions.push_back(shown);
    return questions;
  }
  std::string Bytes(const fs::path& path) { return ReadWholeFile(path).value_or("<none>"); }
  fs::path Scratch(const char* name) { return folder_ / "scratch" / name; }
  // Each cell gets a number that tells its place: row 2, column 1 holds 201. A shifted row or
  // column therefore shows in the value itself. Column 0 is left out because it carries no data.
  void FillRow(frmPlateScatCreate& editor, int row) {
    for (int col = 1; col <= editor.DataColumnCount; ++col)
      editor.grdScat->SetTextMatrix(row, col, std::to_string(row * 100 + col));
  }
  // An edit as the table's handlers record it.
  static void Change(frmPlateScatCreate& editor) {
    // Cell (1, 1) doubles as the marker by which later checks see that the rows survived.
    editor.grdScat->SetTextMatrix(1, 1, "add");
    editor.DataChanged = 1;
    editor.FileSaved = 0;
  }

  std::vector<std::string> opened_;
  int saves_ = 0;
  // Set to false before the closing action to make the next save report failure.
  bool save_succeeds_ = true;
};

// The first two letters choose the layout and whatever follows them is a path to open. A path that
// was used empties the mailbox, while a text without one stays as it was: "IP/scat/wall.psc"
// leaves "", "VC" leaves "VC". Unknown texts such as "X" fall back to the ILS plate, but "VQ" gets
// the VOR controls and mode 0, which has no layout.
TEST_F(ScatEditorWindowTest, MailboxTextSetsModeLayoutAndHeaders) {
  struct Case {
    std::string text;
    uint8_t mode;
    bool vor_controls;
    std::string mailbox_after;
    std::vector<std::string> opened;
  };
  const std::string plate = (kTestData / "convert_vor_plate.PSC").string();
  const std::vector<Case> cases{
      {"VP" + plate, kEditorVorPlate, true, "", {plate}},
      {"VC", kEditorVorCylinder, true, "VC", {}},
      {"VW", kEditorVorWire, true, "VW", {}},
      {"IW", kEditorIlsWire, false, "IW", {}},
      {"IP/scat/wall.psc", kEditorIlsPlate, false, "", {"/scat/wall.psc"}},
      {"", kEditorIlsPlate, false, "", {}},
      {"X", kEditorIlsPlate, false, "X", {}},
      {"|[none]", kEditorIlsPlate, false, "|[none]", {}},
      {"VQ", 0, true, "VQ", {}}};
  // The whole list runs once in feet and once in metres, since the unit changes both the headings
  // and the unit label.
  for (uint8_t units : {0, 1}) {
    shared().udtRunSettings.bytDistUnits = units;
    const char* fixture = units == 0 ? "scateditor_headers_ft.txt" : "scateditor_headers_m.txt";
    for (const Case& c : cases) {
      SCOPED_TRACE(c.text + (units == 0 ? " ft" : " m"));
      // The paths would otherwise pile up from case to case, and the comparison with c.opened
      // would fail from the second opened file on.
      opened_.clear();
      frmPlateScatCreate& editor = Open(c.text);
      EXPECT_EQ(editor.EditorMode, c.mode);
      EXPECT_EQ(editor.OpenedEditorMode, c.mode);
      EXPECT_EQ(mailbox().lblTemp.Caption(), c.mailbox_after);
      EXPECT_EQ(opened_, c.opened);
      // The VOR controls switch off the choice of axes and hide the runway together, so one flag
      // of the case covers both.
      EXPECT_EQ(editor.optRelMode[0]->isEnabled(), !c.vor_controls);
      EXPECT_EQ(editor.lblRunwayLength->isVisible(), !c.vor_controls);
      EXPECT_EQ(editor.lblUnit[1]->text().toStdString(), units == 0 ? "ft" : "m");
      // Null for mode 0, which sends "VQ" to the other branch, where the window keeps its design
      // title and has no data columns.
      if (const ScatEditorLayout* layout = LayoutOfMode(c.mode)) {
        EXPECT_EQ(editor.windowTitle().toStdString(), layout->title);
        EXPECT_EQ(editor.lblTitle->text().toStdString(), layout->title);
        EXPECT_EQ(editor.DataColumnCount, layout->data_columns);
        // The extra column is column 0, which is present but has zero width.
        EXPECT_EQ(editor.grdScat->Cols(), layout->data_columns + 1);
        EXPECT_EQ(editor.grdScat->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff,
                  layout->both_scroll_bars);
        EXPECT_EQ(Header(editor), Fixture(fixture, c.mode));
        EXPECT_EQ(editor.grdScat->Rows(), kScatEditorRows);
        EXPECT_EQ(editor.grdScat->columnWidth(0), 0);

        // A new table keeps the headings of the unit its cells are read in.
        editor.cmdNew->click();
        EXPECT_EQ(Header(editor), Fixture(fixture, c.mode));
        // Reset must also leave mode, title and headings alone; only the contents may go.
        editor.cmdReset->click();
        EXPECT_EQ(Header(editor), Fixture(fixture, c.mode));
        EXPECT_EQ(editor.EditorMode, c.mode);
        EXPECT_EQ(editor.lblTitle->text().toStdString(), layout->title);
      } else {
        EXPECT_EQ(editor.DataColumnCount, 0);
        EXPECT_EQ(editor.lblTitle->text().toStdString(), "Create Plate Scatterer");
      }
      // Decided by the title: column 4 holds a coordinate in every layout but the
      // cylinder's, and "VQ" keeps the design title of the ILS plate.
      EXPECT_EQ(editor.UpdateGridArray(2, 4), c.mode != kEditorVorCylinder ? 1 : 0);
      editor.close();
      // The editor has to be gone before the next case, because opening while one is still there
      // brings the old window forward and ignores the new text.
      EXPECT_EQ(OpenScatEditor(), nullptr);
    }
  }
}

// The dimension scaler as the editor's pull reaches it: what it was asked with.
class ScalerStandIn : public DimensionScalerLink {
public:
  // Shows nothing and only takes notes. The mailbox is read inside the call because that is the
  // moment the real receiver would read it.
  void ShowDimensionScaler(std::string_view editorTitle) override {
    titles.emplace_back(editorTitle);
    mailboxes.push_back(MainMailbox().lblTemp.Caption());
  }
  std::vector<std::string> titles, mailboxes;
};

// The word in the mailbox tells the scaler that it was called for a pull, and the title tells it
// which editor layout is asking, so both are checked for each layout.
TEST_F(ScatEditorWindowTest, PullFromImageShowsTheScalerWithThePullWordAndTheEditorsTitle) {
  ScalerStandIn scaler;
  testing::SlotInstall<DimensionScalerLink> slot(TheDimensionScaler, scaler);
  // An empty mailbox gives the plate title without "ILS", unlike the wire layout, whose title
  // names the ILS.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"", "Create Plate Scatterer"},
      {"IW", "Create ILS Wire Scatterer"},
      {"VP", "Create VOR Plate Scatterer"},
      {"VW", "Create VOR Wire Scatterer"},
      {"VC", "Create VOR Cylindrical Scatterer"}};
  for (const auto& [mailbox_text, title] : cases) {
    SCOPED_TRACE(mailbox_text);
    frmPlateScatCreate& editor = Open(mailbox_text);
    ASSERT_EQ(editor.cmdPull->text(), "Pull from image");
    editor.cmdPull->click();
    // Stops the test here when the click never reached the scaler, since back() on an empty vector
    // is undefined.
    ASSERT_FALSE(scaler.titles.empty());
    EXPECT_EQ(scaler.titles.back(), title);
    EXPECT_EQ(scaler.mailboxes.back(), cmdPullScatFromImage);
    editor.close();
  }
}

// The picture measurement writes its rows into the editor's table as the real one does.
struct PullingScaler final : public DimensionScalerLink {
  void ShowDimensionScaler(std::string_view) override {
    // The grid is looked up through the shared link, as another window would do it. The link gives
    // null before an editor has been opened, so this works only while one is up.
    platform::FlexGrid* grid = TheScatterGrids().EditorGrid();
    // Seven values for columns 1 to 7; the loop adds one to skip the hidden column 0.
    const std::vector<std::string> row{"add", "ft", "steel", "0.000", "10.000", "20.000", "10.000"};
    for (std::size_t col = 0; col < row.size(); ++col)
      grid->SetTextMatrix(1, static_cast<int>(col) + 1, row[col]);
  }
};

// Rows pulled from a picture are the user's work: Cancel asks before they are lost, and
// "Cancel" in the question keeps them; a pull that measured nothing leaves nothing to ask.
TEST_F(ScatEditorWindowTest, CancelAfterAPullAsks) {
  for (const char* mode : {"IP", "IW"}) {
    SCOPED_TRACE(mode);
    {
      // The inner block ends the first installation before the second scaler is put into the same
      // slot.
      ScalerStandIn measured_nothing;
      testing::SlotInstall<DimensionScalerLink> slot(TheDimensionScaler, measured_nothing);
      frmPlateScatCreate& editor = Open(mode);
      editor.cmdPull->click();
      // The count is compared with its earlier value rather than with zero, because the second
      // mode already finds the questions of the first one in the list.
      const std::size_t questions = Questions().size();
      editor.cmdCancel->click();
      QApplication::processEvents();
      EXPECT_EQ(Questions().size(), questions);
      EXPECT_EQ(OpenScatEditor(), nullptr);
    }
    PullingScaler scaler;
    testing::SlotInstall<DimensionScalerLink> slot(TheDimensionScaler, scaler);
    frmPlateScatCreate& editor = Open(mode);
    editor.show();
    editor.cmdPull->click();
    QApplication::processEvents();
    EXPECT_EQ(editor.grdScat->TextMatrix(1, 1), "add");
    // Queued before the click, because the question is raised and answered while the click is
    // still being handled.
    responder_->Then(Answer("cmdCancel"));
    editor.cmdCancel->click();
    QApplication::processEvents();
    ASSERT_FALSE(Questions().empty());
    EXPECT_EQ(Questions().back().texts.at("lblmessage(1)"), "Save file before exiting?");
    // Comparing addresses shows that this very window stayed open, not that another one took its
    // place. The test must stop here if it did not, as the lines below still use the reference.
    ASSERT_EQ(OpenScatEditor(), &editor);
    EXPECT_EQ(editor.grdScat->TextMatrix(1, 1), "add");
    responder_->Then(Answer("cmdOKMid")); // No: the user lets them go
    editor.cmdCancel->click();
    QApplication::processEvents();
    EXPECT_EQ(OpenScatEditor(), nullptr);
  }
}

// "New" on unsaved rows asks first; once the table is empty it starts on row 1, so the
// presets write from the top, and the plan no longer shows the rows that went.
TEST_F(ScatEditorWindowTest, NewAsksForUnsavedRowsAndStartsOnTheFirstRow) {
  frmPlateScatCreate& editor = Open("IP");
  editor.show();
  // Eight rows at different places: row 1 has 50 and 80 as its fourth and sixth values, row 8 has
  // 400 and 430. A plan that still held one of them would show it.
  for (int row = 1; row <= 8; ++row) {
    const std::vector<std::string> plate{
        "add", "ft", "steel", std::to_string(row * 50), "0", std::to_string(row * 50 + 30), "0",
        "0",   "20", "0"};
    for (std::size_t col = 0; col < plate.size(); ++col)
      editor.grdScat->SetTextMatrix(row, static_cast<int>(col) + 1, plate[col]);
  }
  editor.DataChanged = 1; // as typed
  // The cursor is parked below the filled rows, so that finding it on row 1 later proves that New
  // moved it and that a refused New did not.
  editor.grdScat->SetCurrentCell(9, 4);
  editor.RedrawCompleteRows();
  QApplication::processEvents();
  // Taken while the rows are drawn. If the plan had been blank already, the comparison after New
  // would find two equal pictures and fail.
  const QImage with_rows = editor.Plotter->grab().toImage();

  responder_->Then(Answer("cmdCancel"));
  editor.cmdNew->click();
  QApplication::processEvents();
  ASSERT_FALSE(Questions().empty());
  EXPECT_EQ(Questions().back().texts.at("lblmessage(1)"), "Save file before clearing the table?");
  EXPECT_EQ(editor.grdScat->TextMatrix(8, 1), "add"); // kept
  EXPECT_EQ(editor.grdScat->Row(), 9);

  responder_->Then(Answer("cmdOKMid")); // No: clear without saving
  editor.cmdNew->click();
  QApplication::processEvents();
  EXPECT_EQ(editor.grdScat->TextMatrix(1, 1), "");
  EXPECT_EQ(editor.grdScat->TextMatrix(8, 1), "");
  EXPECT_EQ(editor.grdScat->Row(), 1);
  EXPECT_EQ(editor.grdScat->Col(), 1);
  const QImage after_new = editor.Plotter->grab().toImage();
  EXPECT_NE(after_new, with_rows);
  // The plan holds no line of the rows: one colour all over.
  const QColor background = after_new.pixelColor(0, 0);
  // Counts differing pixels on every second line and column, taking the corner pixel as the
  // background. A single one is enough to fail.
  int other = 0;
  for (int y = 0; y < after_new.height(); y += 2)
    for (int x = 0; x < after_new.width(); x += 2)
      other += after_new.pixelColor(x, y) == background ? 0 : 1;
  EXPECT_EQ(other, 0);

  // An empty or saved table is cleared without a question.
  const std::size_t questions = Questions().size();
  // The first click meets the empty table. The second meets a filled cell whose flags say it was
  // saved, so the flags decide and not the contents alone.
  editor.cmdNew->click();
  editor.grdScat->SetTextMatrix(1, 1, "add");
  editor.DataChanged = 0;
  editor.FileSaved = 1;
  editor.cmdNew->click();
  QApplication::processEvents();
  EXPECT_EQ(Questions().size(), questions);
  EXPECT_EQ(editor.grdScat->TextMatrix(1, 1), "");
}

// After "New" the table is no longer the file it was loaded from: its name and description
// go with its rows, so Save asks for a new name instead of proposing the old file.
TEST_F(ScatEditorWindowTest, NewForgetsTheNameAndDescriptionOfTheFileBefore) {
  frmPlateScatCreate& editor = Open("IP");
  editor.txtInData[0]->setText("wall1");
  editor.txtInData[1]->setText("north hangar");
  editor.grdScat->SetTextMatrix(1, 1, "add");
  // Marks the rows as saved, so New clears them without a question and needs no queued reply.
  editor.DataChanged = 0;
  editor.cmdNew->click();
  QApplication::processEvents();
  EXPECT_EQ(editor.txtInData[0]->text(), "");
  EXPECT_EQ(editor.txtInData[1]->text(), "");

  // A complete row gives the table something to save, so that the click on Save below gets as far
  // as the file dialog.
  const std::vector<std::string> plate{"add", "ft", "steel", "0", "0", "100", "0", "0", "20", "0"};
  for (std::size_t col = 0; col < plate.size(); ++col)
    editor.grdScat->SetTextMatrix(1, static_cast<int>(col) + 1, plate[col]);
  // The dialog is cancelled, as only the name it proposes matters here.
  responder_->Then({"FileDialog", "", {}, "Cancel"});
  editor.cmdSave->click();
  QApplication::processEvents();
  ASSERT_FALSE(responder_->Shown().empty());
  const platform::ShownWindow& asked = responder_->Shown().back();
  ASSERT_EQ(asked.window, "FileDialog");
  // Checked first because at() would throw when the dialog recorded no file name.
  ASSERT_EQ(asked.texts.count("FileName"), 1u);
  EXPECT_EQ(asked.texts.at("FileName").find("wall1"), std::string::npos)
      << asked.texts.at("FileName");
}

// A VOR has no runway to refer to, so box 8 with its bearing, the runway switch and the presets
// are hidden. Relative positions then use the second option, the runway axes, and the break-out
// button appears instead.
TEST_F(ScatEditorWindowTest, VorControlsHideTheRunwayAndSelectRunwayAxes) {
  frmPlateScatCreate& editor = Open("VC");
  EXPECT_EQ(editor.txtInData[8]->isVisible(), false);
  EXPECT_EQ(editor.lblRefLocation->text().toStdString(), "VOR Location");
  EXPECT_TRUE(editor.optRelMode[1]->isChecked());
  EXPECT_FALSE(editor.cmdPresets->isVisible());
  EXPECT_TRUE(editor.cmdBreakOut->isVisible());
  EXPECT_FALSE(editor.chkShowRunway->isVisible());
}

// Counting may move through the grid internally, but the user must not see it.
TEST_F(ScatEditorWindowTest, CountKeepsCurrentCellAndSelection) {
  frmPlateScatCreate& editor = Open("VW");
  for (int row = 1; row <= 3; ++row)
    FillRow(editor, row);
  editor.grdScat->SetTextMatrix(2, 3, "tower");
  editor.grdScat->SetCurrentCell(5, 2);
  // The block from (5, 2) to (8, 6) lies outside the filled rows 1 to 3, so a cursor left behind
  // by the count would be noticed.
  editor.grdScat->SetSelectionCorner(8, 6);
  EXPECT_EQ(editor.CheckPlateScatterer(), 1);
  EXPECT_EQ(editor.grdScat->Row(), 5);
  EXPECT_EQ(editor.grdScat->Col(), 2);
  EXPECT_EQ(editor.grdScat->RowSel(), 8);
  EXPECT_EQ(editor.grdScat->ColSel(), 6);
}

// Other windows find the editor's table only through this link, so it has to follow the window's
// opening and closing.
TEST_F(ScatEditorWindowTest, CalculatorWorksOnTheEditorGridWhileItIsOpen) {
  EXPECT_FALSE(TheScatterGrids().ScatEditorVisible());
  EXPECT_EQ(TheScatterGrids().EditorGrid(), nullptr);
  EXPECT_EQ(TheScatterGrids().MainGrid(), TableFrame().grdSelect); // the main window's table
  frmPlateScatCreate& editor = Open("VP");
  EXPECT_TRUE(TheScatterGrids().ScatEditorVisible());
  EXPECT_EQ(TheScatterGrids().EditorGrid(), editor.grdScat);
  Open("VW"); // one instance: the open editor comes forward as it is
  EXPECT_EQ(OpenScatEditor(), &editor);
  EXPECT_EQ(editor.EditorMode, kEditorVorPlate);
  editor.close();
  EXPECT_FALSE(TheScatterGrids().ScatEditorVisible());
}

// The text left in the mailbox has the form of an earlier answer, a name and a description. The
// command must neither take it for a mode and path nor clear it.
TEST_F(ScatEditorWindowTest, TestCommandOpensTheEditorWithoutTouchingTheMailbox) {
  mailbox().lblTemp.SetCaption("Hangar|North wall");
  ScatEditorTestCommand();
  frmPlateScatCreate* editor = OpenScatEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->EditorMode, kEditorIlsPlate);
  EXPECT_EQ(mailbox().lblTemp.Caption(), "Hangar|North wall");
  EXPECT_TRUE(opened_.empty());
}

// CrashCheck.txt exists as long as the editor is open and goes away with a regular close. A file
// still there at the next opening is what raises the crash question.
TEST_F(ScatEditorWindowTest, CloseWithoutChangeWritesSiteFileAndEmptiesMailbox) {
  frmPlateScatCreate& editor = Open("IW");
  EXPECT_TRUE(fs::exists(Scratch("CrashCheck.txt")));
  editor.cmdOK->click();
  EXPECT_EQ(OpenScatEditor(), nullptr);
  EXPECT_EQ(mailbox().lblTemp.Caption(), "");
  // Thirteen lines: boxes 2 to 13 in order, then whether the first axes option was chosen.
  EXPECT_EQ(Bytes(Scratch("PlateScat.temp")),
            "0.00\r\n-0.00\r\n0.00\r\n-0.00\r\n0.00\r\n-0.00\r\n0.00\r\n0.00\r\n1\r\n1.00\r\n1\r\n"
            "1.00\r\nFalse\r\n");
  EXPECT_FALSE(fs::exists(Scratch("CrashCheck.txt")));
  EXPECT_TRUE(Questions().empty());
}

// All ways out must pass through the same question, so each one is tried with the same unsaved row
// and the same refusal.
TEST_F(ScatEditorWindowTest, CancelKeepsTheEditorOpenWhicheverWayTheCloseBegan) {
  frmPlateScatCreate& editor = Open("IP");
  Change(editor);
  // Every action works on the same window through a reference, which holds only because Cancel
  // keeps the window alive from one round to the next.
  const std::vector<std::function<void()>> closes{
      [&] { editor.cmdOK->click(); }, [&] { editor.cmdCancel->click(); },
      [&] { editor.Form_KeyDown(Qt::Key_Escape); }, [&] { editor.close(); }, // the close box
      [&] { UnloadScatEditor(); }};
  for (std::size_t i = 0; i < closes.size(); ++i) {
    responder_->Then(Answer("cmdCancel"));
    closes[i]();
    EXPECT_EQ(OpenScatEditor(), &editor) << i;
    EXPECT_TRUE(editor.isVisible()) << i;
    EXPECT_EQ(editor.grdScat->TextMatrix(1, 1), "add") << i;
    EXPECT_EQ(editor.DataChanged, 1) << i;
    const platform::ShownWindow question = Questions().back();
    EXPECT_EQ(question.texts.at("lblmessage(0)"), "Scatterer Data Changed...");
    EXPECT_EQ(question.texts.at("lblmessage(1)"), "Save file before exiting?");
    EXPECT_EQ(question.texts.at("cmdOK"), "Yes");
    EXPECT_EQ(question.texts.at("cmdOKMid"), "No");
    EXPECT_EQ(question.texts.at("cmdCancel"), "Cancel");
    // The question offers just these three buttons, so the far left one must not appear among its
    // texts.
    EXPECT_EQ(question.texts.count("cmdFarLeftOK"), 0u);
  }
  EXPECT_EQ(saves_, 0);
}

// Escape undoes one level at a time: the first press hides the list and leaves the window, the
// second closes it.
TEST_F(ScatEditorWindowTest, EscapeClosesTheFileListFirst) {
  frmPlateScatCreate& editor = Open("IP");
  editor.lstScat->show();
  editor.Form_KeyDown(Qt::Key_Escape);
  EXPECT_FALSE(editor.lstScat->isVisible());
  EXPECT_EQ(OpenScatEditor(), &editor);
  editor.Form_KeyDown(Qt::Key_Escape);
  EXPECT_EQ(OpenScatEditor(), nullptr);
}

TEST_F(ScatEditorWindowTest, NoClosesWithoutSaving) {
  frmPlateScatCreate& editor = Open("IP");
  Change(editor);
  responder_->Then(Answer("cmdOKMid"));
  editor.cmdOK->click();
  EXPECT_EQ(OpenScatEditor(), nullptr);
  // "N" tells the caller that the editor was closed without saving, as opposed to the empty text
  // left by a close with nothing changed.
  EXPECT_EQ(mailbox().lblTemp.Caption(), "N");
  EXPECT_EQ(saves_, 0);
}

// A failed save must count as a refusal to close. Otherwise the rows would be lost although the
// user had asked to keep them.
TEST_F(ScatEditorWindowTest, YesWhoseSaveFailsKeepsTableAndFlags) {
  frmPlateScatCreate& editor = Open("IP");
  Change(editor);
  save_succeeds_ = false;
  responder_->Then(Answer("cmdOK"));
  editor.close();
  EXPECT_EQ(saves_, 1);
  EXPECT_EQ(OpenScatEditor(), &editor);
  EXPECT_EQ(editor.grdScat->TextMatrix(1, 1), "add");
  EXPECT_EQ(editor.DataChanged, 1);
  EXPECT_EQ(editor.FileSaved, 0);
  // The marker stays because the window does; a crash from here on can still be recognised.
  EXPECT_TRUE(fs::exists(Scratch("CrashCheck.txt")));
}

TEST_F(ScatEditorWindowTest, YesSavesAndLeavesNameAndDescription) {
  // Both texts are trimmed and joined by a bar, so " Hangar " and " North wall " leave
  // "Hangar|North wall". A name of blanks alone leaves "|[none]" and drops the description. Each
  // pass saves once, which gives the count of two at the end.
  for (auto [name, answer] : std::vector<std::pair<const char*, const char*>>{
           {" Hangar ", "Hangar|North wall"}, {"  ", "|[none]"}}) {
    frmPlateScatCreate& editor = Open("IP");
    editor.txtInData[0]->setText(name);
    editor.txtInData[1]->setText(" North wall ");
    Change(editor);
    responder_->Then(Answer("cmdOK"));
    editor.cmdOK->click();
    EXPECT_EQ(OpenScatEditor(), nullptr);
    EXPECT_EQ(mailbox().lblTemp.Caption(), answer);
  }
  EXPECT_EQ(saves_, 2);
}

// A name typed into its box does not count as a changed table, so the window closes without a
// question and still passes the name on. The empty description leaves the bar at the end.
TEST_F(ScatEditorWindowTest, F10WithNothingChangedAnswersWithoutAsking) {
  frmPlateScatCreate& editor = Open("IP");
  editor.txtInData[0]->setText("Mast");
  editor.Form_KeyDown(Qt::Key_F10);
  EXPECT_EQ(OpenScatEditor(), nullptr);
  EXPECT_EQ(mailbox().lblTemp.Caption(), "Mast|");
  EXPECT_TRUE(Questions().empty());
}

// The factor is box 11 divided by box 10. At opening, box 10 starts at 1 and box 11 shows the
// stored factor.
TEST_F(ScatEditorWindowTest, UserUnitFactorFromTheScaleBoxes) {
  shared().udtIterSettings.dblUserUnitScale = 2.5;
  frmPlateScatCreate& editor = Open("IP");
  EXPECT_EQ(editor.txtInData[10]->text().toStdString(), "1");
  EXPECT_EQ(editor.txtInData[11]->text().toStdString(), "2.50");
  // A zero here cannot serve as divisor, so closing keeps the earlier factor of 2.5.
  editor.txtInData[10]->setText("0");
  editor.close();
  EXPECT_DOUBLE_EQ(shared().udtIterSettings.dblUserUnitScale, 2.5);

  frmPlateScatCreate& again = Open("IP");
  again.txtInData[10]->setText("4");
  // 10 divided by 4 gives 2.5 again.
  again.txtInData[11]->setText("10");
  again.close();
  EXPECT_DOUBLE_EQ(shared().udtIterSettings.dblUserUnitScale, 2.5);

  // A new VOR scenario leaves the factor at 0: the editor offers one foot per unit.
  shared().udtIterSettings.dblUserUnitScale = 0;
  frmPlateScatCreate& unset = Open("VC");
  EXPECT_EQ(unset.txtInData[11]->text().toStdString(), "1.00");
  unset.close();
  EXPECT_DOUBLE_EQ(shared().udtIterSettings.dblUserUnitScale, 1);
}

TEST_F(ScatEditorWindowTest, SiteBoxesComeBackInTheNextOpening) {
  frmPlateScatCreate& editor = Open("IP");
  // Entry i belongs to box i + 2, so the loop to box 9 uses the first eight. Boxes 6 and 7 get
  // degree texts on purpose: they must come back as typed, not converted.
  const std::vector<std::string> typed{"38.50", "-77.25", "38.60",  "-77.30", "N38 30 15",
                                       "W77",   "12.50",  "-10.00", "3",      "7.5"};
  for (int box = 2; box <= 9; ++box)
    editor.txtInData[box]->setText(QString::fromStdString(typed[box - 2]));
  editor.optRelMode[0]->setChecked(true);
  editor.close();

  frmPlateScatCreate& again = Open("IP");
  // Box 8 is left out because its typed 12.50 is replaced at the next opening.
  for (int box : {2, 3, 4, 5, 6, 7, 9})
    EXPECT_EQ(again.txtInData[box]->text().toStdString(), typed[box - 2]) << box;
  // The runway bearing is worked out anew from the threshold and the stop end.
  EXPECT_EQ(again.txtInData[8]->text().toStdString(), "338.58");
  EXPECT_TRUE(again.optRelMode[0]->isChecked());
  again.close();

  frmPlateScatCreate& vor = Open("VP"); // the VOR controls allow only the runway axes
  EXPECT_TRUE(vor.optRelMode[1]->isChecked());
  vor.close();
  // The last line holds the choice of axes. The ILS opening had set the first option, and closing
  // the VOR editor has overwritten it.
  EXPECT_EQ(ReadTextLines(Scratch("PlateScat.temp"))->back(), "False");
}

TEST_F(ScatEditorWindowTest, ShortSiteFileRepeatsItsLastLine) {
  WriteTextLines(Scratch("PlateScat.temp"), {"1.00", "2.00", "3.00", "4.00", "5.00"});
  frmPlateScatCreate& editor = Open("IP");
  // The five lines fill boxes 2 to 6. For the boxes after them the last text read, 5.00, is used
  // again.
  for (int box : {6, 7, 9})
    EXPECT_EQ(editor.txtInData[box]->text().toStdString(), "5.00") << box;
  EXPECT_EQ(editor.txtInData[8]->text().toStdString(), "45.14"); // from (1, 2) to (3, 4)
  EXPECT_EQ(editor.txtInData[12]->text().toStdString(), "5.00");
  // The repeated "5.00" also stands in for the choice of axes, and as it is not "True" the second
  // option is taken.
  EXPECT_TRUE(editor.optRelMode[1]->isChecked());
}

// The site file is written with points, while the boxes show the separator of the current locale.
// Both directions are checked with one window.
TEST_F(ScatEditorWindowTest, ActivationWritesTheLocalesDecimalSeparator) {
  WriteTextLines(Scratch("PlateScat.temp"),
                 {"1", "2", "3", "4", "5.5", "6", "12.5", "-3.25", "1.5", "2.5", "1", "1", "True"});
  // The old locale has to end before the new one begins. With emplace alone, its argument would be
  // built while the old object still lives.
  locale_.reset();
  locale_.emplace(ScopedNumericLocale::Comma());
  frmPlateScatCreate& editor = Open("IP");
  EXPECT_EQ(editor.txtInData[6]->text().toStdString(), "5,5");
  EXPECT_EQ(editor.txtInData[8]->text().toStdString(), "45,14"); // the runway worked out anew
  EXPECT_EQ(editor.txtInData[9]->text().toStdString(), "-3,25");
  EXPECT_EQ(editor.txtInData[11]->text().toStdString(), "1,00"); // boxes 10 to 13 stay
  EXPECT_TRUE(editor.optRelMode[0]->isChecked());
  locale_.reset();
  locale_.emplace(ScopedNumericLocale::Point());
  // Called directly to stand for the user coming back to the window after the separator changed.
  editor.Form_Activate();
  EXPECT_EQ(editor.txtInData[6]->text().toStdString(), "5.5");
  EXPECT_EQ(editor.txtInData[8]->text().toStdString(), "45.14");
}

TEST_F(ScatEditorWindowTest, CrashAnsweredYesRestoresTheBackupInsteadOfTheFile) {
  // The marker and the backup must be in place before Open, because the question is raised during
  // the opening.
  WriteTextLines(Scratch("CrashCheck.txt"), {"CrashCheck"});
  fs::copy_file(kTestData / "scateditor_backup_3rows.txt", Scratch("ScatGridBak.txt"));
  const fs::path file = folder_ / "wall.psc";
  // The file named in the mailbox gets contents of its own, so that the check further down can
  // show it was neither opened nor overwritten.
  WriteTextLines(file, {"kept as it is"});
  responder_->Then(Answer("cmdOK"));
  frmPlateScatCreate& editor = Open("IP" + file.string());
  const platform::ShownWindow question = Questions().at(0);
  EXPECT_EQ(question.texts.at("lblmessage(0)"), "Possible Program Crash Detected.");
  EXPECT_EQ(question.texts.at("lblmessage(1)"), "Restore Backup Data?");
  EXPECT_EQ(question.texts.at("cmdOK"), "Yes");
  EXPECT_EQ(question.texts.at("cmdCancel"), "No");
  EXPECT_EQ(editor.grdScat->TextMatrix(1, 11), "Hangar north");
  EXPECT_EQ(editor.grdScat->TextMatrix(3, 11), "Door \"B\" west");
  // An empty cell between filled ones has to come back empty, not closed up by its neighbours.
  EXPECT_EQ(editor.grdScat->TextMatrix(2, 5), "");
  EXPECT_TRUE(opened_.empty());
  EXPECT_EQ(Bytes(file), "kept as it is\r\n");
  EXPECT_TRUE(fs::exists(Scratch("CrashCheck.txt")));
  editor.cmdOK->click(); // nothing changed since: no question
  EXPECT_EQ(OpenScatEditor(), nullptr);
  EXPECT_EQ(Questions().size(), 1u);
  EXPECT_FALSE(fs::exists(Scratch("CrashCheck.txt")));
}

TEST_F(ScatEditorWindowTest, CrashAnsweredNoOpensTheFileAsUsual) {
  WriteTextLines(Scratch("CrashCheck.txt"), {"CrashCheck"});
  fs::copy_file(kTestData / "scateditor_backup_3rows.txt", Scratch("ScatGridBak.txt"));
  responder_->Then(Answer("cmdCancel"));
  frmPlateScatCreate& editor = Open("IP/scat/wall.psc");
  EXPECT_EQ(opened_, std::vector<std::string>{"/scat/wall.psc"});
  // Neither the backup nor the file has filled the table: the backup was refused, and loading is
  // only recorded.
  EXPECT_EQ(editor.grdScat->TextMatrix(1, 1), "");
  EXPECT_TRUE(fs::exists(Scratch("CrashCheck.txt")));
}

// The backup is written as soon as the focus leaves the table, so it does not depend on a regular
// close. The VOR editor writes a file of its own, apart from the one the ILS plate restores from.
TEST_F(ScatEditorWindowTest, GridFocusLossBacksTheTableUp) {
  shared().udtScenario.NavaidType = kNavaidTacan;
  frmPlateScatCreate& editor = Open("VP");
  FillRow(editor, 1);
  FillRow(editor, 2);
  // Sent straight to the grid, so the test does not depend on the window really having the
  // keyboard focus.
  QFocusEvent focus_out(QEvent::FocusOut);
  QApplication::sendEvent(editor.grdScat, &focus_out);
  const auto lines = ReadTextLines(Scratch("VScatGridBak.txt"));
  ASSERT_TRUE(lines);
  // Only the two filled rows are written, not the empty rest of the table.
  ASSERT_EQ(lines->size(), 2u);
  // Cells are quoted and separated by tabs; two cells of five characters, two tabs and the next
  // opening quote make thirteen.
  EXPECT_EQ(lines->at(1).substr(0, 13), "\"201\"\t\"202\"\t\"");
}

} // namespace
} // namespace tessaly
