/*
 * Switches the plan view between the 2-D plan and the 3-D scene and feeds joystick clicks and
 * timer ticks to the camera. One control object, a child of the main window, connects the switch
 * and builds the joystick; the view state itself lives in PlanFrame(). Joystick and glide steps
 * work on a Camera3D copy that is written back before any redraw. Switching on makes the
 * off-screen target before it marks the view as 3-D, and switching off clears that mark before it
 * releases the resources and draws the plan.
 */
#include "views/plan_3d_toggle.h"

#include <exception>

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/run_time_error.h"
#include "common/shared_state.h"
#include "panel/panel_link.h"
#include "platform/picture_box.h"
#include "render/gl_picture_target.h"
#include "render/gl_textures.h"
#include "render/joystick_picture.h"
#include "services/main_frame.h"
#include "views/joystick.h"
#include "views/plan_3d_mouse.h"
#include "views/plan_scene_3d.h"
#include "views/plan_view.h"
#include "views/plan_view_frame.h"

namespace tessaly {

namespace {

constexpr const char* kUse3D = "Use 3D View";
constexpr const char* kUse2D = "Use 2D View";

Camera3D CameraOf(const PlanViewState& view) {
  return {view.udtEye, view.udtLookAt, view.udtAimPoint, view.bytCameraSpeed};
}

// The counterpart of CameraOf: a field added to one must be added to the other, or a joystick
// click or glide step would lose its change.
void StoreCamera(const Camera3D& camera, PlanViewState& view) {
  view.udtEye = camera.eye;
  view.udtLookAt = camera.look_at;
  view.udtAimPoint = camera.aim;
  view.bytCameraSpeed = camera.speed;
}

// The joystick's frame under the plan picture, and the picture inside it.
class Plan3DControls : public QObject {
public:
  // The main window is the parent and deletes this object. PlanFrame().Plotter must already exist,
  // since the joystick's frame is placed in the same parent widget.
  Plan3DControls() : QObject(&TheMainFrame().Window()) {
    setObjectName("Plan3DControls");
    if (auto* button = TheMainFrame().Window().findChild<QToolButton*>("Image4"))
      connect(button, &QToolButton::clicked, this, [] { Toggle3DView(); });
    // A QLabel has no clicked signal, so the caption is watched through the event filter instead.
    if (auto* label = TheMainFrame().Window().findChild<QLabel*>("lbl3DView"))
      label->installEventFilter(this);
    fraJoystick = new QFrame(PlanFrame().Plotter->parentWidget());
    fraJoystick->setObjectName("fraJoystick");
    fraJoystick->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(fraJoystick);
    layout->setContentsMargins(2, 2, 2, 2);
    Image5 = new QLabel(fraJoystick);
    Image5->setObjectName("Image5");
    Image5->setPixmap(graphics::JoystickPicture(kJoystickWidthPx, kJoystickHeightPx));
    // The fixed size keeps the label equal to the picture, so a mouse position in the label can
    // serve directly as a pixel of the joystick picture.
    Image5->setFixedSize(kJoystickWidthPx, kJoystickHeightPx);
    Image5->installEventFilter(this);
    layout->addWidget(Image5);
    if (auto* stack = qobject_cast<QVBoxLayout*>(PlanFrame().Plotter->parentWidget()->layout()))
      stack->addWidget(fraJoystick, 0, Qt::AlignLeft);
    fraJoystick->setVisible(false);
  }

  // Both widgets belong to their Qt parents, not to this object.
  QFrame* fraJoystick;
  QLabel* Image5;

protected:
  // Acts on releases only and returns true for those it handles, which ends their delivery. Other
  // events go on to the base class.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonRelease)
      return QObject::eventFilter(watched, event);
    if (watched == Image5) {
      const QPointF at = static_cast<QMouseEvent*>(event)->position();
      Image5_MouseUp(at.x(), at.y());
      return true;
    }
    if (watched->objectName() == "lbl3DView") {
      Toggle3DView();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

// The first call creates the object and its constructor gives it to the window; later calls find
// it by its object name, so no other direct child of the window may use that name.
Plan3DControls& ControlsOf() {
  if (auto* controls = TheMainFrame().Window().findChild<Plan3DControls*>(
          "Plan3DControls", Qt::FindDirectChildrenOnly))
    return *controls;
  return *new Plan3DControls;
}

void SetViewCaption(const char* caption) {
  if (auto* label = TheMainFrame().Window().findChild<QLabel*>("lbl3DView"))
    label->setText(caption);
}

// The panel's values are read before drawing, and the outlines are marked as not loaded so that
// the redraw does not rely on those of the other mode.
void RedrawAfterSwitch() {
  ThePanel().GetValues(0);
  PlanFrame().udtPlanView.bytOutlinesLoaded = 0;
  DrawAllCloseUp();
}

void SwitchOn() {
  PlanViewState& view = PlanFrame().udtPlanView;
  // With eye and look-at in the same place there is no viewing direction. An eye and look-at both
  // at (7, 7, 7) are replaced by this pair; the redraw then takes the look-at from the aim point.
  if (VecDistance(view.udtEye, view.udtLookAt) == 0) {
    view.udtEye = VecMake(500, 500, 500);
    view.udtLookAt = VecMake(20, 20, 0);
  }
  // A view that cannot draw is no use: stay in 2-D; EnableOpenGL's box has said why.
  if (!ThePlanTargetMaker().MakeTarget(*PlanFrame().Plotter, view.udtGLTarget))
    return;
  SetViewCaption(kUse2D);
  view.bytView3D = 1;
  ShowPreviousViewButtons(false);
  ControlsOf().fraJoystick->setVisible(true);
  // Ids from an earlier 3-D session are dropped before the new ones are loaded.
  view.lngTextureIds.clear();
  view.lngTextureCount = LoadTextures(Shared().strAppPath, view.lngTextureIds);
  // The start-up camera shows little of a site: the view opens on the whole site, once the
  // redraw has gathered it.
  if (view.udtEye == VecMake(500, 500, 500) && view.udtAimPoint == VecMake(0, 0, 0))
    view.bytFrameSite = 1;
  RedrawAfterSwitch();
}

// The cursor is reset here because the joystick or the steering may have left a special one on the
// picture.
void SwitchOff() {
  PlanViewState& view = PlanFrame().udtPlanView;
  PlanFrame().Plotter->unsetCursor();
  SetViewCaption(kUse3D);
  ControlsOf().fraJoystick->setVisible(false);
  view.bytView3D = 0;
  ShowPreviousViewButtons(true);
  ReleasePlanSceneResources(view);
  RedrawAfterSwitch();
}

} // namespace

namespace {

class OpenGlTargetMaker final : public PlanTargetMaker {
public:
  bool MakeTarget(platform::PictureBox& picture, GlTarget& target) override {
    return EnableOpenGL(picture, target, 0, 0);
  }
};

} // namespace

PlanTargetMaker& OpenGlPlanTargets() {
  // A static object, so the returned reference stays valid wherever the slot keeps it.
  static OpenGlTargetMaker maker;
  return maker;
}

void Toggle3DView() {
  if (PlanFrame().udtPlanView.bytView3D != 1)
    SwitchOn();
  else
    SwitchOff();
}

void Image5_MouseUp(double x_px, double y_px) {
  Camera3D camera = CameraOf(PlanFrame().udtPlanView);
  const JoystickOutcome outcome = ApplyJoystick(JoystickRegionAt(x_px, y_px), camera);
  StoreCamera(camera, PlanFrame().udtPlanView);
  if (outcome.stopped) {
    Plan3DMouseOf().ClearMouseIcon();
    PlanFrame().Plotter->setCursor(Qt::IBeamCursor);
  }
  // Only clicks in the speed row touch the timer; a click elsewhere on the joystick leaves a
  // running glide running.
  if (outcome.speed_row) {
    if (outcome.timer_on)
      PlanFrame().Timer1->start();
    else
      PlanFrame().Timer1->stop();
  }
  if (outcome.redraw) {
    ThePanel().GetValues(0);
    DrawAllCloseUp();
  }
}

void Timer1_Timer() {
  try {
    Camera3D camera = CameraOf(PlanFrame().udtPlanView);
    // When the step reports no movement, nothing is stored or drawn.
    if (!GlideStep(camera))
      return;
    StoreCamera(camera, PlanFrame().udtPlanView);
    DrawAllCloseUp();
  } catch (const std::exception&) {
    // A failing tick is dropped without a message and the error state cleared. Nothing here stops
    // the timer, so the next tick tries again.
    ProgramError().Clear();
  }
}

void SetEyeLocationFromPlan(double x, double y) {
  // The plan point carries no height, so the eye is put at 250. The current scenario file is noted
  // as the one this camera belongs to.
  PlanFrame().udtPlanView.udtEye = VecMake(static_cast<float>(x), static_cast<float>(y), 250);
  PlanFrame().udtPlanView.strCameraScenario = Shared().strCurrentDatFile;
}

void SetLookAtFromPlan(double x, double y) {
  // Only the aim point is set, at ground level; udtLookAt keeps its old value until a redraw takes
  // the aim over.
  PlanFrame().udtPlanView.udtAimPoint = VecMake(static_cast<float>(x), static_cast<float>(y), 0);
  PlanFrame().udtPlanView.strCameraScenario = Shared().strCurrentDatFile;
}

void ReleasePlanOpenGL() { ReleasePlanSceneResources(PlanFrame().udtPlanView); }

void ShowPreviousViewButtons(bool visible) {
  // The two controls are searched for inside this column only. A window without the column, or a
  // column without one of them, is left as it is.
  auto* column = TheMainFrame().Window().findChild<QWidget*>("fraPlotButtons");
  if (column == nullptr)
    return;
  for (const char* name : {"Image3", "Label2"})
    if (auto* control = column->findChild<QWidget*>(name))
      control->setVisible(visible);
}

// Called for its side effect of creating the controls; a repeated call finds the existing ones.
void JoinPlan3DControls() { ControlsOf(); }

} // namespace tessaly
