/*
 * Turns the row records into a list of coloured shapes, with no drawing calls of its own.
 * CloseUpSceneItems walks the records twice: the first pass emits cylinders, wires and added
 * plates and clears the subtract flag of wires, and the second emits the plates still flagged. The
 * passes therefore cannot be swapped or run on their own. Each pass keeps the order it is given,
 * so the records should arrive already sorted.
 */
#include "scatterers/close_up_scene.h"

#include <cmath>

#include "common/geometry.h"

namespace tessaly {

namespace {

constexpr double kDegToRad = 0.017453292519943278;
constexpr double kQuarterTurn = 1.570796326794895;
constexpr int kCylinderFacets = 15;
constexpr float kRunwayHalfWidth = 100;
constexpr float kStripeHalfWidth = 1;
// At the runway's own height the two surfaces would coincide and could flicker in a depth-tested
// view.
constexpr float kStripeLift = 0.5f;

// Indexed by the material number, so the order must match it. The bytes are 0x00RRGGBB, the
// reverse of the plan's colours.
constexpr std::array<int32_t, 11> kMaterialColours{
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

// Compared with bytKind, which carries the editor mode, so these numbers must agree with the
// editor's mode constants.
constexpr uint8_t kIlsWire = 2;
constexpr uint8_t kVorCylinder = 4;
constexpr uint8_t kVorWire = 5;
constexpr uint8_t kHiddenIn3D = 2;

udtVector Point(double x, double y, double z) {
  return VecMake(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

// The strip runs along negative x: a length of 3000 spans x from -3000 to 0. The corners go round
// the edge, as a quad needs.
CloseUpQuad StripAt(double length, float half_width, float height) {
  const float l = static_cast<float>(-length);
  return {VecMake(l, half_width, height), VecMake(l, -half_width, height),
          VecMake(0, -half_width, height), VecMake(0, half_width, height)};
}

// The point of a cylinder's rim at angle a (degrees from +x toward +y) and height z.
udtVector RimPoint(const CloseUpRowRecord& record, float a_deg, float z) {
  const float x = static_cast<float>(record.dblX1);
  const float y = static_cast<float>(record.dblY1);
  const float radius = static_cast<float>(record.dblRadius);
  // The rotation is added in degrees before conversion: sector angle 0 with rotation 90 gives the
  // point at (x, y + radius).
  const double angle = (a_deg + static_cast<float>(record.dblRotation)) * kDegToRad;
  return Point(x + radius * std::cos(angle), y + radius * std::sin(angle), z);
}

void AddCylinder(const CloseUpRowRecord& record, int32_t colour,
                 std::vector<CloseUpSceneItem>& items) {
  const float start = static_cast<float>(record.dblSectorStart);
  // A sector from 0 to 360 gives steps of 24 degrees. Only the side wall is built; top and bottom
  // get no face.
  const float step = (static_cast<float>(record.dblSectorEnd) - start) / kCylinderFacets;
  const float bottom = static_cast<float>(record.dblBottom);
  const float top = bottom + static_cast<float>(record.dblHeight);
  for (int f = 0; f < kCylinderFacets; ++f) {
    // Each angle is worked out from the index, not summed up, so neighbouring facets share the
    // same edge without a gap.
    const float a0 = start + static_cast<float>(f) * step;
    const float a1 = start + static_cast<float>(f + 1) * step;
    items.push_back({CloseUpSceneItem::Kind::Face,
                     {RimPoint(record, a1, bottom), RimPoint(record, a1, top),
                      RimPoint(record, a0, top), RimPoint(record, a0, bottom)},
                     colour});
  }
}

// B2, T2, T1, B1; the top edge leans to the left of the direction from point 1 to point 2
// by the tilt angle.
CloseUpQuad PlateCorners(const CloseUpRowRecord& record, bool tilted) {
  const float x1 = static_cast<float>(record.dblX1), y1 = static_cast<float>(record.dblY1);
  const float x2 = static_cast<float>(record.dblX2), y2 = static_cast<float>(record.dblY2);
  const float bottom = static_cast<float>(record.dblBottom);
  const float height = static_cast<float>(record.dblHeight);
  const float tilt = static_cast<float>(record.dblTilt);
  udtVector t1 = VecMake(x1, y1, bottom + height);
  udtVector t2 = VecMake(x2, y2, bottom + height);
  if (tilted && tilt != 0) {
    // Sine goes to x and cosine to y below, so theta is a bearing clockwise from +y, and taking
    // off a quarter turn points it left. For a plate running along +x, theta must be 0 and the
    // shift goes to +y.
    const double theta =
        AngleOfDelta(static_cast<double>(y2) - y1, static_cast<double>(x2) - x1) - kQuarterTurn;
    // The height is measured along the leaning plate: height 10 and tilt 30 shift the top by 5 and
    // raise it by about 8.66.
    const double d = height * std::sin(tilt * kDegToRad);
    const double v = height * std::cos(tilt * kDegToRad);
    t1 = Point(x1 + d * std::sin(theta), y1 + d * std::cos(theta), bottom + v);
    t2 = Point(x2 + d * std::sin(theta), y2 + d * std::cos(theta), bottom + v);
  }
  return {VecMake(x2, y2, bottom), t2, t1, VecMake(x1, y1, bottom)};
}

} // namespace

int32_t CloseUpMaterialColour(double material) {
  // The negated form also sends NaN to steel, since its comparisons are false; it must not reach
  // the cast below.
  if (!(material >= 0 && material <= 10))
    return kMaterialColours[0];
  return kMaterialColours[static_cast<std::size_t>(material)];
}

CloseUpQuad CloseUpRunwayCorners(double runway_length) {
  return StripAt(runway_length, kRunwayHalfWidth, kCloseUpRunwayHeight);
}

CloseUpQuad CloseUpStripeCorners(double runway_length) {
  return StripAt(runway_length, kStripeHalfWidth, kCloseUpRunwayHeight + kStripeLift);
}

std::vector<CloseUpSceneItem> CloseUpSceneItems(std::vector<CloseUpRowRecord>& records,
                                                int current_row) {
  std::vector<CloseUpSceneItem> items;
  for (CloseUpRowRecord& record : records) {
    // Matched by the stored table row, because sorting has changed the positions.
    const bool current = record.intGridRow == current_row;
    const int32_t material = CloseUpMaterialColour(record.dblMaterial);
    if (record.bytKind == kVorCylinder) {
      AddCylinder(record, current ? kCloseUpCurrentCylinder : material, items);
    } else if (record.bytKind == kIlsWire || record.bytKind == kVorWire) {
      // An ILS wire arrives with 1 and would otherwise be drawn again below as a subtracted plate.
      // This stands before the hidden test so that hidden wires are cleared too.
      record.dblSubtract = 0;
      if (record.bytShow == kHiddenIn3D)
        continue;
      const float bottom = static_cast<float>(record.dblBottom);
      CloseUpSceneItem wire{
          CloseUpSceneItem::Kind::Wire, {}, current ? kCloseUpCurrentPlate : material};
      // Each end has its own height above the common foot: foot 50 with heights 60 and 70 gives
      // 110 and 120.
      wire.corners[0] =
          Point(record.dblX1, record.dblY1, bottom + static_cast<float>(record.dblHeight));
      wire.corners[1] =
          Point(record.dblX2, record.dblY2, bottom + static_cast<float>(record.dblHeight2));
      items.push_back(wire);
    } else if (record.dblSubtract == 0 && record.bytShow != kHiddenIn3D) {
      items.push_back({CloseUpSceneItem::Kind::Face, PlateCorners(record, true),
                       current ? kCloseUpCurrentPlate : material});
    }
  }
  for (const CloseUpRowRecord& record : records) {
    // With wires cleared above and cylinders read as added, only plates pass this test.
    if (record.dblSubtract == 1 && record.bytShow != kHiddenIn3D)
      items.push_back({CloseUpSceneItem::Kind::SubtractedSheets, PlateCorners(record, false),
                       kCloseUpSubtracted});
  }
  return items;
}

} // namespace tessaly
