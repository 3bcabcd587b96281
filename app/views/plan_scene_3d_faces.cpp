/*
 * Turns outline records into corner points for the 3-D scene. ScattererShapes picks a builder by
 * record kind, and the builders place the ends on the plan, convert heights through SceneHeight
 * and append to one list. SubtractFaces builds the marking faces separately. It expects
 * ScattererShapes to have run first on the same records, because that call clears the sign codes
 * of wires.
 */
#include "views/plan_scene_3d_faces.h"

#include <cmath>

#include "common/geometry.h"

namespace tessaly {

namespace {

constexpr double kDegToRad = 0.017453292519943278;
constexpr double kHalfPi = 1.570796326794895;

// Indexed by material code, so the order matters; the loop bound in MaterialColour must match the
// last index.
constexpr int32_t kMaterialColours[] = {
    0xBBBBBB, // steel
    0xDDDDDD, // aluminum
    0xAAAAAA, // concrete
    0x800000, // brick
    0xBBBBBB, // vinyl
    0x80FFFF, // glass
    0xDDAAAA, // plexiglas
    0x004080, // wood
    0x004000, // trees
    0x404040, // rock
    0x577988, // soil
};

bool IsWire(const udtScatOutline& outline) {
  return outline.bytKind == kOutlineIlsWire || outline.bytKind == kOutlineVorWire;
}

udtVector At(double x, double y, double z) {
  return VecMake(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

// The record's end points placed on the plan, single precision as the scene keeps them.
struct PlacedEnds {
  float x1, y1, x2, y2;
};

PlacedEnds EndsOf(const udtScatOutline& o) {
  return {static_cast<float>(o.dblOffsetX + o.dblX1), static_cast<float>(o.dblOffsetY + o.dblY1),
          static_cast<float>(o.dblOffsetX + o.dblX2), static_cast<float>(o.dblOffsetY + o.dblY2)};
}

void AddCylinder(const udtScatOutline& o, double feet_per_unit, int32_t colour,
                 std::vector<SceneShape>& shapes) {
  const PlacedEnds ends = EndsOf(o);
  const double bottom = SceneHeight(o, o.dblBaseElev, feet_per_unit) + o.dblOffsetZ;
  const double top = bottom + SceneHeight(o, o.dblHeight, feet_per_unit);
  // Rim point k of 15 at height z, around end 1 as the centre. A sector from 0 to 90 degrees
  // advances 6 degrees per step, and k = 15 lands exactly on the sector's end. The product is
  // already a double when divided, so nothing is truncated.
  const auto rim = [&](int k, double z) {
    const double a =
        (o.dblSectorStart + (o.dblSectorEnd - o.dblSectorStart) * k / kCylinderFaces) * kDegToRad;
    return At(ends.x1 + o.dblRadius * std::cos(a), ends.y1 + o.dblRadius * std::sin(a), z);
  };
  // Neighbouring faces share the rim points at k + 1, which leaves no gap between them.
  for (int k = 0; k < kCylinderFaces; ++k)
    shapes.push_back(
        {false, {rim(k, bottom), rim(k, top), rim(k + 1, top), rim(k + 1, bottom)}, colour});
}

void AddWire(const udtScatOutline& o, double feet_per_unit, int32_t colour,
             std::vector<SceneShape>& shapes) {
  const PlacedEnds ends = EndsOf(o);
  SceneShape wire{true, {}, colour};
  wire.corners[0] = At(ends.x1, ends.y1, SceneHeight(o, o.dblHeight, feet_per_unit) + o.dblOffsetZ);
  wire.corners[1] =
      At(ends.x2, ends.y2, SceneHeight(o, o.dblHeight2, feet_per_unit) + o.dblOffsetZ);
  shapes.push_back(wire);
}

// A tilted plate leans over to the left of the way from end 1 to end 2: its top edge moves
// by height x sin(tilt) across the plate and rises by height x cos(tilt).
void AddPlate(const udtScatOutline& o, double feet_per_unit, int32_t colour,
              std::vector<SceneShape>& shapes) {
  const PlacedEnds ends = EndsOf(o);
  const double bottom = o.dblOffsetZ + SceneHeight(o, o.dblBaseElev, feet_per_unit);
  const double height = SceneHeight(o, o.dblHeight, feet_per_unit);
  double dx = 0;
  double dy = 0;
  double top = bottom + height;
  if (o.dblTilt != 0) {
    const double tilt = o.dblTilt * kDegToRad;
    const double across = height * std::sin(tilt);
    // AngleOfDelta measures from the y axis toward the x axis, so taking off a quarter turn points
    // to the plate's left. For a plate running along +x the angle is 90 degrees and the lean 0:
    // the top edge moves toward +y.
    const double lean = AngleOfDelta(static_cast<double>(ends.y2) - ends.y1,
                                     static_cast<double>(ends.x2) - ends.x1) -
                        kHalfPi;
    dx = across * std::sin(lean);
    dy = across * std::cos(lean);
    top = bottom + height * std::cos(tilt);
  }
  shapes.push_back({false,
                    {At(ends.x1, ends.y1, bottom), At(ends.x1 + dx, ends.y1 + dy, top),
                     At(ends.x2 + dx, ends.y2 + dy, top), At(ends.x2, ends.y2, bottom)},
                    colour});
}

} // namespace

int32_t MaterialColour(double material, int32_t previous) {
  // Exact comparison, so a fractional code such as 2.5 matches nothing and falls through to the
  // previous colour.
  for (int code = 0; code <= 10; ++code)
    if (material == code)
      return kMaterialColours[code];
  return previous;
}

double SceneHeight(const udtScatOutline& outline, double height, double feet_per_unit) {
  // Only heights go through here; callers add dblOffsetZ unconverted, which treats it as display
  // units for both forms.
  const bool card_form = outline.bytKind == kOutlineIlsPlate || outline.bytKind == kOutlineIlsWire;
  return card_form ? height / feet_per_unit : height;
}

std::vector<SceneShape> ScattererShapes(std::vector<udtScatOutline>& outlines,
                                        double feet_per_unit) {
  std::vector<SceneShape> shapes;
  // Carried from one used record to the next; black applies if the first has an unknown material.
  // Unused records are skipped before the lookup and do not affect it.
  int32_t colour = 0;
  for (udtScatOutline& o : outlines) {
    // Must stay ahead of the use check, so that unused wires are cleared too. It writes to the
    // caller's records.
    if (IsWire(o))
      o.dblSignCode = 0;
    if (o.bytUse == 0)
      continue;
    colour = MaterialColour(o.dblMaterial, colour);
    if (o.bytKind == kOutlineVorCylinder)
      AddCylinder(o, feet_per_unit, colour, shapes);
    else if (IsWire(o))
      AddWire(o, feet_per_unit, colour, shapes);
    else
      AddPlate(o, feet_per_unit, colour, shapes);
  }
  return shapes;
}

std::vector<std::array<udtVector, 4>> SubtractFaces(const std::vector<udtScatOutline>& outlines,
                                                    double feet_per_unit) {
  std::vector<std::array<udtVector, 4>> faces;
  for (const udtScatOutline& o : outlines) {
    // Tilt is ignored from here on, so the face coincides with the drawn plate when the tilt is 0.
    if (o.dblSignCode != 1 || o.bytUse == 0)
      continue;
    const PlacedEnds ends = EndsOf(o);
    const double bottom = SceneHeight(o, o.dblBaseElev, feet_per_unit) + o.dblOffsetZ;
    const double top = bottom + SceneHeight(o, o.dblHeight, feet_per_unit);
    faces.push_back({At(ends.x1, ends.y1, bottom), At(ends.x1, ends.y1, top),
                     At(ends.x2, ends.y2, top), At(ends.x2, ends.y2, bottom)});
  }
  return faces;
}

} // namespace tessaly
