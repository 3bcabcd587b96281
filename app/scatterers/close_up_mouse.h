// The mouse on the editor's 3-D close-up: a press grabs the scene on a sphere about the
// look-at point, a left drag swings the eye with half the grab point's movement, a right
// drag moves it nearer or farther, and a Ctrl click aims the view at the ground there or,
// while flying, steers the flight. The rules are those of the plan's 3-D camera; what
// differs here is which of the editor's camera values each step reads and writes.
#pragma once

#include "common/vector3.h"
#include "scatterers/close_up_camera.h"
#include "views/camera_mouse.h"

namespace tessaly {

// The picture's width is seen 4 units ahead: the edge of the close-up turns the sight by
// atan(2.05 / 4), about 27 degrees.
constexpr double kCloseUpSightDepth = 4;

// Where a pick ray from the eye meets the grab sphere (half the eye distance across, about
// the look-at point); the intersection routines' miss when it passes by.
udtVector CloseUpGrabPoint(const CloseUpCameraState& camera, const udtVector& pick_direction);

enum class CloseUpDrag { Swing, Dolly };

// One move of a drag from the grab point `grab` to the new one `hit`: the camera's eye moves
// when the step applied (a miss of either pick skips it). `distance_unit` is the dolly's
// step (the plot setting, 50 from the start-up).
CameraDragStep CloseUpDragStep(CloseUpDrag drag, CloseUpCameraState& camera, const udtVector& grab,
                               const udtVector& hit, float distance_unit);

// A Ctrl click at (x, y) on the picture: at standstill the look-at point goes to the ground
// seen there (a sight that meets no ground ahead keeps it), while flying the flight turns
// towards the click. `height_over_width` is the picture's aspect.
void CloseUpAimClick(CloseUpCameraState& camera, const PictureScale3D& scale, double x, double y,
                     double height_over_width);

} // namespace tessaly
