// The mouse on the editor's 3-D picture: drags move the eye, a Ctrl click aims or steers,
// and while flying the pointer shows the direction from the picture's centre.
#include <exception>

#include <QMouseEvent>

#include "common/shared_state.h"
#include "platform/picture_box.h"
#include "render/gl_target.h"
#include "render/pick_ray.h"
#include "scatterers/close_up_mouse.h"
#include "scatterers/frmPlateScatCreate.h"
#include "scatterers/scat_close_up_input.h"
#include "views/plan_3d_mouse_cursors.h"

namespace tessaly {

namespace {

constexpr float kStandstill = 10;

class SidePlotMouse : public QObject {
public:
  explicit SidePlotMouse(frmPlateScatCreate& editor) : QObject(&editor), editor_(editor) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
      return QObject::eventFilter(watched, event);
    platform::PictureBox& plot = *editor_.SidePlot;
    const auto& mouse = static_cast<QMouseEvent&>(*event);
    const QPointF at = mouse.position();
    const auto x = static_cast<float>(
        plot.ScaleLeft() + plot.ScaleX(at.x(), platform::kScalePixels, platform::kScaleUser));
    const auto y = static_cast<float>(
        plot.ScaleTop() + plot.ScaleY(at.y(), platform::kScalePixels, platform::kScaleUser));
    const uint8_t shift = CloseUpShiftOf(mouse.modifiers());
    if (type == QEvent::MouseButtonPress)
      editor_.SidePlot_MouseDown(CloseUpButtonsOf(mouse.button()), shift, x, y);
    else if (type == QEvent::MouseMove)
      editor_.SidePlot_MouseMove(CloseUpButtonsOf(mouse.buttons()), shift, x, y);
    else
      editor_.SidePlot_MouseUp(CloseUpButtonsOf(mouse.button()), shift, x, y);
    return true;
  }

private:
  frmPlateScatCreate& editor_;
};

PictureScale3D ScaleOf(const platform::PictureBox& plot) {
  return {plot.ScaleLeft(), plot.ScaleTop(), plot.ScaleWidth(), plot.ScaleHeight()};
}

} // namespace

void WatchSidePlotMouse(frmPlateScatCreate& editor) {
  editor.SidePlot->setMouseTracking(true);
  editor.SidePlot->installEventFilter(new SidePlotMouse(editor));
}

udtVector frmPlateScatCreate::SidePlotGrab(float x, float y) {
  // The ray is un-projected with the matrices of the last 3-D picture; without the editor's
  // context there is no ray and the grab sphere is missed. The picture's pixel is taken
  // from its right edge while the ray counts rows from the top: the ray runs through the
  // point mirrored about the centre, so the scene follows the mouse.
  udtVector ray{};
  if (MakeOpenGLCurrent(gl_))
    ray = PickRayDirection(static_cast<float>(SidePlot->ScaleWidth() - x), y);
  return CloseUpGrabPoint(CameraState(), ray);
}

void frmPlateScatCreate::SidePlot_MouseDown(int button, uint8_t shift, float x, float y) {
  if (shift != 0 || (button != kCloseUpLeftButton && button != kCloseUpRightButton))
    return;
  udtDragPrevHit = SidePlotGrab(x, y);
}

void frmPlateScatCreate::ShowSteerPointer(float x, float y) {
  const SteerPointer pointer = ChooseSteerPointer(ScaleOf(*SidePlot), x, y,
                                                  side_cross_shown_ ? kCentreCross : bytSideCursor);
  if (!pointer.load)
    return;
  SidePlot->setCursor(CursorFromImage(SteeringCursorImage(Shared().strAppPath, pointer.code)));
  side_cross_shown_ = pointer.code == kCentreCross;
  if (!side_cross_shown_)
    bytSideCursor = pointer.code;
}

void frmPlateScatCreate::SidePlot_MouseMove(int button, uint8_t shift, float x, float y) {
  try {
    if (!View.view_3d_ready)
      return;
    if (sngFlySpeed != kStandstill)
      ShowSteerPointer(x, y);
    if (shift != 0 || (button != kCloseUpLeftButton && button != kCloseUpRightButton))
      return;
    const udtVector hit = SidePlotGrab(x, y);
    CloseUpCameraState camera = CameraState();
    const CameraDragStep step =
        CloseUpDragStep(button == kCloseUpLeftButton ? CloseUpDrag::Swing : CloseUpDrag::Dolly,
                        camera, udtDragPrevHit, hit, Shared().udtPlotSettings.sngEyeDistanceUnit);
    udtDragPrevHit = step.grab;
    if (!step.applied)
      return;
    KeepCamera(camera);
    RedrawCompleteRows();
  } catch (const std::exception&) {
    // A pick without valid matrices or a dolly without a distance unit: the move ends with
    // the plain pointer and nothing redrawn.
    SidePlot->unsetCursor();
    side_cross_shown_ = false;
  }
}

void frmPlateScatCreate::SidePlot_MouseUp(int button, uint8_t shift, float x, float y) {
  if (button != kCloseUpLeftButton || shift != kCloseUpCtrlKey)
    return;
  CloseUpCameraState camera = CameraState();
  CloseUpAimClick(camera, ScaleOf(*SidePlot), x, y,
                  static_cast<double>(Plotter->height()) / Plotter->width());
  KeepCamera(camera);
  RedrawCompleteRows();
}

} // namespace tessaly
