/*
 * Runs the localizer placement dialog against a throwaway program folder with two arrays and two
 * elements, and checks its box texts, the scenario record and the focus. The fixture fills the
 * record first and Open builds a dialog from it, so a test changes settings before calling Open.
 * Tests call the handlers directly or send keys through TypeText, which also exercises the event
 * filter. Choices reach the record at once, while typed numbers wait for OK. An expected message
 * is queued in responder_ before the call that shows it.
 */
#include "navaid/frmLocArrParms.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include "navaid/navaid_editors_test_support.h"
#include "navaid/navaid_test_support.h"
#include "panel/panel_launchers.h"
#include "panel/panel_window.h"
#include "scatterers/scatter_table_frame.h"
#include "scatterers/scatter_table_test_support.h"
#include "scenario/files/array_clearance.h"
#include "scenario/files/capture_effect_window.h"
#include "services/interface_slot_test_support.h"
#include "services/window_test_support.h"
#include "shell/main_window_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Catalogue: arrays 1 SB-8 (two frequencies), 2 WI14-10 (one); elements 1 ALF, 2 LPD.
class LocPlacementTest : public testing::WindowTest {
protected:
  // The base case has a runway of 10000 with the arrays at X -11000 and -10500, which are setbacks
  // of 1000 and 500. Array 2 has no CL block, so the clearance boxes 8 and 13 start disabled.
  LocPlacementTest() : folder_(testing::FreshProgramFolder("loc_placement")) {
    Write("SB-8.ldu", "CM  SB-8\r\nCO  course\r\nCL  clearance\r\n     2 feet mag deg\r\n");
    Write("WI14-10.ldu", "CM  WI14-10\r\nCO  course\r\n");
    Write("ALF.lel", "CM  ALF\r\n");
    Write("LPD.lel", "CM  LPD\r\n");
    testing::InstallScatterTableFrame();
    main_ = testing::MakeMainWindow(folder_);
    SharedState& s = shared();
    s.strAppPath = folder_.string();
    s.udtScenario.NavaidType = kNavaidLocalizer;
    // The files, strAppPath and the navaid type must be in place before the lists are read, as the
    // codes 1 and 2 used below are places in them.
    PanelOf(*main_).GetLELandLDU();
    editors_.element_editor = [this](const std::string& name) { opened_.push_back(name); };
    ScenarioRecord& r = s.udtScenario;
    r.NavaidFrequencyMHz = 110.1f;
    r.RunwayLength = 10000;
    r.CourseArrayX = -11000;
    r.ClearanceArrayX = -10500;
    r.ArrayCode = 2;
    r.ArrayName = "WI14-10";
    r.CourseElementCode = 1;
    r.ClearanceElementCode = 2;
    r.ClearanceFrequencyMHz = 110.095f;
  }
  ~LocPlacementTest() override {
    // The dialog goes before the main window, and both before their folder is deleted.
    dialog_.reset();
    main_.reset();
    for (const std::string& problem : responder_->Problems())
      ADD_FAILURE() << problem;
    fs::remove_all(folder_);
  }

  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder_ / "para" / name, std::ios::binary) << bytes;
  }
  frmLocArrParms& Open() {
    dialog_ = std::make_unique<frmLocArrParms>();
    return *dialog_;
  }
  QLineEdit* Box(int i) { return dialog_->txtInData[static_cast<std::size_t>(i)]; }
  std::string Text(int i) { return Box(i)->text().toStdString(); }
  ScenarioRecord& Record() { return shared().udtScenario; }

  testing::SlotInstall<PanelLink> panel_slot_{ThePanel, MainWindowPanel()};
  testing::SlotInstall<ArrayClearance> clearance_slot_{TheArrayClearance,
                                                       MainWindowArrayClearance()};
  fs::path folder_;
  std::unique_ptr<QMainWindow> main_;
  std::unique_ptr<frmLocArrParms> dialog_;
  std::vector<std::string> opened_;
  testing::NavaidEditorsStandIn editors_;
  testing::SlotInstall<NavaidEditors> editors_installed_{TheNavaidEditors, editors_};
};

// X is minus the sum of runway length and setback: 500 typed with a runway of 10000 stores -10500.
// The empty box 5 stores 0, and the empty clearance frequency falls back to the course frequency
// less 0.004, which is 110.096.
TEST_F(LocPlacementTest, SetbackShowsFromTheStopEndAndOkStoresIt) {
  frmLocArrParms& dialog = Open();
  EXPECT_EQ(dialog.windowTitle(), "Localizer Parameters");
  EXPECT_EQ(Text(4), "1000.00");
  EXPECT_EQ(Text(9), "500.00");
  EXPECT_EQ(Text(0), "WI14-10");
  EXPECT_EQ(Text(2), "None");
  EXPECT_EQ(Text(3), "ALF");
  EXPECT_EQ(Text(8), "LPD");
  EXPECT_EQ(Text(14), "110.095");
  Box(4)->setText("500");
  Box(5)->setText("");
  Box(14)->setText("");
  dialog.cmdOK_Click();
  EXPECT_TRUE(dialog.Unloaded());
  EXPECT_EQ(Record().CourseArrayX, -10500);
  EXPECT_EQ(Record().CourseArrayY, 0);
  EXPECT_EQ(Record().ClearanceFrequencyMHz, 110.1f - 0.004f);
  EXPECT_EQ(Record().ArrayName, "WI14-10");
  EXPECT_EQ(Record().CourseElementName, "ALF");
  EXPECT_EQ(Record().ClearanceElementCode, 2);
}

// With two arrays, a step from code 2 wraps to 1, and the record changes without OK. The
// two-frequency SB-8 sets CaptureEffect to 1, enables the clearance boxes and replaces 110.095 by
// 110.096.
TEST_F(LocPlacementTest, SpaceOnTheLastArrayWrapsAndResetsTheClearance) {
  frmLocArrParms& dialog = Open();
  EXPECT_FALSE(Box(8)->isEnabled());
  EXPECT_FALSE(Box(13)->isEnabled());
  EXPECT_FALSE(dialog.imgDropList[8]->isEnabled());
  EXPECT_TRUE(Box(14)->isEnabled());
  EXPECT_TRUE(dialog.txtInData_KeyDown(0, 32));
  EXPECT_EQ(Record().ArrayCode, 1);
  EXPECT_EQ(Text(0), "SB-8");
  EXPECT_EQ(Text(14), "110.096");
  EXPECT_EQ(Record().CaptureEffect, 1);
  EXPECT_TRUE(Box(8)->isEnabled());
  EXPECT_TRUE(Box(12)->isEnabled());
  EXPECT_TRUE(dialog.imgDropList[8]->isEnabled());
}

TEST_F(LocPlacementTest, EnterFollowsTheFocusOrder) {
  frmLocArrParms& dialog = Open();
  // Box 7 is tried before the array is changed, since its next stop turns from OK (-1) into box 8
  // once there is a clearance array.
  dialog.txtInData_KeyDown(7, 13);
  EXPECT_EQ(dialog.FocusedBox(), -1); // single frequency: OK follows box 7
  const std::vector<std::pair<int, int>> kSteps = {{0, 2}, {2, 3},   {3, 4},   {6, 1},   {1, 7},
                                                   {7, 8}, {11, 13}, {13, 12}, {12, -1}, {14, 3}};
  dialog.txtInData_KeyDown(0, 32); // SB-8 has a clearance array
  for (const auto& [from, to] : kSteps) {
    SCOPED_TRACE(from);
    dialog.txtInData_KeyDown(from, 13);
    EXPECT_EQ(dialog.FocusedBox(), to);
  }
}

// The point locale is fixed so that the expected texts also hold on a machine set to a decimal
// comma. Typing drops the letter from 1a,5, and leaving the box turns the comma into a point.
TEST_F(LocPlacementTest, LeavingANumberBoxRepairsAndFormatsIt) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  frmLocArrParms& dialog = Open();
  dialog.txtInData_GotFocus(5);
  EXPECT_TRUE(Box(5)->styleSheet().contains("rgb(0, 0, 255)"));
  testing::TypeText(Box(5), "1a,5");
  EXPECT_EQ(Text(5), "1,5");
  dialog.txtInData_LostFocus(5);
  EXPECT_EQ(Text(5), "1.50");
  EXPECT_TRUE(Box(5)->styleSheet().contains("rgb(66, 63, 122)"));
  Box(10)->setText("1-2");
  dialog.txtInData_LostFocus(10);
  EXPECT_EQ(Text(10), "1-2");
  Box(14)->setText("109,9");
  dialog.txtInData_LostFocus(14);
  EXPECT_EQ(Text(14), "109.900");
}

// 100 m is 328.084 ft, yet OK stores 328.08 because it reads the rounded text of the box.
TEST_F(LocPlacementTest, UnitLetterConvertsAndMovesOn) {
  frmLocArrParms& dialog = Open();
  Box(6)->setText("100");
  EXPECT_TRUE(dialog.txtInData_KeyDown(6, 'M'));
  EXPECT_EQ(Text(6), "328.08");
  EXPECT_EQ(dialog.FocusedBox(), 1);
  dialog.cmdOK_Click();
  EXPECT_EQ(Record().CourseArrayZ, 328.08);
}

TEST_F(LocPlacementTest, UnitLabelsFollowTheDisplayUnit) {
  const std::pair<uint8_t, const char*> kUnits[] = {{0, "ft"}, {1, "m"}, {2, "nmi"}, {4, "km"}};
  for (const auto& [code, word] : kUnits) {
    SCOPED_TRACE(word);
    shared().udtRunSettings.bytDistUnits = code;
    frmLocArrParms& dialog = Open();
    for (QLabel* unit : dialog.lblUnit)
      EXPECT_EQ(unit->text().toStdString(), word);
  }
}

// Choices are written to the record as they are made, so Cancel has to put back the array,
// RandomDuErrors and the values that the array change reset.
TEST_F(LocPlacementTest, CancelAfterAListChoiceRestoresTheRecord) {
  frmLocArrParms& dialog = Open();
  dialog.imgDropList_Click(0);
  ASSERT_EQ(dialog.lstToggle->count(), 2);
  dialog.lstToggle->setCurrentRow(0);
  EXPECT_TRUE(dialog.lstToggle->isHidden());
  EXPECT_EQ(Text(0), "SB-8");
  EXPECT_EQ(Record().ArrayCode, 1);
  EXPECT_EQ(Record().CaptureEffect, 1);
  dialog.txtInData_KeyDown(2, 32);
  EXPECT_EQ(Record().RandomDuErrors, 1);
  dialog.cmdCancel_Click();
  EXPECT_TRUE(dialog.Unloaded());
  EXPECT_EQ(Record().ArrayCode, 2);
  EXPECT_EQ(Record().CaptureEffect, 0);
  EXPECT_EQ(Record().RandomDuErrors, 0);
  EXPECT_EQ(Record().ClearanceFrequencyMHz, 110.095f);
  EXPECT_EQ(Record().ArrayName, "WI14-10");
}

// One unreadable box blocks the whole store: 500 in box 4 would give X -10500, yet -11000 stays.
// The answer is queued first because cmdOK_Click waits for the message box. Afterwards the focus
// is on the box that could not be read.
TEST_F(LocPlacementTest, OkWithATextThatIsNoNumberStoresNothing) {
  frmLocArrParms& dialog = Open();
  Box(4)->setText("500");
  Box(11)->setText("m");
  responder_->Then({"MsgBox", "", {}, "OK"});
  dialog.cmdOK_Click();
  EXPECT_FALSE(dialog.Unloaded());
  EXPECT_EQ(Record().CourseArrayX, -11000);
  ASSERT_EQ(responder_->Shown().size(), 1u);
  EXPECT_NE(responder_->Shown()[0].texts.at("qt_msgbox_label").find("Clearance Height"),
            std::string::npos);
  EXPECT_EQ(dialog.FocusedBox(), 11);
}

// Three calls give two names: F3 in number box 4 opens nothing and leaves its text alone, while
// Image1_Click opens the course element, ALF.
TEST_F(LocPlacementTest, F3OpensTheElementOfAnElementBoxOnly) {
  frmLocArrParms& dialog = Open();
  dialog.txtInData_KeyDown(8, 114);
  dialog.txtInData_KeyDown(4, 114);
  dialog.Image1_Click();
  EXPECT_EQ(opened_, (std::vector<std::string>{"LPD", "ALF"}));
  EXPECT_EQ(Text(4), "1000.00");
}

// True means the character is kept. Enter (13) is refused even in a number box, where the key
// handler uses it to move on; Backspace (8) must pass for editing to work.
TEST_F(LocPlacementTest, ChoiceBoxesTakeNoTypedText) {
  frmLocArrParms& dialog = Open();
  EXPECT_FALSE(dialog.txtInData_KeyPress(3, 'a'));
  EXPECT_FALSE(dialog.txtInData_KeyPress(4, 13));
  EXPECT_FALSE(dialog.txtInData_KeyPress(4, 'a'));
  EXPECT_TRUE(dialog.txtInData_KeyPress(4, '-'));
  EXPECT_TRUE(dialog.txtInData_KeyPress(4, 8));
  testing::TypeText(Box(3), "x");
  EXPECT_EQ(Text(3), "LPD"); // the key stepped the element instead
}

} // namespace
} // namespace tessaly
