#include "views/plan_annotations.h"

#include <cmath>

#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(AnnotationColour, PaleYellowOnTheDarkPlanBlueOnWhite) {
  EXPECT_EQ(AnnotationColour(0), 0xC0FFFFu);
  EXPECT_EQ(AnnotationColour(1), 0xFF0000u);
}

TEST(RecordAnnotation, TheSeventyFirstDrawingReplacesEntrySeventy) {
  PlanViewState view;
  for (int i = 1; i <= 70; ++i)
    EXPECT_EQ(RecordAnnotation(view, kDrawLine, static_cast<float>(i), 0, 0, 1), i);
  EXPECT_EQ(RecordAnnotation(view, kDrawFlyout, -5, -6, -7, -8), 70);
  EXPECT_EQ(view.bytAnnotationCount, 70);
  EXPECT_EQ(view.bytAnnotationKind[70], kDrawFlyout);
  EXPECT_EQ(view.sngAnnotationX1[70], -5);
  EXPECT_EQ(view.sngAnnotationY1[70], -6);
  EXPECT_EQ(view.sngAnnotationX2[70], -7);
  EXPECT_EQ(view.sngAnnotationY2[70], -8);
  EXPECT_EQ(view.sngAnnotationX1[69], 69) << "the entries before stay";
}

double DistanceBetween(PlanPoint a, PlanPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(AircraftOutlinePoints, NoseTowardTheReleaseScaledByTheTypesLength) {
  struct Case {
    uint8_t kind;
    double length;
    std::size_t points;
    double nose, tail; // distances from the drag's midpoint
  };
  const Case cases[] = {
      {kDraw727, 153.2, 17, 76.48, 72.84},
      {kDraw727, 306.4, 17, 152.96, 145.68}, // twice the length, twice the size
      {kDraw747, 231, 22, 115.4, 115.4},
      {kDraw767, 159.17, 18, 79.59, 79.59},
  };
  // Pressed at (10, 20) (the tail), released up and right (the nose): 3-4-5 direction. The
  // types' lengths are single precision, so the sizes agree to about 1e-8 of the length.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << int(c.kind) << " over " << c.length);
    const double x1 = 10 + 0.6 * c.length, y1 = 20 + 0.8 * c.length;
    const AircraftOutline outline = AircraftOutlinePoints(c.kind, x1, y1, 10, 20);
    const PlanPoint middle{(x1 + 10) / 2, (y1 + 20) / 2};
    ASSERT_EQ(outline.right_side.size(), c.points);
    ASSERT_EQ(outline.left_side.size(), c.points);
    const PlanPoint nose = outline.right_side.front();
    EXPECT_NEAR(DistanceBetween(nose, middle), c.nose, 1e-5);
    EXPECT_NEAR(DistanceBetween(outline.right_side.back(), middle), c.tail, 1e-5);
    EXPECT_NEAR(DistanceBetween(outline.left_side.front(), nose), 0, 1e-9);
    EXPECT_NEAR((nose.x - middle.x) / c.nose, 0.6, 1e-7) << "the nose toward the release";
    EXPECT_NEAR((nose.y - middle.y) / c.nose, 0.8, 1e-7);
    EXPECT_NEAR(outline.heading_rad, std::atan2(0.6, 0.8), 1e-12);
  }
}

TEST(AircraftOutlinePoints, TheTwoSidesMirrorAboutTheAxis) {
  // A 727 pointing along +y from (0, 0): the sides mirror in x.
  const AircraftOutline outline = AircraftOutlinePoints(kDraw727, 0, 153.2, 0, 0);
  for (std::size_t i = 0; i < outline.right_side.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(outline.right_side[i].x, -outline.left_side[i].x, 1e-9);
    EXPECT_NEAR(outline.right_side[i].y, outline.left_side[i].y, 1e-9);
  }
  // Point 6, the tip of the right wing: 65.19 ft at 1.947264 rad from the nose.
  EXPECT_NEAR(outline.right_side[5].x, 65.19 * std::sin(1.947264), 1e-5);
  EXPECT_GT(outline.right_side[5].x, 0) << "clockwise from the nose is to the right";
}

TEST(FlyoutTextCorner, BeyondTheReleaseEndPushedOutward) {
  struct Case {
    const char* leader;
    double x1, y1, x2, y2, width, height;
    double x, y; // the text's top left
  };
  // Text 40 by 12: hT 12, hh 6, wT 40, A 26, B 9.
  // Text 45 by 13: hT 13, hh round(6.5) = 6, wT 45, A round(28.5) = 28, B 9.
  const Case cases[] = {
      {"a click: right of the point", 100, 100, 100, 100, 40, 12, 100 + 26 - 20, 100 + 6},
      {"upward: above the end", 0, 50, 0, 0, 40, 12, -20, 50 + 9 + 6},
      {"leftward: left of the end", -50, 0, 0, 0, 40, -12, -50 - 26 - 20, 0 + 6},
      {"halves to even", 100, 100, 100, 100, 45, 13, 100 + 28 - 22.5, 100 + 6.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.leader);
    const PlanPoint corner = FlyoutTextCorner(c.x1, c.y1, c.x2, c.y2, c.width, c.height);
    EXPECT_NEAR(corner.x, c.x, 1e-9);
    EXPECT_NEAR(corner.y, c.y, 1e-9);
  }
}

TEST(MoveLineObject, OrdersEachPairDescending) {
  struct Case {
    double x1, y1, x2, y2, ex1, ey1, ex2, ey2;
  };
  const Case cases[] = {
      {1, 2, 3, 4, 3, 4, 1, 2},
      {5, 2, 3, 4, 5, 4, 3, 2},
      {1, 6, 3, 4, 3, 6, 1, 4},
      {5, 6, 3, 4, 5, 6, 3, 4},
  };
  for (const Case& c : cases) {
    double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
    MoveLineObject(x1, y1, x2, y2);
    EXPECT_EQ(x1, c.ex1);
    EXPECT_EQ(y1, c.ey1);
    EXPECT_EQ(x2, c.ex2);
    EXPECT_EQ(y2, c.ey2);
  }
}

} // namespace
} // namespace tessaly
