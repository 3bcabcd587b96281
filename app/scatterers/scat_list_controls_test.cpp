/*
 * Runs the reference-point click and the folder choice on a real main window whose panel reads and
 * plan redraws are recorded in calls_. Each test calls the handler directly and then compares the
 * shared state, the label and the recorded calls. The recorded redraw text includes the outlines
 * flag as it stood during the draw, which is how the order of clearing and drawing is checked.
 */
#include "scatterers/scat_list_controls.h"

#include <QLabel>

#include "scatterers/scat_list_test_support.h"
#include "scatterers/scatter_table_frame.h"
#include "views/plan_view_frame.h"

namespace tessaly {
namespace {

using namespace scat_list_test;

class ScatListControlsTest : public ScatListWindowTest {
protected:
  std::string RefLabel() { return TableFrame().lblScatRefPoint->text().toStdString(); }
  int16_t& bits() { return shared().udtIterSettings.intScatRefBits; }
};

TEST_F(ScatListControlsTest, TenClicksRunThroughTheReferencePointsAndBack) {
  const char* const kLabels[] = {"Top Left", "Top",      "Top Right", "Left",      "Center",
                                 "Right",    "Bot Left", "Bottom",    "Bot Right", "Scat (0,0)"};
  for (const char* label : kLabels) {
    // Set again before each click, so that "outlines 0" in the record can only come from the click
    // itself.
    PlanFrame().udtPlanView.bytOutlinesLoaded = 1;
    controls().lblScatRefPoint_Click();
    EXPECT_EQ(RefLabel(), label);
  }
  EXPECT_EQ(bits(), 0);
  // Ten clicks with two calls each, the panel read before the redraw.
  ASSERT_EQ(calls_.size(), 20u);
  EXPECT_EQ(calls_[0], "GetValues");
  EXPECT_EQ(calls_[1], "redraw, outlines 0");
}

TEST_F(ScatListControlsTest, ReferenceClickKeepsTheWordsOtherBits) {
  // 0x21 has bits 0 and 5 set, both outside the reference-point field; the step adds 2 to that
  // field.
  bits() = 0x21;
  controls().lblScatRefPoint_Click();
  EXPECT_EQ(bits(), 0x23);
  EXPECT_EQ(RefLabel(), "Top Left");
}

TEST_F(ScatListControlsTest, CancelledFolderChoiceSaysInvalidAndKeepsTheFolder) {
  // With choose left empty it cancels the picker, and it hands the message box on to responder_.
  FolderPickerAnswer picker;
  responder_->Then(MessageDialog("cmdOKMid"));
  TableFrame().lblScatDir->setText("before");
  controls().imgChangeScatDir_Click();
  EXPECT_EQ(picker.titles, std::vector<std::string>{"Select New Scat Directory"});
  ASSERT_EQ(responder_->Shown().size(), 1u);
  EXPECT_EQ(Text(0, "lblmessage(1)"), "Invalid Directory");
  EXPECT_EQ(Text(0, "cmdOKMid"), "OK");
  EXPECT_EQ(responder_->Shown()[0].texts.count("cmdOK"), 0u);
  EXPECT_EQ(responder_->Shown()[0].texts.count("cmdCancel"), 0u);
  EXPECT_EQ(shared().strScatDir, scat().string());
  EXPECT_EQ(TableFrame().lblScatDir->text(), "before");
  EXPECT_TRUE(calls_.empty());
}

TEST_F(ScatListControlsTest, NewFolderIsShownAndRedrawnOnlyWhenItChanged) {
  FolderPickerAnswer picker;
  fs::create_directories(folder_ / "other");
  picker.choose = (folder_ / "other").string();
  controls().imgChangeScatDir_Click();
  EXPECT_EQ(shared().strScatDir, picker.choose);
  EXPECT_EQ(TableFrame().lblScatDir->text().toStdString(), picker.choose);
  EXPECT_EQ(calls_, std::vector<std::string>{"redraw, outlines 0"});
  // The second choice names the same folder, so neither the flag nor the call count may change.
  PlanFrame().udtPlanView.bytOutlinesLoaded = 1;
  controls().imgChangeScatDir_Click();
  EXPECT_EQ(calls_.size(), 1u);
  EXPECT_EQ(PlanFrame().udtPlanView.bytOutlinesLoaded, 1);
}

} // namespace
} // namespace tessaly
