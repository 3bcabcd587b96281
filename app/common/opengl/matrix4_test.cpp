/*
 * Checks the matrix routines by round trips and by one point whose window position is known
 * beforehand. One fixed perspective and one fixed camera serve as the inputs, so depth and turning
 * both take part.
 */
#include "common/opengl/matrix4.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tessaly {
namespace {

// A camera as the views build one: perspective, then turned and moved.
Matrix4 Perspective() {
  // glFrustum(-1, 1, -1, 1, 1, 100)
  return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -101.0 / 99, -1, 0, 0, -200.0 / 99, 0};
}
// A turn of 0.5 radians about z followed by a move; the last four entries are the translation
// column.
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
  // Clearing one diagonal entry leaves a column of zeros, which makes the determinant exactly 0.
  singular[5] = 0;
  EXPECT_FALSE(InvertMatrix(singular));
}

TEST(Matrix4, ProjectingAndUnprojectingAreInverse) {
  const Viewport viewport = {10, 20, 200, 100};
  // The camera moves this point to an eye z of 2 - 10 = -8, between the near plane at 1 and the
  // far plane at 100, hence a window depth between 0 and 1.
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

// A point straight ahead has normalized x and y of 0, so it must land on half the width and half
// the height.
TEST(Matrix4, TheViewportCentreLiesOnTheViewAxis) {
  const Viewport viewport = {0, 0, 100, 50};
  const auto window = ProjectPoint({0, 0, -5}, IdentityMatrix(), Perspective(), viewport);
  ASSERT_TRUE(window);
  EXPECT_DOUBLE_EQ(window->x, 50);
  EXPECT_DOUBLE_EQ(window->y, 25);
}

} // namespace
} // namespace tessaly
