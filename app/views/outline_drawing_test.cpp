/*
 * Checks strokes, pen widths and palettes through the public functions, with stores of a single
 * outline built by OneOutline and a style from Style. Positions in the result matter: an outline
 * segment comes first, then its shaft and two barbs, so the tests find the shaft at index 1.
 */
#include "views/outline_drawing.h"

#include <cmath>

#include <gtest/gtest.h>

namespace tessaly {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kPink = 0x8080FF; // RGB(255, 128, 128)

udtOutlineStore OneOutline(uint8_t kind, uint8_t use, double x1, double y1, double x2, double y2) {
  udtOutlineStore store;
  udtScatOutline record;
  record.bytKind = kind;
  record.bytUse = use;
  record.dblX1 = x1;
  record.dblY1 = y1;
  record.dblX2 = x2;
  record.dblY2 = y2;
  store.udtOutlines.push_back(record);
  // Row 3 is what current_row must equal for this outline to count as current.
  store.bytOutlineRow.push_back(3);
  return store;
}

OutlineStyle Style() {
  OutlineStyle style;
  style.palette = PlanPaletteFor(0);
  // With size 1 this width gives a shaft of 40 and barbs of 10, the lengths expected below.
  style.window_width = 1000;
  style.arrow_size = 1;
  return style;
}

TEST(OutlineDrawing, TheColourTellsCurrentUsedAndUnusedRows) {
  struct Case {
    uint8_t use;
    int current_row;
    bool grey;
    std::optional<uint32_t> colour;
  };
  // The outline lies on row 3, so the two cases with current_row 3 turn pink whatever their use;
  // the last, neither used, current nor grey, leaves no stroke.
  const Case cases[] = {
      {1, 1, false, kWhite},  {0, 3, false, kPink},        {1, 3, false, kPink},
      {0, 1, true, 0x777777}, {0, 1, false, std::nullopt},
  };
  for (const Case& c : cases) {
    OutlineStyle style = Style();
    style.current_row = c.current_row;
    style.grey_unused = c.grey;
    const auto strokes = ScattererOutlineStrokes(OneOutline(1, c.use, 0, 0, 10, 0), style);
    if (!c.colour) {
      EXPECT_TRUE(strokes.empty());
      continue;
    }
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_EQ(strokes[0].colour, *c.colour) << int(c.use) << c.current_row << c.grey;
  }
}

TEST(OutlineDrawing, ArrowsFaceTheRightHandSideOfTheWayFromEndOneToEndTwo) {
  struct Case {
    uint8_t kind;
    double x1, y1, x2, y2;
    bool arrow;
    double shaft_dx, shaft_dy; // unit direction of the shaft
  };
  // Going up faces +x, down -x, and to the right -y. The zero-length segment falls into the
  // downward case, and kind 2 gets no arrow while kind 5 does.
  const Case cases[] = {
      {1, 0, 0, 0, 10, true, 1, 0}, {1, 0, 10, 0, 0, true, -1, 0}, {1, 0, 0, 10, 0, true, 0, -1},
      {1, 5, 5, 5, 5, true, -1, 0}, {2, 0, 0, 0, 10, false, 0, 0}, {5, 0, 0, 0, 10, true, 1, 0},
  };
  for (const Case& c : cases) {
    OutlineStyle style = Style();
    style.show_arrows = true;
    const auto strokes =
        ScattererOutlineStrokes(OneOutline(c.kind, 1, c.x1, c.y1, c.x2, c.y2), style);
    ASSERT_EQ(strokes.size(), c.arrow ? 4u : 1u) << int(c.kind);
    if (!c.arrow)
      continue;
    const PlanStroke& shaft = strokes[1];
    EXPECT_DOUBLE_EQ(shaft.x1, (c.x1 + c.x2) / 2);
    EXPECT_DOUBLE_EQ(shaft.y1, (c.y1 + c.y2) / 2);
    EXPECT_NEAR(shaft.x2 - shaft.x1, 40 * c.shaft_dx, 1e-9) << c.x1 << c.y1 << c.x2 << c.y2;
    EXPECT_NEAR(shaft.y2 - shaft.y1, 40 * c.shaft_dy, 1e-9) << c.x1 << c.y1 << c.x2 << c.y2;
    EXPECT_EQ(shaft.colour, style.palette.accent);
    EXPECT_EQ(shaft.width, 1);
    EXPECT_NEAR(std::hypot(strokes[2].x2 - strokes[2].x1, strokes[2].y2 - strokes[2].y1), 10, 1e-9);
  }
}

TEST(OutlineDrawing, CylindersDrawTenChordsOnlyWhenUsed) {
  udtOutlineStore store = OneOutline(kOutlineVorCylinder, 0, 100, 0, 0, 0);
  store.udtOutlines[0].dblRadius = 10;
  store.udtOutlines[0].dblSectorEnd = 90;
  OutlineStyle style = Style();
  // Row 3 is current and unused rows are grey, yet the unused cylinder must stay hidden.
  style.current_row = 3;
  style.grey_unused = true;
  EXPECT_TRUE(ScattererOutlineStrokes(store, style).empty());

  store.udtOutlines[0].bytUse = 1;
  const auto strokes = ScattererOutlineStrokes(store, style);
  ASSERT_EQ(strokes.size(), 10u);
  EXPECT_EQ(strokes[0].colour, kPink);
  // The centre is (100, 0) and the radius 10: the first chord ends at angle 0, x = 110, and the
  // last starts at 90 degrees, y = 10.
  EXPECT_NEAR(strokes[0].x2, 110, 1e-9) << "each chord runs from its far end back";
  EXPECT_NEAR(strokes[9].y1, 10, 1e-9);

  style.show_arrows = true;
  const auto with_arrows = ScattererOutlineStrokes(store, style);
  // Ten chords with three arrow strokes apiece make 40; the first arrow points at 4.5 degrees, so
  // both of its components are positive.
  ASSERT_EQ(with_arrows.size(), 40u);
  const PlanStroke& shaft = with_arrows[1];
  EXPECT_GT(shaft.x2 - shaft.x1, 0) << "the arrow of the first chord points outward";
  EXPECT_GT(shaft.y2 - shaft.y1, 0);
}

TEST(OutlineDrawing, PenWidthAndPalettes) {
  EXPECT_EQ(OutlinePenWidth(10000), 1);
  EXPECT_EQ(OutlinePenWidth(10001), 2);
  const PlanPalette dark = PlanPaletteFor(0);
  EXPECT_EQ(dark.back, 0u);
  EXPECT_EQ(dark.accent, 0x00FFFFu);
  EXPECT_EQ(dark.runway, 0x8000000Fu);
  const PlanPalette white = PlanPaletteFor(1);
  EXPECT_EQ(white.line, 0u);
  EXPECT_EQ(white.back, 0xFFFFFFu);
  // Red is the lowest byte, so RGB(221, 224, 224) reads as E0E0DD.
  EXPECT_EQ(white.dim, 0xE0E0DDu);
  EXPECT_EQ(white.current_row, kPink);
}

} // namespace
} // namespace tessaly
