/*
 * Builds small sets of rows by hand, passes them to CloseUpSceneItems with the number of the
 * current row, and checks the kind, colour and corners of the items that come back. The same call
 * may also change the rows it is given, so the rows are checked afterwards where that matters.
 * Colours by material and the fixed runway and stripe quads are checked on their own.
 */
#include "scatterers/close_up_scene.h"

#include <cmath>

#include <gtest/gtest.h>

namespace tessaly {
namespace {

// A shown row of kind 1 whose foot stands at height 2, so the top of an upright plate of height 5
// lies at z = 7.
CloseUpRowRecord Plate(double x1, double y1, double x2, double y2, double height, int row) {
  CloseUpRowRecord record;
  record.bytKind = 1;
  record.bytShow = 1;
  record.intGridRow = static_cast<int16_t>(row);
  record.dblX1 = x1;
  record.dblY1 = y1;
  record.dblX2 = x2;
  record.dblY2 = y2;
  record.dblHeight = height;
  record.dblBottom = 2;
  return record;
}

TEST(CloseUpSceneTest, MaterialColours) {
  EXPECT_EQ(CloseUpMaterialColour(0), 0xBBBBBB);
  EXPECT_EQ(CloseUpMaterialColour(3), 0x800000); // brick: red in bits 16 to 23
  EXPECT_EQ(CloseUpMaterialColour(10), 0x577988);
  EXPECT_EQ(CloseUpMaterialColour(11), 0xBBBBBB);
}

// The subtracted row comes first in the input yet second in the result. It is also the current
// row, but keeps the subtracted colour, and its tilt of 30 leaves the top over the foot.
TEST(CloseUpSceneTest, AddedFirstThenSubtractedSheetsUntiltedAndNeverHighlighted) {
  std::vector<CloseUpRowRecord> records{Plate(0, 0, 10, 0, 5, 1), Plate(0, 20, 10, 20, 5, 2)};
  records[0].dblSubtract = 1;
  records[0].dblTilt = 30;
  records[1].dblMaterial = 3;
  const auto items = CloseUpSceneItems(records, 1);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].kind, CloseUpSceneItem::Kind::Face);
  EXPECT_EQ(items[0].colour, 0x800000);
  EXPECT_EQ(items[1].kind, CloseUpSceneItem::Kind::SubtractedSheets);
  EXPECT_EQ(items[1].colour, kCloseUpSubtracted);
  // B2, T2, T1, B1 with the top straight above the foot.
  EXPECT_EQ(items[1].corners[0], VecMake(10, 0, 2));
  EXPECT_EQ(items[1].corners[1], VecMake(10, 0, 7));
  EXPECT_EQ(items[1].corners[2], VecMake(0, 0, 7));
  EXPECT_EQ(items[1].corners[3], VecMake(0, 0, 2));
}

TEST(CloseUpSceneTest, TiltNinetyLiesFlatToTheLeftAtFootHeight) {
  std::vector<CloseUpRowRecord> records{Plate(0, 0, 10, 0, 5, 1)};
  records[0].dblTilt = 90;
  const auto items = CloseUpSceneItems(records, 1);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].colour, kCloseUpCurrentPlate);
  // Going from point 1 to point 2 along +x, the left is +y.
  EXPECT_NEAR(items[0].corners[1].x, 10, 1e-4);
  EXPECT_NEAR(items[0].corners[1].y, 5, 1e-4);
  EXPECT_NEAR(items[0].corners[1].z, 2, 1e-4);
  EXPECT_NEAR(items[0].corners[2].y, 5, 1e-4);
}

TEST(CloseUpSceneTest, WiresBecomeAddedAndCylindersHaveFifteenFacets) {
  CloseUpRowRecord wire;
  wire.bytKind = 2;
  wire.bytShow = 1;
  wire.dblSubtract = 1; // as the pre-pass leaves an ILS wire
  wire.dblX2 = 10;
  wire.dblHeight = 3;
  wire.dblHeight2 = 4;
  wire.intGridRow = 1;
  CloseUpRowRecord drum;
  drum.bytKind = 4;
  drum.bytShow = 2; // hidden rows still draw their cylinder
  drum.dblX1 = 100;
  drum.dblRadius = 10;
  drum.dblSectorEnd = 360;
  drum.dblHeight = 20;
  drum.intGridRow = 2;
  std::vector<CloseUpRowRecord> records{wire, drum};
  const auto items = CloseUpSceneItems(records, 2);
  // The call itself clears the mark in the caller's row.
  EXPECT_EQ(records[0].dblSubtract, 0);
  // One wire and fifteen facets, so the facets are items 1 to 15.
  ASSERT_EQ(items.size(), 16u);
  EXPECT_EQ(items[0].kind, CloseUpSceneItem::Kind::Wire);
  EXPECT_EQ(items[0].corners[0], VecMake(0, 0, 3));
  EXPECT_EQ(items[0].corners[1], VecMake(10, 0, 4));
  EXPECT_EQ(items[1].colour, kCloseUpCurrentCylinder);
  // A closed drum: the last facet ends where the first begins.
  EXPECT_NEAR(items[15].corners[0].x, items[1].corners[3].x, 1e-3);
  EXPECT_NEAR(items[15].corners[0].y, items[1].corners[3].y, 1e-3);
}

TEST(CloseUpSceneTest, RunwayAndStripeCorners) {
  const CloseUpQuad runway = CloseUpRunwayCorners(3000);
  EXPECT_EQ(runway[0], VecMake(-3000, 100, 0.1f));
  EXPECT_EQ(runway[2], VecMake(0, -100, 0.1f));
  const CloseUpQuad stripe = CloseUpStripeCorners(3000);
  // The stripe lies at 0.6, above the runway's 0.1.
  EXPECT_EQ(stripe[1], VecMake(-3000, -1, 0.6f));
}

} // namespace
} // namespace tessaly
