/*
 * Drives the plot properties dialog without a user and checks what reaches the properties object
 * it was given. The fixture fills the object and loads the dialog from it; a test then sets
 * controls, calls the handlers directly and reads the object back. Message boxes and the colour
 * dialog are answered by a responder, whose answer has to be queued before the call that opens the
 * window. Its list of shown windows then tells what was asked.
 */
#include "plots/frmOutputProperties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "services/window_test_support.h"

namespace tessaly {
namespace {

class PlotPropertiesTest : public testing::WindowTest {
protected:
  // The limits and sizes are set before ShowProperties, because that call copies them into the
  // controls; later changes to the object need another ShowProperties to be seen.
  PlotPropertiesTest() {
    properties_.SizeTraceSlots(5);
    properties_.bytTraces = 4;
    properties_.intCopySizeX = 1024;
    properties_.intCopySizeY = 768;
    properties_.bytMouseDragSense = 2;
    dialog_.ShowProperties();
  }
  // Declared before the dialog, which holds a reference to it: members are built in this order and
  // destroyed in reverse, so the object outlives the dialog.
  OutputProperties properties_;
  frmPlotProperties dialog_{properties_};
};

TEST_F(PlotPropertiesTest, NumberBoxesTakeWholeNumbersInTheirRangeOnly) {
  struct Case {
    QLineEdit* box;
    bool (frmPlotProperties::*validate)();
    const char* typed;
    const char* kept; // "" when refused
    const char* message;
  };
  // Both ends of the range are accepted: the table takes 100 and refuses 99, and for the drag box
  // takes 20 but refuses 0 and 21.
  const char* copy_size = "Please input an integer between 100 and 4096.";
  const char* drag_sense = "Please input an integer between 1 and 20.";
  const Case cases[] = {
      {dialog_.txtCopySizeX, &frmPlotProperties::txtCopySizeX_Validate, "99", "", copy_size},
      {dialog_.txtCopySizeX, &frmPlotProperties::txtCopySizeX_Validate, "12.5", "", copy_size},
      {dialog_.txtCopySizeY, &frmPlotProperties::txtCopySizeY_Validate, "abc", "", copy_size},
      {dialog_.txtCopySizeX, &frmPlotProperties::txtCopySizeX_Validate, "100", "100", ""},
      {dialog_.txtCopySizeY, &frmPlotProperties::txtCopySizeY_Validate, " 04096", "4096", ""},
      {dialog_.txtMouseDragSense, &frmPlotProperties::txtMouseDragSense_Validate, "0", "",
       drag_sense},
      {dialog_.txtMouseDragSense, &frmPlotProperties::txtMouseDragSense_Validate, "21", "",
       drag_sense},
      {dialog_.txtMouseDragSense, &frmPlotProperties::txtMouseDragSense_Validate, "20", "20", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const bool refused = *c.kept == '\0';
    // The cases share one responder, so a new message is detected by the growth of its list, not
    // by its total.
    const std::size_t shown = responder_->Shown().size();
    if (refused)
      responder_->Then({"MsgBox", "", {}, "OK"});
    // Focus starts on another control, so finding it on the box afterwards proves that the refusal
    // moved it there.
    dialog_.cmdOK->setFocus();
    c.box->setText(c.typed);
    EXPECT_EQ((dialog_.*c.validate)(), !refused);
    if (refused) {
      ASSERT_EQ(responder_->Shown().size(), shown + 1);
      EXPECT_EQ(responder_->Shown().back().texts.at("qt_msgbox_label"), c.message);
      EXPECT_EQ(dialog_.focusWidget(), c.box);
    } else {
      EXPECT_EQ(responder_->Shown().size(), shown);
      // An accepted entry is rewritten in plain form: " 04096" comes back as "4096".
      EXPECT_EQ(c.box->text().toStdString(), c.kept);
    }
  }
}

TEST_F(PlotPropertiesTest, OkWithARefusedEntryKeepsTheDialogAndThePropertiesAsTheyWere) {
  responder_->Then({"MsgBox", "", {}, "OK"});
  // 5000 is above the limit of 4096, so OK must stop before storing anything, including the valid
  // tag check box set next.
  dialog_.txtCopySizeX->setText("5000");
  dialog_.chkTags->setChecked(true);
  dialog_.cmdOK_Click();
  EXPECT_EQ(properties_.intCopySizeX, 1024);
  EXPECT_FALSE(properties_.blnTagsOn);
}

TEST_F(PlotPropertiesTest, OkStoresTheWorkingCopiesAndCancelDropsThem) {
  dialog_.cboTrace->setCurrentText("3");
  dialog_.chkTrace->setChecked(false);
  dialog_.txtLegend->setText("Measured");
  dialog_.cboMouseEvent->setCurrentIndex(4);  // "Middle Click"
  dialog_.cboMouseAction->setCurrentIndex(3); // "Zoom X"
  dialog_.cmdCancel_Click();
  EXPECT_TRUE(properties_.isTraceOn(3));
  EXPECT_EQ(properties_.getMouseAction(4), 0);

  dialog_.ShowProperties();
  EXPECT_TRUE(dialog_.chkTrace->isChecked()); // the copies start again from the object
  dialog_.chkTrace->setChecked(false);
  dialog_.txtLegend->setText("Measured");
  dialog_.cboMouseEvent->setCurrentIndex(4);
  dialog_.cboMouseAction->setCurrentIndex(3);
  // Moving to event 0 refills the action box, so the 3 chosen for event 4 survives only if it went
  // into the working copy at once. Event 0 must still have action 0 afterwards, which shows that
  // refilling does not count as an edit.
  dialog_.cboMouseEvent->setCurrentIndex(0); // choosing another event keeps the first one's
  dialog_.cmdOK_Click();
  EXPECT_FALSE(properties_.isTraceOn(3));
  EXPECT_EQ(properties_.getLegend(3), "Measured");
  EXPECT_TRUE(properties_.isTraceOn(2));
  EXPECT_EQ(properties_.getMouseAction(4), 3);
  EXPECT_EQ(properties_.getMouseAction(0), 0);
}

TEST_F(PlotPropertiesTest, TheTraceChoiceIsKeptWhileItExistsElseTheLastTrace) {
  dialog_.cboTrace->setCurrentText("4");
  dialog_.cmdOK_Click();
  // Trace 4 was chosen, and with two traces left the choice falls back to 2.
  properties_.bytTraces = 2;
  dialog_.ShowProperties();
  EXPECT_EQ(dialog_.cboTrace->currentText().toStdString(), "2");
  EXPECT_EQ(dialog_.cboTrace->count(), 2);

  properties_.bytTraces = 0;
  dialog_.ShowProperties();
  EXPECT_EQ(dialog_.cboTrace->currentText().toStdString(), "0");
  EXPECT_FALSE(dialog_.cboTrace->isEnabled());
  EXPECT_FALSE(dialog_.txtLegend->isEnabled());
  EXPECT_FALSE(dialog_.cmdTraceColor->isEnabled());
}

TEST_F(PlotPropertiesTest, ACancelledColourChoiceKeepsTheColour) {
  properties_.setTraceColor(1, 0x00FF00);
  dialog_.ShowProperties();
  dialog_.cboTrace->setCurrentText("1");
  // The answer carries a new colour together with Cancel, so the test fails if the dialog takes
  // the colour without looking at the button.
  responder_->Then({"ColorDialog", "", {{"Color", "&HFF"}}, "Cancel"});
  dialog_.cmdTraceColor_Click();
  dialog_.cmdOK_Click();
  EXPECT_EQ(properties_.getTraceColor(1), 0x00FF00);
  // The colour dialog must have opened on the trace's present colour, given as decimal text:
  // 0x00FF00 is "65280".
  EXPECT_EQ(responder_->Shown().back().texts.at("Color"), std::to_string(0x00FF00));
}

} // namespace
} // namespace tessaly
