/*
 * Reads the viewport and both matrices from OpenGL on each call and unprojects one pixel at the
 * two ends of the depth range. An OpenGL context must therefore be current, with the matrices the
 * scene was drawn with still loaded.
 */
#include "render/pick_ray.h"

#include <GL/gl.h>

#include "render/matrix4.h"

namespace tessaly {

udtVector PickRayDirection(float x, float y) {
  Viewport viewport{};
  Matrix4 modelview{};
  Matrix4 projection{};
  glGetIntegerv(GL_VIEWPORT, viewport.data());
  glGetDoublev(GL_MODELVIEW_MATRIX, modelview.data());
  glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
  // Window rows count from the bottom.
  const double window_y = static_cast<double>(viewport[3]) - y;
  const auto near_point = UnProjectPoint({x, window_y, 0}, modelview, projection, viewport);
  const auto far_point = UnProjectPoint({x, window_y, 1}, modelview, projection, viewport);
  if (!near_point || !far_point)
    return {};
  return {static_cast<float>(far_point->x - near_point->x),
          static_cast<float>(far_point->y - near_point->y),
          static_cast<float>(far_point->z - near_point->z)};
}

} // namespace tessaly
