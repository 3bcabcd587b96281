#include "render/matrix4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tessaly {
namespace {

// A camera as the views build one: perspective, then turned and moved.
Matrix4 Perspective() {
  // glFrustum(-1, 1, -1, 1, 1, 100)
  return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -101.0 / 99, -1, 0, 0, -200.0 / 99, 0};
}
Matrix4 TurnedAndMoved() {
  const double c = std::cos(0.5);
  const double s = std::sin(0.5);
  return {c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, 3, -2, -10, 1};
}

TEST(Matrix4, InverseTimesMatrixIsTheIdentity) {
  const Matrix4 m = MultiplyMatrices(Perspective(), TurnedAndMoved());
  const auto inverse = InvertMatrix(m);
  ASSERT_TRUE(inverse);
  const Matrix4 product = MultiplyMatrices(*inverse, m);
  const Matrix4 identity = IdentityMatrix();
  for (std::size_t i = 0; i < 16; ++i)
    EXPECT_NEAR(product[i], identity[i], 1e-12) << i;
  Matrix4 singular = IdentityMatrix();
  singular[5] = 0;
  EXPECT_FALSE(InvertMatrix(singular));
}

TEST(Matrix4, ProjectingAndUnprojectingAreInverse) {
  const Viewport viewport = {10, 20, 200, 100};
  const Point3d scene = {1.5, -0.5, 2};
  const auto window = ProjectPoint(scene, TurnedAndMoved(), Perspective(), viewport);
  ASSERT_TRUE(window);
  EXPECT_GT(window->z, 0);
  EXPECT_LT(window->z, 1);
  const auto back = UnProjectPoint(*window, TurnedAndMoved(), Perspective(), viewport);
  ASSERT_TRUE(back);
  EXPECT_NEAR(back->x, scene.x, 1e-9);
  EXPECT_NEAR(back->y, scene.y, 1e-9);
  EXPECT_NEAR(back->z, scene.z, 1e-9);
  // The eye's own position projects nowhere.
  EXPECT_FALSE(ProjectPoint({0, 0, 0}, IdentityMatrix(), Perspective(), viewport));
}

TEST(Matrix4, TheViewportCentreLiesOnTheViewAxis) {
  const Viewport viewport = {0, 0, 100, 50};
  const auto window = ProjectPoint({0, 0, -5}, IdentityMatrix(), Perspective(), viewport);
  ASSERT_TRUE(window);
  EXPECT_DOUBLE_EQ(window->x, 50);
  EXPECT_DOUBLE_EQ(window->y, 25);
}

// The frustum's edges: a point on the near plane at the top of the field of view lands on
// the top row at depth 0; one on the far plane's right edge on the right column at depth 1.
TEST(Matrix4, PerspectiveMapsTheFrustumOntoTheViewport) {
  const Viewport viewport = {0, 0, 200, 100};
  const double half_fov = 17.5 * std::numbers::pi / 180;
  const Matrix4 projection = PerspectiveMatrix(35, 2, 10, 60500);
  struct Case {
    Point3d scene;
    Point3d window;
  };
  const Case cases[] = {
      {{0, 10 * std::tan(half_fov), -10}, {100, 100, 0}},
      {{2 * 60500 * std::tan(half_fov), 0, -60500}, {200, 50, 1}},
      {{0, 0, -1000}, {100, 50, -1}}, // on the axis; depth not compared
  };
  for (const Case& c : cases) {
    const auto window = ProjectPoint(c.scene, IdentityMatrix(), projection, viewport);
    ASSERT_TRUE(window);
    EXPECT_NEAR(window->x, c.window.x, 1e-6);
    EXPECT_NEAR(window->y, c.window.y, 1e-6);
    if (c.window.z >= 0) {
      EXPECT_NEAR(window->z, c.window.z, 1e-9);
    }
  }
}

// The eye goes to the origin, the look-at point onto -z, and the site's up (+z) up the
// picture, also when the eye looks down steeply.
TEST(Matrix4, LookAtPutsTheEyeAtTheOriginLookingDownMinusZ) {
  const Point3d eye = {1000, 1000, 50};
  const Point3d centre = {0, 0, 0};
  const Matrix4 view = LookAtMatrix(eye, centre, {0, 0, 1});
  const auto at = [&view](const Point3d& p) {
    return ProjectPoint(p, view, IdentityMatrix(), {-1, -1, 2, 2});
  };
  const auto eye_seen = ProjectPoint(eye, view, IdentityMatrix(), {-1, -1, 2, 2});
  ASSERT_TRUE(eye_seen);
  EXPECT_NEAR(eye_seen->x, 0, 1e-9);
  EXPECT_NEAR(eye_seen->y, 0, 1e-9);
  EXPECT_NEAR(eye_seen->z, 0.5, 1e-9);
  const double distance = std::sqrt(1000.0 * 1000 * 2 + 50 * 50);
  const auto centre_seen = at(centre);
  ASSERT_TRUE(centre_seen);
  EXPECT_NEAR(centre_seen->x, 0, 1e-9);
  EXPECT_NEAR(centre_seen->y, 0, 1e-9);
  EXPECT_NEAR(centre_seen->z * 2 - 1, -distance, 1e-6);
  const auto above = at({0, 0, 10});
  ASSERT_TRUE(above);
  EXPECT_GT(above->y, 0);
  EXPECT_NEAR(above->x, 0, 1e-9);
  // Seen from the +x, +y quadrant toward the origin, the -x, +y side lies to the right.
  const auto right = at({-10, 10, 0});
  ASSERT_TRUE(right);
  EXPECT_GT(right->x, 0);
}

} // namespace
} // namespace tessaly
