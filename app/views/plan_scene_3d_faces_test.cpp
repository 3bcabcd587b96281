/*
 * Checks the scene geometry without any drawing: records are built by hand, passed through
 * ScattererShapes and SubtractFaces, and the corners compared with worked positions. The order of
 * corners is part of what is tested, since the scene draws them as listed. Covered are colours,
 * units, subtract copies, skipped rows, tilt and cylinder sectors.
 */
#include "views/plan_scene_3d_faces.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tessaly {
namespace {

constexpr double kFeetPerMetre = 3.28083989501;

// A used plate 40 long, from (100, 50) to (140, 50) on the plan. The placement comes from the
// offset, so tests can turn the plate by changing end 2 alone.
udtScatOutline Plate(uint8_t kind, double base, double height, double tilt) {
  udtScatOutline o;
  o.bytKind = kind;
  o.bytUse = 1;
  o.dblOffsetX = 100;
  o.dblOffsetY = 50;
  o.dblX1 = 0;
  o.dblY1 = 0;
  o.dblX2 = 40;
  o.dblY2 = 0;
  o.dblBaseElev = base;
  o.dblHeight = height;
  o.dblTilt = tilt;
  return o;
}

// The tolerance absorbs the single precision of the corners.
void ExpectPoint(const udtVector& actual, double x, double y, double z) {
  EXPECT_NEAR(actual.x, x, 1e-3);
  EXPECT_NEAR(actual.y, y, 1e-3);
  EXPECT_NEAR(actual.z, z, 1e-3);
}

TEST(ScattererShapes, MaterialCodesPickTheirColours) {
  struct Case {
    double material;
    int32_t colour;
  };
  // The last three codes are fractional, too high and negative; each must return the colour passed
  // in as previous.
  constexpr Case kCases[] = {{0, 0xBBBBBB},  {3, 0x800000},   {5, 0x80FFFF},  {7, 0x004080},
                             {10, 0x577988}, {2.5, 0x123456}, {11, 0x123456}, {-1, 0x123456}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.material);
    EXPECT_EQ(MaterialColour(c.material, 0x123456), c.colour);
  }
}

// Card-form heights are feet, VOR-form heights display units: in metres both stand at the
// same height when they describe the same plate.
TEST(ScattererShapes, HeightsAreDisplayUnitsForBothFileForms) {
  // 32.8083989501 ft / 3.28083989501 = 10 and 65.6167979002 ft gives 20, so both plates stand from
  // 10 to 30.
  std::vector<udtScatOutline> outlines = {Plate(kOutlineIlsPlate, 32.8083989501, 65.6167979002, 0),
                                          Plate(kOutlineVorPlate, 10, 20, 0)};
  const std::vector<SceneShape> shapes = ScattererShapes(outlines, kFeetPerMetre);
  ASSERT_EQ(shapes.size(), 2u);
  for (const SceneShape& shape : shapes) {
    ExpectPoint(shape.corners[0], 100, 50, 10);
    ExpectPoint(shape.corners[1], 100, 50, 30);
    ExpectPoint(shape.corners[2], 140, 50, 30);
    ExpectPoint(shape.corners[3], 140, 50, 10);
  }
}

TEST(ScattererShapes, SubtractCopiesCoincideWithTheFaceInMetres) {
  udtScatOutline subtract = Plate(kOutlineIlsPlate, 16.4, 32.8, 0);
  subtract.dblSignCode = 1;
  // The offset is not divided by the feet per metre: the bottom lies near 16.4 / 3.28 + 2 = 7 and
  // the top near 17.
  subtract.dblOffsetZ = 2;
  std::vector<udtScatOutline> outlines = {subtract};
  const std::vector<SceneShape> shapes = ScattererShapes(outlines, kFeetPerMetre);
  const auto red = SubtractFaces(outlines, kFeetPerMetre);
  ASSERT_EQ(shapes.size(), 1u);
  ASSERT_EQ(red.size(), 1u);
  for (std::size_t k = 0; k < 4; ++k)
    ExpectPoint(red[0][k], shapes[0].corners[k].x, shapes[0].corners[k].y, shapes[0].corners[k].z);
}

TEST(ScattererShapes, UnusedRowsAndWiresAreNeverHighlighted) {
  udtScatOutline unused = Plate(kOutlineIlsPlate, 0, 10, 0);
  unused.bytUse = 0;
  unused.dblSignCode = 1;
  udtScatOutline wire = Plate(kOutlineIlsWire, 0, 10, 0);
  wire.dblHeight2 = 20;
  wire.dblSignCode = 1;
  udtScatOutline unused_wire = wire;
  unused_wire.bytUse = 0;
  // Only the second record is both used and a wire, so it alone yields a shape.
  std::vector<udtScatOutline> outlines = {unused, wire, unused_wire};
  const std::vector<SceneShape> shapes = ScattererShapes(outlines, 1);
  ASSERT_EQ(shapes.size(), 1u);
  EXPECT_TRUE(shapes[0].wire);
  ExpectPoint(shapes[0].corners[0], 100, 50, 10);
  ExpectPoint(shapes[0].corners[1], 140, 50, 20);
  EXPECT_EQ(outlines[1].dblSignCode, 0);
  EXPECT_EQ(outlines[2].dblSignCode, 0);
  // The unused plate still has sign code 1 and is left out by its use flag; the used wire is left
  // out because ScattererShapes has just cleared its code.
  EXPECT_TRUE(SubtractFaces(outlines, 1).empty());
}

// A plate tilted 90 degrees lies flat at its base, reaching its height to the left of the
// way from end 1 to end 2.
TEST(ScattererShapes, TiltedPlateLeansToTheLeft) {
  struct Case {
    double x2, y2; // end 2 with end 1 at the placement
    double dx, dy; // where the top edge goes
  };
  constexpr Case kCases[] = {{40, 0, 0, 30}, {0, 40, -30, 0}, {-40, 0, 0, -30}};
  for (const Case& c : kCases) {
    // Gives 40, 400 and -40, a distinct label for each row.
    SCOPED_TRACE(c.x2 + 10 * c.y2);
    // With height 30 and a tilt of 90 degrees the top edge moves 30 * sin(90) = 30 sideways and
    // rises 30 * cos(90) = 0, so it stays at the base height of 5.
    udtScatOutline plate = Plate(kOutlineVorPlate, 5, 30, 90);
    plate.dblX2 = c.x2;
    plate.dblY2 = c.y2;
    std::vector<udtScatOutline> outlines = {plate};
    const SceneShape shape = ScattererShapes(outlines, 1).at(0);
    ExpectPoint(shape.corners[0], 100, 50, 5);
    ExpectPoint(shape.corners[1], 100 + c.dx, 50 + c.dy, 5);
    ExpectPoint(shape.corners[2], 100 + c.x2 + c.dx, 50 + c.y2 + c.dy, 5);
  }
}

TEST(ScattererShapes, CylinderFacesSpanItsSector) {
  // Offsets, base elevation and sector start are not set here, and the expected corners rely on
  // their being 0.
  udtScatOutline cylinder;
  cylinder.bytKind = kOutlineVorCylinder;
  cylinder.bytUse = 1;
  cylinder.dblX1 = 10;
  cylinder.dblY1 = 20;
  cylinder.dblRadius = 5;
  cylinder.dblHeight = 12;
  cylinder.dblSectorEnd = 360;
  std::vector<udtScatOutline> outlines = {cylinder};
  const std::vector<SceneShape> whole = ScattererShapes(outlines, 1);
  ASSERT_EQ(whole.size(), 15u);
  // The first rim point is at angle 0: 10 + 5 = 15 in x, with y unchanged at 20.
  ExpectPoint(whole.front().corners[0], 15, 20, 0);
  ExpectPoint(whole.front().corners[1], 15, 20, 12);
  ExpectPoint(whole.back().corners[3], 15, 20, 0); // closes
  outlines[0].dblSectorEnd = 90;
  const std::vector<SceneShape> quarter = ScattererShapes(outlines, 1);
  ASSERT_EQ(quarter.size(), 15u);
  // The last face ends at 90 degrees, straight along y from the centre: (10, 20 + 5).
  ExpectPoint(quarter.back().corners[3], 10, 25, 0);
  // Starting corners run from 0 to 84 degrees, so none may fall left of or below the centre beyond
  // rounding.
  for (const SceneShape& face : quarter) {
    EXPECT_GE(face.corners[0].x, 10 - 1e-4);
    EXPECT_GE(face.corners[0].y, 20 - 1e-4);
  }
}

} // namespace
} // namespace tessaly
