/*
 * Runs the check through the real panel and message dialog, with the responder pressing the
 * buttons. One test follows a notice from display to unloading, the other follows clearance values
 * into the boxes.
 */
#include "scenario/files/capture_effect_window.h"

#include "scenario/files/dat_writer_window_test_support.h"
#include "services/message_requests.h"

namespace tessaly {
namespace {

using ScenarioWindowTest = testing::MainWindowTest;

TEST_F(ScenarioWindowTest, TheNoticeShowsWithTheMiddleOkButtonOnly) {
  shared().udtScenario.NavaidType = kNavaidLocalizer;
  responder_->Then({"frmMessage", "", {}, "cmdOKMid"});
  EXPECT_EQ(CheckCaptureEffect("CAPT_EFF"), 0);
  ASSERT_EQ(responder_->Shown().size(), 1u);
  const platform::ShownWindow& shown = responder_->Shown()[0];
  EXPECT_EQ(shown.texts.at("lblmessage(1)"), "Error:   LDU or LEL File Missing");
  // The recorded texts have an entry for the OK button in view and none for the hidden ones.
  EXPECT_EQ(shown.texts.count("cmdOKMid"), 1u);
  EXPECT_EQ(shown.texts.count("cmdOK"), 0u);
  EXPECT_EQ(shown.texts.count("cmdCancel"), 0u);
  EXPECT_FALSE(MessageForm().isVisible());
  EXPECT_FALSE(MessageForm().State().cmdOKMid.visible);
  EXPECT_TRUE(responder_->Problems().empty());
}

TEST_F(ScenarioWindowTest, ANewArrayFillsTheBoxesUnlessTheValidationRuns) {
  shared().udtScenario.NavaidType = kNavaidLocalizer;
  ThePanel().SetFilling(true);
  EXPECT_EQ(CheckCaptureEffect("LOC_CE"), 1);
  EXPECT_EQ(ThePanel().FieldText(Box::ClearanceWidth), "2.50");
  EXPECT_EQ(ThePanel().FieldText(Box::ClearanceSeparation), "-16.0");

  ThePanel().SetField(Box::ClearanceWidth, "3.00");
  // A widget with this object name is enough for the form to count as loaded; it is not shown. The
  // typed 3.00 then wins over the array's 2.50.
  QWidget validate;
  validate.setObjectName("frmValidate");
  EXPECT_EQ(CheckCaptureEffect("LOC_CE"), 1);
  EXPECT_EQ(ThePanel().FieldText(Box::ClearanceWidth), "3.00");
  EXPECT_EQ(shared().udtScenario.ClearanceCourseWidthDeg, 3.0);
  EXPECT_TRUE(responder_->Shown().empty());
}

} // namespace
} // namespace tessaly
