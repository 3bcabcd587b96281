/*
 * Runs the 2-D/3-D switch, the joystick and the Draw menu's camera points against a real main
 * window. Each test gets its own temporary program folder and a picture fixed at 400 by 300
 * pixels. Clicks go to the widgets as a user's would, so the signal connection and the event
 * filter are covered too. The glide timer is kept stopped except where a test starts it, and a
 * single tick is then called by hand.
 */
#include "views/plan_3d_toggle.h"

#include <filesystem>
#include <memory>
#include <optional>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>
#include <unistd.h>

#include "common/platform_hooks.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/picture_box.h"
#include "scatterers/scatter_table_frame.h"
#include "scatterers/scatter_table_test_support.h"
#include "services/interface_slot_test_support.h"
#include "services/service_dialog_hooks.h"
#include "services/window_test_support.h"
#include "shell/main_window_test_support.h"
#include "views/plan_view.h"
#include "views/plan_view_area.h"
#include "views/plan_view_frame.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Windows colour values (red in the low byte) as the picture gives them back.
constexpr int64_t kSkyLit = 0xFFF04E; // the sky walls under the scene's light

class Plan3DToggleTest : public testing::WindowTest {
protected:
  Plan3DToggleTest() {
    // The process id and the test's name keep runs at the same time from sharing a folder.
    folder_ = fs::temp_directory_path() /
              ("plan_3d_toggle_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // The hooks and frames are installed before the main window is built, and the 3-D controls
    // join only once the window and its picture exist.
    platform::InstallPlatformHooks();
    InstallServiceDialogHooks();
    InstallPlanView();
    testing::InstallScatterTableFrame();
    main_ = testing::MakeMainWindow(folder_);
    PlanFrame().Plotter->setFixedSize(400, 300);
    ThePlanView().JoinControls(); // the start-up's step that joins the 3-D controls
    TableFrame().grdSelect->SetRows(101);
    TableFrame().grdSelect->SetCols(9);
    PlanFrame().udtPlanView.bytCameraSpeed = kCameraAtRest;
    PlanFrame().Timer1->stop();
    shared().strAppPath = folder_.string(); // no runway texture here
    shared().udtScenario.NavaidType = 2;
    shared().udtRunSettings.bytDistUnits = 0;
    shared().udtPlotSettings.bytDarkOnWhite = 0;
  }
  ~Plan3DToggleTest() override {
    // The order matters: the OpenGL resources are released while the window that holds the view
    // still exists, then the window goes, and the platform hooks are cleared last.
    ReleasePlanOpenGL();
    main_.reset();
    Platform() = PlatformHooks();
    fs::remove_all(folder_);
  }

  QLabel* Caption() { return main_->findChild<QLabel*>("lbl3DView"); }
  // Gives null when the controls have not been joined, which the refusal test allows for.
  QWidget* Joystick() { return main_->findChild<QWidget*>("fraJoystick"); }
  void ClickSwitchButton() { main_->findChild<QToolButton*>("Image4")->click(); }
  void ClickCaption() { Release(Caption(), QPointF(3, 3)); }
  void ClickJoystick(double x, double y) {
    Release(main_->findChild<QLabel*>("Image5"), QPointF(x, y));
  }
  static void Release(QWidget* target, QPointF at) {
    ASSERT_NE(target, nullptr);
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers at once, through the installed event filter, so the result can be checked
    // on the next line.
    QApplication::sendEvent(target, &release);
  }
  int64_t TopRowPixel() {
    platform::PictureBox& plotter = *PlanFrame().Plotter;
    // Point takes scale units, not pixels. In 3-D the scale height is -300, so the step is -300 /
    // 150 = -2, two pixels below the top edge in the middle of the row.
    return plotter.Point(plotter.ScaleLeft() + plotter.ScaleWidth() / 2,
                         plotter.ScaleTop() + plotter.ScaleHeight() / 150);
  }

  fs::path folder_;
  std::unique_ptr<QMainWindow> main_;
};

TEST_F(Plan3DToggleTest, SwitchingOnResetsACoincidentEyeAndLooksAtTheAimPoint) {
  PlanViewState& view = PlanFrame().udtPlanView;
  view.udtEye = VecMake(7, 7, 7);
  view.udtLookAt = view.udtEye;
  view.udtAimPoint = VecMake(100, 50, 450); // a level sight: sky in the upper half
  ClickSwitchButton();
  EXPECT_EQ(view.bytView3D, 1);
  EXPECT_EQ(Caption()->text(), "Use 2D View");
  EXPECT_TRUE(Joystick()->isVisibleTo(main_.get()));
  EXPECT_EQ(view.udtEye, VecMake(500, 500, 500));
  // The switch first sets the look-at to (20, 20, 0); the redraw then replaces it with the aim
  // point. That aim is not the origin, so the view is not framed on the whole site and the eye
  // stays at its reset place.
  EXPECT_EQ(view.udtLookAt, VecMake(100, 50, 450));
  // The program folder is empty, so there is no texture to load.
  EXPECT_EQ(view.lngTextureCount, 0);
  EXPECT_EQ(PlanFrame().Plotter->ScaleWidth(), 400);
  EXPECT_EQ(PlanFrame().Plotter->ScaleHeight(), -300);
  EXPECT_EQ(TopRowPixel(), kSkyLit);
}

TEST_F(Plan3DToggleTest, SwitchingOffDrawsThePlanAgainAndReleasesTheTarget) {
  ClickSwitchButton();
  ASSERT_EQ(PlanFrame().udtPlanView.bytView3D, 1);
  // Copied now because switching off draws over the picture.
  const QImage scene = PlanFrame().Plotter->Image().copy();
  ClickCaption();
  const PlanViewState& view = PlanFrame().udtPlanView;
  EXPECT_EQ(view.bytView3D, 0);
  EXPECT_EQ(Caption()->text(), "Use 3D View");
  EXPECT_FALSE(Joystick()->isVisibleTo(main_.get()));
  EXPECT_EQ(view.udtGLTarget.context, nullptr);
  // In 3-D the width is the picture's 400 pixels; any other value shows that the plan's own scale
  // is back.
  EXPECT_NE(PlanFrame().Plotter->ScaleWidth(), 400); // the plan's world window again
  const QImage plan = PlanFrame().Plotter->Image().copy();
  EXPECT_FALSE(plan == scene);
  DrawAllCloseUp();
  // A second redraw must give the same picture, so the switch itself has already drawn the plan
  // completely.
  EXPECT_TRUE(PlanFrame().Plotter->Image() == plan);
}

TEST_F(Plan3DToggleTest, ATargetThatCannotBeMadeKeepsThePlanAndSaysWhy) {
  class AreaLessTargets final : public PlanTargetMaker {
  public:
    bool MakeTarget(platform::PictureBox&, GlTarget& target) override {
      return EnableOpenGL(target, 0, 0); // a picture with no area
    }
  } area_less;
  std::optional<testing::SlotInstall<PlanTargetMaker>> installed;
  // The substitute sits in the slot only until reset(), which puts the former maker back before
  // the results are checked.
  installed.emplace(ThePlanTargetMaker, area_less);
  responder_->Then({"MsgBox", "", {}, "OK"});
  ClickSwitchButton();
  installed.reset();
  EXPECT_EQ(PlanFrame().udtPlanView.bytView3D, 0);
  EXPECT_EQ(Caption()->text(), "Use 3D View");
  EXPECT_FALSE(Joystick() != nullptr && Joystick()->isVisibleTo(main_.get()));
  ASSERT_EQ(responder_->Shown().size(), 1u);
  const std::string text = responder_->Shown()[0].texts.at("qt_msgbox_label");
  EXPECT_NE(text.find("in EnableOpenGL"), std::string::npos) << text;
  // The box must carry the detail that EnableOpenGL recorded as well as its name.
  EXPECT_NE(text.find(LastOpenGLFailure()), std::string::npos) << text;
}

TEST_F(Plan3DToggleTest, JoystickDrivesTheGlideTimer) {
  ClickSwitchButton();
  PlanViewState& view = PlanFrame().udtPlanView;
  // Eye and aim share the height 100, so the sight is level and the glide step shows in y alone.
  view.udtEye = VecMake(0, -1000, 100);
  view.udtAimPoint = VecMake(0, 0, 100);
  ClickJoystick(80, 80); // faster
  EXPECT_EQ(view.bytCameraSpeed, 15);
  EXPECT_TRUE(PlanFrame().Timer1->isActive());
  // The real timer is stopped so that exactly one tick, called by hand, moves the camera.
  PlanFrame().Timer1->stop();
  ThePlanView().CameraTick();
  // One step at speed 15 moves the eye 5 units along the sight, from y = -1000 to -995, and the
  // aim point moves the same 5 units, from 0 to 5.
  EXPECT_EQ(view.udtEye, VecMake(0, -995, 100));
  EXPECT_EQ(view.udtAimPoint, VecMake(0, 5, 100));
  EXPECT_EQ(view.udtLookAt, VecMake(0, 5, 100)); // the tick's frame
  view.udtEye = VecMake(0, -1000, 100);
  view.udtLookAt = VecMake(0, -900, 0);
  ClickJoystick(40, 80); // stop: aim at the ground ahead
  EXPECT_EQ(view.bytCameraSpeed, kCameraAtRest);
  EXPECT_FALSE(PlanFrame().Timer1->isActive());
  // The sight from (0, -1000, 100) through (0, -900, 0) meets the ground at that second point,
  // which replaces the aim of (0, 5, 100) left by the glide.
  EXPECT_EQ(view.udtAimPoint, VecMake(0, -900, 0));
  EXPECT_EQ(PlanFrame().Plotter->cursor().shape(), Qt::IBeamCursor);
  ClickCaption();
  // Clicking the caption switches back to 2-D, and that removes the I-beam set by the stop.
  EXPECT_EQ(PlanFrame().Plotter->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Plan3DToggleTest, DrawMenuPointsWaitForTheNextRedraw) {
  PlanViewState& view = PlanFrame().udtPlanView;
  SetEyeLocationFromPlan(120.5, -40);
  SetLookAtFromPlan(10, 20);
  EXPECT_EQ(view.udtEye, VecMake(120.5f, -40, 250));
  EXPECT_EQ(view.udtAimPoint, VecMake(10, 20, 0));
  // No redraw has run, so the look-at has not yet taken over the new aim point.
  EXPECT_NE(view.udtLookAt, view.udtAimPoint);
}

} // namespace
} // namespace tessaly
