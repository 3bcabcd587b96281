// The 3-D view's camera under the mouse: the drag that swings the eye about the look-at
// point, the drag that moves it nearer or farther along the line of sight, the Ctrl click
// that aims at the ground, the click that steers a gliding camera, and the steering arrow
// chosen by the mouse's bearing from the picture's centre. Lengths in plan units, z up.
#pragma once

#include <cstdint>

#include "common/vector3.h"

namespace tessaly {

// The picture's user scale in 3-D: pixels with the origin at the bottom left (top is the
// height in pixels, height its negative), as every 3-D redraw sets it.
struct PictureScale3D {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

// The grab sphere is centred on the look-at point, half the eye's distance across.
double GrabRadius(const udtVector& eye, const udtVector& look_at);

// The intersection routines' miss (999999 in every coordinate).
bool IsMissedHit(const udtVector& point);

// One step of a drag. A step whose old or new pick missed the grab sphere moves nothing
// and asks no redraw; the grab point then follows the new pick only when that one hit.
struct CameraDragStep {
  bool applied = false;
  udtVector eye;
  udtVector grab; // the grab point of the next step
};

// Left drag: the eye moves by half the drag vector (at most 1000 long) and never below
// height 10.
CameraDragStep SwingStep(const udtVector& eye, const udtVector& grab, const udtVector& drag);

// Right drag: the eye's distance from the look-at point, in steps of `distance_unit` and
// never counted beyond 60760, grows by a 25th of the drag's rise; an eye that would drop
// below height 5 stays where it was (the step still counts as applied: the view redraws).
// A unit of 0 raises the division-by-zero error.
CameraDragStep DollyStep(const udtVector& eye, const udtVector& look_at, const udtVector& grab,
                         const udtVector& drag, float distance_unit);

// Ctrl release at (x, y): turns the line of sight toward the mouse (the picture's half width
// of 2.05 units is seen `sight_depth` units ahead, so the plan's picture spans about
// 2 x atan(0.41) across; `height_over_width` is the picture's aspect) and returns where it
// meets the ground. A sight that does not meet the ground ahead of the eye keeps the
// look-at point.
udtVector AimAtGround(const udtVector& eye, const udtVector& look_at, const PictureScale3D& scale,
                      double x, double y, double height_over_width, double sight_depth = 5);

// Release while gliding: the edges of the picture turn the sight 20 degrees left or right
// and 10 degrees up or down, pitch kept within 89 degrees; the new look-at point lies 10
// units farther per speed step above rest (nearer below it, but never at or behind the eye).
udtVector SteerLookAt(const udtVector& eye, const udtVector& look_at, const PictureScale3D& scale,
                      double x, double y, uint8_t camera_speed);

// The steering arrows: codes 1 to 9 by the bearing (degrees clockwise from straight up),
// 9 being the upward arrow again past 350 degrees.
uint8_t SteerCursorCode(double bearing_deg);
// The cursor file's name in the program's Graphics folder; code 0 is the centre cross.
const char* SteerCursorFile(uint8_t code);
constexpr uint8_t kCentreCross = 0;

// What a move of a gliding camera's mouse shows: the centre cross within 5 % of the
// picture's height of its centre (loaded at every move, the stored code kept), else the
// arrow of the bearing, loaded only when its code differs from the stored one.
struct SteerPointer {
  bool load = false;
  uint8_t code = kCentreCross; // kCentreCross for the cross
};
SteerPointer ChooseSteerPointer(const PictureScale3D& scale, double x, double y,
                                uint8_t stored_code);

} // namespace tessaly
