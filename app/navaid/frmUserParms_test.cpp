/*
 * Drives the flight editor as a user would, in a real window over a fresh program folder, and
 * checks its boxes, its grid, the run settings and the files it writes. A test that needs
 * particular run settings or a profile puts them in place before it opens the editor, which reads
 * them as it opens. Dialogs wait for an answer, so answers are queued in the responder before the
 * click that raises them, in the order the dialogs appear. When a test ends, the fixture checks
 * that no answer is left over. A string in the fixture stands in for the clipboard.
 */
#include "navaid/frmUserParms.h"

#include <filesystem>
#include <memory>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "common/platform_hooks.h"
#include "common/text_lines.h"
#include "navaid/flight_editor_launcher.h"
#include "navaid/navaid_test_support.h"
#include "navaid/profile_file.h"
#include "panel/panel_link_stub.h"
#include "platform/flex_grid.h"
#include "services/frmMessage.h"
#include "services/message_requests.h"
#include "services/service_dialog_hooks.h"
#include "services/window_test_support.h"
#include "shell/main_window_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

constexpr uint8_t kFeet = 0;
constexpr uint8_t kMetres = 1;
constexpr uint8_t kFeetPerSecond = 0;
constexpr uint8_t kKnots = 2;

// Base of the editor tests: it owns the program folder, the main window and the editor, and offers
// short ways to fill cells, enter text and queue answers.
class UserFlightEditorTest : public testing::WindowTest {
protected:
  UserFlightEditorTest() : folder_(testing::FreshProgramFolder("user_flight_editor")) {
    InstallServiceDialogHooks();
    main_ = testing::MakeMainWindow(folder_);
    fs::create_directories(DataFolder());
    shared().strDataDir = DataFolder().string();
    Units(kFeet, kFeetPerSecond);
    // The hooks read and write clipboard_, so the tests neither depend on the system clipboard nor
    // change it.
    Platform().ReadClipboardText = [this] { return clipboard_; };
    Platform().WriteClipboardText = [this](const std::string& text) { clipboard_ = text; };
  }
  ~UserFlightEditorTest() override {
    // The editor goes before the main window it is placed on. The hooks are reset next, because
    // their lambdas hold a pointer to this fixture and would outlive it.
    editor_.reset();
    main_.reset();
    Platform() = PlatformHooks();
    EXPECT_TRUE(responder_->Problems().empty());
    // An answer still pending means that a dialog the test expected never opened.
    EXPECT_EQ(responder_->Pending(), 0u);
    fs::remove_all(folder_);
  }

  fs::path DataFolder() const { return folder_ / "data"; }

  // Sets the unit codes together with their factors, since the editor converts by the factors. One
  // metre is 1 / 0.3048 = 3.2808 ft and one knot is 1.6878 ft/s.
  void Units(uint8_t dist_units, uint8_t speed_units) {
    RunSettings& run = shared().udtRunSettings;
    run.bytDistUnits = dist_units;
    run.bytSpeedUnits = speed_units;
    run.dblFeetPerUnit = dist_units == kMetres ? 3.280839895013123 : 1;
    run.dblSpeedToFtPerSec = speed_units == kKnots ? 1.68780986 : 1;
  }

  // A copy of a fixture in the test's data folder, named as the run settings' profile.
  std::string UseProfile(const std::string& fixture) {
    // Working on a copy keeps the shared test data unchanged if a test writes to its profile.
    const fs::path copy = DataFolder() / fixture;
    fs::copy_file(fs::path("testdata") / fixture, copy, fs::copy_options::overwrite_existing);
    shared().udtRunSettings.strUserFlightFile = copy.string();
    return copy.string();
  }

  frmUserParms& Open() {
    editor_ = std::make_unique<frmUserParms>();
    // Shown without a modal loop, so the test goes on running. The window is made active because
    // the focus checks depend on it.
    editor_->show();
    QApplication::setActiveWindow(editor_.get());
    return *editor_;
  }

  std::string Box(int index) const {
    return editor_->txtInData[static_cast<std::size_t>(index)]->text().toStdString();
  }
  std::string Cell(int row, int col) const { return editor_->grdPoints->TextMatrix(row, col); }
  void SetCell(int row, int col, const std::string& text) {
    editor_->grdPoints->SetTextMatrix(row, col, text);
  }
  // Writes straight into the grid from row 1 on, past the cell editor, so no entry conversion or
  // status change takes place.
  void PutWaypoints(const std::vector<std::array<const char*, 3>>& rows) {
    int row = 1;
    for (const auto& waypoint : rows) {
      for (int col = 1; col <= 3; ++col)
        SetCell(row, col, waypoint[static_cast<std::size_t>(col - 1)]);
      ++row;
    }
  }
  // Opens the cell editor at (row, col) with the keys of `typed`, then commits with Enter.
  void EnterCell(int row, int col, const std::string& typed) {
    editor_->grdPoints->SetCurrentCell(row, col);
    if (typed.empty()) {
      editor_->grdPoints_KeyPress(13);
    } else {
      // The first key goes to the grid, which opens the editor, and the rest is typed into the
      // editor: "45'30" is sent as "4" and then "5'30". The cast keeps characters above 127 from
      // becoming negative codes.
      editor_->grdPoints_KeyPress(static_cast<unsigned char>(typed[0]));
      testing::TypeText(editor_->txtData, QString::fromStdString(typed.substr(1)));
    }
    testing::PressKey(editor_->txtData, Qt::Key_Return);
  }
  // Has to be called before the action that raises the message, which waits for its button.
  void AnswerMessage() { responder_->Then({"frmMessage", "", {}, "cmdOKMid"}); }
  std::vector<std::string> ShownMessages() const {
    std::vector<std::string> texts;
    for (const platform::ShownWindow& shown : responder_->Shown())
      if (shown.window == "frmMessage")
        texts.push_back(shown.texts.count("lblmessage(1)") ? shown.texts.at("lblmessage(1)") : "");
    return texts;
  }

  fs::path folder_;
  std::unique_ptr<QMainWindow> main_;
  std::unique_ptr<frmUserParms> editor_;
  std::string clipboard_;
};

// With no profile to read, the editor falls back to the data folder. Exit then joins that folder,
// the typed name and the extension: "abc" becomes data/abc.flt.
TEST_F(UserFlightEditorTest, OpeningWithoutProfileExitsIntoTheDataFolder) {
  frmUserParms& editor = Open();
  EXPECT_EQ(Box(0), "");
  EXPECT_EQ(editor.strFlightFolder, DataFolder().string());
  EXPECT_EQ(editor.windowTitle().toStdString(), "User-Defined Parameters");
  EXPECT_EQ(editor.lblFileStatus->text().toStdString(), "Not Generated");
  EXPECT_NE(editor.lblFileStatus->styleSheet().indexOf("rgb(255, 128, 128)"), -1);
  EXPECT_GE(editor.grdPoints->Rows(), frmUserParms::kPointGridRows);
  EXPECT_EQ(Cell(0, 1), "X                       ");
  EXPECT_EQ(editor.grdPoints->columnWidth(0), 0);

  editor.txtInData[0]->setText("abc");
  editor.cmdCancel_Click();
  EXPECT_TRUE(editor.Unloaded());
  EXPECT_EQ(shared().udtRunSettings.strUserFlightFile, (DataFolder() / "abc.flt").string());
  // Only the lowest bit is tested; the others may hold anything.
  EXPECT_EQ(shared().udtRunSettings.bytScaleUpdate & 1, 1);
}

// The settings start with an angular step of 0.25 and the profile brings 2.50. The box shows the
// profile's step while the window is open, and Exit has to leave 0.25 in the settings.
TEST_F(UserFlightEditorTest, SphericalThetaProfileShowsItsAngularStepUntilExit) {
  shared().udtRunSettings.dblFlightAngularStep = 0.25;
  UseProfile("flight_editor_spherical_theta.flt");
  frmUserParms& editor = Open();
  EXPECT_EQ(Box(0), "flight_editor_spherical_theta");
  EXPECT_EQ(Box(1), "Spherical");
  EXPECT_EQ(Box(2), "Theta");
  EXPECT_EQ(editor.lblUnit[2]->text().toStdString(), "deg");
  EXPECT_EQ(Box(5), "2.50");
  EXPECT_EQ(Box(6), "200.00");
  EXPECT_EQ(Cell(0, 2), "Theta (Elevation)       ");
  EXPECT_EQ(Cell(2, 1), "1000");
  EXPECT_EQ(Cell(2, 2), "5");
  EXPECT_EQ(editor.lblPoints->text().toStdString(), "3");
  EXPECT_EQ(editor.lblFileStatus->text().toStdString(), "Generated");
  EXPECT_NE(editor.lblFileStatus->styleSheet().indexOf("rgb(0, 255, 0)"), -1);
  EXPECT_EQ(editor.bytGenerated, 0) << "loading shows the file's state only";

  // Checking the button changes the view, which reads the same file again and shows its generated
  // points.
  editor.optView[1]->setChecked(true);
  EXPECT_EQ(Cell(0, 3), "Z(ft)                  ");
  EXPECT_EQ(Cell(1, 1), "998.63");
  // The last waypoint has a range of 1000 ft and an elevation of 5 degrees, so its height is 1000
  // * sin(5) = 87.156.
  EXPECT_EQ(Cell(3, 3), "87.156");
  // The header counts three points, so row 4 stays empty.
  EXPECT_EQ(Cell(4, 1), "");

  editor.cmdCancel_Click();
  EXPECT_DOUBLE_EQ(shared().udtRunSettings.dblFlightAngularStep, 0.25);
}

TEST_F(UserFlightEditorTest, LinearStepInTheDisplayUnitAndCountZeroKeepsTheLabels) {
  Units(kMetres, kFeetPerSecond);
  shared().udtRunSettings.bytFlightCoordSys = 2;
  UseProfile("flight_editor_cylindrical_rho.flt");
  frmUserParms& editor = Open();
  EXPECT_EQ(Box(1), "Cylindrical");
  EXPECT_EQ(Box(2), "Rho");
  // The profile keeps its linear step in feet: 30.48 m * 3.28084 = 100 ft.
  EXPECT_EQ(Box(5), "30.48");
  EXPECT_EQ(editor.lblUnit[2]->text().toStdString(), "m");
  EXPECT_EQ(Cell(1, 1), "1000");
  EXPECT_EQ(Cell(1, 2), "10") << "an azimuth stays in degrees";
  EXPECT_EQ(Cell(2, 3), "200");
  EXPECT_EQ(editor.lblPoints->text().toStdString(), "") << "a header count of 0 shows nothing";
  EXPECT_EQ(editor.lblFileStatus->text().toStdString(), "Not Generated");
  editor.cmdCancel_Click();
}

// A profile of parameters alone has no header, so the Generated Points view finds nothing to show
// and the labels keep their first state.
TEST_F(UserFlightEditorTest, ProfileWithoutGeneratedBlock) {
  UseProfile("profile_cartesian_x_parameters.flt");
  frmUserParms& editor = Open();
  EXPECT_EQ(Cell(2, 1), "1000");
  EXPECT_EQ(Cell(2, 3), "150");
  editor.optView[1]->setChecked(true);
  EXPECT_EQ(editor.bytGridView, 1);
  EXPECT_EQ(Cell(1, 1), "");
  EXPECT_EQ(Cell(2, 1), "");
  EXPECT_EQ(editor.lblFileStatus->text().toStdString(), "Not Generated");
  EXPECT_EQ(editor.lblPoints->text().toStdString(), "");
  // The empty view must still have the full number of rows, since the waypoint rows are read from
  // this same grid.
  EXPECT_GE(editor.grdPoints->Rows(), frmUserParms::kPointGridRows);
  editor.optView[0]->setChecked(true);
  EXPECT_EQ(Cell(2, 1), "1000") << "the Parameters view reads the file again";
  editor.cmdCancel_Click();
}

TEST_F(UserFlightEditorTest, ProfileThatStopsPartWayIsReportedWithItsLine) {
  const std::string path = UseProfile("flight_editor_bad_point.flt");
  // Clearing the path lets the editor open without a profile, so the faulty file is read once,
  // through the Load button.
  shared().udtRunSettings.strUserFlightFile.clear();
  frmUserParms& editor = Open();
  // The fault lies among the generated points, which only this view puts into the grid.
  editor.optView[1]->setChecked(true);
  // Two answers are queued in order: the file dialog's, then the one for the message about the
  // fault.
  responder_->Then({"FileDialog", "", {{"FileName", path}}, "Open"});
  AnswerMessage();
  editor.cmdLoad_Click();
  ASSERT_EQ(ShownMessages().size(), 1u);
  EXPECT_EQ(ShownMessages()[0], "Flight file " + path +
                                    " could not be read at line 3: Type mismatch. What was "
                                    "read before it is shown.");
  EXPECT_EQ(Cell(1, 1), "1") << "the point before the fault stays";
  EXPECT_EQ(Cell(1, 3), "3");
  EXPECT_EQ(Cell(2, 1), "");
  EXPECT_GE(editor.grdPoints->Rows(), frmUserParms::kPointGridRows);
  editor.cmdCancel_Click();
}

TEST_F(UserFlightEditorTest, UnitLetterConvertsTheOffsetAndMovesOn) {
  frmUserParms& editor = Open();
  editor.txtInData[3]->setFocus();
  editor.txtInData[3]->clear();
  // The letter marks the number as metres in a window that works in feet: 12 * 3.28084 = 39.37. It
  // also ends the entry, so the focus moves to the next box.
  testing::TypeText(editor.txtInData[3], "12M");
  EXPECT_EQ(Box(3), "39.37");
  EXPECT_EQ(editor.focusWidget(), editor.txtInData[4]);
  editor.txtInData[4]->clear();
  testing::TypeText(editor.txtInData[4], "a1x,5");
  EXPECT_EQ(Box(4), "1,5") << "only digits and , - . / pass";
  editor.txtInData[3]->setFocus();
  EXPECT_EQ(Box(4), "1.5") << "leaving the box gives it the locale's separator";
  // Leaving the box also stores its value, so the setting is checked here before Exit.
  EXPECT_DOUBLE_EQ(shared().udtRunSettings.dblUserFlightYOffset, 1.5);
  EXPECT_EQ(editor.lblTip->text().toStdString(), " Enter setback of flight origin from TH");
  editor.cmdCancel_Click();
}

TEST_F(UserFlightEditorTest, TextThatIsNoNumberIsNamedAndKeepsItsField) {
  shared().udtRunSettings.dblUserFlightYOffset = 7;
  frmUserParms& editor = Open();
  // The text consists of characters the box accepts, so the key filter alone cannot keep it out;
  // the check comes when Exit reads the boxes.
  editor.txtInData[4]->setText("1-2");
  AnswerMessage();
  editor.cmdCancel_Click();
  ASSERT_EQ(ShownMessages().size(), 1u);
  EXPECT_EQ(ShownMessages()[0], "Not a number in Y Offset - the previous value is kept");
  // The offset set before opening survives, as the message says.
  EXPECT_DOUBLE_EQ(shared().udtRunSettings.dblUserFlightYOffset, 7);
}

TEST_F(UserFlightEditorTest, KeysStepTheCoordinateSystem) {
  frmUserParms& editor = Open();
  editor.txtInData[1]->setFocus();
  // Four steps go once round the three systems and one further, which covers the wrap from
  // Cylindrical to Cartesian. Each step also puts the reference variable back to the first one of
  // the new system.
  for (const char* system : {"Spherical", "Cylindrical", "Cartesian", "Spherical"}) {
    testing::PressKey(editor.txtInData[1], Qt::Key_M);
    EXPECT_EQ(Box(1), system);
    EXPECT_EQ(Box(2), std::string(system) == "Cartesian" ? "X" : "Rho");
    EXPECT_EQ(shared().udtRunSettings.bytFlightRefVar, 0);
  }
  EXPECT_EQ(Cell(0, 1), "Rho (Range)             ");
  editor.txtInData[2]->setFocus();
  // Space steps a choice box just as a letter does. Theta is an angle, so the step's unit changes
  // to degrees.
  testing::PressKey(editor.txtInData[2], Qt::Key_Space);
  EXPECT_EQ(Box(2), "Theta");
  EXPECT_EQ(editor.lblUnit[2]->text().toStdString(), "deg");
  // The same choice made through the drop-down list: item 0 is the first variable, and picking it
  // closes the list.
  editor.imgDropList_Click(2);
  ASSERT_TRUE(editor.lstToggle->isVisible());
  editor.lstToggle_Click(0);
  EXPECT_EQ(Box(2), "Rho");
  EXPECT_FALSE(editor.lstToggle->isVisible());
  EXPECT_EQ(editor.lblFileStatus->text().toStdString(), "Not Generated");
  editor.cmdCancel_Click();
}

// The label beside the speed shows it in the other unit: 100 knots * 1.68780986 = 168.78 ft/s, and
// 100 ft/s / 1.68780986 = 59.25 knots.
TEST_F(UserFlightEditorTest, VelocityInTheOtherUnit) {
  Units(kFeet, kKnots);
  frmUserParms& editor = Open();
  EXPECT_EQ(editor.lblVelUnit->text().toStdString(), "knots");
  editor.txtInData[6]->setText("100");
  EXPECT_EQ(editor.lblVelocityAlt->text().toStdString(), "(168.78 ft/s)");
  editor.cmdCancel_Click();
  // Open() builds the new editor before it lets go of the old one, so without this reset two
  // editors would exist for a moment.
  editor_.reset();

  Units(kFeet, kFeetPerSecond);
  Open().txtInData[6]->setText("100");
  EXPECT_EQ(editor_->lblVelocityAlt->text().toStdString(), "(59.25 knots)");
  editor_->cmdCancel_Click();
}

TEST_F(UserFlightEditorTest, BaseOnIlsApproachKeepsTheSystemBox) {
  testing::StubPanel panel;
  int approaches = 0;
  // The stub panel counts the calls, which shows that the button really starts the approach.
  panel.calls.InitILS3 = [&approaches](uint8_t) { ++approaches; };
  shared().udtRunSettings.bytFlightCoordSys = 1;
  frmUserParms& editor = Open();
  editor.optView[1]->setChecked(true);
  // Cancelling the approach dialog leaves the editor as the button prepared it: back in the
  // Parameters view, with the system box unchanged.
  responder_->Then({"frmUserILS3", "", {}, "cmdCancel"});
  editor.cmdIls3_Click();
  EXPECT_EQ(approaches, 1);
  EXPECT_TRUE(editor.optView[0]->isChecked());
  EXPECT_EQ(Box(1), "Spherical");
  editor.cmdCancel_Click();
}

TEST_F(UserFlightEditorTest, GenerateNeedsTwoWaypoints) {
  frmUserParms& editor = Open();
  PutWaypoints({{"0", "0", "100"},
                {"1", "1", "1"},
                {"2", "2", "2"},
                {"3", "", "3"},
                {"4", "4", "4"},
                {"", "5", "5"},
                {"6", "6", "6"}});
  // Row 4 lacks its Y and is passed over, while the empty X in row 6 ends the count. Rows 1, 2, 3
  // and 5 are left, and row 7 is never reached.
  EXPECT_EQ(CountWaypoints(editor.GridRows()), 4) << "the count stops at the empty X";
  editor.grdPoints->clearContents();
  PutWaypoints({{"0", "0", "100"}});
  const fs::path path = DataFolder() / "one.flt";
  // The file dialog comes before the waypoints are checked, so it needs an answer even though
  // nothing is written afterwards.
  responder_->Then({"FileDialog", "", {{"FileName", path.string()}}, "Save"});
  responder_->Then({"frmMessage", "3", {}, "cmdOKMid"});
  editor.cmdOK_Click();
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(ShownMessages(), std::vector<std::string>{"Must give at least two waypoints"});
  editor.cmdCancel_Click();
}

TEST_F(UserFlightEditorTest, GenerateWritesTheProfileAndShowsIt) {
  frmUserParms& editor = Open();
  editor.txtInData[0]->setText("flight1");
  editor.txtInData[5]->setText("500");
  editor.txtInData[6]->setText("200");
  // X runs from 0 to 1000 in steps of 500, giving points at 0, 500 and 1000. That is the count of
  // 3 checked below.
  PutWaypoints({{"0", "0", "100"}, {"1000", "0", "150"}});

  responder_->Then({"FileDialog", "", {}, "Cancel"});
  editor.cmdOK_Click();
  EXPECT_TRUE(fs::is_empty(DataFolder()));
  EXPECT_FALSE(fs::exists("flight1.flt")) << "nothing lands in the current folder either";
  // The dialog starts with the name from the box.
  EXPECT_EQ(responder_->Shown().back().texts.at("FileName"), "flight1");

  // The chosen name has no extension, so the editor has to add .flt.
  const fs::path path = DataFolder() / "flight1";
  responder_->Then({"FileDialog", "", {{"FileName", path.string()}}, "Save"});
  editor.cmdOK_Click();
  const fs::path written = DataFolder() / "flight1.flt";
  ASSERT_TRUE(fs::exists(written));
  const UserProfileReading reading = ReadUserProfile(written, ProfileDetail::Everything);
  EXPECT_EQ(reading.error, "");
  ASSERT_TRUE(reading.file.header.has_value());
  EXPECT_EQ(reading.file.header->point_count, 3);
  EXPECT_EQ(reading.file.waypoints.size(), 2u);
  EXPECT_EQ(editor.bytGenerated, 1);
  EXPECT_EQ(editor.lblFileStatus->text().toStdString(), "Generated");
  EXPECT_NE(editor.lblFileStatus->styleSheet().indexOf("rgb(0, 255, 0)"), -1);
  EXPECT_EQ(editor.lblPoints->text().toStdString(), "3");
  EXPECT_EQ(editor.strLoadedFile, written.string());
  EXPECT_EQ(shared().udtRunSettings.strUserFlightFile, written.string());
  EXPECT_EQ(Cell(2, 1), "1000");

  editor.optView[1]->setChecked(true);
  EXPECT_EQ(Cell(2, 1), "500") << "the generated points of the same file";
  // In this view Generate refuses before it asks for a file, so only the message needs an answer.
  responder_->Then({"frmMessage", "", {}, "cmdOKMid"});
  editor.cmdOK_Click();
  EXPECT_EQ(ShownMessages().back(), "Select 'View in Grid: Parameters' to Generate");
  editor.cmdCancel_Click();
}

TEST_F(UserFlightEditorTest, SaveWritesTheParametersAlone) {
  frmUserParms& editor = Open();
  editor.txtInData[5]->setText("500");
  PutWaypoints({{"0", "0", "100"}, {"1000", "0", "150"}});
  // The flag and the label are set by hand to show that they part on a save: the flag goes back to
  // 0 and the label keeps its text.
  editor.bytGenerated = 1;
  editor.lblFileStatus->setText("Generated");
  responder_->Then({"FileDialog", "", {}, "Cancel"});
  editor.cmdSave_Click();
  EXPECT_TRUE(fs::is_empty(DataFolder()));

  responder_->Then({"FileDialog", "", {{"FileName", (DataFolder() / "run2").string()}}, "Save"});
  AnswerMessage();
  editor.cmdSave_Click();
  // Save adds the extension in capitals, where Generate uses small letters.
  const fs::path written = DataFolder() / "run2.FLT";
  const UserProfileReading reading = ReadUserProfile(written, ProfileDetail::Everything);
  EXPECT_EQ(reading.error, "");
  // Without a header there is no generated block; the two waypoints are all the points in the
  // file.
  EXPECT_FALSE(reading.file.header.has_value());
  EXPECT_EQ(reading.file.waypoints.size(), 2u);
  EXPECT_EQ(ShownMessages(), std::vector<std::string>{"Flight must be Re-generated"});
  EXPECT_EQ(Box(0), "run2");
  EXPECT_EQ(editor.strLoadedFile, written.string());
  EXPECT_EQ(editor.bytGenerated, 0);
  EXPECT_EQ(editor.lblFileStatus->text().toStdString(), "Generated") << "the label stays";
  editor.cmdCancel_Click();
  EXPECT_EQ(shared().udtRunSettings.strUserFlightFile, written.string())
      << "Exit names the saved file whatever the case of its extension";
}

// Leaving a box stores all the values, and with them the bare name from the name box instead of a
// path. Escape must put back the path the editor was opened with.
TEST_F(UserFlightEditorTest, EscapeAfterLeavingAnOffsetKeepsTheOpenedPath) {
  const std::string path = UseProfile("flight_editor_spherical_theta.flt");
  frmUserParms& editor = Open();
  editor.txtInData[3]->setFocus();
  editor.txtInData[4]->setFocus();
  EXPECT_EQ(shared().udtRunSettings.strUserFlightFile, "flight_editor_spherical_theta")
      << "leaving the box took the values";
  testing::PressKey(editor.txtInData[4], Qt::Key_Escape);
  EXPECT_TRUE(editor.Unloaded());
  EXPECT_EQ(shared().udtRunSettings.strUserFlightFile, path);
}

TEST_F(UserFlightEditorTest, CellEntries) {
  frmUserParms& editor = Open();
  // Enter on an empty cell, followed by Enter with nothing typed, commits a zero and moves one
  // column on.
  EnterCell(1, 1, "");
  EXPECT_EQ(Cell(1, 1), "0");
  EXPECT_EQ(editor.grdPoints->Col(), 2);
  EnterCell(1, 2, "-3");
  EXPECT_EQ(Cell(1, 2), "-3");
  // A product is worked out on commit: 12.5 * 2 = 25, written with three decimals.
  EnterCell(2, 1, "12.5*2");
  EXPECT_EQ(Cell(2, 1), "25.000");
  // Degrees and minutes become decimal degrees: 45 + 30 / 60 = 45.5. The mark stays behind the
  // number.
  EnterCell(2, 2, "45'30");
  EXPECT_EQ(Cell(2, 2), "45.5'");
  EnterCell(3, 1, "N");
  EXPECT_EQ(Cell(3, 1), "'");
  EXPECT_EQ(editor.grdPoints->Row(), 3);
  EXPECT_EQ(editor.grdPoints->Col(), 1) << "a lone compass letter keeps the cell";
  EnterCell(3, 3, "45'30");
  EXPECT_EQ(Cell(3, 3), "45.5'");
  EXPECT_EQ(editor.grdPoints->Row(), 4) << "column 3 goes on after a degree entry too";
  EXPECT_EQ(editor.grdPoints->Col(), 1);
  const int last = editor.grdPoints->Rows() - 1;
  // Below the last row there is nowhere to go, so the cursor stays on that row and goes to column
  // 2.
  EnterCell(last, 3, "7");
  EXPECT_EQ(editor.grdPoints->Row(), last);
  EXPECT_EQ(editor.grdPoints->Col(), 2);
  EXPECT_FALSE(editor.txtData->isVisible());
  editor.cmdCancel_Click();
}

TEST_F(UserFlightEditorTest, CellEntryUnderACommaLocale) {
  // The held locale is released first. The argument of emplace is built before the old object is
  // dropped, so the old one would otherwise end after the new one had begun.
  locale_.reset();
  locale_.emplace(ScopedNumericLocale::Comma());
  frmUserParms& editor = Open();
  EnterCell(1, 1, "2.5");
  // A typed point is taken as the decimal sign and written back with the locale's comma.
  EXPECT_EQ(Cell(1, 1), "2,5");
  editor.cmdCancel_Click();
}

TEST_F(UserFlightEditorTest, TypingMarksNotGeneratedAndEscapeDropsOnlyTheEdit) {
  frmUserParms& editor = Open();
  SetCell(1, 1, "10");
  editor.bytGenerated = 1;
  editor.grdPoints->SetCurrentCell(1, 1);
  editor.grdPoints_KeyPress('5');
  EXPECT_TRUE(editor.txtData->isVisible());
  EXPECT_EQ(editor.txtData->text().toStdString(), "5") << "a key replaces the cell's text";
  // Typing in the editor clears the flag at once, before anything is committed.
  testing::TypeText(editor.txtData, "5");
  EXPECT_EQ(editor.bytGenerated, 0);
  EXPECT_EQ(editor.lblFileStatus->text().toStdString(), "Not Generated");
  // The first Escape belongs to the cell editor: the typed text is lost, the cell keeps its 10 and
  // the window stays open.
  testing::PressKey(editor.txtData, Qt::Key_Escape);
  EXPECT_FALSE(editor.Unloaded());
  EXPECT_FALSE(editor.txtData->isVisible());
  EXPECT_EQ(Cell(1, 1), "10");

  editor.grdPoints_KeyPress(13);
  EXPECT_EQ(editor.txtData->selectedText().toStdString(), "10") << "Enter edits the text";
  editor.txtData->setText("1m");
  // Moves the current cell first, as a real click would, so the handler has to write to the cell
  // being edited and not to the clicked one.
  editor.grdPoints->SetCurrentCell(4, 2);
  editor.grdPoints_Click();
  // The unit letter is not converted, unlike in a commit with Enter.
  EXPECT_EQ(Cell(1, 1), "1m") << "a click commits the text as it stands";
  EXPECT_EQ(editor.grdPoints->Row(), 4);

  // No cell is being edited now, so the same key closes the window.
  testing::PressKey(editor.grdPoints, Qt::Key_Escape);
  EXPECT_TRUE(editor.Unloaded());
}

TEST_F(UserFlightEditorTest, CopyAndPaste) {
  frmUserParms& editor = Open();
  // Both kinds of line end have to give the same four cells.
  for (const char* text : {"1\t2\r\n3\t4", "1\t2\n3\t4"}) {
    SCOPED_TRACE(text);
    // The target rows are filled afresh in each round, so the second cannot pass on what the first
    // one left there.
    for (int row = 5; row <= 6; ++row)
      for (int col = 1; col <= 3; ++col)
        SetCell(row, col, "old");
    clipboard_ = text;
    editor.grdPoints->SetCurrentCell(5, 1);
    testing::PressKey(editor.grdPoints, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Cell(5, 1), "1");
    EXPECT_EQ(Cell(5, 2), "2");
    EXPECT_EQ(Cell(6, 1), "3");
    EXPECT_EQ(Cell(6, 2), "4");
    // Cells to the right of the pasted block keep their text, and the cursor stays where the paste
    // began.
    EXPECT_EQ(Cell(5, 3), "old");
    EXPECT_EQ(editor.grdPoints->Row(), 5);
    EXPECT_EQ(editor.grdPoints->Col(), 1);
  }
  editor.grdPoints->SetCurrentCell(6, 2);
  testing::PressKey(editor.grdPoints, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard_, "4");
  // The copy key must not open the cell editor, as an ordinary key would.
  EXPECT_FALSE(editor.txtData->isVisible());
  editor.cmdCancel_Click();
}

TEST_F(UserFlightEditorTest, LauncherPlacesTheEditorForUserFlights) {
  // This run type leads the launcher to the user-flight editor.
  shared().udtRunSettings.bytRunType = 4;
  shared().udtRunSettings.bytDistUnits = kMetres;
  // Starts at 0 so that the check below proves the launcher works out the factor from the distance
  // unit.
  shared().udtRunSettings.dblFeetPerUnit = 0;
  // The launcher waits until the editor closes, so the responder fills in the name and presses
  // Exit. The path that results is the data folder with run7.flt.
  responder_->Then({"frmUserParms", "", {{"txtInData(0)", "run7"}}, "cmdCancel"});
  EditFlightParams();
  ASSERT_EQ(responder_->Shown().size(), 1u);
  EXPECT_EQ(responder_->Shown()[0].caption, "User-Defined Parameters");
  EXPECT_DOUBLE_EQ(shared().udtRunSettings.dblFeetPerUnit, 3.280839895013123);
  EXPECT_EQ(shared().udtRunSettings.strUserFlightFile, (DataFolder() / "run7.flt").string());
}

} // namespace
} // namespace tessaly
