// The 3-D view's on-screen joystick and camera glide: which control a click on the joystick
// picture hits, what it does to the camera, and one step of the glide.
#pragma once

#include <cstdint>

#include "common/vector3.h"

namespace tessaly {

// The joystick picture's size in pixels; the regions below are laid out on it.
constexpr int kJoystickWidthPx = 93;
constexpr int kJoystickHeightPx = 90;

enum class JoystickRegion {
  None,
  Slower,
  Stop,
  Faster,
  Closer,
  Farther,
  OrbitLeft,  // azimuth + 5 degrees
  OrbitRight, // azimuth - 5 degrees
  Up,
  Down,
};

// The first region of the layout containing the pixel (x to the right, y down).
JoystickRegion JoystickRegionAt(double x_px, double y_px);

struct Camera3D {
  udtVector eye;
  udtVector look_at; // the look-at point of the last frame
  udtVector aim;     // where the user aims; travels with the eye while gliding
  uint8_t speed = 10;
};

struct JoystickOutcome {
  bool redraw = false;    // the eye moved: read the panel and redraw
  bool timer_on = false;  // the glide timer runs (speed not at rest); set by the speed row
  bool speed_row = false; // the click was on the speed row
  bool stopped = false;   // the stop button: the pointer becomes the I-beam
};

// Applies a click. The speed row acts always; the orbit, distance and tilt controls only
// while the camera is still, turning the eye about the look-at point. Stop puts the
// look-at point where the line of sight meets the ground ahead, and keeps it when the
// sight is level or upward.
JoystickOutcome ApplyJoystick(JoystickRegion region, Camera3D& camera);

// One tick of the glide: eye and aim move (speed - 10) units along the line of sight.
// False (nothing moved) when the camera is still or the eye stands on the aim point.
bool GlideStep(Camera3D& camera);

} // namespace tessaly
