/*
 * Keeps the plan's annotations and works out their geometry: aircraft outlines, the place of a
 * flyout's text and the ordering of a line's coordinates. An annotation is held as two points, and
 * the direction used is the bearing from point 2 back to point 1. Outlines come from fixed
 * half-tables, scaled to the distance between the points and mirrored about the heading. Only
 * RecordAnnotation changes the view's state; the other functions work from their arguments.
 */
#include "views/plan_annotations.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "common/geometry.h"
#include "services/aircraft_outline.h"

namespace tessaly {

namespace {

constexpr uint32_t kAnnotationOnDark = 0xC0FFFF;
constexpr uint32_t kAnnotationOnWhite = 0xFF0000;

// Outline points of the real aircraft: radius in feet from its midpoint and angle in radians
// from the nose direction, from the nose (angle 0) to the tail (angle pi).
struct OutlinePoint {
  double radius_ft;
  double angle_rad;
};

// The points follow the outline from nose to tail, not rising angles: 1.947264 is followed by
// 1.884432. Each table covers one half, and the other half is its mirror image.
constexpr OutlinePoint k727[] = {
    {76.48, 0.000000}, {73, 0.045204},    {53.97, 0.146084}, {25.23, 0.316777}, {60.08, 1.794199},
    {65.19, 1.947264}, {24.26, 1.884432}, {9.57, 2.177473},  {16.16, 2.597224}, {19.28, 2.370332},
    {34.86, 2.800206}, {35.53, 2.990971}, {49.13, 3.095167}, {67.67, 2.837033}, {73.74, 2.862864},
    {64.58, 3.114017}, {72.84, 3.141593}};
constexpr OutlinePoint k747[] = {
    {115.4, 0.000000},  {110.37, 0.046600}, {80.14, 0.141895},  {55.63, 0.205076},
    {46.83, 0.854513},  {55.28, 0.693245},  {61.35, 0.805120},  {49.6, 1.101303},
    {65.36, 1.531701},  {66.69, 1.366418},  {76.02, 1.391726},  {74.96, 1.635897},
    {108.19, 1.880418}, {113.93, 1.990024}, {43.25, 1.786868},  {11.33, 1.570796},
    {50.74, 2.916445},  {77.62, 3.048567},  {111.45, 2.802301}, {120.23, 2.827957},
    {105.14, 3.117682}, {115.4, 3.141593}};
constexpr OutlinePoint k767[] = {
    {79.59, 0.000000}, {72.99, 0.069639}, {59.87, 0.141895}, {27.58, 0.312239}, {26.77, 0.965342},
    {34.25, 0.697783}, {40.22, 0.859924}, {31.87, 1.274265}, {81.99, 1.853365}, {83.64, 1.943773},
    {25.79, 1.975538}, {13.22, 2.446428}, {42.34, 2.940182}, {53.66, 3.030939}, {78.94, 2.745228},
    {84.43, 2.772281}, {72.84, 3.114191}, {79.59, 3.141593}};

struct AircraftTable {
  std::string_view type;
  std::span<const OutlinePoint> points;
};

AircraftTable TableOf(uint8_t kind) {
  switch (kind) {
  case kDraw727:
    return {"727", k727};
  case kDraw747:
    return {"747", k747};
  // Every kind other than the 727 and the 747 gets the 767 table.
  default:
    return {"767", k767};
  }
}

// Bearing of point 1 seen from point 2, clockwise from +y; a click gives 90 degrees.
double BearingOfRelease(double x1, double y1, double x2, double y2) {
  // The differences run from point 2 to point 1: with point 1 at (0, 100) and point 2 at (0, 0)
  // the bearing is 0.
  return AngleOfDelta(y1 - y2, x1 - x2);
}

// Whole numbers with halves to even, as the picture's text measures are rounded.
double Whole(double value) { return std::nearbyint(value); }

} // namespace

uint32_t AnnotationColour(uint8_t dark_on_white) {
  return dark_on_white == 1 ? kAnnotationOnWhite : kAnnotationOnDark;
}

uint8_t RecordAnnotation(PlanViewState& view, uint8_t kind, float x1, float y1, float x2,
                         float y2) {
  // The count rises before it is used, so slots start at 1 and kMaxAnnotations is itself a valid
  // index. Once the list is full the count stays, and each new annotation overwrites the last
  // slot.
  if (view.bytAnnotationCount < kMaxAnnotations)
    ++view.bytAnnotationCount;
  const uint8_t n = view.bytAnnotationCount;
  view.sngAnnotationX1[n] = x1;
  view.sngAnnotationY1[n] = y1;
  view.sngAnnotationX2[n] = x2;
  view.sngAnnotationY2[n] = y2;
  view.bytAnnotationKind[n] = kind;
  return n;
}

AircraftOutline AircraftOutlinePoints(uint8_t kind, double x1, double y1, double x2, double y2) {
  const AircraftTable table = TableOf(kind);
  AircraftOutline outline;
  const double length = std::hypot(x2 - x1, y2 - y1);
  outline.heading_rad = BearingOfRelease(x1, y1, x2, y2);
  const PlanPoint middle{(x2 - x1) / 2 + x1, (y2 - y1) / 2 + y1};
  // Feet become plan units here. When both points coincide the length is 0, so the scale is 0 and
  // the whole outline falls on the midpoint.
  const double scale = length / AircraftLength(table.type);
  for (const OutlinePoint& point : table.points) {
    const double r = scale * point.radius_ft;
    // Adding and subtracting the same angle mirrors the point about the heading. At angle 0, the
    // nose, both sides give the same point.
    const double right = outline.heading_rad + point.angle_rad;
    const double left = outline.heading_rad - point.angle_rad;
    outline.right_side.push_back({middle.x + r * std::sin(right), middle.y + r * std::cos(right)});
    outline.left_side.push_back({middle.x + r * std::sin(left), middle.y + r * std::cos(left)});
  }
  return outline;
}

PlanPoint FlyoutTextCorner(double x1, double y1, double x2, double y2, double text_width,
                           double text_height) {
  const double length = std::hypot(x2 - x1, y2 - y1);
  const double theta = BearingOfRelease(x1, y1, x2, y2);
  // Text sizes may come in negative from a scale that runs upwards, so only their magnitude is
  // used.
  const double hT = Whole(std::fabs(text_height));
  const double hh = Whole(hT * 0.5);
  const double wT = Whole(std::fabs(text_width));
  // Half the text's width and height, each with a margin added, bound the offset of the text's
  // centre. A text 40 by 10 gives hh = 5, a = 20 + 5 = 25 and b = 7.5, rounded to 8.
  const double a = Whole(wT * 0.5 + hh);
  const double b = Whole(hh * 0.5 + hh);
  const double r = std::sqrt(a * a + b * b);
  // Going the full length from point 2 along the bearing arrives at point 1, where the text is
  // attached.
  const double px = x2 + length * std::sin(theta);
  const double py = y2 + length * std::cos(theta);
  const double ox = std::clamp(r * std::sin(theta), -a, a);
  const double oy = std::clamp(r * std::cos(theta), -b, b);
  // From the text's centre to its left edge and upper side. With point 1 at (0, 100), point 2 at
  // (0, 0) and that 40 by 10 text, r is about 26.2, oy is held to 8, and the corner is (0 - 20,
  // 100 + 8 + 5) = (-20, 113).
  return {px + ox - wT * 0.5, py + oy + hT * 0.5};
}

// Orders each axis separately, in place, so that point 1 ends with the larger x and the larger y:
// (1, 5) and (4, 2) become (4, 5) and (1, 2). Equal values stay as they are.
void MoveLineObject(double& x1, double& y1, double& x2, double& y2) {
  if (x2 > x1)
    std::swap(x1, x2);
  if (y2 > y1)
    std::swap(y1, y2);
}

} // namespace tessaly
