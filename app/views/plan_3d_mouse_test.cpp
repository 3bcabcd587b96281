/*
 * Drives the 3-D mouse through the plan picture's own event handlers and checks the camera, the
 * pointer and the picture afterwards. The fixture switches the view to 3-D with a known camera and
 * stops the glide timer, so the eye moves only when a test makes it move. Tests of a gliding
 * camera set the speed directly instead of starting the timer. Pointer tests compare whole images,
 * with the shipped icons copied in or left out to choose between file and drawn pointers.
 */
#include "views/plan_3d_mouse.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include <QImage>
#include <QTimer>

#include "platform/picture_box.h"
#include "views/camera_mouse.h"
#include "views/plan_3d_mouse_cursors.h"
#include "views/plan_3d_toggle.h"
#include "views/plan_mouse_readout.h"
#include "views/plan_mouse_test_support.h"
#include "views/plan_view_area.h"
#include "views/plan_view_frame.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// The speed that one click on the joystick's faster region gives a resting camera.
constexpr uint8_t kGliding = 15;

// The plan picture in 3-D, 400 by 300 pixels: x 0 to 400 from the left, y 0 to 300 from
// the bottom. The camera looks north from 1000 units south, 300 up, at the origin.
class Plan3DMouseTest : public testing::PlanMouseTest {
protected:
  // The controls must be joined before Toggle3DView, which shows the joystick and redraws. The
  // camera is set before the switch as well: eye and look-at differ, so switching on keeps them,
  // and the eye is not the start-up one, so the view is not framed on the whole site.
  Plan3DMouseTest() {
    ThePlanView().JoinControls();
    PlanFrame().Timer1->stop();
    shared().strAppPath = folder_.string();
    shared().udtScenario.NavaidType = 2;
    shared().udtPlotSettings.sngEyeDistanceUnit = 50;
    view().udtEye = VecMake(0, -1000, 300);
    view().udtAimPoint = VecMake(0, 0, 0);
    view().udtLookAt = view().udtAimPoint;
    Toggle3DView();
  }
  ~Plan3DMouseTest() override { ReleasePlanOpenGL(); }

  // Called only by tests that want the icon files; without it the program folder has no Graphics
  // folder and the pointers are drawn.
  void InstallShippedCursors() {
    fs::copy(STEERING_CURSORS, folder_ / "Graphics", fs::copy_options::recursive);
  }
  Plan3DMouse& state() { return Plan3DMouseOf(); }
  // Image equality also depends on the pixel format, so this and FileImage both convert to ARGB32
  // before a comparison.
  QImage PointerImage() {
    return PlanFrame().Plotter->cursor().pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
  }
  static QImage FileImage(const char* name) {
    return QImage(QString(STEERING_CURSORS) + "/" + name).convertToFormat(QImage::Format_ARGB32);
  }
  void Move(float x, float y, int button = 0, int shift = 0) {
    mouse_->Plotter_MouseMove(button, shift, x, y);
  }
};

TEST_F(Plan3DMouseTest, GlidingPointerShowsTheCrossUntilAnotherArrowIsNeeded) {
  InstallShippedCursors();
  view().bytCameraSpeed = kGliding;
  struct Step {
    const char* what;
    float x, y;
    const char* file;
    uint8_t code;
  };
  // The stored code names the last arrow loaded, and the cross does not change it. After "right"
  // stores 3, the centre shows the cross and keeps 3; going back to the right needs arrow 3 again,
  // which counts as loaded already, so the cross stays. The top needs code 1 and loads a new
  // image.
  const Step steps[] = {
      {"right", 390, 160, "ArrowRight.ico", 3},
      {"centre", 205, 150, "CenterCross.ico", 3},
      {"back to the right: its arrow is the stored one", 380, 140, "CenterCross.ico", 3},
      {"top", 200, 290, "ArrowUp.ico", 1},
      {"bottom left", 10, 10, "ArrowDownLeft.ico", 6},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    Move(step.x, step.y);
    EXPECT_EQ(PlanFrame().Plotter->cursor().shape(), Qt::BitmapCursor);
    EXPECT_TRUE(PointerImage() == FileImage(step.file));
    EXPECT_EQ(state().bytSteerCursor, step.code);
  }
  // A release with Shift held puts the ordinary pointer back even though the camera still glides.
  mouse_->Plotter_MouseUp(kLeftButton, kShiftKey, 10, 10);
  EXPECT_EQ(PlanFrame().Plotter->cursor().shape(), Qt::ArrowCursor);
  EXPECT_TRUE(responder_->Shown().empty());
}

TEST_F(Plan3DMouseTest, MissingOrUnreadableCursorFilesGiveDrawnPointersWithoutAMessage) {
  view().bytCameraSpeed = kGliding;
  Move(390, 150); // no Graphics folder at all
  EXPECT_TRUE(PointerImage() == DrawnSteeringCursor(3));
  fs::create_directories(folder_ / "Graphics");
  // The temporary stream closes at the end of this statement, so the bad bytes are on disk before
  // the next move reads them.
  std::ofstream(folder_ / "Graphics" / "ArrowUp.ico") << "not an icon";
  Move(200, 290);
  EXPECT_TRUE(PointerImage() == DrawnSteeringCursor(1));
  Move(200, 150);
  EXPECT_TRUE(PointerImage() == DrawnSteeringCursor(kCentreCross));
  // Code 5 is a half turn, 45 * 4 = 180 degrees. The check shows that the image comparisons above
  // can tell two arrows apart.
  EXPECT_FALSE(DrawnSteeringCursor(1) == DrawnSteeringCursor(9 - 4)); // up is not down
  EXPECT_TRUE(responder_->Shown().empty());
}

// The drawn pointers stand in for the files: each covers mostly the same pixels as the
// image of its code, so a fallback never points another way.
TEST_F(Plan3DMouseTest, DrawnPointersMatchTheShippedImages) {
  for (uint8_t code = kCentreCross; code <= 9; ++code) {
    SCOPED_TRACE(static_cast<int>(code));
    const QImage drawn = DrawnSteeringCursor(code);
    const QImage file = FileImage(SteerCursorFile(code));
    // Both images are read at the same coordinates below, so a size mismatch has to end the test
    // here.
    ASSERT_EQ(drawn.size(), file.size());
    int both = 0, either = 0;
    for (int y = 0; y < file.height(); ++y)
      for (int x = 0; x < file.width(); ++x) {
        const bool in_drawn = qAlpha(drawn.pixel(x, y)) != 0;
        const bool in_file = qAlpha(file.pixel(x, y)) != 0;
        both += in_drawn && in_file;
        either += in_drawn || in_file;
      }
    // The overlap must exceed 70 percent of the pixels covered by either image. With 200 covered
    // pixels the limit is 140, so at least 141 must be shared.
    EXPECT_GT(both, either * 7 / 10);
  }
}

TEST_F(Plan3DMouseTest, CtrlHeldWhileMovingChangesNothing) {
  InstallShippedCursors();
  // A deep copy, so that later drawing into the picture cannot change the image kept for
  // comparison.
  const QImage before = plotter().Image().copy();
  // The press is made without Ctrl, so a drag could follow; only the Ctrl held during the moves
  // keeps the eye still.
  mouse_->Plotter_MouseDown(kLeftButton, 0, 200, 150);
  Move(300, 200, kLeftButton, kCtrlKey);
  Move(300, 200, kRightButton, kCtrlKey);
  EXPECT_EQ(view().udtEye, VecMake(0, -1000, 300));
  EXPECT_TRUE(plotter().Image() == before);
  view().bytCameraSpeed = kGliding;
  Move(390, 150, 0, kCtrlKey);
  // Zero means that no arrow has been loaded yet: the move at the right edge would otherwise have
  // stored 3.
  EXPECT_EQ(state().bytSteerCursor, 0);
  EXPECT_FALSE(state().has_mouse_icon);
}

TEST_F(Plan3DMouseTest, ReleaseWithCtrlAndShiftDoesNothing) {
  for (const uint8_t speed : {kCameraAtRest, kGliding}) {
    SCOPED_TRACE(static_cast<int>(speed));
    view().bytCameraSpeed = speed;
    // The whole view state is kept by value, including the mouse-down position, which a press with
    // both keys must not overwrite.
    const PlanViewState before = view();
    const QImage picture = plotter().Image().copy();
    mouse_->Plotter_MouseDown(kLeftButton, kCtrlKey | kShiftKey, 390, 20);
    mouse_->Plotter_MouseUp(kLeftButton, kCtrlKey | kShiftKey, 390, 20);
    EXPECT_EQ(view().udtEye, before.udtEye);
    EXPECT_EQ(view().udtLookAt, before.udtLookAt);
    EXPECT_EQ(view().udtAimPoint, before.udtAimPoint);
    EXPECT_EQ(view().sngMouseDownX, before.sngMouseDownX);
    EXPECT_TRUE(plotter().Image() == picture);
    EXPECT_EQ(PlanFrame().Plotter->cursor().shape(), Qt::ArrowCursor);
  }
}

TEST_F(Plan3DMouseTest, LeftDragSwingsTheEyeWithTheSceneFollowingTheMouse) {
  const QImage before = plotter().Image().copy();
  mouse_->Plotter_MouseDown(kLeftButton, 0, 200, 150);
  Move(260, 150, kLeftButton);
  // Dragging to the right carries the scene right: the eye goes left (west).
  EXPECT_LT(view().udtEye.x, -1);
  // The swing keeps the eye at a height of 10 or more.
  EXPECT_GE(view().udtEye.z, 10);
  EXPECT_FALSE(plotter().Image() == before);
  const udtVector after_first = view().udtEye;
  Move(200, 150, kLeftButton); // back to the left: the eye goes back east
  EXPECT_GT(view().udtEye.x, after_first.x);
}

TEST_F(Plan3DMouseTest, RightDragDownMovesTheEyeAwayAlongTheSight) {
  const float distance_before = VecDistance(view().udtEye, view().udtLookAt);
  mouse_->Plotter_MouseDown(kRightButton, 0, 200, 150);
  Move(200, 60, kRightButton); // y counts from the bottom: the mouse went down
  EXPECT_GT(VecDistance(view().udtEye, view().udtLookAt), distance_before + 1);
  // Still on the line of sight through the look-at point.
  EXPECT_NEAR(view().udtEye.x, 0, 1e-3);
  // The look-at point is the origin, so each point on the line of sight keeps the starting ratio
  // of height to y, 300 / -1000 = -0.3, however far the eye has moved.
  EXPECT_NEAR(view().udtEye.z / view().udtEye.y, -0.3, 1e-4);
}

TEST_F(Plan3DMouseTest, DollyWithoutAStepLengthIsReportedAndLeavesTheEye) {
  shared().udtPlotSettings.sngEyeDistanceUnit = 0;
  // The answer to the message box is queued before the move that raises it.
  responder_->Then({"MsgBox", "", {}, "OK"});
  mouse_->Plotter_MouseDown(kRightButton, 0, 200, 150);
  Move(200, 60, kRightButton);
  EXPECT_EQ(view().udtEye, VecMake(0, -1000, 300));
  ASSERT_EQ(responder_->Shown().size(), 1u);
  EXPECT_EQ(responder_->Shown()[0].texts.at("qt_msgbox_label"),
            "'Division by zero' in Plotter.MouseMove");
  EXPECT_EQ(PlanFrame().Plotter->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Plan3DMouseTest, CtrlClickAimsAtTheGroundAndSteerClickWaitsForTheGlide) {
  view().udtAimPoint = VecMake(0, 0, 100);
  // The redraw carries the new aim point over into the look-at point, so the click below is
  // measured along the changed line of sight.
  DrawAllCloseUp();
  mouse_->Plotter_MouseDown(kLeftButton, kCtrlKey, 200, 150);
  EXPECT_EQ(view().sngMouseDownX, 200);
  EXPECT_EQ(view().sngMouseDownY, 150);
  mouse_->Plotter_MouseUp(kLeftButton, kCtrlKey, 200, 150);
  EXPECT_NEAR(view().udtLookAt.x, 0, 0.01);
  // The click is at the picture's centre, so its ray is the line of sight. From the eye at height
  // 300 it falls 200 over 1000 units to the aim point at height 100, and so reaches the ground
  // after 1500 units, at y = -1000 + 1500 = 500.
  EXPECT_NEAR(view().udtLookAt.y, 500, 0.05);
  EXPECT_NEAR(view().udtLookAt.z, 0, 0.01);
  EXPECT_EQ(view().udtAimPoint, view().udtLookAt);

  view().bytCameraSpeed = kGliding;
  const QImage picture = plotter().Image().copy();
  mouse_->Plotter_MouseDown(kLeftButton, 0, 400, 150);
  mouse_->Plotter_MouseUp(kLeftButton, 0, 400, 150);
  const udtVector sight = VecSub(view().udtLookAt, view().udtEye);
  // Taking x before y in atan2 gives a bearing clockwise from north, and the factor turns radians
  // into degrees. A click on the right edge, 200 pixels from the centre, turns the sight by 20
  // degrees.
  EXPECT_NEAR(std::atan2(sight.x, sight.y) * 57.29577951308238, 20, 1e-3);
  EXPECT_EQ(view().udtAimPoint, view().udtLookAt);
  // The steering click changes the camera but draws nothing; the turn shows with the next glide
  // step.
  EXPECT_TRUE(plotter().Image() == picture);
}

TEST_F(Plan3DMouseTest, JoystickStopForgetsTheSteeringPointer) {
  InstallShippedCursors();
  view().bytCameraSpeed = kGliding;
  Move(390, 150);
  ASSERT_TRUE(state().has_mouse_icon);
  Image5_MouseUp(40, 80); // stop
  EXPECT_FALSE(state().has_mouse_icon);
  Move(390, 150);
  // The stop itself sets an I-beam pointer. The camera is now at rest, so the next move replaces
  // that with the ordinary arrow and loads no steering image.
  EXPECT_EQ(PlanFrame().Plotter->cursor().shape(), Qt::ArrowCursor);
}

} // namespace
} // namespace tessaly
