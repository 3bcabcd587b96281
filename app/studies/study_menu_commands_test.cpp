#include "studies/study_menu_commands.h"

#include <filesystem>
#include <fstream>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "common/text_lines.h"
#include "panel/panel_boxes.h"
#include "panel/panel_controls_test_support.h"
#include "platform/text_1252.h"
#include "services/main_frame.h"
#include "studies/frmGetTolerance.h"
#include "studies/options_window_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNames =
    "Filename,ILS_Cat,Fac_dX(ft),Fac_dY(ft),Fac_dT(ft),Array,Scat_Name,Scat_dX(ft),Scat_dY(ft),"
    "Scat_dZ(ft),Scat_dRot,DU_PairOrElem,DU_Amp(dB),DU_Phs(Deg),DU_AntX(ft)";

class StudyMenuTest : public testing::OptionsWindowTest {
protected:
  fs::path WriteList(const std::string& name) {
    const fs::path list = data_ / name;
    EXPECT_EQ(
        WriteTextLines(list, {kNames, "\"/r/a_1.dat\",\"ILS3\",0.00,0.00,0.00,\"LOC14\","
                                      "\"Bldg1\",0.00,-50.00,0.00,15.0,\"\",0.00,0.00,0.0000,"}),
        "");
    return list;
  }
  // Whether the last message dialog shown said `text` in any of its controls.
  bool LastMessageSaid(const std::string& text) const {
    const platform::ShownWindow* found = nullptr;
    for (const platform::ShownWindow& shown : responder_->Shown())
      if (shown.window == "frmMessage")
        found = &shown;
    if (found == nullptr)
      return false;
    for (const auto& [control, shown_text] : found->texts)
      if (shown_text == text)
        return true;
    return false;
  }
  void Type(Box box, const QString& text) {
    QLineEdit* field = testing::PanelBox(*main_, static_cast<int>(box));
    field->setFocus();
    field->selectAll();
    testing::TypeText(field, text);
    testing::PanelBox(*main_, static_cast<int>(box) + 1)->setFocus();
  }
  // The hangar example as Runway.dat with its set of eight cases (X 0 to 70) saved beside it.
  fs::path SaveEightCases() {
    const fs::path scenario = OpenExample("localizer_hangar.dat", "Runway.dat");
    testing::IterateBox(*main_, 0)->click();
    Type(Box::IterateXStart, "0");
    Type(Box::IterateXStop, "70");
    Type(Box::IterateXIncrement, "10");
    responder_->Then({"FileDialog", "Save", {{"FileName", scenario.string()}}, "OK"});
    responder_->Then({"MsgBox", "", {}, "Yes"}); // "File Exists! Overwrite?"
    Choose({"File", "Save Iterative"});
    EXPECT_TRUE(fs::exists(data_ / "Runway_8.dat"));
    EXPECT_FALSE(fs::exists(data_ / "Runway_9.dat"));
    return scenario;
  }
  static frmGetTolerance* ResultsWindow() {
    QApplication::processEvents();
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->objectName() == "frmGetTolerance" && top->isVisible())
        return qobject_cast<frmGetTolerance*>(top);
    return nullptr;
  }
  // Run > Iterative Analysis > Run Study; the list the window opened on.
  std::string RunStudy() {
    QAction* entry = testing::MainMenuEntry(*main_, {"Run", "Iterative Analysis", "Run Study"});
    EXPECT_NE(entry, nullptr);
    if (entry == nullptr)
      return {};
    EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::Key_F5));
    Choose({"Run", "Iterative Analysis", "Run Study"});
    frmGetTolerance* window = ResultsWindow();
    EXPECT_NE(window, nullptr);
    if (window == nullptr)
      return {};
    const std::string shown = window->txtInData[0]->text().toStdString();
    window->close();
    QApplication::processEvents();
    return shown;
  }
};

TEST_F(StudyMenuTest, RunStudyOpensOnTheScenariosListOrKeepsThePreviousOne) {
  OpenExample("localizer_hangar.dat", "Runway.dat");
  // The user picks another list in the window and closes it.
  const fs::path earlier = WriteList("Earlier.itl");
  Choose({"Run", "Iterative Analysis", "Run Study"});
  frmGetTolerance* window = ResultsWindow();
  ASSERT_NE(window, nullptr);
  responder_->Then({"FileDialog", "", {{"FileName", earlier.string()}}, "OK"});
  window->cmdLoad->click();
  QApplication::processEvents();
  window->close();
  QApplication::processEvents();

  // No list beside Runway.dat: the window opens on the list it had.
  EXPECT_EQ(RunStudy(), earlier.string());
  EXPECT_EQ(shared().strItlFile, earlier.string());

  const fs::path runway = WriteList("Runway.itl");
  EXPECT_EQ(RunStudy(), runway.string());
  EXPECT_EQ(shared().strItlFile, runway.string());
}

// The box says what to do and answers the keys: Return presses its OK, Escape closes it.
TEST_F(StudyMenuTest, RunIterationFileWithoutAListOnlySaysSo) {
  const fs::path scenario = OpenExample("localizer_hangar.dat", "Runway.dat");
  for (const int key : {int(Qt::Key_Return), int(Qt::Key_Escape)}) {
    SCOPED_TRACE(key);
    responder_->Then({"MsgBox", "", {}, "", 0, key});
    Choose({"Run", "Run Iteration File"});
    const platform::ShownWindow& shown = responder_->Shown().back();
    EXPECT_EQ(shown.window, "MsgBox");
    EXPECT_EQ(shown.caption, "ITL File Not Found");
    const std::string text = shown.texts.at("qt_msgbox_label");
    EXPECT_NE(text.find((data_ / "Runway.itl").string()), std::string::npos) << text;
    EXPECT_NE(text.find("File > Save Iterative"), std::string::npos) << text;
    EXPECT_EQ(shared().strCurrentDatFile, scenario.string());
    EXPECT_EQ(ResultsWindow(), nullptr);
  }
}

// The start number's box takes Return and keypad Enter as OK; Escape calls the run off.
TEST_F(StudyMenuTest, TheStartNumberAnswersReturnEnterAndEscape) {
  const fs::path scenario = SaveEightCases();
  responder_->Then({"frmMessage", "", {}, "", 0, Qt::Key_Escape});
  Choose({"Run", "Run Iteration File"});
  for (int n = 1; n <= 8; ++n)
    EXPECT_FALSE(fs::exists(data_ / ("Runway_" + std::to_string(n) + ".PTS"))) << n;
  EXPECT_EQ(ResultsWindow(), nullptr);
  EXPECT_EQ(shared().strCurrentDatFile, scenario.string());

  for (const int key : {int(Qt::Key_Enter), int(Qt::Key_Return)}) {
    SCOPED_TRACE(key);
    responder_->Then({"frmMessage", "", {{"txtInput", "8"}}, "", 0, key});
    Choose({"Run", "Run Iteration File"});
    EXPECT_EQ(shared().udtIterSettings.bytErrorFlag, 0);
    for (int n = 1; n <= 8; ++n)
      EXPECT_EQ(fs::exists(data_ / ("Runway_" + std::to_string(n) + ".PTS")), n == 8) << n;
    frmGetTolerance* window = ResultsWindow();
    ASSERT_NE(window, nullptr);
    window->close();
    QApplication::processEvents();
    fs::remove(data_ / "Runway_8.PTS");
  }
}

// The cases are computed by the real libraries: a start number of 5 leaves the first four
// alone, and the results window opens on the list with the scenario path as it was.
TEST_F(StudyMenuTest, RunIterationFileRunsTheListFromTheTypedCase) {
  const fs::path scenario = SaveEightCases();
  responder_->Then({"frmMessage", "", {{"txtInput", "5"}}, "cmdOKMid"});
  Choose({"Run", "Run Iteration File"});
  EXPECT_EQ(shared().udtIterSettings.bytErrorFlag, 0);
  for (int n = 1; n <= 8; ++n)
    EXPECT_EQ(fs::exists(data_ / ("Runway_" + std::to_string(n) + ".PTS")), n >= 5) << n;
  EXPECT_EQ(shared().strCurrentDatFile, scenario.string());
  EXPECT_EQ(shared().strItlFile, (data_ / "Runway.itl").string());
  EXPECT_EQ(shared().udtSession.bytScenarioChanged, 0);
  frmGetTolerance* window = ResultsWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->txtInData[0]->text().toStdString(), (data_ / "Runway.itl").string());
  window->close();
}

TEST_F(StudyMenuTest, AFailedRunLeavesTheWindowClosedAndThePathKept) {
  const fs::path scenario = SaveEightCases();
  for (int n = 1; n <= 8; ++n)
    fs::remove(data_ / ("Runway_" + std::to_string(n) + ".dat"));
  responder_->Then({"frmMessage", "", {}, "cmdOKMid"});
  responder_->Then({"MsgBox", "", {}, "OK"}); // the case that failed, and what to do
  Choose({"Run", "Run Iteration File"});
  EXPECT_NE(shared().udtIterSettings.bytErrorFlag, 0);
  EXPECT_EQ(shared().strCurrentDatFile, scenario.string());
  EXPECT_EQ(ResultsWindow(), nullptr);
  ASSERT_FALSE(responder_->Shown().empty());
  const std::string told = responder_->Shown().back().texts.at("qt_msgbox_label");
  EXPECT_EQ(told.rfind("Case Runway_1 (1 of 8) could not be computed", 0), 0u) << told;
  EXPECT_NE(told.find((data_ / "Runway_1.dat").string() + " is missing"), std::string::npos)
      << told;
  EXPECT_NE(told.find("File > Save Iterative"), std::string::npos) << told;
}

// No menu entry calls the save under a new name; the main window's code does, as here.
TEST_F(StudyMenuTest, SaveDatFileAsWritesTheScenarioOrItsSet) {
  const fs::path runway = OpenExample("localizer_hangar.dat", "Runway.dat");
  const fs::path copy = data_ / "Copy.dat";
  std::ofstream(copy, std::ios::binary) << "kept";
  // An existing file kept by the answer No: nothing changes.
  responder_->Then({"FileDialog", "", {{"FileName", copy.string()}}, "OK"});
  responder_->Then({"frmMessage", "", {}, "cmdCancel"});
  SaveDatFileAs(*main_);
  EXPECT_EQ(ReadWholeFile(copy), "kept");
  EXPECT_EQ(shared().strCurrentDatFile, runway.string());
  // A cancelled dialog changes nothing either.
  responder_->Then({"FileDialog", "", {}, "Cancel"});
  SaveDatFileAs(*main_);
  EXPECT_EQ(shared().strCurrentDatFile, runway.string());

  responder_->Then({"FileDialog", "", {{"FileName", copy.string()}}, "OK"});
  responder_->Then({"frmMessage", "", {}, "cmdOK"});
  SaveDatFileAs(*main_);
  const std::vector<std::string> lines = ReadTextLines(copy).value_or(std::vector<std::string>{});
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "SY  System Parameters");
  EXPECT_EQ(shared().strCurrentDatFile, copy.string());
  EXPECT_EQ(platform::ToWindows1252(TheMainFrame().ScenarioPathShown()), copy.string());
  EXPECT_FALSE(fs::exists(data_ / "Copy.itl"));

  // With a quantity iterated the set is written under the new name.
  testing::IterateBox(*main_, 0)->click();
  Type(Box::IterateXStart, "0");
  Type(Box::IterateXStop, "10");
  Type(Box::IterateXIncrement, "10");
  const fs::path set = data_ / "Set.dat";
  responder_->Then({"FileDialog", "", {{"FileName", set.string()}}, "OK"});
  SaveDatFileAs(*main_);
  EXPECT_TRUE(fs::exists(data_ / "Set.itl"));
  EXPECT_TRUE(fs::exists(data_ / "Set_1.dat"));
  EXPECT_TRUE(fs::exists(data_ / "Set_2.dat"));
  EXPECT_FALSE(fs::exists(data_ / "Set_3.dat"));
}

} // namespace
} // namespace tessaly
