#include "render/gl_primitives.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "render/gl_test_support.h"
#include "render/pick_ray.h"
#include "render/scene_colours.h"

namespace tessaly {
namespace {

using testing::SameColour;
constexpr double kPi = std::numbers::pi;

class GlPrimitivesTest : public testing::GlSceneTest {
protected:
  void ClearToBlack() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // A square from (low, low) to (high, high) at height z, counter-clockwise seen from +z.
  static std::vector<udtVector> Square(float low, float high, float z) {
    return {{high, low, z}, {high, high, z}, {low, high, z}, {low, low, z}};
  }
  void Face(float low, float high, float z, int32_t fill, float alpha) {
    std::vector<udtVector> p = Square(low, high, z);
    float nx = 0, ny = 0, nz = 0;
    DrawScatterersGL(p[0], p[1], p[2], p[3], fill, 0x000000, nx, ny, nz, alpha);
  }
  static GLint Integer(GLenum what) {
    GLint value = 0;
    glGetIntegerv(what, &value);
    return value;
  }
  static GLfloat Float(GLenum what) {
    GLfloat value = 0;
    glGetFloatv(what, &value);
    return value;
  }
  // The state every primitive must give back as it found it.
  void ExpectStateUntouched() {
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
    EXPECT_FALSE(glIsEnabled(GL_COLOR_MATERIAL));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_EQ(Integer(GL_BLEND_SRC), GL_ONE);
    EXPECT_EQ(Integer(GL_BLEND_DST), GL_ZERO);
    EXPECT_FLOAT_EQ(Float(GL_LINE_WIDTH), 1.0f);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  }
};

TEST_F(GlPrimitivesTest, ATranslucentFaceIsBlendedOverTheGround) {
  UsePlanView();
  ClearToBlack();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_ALWAYS);
  Face(10, 90, 0, 0x00FF00, 1.0f); // opaque green ground
  Face(30, 70, 1, 0xFF0000, 0.5f); // half-transparent red face above it
  EXPECT_TRUE(SameColour(PixelAtScenePoint(20, 20, 0), 0x00FF00));
  EXPECT_TRUE(SameColour(PixelAtScenePoint(50, 50, 1), 0x808000));
  EXPECT_TRUE(SameColour(PixelAtScenePoint(5, 5, 0), 0x000000));
  ExpectStateUntouched();
}

TEST_F(GlPrimitivesTest, FillColoursArePackedRedGreenBlue) {
  UsePlanView();
  for (int32_t fill : {0x38ADEC, 0xFF0000, 0x0000FF}) {
    SCOPED_TRACE(fill);
    ClearToBlack();
    Face(10, 90, 0, fill, 1.0f);
    EXPECT_TRUE(SameColour(PixelAtScenePoint(50, 50, 0), fill));
  }
}

TEST_F(GlPrimitivesTest, TheOutlineIsLiftedOffTheFaceAndTheNormalReported) {
  UsePlanView();
  ClearToBlack();
  // Edges on pixel centres, so each edge covers one whole pixel row or column.
  std::vector<udtVector> p = Square(10.5f, 89.5f, 0);
  float nx = 0, ny = 0, nz = 0;
  DrawScatterersGL(p[0], p[1], p[2], p[3], 0x00FF00, 0xFFFFFF, nx, ny, nz, 1.0f);
  // Each corner's normal is taken from its neighbours as they stand when it moves, so the
  // later corners lean a little toward the ones already lifted.
  EXPECT_NEAR(nx, 0, 2e-3);
  EXPECT_NEAR(ny, 0, 2e-3);
  EXPECT_NEAR(nz, 1, 1e-5);
  for (const udtVector& corner : p)
    EXPECT_NEAR(corner.z, 0.1f, 1e-6);
  EXPECT_NEAR(p[0].x, 89.5f, 1e-3);
  EXPECT_TRUE(SameColour(PixelAt(50, kHeight - 1 - 89), 0xFFFFFF)); // edge P2-P3
  EXPECT_TRUE(SameColour(PixelAt(10, kHeight - 1 - 50), 0xFFFFFF)); // edge P3-P4
  EXPECT_TRUE(SameColour(PixelAt(50, kHeight - 1 - 30), 0x00FF00));
  // The strip runs P4-P3-P2-P1: the edge from P1 back to P4 is not drawn.
  EXPECT_FALSE(SameColour(PixelAt(50, kHeight - 1 - 10), 0xFFFFFF));
}

TEST_F(GlPrimitivesTest, CornerNormalsOfACounterClockwiseQuadPointToTheViewer) {
  const std::vector<udtVector> p = Square(0, 2, 5);
  for (std::size_t k = 0; k < 4; ++k)
    EXPECT_EQ(CornerNormal(p[k], p[(k + 1) % 4], p[(k + 3) % 4]), (udtVector{0, 0, 1})) << k;
}

TEST_F(GlPrimitivesTest, ContourCellsTakeTheirLevelColours) {
  UsePlanView();
  struct Case {
    float level;
    uint8_t high_flag;
    int64_t rgb;
  };
  const Case cases[] = {
      {10, 0, 0xFFFFFF}, {25, 0, 0x00FF00},  {60, 0, 0x000080},
      {80, 0, 0xFF0000}, {100, 1, 0xFFFF00}, {100, 0, 0x1A1A1A},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    ClearToBlack();
    std::vector<udtVector> p = Square(10, 90, 0);
    const udtVector colour = LevelColor(c.level, c.high_flag);
    DrawContourCellGL(p[0], p[1], p[2], p[3], colour, colour, colour, colour, 1);
    EXPECT_TRUE(SameColour(PixelAtScenePoint(50, 50, 0), c.rgb));
    EXPECT_FLOAT_EQ(p[3].z, 0.1f); // outlined cells are lifted like faces
  }
  ExpectStateUntouched(); // the outline's width 2 is given back too
}

TEST_F(GlPrimitivesTest, ContourColoursAreInterpolatedAcrossTheCell) {
  UsePlanView();
  ClearToBlack();
  std::vector<udtVector> p = Square(0, 100, 0);
  const udtVector red{1, 0, 0};
  const udtVector blue{0, 0, 1};
  // P1 and P2 on the right are red, P3 and P4 on the left blue.
  DrawContourCellGL(p[0], p[1], p[2], p[3], red, red, blue, blue, 0);
  EXPECT_TRUE(SameColour(PixelAt(1, 50), 0x0000FF, 4));
  EXPECT_TRUE(SameColour(PixelAt(98, 50), 0xFF0000, 4));
  EXPECT_TRUE(SameColour(PixelAt(50, 50), 0x800080, 4));
  EXPECT_FLOAT_EQ(p[0].z, 0); // no outline, no move
}

TEST_F(GlPrimitivesTest, TheSphereCentreShowsItsColourWhereTheMatricesPutIt) {
  UsePerspective(30);
  glEnable(GL_DEPTH_TEST);
  for (int16_t strip_kind : {0, 1}) {
    SCOPED_TRACE(strip_kind);
    ClearToBlack();
    const udtVector centre{1, 2, 0.5f};
    DrawSphereGL(centre, 1.0, 16, strip_kind, 0, 2 * kPi, -kPi / 2, kPi / 2, 0, 0x0000FF);
    EXPECT_TRUE(SameColour(PixelAtScenePoint(centre.x, centre.y, centre.z), 0xFF0000, 0));
    EXPECT_TRUE(SameColour(PixelAtScenePoint(centre.x + 3, centre.y, centre.z), 0x000000, 0));
  }
  ExpectStateUntouched();
}

// Counts the polygons a primitive sends down the pipeline, through OpenGL's feedback mode.
int CountPolygons(const std::function<void()>& draw) {
  std::vector<GLfloat> buffer(200000);
  glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
  glRenderMode(GL_FEEDBACK);
  draw();
  const GLint used = glRenderMode(GL_RENDER);
  int polygons = 0;
  for (GLint i = 0; i < used;) {
    const auto token = static_cast<GLint>(buffer[static_cast<std::size_t>(i)]);
    if (token == GL_POLYGON_TOKEN) {
      ++polygons;
      i += 2 + 3 * static_cast<GLint>(buffer[static_cast<std::size_t>(i + 1)]);
    } else if (token == GL_POINT_TOKEN) {
      i += 1 + 3;
    } else {
      i += 1 + 6; // line tokens
    }
  }
  return polygons;
}

TEST_F(GlPrimitivesTest, SphereBandsAndDegenerateSpheres) {
  UsePerspective(0);
  auto sphere = [](double radius, int16_t slices, int16_t strip_kind) {
    return [=] {
      DrawSphereGL({0, 0, 0}, radius, slices, strip_kind, 0, 2 * kPi, -kPi / 2, kPi / 2, 0,
                   0xFFFFFF);
    };
  };
  // 10 slices: 5 bands of 11 vertex pairs, 10 segments of two triangles per band (the
  // feedback reports a quad as its two triangles).
  EXPECT_EQ(CountPolygons(sphere(1, 10, 0)), 100);
  EXPECT_EQ(CountPolygons(sphere(1, 10, 1)), 100);
  EXPECT_EQ(CountPolygons(sphere(-1, -10, 0)), 100);    // signs do not count
  EXPECT_EQ(CountPolygons(sphere(1, 4, 0)), 2 * 2 * 4); // 2 bands of 4 segments

  for (auto [radius, slices] : {std::pair{0.0, int16_t{10}}, {1.0, int16_t{3}}}) {
    SCOPED_TRACE(slices);
    ClearToBlack();
    const udtVector centre{0.03f, 0, 0.03f}; // off the pixel corners
    DrawSphereGL(centre, radius, slices, 0, 0, 2 * kPi, -kPi / 2, kPi / 2, 0, 0x00FFFF);
    ExpectStateUntouched(); // a lone point closes its glBegin and restores the state
    EXPECT_TRUE(SameColour(PixelAtScenePoint(centre.x, centre.y, centre.z), 0xFFFF00, 0));
  }
}

TEST_F(GlPrimitivesTest, ASegmentHasItsWidthAndColour) {
  UsePlanView();
  ClearToBlack();
  DrawOutlineGL({10, 50.5f, 0}, {90, 50.5f, 0}, 0x0000FF, 3);
  EXPECT_TRUE(SameColour(PixelAtScenePoint(50, 50.5, 0), 0x0000FF, 0));
  EXPECT_TRUE(SameColour(PixelAtScenePoint(50, 51.5, 0), 0x0000FF, 0));
  EXPECT_TRUE(SameColour(PixelAtScenePoint(50, 54.5, 0), 0x000000, 0));
  ExpectStateUntouched();
}

TEST_F(GlPrimitivesTest, ThePickRayThroughTheCentrePointsAlongTheView) {
  for (double turn_deg : {0.0, 30.0, -120.0}) {
    SCOPED_TRACE(turn_deg);
    UsePerspective(turn_deg);
    const udtVector ray = VecNormalize(PickRayDirection(kWidth / 2.0f, kHeight / 2.0f));
    const double turn_rad = turn_deg * kPi / 180;
    EXPECT_NEAR(ray.x, std::sin(turn_rad), 1e-5);
    EXPECT_NEAR(ray.y, std::cos(turn_rad), 1e-5);
    EXPECT_NEAR(ray.z, 0, 1e-5);
  }
  // In the plan view every ray looks straight down.
  UsePlanView();
  const udtVector corner_ray = VecNormalize(PickRayDirection(3, 97));
  EXPECT_NEAR(corner_ray.z, -1, 1e-6);
  // A pixel above the centre looks upward of the view axis.
  UsePerspective(0);
  EXPECT_GT(PickRayDirection(kWidth / 2.0f, 10).z, 0);
}

TEST_F(GlPrimitivesTest, ThePickRayIsZeroForSingularMatrices) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glScaled(0, 1, 1);
  EXPECT_EQ(PickRayDirection(50, 50), (udtVector{0, 0, 0}));
  glLoadIdentity();
}

} // namespace
} // namespace tessaly
