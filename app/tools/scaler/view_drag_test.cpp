#include "tools/scaler/view_drag.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"

namespace tessaly::scaler {
namespace {

// A dynamic zoom pressed at box height 300 with zoom 1, on a repaint 800 pixels wide.
DimensionScalerState ZoomPressedAt300() {
  DimensionScalerState state;
  state.sngDownY = 300;
  state.sngPrevZoom = 1;
  state.sngZoom = 1;
  state.lngViewWidth = 800;
  state.sngAspect = 4.0f / 3;
  state.sngZoomCentreX = 400;
  state.sngZoomCentreY = 300;
  return state;
}

TEST(DynamicZoomTest, VerticalTravelSetsTheZoomFromThePressWithinItsRange) {
  struct Case {
    float y;
    float zoom;
    bool repaint;
  };
  constexpr Case kCases[] = {
      {0, 1.3f, true},         // 300 up: zooming out
      {600, 0.7f, true},       // 300 down: magnifying
      {300.4f, 1.0004f, true}, // less than a pixel down counts as up
      {1300, 0.0001f, false},  // 1000 down: pinned, no repaint
      {-49700, 50, false},     // far up: pinned at 50
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.y);
    DimensionScalerState state = ZoomPressedAt300();
    EXPECT_EQ(DynamicZoom(state, c.y), c.repaint);
    EXPECT_FLOAT_EQ(state.sngZoom, c.zoom);
    if (!c.repaint) {
      EXPECT_EQ(state.sngViewX, 0); // the view stays where the last repaint left it
    }
  }
  // The view is centred on the zoom centre: m = Fix(1.3 x 800 / 2) = 520.
  DimensionScalerState state = ZoomPressedAt300();
  ASSERT_TRUE(DynamicZoom(state, 0));
  EXPECT_FLOAT_EQ(state.sngViewX, 400 - 520);
  EXPECT_FLOAT_EQ(state.sngViewY, 300 - 520 / (4.0f / 3));
  // Coming back into the range repaints again.
  ASSERT_FALSE(DynamicZoom(state, 1300));
  EXPECT_TRUE(DynamicZoom(state, 600));
}

TEST(ZoomBoxTest, TheBoxTakesThePlottersShapeWhicheverWayItIsDragged) {
  constexpr float kAspect = 800.0f / 600;
  struct Case {
    float downX, downY, x, y;
    ZoomBoxCorners box;
  };
  constexpr Case kCases[] = {
      {100, 100, 500, 200, {100, 100, 500, 400}}, // 400 right, 100 down: 400 x 300
      {100, 100, 200, 400, {100, 100, 500, 400}}, // 100 right, 300 down: 400 x 300
      {500, 400, 100, 300, {100, 100, 500, 400}}, // the first dragged back
      {200, 400, 100, 100, {-200, 100, 200, 400}},
      {100.5f, 100.4f, 500.5f, 200, {100, 100, 500, 400}}, // halves to even
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.x);
    const std::optional<ZoomBoxCorners> box = ShapeZoomBox(c.downX, c.downY, c.x, c.y, kAspect);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->x1, c.box.x1);
    EXPECT_EQ(box->y1, c.box.y1);
    EXPECT_EQ(box->x2, c.box.x2);
    EXPECT_EQ(box->y2, c.box.y2);
  }
  EXPECT_EQ(ShapeZoomBox(100, 100, 100, 300, kAspect), std::nullopt);
  EXPECT_EQ(ShapeZoomBox(100, 100, 300, 100.4f, kAspect), std::nullopt);
}

TEST(ZoomBoxTest, BoxesDraggedBothWaysZoomAlike) {
  auto zoomed = [](float downX, float downY, float x, float y) {
    DimensionScalerState state;
    state.sngViewX = 10;
    state.sngViewY = 20;
    state.sngZoom = 2;
    state.bytPickFlags = kPickDragStarted | kPickMeasureOpen;
    const std::optional<ZoomBoxCorners> box = ShapeZoomBox(downX, downY, x, y, 800.0f / 600);
    EXPECT_TRUE(box);
    ApplyZoomBox(state, *box, 800);
    return state;
  };
  const DimensionScalerState forward = zoomed(100, 100, 500, 200);
  const DimensionScalerState back = zoomed(500, 400, 100, 300);
  for (const DimensionScalerState* state : {&forward, &back}) {
    EXPECT_EQ(state->sngViewX, 210);
    EXPECT_EQ(state->sngViewY, 220);
    EXPECT_FLOAT_EQ(state->sngZoom, 1);
    EXPECT_EQ(state->sngPrevViewX, 10);
    EXPECT_EQ(state->sngPrevZoom, 2);
    EXPECT_EQ(state->bytPickFlags, kPickMeasureOpen); // only the drag bit is cleared
  }
}

TEST(PanTest, ThePictureFollowsTheMouseInWholePicturePixels) {
  DimensionScalerState state;
  state.sngAspect = 4.0f / 3;
  state.sngZoom = 0.5f;
  state.lngViewWidth = 400;
  state.lngViewHeight = 300;
  state.sngPanViewX = 50;
  state.sngPanViewY = 60;
  state.sngViewX = 50;
  state.sngViewY = 60;
  state.sngDownX = 100;
  state.sngDownY = 100;
  // 25 box pixels right and 7 up at half size: 12.5 and -3.5 picture pixels, truncated.
  PanView(state, {800, 600}, 125, 93);
  EXPECT_EQ(state.sngViewX, 50 - 12);
  EXPECT_EQ(state.sngViewY, 60 + 3);
  EXPECT_EQ(state.sngDragX, 125);
}

TEST(ReadoutTest, NoScaleShowsEmptyPixelsWithoutAxesAndDrawingUnitsWithThem) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  DimensionScalerState state;
  state.sngScalePixels = 100;
  state.sngOriginX = 200;
  state.sngOriginY = 300;
  EXPECT_EQ(ReadoutText(state, "10", true, true, 300, 250), "(,)"); // no picture
  state.strPicturePath = "/pictures/site.gif";
  EXPECT_EQ(ReadoutText(state, "10", false, true, 300, 250), "(,)");
  // The program's number patterns write no digit grouping.
  EXPECT_EQ(ReadoutText(state, "10", true, false, 1234.5f, 250), "(1234.50,250.00)");
  EXPECT_EQ(ReadoutText(state, "10", true, true, 300, 250), "(10.00,5.00)");
  // A length that is no number falls back to picture pixels.
  EXPECT_EQ(ReadoutText(state, "ten", true, true, 300, 250), "(300.00,250.00)");
}

TEST(RefLineTest, AHundredLinesAreKeptAndMoreAreNot) {
  DimensionScalerState state;
  for (int i = 1; i <= 100; ++i)
    EXPECT_TRUE(RecordRefLine(state, static_cast<float>(i), 2, 3, 4));
  EXPECT_FALSE(RecordRefLine(state, 101, 2, 3, 4));
  EXPECT_EQ(state.dblRefCount, 100);
  ASSERT_EQ(state.sngRefX1.size(), 101u);
  EXPECT_EQ(state.sngRefX1[100], 100);
  EXPECT_EQ(state.sngRefY2[1], 4);
}

TEST(SelectEndpointTest, TheNearerEndIsChosenAndATieTakesA) {
  DimensionScalerState state;
  state.sngDistX1 = 0, state.sngDistY1 = 0, state.sngDistX2 = 10, state.sngDistY2 = 0;
  state.sngMouseX = 6;
  EXPECT_TRUE(MouseNearerToB(state));
  state.sngMouseX = 5;
  EXPECT_FALSE(MouseNearerToB(state));
  state.sngMouseX = 4;
  EXPECT_FALSE(MouseNearerToB(state));
}

} // namespace
} // namespace tessaly::scaler
