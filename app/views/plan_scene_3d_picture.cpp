// The 3-D scene shown on the main window's plan picture: rendered into the view's
// off-screen target at the picture's size and copied onto it.
#include <cstring>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include "common/run_time_error.h"
#include "common/shared_state.h"
#include "platform/picture_box.h"
#include "render/gl_target.h"
#include "render/gl_textures.h"
#include "views/plan_3d_toggle.h"
#include "views/plan_scene_3d.h"
#include "views/plan_site_frame.h"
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
  const int32_t width_px = plotter.PixelWidth();
  const int32_t height_px = plotter.PixelHeight();
  SharedState& shared = Shared();
  // The picture no longer has the target's size (the joystick's frame took room below it,
  // the window was resized): a frame of the old size stretched onto it would show a band of
  // the clear colour, so the target is made again at the picture's size.
  if (view.udtGLTarget.context != nullptr &&
      (view.udtGLTarget.width_px != width_px || view.udtGLTarget.height_px != height_px) &&
      width_px > 0 && height_px > 0) {
    ReleasePlanSceneResources(view);
    if (!ThePlanTargetMaker().MakeTarget(plotter, view.udtGLTarget))
      RaiseRunTimeError(kErrInvalidObjectUse);
    view.lngTextureCount = LoadTextures(shared.strAppPath, view.lngTextureIds);
  }
  if (!MakeOpenGLCurrent(view.udtGLTarget))
    RaiseRunTimeError(kErrInvalidObjectUse);
  // A camera left from another scenario shows nothing of this site either.
  if ((view.bytFrameSite != 0 || view.strCameraScenario != shared.strCurrentDatFile) &&
      width_px > 0 && height_px > 0) {
    view.bytFrameSite = 0;
    const uint8_t navaid = shared.udtScenario.NavaidType;
    const SiteCamera camera = FrameSite(
        SiteBoxOf(view.udtPlanOutlines, shared.udtScenario, shared.udtRunSettings.dblFeetPerUnit),
        static_cast<double>(width_px) / height_px,
        IsLocalizerKind(navaid) || navaid == kNavaidGlideSlope);
    view.udtEye = camera.eye;
    view.udtAimPoint = camera.aim;
    view.udtLookAt = camera.aim;
  }
  view.strCameraScenario = shared.strCurrentDatFile;
  // The grid's scale means nothing in a perspective picture.
  PlanFrame().lblPlotScale->clear();
  RenderPlanScene3D(view, shared, width_px, height_px);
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
