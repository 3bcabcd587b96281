// The 3-D stage of the scatterer editor's close-up: the rows as a lit perspective scene over
// ground and runway, rendered off screen and shown on SidePlot laid over the plan.
#include "scatterers/scat_close_up_3d.h"

#include <GL/gl.h>

#include <cstring>

#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include "common/shared_state.h"
#include "platform/flex_grid.h"
#include "platform/picture_box.h"
#include "render/gl_picture_target.h"
#include "render/gl_primitives.h"
#include "render/gl_textures.h"
#include "render/matrix4.h"
#include "scatterers/close_up_camera.h"
#include "scatterers/close_up_scene.h"
#include "scatterers/frmPlateScatCreate.h"

namespace tessaly {

namespace {

constexpr uint8_t kVorNavaid = 2;
constexpr uint8_t kTacanNavaid = 3;
constexpr double kFieldOfViewDeg = 35;
constexpr double kNearPlane = 10;
constexpr double kFarPlane = 60500;
constexpr float kGroundHalf = 3000000;
constexpr float kBandFoot = 0.5f;
constexpr float kAxisReach = 100000;
constexpr float kSheetOffset = 0.1f;

class OpenGlTargets : public ScatEditorTargetMaker {
public:
  bool MakeTarget(platform::PictureBox& picture, GlTarget& target) override {
    return EnableOpenGL(picture, target, 0, 0);
  }
};

udtVector Face(udtVector p1, udtVector p2, udtVector p3, udtVector p4, int32_t fill) {
  float nx = 0, ny = 0, nz = 0;
  DrawScatterersGL(p1, p2, p3, p4, fill, kCloseUpOutline, nx, ny, nz, 1);
  return VecMake(nx, ny, nz);
}

// The same as Face, the caller's corners coming back moved along their normals.
void FaceInPlace(CloseUpQuad& c, int32_t fill) {
  float nx = 0, ny = 0, nz = 0;
  DrawScatterersGL(c[0], c[1], c[2], c[3], fill, kCloseUpOutline, nx, ny, nz, 1);
}

udtVector Lowered(const udtVector& p) { return VecMake(p.x, p.y, kBandFoot); }

void SetUpScene(const udtVector& eye, const udtVector& at, int32_t width_px, int32_t height_px,
                double aspect) {
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_DITHER);
  glDepthFunc(GL_LESS);
  glViewport(0, 0, width_px, height_px);
  glMatrixMode(GL_PROJECTION);
  const Matrix4 projection = PerspectiveMatrix(kFieldOfViewDeg, aspect, kNearPlane, kFarPlane);
  glLoadMatrixd(projection.data());
  glMatrixMode(GL_MODELVIEW);
  const Matrix4 camera = LookAtMatrix({eye.x, eye.y, eye.z}, {at.x, at.y, at.z}, {0, 0, 1});
  glLoadMatrixd(camera.data());
  glClearColor(0, 0.8f, 1, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glShadeModel(GL_SMOOTH);
  glDepthFunc(GL_LEQUAL);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  const GLfloat white[] = {1, 1, 1, 1};
  const GLfloat overhead[] = {30, 30, 150, 0}; // directional
  const GLfloat down[] = {0, 0, -1};
  glLightfv(GL_LIGHT0, GL_AMBIENT, white);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
  glLightfv(GL_LIGHT0, GL_SPECULAR, white);
  glLightfv(GL_LIGHT0, GL_POSITION, overhead);
  glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, down);
  glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, 90);
}

// The runway, textured or dark with its white centre stripe, and its four edge bands from
// the corners the drawing left.
void DrawRunway(double length, bool textured) {
  glLineWidth(1);
  CloseUpQuad c = CloseUpRunwayCorners(length);
  if (textured) {
    float nx = 0, ny = 0, nz = 0;
    DrawTexturedQuadsGL(c[0], c[1], c[2], c[3], kRunwayTexture, nx, ny, nz);
  } else {
    CloseUpQuad runway{c[3], c[2], c[1], c[0]};
    FaceInPlace(runway, kCloseUpRunway);
    CloseUpQuad stripe = CloseUpStripeCorners(length);
    CloseUpQuad stripe_args{stripe[3], stripe[2], stripe[1], stripe[0]};
    FaceInPlace(stripe_args, kCloseUpStripe);
    c = {stripe_args[3], stripe_args[2], stripe_args[1], stripe_args[0]};
  }
  const std::array<std::array<int, 2>, 4> pairs{{{2, 3}, {0, 3}, {1, 0}, {2, 1}}};
  for (const auto& pair : pairs) {
    const udtVector& a = c[static_cast<std::size_t>(pair[0])];
    const udtVector& b = c[static_cast<std::size_t>(pair[1])];
    Face(a, Lowered(a), Lowered(b), b, kCloseUpRunway);
  }
}

void DrawAxes(float za, double runway_length) {
  glColor3f(1, 1, 1);
  glNormal3f(0, 0, 1);
  glLineWidth(5);
  glBegin(GL_LINES);
  glVertex3f(0, kAxisReach, za);
  glVertex3f(0, 0, za);
  glVertex3f(0, -kAxisReach, za);
  glVertex3f(0, 0, za);
  glVertex3f(kAxisReach, 0, za);
  glVertex3f(0, 0, za);
  glVertex3f(static_cast<float>(-runway_length), 0, za);
  glVertex3f(-kAxisReach, 0, za);
  glEnd();
  glShadeModel(GL_SMOOTH);
  glLineWidth(1);
}

void DrawItems(const std::vector<CloseUpSceneItem>& items) {
  for (const CloseUpSceneItem& item : items) {
    switch (item.kind) {
    case CloseUpSceneItem::Kind::Face: {
      CloseUpQuad c = item.corners;
      FaceInPlace(c, item.colour);
      break;
    }
    case CloseUpSceneItem::Kind::Wire:
      DrawOutlineGL(item.corners[0], item.corners[1], item.colour, 1);
      break;
    case CloseUpSceneItem::Kind::SubtractedSheets: {
      glLineWidth(1);
      const CloseUpQuad& c = item.corners;
      const udtVector n = VecScale(Face(c[0], c[1], c[2], c[3], item.colour), kSheetOffset);
      const udtVector back = VecScale(n, -1);
      Face(VecAdd(c[0], n), VecAdd(c[1], n), VecAdd(c[2], n), VecAdd(c[3], n), item.colour);
      Face(VecAdd(c[0], back), VecAdd(c[1], back), VecAdd(c[2], back), VecAdd(c[3], back),
           item.colour);
      break;
    }
    }
  }
}

// The target's rows run bottom-up in blue, green, red, reserved order.
QImage FrameImage(const GlTarget& target) {
  QImage image(target.width_px, target.height_px, QImage::Format_RGB32);
  const auto row_bytes = static_cast<std::size_t>(target.width_px) * 4;
  for (int32_t row = 0; row < target.height_px; ++row)
    std::memcpy(image.scanLine(target.height_px - 1 - row),
                target.pixels.data() + static_cast<std::size_t>(row) * row_bytes, row_bytes);
  return image;
}

} // namespace

ScatEditorTargetMaker& OpenGlScatEditorTargets() {
  static OpenGlTargets maker;
  return maker;
}

void frmPlateScatCreate::DrawCloseUp3D(CloseUpRows& rows) {
  // Without a surface there is nothing to draw into; the switch keeps the plan then.
  if (!chkSideView->isChecked() || !View.view_3d_ready)
    return;
  SidePlot->AutoRedraw(true);
  SidePlot->setGeometry(Plotter->geometry());
  if (SidePlot->isHidden()) {
    SidePlot->show();
    SidePlot->raise();
    QCoreApplication::processEvents();
  }
  CloseUpCameraState camera = CameraState();
  const bool camera_ok = NormaliseCloseUpCamera(camera);
  KeepCamera(camera);
  if (!camera_ok)
    return; // straight above the look-at point: the previous picture stays
  const int32_t width_px = SidePlot->PixelWidth();
  const int32_t height_px = SidePlot->PixelHeight();
  if (width_px <= 0 || height_px <= 0 || gl_.width_px <= 0 || gl_.height_px <= 0)
    return;
  // Other windows keep contexts of their own; this picture is drawn only in the editor's.
  if (!MakeOpenGLCurrent(gl_))
    return;
  SetUpScene(camera.udtEye, camera.udtLookAt, gl_.width_px, gl_.height_px,
             static_cast<double>(width_px) / height_px);
  // The 3-D mouse works in the picture's pixels, origin at the bottom left.
  SidePlot->ScaleLeft(0);
  SidePlot->ScaleWidth(width_px);
  SidePlot->ScaleHeight(-height_px);
  SidePlot->ScaleTop(height_px);

  glLineWidth(0.00001f);
  // The ground lies under everything, yet its depth, interpolated across a quad millions of
  // units wide in a 16-bit buffer, would hide a runway 1.1 above it from a few hundred units
  // away: it is painted without depth, and what follows covers it.
  glDepthMask(GL_FALSE);
  Face(VecMake(kGroundHalf, kGroundHalf, -1), VecMake(-kGroundHalf, kGroundHalf, -1),
       VecMake(-kGroundHalf, -kGroundHalf, -1), VecMake(kGroundHalf, -kGroundHalf, -1),
       kCloseUpGround);
  glDepthMask(GL_TRUE);
  const ScenarioRecord& scenario = Shared().udtScenario;
  const bool runway = scenario.NavaidType != kVorNavaid && scenario.NavaidType != kTacanNavaid;
  if (runway)
    DrawRunway(scenario.RunwayLength, !textures_.empty());
  DrawAxes(runway ? kCloseUpRunwayHeight + 0.2f : 0.2f, scenario.RunwayLength);
  DrawItems(CloseUpSceneItems(rows.records, grdScat->Row()));
  glLineWidth(1);

  if (ReadTargetPixels(gl_) == nullptr)
    return;
  SidePlot->show();
  SidePlot->hDC().drawImage(QRect(0, 0, width_px, height_px), FrameImage(gl_));
  SidePlot->Refresh();
}

void frmPlateScatCreate::RebuildOpenGL() {
  if (MakeOpenGLCurrent(gl_) && !textures_.empty())
    glDeleteTextures(1, textures_.data());
  textures_.clear();
  DisableOpenGL(gl_);
  if (!TheScatEditorTargetMaker().MakeTarget(*Plotter, gl_)) {
    View.view_3d_ready = false;
    return;
  }
  LoadTextures(Shared().strAppPath, textures_);
}

} // namespace tessaly
