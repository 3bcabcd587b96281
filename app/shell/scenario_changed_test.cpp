// When the program asks to save: only after a change of the scenario's content. Opening a
// scenario (from the File menu or the recent list), moving about the panel, the window's
// shortcuts and a run that saved the file leave nothing to save; typing a value does. An
// Open dialog cancelled changes nothing: no question comes after it, and a typed value is
// still there to save.
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QLineEdit>

#include "panel/panel_controls_test_support.h"
#include "plots/frmOutput.h"
#include "shell/end_to_end_test_support.h"
#include "shell/main_window_test_support.h"

namespace tessaly::end_to_end {
namespace {

class ScenarioChangedTest : public EndToEndTest {
protected:
  // Ctrl+O pressed in the panel box that holds the cursor: the Open dialog comes at once,
  // with no question to save before it. The dialog is cancelled.
  void ExpectCtrlOOpensAtOnce(const char* when) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << when;
    const std::size_t shown = responder_->Shown().size();
    responder_->Then({"FileDialog", "", {}, "Cancel"});
    testing::PressKey(focus, Qt::Key_O, Qt::ControlModifier);
    ASSERT_GT(responder_->Shown().size(), shown) << when << ": nothing came";
    EXPECT_EQ(responder_->Shown().at(shown).window, "FileDialog")
        << when << ": " << responder_->Shown().at(shown).caption;
  }
  void FocusPanel(Box box) {
    main_->activateWindow();
    testing::PanelBox(*main_, box)->setFocus();
    QApplication::processEvents();
  }
};

struct Opening {
  const char* example;
  bool from_recent_list;
};

TEST_F(ScenarioChangedTest, OpeningMovingAndShortcutsLeaveNothingToSave) {
  const Opening kOpenings[] = {{"localizer_hangar.dat", false},
                               {"glideslope_powerline.dat", false},
                               {"vor_turbine.dat", false},
                               {"localizer_hangar.dat", true}};
  // Keys that move the cursor or select, in the box holding it.
  const std::vector<std::pair<int, Qt::KeyboardModifiers>> kQuietKeys = {
      {Qt::Key_Home, Qt::NoModifier},    {Qt::Key_End, Qt::NoModifier},
      {Qt::Key_Left, Qt::NoModifier},    {Qt::Key_Right, Qt::NoModifier},
      {Qt::Key_C, Qt::ControlModifier},  {Qt::Key_Return, Qt::NoModifier},
      {Qt::Key_Down, Qt::NoModifier},    {Qt::Key_Up, Qt::NoModifier},
      {Qt::Key_Tab, Qt::NoModifier},     {Qt::Key_Backtab, Qt::NoModifier},
      {Qt::Key_Shift, Qt::ShiftModifier}};
  std::string last_opened;
  for (const Opening& opening : kOpenings) {
    SCOPED_TRACE(std::string(opening.example) + (opening.from_recent_list ? ", recent" : ""));
    // The start-up opens the last scenario again; a glide slope's asks about its antennas.
    if (last_opened.starts_with("glideslope_"))
      KeepGlideSlopeAntennas();
    last_opened = opening.example;
    StartProgram();
    if (opening.from_recent_list) {
      OpenScenario(Example("vor_turbine.dat"));
      OpenScenario(Example(opening.example));
      OpenScenario(Example("vor_turbine.dat"));
      for (QAction* entry : testing::RecentScenarioEntries(*main_))
        if (entry->text().replace("&&", "&") ==
            QString::fromStdString(Example(opening.example).string())) {
          entry->trigger();
          break;
        }
    } else {
      OpenScenario(Example(opening.example));
    }
    EXPECT_EQ(Shared().strCurrentDatFile, Example(opening.example).string());
    FocusPanel(Box::Frequency);
    ExpectCtrlOOpensAtOnce("right after opening");
    for (Box box : {Box::Frequency, Box::Facility4, Box::Facility6, Box::IterateXStart}) {
      FocusPanel(box);
      for (const auto& [key, modifiers] : kQuietKeys) {
        SCOPED_TRACE(key);
        testing::PressKey(QApplication::focusWidget(), key, modifiers);
        EXPECT_EQ(Shared().udtSession.bytScenarioChanged, 0);
      }
    }
    ExpectCtrlOOpensAtOnce("after moving about the panel");
    CloseProgram();
  }
}

TEST_F(ScenarioChangedTest, ARunThatSavedLeavesNothingAndTypingAValueMarksTheChange) {
  StartProgram();
  OpenScenario(Example("localizer_hangar.dat"));
  FocusPanel(Box::Facility6);
  RunFullAndPlot();
  ASSERT_NE(PlotWindow(), nullptr);
  PlotWindow()->close();
  FocusPanel(Box::Facility6);
  ExpectCtrlOOpensAtOnce("right after F4 saved the file");

  // A value typed over the height, and left: now there is something to lose.
  QLineEdit* height = testing::PanelBox(*main_, Box::Facility6);
  height->selectAll();
  testing::TypeText(height, "12");
  EXPECT_EQ(Shared().udtSession.bytScenarioChanged, 1);
  const std::size_t shown = responder_->Shown().size();
  responder_->Then({"MsgBox", "", {}, "Cancel"});
  testing::PressKey(height, Qt::Key_O, Qt::ControlModifier);
  ASSERT_GT(responder_->Shown().size(), shown);
  EXPECT_EQ(responder_->Shown().at(shown).texts.at("qt_msgbox_label"),
            "Save changes to the current scenario?");
  EXPECT_EQ(height->text().trimmed().toStdString(), "12");

  // No to saving, then the Open dialog cancelled: the scenario stays as typed, and the
  // next Open asks again.
  responder_->Then({"MsgBox", "", {}, "No"});
  responder_->Then({"FileDialog", "", {}, "Cancel"});
  FocusPanel(Box::Facility6);
  testing::PressKey(height, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(Shared().udtSession.bytScenarioChanged, 1);
  EXPECT_EQ(height->text().trimmed().toStdString(), "12");

  // Backspace edits the text too. The typed value is given up for the example.
  responder_->Then({"MsgBox", "", {}, "No"});
  OpenScenario(Example("localizer_hangar.dat"));
  EXPECT_EQ(Shared().udtSession.bytScenarioChanged, 0);
  QLineEdit* frequency = testing::PanelBox(*main_, Box::Frequency);
  FocusPanel(Box::Frequency);
  frequency->end(false);
  testing::PressKey(frequency, Qt::Key_Backspace);
  EXPECT_EQ(Shared().udtSession.bytScenarioChanged, 1);
  CloseProgram();
}

} // namespace
} // namespace tessaly::end_to_end
