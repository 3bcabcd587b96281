/*
 * Checks the plan's mouse handling by its effect on the shown window, the zoom box and the stored
 * view state. Most tests call the Plotter handlers directly with points in the picture's scale; a
 * few send Qt events, to cover the event filter and its pixel conversion too. They start from the
 * support class's window, x from -500 to 500 and y from 375 down to -375 on 400 by 300 pixels, and
 * compare the result through ExpectWindow.
 */
#include "views/plan_mouse.h"

#include <cmath>

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

#include "common/shared_state.h"
#include "views/plan_mouse_readout.h"
#include "views/plan_mouse_test_support.h"
#include "views/plan_view_frame.h"

namespace tessaly {
namespace {

using testing::PlanMouseTest;

constexpr uint32_t kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;

// A mouse event as the mouse gives it to a control, at a pixel of the control.
void SendMouse(QWidget* control, QEvent::Type type, QPointF at, Qt::MouseButton button,
               Qt::MouseButtons held) {
  // sendEvent delivers at once and passes through installed event filters, so the handlers have
  // finished when it returns.
  QMouseEvent event(type, at, control->mapToGlobal(at), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(control, &event);
}

void ClickControl(QWidget* control) {
  SendMouse(control, QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton, Qt::LeftButton);
  // The released button is no longer among those held, as in Qt's own release events. This release
  // is what triggers the zoom labels.
  SendMouse(control, QEvent::MouseButtonRelease, {2, 2}, Qt::LeftButton, Qt::NoButton);
}

// A window in the picture's scale; the height is negative because top is the larger y.
struct ShownWindow {
  double left, top, width, height;
};

class PlanMouseWindowTest : public PlanMouseTest {
protected:
  ShownWindow Shown() {
    return {plotter().ScaleLeft(), plotter().ScaleTop(), plotter().ScaleWidth(),
            plotter().ScaleHeight()};
  }
  // The window's right and top edges pass through single precision at every redraw.
  void ExpectWindow(const ShownWindow& expected) {
    const ShownWindow shown = Shown();
    // Grows with the size of the coordinates, as single-precision rounding does: about 0.0019 for
    // the starting window.
    const double tolerance =
        1e-6 * (std::fabs(expected.left) + std::fabs(expected.top) + expected.width);
    EXPECT_NEAR(shown.left, expected.left, tolerance);
    EXPECT_NEAR(shown.top, expected.top, tolerance);
    EXPECT_NEAR(shown.width, expected.width, tolerance);
    EXPECT_NEAR(shown.height, expected.height, tolerance);
  }
  // Searches the texts of the windows that the responder recorded. platform::ShownWindow is a
  // separate type from the struct above.
  bool MessageShown(const std::string& text) {
    for (const platform::ShownWindow& shown : responder_->Shown())
      for (const auto& [name, value] : shown.texts)
        if (value == text)
          return true;
    return false;
  }
};

TEST_F(PlanMouseWindowTest, TheReadoutFollowsThePointer) {
  mouse_->Plotter_MouseMove(0, kCtrlKey, 1000, 0);
  EXPECT_EQ(mouse_->lblCursor->text().toStdString(), "(1000.0<90.0)");
  // No button is held, so this move updates the readout without a redraw; 0.4 rounds to 0 in whole
  // numbers.
  mouse_->Plotter_MouseMove(0, 0, 0.4f, 12);
  EXPECT_EQ(mouse_->lblCursor->text().toStdString(), "(0:12)");
}

TEST_F(PlanMouseWindowTest, ABoxDraggedUpAndLeftHangsRightAndDownAndTheZoomTakesIt) {
  mouse_->Plotter_MouseDown(kLeftButton, 0, 100, 50);
  // The drag is 60 across and 30 up, but the box takes the picture's shape: 60 * 300 / 400 = 45
  // high.
  mouse_->Plotter_MouseMove(kLeftButton, 0, 40, 80);
  ASSERT_TRUE(mouse_->shpBox->isVisibleTo(PlanFrame().Plotter));
  EXPECT_EQ(mouse_->shpBox->BorderColor(), kRed);
  EXPECT_DOUBLE_EQ(mouse_->shpBox->box.left, 100);
  EXPECT_DOUBLE_EQ(mouse_->shpBox->box.top, 50);
  EXPECT_DOUBLE_EQ(mouse_->shpBox->box.width, 60);
  EXPECT_DOUBLE_EQ(mouse_->shpBox->box.height, 45);
  // On the picture (2.5 units a pixel) the box starts at the press point and runs right, down.
  EXPECT_EQ(mouse_->shpBox->geometry(), QRect(240, 130, 24, 18));

  mouse_->Plotter_MouseUp(kLeftButton, 0, 40, 80);
  EXPECT_FALSE(mouse_->shpBox->isVisibleTo(PlanFrame().Plotter));
  EXPECT_EQ(mouse_->shpBox->BorderColor(), kBlue);
  ExpectWindow({100, 50, 60, -45});
  // The centre of the box: 100 + 60 / 2 = 130 and 50 - 45 / 2 = 27.5.
  EXPECT_DOUBLE_EQ(view().dblViewCentreX, 130);
  EXPECT_DOUBLE_EQ(view().dblViewCentreY, 27.5);
  EXPECT_NEAR(view().sngZoomFactor, 1000.0 / 60, 1e-4);
  EXPECT_FLOAT_EQ(view().sngPrevZoomFactor, 1);
  // "Prev. View" keeps the window before the zoom.
  EXPECT_NEAR(view().dblPrevViewLeft, -500, 1e-3);
  EXPECT_NEAR(view().dblPrevViewRight, 500, 1e-3);
  EXPECT_NEAR(view().dblPrevViewTop, 375, 1e-3);
  EXPECT_NEAR(view().dblPrevViewBottom, -375, 1e-3);
  EXPECT_FALSE(PlanFrame().chkAutoZoom->isChecked());
}

TEST_F(PlanMouseWindowTest, ABoxHalfAUnitHighIsTheZoomLimit) {
  // Queues the answer to the message box; Pending() at 0 further down shows that it was used.
  responder_->Then({"MsgBox", "", {}, "OK"});
  Drag(kLeftButton, 0, 0, 0.3f, -0.5f);
  EXPECT_TRUE(MessageShown("Zoom Limit Reached"));
  EXPECT_EQ(responder_->Pending(), 0u);
  EXPECT_FALSE(mouse_->shpBox->isVisibleTo(PlanFrame().Plotter));
  ExpectWindow({-500, 375, 1000, -750});
  EXPECT_FLOAT_EQ(view().sngZoomFactor, 1);
}

TEST_F(PlanMouseWindowTest, BeyondTheLargestZoomFactorTheBoxIsDroppedSilently) {
  // Above the limit of 99999999, so the release skips the zoom although the box is large enough,
  // and no message appears.
  view().sngZoomFactor = 2e8f;
  Drag(kLeftButton, 100, 50, 200, -50);
  EXPECT_TRUE(mouse_->shpBox->isHidden());
  EXPECT_TRUE(responder_->Shown().empty());
  ExpectWindow({-500, 375, 1000, -750});
  EXPECT_FLOAT_EQ(view().sngZoomFactor, 2e8f);
}

TEST_F(PlanMouseWindowTest, EscapeRemovesTheBoxAndTheReleaseZoomsNothing) {
  mouse_->Plotter_MouseDown(kLeftButton, 0, 100, 50);
  mouse_->Plotter_MouseMove(kLeftButton, 0, 200, -50);
  ASSERT_TRUE(mouse_->shpBox->isVisibleTo(PlanFrame().Plotter));
  testing::PressKey(PlanFrame().Plotter, Qt::Key_Escape);
  EXPECT_FALSE(mouse_->shpBox->isVisibleTo(PlanFrame().Plotter));
  // The release lies away from the press point, so with the box gone it does not count as a click
  // either.
  mouse_->Plotter_MouseUp(kLeftButton, 0, 200, -50);
  ExpectWindow({-500, 375, 1000, -750});
  EXPECT_FLOAT_EQ(view().sngZoomFactor, 1);
}

TEST_F(PlanMouseWindowTest, AModifierDragChangesTheFactorWithoutABox) {
  // The half-diagonal of the 1000 by 750 window is 625: a drag of 125 changes the factor 1.2.
  Drag(kLeftButton, 0, 0, 75, 100, kShiftKey);
  EXPECT_FLOAT_EQ(view().sngZoomFactor, 2.2f);
  EXPECT_FALSE(mouse_->shpBox->isVisibleTo(PlanFrame().Plotter));
  EXPECT_EQ(mouse_->shpBox->BorderColor(), kBlue);
  ExpectWindow({-500, 375, 1000, -750});
  // Dragging the same distance the other way takes the 1.2 off again. No release is sent, because
  // it would turn the border blue before the check.
  mouse_->Plotter_MouseDown(kLeftButton, kCtrlKey, 0, 0);
  mouse_->Plotter_MouseMove(kLeftButton, kCtrlKey, -75, -100);
  EXPECT_EQ(mouse_->shpBox->BorderColor(), kGreen);
  EXPECT_FLOAT_EQ(view().sngZoomFactor, 1);
}

TEST_F(PlanMouseWindowTest, ZoomButtonsStayWithin5And200000Units) {
  struct Case {
    double width;
    int label;
    double shown;
  };
  // Halving 8 would give 4 and doubling 150000 would give 300000, both outside the limits, so
  // those widths stay.
  const Case cases[] = {{1000, 0, 500}, {8, 0, 8}, {1000, 1, 2000}, {150000, 1, 150000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.label << " at " << c.width);
    // The top is half the height for a 4 to 3 picture, 0.75 / 2 = 0.375 of the width, which
    // centres the window on the origin.
    Window(-c.width / 2, c.width * 0.375, c.width);
    view().dblViewCentreX = view().dblViewCentreY = 0;
    mouse_->ZoomClick(c.label);
    EXPECT_NEAR(plotter().ScaleWidth(), c.shown, c.shown * 1e-7);
    EXPECT_NEAR(plotter().ScaleLeft(), -c.shown / 2, c.shown * 1e-7);
    EXPECT_NEAR(view().dblPrevViewRight - view().dblPrevViewLeft, c.shown, c.shown * 1e-7)
        << "the stored window is the new one";
  }
}

TEST_F(PlanMouseWindowTest, TheZoomLabelsRespondToAClick) {
  // Label 1 is "-", which doubles the width of 1000.
  ClickControl(mouse_->lblZoom[1]);
  EXPECT_NEAR(plotter().ScaleWidth(), 2000, 1e-3);
  EXPECT_FLOAT_EQ(view().sngZoomFactor, 2);
}

TEST_F(PlanMouseWindowTest, ThePicturesMouseEventsArriveInItsScale) {
  // 2.5 units a pixel: pixel (240, 130) is the point (100, 50), pixel (264, 148) (160, 5).
  SendMouse(PlanFrame().Plotter, QEvent::MouseButtonPress, {240, 130}, Qt::LeftButton,
            Qt::LeftButton);
  EXPECT_FLOAT_EQ(view().sngMouseDownX, 100);
  EXPECT_FLOAT_EQ(view().sngMouseDownY, 50);
  // A move names no changed button; the filter has to take the left button from those held, or no
  // box would appear.
  SendMouse(PlanFrame().Plotter, QEvent::MouseMove, {264, 148}, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(mouse_->lblCursor->text().toStdString(), "(160:5)");
  EXPECT_TRUE(mouse_->shpBox->isVisibleTo(PlanFrame().Plotter));
  SendMouse(PlanFrame().Plotter, QEvent::MouseButtonRelease, {264, 148}, Qt::LeftButton,
            Qt::NoButton);
  ExpectWindow({100, 50, 60, -45});
}

TEST_F(PlanMouseWindowTest, AClickWithAutoZoomOnFreezesTheViewAndMovesTheLookAtPoint) {
  PlanFrame().chkAutoZoom->setChecked(true);
  const ShownWindow fitted = Shown();
  view().udtEye = VecMake(500, 500, 500);
  view().udtLookAt = VecMake(20, 20, 0);
  Click(30, 10);
  EXPECT_FALSE(PlanFrame().chkAutoZoom->isChecked());
  // Unchecking AutoZoom keeps the fitted window, so this first click moves only the look-at point,
  // the aim point and the eye.
  ExpectWindow(fitted);
  EXPECT_EQ(view().udtLookAt, VecMake(30, 10, 0));
  EXPECT_EQ(view().udtEye, VecMake(510, 490, 500));
  EXPECT_EQ(view().udtAimPoint, VecMake(30, 10, 0));

  // AutoZoom is off by now, so the same click centres the window on (30, 10) at an unchanged
  // width.
  Click(30, 10);
  EXPECT_NEAR(plotter().ScaleLeft() + plotter().ScaleWidth() / 2, 30, 1e-3);
  EXPECT_NEAR(plotter().ScaleTop() + plotter().ScaleHeight() / 2, 10, 1e-3);
  EXPECT_NEAR(plotter().ScaleWidth(), fitted.width, 1e-3);
}

TEST_F(PlanMouseWindowTest, AClickOnTheCentreReCentresWithoutStoringThePreviousView) {
  // A marker value that would be overwritten if the click stored the previous window.
  view().dblPrevViewLeft = 12345;
  Click(0, 0);
  EXPECT_DOUBLE_EQ(view().dblPrevViewLeft, 12345);
  ExpectWindow({-500, 375, 1000, -750});

  Click(100, 50);
  EXPECT_NEAR(view().dblPrevViewLeft, -500, 1e-3);
  EXPECT_FLOAT_EQ(view().sngPrevCentreX, 0);
  // The size stays and the centre moves to (100, 50): left 100 - 500 = -400, top 50 + 375 = 425.
  ExpectWindow({-400, 425, 1000, -750});
  EXPECT_EQ(Shared().lngStateBits & kStateZoomedByHand, 0);
}

TEST_F(PlanMouseWindowTest, AReleaseAfterADragWithoutABoxDoesNothing) {
  PlanFrame().chkAutoZoom->setChecked(true);
  const ShownWindow fitted = Shown();
  // AutoZoom prevents the box, and the release is away from the press point, so it neither zooms
  // nor re-centres; a click would have unchecked the box.
  Drag(kLeftButton, 0, 0, 200, 100);
  EXPECT_TRUE(PlanFrame().chkAutoZoom->isChecked());
  ExpectWindow(fitted);
}

TEST_F(PlanMouseWindowTest, InTheThreeDViewTheMouseLeavesThePlanAlone) {
  view().bytView3D = 1;
  Drag(kLeftButton, 0, 0, 100, 50);
  EXPECT_FALSE(mouse_->shpBox->isVisibleTo(PlanFrame().Plotter));
  // The label still has its starting text, since the 3-D branch returns before the readout is
  // written.
  EXPECT_EQ(mouse_->lblCursor->text().toStdString(), "(-99999,-99999)");
  EXPECT_FLOAT_EQ(view().sngMouseDownX, 0);
  // The release resets the cursor in the 3-D view as well.
  EXPECT_EQ(plotter().cursor().shape(), Qt::ArrowCursor);
}

} // namespace
} // namespace tessaly
