// The 3-D scene shown on the main window's plan picture: rendered into the view's
// off-screen target at the picture's size and copied onto it.
#include <cstring>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include "common/run_time_error.h"
#include "common/shared_state.h"
#include "platform/picture_box.h"
#include "render/gl_target.h"
#include "views/plan_scene_3d.h"
#include "views/plan_view_frame.h"
#include "views/plan_view_layers.h"

namespace tessaly {

namespace {

// The target's rows run bottom-up in blue, green, red, reserved order, which is a 32-bit
// RGB image turned upside down.
QImage FrameImage(const GlTarget& target) {
  QImage image(target.width_px, target.height_px, QImage::Format_RGB32);
  const auto row_bytes = static_cast<std::size_t>(target.width_px) * 4;
  for (int32_t row = 0; row < target.height_px; ++row)
    std::memcpy(image.scanLine(target.height_px - 1 - row),
                target.pixels.data() + static_cast<std::size_t>(row) * row_bytes, row_bytes);
  return image;
}

} // namespace

void DrawPlanScene3D() {
  platform::PictureBox& plotter = *PlanFrame().Plotter;
  if (!plotter.isVisible()) {
    plotter.setVisible(true);
    QCoreApplication::processEvents();
  }
  PlanViewState& view = PlanFrame().udtPlanView;
  if (!MakeOpenGLCurrent(view.udtGLTarget))
    RaiseRunTimeError(kErrInvalidObjectUse);
  const int32_t width_px = plotter.PixelWidth();
  const int32_t height_px = plotter.PixelHeight();
  RenderPlanScene3D(view, Shared(), width_px, height_px);
  // The 3-D mouse handlers work in the picture's pixels, origin at the bottom left.
  plotter.ScaleLeft(0);
  plotter.ScaleWidth(width_px);
  plotter.ScaleHeight(-height_px);
  plotter.ScaleTop(height_px);
  if (ReadTargetPixels(view.udtGLTarget) == nullptr)
    RaiseRunTimeError(kErrInvalidObjectUse);
  plotter.hDC().drawImage(QRect(0, 0, width_px, height_px), FrameImage(view.udtGLTarget));
}

} // namespace tessaly
