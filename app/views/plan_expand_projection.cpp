/*
 * Sets the OpenGL depth state, viewport and matrices for the view's current pixel size.
 */
#include "views/plan_expand_projection.h"

#include <GL/gl.h>

#include "render/matrix4.h"
#include "views/plan_view_state.h"

namespace tessaly {

namespace {

constexpr double kFieldOfViewDeg = 35;
constexpr double kNearPlane = 5;
constexpr double kFarPlane = 3000000;

} // namespace

void SetProvisionalProjection(const PlanViewState& view) {
  const int32_t width_px = view.lngViewWidthPx;
  const int32_t height_px = view.lngViewHeightPx;
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_DITHER);
  glDepthFunc(GL_LESS);
  glViewport(0, 0, width_px, height_px);
  // The cast avoids integer division: 877 x 588 gives 1.49, not 1. A zero height falls back to 1
  // instead of dividing by zero.
  const double aspect = height_px != 0 ? static_cast<double>(width_px) / height_px : 1;
  const udtVector& eye = view.udtEye;
  const udtVector& at = view.udtLookAt;
  // The camera's look-at is folded into the projection matrix, which is why the model-view can
  // stay the identity.
  const Matrix4 projection =
      MultiplyMatrices(PerspectiveMatrix(kFieldOfViewDeg, aspect, kNearPlane, kFarPlane),
                       LookAtMatrix({eye.x, eye.y, eye.z}, {at.x, at.y, at.z}, {0, 0, 1}));
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixd(projection.data());
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

} // namespace tessaly
