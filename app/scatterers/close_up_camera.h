// The camera of the scatterer editor's 3-D close-up: the eye and look-at point the scene is
// drawn from, the orbit pad, the fly-through, the keys that step the distance and the turn
// of the line of sight. Lengths in the table's unit, z up; bearings clockwise from +y.
#pragma once

#include <cstdint>

#include "common/vector3.h"
#include "views/joystick.h"

namespace tessaly {

// The camera as the editor keeps it between redraws. `udtEye` and `udtLookAt` are the
// camera of the last picture; the sng values are what the controls move, copied into the
// camera at the next redraw.
struct CloseUpCameraState {
  udtVector udtEye{200, 200, 200};
  udtVector udtLookAt{20, 20, 0};
  float sngEyeX = 0, sngEyeY = 0, sngEyeZ = 0;
  float sngLookAtX = 0, sngLookAtY = 0, sngLookAtZ = 5;
  float sngFlySpeed = 10; // 10 is standstill; a fly step moves speed - 10 along the sight
  uint8_t bytFlyMode = 0; // 1 while the fly timer runs
};

// The camera of a redraw: an eye on the look-at point moves to (500, 500, 500), the look-at
// point is taken from the controls. False when the eye stands straight above or below the
// look-at point: no camera has an up direction there and the picture is not redrawn.
bool NormaliseCloseUpCamera(CloseUpCameraState& camera);

struct CloseUpPadOutcome {
  bool redraw = false;   // the pad acted; false when it ended without a change
  bool timer_on = false; // the fly timer's state after a click on the speed row
  bool speed_row = false;
  bool stopped = false; // the stop button: the plan's pointer becomes the I-beam
};

// One click on the orbit pad in the zone the shared pad layout gives (JoystickRegionAt). The
// speed row acts in every state; the upper zones move the eye about the look-at point only
// at standstill. An eye straight above the look-at point has no bearing: nothing changes.
CloseUpPadOutcome ApplyCloseUpPad(JoystickRegion zone, CloseUpCameraState& camera);

enum class CloseUpFlyResult { Idle, Moved, Stopped };

// One fly-through step: eye and look-at point move together by speed - 10 along the line of
// sight. An eye on the look-at point has no line of sight, and a step down that would take the
// eye below a height of 1 leaves the ground behind: the flight stops there (speed 10, fly mode 0)
// and the camera stays.
CloseUpFlyResult CloseUpFlyStep(CloseUpCameraState& camera);

// The comma (2, farther by 50) and period (3, nearer by 50, not below 50) keys: the eye
// keeps its bearing and elevation. False, with nothing changed, for an eye straight above
// the look-at point.
bool CloseUpOrbitStep(int index, CloseUpCameraState& camera);

// Turns the line of sight about the eye by 2 degrees: 1 left, 0 right, 5 down, 6 up (the
// elevation stays within +-90). Other values leave it.
void TurnCloseUpLookAt(uint8_t direction, CloseUpCameraState& camera);

} // namespace tessaly
