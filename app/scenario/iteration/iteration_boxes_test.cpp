/*
 * Drives the iteration check boxes and the "More" button in a real main window and checks what
 * they leave in the shared settings, the panel and the menu. The fixture connects run control's
 * boxes to the window, and the tests then click the widgets as a user would. RecordingFrame is put
 * in front of the window's frame where a test must see what was asked of a menu command. The tests
 * read and write shared records, so each sets the values it relies on before it clicks.
 */
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "panel/panel_boxes.h"
#include "panel/panel_controls_test_support.h"
#include "scenario/files/file_menu_test_support.h"
#include "scenario/iteration/iteration_box_link.h"
#include "scenario/iteration/iteration_boxes.h"
#include "scenario/run/run_menu.h"
#include "services/interface_slot_test_support.h"
#include "services/main_frame.h"
#include "views/plan_view_spy.h"

namespace tessaly {
namespace {

// The main window as the boxes see it, noting what they last asked of "Iterate / Run to
// Fields": the entry itself stays greyed while the program has no iteration studies.
class RecordingFrame final : public MainFrame {
public:
  // Wraps the real frame and passes each call on, so the window behaves as it does without the
  // recorder.
  explicit RecordingFrame(MainFrame& window) : window_(window) {}
  QWidget& Window() override { return window_.Window(); }
  const std::filesystem::path& ProgramFolder() const override { return window_.ProgramFolder(); }
  void WriteOtherINI() override { window_.WriteOtherINI(); }
  void EnableCommand(MenuCommand command, bool enabled) override {
    if (command == MenuCommand::IterateRunToFields)
      run_to_fields = enabled;
    window_.EnableCommand(command, enabled);
  }
  bool CommandEnabled(MenuCommand command) const override {
    return window_.CommandEnabled(command);
  }
  void ConnectCommand(MenuCommand command, std::function<void()> handler) override {
    window_.ConnectCommand(command, std::move(handler));
  }
  void ShowRecentScenarios(const std::vector<std::string>& recent_files) override {
    window_.ShowRecentScenarios(recent_files);
  }
  void ShowScenarioPath(const std::string& path) override { window_.ShowScenarioPath(path); }
  QString ScenarioPathShown() const override { return window_.ScenarioPathShown(); }

  // Empty means that nothing was asked since the last reset, which a plain bool could not tell
  // from a request to disable.
  std::optional<bool> run_to_fields;

private:
  MainFrame& window_;
};

class IterationBoxesTest : public file_menu_test::FileMenuWindowTest {
protected:
  // The boxes object is a static of run control and outlives every fixture, so the slot can keep
  // its address.
  IterationBoxesTest() { TheIterationBoxes.Install(&RunControlIterationBoxes()); }

  // Collects in the order X, Y, Z, angle, and start, stop, increment within each. Expected lists
  // must keep that order, as the vectors are compared element by element.
  std::vector<Box> EnabledRangeBoxes() const {
    std::vector<Box> enabled;
    for (const Box first :
         {Box::IterateXStart, Box::IterateYStart, Box::IterateZStart, Box::IterateAngleStart})
      for (int step = 0; step < 3; ++step)
        if (testing::PanelBox(*main_, Next(first, step))->isEnabled())
          enabled.push_back(Next(first, step));
    return enabled;
  }
  void SetBoxes(const std::array<bool, 4>& checked) {
    // A click toggles, so only boxes that differ from the wanted state are clicked. Using click()
    // rather than setChecked() matters because setChecked() does not emit clicked().
    for (std::size_t box = 0; box < 4; ++box)
      if (testing::IterateBox(*main_, box)->isChecked() != checked[box])
        testing::IterateBox(*main_, box)->click();
  }
};

// The cases run on from one another without a reset, so bits of an earlier case must also be
// cleared. From the second to the third, the mask goes from 5 + 16 + 32 + 128 = 181 to 5 + 64 =
// 69.
TEST_F(IterationBoxesTest, TheBoxesSetTheMaskAndTheirRanges) {
  struct Case {
    std::array<bool, 4> checked;
    uint8_t mask; // the facility bits 1 + 4 stay
    std::vector<Box> enabled;
    bool scatterer_number;
  };
  const Case cases[] = {
      {{true, false, false, false},
       5 + 16,
       {Box::IterateXStart, Box::IterateXStop, Box::IterateXIncrement},
       true},
      {{true, true, false, true},
       5 + 16 + 32 + 128,
       {Box::IterateXStart, Box::IterateXStop, Box::IterateXIncrement, Box::IterateYStart,
        Box::IterateYStop, Box::IterateYIncrement, Box::IterateAngleStart, Box::IterateAngleStop,
        Box::IterateAngleIncrement},
       true},
      {{false, false, true, false},
       5 + 64,
       {Box::IterateZStart, Box::IterateZStop, Box::IterateZIncrement},
       true},
      {{false, false, false, false}, 5, {}, false},
  };
  for (int index = 0; index < kBoxCount; ++index)
    testing::PanelBox(*main_, BoxAt(index))->setEnabled(false);
  for (std::size_t box = 0; box < 4; ++box) {
    // Checking first makes the click below always an unchecking one, so all four boxes start
    // unchecked whatever state they were in.
    testing::IterateBox(*main_, box)->setChecked(true);
    testing::IterateBox(*main_, box)->click(); // each box's own fields follow it
  }
  // Set after the clicks above, which also write the mask. 5 holds bits 1 and 4, which no
  // scatterer box may touch.
  shared().udtIterSettings.bytItParamMask = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mask));
    // Cleared for each case to show that this case's clicks set it. Each case must therefore
    // differ from the one before in at least one box, or nothing is clicked and the flag stays 0.
    shared().udtPlotSettings.bytCritPlotRebuild = 0;
    SetBoxes(c.checked);
    EXPECT_EQ(shared().udtIterSettings.bytItParamMask, c.mask);
    EXPECT_EQ(EnabledRangeBoxes(), c.enabled);
    EXPECT_EQ(testing::PanelBox(*main_, Box::IteratedScatterer)->isEnabled(), c.scatterer_number);
    EXPECT_EQ(shared().udtPlotSettings.bytCritPlotRebuild, 1);
  }
}

TEST_F(IterationBoxesTest, RunToFieldsFollowsTheScattererNumberBox) {
  // The recorder takes the frame that is in the slot now, so it must be built before it is
  // installed itself. Being declared first, it also outlives the installation.
  RecordingFrame frame(TheMainFrame());
  testing::SlotInstall<MainFrame> installed(TheMainFrame, &frame);
  for (const auto& [text, enabled] :
       {std::pair{"(none)", false}, std::pair{"  (none) ", false}, std::pair{"2", true}}) {
    testing::PanelBox(*main_, Box::IteratedScatterer)->setText(text);
    // Cleared after the text is set, so the value checked below can only come from the click.
    frame.run_to_fields.reset();
    testing::IterateBox(*main_, 0)->click();
    EXPECT_EQ(frame.run_to_fields, std::optional<bool>(enabled)) << text;
  }
  // Unchecking every box leaves the menu item to the box's text alone.
  frame.run_to_fields.reset();
  // The field still holds "2" from the last turn of the loop, so the command is asked to be
  // enabled although no box is checked.
  SetBoxes({false, false, false, false});
  EXPECT_FALSE(testing::PanelBox(*main_, Box::IteratedScatterer)->isEnabled());
  EXPECT_EQ(frame.run_to_fields, std::optional<bool>(true));
  // The entry is a command of its own, not greyed for good: only the frame switches it.
  EXPECT_TRUE(
      testing::MainMenuEntry(*main_, {"Run", "Iterative Analysis", "Iterate / Run to Fields"})
          ->isEnabled());
}

TEST_F(IterationBoxesTest, ThePanelSettingTheBoxesChangesNothingElse) {
  // With the mask at 0 and the X start field disabled, a click that was handled in full and
  // checked the box would show as mask 16 and an enabled field.
  shared().udtIterSettings.bytItParamMask = 0;
  testing::PanelBox(*main_, Box::IterateXStart)->setEnabled(false);
  MainMailbox().lblTemp.SetCaption("SKIP");
  testing::IterateBox(*main_, 0)->click();
  EXPECT_EQ(shared().udtIterSettings.bytItParamMask, 0);
  EXPECT_FALSE(testing::PanelBox(*main_, Box::IterateXStart)->isEnabled());
  // The rebuild mark is the one effect that remains, because the handler sets it before it looks
  // at the caption.
  EXPECT_EQ(shared().udtPlotSettings.bytCritPlotRebuild, 1);
  MainMailbox().lblTemp.SetCaption("");
}

TEST_F(IterationBoxesTest, EnterMovesOnAndMoreRedrawsAfterTheSetUp) {
  testing::IterateBox(*main_, 0)->setFocus();
  // Without the focus here to begin with, the check after the key press would pass even if Enter
  // did nothing.
  ASSERT_EQ(main_->focusWidget(), testing::IterateBox(*main_, 0));
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(testing::IterateBox(*main_, 0), &enter);
  EXPECT_NE(main_->focusWidget(), testing::IterateBox(*main_, 0));
  // Enter moves the focus but must not toggle the box.
  EXPECT_FALSE(testing::IterateBox(*main_, 0)->isChecked());

  // The set-up window is the iteration studies' own; the ranges it changed are read back
  // and drawn.
  testing::PlanViewSpy plan_view;
  main_->findChild<QPushButton*>("cmdMoreIt")->click();
  EXPECT_EQ(plan_view.redraws, 1);
}

} // namespace
} // namespace tessaly
