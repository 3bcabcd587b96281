/*
 * Turns the scenario and its course array into plain lists of strips, spheres and segments, then
 * issues those lists to OpenGL. FacilityDrawingOf makes no OpenGL calls, so the geometry can be
 * examined without a context, while DrawFacilityGL needs a current one. A VOR fills only the
 * strips, and other navaids fill only the spheres and arrows. Draw3DArray runs both steps on the
 * shared records and remembers in the view state which overflow it has reported, so that redraws
 * do not repeat the message.
 */
#include "views/plan_array_3d.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "render/gl_primitives.h"
#include "common/platform_hooks.h"
#include "common/shared_state.h"
#include "views/plan_view_state.h"

namespace tessaly {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kTwoPi = 6.28318530717958;
constexpr double kDegToRad = 0.017453292519943278;
// Element marker sizes in feet.
constexpr double kSphereRadiusFt = 5;
constexpr double kShaftLengthFt = 20;
constexpr double kBarbLengthFt = 10;
constexpr int16_t kSphereSlices = 10;
constexpr int32_t kElementColour = 0x225555; // Windows colour value

udtVector Point(double x, double y, double z) {
  return VecMake(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

void AddVorStation(const ScenarioRecord& scenario, FacilityDrawing& drawing) {
  const double cx = static_cast<float>(scenario.StationEast);
  const double cy = static_cast<float>(scenario.StationNorth);
  const double cz = static_cast<float>(scenario.GroundElevation);
  const double radius = scenario.CounterpoiseRadius;
  const double top = cz + scenario.CounterpoiseHeight;
  // Half the side of the square shelter. With a radius of 20 the walls stand 10 from the centre
  // and the corners about 14.1, so the shelter stays under the disc.
  const double q = radius * 0.5;
  const udtVector shelter = VecMake(0.3f, 0.3f, 0.3f);
  // Each wall: its two top corners, then the two bottom corners below them.
  const double walls[4][4] = {{-q, q, q, q}, {q, -q, -q, -q}, {q, -q, q, q}, {-q, q, -q, -q}};
  // A triangle strip needs its corners in zigzag order: top, top, bottom, bottom gives two
  // triangles that fill the wall. Going round the edge instead would fold the strip over itself.
  for (const auto& wall : walls)
    drawing.strips.push_back(
        {shelter,
         {Point(cx + wall[0], cy + wall[1], top), Point(cx + wall[2], cy + wall[3], top),
          Point(cx + wall[0], cy + wall[1], cz), Point(cx + wall[2], cy + wall[3], cz)}});
  const double q2 = radius * 0.05;
  const udtVector apex = Point(cx, cy, top + scenario.AntennaHeight);
  // The apex comes back after each corner. Triangles that hold it twice have no area, and those
  // between two neighbouring corners form the antenna's faces.
  drawing.strips.push_back(
      {VecMake(0.2f, 0.2f, 0.2f),
       {Point(cx - q2, cy - q2, top), apex, Point(cx + q2, cy - q2, top), apex,
        Point(cx + q2, cy + q2, top), apex, Point(cx - q2, cy + q2, top), apex}});
  FacilityStrip disc{VecMake(0.25f, 0.25f, 0.25f), {Point(cx, cy, top)}};
  // Each step adds a sector of 18 degrees, so k from 0 to 19 closes the circle. A further pass at
  // k = 20, if rounding admits it, only repeats the first sector. Centre and rim points recur
  // between sectors so that the joining triangles collapse to nothing.
  for (int k = 0; k * kPi / 10 <= kTwoPi; ++k) {
    const double t = k * kPi / 10;
    disc.vertices.push_back(Point(cx, cy, top));
    disc.vertices.push_back(Point(cx + radius * std::cos(t), cy + radius * std::sin(t), top));
    disc.vertices.push_back(
        Point(cx + radius * std::cos(t + kPi / 10), cy + radius * std::sin(t + kPi / 10), top));
  }
  drawing.strips.push_back(std::move(disc));
}

// The angle runs counter-clockwise from +x, and the height stays that of the starting point.
udtVector Offset(const udtVector& from, double length, double angle_rad) {
  return Point(from.x + length * std::cos(angle_rad), from.y + length * std::sin(angle_rad),
               from.z);
}

void AddElements(const ScenarioRecord& scenario, const AntennaArrayRecord& course_array,
                 double feet_per_unit, FacilityDrawing& drawing) {
  // The cap keeps k inside the record's arrays. A count of zero or less draws nothing.
  const int32_t count = std::min<int32_t>(scenario.CourseElementCount, kMaxArrayElements);
  // The two rotations add up and apply to the whole array: 30 and 60 degrees point every arrow
  // along +y.
  const double direction =
      (scenario.CourseArrayRotationDeg + scenario.CourseElementRotationDeg) * kDegToRad;
  for (int32_t k = 0; k < count; ++k) {
    // feet_per_unit must not be zero. At 2, an element at 100 feet lands at 50 and its sphere has
    // a radius of 2.5.
    const udtVector centre =
        Point(course_array.ElemX[k] / feet_per_unit, course_array.ElemY[k] / feet_per_unit,
              course_array.ElemZ[k] / feet_per_unit);
    drawing.spheres.push_back({centre, kSphereRadiusFt / feet_per_unit});
    const udtVector tip = Offset(centre, kShaftLengthFt / feet_per_unit, direction);
    drawing.arrows.push_back({centre, tip});
    // Turning 135 degrees either way from the shaft leads back from the tip. For an arrow along
    // +x, each barb ends about 7.07 feet behind the tip and as far to one side.
    for (double barb_deg : {135.0, -135.0})
      drawing.arrows.push_back(
          {tip, Offset(tip, kBarbLengthFt / feet_per_unit, direction + barb_deg * kDegToRad)});
  }
}

void ColourTracking(bool on) {
  if (on) {
    // The mode is chosen before tracking is enabled, because enabling it at once copies the
    // current colour into the tracked material properties.
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
  } else {
    glDisable(GL_COLOR_MATERIAL);
  }
}

} // namespace

FacilityDrawing FacilityDrawingOf(const ScenarioRecord& scenario,
                                  const AntennaArrayRecord& course_array, double feet_per_unit) {
  FacilityDrawing drawing;
  if (scenario.NavaidType == kNavaidVor) {
    AddVorStation(scenario, drawing);
  } else {
    // Kept uncapped so that Draw3DArray can tell when elements were left out. A VOR leaves it at
    // zero.
    drawing.elements_listed = scenario.CourseElementCount;
    AddElements(scenario, course_array, feet_per_unit, drawing);
  }
  return drawing;
}

void DrawFacilityGL(const FacilityDrawing& drawing) {
  ColourTracking(true);
  glMaterialf(GL_FRONT, GL_SHININESS, 0.5f);
  for (const FacilityStrip& strip : drawing.strips) {
    glColor3f(strip.colour.x, strip.colour.y, strip.colour.z);
    glBegin(GL_TRIANGLE_STRIP);
    glNormal3f(0, 0, 1);
    for (const udtVector& v : strip.vertices)
      glVertex3f(v.x, v.y, v.z);
    glEnd();
  }
  for (const FacilitySphere& sphere : drawing.spheres)
    DrawSphereGL(sphere.centre, sphere.radius, kSphereSlices, 0, 0, kTwoPi, -kPi / 2, kPi / 2, 0,
                 kElementColour);
  if (!drawing.arrows.empty()) {
    // Set again so that the white of the arrows does not depend on the state DrawSphereGL leaves
    // behind.
    ColourTracking(true);
    glColor3f(1, 1, 1);
    glBegin(GL_LINES);
    glNormal3f(0, 0, 1);
    for (const FacilitySegment& segment : drawing.arrows) {
      glVertex3f(segment.from.x, segment.from.y, segment.from.z);
      glVertex3f(segment.to.x, segment.to.y, segment.to.z);
    }
    glEnd();
  }
  // Turned off so that later glColor calls do not change the material of other objects.
  ColourTracking(false);
}

void Draw3DArray(PlanViewState& view, const SharedState& shared, int32_t /*lngColor*/) {
  const FacilityDrawing drawing = FacilityDrawingOf(shared.udtScenario, shared.udtAntennaArray[0],
                                                    shared.udtRunSettings.dblFeetPerUnit);
  DrawFacilityGL(drawing);
  // A list of 101 elements fits, while 102 is reported. Clearing the key means a later overflow is
  // reported again, even for the same file.
  if (drawing.elements_listed <= kMaxArrayElements) {
    view.strArrayOverflowReported.clear();
    return;
  }
  // The count is part of the key, so a changed list in the same file gets a new message.
  const std::string scenario_key =
      shared.strCurrentDatFile + "|" + std::to_string(drawing.elements_listed);
  if (view.strArrayOverflowReported == scenario_key)
    return;
  // Stored before the box opens, so a redraw while it is open would not raise a second one.
  view.strArrayOverflowReported = scenario_key;
  ShowPlatformMessageBox("The course array lists " + std::to_string(drawing.elements_listed) +
                             " elements; the 3-D view draws the first " +
                             std::to_string(kMaxArrayElements) + ", as many as an array holds.",
                         "");
}

} // namespace tessaly
