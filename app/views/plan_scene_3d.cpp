#include "views/plan_scene_3d.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "common/run_time_error.h"
#include "common/shared_state.h"
#include "render/gl_primitives.h"
#include "render/gl_target.h"
#include "render/gl_textures.h"
#include "render/matrix4.h"
#include "views/plan_array_3d.h"
#include "views/plan_scene_3d_faces.h"
#include "views/plan_view_state.h"

namespace tessaly {

namespace {

constexpr double kFieldOfViewDeg = 35;
constexpr double kRadiansPerDegree = 0.017453292519943278;
constexpr double kNearPlane = 10;
constexpr double kFarPlane = 60500;
// The sky as the scene's light shows it: 0x38ACEC under the full ambient light and the sun.
constexpr int32_t kSkyColour = 0x4EF0FF;
// The ground as the scene shows it: 0x113311 in the sun, four tenths over the green of the
// clear colour.
constexpr int32_t kGroundColour = 0x2E692E;
constexpr float kRunwaySurface = 0.1f;
constexpr float kStripeHeight = 0.6f;
constexpr int32_t kRunwayColour = 0x333333;
constexpr float kAxisLift = 0.2f;
constexpr float kAxisReach = 25000;
constexpr float kSubtractOffset = 0.1f;
constexpr int32_t kSubtractColour = 0xFF0000;
constexpr float kMinEyeCoordinate = 0.0001f;

bool IsIlsFamily(uint8_t navaid) { return IsLocalizerKind(navaid) || navaid == kNavaidGlideSlope; }

// A quad whose corners are listed in drawing order: the face routine draws its arguments
// from the last to the first.
udtVector Face(std::array<udtVector, 4> corners, int32_t fill, int32_t outline, float alpha) {
  float nx = 0, ny = 0, nz = 0;
  DrawScatterersGL(corners[3], corners[2], corners[1], corners[0], fill, outline, nx, ny, nz,
                   alpha);
  return VecMake(nx, ny, nz);
}

void SetUpCamera(const PlanViewState& view, int32_t width_px, int32_t height_px) {
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_DITHER);
  glViewport(0, 0, width_px, height_px);
  glMatrixMode(GL_PROJECTION);
  const Matrix4 projection = PerspectiveMatrix(
      kFieldOfViewDeg, static_cast<double>(width_px) / height_px, kNearPlane, kFarPlane);
  glLoadMatrixd(projection.data());
  glMatrixMode(GL_MODELVIEW);
  const udtVector& eye = view.udtEye;
  const udtVector& at = view.udtLookAt;
  const Matrix4 camera = LookAtMatrix({eye.x, eye.y, eye.z}, {at.x, at.y, at.z}, {0, 0, 1});
  glLoadMatrixd(camera.data());
  glClearColor(0.2f, 0.4f, 0.2f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glShadeModel(GL_SMOOTH);
  glDepthFunc(GL_LEQUAL);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  const GLfloat white[] = {1, 1, 1, 1};
  const GLfloat overhead[] = {30, 30, 150, 0}; // directional, from high in the south-west
  const GLfloat down[] = {0, 0, -1};
  glLightfv(GL_LIGHT0, GL_AMBIENT, white);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
  glLightfv(GL_LIGHT0, GL_SPECULAR, white);
  glLightfv(GL_LIGHT0, GL_POSITION, overhead);
  glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, down);
  glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, 90);
}

void Colour(int32_t rgb) { glColor3ub((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255); }

// A band of the picture between two heights in normalised picture units (-1 the bottom row,
// 1 the top).
void Band(double bottom, double top, int32_t colour) {
  Colour(colour);
  glBegin(GL_QUADS);
  glVertex2d(-1, bottom);
  glVertex2d(1, bottom);
  glVertex2d(1, top);
  glVertex2d(-1, top);
  glEnd();
}

// Sky above the horizon and ground below it, behind everything else, wherever the eye
// stands and however far it looks: a ground or sky of finite size shows its edges. With the
// camera's up direction vertical the horizon is a level line of the picture: level sight
// lines, at the pitch of the line of sight above it, meet the picture tan(pitch) / tan(half
// the field of view) of its half-height above the middle.
void DrawSkyAndGround(const udtVector& eye, const udtVector& at) {
  const double dx = at.x - eye.x;
  const double dy = at.y - eye.y;
  const double dz = at.z - eye.z;
  const double pitch = std::atan2(dz, std::sqrt(dx * dx + dy * dy));
  const double horizon =
      std::clamp(-std::tan(pitch) / std::tan(kFieldOfViewDeg / 2 * kRadiansPerDegree), -1.0, 1.0);
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  // An eye below the ground sees the ground's underside above the horizon.
  const bool below_ground = eye.z < 0;
  Band(horizon, 1, below_ground ? kGroundColour : kSkyColour);
  Band(-1, horizon, kGroundColour);
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopAttrib();
}

void DrawRunway(const PlanViewState& view, const ScenarioRecord& scenario) {
  const auto length = static_cast<float>(scenario.RunwayLength);
  const float half_width = scenario.RunwayWidth / 2;
  const float s = kRunwaySurface;
  const udtVector a{-length, half_width, s}, b{-length, -half_width, s}, c{0, -half_width, s},
      d{0, half_width, s};
  glLineWidth(1);
  if (view.lngTextureCount != 0) {
    float nx = 0, ny = 0, nz = 0;
    DrawTexturedQuadsGL(a, b, c, d, kRunwayTexture, nx, ny, nz);
    return;
  }
  Face({a, b, c, d}, kRunwayColour, 0x000000, 1);
  const float z = kStripeHeight;
  udtVector p1{-length, 1, z}, p2{-length, -1, z}, p3{0, -1, z}, p4{0, 1, z};
  float nx = 0, ny = 0, nz = 0;
  DrawScatterersGL(p1, p2, p3, p4, 0xFFFFFF, 0x000000, nx, ny, nz, 1);
}

// Drawn with colour tracking on, which the caller enables; switched off after.
void DrawAxes(const udtVector& eye, float height) {
  glColor3f(0.25f, 0.25f, 0.25f);
  glNormal3f(0, 0, 1);
  glLineWidth(5);
  const float ends[4][2] = {{0, eye.y + kAxisReach},
                            {0, eye.y - kAxisReach},
                            {eye.x + kAxisReach, 0},
                            {eye.x - kAxisReach, 0}};
  glBegin(GL_LINES);
  for (const auto& end : ends) {
    glVertex3f(end[0], end[1], height);
    glVertex3f(0, 0, height);
  }
  glEnd();
  glDisable(GL_COLOR_MATERIAL);
  glShadeModel(GL_SMOOTH);
  glLineWidth(1);
}

void DrawScatterers(PlanViewState& view, double feet_per_unit) {
  std::vector<udtScatOutline>& outlines = view.udtPlanOutlines.udtOutlines;
  for (const SceneShape& shape : ScattererShapes(outlines, feet_per_unit)) {
    if (shape.wire)
      DrawOutlineGL(shape.corners[0], shape.corners[1], shape.colour, 1);
    else
      Face(shape.corners, shape.colour, 0x000000, 1);
  }
  glLineWidth(1);
  // A subtract plate is marked red on its face and 0.1 in front of and behind it, so the red
  // wins over the plate's own colour from either side.
  for (const auto& face : SubtractFaces(outlines, feet_per_unit)) {
    const udtVector normal = Face(face, kSubtractColour, 0x000000, 1);
    for (float side : {kSubtractOffset, -kSubtractOffset}) {
      std::array<udtVector, 4> moved = face;
      for (udtVector& corner : moved)
        corner = VecAdd(corner, VecScale(normal, side));
      Face(moved, kSubtractColour, 0x000000, 1);
    }
  }
}

} // namespace

void RenderPlanScene3D(PlanViewState& view, SharedState& shared, int32_t width_px,
                       int32_t height_px) {
  udtVector& eye = view.udtEye;
  if (!(eye.x >= kMinEyeCoordinate || eye.y >= kMinEyeCoordinate || eye.z >= kMinEyeCoordinate)) {
    eye = VecMake(1000, 1000, 50);
    view.udtAimPoint = VecMake(0, 0, 0);
  }
  view.udtLookAt = view.udtAimPoint;
  if (eye.x == view.udtLookAt.x && eye.y == view.udtLookAt.y)
    RaiseRunTimeError(kErrInvalidArgument);
  if (width_px < 1 || height_px < 1)
    RaiseRunTimeError(kErrDivisionByZero);
  view.lngViewWidthPx = width_px;
  view.lngViewHeightPx = height_px;
  SetUpCamera(view, width_px, height_px);
  udtOutlineStore& store = view.udtPlanOutlines;
  store.dblMinX = 0;
  store.sngMaxX = static_cast<float>(width_px);
  store.dblMinY = 0;
  store.sngMaxY = static_cast<float>(height_px);

  DrawSkyAndGround(eye, view.udtLookAt);
  const bool ils = IsIlsFamily(shared.udtScenario.NavaidType);
  const float surface = ils ? kRunwaySurface : 0;
  // The axes go down before the runway: seen from afar the depth buffer cannot tell them
  // apart, and the later drawing wins, so the runway stays visible over its centre line.
  glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
  glEnable(GL_COLOR_MATERIAL);
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 0.5f);
  DrawAxes(eye, surface + kAxisLift);
  if (ils)
    DrawRunway(view, shared.udtScenario);
  Draw3DArray(view, shared, 255);
  const double feet_per_unit = shared.udtRunSettings.dblFeetPerUnit;
  DrawScatterers(view, feet_per_unit);
  Draw3DArray(view, shared, 255);
  glFlush();
}

void ReleasePlanSceneResources(PlanViewState& view) {
  if (view.udtGLTarget.context != nullptr && !view.lngTextureIds.empty() &&
      MakeOpenGLCurrent(view.udtGLTarget))
    glDeleteTextures(static_cast<GLsizei>(view.lngTextureIds.size()), view.lngTextureIds.data());
  view.lngTextureIds.clear();
  view.lngTextureCount = 0;
  DisableOpenGL(view.udtGLTarget);
}

} // namespace tessaly
