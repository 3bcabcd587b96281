#include "views/plan_3d_mouse.h"

#include "common/shared_state.h"
#include "common/vector_intersections.h"
#include "platform/picture_box.h"
#include "render/pick_ray.h"
#include "services/main_frame.h"
#include "views/camera_mouse.h"
#include "views/plan_3d_mouse_cursors.h"
#include "views/plan_mouse.h"
#include "views/plan_mouse_readout.h"
#include "views/plan_view.h"
#include "views/plan_view_frame.h"

namespace tessaly {

namespace {

PictureScale3D ScaleOf(const platform::PictureBox& plotter) {
  return {plotter.ScaleLeft(), plotter.ScaleTop(), plotter.ScaleWidth(), plotter.ScaleHeight()};
}

} // namespace

Plan3DMouse::Plan3DMouse() : QObject(&TheMainFrame().Window()) { setObjectName("Plan3DMouse"); }

udtVector Plan3DMouse::GrabSpherePick(float x, float y) {
  PlanViewState& view = PlanFrame().udtPlanView;
  // The pick ray is un-projected with the last frame's matrices; without the view's
  // context there is no ray, and the sphere is missed.
  udtVector ray{};
  if (MakeOpenGLCurrent(view.udtGLTarget)) {
    // The picture's pixel is taken from its right edge, and the ray routine counts rows
    // from the top where the 3-D scale counts them from the bottom: the ray runs through
    // the point mirrored about the picture's centre, so the scene follows the mouse.
    ray = PickRayDirection(static_cast<float>(PlanFrame().Plotter->ScaleWidth() - x), y);
  }
  udtPickRay = ray;
  return RaySphereHit(view.udtEye, ray, view.udtLookAt, GrabRadius(view.udtEye, view.udtLookAt));
}

void Plan3DMouse::MouseDown(int button, int shift, float x, float y) {
  PlanViewState& view = PlanFrame().udtPlanView;
  if (shift == kCtrlKey) {
    // The Draw menu's 3-D items place the eye or the look-at point here.
    view.sngMouseDownX = x;
    view.sngMouseDownY = y;
    return;
  }
  if (shift != 0 || (button != kLeftButton && button != kRightButton))
    return;
  udtGrabPoint = GrabSpherePick(x, y);
}

void Plan3DMouse::MouseMove(int button, int shift, float x, float y) {
  if (shift != 0)
    return;
  if (PlanFrame().udtPlanView.bytCameraSpeed == kCameraAtRest) {
    if (button == kLeftButton || button == kRightButton) {
      udtDragPoint = GrabSpherePick(x, y);
      DragStep(button);
    }
  } else {
    ShowSteerPointer(x, y);
  }
  // The custom pointer: the steering icon loaded last, the arrow before any.
  PlanFrame().Plotter->setCursor(has_mouse_icon ? MouseIcon : QCursor(Qt::ArrowCursor));
}

void Plan3DMouse::DragStep(int button) {
  PlanViewState& view = PlanFrame().udtPlanView;
  udtPickRay = VecSub(udtDragPoint, udtGrabPoint);
  const CameraDragStep step =
      button == kLeftButton ? SwingStep(view.udtEye, udtGrabPoint, udtDragPoint)
                            : DollyStep(view.udtEye, view.udtLookAt, udtGrabPoint, udtDragPoint,
                                        Shared().udtPlotSettings.sngEyeDistanceUnit);
  udtGrabPoint = step.grab;
  if (!step.applied)
    return;
  view.udtEye = step.eye;
  Redraw();
}

void Plan3DMouse::ShowSteerPointer(float x, float y) {
  const SteerPointer pointer =
      ChooseSteerPointer(ScaleOf(*PlanFrame().Plotter), x, y, bytSteerCursor);
  if (!pointer.load)
    return;
  MouseIcon = CursorFromImage(SteeringCursorImage(Shared().strAppPath, pointer.code));
  has_mouse_icon = true;
  if (pointer.code != kCentreCross)
    bytSteerCursor = pointer.code;
}

void Plan3DMouse::MouseUp(int, int shift, float x, float y) {
  PlanViewState& view = PlanFrame().udtPlanView;
  const platform::PictureBox& plotter = *PlanFrame().Plotter;
  if (shift == kCtrlKey) {
    const double aspect = static_cast<double>(plotter.height()) / plotter.width();
    view.udtLookAt = AimAtGround(view.udtEye, view.udtLookAt, ScaleOf(plotter), x, y, aspect);
    view.udtAimPoint = view.udtLookAt;
    Redraw();
  } else if (shift == 0 && view.bytCameraSpeed != kCameraAtRest) {
    // The glide's next tick draws the new direction.
    view.udtLookAt =
        SteerLookAt(view.udtEye, view.udtLookAt, ScaleOf(plotter), x, y, view.bytCameraSpeed);
    view.udtAimPoint = view.udtLookAt;
  }
}

void Plan3DMouse::ClearMouseIcon() {
  MouseIcon = QCursor();
  has_mouse_icon = false;
}

void Plan3DMouse::Redraw() { DrawAllCloseUp(); }

Plan3DMouse& Plan3DMouseOf() {
  if (auto* mouse = TheMainFrame().Window().findChild<Plan3DMouse*>("Plan3DMouse",
                                                                    Qt::FindDirectChildrenOnly))
    return *mouse;
  return *new Plan3DMouse;
}

void Plotter3DMouse(PlanMouseEvent event, int button, int shift, float x, float y) {
  Plan3DMouse& mouse = Plan3DMouseOf();
  switch (event) {
  case PlanMouseEvent::Down:
    mouse.MouseDown(button, shift, x, y);
    break;
  case PlanMouseEvent::Move:
    mouse.MouseMove(button, shift, x, y);
    break;
  case PlanMouseEvent::Up:
    mouse.MouseUp(button, shift, x, y);
    break;
  }
}

} // namespace tessaly
