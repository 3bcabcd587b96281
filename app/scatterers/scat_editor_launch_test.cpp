/*
 * Checks the order in which the main window's buttons call the panel, the editor and the plan
 * view. The fixture installs itself as the editor and logs each call in the same list as the panel
 * read and the redraw, so one comparison covers both the calls and their sequence. The mailbox
 * caption is logged at the moment the editor is shown, which proves it was set in time.
 */
#include "scatterers/scat_editor_launch.h"

#include <QPushButton>
#include <QToolButton>

#include "scatterers/scat_list_test_support.h"
#include "scatterers/scatter_area_links.h"
#include "views/plan_view_frame.h"

namespace tessaly {
namespace {

using namespace scat_list_test;

// The editor stands in as the mailbox text it would open with.
class ScatEditorLaunchTest : public ScatListWindowTest, public ScatEditorLink {
protected:
  ScatEditorLaunchTest() { TheScatEditor.Install(this); }
  // Taken out again so that the link does not point to a destroyed fixture.
  ~ScatEditorLaunchTest() override { TheScatEditor.Install(nullptr); }
  void ShowScatEditor() override { calls_.push_back("editor " + MainMailbox().lblTemp.Caption()); }
  uint8_t CheckPlateRows() override {
    calls_.push_back("check");
    return editor_rows_;
  }
  void DrawCloseUp(uint8_t count, uint8_t flag) override {
    calls_.push_back("close-up " + std::to_string(count) + " " + std::to_string(flag));
  }
  void ShowWindTurbinePreset(const std::vector<PresetBoxText>& boxes) override {
    calls_.push_back("wind turbine");
    boxes_ = boxes;
  }

  uint8_t editor_rows_ = 0;
  std::vector<PresetBoxText> boxes_;
};

TEST_F(ScatEditorLaunchTest, ButtonsOpenTheEditorInTheNavaidsMode) {
  struct Case {
    uint8_t navaid_type;
    const char* button;
    const char* mode;
  };
  constexpr Case kCases[] = {
      {kNavaidLocalizer, "imgPlateScatCreate", "IP"},
      {kNavaidLocalizer, "imgWireScatCreate", "IW"},
      {kNavaidLocalizer, "imgCylScatCreate", "IP"},
      {kNavaidGlideSlope, "imgPlateScatCreate", "IP"},
      {kNavaidOffsetLocalizer, "imgWireScatCreate", "IW"},
      {kNavaidVor, "imgPlateScatCreate", "VP"},
      {kNavaidVor, "imgWireScatCreate", "VW"},
      {kNavaidVor, "imgCylScatCreate", "VC"},
      {kNavaidTacan, "imgPlateScatCreate", "VP"},
      {kNavaidTacan, "imgCylScatCreate", "VC"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.button) + " on navaid " + std::to_string(c.navaid_type));
    shared().udtScenario.NavaidType = c.navaid_type;
    // An earlier editor's text still in the mailbox must not choose the mode.
    MainMailbox().lblTemp.SetCaption("VW");
    // Starts at 1 so that "outlines 0" in the log can only come from the click.
    PlanFrame().udtPlanView.bytOutlinesLoaded = 1;
    calls_.clear();
    auto* button = main_->findChild<QToolButton*>(c.button);
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(calls_, (std::vector<std::string>{"GetValues", std::string("editor ") + c.mode,
                                                "redraw, outlines 0"}));
  }
}

TEST_F(ScatEditorLaunchTest, HiddenTestButtonOpensTheEditorAndDrawsTheRowsItHolds) {
  editor_rows_ = 7;
  auto* command1 = main_->findChild<QPushButton*>("Command1");
  ASSERT_NE(command1, nullptr);
  EXPECT_FALSE(command1->isVisible());
  // This button sets no mode, so the caption must reach the editor unchanged.
  MainMailbox().lblTemp.SetCaption("keep");
  // A hidden button still reacts to click() from code.
  command1->click();
  EXPECT_EQ(calls_,
            (std::vector<std::string>{"editor keep", "wind turbine", "check", "close-up 7 255"}));
  EXPECT_EQ(boxes_, WindTurbinePresetBoxes());
  // An empty editor table is not drawn.
  editor_rows_ = 0;
  calls_.clear();
  Command1_Click();
  EXPECT_EQ(calls_, (std::vector<std::string>{"editor keep", "wind turbine", "check"}));
}

TEST_F(ScatEditorLaunchTest, WithoutTheEditorTheButtonsNameItAndTheViewIsNotRedrawn) {
  TheScatEditor.Install(nullptr);
  EXPECT_THROW(Command1_Click(), MissingInterface);
  EXPECT_THROW(NewScatterer_Click(NewScatButton::Plate), MissingInterface);
  // Command1 fails on its first call and logs nothing. The new-scatterer path reads the panel
  // first, then fails when showing the editor, so its redraw is never reached.
  EXPECT_EQ(calls_, (std::vector<std::string>{"GetValues"}));
  EXPECT_TRUE(responder_->Shown().empty());
}

} // namespace
} // namespace tessaly
