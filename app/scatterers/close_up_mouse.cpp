/*
 * Turns mouse input on the 3-D close-up into camera changes, leaving the geometry to shared ray,
 * swing, dolly and aiming routines. A drag takes a grab point first and then moves the eye step by
 * step; a click moves the look-at point, by one rule at standstill and another in flight.
 */
#include "scatterers/close_up_mouse.h"

#include <algorithm>
#include <cmath>

#include "common/vector_intersections.h"

namespace tessaly {

namespace {

constexpr float kStandstill = 10;

// Both copies of the look-at point change together, or a reader of the sng fields would get the
// old aim.
void KeepLookAt(CloseUpCameraState& camera, const udtVector& look_at) {
  camera.udtLookAt = look_at;
  camera.sngLookAtX = look_at.x;
  camera.sngLookAtY = look_at.y;
  camera.sngLookAtZ = look_at.z;
}

} // namespace

udtVector CloseUpGrabPoint(const CloseUpCameraState& camera, const udtVector& pick_direction) {
  return RaySphereHit(camera.udtEye, pick_direction, camera.udtLookAt,
                      GrabRadius(camera.udtEye, camera.udtLookAt));
}

CameraDragStep CloseUpDragStep(CloseUpDrag drag, CloseUpCameraState& camera, const udtVector& grab,
                               const udtVector& hit, float distance_unit) {
  const CameraDragStep step =
      drag == CloseUpDrag::Swing
          ? SwingStep(camera.udtEye, grab, hit)
          : DollyStep(camera.udtEye, camera.udtLookAt, grab, hit, distance_unit);
  // A missed pick leaves the eye alone, and the caller can tell from the returned step.
  if (step.applied)
    camera.udtEye = step.eye;
  return step;
}

void CloseUpAimClick(CloseUpCameraState& camera, const PictureScale3D& scale, double x, double y,
                     double height_over_width) {
  if (camera.sngFlySpeed == kStandstill) {
    // The aim starts from the camera the controls hold, which the last redraw made.
    camera.udtEye = VecMake(camera.sngEyeX, camera.sngEyeY, camera.sngEyeZ);
    const udtVector look_at = VecMake(camera.sngLookAtX, camera.sngLookAtY, camera.sngLookAtZ);
    KeepLookAt(camera, AimAtGround(camera.udtEye, look_at, scale, x, y, height_over_width,
                                   kCloseUpSightDepth));
    return;
  }
  // The pad sets whole speeds from 0 up; the steering counts in those steps.
  const auto speed = static_cast<uint8_t>(std::clamp(std::lround(camera.sngFlySpeed), 0L, 255L));
  // The flight moves udtEye itself, so here it is not reloaded from the sng fields.
  KeepLookAt(camera, SteerLookAt(camera.udtEye, camera.udtLookAt, scale, x, y, speed));
}

} // namespace tessaly
