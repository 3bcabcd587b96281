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
#include "shell/frmMain.h"
#include "views/joystick.h"
#include "views/joystick_picture.h"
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

void StoreCamera(const Camera3D& camera, PlanViewState& view) {
  view.udtEye = camera.eye;
  view.udtLookAt = camera.look_at;
  view.udtAimPoint = camera.aim;
  view.bytCameraSpeed = camera.speed;
}

// The joystick's frame under the plan picture, and the picture inside it.
class Plan3DControls : public QObject {
public:
  explicit Plan3DControls(frmMain& main) : QObject(&main), main_(main) {
    setObjectName("Plan3DControls");
    if (auto* button = main.findChild<QToolButton*>("Image4"))
      connect(button, &QToolButton::clicked, this, [this] { Toggle3DView(main_); });
    if (auto* label = main.findChild<QLabel*>("lbl3DView"))
      label->installEventFilter(this);
    fraJoystick = new QFrame(PlanFrame().Plotter->parentWidget());
    fraJoystick->setObjectName("fraJoystick");
    fraJoystick->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(fraJoystick);
    layout->setContentsMargins(2, 2, 2, 2);
    Image5 = new QLabel(fraJoystick);
    Image5->setObjectName("Image5");
    Image5->setPixmap(JoystickPicture());
    Image5->setFixedSize(kJoystickWidthPx, kJoystickHeightPx);
    Image5->installEventFilter(this);
    layout->addWidget(Image5);
    if (auto* stack = qobject_cast<QVBoxLayout*>(PlanFrame().Plotter->parentWidget()->layout()))
      stack->addWidget(fraJoystick, 0, Qt::AlignLeft);
    fraJoystick->setVisible(false);
  }

  QFrame* fraJoystick;
  QLabel* Image5;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonRelease)
      return QObject::eventFilter(watched, event);
    if (watched == Image5) {
      const QPointF at = static_cast<QMouseEvent*>(event)->position();
      Image5_MouseUp(main_, at.x(), at.y());
      return true;
    }
    if (watched->objectName() == "lbl3DView") {
      Toggle3DView(main_);
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

private:
  frmMain& main_;
};

Plan3DControls& ControlsOf(frmMain& main) {
  if (auto* controls =
          main.findChild<Plan3DControls*>("Plan3DControls", Qt::FindDirectChildrenOnly))
    return *controls;
  return *new Plan3DControls(main);
}

void SetViewCaption(frmMain& main, const char* caption) {
  if (auto* label = main.findChild<QLabel*>("lbl3DView"))
    label->setText(caption);
}

void RedrawAfterSwitch(frmMain& main) {
  ThePanel().GetValues(0);
  PlanFrame().udtPlanView.bytOutlinesLoaded = 0;
  DrawAllCloseUp(main);
}

void SwitchOn(frmMain& main) {
  PlanViewState& view = PlanFrame().udtPlanView;
  if (VecDistance(view.udtEye, view.udtLookAt) == 0) {
    view.udtEye = VecMake(500, 500, 500);
    view.udtLookAt = VecMake(20, 20, 0);
  }
  // A view that cannot draw is no use: stay in 2-D; EnableOpenGL's box has said why.
  if (!ThePlanTargetMaker().MakeTarget(*PlanFrame().Plotter, view.udtGLTarget))
    return;
  SetViewCaption(main, kUse2D);
  view.bytView3D = 1;
  ShowPreviousViewButtons(main, false);
  ControlsOf(main).fraJoystick->setVisible(true);
  view.lngTextureIds.clear();
  view.lngTextureCount = LoadTextures(Shared().strAppPath, view.lngTextureIds);
  RedrawAfterSwitch(main);
}

void SwitchOff(frmMain& main) {
  PlanViewState& view = PlanFrame().udtPlanView;
  PlanFrame().Plotter->unsetCursor();
  SetViewCaption(main, kUse3D);
  ControlsOf(main).fraJoystick->setVisible(false);
  view.bytView3D = 0;
  ShowPreviousViewButtons(main, true);
  ReleasePlanSceneResources(view);
  RedrawAfterSwitch(main);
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
  static OpenGlTargetMaker maker;
  return maker;
}

void Toggle3DView(frmMain& main) {
  if (PlanFrame().udtPlanView.bytView3D != 1)
    SwitchOn(main);
  else
    SwitchOff(main);
}

void Image5_MouseUp(frmMain& main, double x_px, double y_px) {
  Camera3D camera = CameraOf(PlanFrame().udtPlanView);
  const JoystickOutcome outcome = ApplyJoystick(JoystickRegionAt(x_px, y_px), camera);
  StoreCamera(camera, PlanFrame().udtPlanView);
  if (outcome.stopped) {
    Plan3DMouseOf(main).ClearMouseIcon();
    PlanFrame().Plotter->setCursor(Qt::IBeamCursor);
  }
  if (outcome.speed_row) {
    if (outcome.timer_on)
      PlanFrame().Timer1->start();
    else
      PlanFrame().Timer1->stop();
  }
  if (outcome.redraw) {
    ThePanel().GetValues(0);
    DrawAllCloseUp(main);
  }
}

void Timer1_Timer(frmMain& main) {
  try {
    Camera3D camera = CameraOf(PlanFrame().udtPlanView);
    if (!GlideStep(camera))
      return;
    StoreCamera(camera, PlanFrame().udtPlanView);
    DrawAllCloseUp(main);
  } catch (const std::exception&) {
    ProgramError().Clear();
  }
}

void SetEyeLocationFromPlan(frmMain&, double x, double y) {
  PlanFrame().udtPlanView.udtEye = VecMake(static_cast<float>(x), static_cast<float>(y), 250);
}

void SetLookAtFromPlan(frmMain&, double x, double y) {
  PlanFrame().udtPlanView.udtAimPoint = VecMake(static_cast<float>(x), static_cast<float>(y), 0);
}

void ReleasePlanOpenGL(frmMain&) { ReleasePlanSceneResources(PlanFrame().udtPlanView); }

void ShowPreviousViewButtons(frmMain& main, bool visible) {
  auto* column = main.findChild<QWidget*>("fraPlotButtons");
  if (column == nullptr)
    return;
  for (const char* name : {"Image3", "Label2"})
    if (auto* control = column->findChild<QWidget*>(name))
      control->setVisible(visible);
}

void JoinPlan3DControls(frmMain& main) { ControlsOf(main); }

} // namespace tessaly
