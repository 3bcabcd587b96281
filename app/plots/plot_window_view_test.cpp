/*
 * Checks the view changes on a small two-trace model whose second trace has ten times the Y range
 * of the first, so that a shift or zoom applied in window units instead of shares would show. The
 * fixture pushes the starting view to the history, and ApplyZoomBox's return value is judged
 * against that entry. The clamp test needs no model and stands outside the fixture.
 */
#include "plots/plot_window_view.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

// Two traces over X 0 to 100: trace 1 Y 0 to 10 (the window), trace 2 Y -50 to 50.
class PlotWindowViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    model_.bytPlotTraces = 2;
    model_.sngXLeft = 0;
    model_.sngXRight = 100;
    model_.udtTraces[1].sngYBottom = 0;
    model_.udtTraces[1].sngYTop = 10;
    model_.udtTraces[2].sngYBottom = -50;
    model_.udtTraces[2].sngYTop = 50;
    // The window matches the X range and trace 1, so band positions in the tests can be read
    // directly as values of trace 1. The push comes last because the history must hold the
    // finished starting view.
    model_.SetPlotWindow(0, 0, 100, 10);
    history_.Create(5);
    history_.Push(model_);
  }
  PlotTraceModel model_;
  ZoomHistory history_;
};

TEST_F(PlotWindowViewTest, ABandGivesTheSameZoomWhicheverWayItWasDragged) {
  // One rectangle, X 20 to 60 and Y 2 to 8, dragged from each of its four corners.
  const ZoomBand bands[] = {{20, 2, 60, 8}, {60, 8, 20, 2}, {60, 2, 20, 8}, {20, 8, 60, 2}};
  for (const ZoomBand& band : bands) {
    SCOPED_TRACE(band.sngDownX);
    // Called again by hand because a zoom alters the model: without the reset the next band would
    // narrow trace ranges that are already narrowed.
    SetUp();
    EXPECT_TRUE(ApplyZoomBox(model_, history_, kZoomXY, band));
    EXPECT_FLOAT_EQ(model_.sngXLeft, 20);
    EXPECT_FLOAT_EQ(model_.sngXRight, 60);
    EXPECT_FLOAT_EQ(model_.udtTraces[1].sngYBottom, 2);
    EXPECT_FLOAT_EQ(model_.udtTraces[1].sngYTop, 8);
    // The same fractions of trace 2's own range.
    EXPECT_FLOAT_EQ(model_.udtTraces[2].sngYBottom, -30);
    EXPECT_FLOAT_EQ(model_.udtTraces[2].sngYTop, 30);
  }
}

TEST_F(PlotWindowViewTest, EachZoomKindChangesOnlyItsDirections) {
  struct Case {
    uint8_t mode;
    float left, right, bottom, top;
    bool changed;
  };
  // The last mode is 3 + 4 = 7, a shifted zoom, which must leave the view as it was and report no
  // change.
  const Case cases[] = {{kZoomX, 20, 60, 0, 10, true},
                        {kZoomY, 0, 100, 2, 8, true},
                        {kZoomXY | kShiftedZoom, 0, 100, 0, 10, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    SetUp();
    EXPECT_EQ(ApplyZoomBox(model_, history_, c.mode, {20, 2, 60, 8}), c.changed);
    EXPECT_FLOAT_EQ(model_.sngXLeft, c.left);
    EXPECT_FLOAT_EQ(model_.sngXRight, c.right);
    EXPECT_FLOAT_EQ(model_.udtTraces[1].sngYBottom, c.bottom);
    EXPECT_FLOAT_EQ(model_.udtTraces[1].sngYTop, c.top);
  }
}

TEST_F(PlotWindowViewTest, ABandOverTheWholeWindowIsNoChange) {
  // Fractions 0 and 1 reproduce the starting ranges exactly, so the comparison with the pushed
  // view finds no difference.
  EXPECT_FALSE(ApplyZoomBox(model_, history_, kZoomXY, {100, 10, 0, 0}));
}

TEST_F(PlotWindowViewTest, AReversedAxisZoomsByTheSameFractions) {
  model_.sngXLeft = 100;
  model_.sngXRight = 0;
  // The window has to be reversed along with the view, since the X fractions are taken from the
  // window: 80 lies 0.2 and 40 lies 0.6 of the way from 100 to 0.
  model_.SetPlotWindow(100, 0, 0, 10);
  EXPECT_TRUE(ApplyZoomBox(model_, history_, kZoomX, {80, 0, 40, 0}));
  EXPECT_FLOAT_EQ(model_.sngXLeft, 80);
  EXPECT_FLOAT_EQ(model_.sngXRight, 40);
}

TEST_F(PlotWindowViewTest, ZoomInAndOutKeepEveryCentre) {
  ScaleViewAboutCentre(model_, 1 / 1.5);
  EXPECT_FLOAT_EQ(model_.sngXLeft, 50 - 50 / 1.5f);
  EXPECT_FLOAT_EQ(model_.sngXRight, 50 + 50 / 1.5f);
  EXPECT_FLOAT_EQ(model_.udtTraces[2].sngYTop, 50 / 1.5f);
  ScaleViewAboutCentre(model_, 1.5);
  // The edges were rounded to float after the first scaling, so the way back is only near the
  // start. EXPECT_FLOAT_EQ allows a relative error, which is next to nothing around 0.
  EXPECT_NEAR(model_.sngXLeft, 0, 1e-4);
  EXPECT_NEAR(model_.udtTraces[1].sngYTop, 10, 1e-5);
}

TEST_F(PlotWindowViewTest, AMoveShiftsEveryTraceByTheSameShareOfItsRange) {
  MoveView(model_, 30, 4, 40, 5); // grabbed at (40, 5), now at (30, 4)
  EXPECT_FLOAT_EQ(model_.sngXLeft, 10);
  // Both X edges move by 40 - 30 = 10. In Y the share is (4 - 5) / 10 = -0.1, which is 1 unit up
  // for trace 1 and 10 for trace 2.
  EXPECT_FLOAT_EQ(model_.sngXRight, 110);
  EXPECT_FLOAT_EQ(model_.udtTraces[1].sngYBottom, 1);
  EXPECT_FLOAT_EQ(model_.udtTraces[1].sngYTop, 11);
  EXPECT_FLOAT_EQ(model_.udtTraces[2].sngYBottom, -40);
}

TEST(ClampIntoWindow, KeepsTheValueBetweenEdgesOfEitherOrder) {
  EXPECT_EQ(ClampIntoWindow(12, 0, 10), 10);
  EXPECT_EQ(ClampIntoWindow(12, 10, 0), 10);
  EXPECT_EQ(ClampIntoWindow(-3, 10, 0), 0);
  EXPECT_EQ(ClampIntoWindow(4, 10, 0), 4);
}

} // namespace
} // namespace tessaly
