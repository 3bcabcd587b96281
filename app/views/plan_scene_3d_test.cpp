#include "views/plan_scene_3d.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>

#include "common/run_time_error.h"
#include "common/shared_state.h"
#include "render/gl_test_support.h"
#include "views/plan_view_state.h"

namespace tessaly {
namespace {

using testing::SameColour;

constexpr double kFeetPerMetre = 3.28083989501;
// The sky walls' 0x38ACEC under the scene's full ambient light and the high sun.
constexpr int64_t kSkyLit = 0x4EF0FF;
// The runway's 0x333333 under the ambient light alone (its face turns away from the sun),
// and the axes' grey 0.25 under ambient light and sun.
constexpr int64_t kRunwayLit = 0x3D3D3D;
constexpr int64_t kAxisLit = 0x8A8A8A;

class PlanScene3DTest : public testing::GlSceneTest {
protected:
  PlanScene3DTest() : shared_(std::make_unique<SharedState>()) {
    shared_->udtRunSettings.dblFeetPerUnit = 1;
    shared_->udtScenario.NavaidType = 2; // VOR: no runway unless a test asks
  }

  void Render() { RenderPlanScene3D(view_, *shared_, kWidth, kHeight); }

  // The eye above and beside the look-at point, looking down at about 45 degrees.
  void LookDownAt(float x, float y) {
    view_.udtEye = VecMake(x, y - 300, 300);
    view_.udtAimPoint = VecMake(x, y, 0);
  }

  udtScatOutline& AddPlate(uint8_t kind, double material, double x, double y) {
    udtScatOutline plate;
    plate.bytKind = kind;
    plate.bytUse = 1;
    plate.dblMaterial = material;
    plate.dblOffsetX = x;
    plate.dblOffsetY = y;
    plate.dblX1 = -20;
    plate.dblX2 = 20;
    plate.dblHeight = 40;
    view_.udtPlanOutlines.udtOutlines.push_back(plate);
    return view_.udtPlanOutlines.udtOutlines.back();
  }

  static int Red(int64_t rgb) { return static_cast<int>((rgb >> 16) & 255); }
  static int Green(int64_t rgb) { return static_cast<int>((rgb >> 8) & 255); }
  static int Blue(int64_t rgb) { return static_cast<int>(rgb & 255); }

  PlanViewState view_;
  std::unique_ptr<SharedState> shared_;
};

TEST_F(PlanScene3DTest, SkyFillsTheTopRows) {
  view_.udtEye = VecMake(1000, 1000, 50);
  view_.udtAimPoint = VecMake(0, 0, 0);
  Render();
  for (int x : {0, 50, 99}) {
    const int64_t sky = PixelAt(x, 2);
    EXPECT_TRUE(SameColour(sky, kSkyLit, 3)) << x;
  }
}

// Sky above the horizon and ground below it, wherever the eye stands: far beyond the site,
// high up, or looking up; the horizon is the row where level sight lines meet the picture.
TEST_F(PlanScene3DTest, SkyAboveAndGroundBelowTheHorizonFromAnyEye) {
  constexpr int64_t kGroundSeen = 0x2E692E;
  struct Case {
    const char* what;
    udtVector eye, aim;
    int horizon_row; // from the top; -1 above the picture, 100 below it
  };
  const Case kCases[] = {
      {"level sight, far out", {60000, 0, 100}, {120000, 0, 100}, 50},
      {"looking down 10 degrees", {10000, 0, 1763.27f}, {0, 0, 0}, 22},
      {"steeply down from high up", {1000, 0, 30000}, {0, 0, 0}, -1},
      {"looking up", {1000, 0, 10}, {0, 0, 1000}, 100},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    view_.udtEye = c.eye;
    view_.udtAimPoint = c.aim;
    Render();
    for (int x : {0, 99}) { // the site's axes meet the horizon in the middle
      if (c.horizon_row > 1) {
        EXPECT_TRUE(SameColour(PixelAt(x, c.horizon_row - 2), kSkyLit, 3)) << x;
      }
      if (c.horizon_row < 98) {
        EXPECT_TRUE(SameColour(PixelAt(x, c.horizon_row + 2), kGroundSeen, 3)) << x;
      }
    }
  }
}

TEST_F(PlanScene3DTest, AnEyeAtTheOriginIsMovedOutLookingAtTheOrigin) {
  view_.udtEye = VecMake(0, 0, 0);
  view_.udtAimPoint = VecMake(5, 5, 0);
  Render();
  EXPECT_EQ(view_.udtEye, VecMake(1000, 1000, 50));
  EXPECT_EQ(view_.udtAimPoint, VecMake(0, 0, 0));
  EXPECT_EQ(view_.udtLookAt, VecMake(0, 0, 0));
  EXPECT_EQ(view_.udtPlanOutlines.sngMaxX, kWidth);
  EXPECT_EQ(view_.udtPlanOutlines.sngMaxY, kHeight);
}

TEST_F(PlanScene3DTest, AnEyeStraightAboveTheLookAtPointDrawsNothing) {
  glClearColor(1, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  view_.udtEye = VecMake(20, 30, 500);
  view_.udtAimPoint = VecMake(20, 30, 0);
  EXPECT_THROW(Render(), RunTimeError);
  ProgramError().Clear();
  EXPECT_TRUE(SameColour(PixelAt(50, 50), 0xFF00FF));
  EXPECT_TRUE(SameColour(PixelAt(0, 0), 0xFF00FF));
}

TEST_F(PlanScene3DTest, RunwayWithoutTextureIsDarkWithAWhiteStripe) {
  shared_->udtScenario.NavaidType = 0;
  shared_->udtScenario.RunwayLength = 2000;
  shared_->udtScenario.RunwayWidth = 150;
  // Close enough to see the stripe beside the site's x axis, which runs along its middle.
  view_.udtEye = VecMake(-1000, -10, 12);
  view_.udtAimPoint = VecMake(-1000, 0, 0);
  Render();
  EXPECT_TRUE(SameColour(PixelAtScenePoint(-1000, 3, 0.1), kRunwayLit, 3));
  EXPECT_TRUE(SameColour(PixelAtScenePoint(-1000, -3, 0.1), kRunwayLit, 3));
  const int64_t stripe = PixelAtScenePoint(-1000, 0.7, 0.6);
  EXPECT_GT(Red(stripe), 0xE0);
  EXPECT_GT(Green(stripe), 0xE0);
  EXPECT_GT(Blue(stripe), 0xE0);
}

TEST_F(PlanScene3DTest, VorSceneHasNoRunwayAndAxesJustAboveTheGround) {
  shared_->udtScenario.RunwayLength = 2000;
  shared_->udtScenario.RunwayWidth = 150;
  LookDownAt(-1000, 0);
  Render();
  EXPECT_FALSE(SameColour(PixelAtScenePoint(-1000, 40, 0.1), kRunwayLit, 10));
  EXPECT_TRUE(SameColour(PixelAtScenePoint(-1000, 0, 0.2), kAxisLit, 6));
}

TEST_F(PlanScene3DTest, BrickIsReddishAndASubtractPlateRed) {
  AddPlate(kOutlineIlsPlate, 3, -60, 0);
  AddPlate(kOutlineIlsPlate, 0, 60, 0).dblSignCode = 1;
  view_.udtEye = VecMake(0, -600, 100);
  Render();
  const int64_t brick = PixelAtScenePoint(-60, 0, 20);
  EXPECT_GT(Red(brick), 0x80);
  EXPECT_LT(Green(brick), 0x20);
  EXPECT_LT(Blue(brick), 0x20);
  const int64_t subtract = PixelAtScenePoint(60, 0, 20);
  EXPECT_GT(Red(subtract), 0xF0);
  EXPECT_LT(Green(subtract), 0x10);
  EXPECT_LT(Blue(subtract), 0x10);
}

TEST_F(PlanScene3DTest, AnUnusedRowIsNotDrawn) {
  view_.udtEye = VecMake(0, -600, 100);
  view_.udtAimPoint = VecMake(0, 0, 0);
  Render();
  const int64_t empty = PixelAtScenePoint(0, 0, 20);
  AddPlate(kOutlineIlsPlate, 3, 0, 0).bytUse = 0;
  Render();
  EXPECT_TRUE(SameColour(PixelAtScenePoint(0, 0, 20), empty));
}

TEST_F(PlanScene3DTest, CylinderSectorsAndTiltedPlatesStandWhereTheyShould) {
  udtScatOutline cylinder;
  cylinder.bytKind = kOutlineVorCylinder;
  cylinder.bytUse = 1;
  cylinder.dblMaterial = 3;
  cylinder.dblOffsetX = 200;
  cylinder.dblRadius = 50;
  cylinder.dblHeight = 30;
  cylinder.dblSectorEnd = 90;
  view_.udtPlanOutlines.udtOutlines = {cylinder};
  view_.udtEye = VecMake(200, -400, 15);
  view_.udtAimPoint = VecMake(200, 0, 15);
  Render();
  const auto brick = [this](double x, double y, double z) {
    const int64_t pixel = PixelAtScenePoint(x, y, z);
    return Red(pixel) > Green(pixel) + 0x40 && Red(pixel) > Blue(pixel) + 0x40;
  };
  // The middle of a face, away from the black outlines between faces.
  const auto face_middle = [](double from_deg, double to_deg) {
    const double middle = (from_deg + to_deg) / 2 * std::numbers::pi / 180;
    const double chord = 50 * std::cos((to_deg - from_deg) / 2 * std::numbers::pi / 180);
    return std::array<double, 2>{200 + chord * std::cos(middle), chord * std::sin(middle)};
  };
  const auto quarter_face = face_middle(42, 48); // the quarter from +x round to +y
  const auto back_face = face_middle(192, 216);  // on the -x side, facing the eye
  EXPECT_TRUE(brick(quarter_face[0], quarter_face[1], 15));
  EXPECT_FALSE(brick(back_face[0], back_face[1], 15));
  view_.udtPlanOutlines.udtOutlines[0].dblSectorEnd = 360;
  Render();
  EXPECT_TRUE(brick(back_face[0], back_face[1], 15));

  // Tilted 90 degrees, a plate from end 1 (-40, 0) to end 2 (40, 0) lies flat at its base
  // elevation, reaching 60 toward +y, the left of its way from end 1 to end 2.
  udtScatOutline plate;
  plate.bytKind = kOutlineVorPlate;
  plate.bytUse = 1;
  plate.dblMaterial = 3;
  plate.dblX1 = -40;
  plate.dblX2 = 40;
  plate.dblBaseElev = 5;
  plate.dblHeight = 60;
  plate.dblTilt = 90;
  view_.udtPlanOutlines.udtOutlines = {plate};
  view_.udtEye = VecMake(0, -1, 300);
  view_.udtAimPoint = VecMake(0, 0, 0);
  Render();
  EXPECT_TRUE(brick(0, 30, 5));
  EXPECT_FALSE(brick(0, -30, 5));
}

// In metres the card-form subtract plate's red copies stand on its face, so the face shows
// red all the way up; element positions in feet land at their metre places.
TEST_F(PlanScene3DTest, MetresKeepSubtractCopiesOnTheFaceAndElementsInPlace) {
  shared_->udtRunSettings.dblFeetPerUnit = kFeetPerMetre;
  view_.udtEye = VecMake(0, -300, 20);
  view_.udtAimPoint = VecMake(0, 0, 20);
  Render();
  const int64_t background = PixelAtScenePoint(0, 0, 50);
  udtScatOutline& plate = AddPlate(kOutlineIlsPlate, 0, 0, 0);
  plate.dblSignCode = 1;
  plate.dblBaseElev = 32.8083989501; // 10 m
  plate.dblHeight = 65.6167979002;   // 20 m
  Render();
  for (double z : {11.0, 20.0, 29.0}) {
    const int64_t face = PixelAtScenePoint(0, 0, z);
    EXPECT_GT(Red(face), 0xF0) << z;
    EXPECT_LT(Green(face), 0x10) << z;
  }
  EXPECT_TRUE(SameColour(PixelAtScenePoint(0, 0, 50), background)); // no face above 30 m

  view_.udtPlanOutlines.udtOutlines.clear();
  shared_->udtScenario.NavaidType = 3;
  shared_->udtScenario.CourseElementCount = 1;
  shared_->udtAntennaArray[0].ElemX[0] = -1000;
  view_.udtEye = VecMake(-304.8f, -60, 10);
  view_.udtAimPoint = VecMake(-304.8f, 0, 0);
  Render();
  const int64_t sphere = PixelAtScenePoint(-304.8, 0, 0);
  EXPECT_GT(Red(sphere), Blue(sphere) + 0x20); // the elements' olive
  EXPECT_GT(Green(sphere), Blue(sphere) + 0x20);
}

TEST_F(PlanScene3DTest, AnOverlongArrayIsReportedOncePerScenario) {
  shared_->udtScenario.NavaidType = 0;
  shared_->udtScenario.CourseElementCount = 150;
  shared_->strCurrentDatFile = "/data/ils.dat";
  view_.udtEye = VecMake(0, -600, 100);
  view_.udtAimPoint = VecMake(0, 0, 0);
  Render();
  Render();
  ASSERT_EQ(dialogs_->boxes.size(), 1u);
  EXPECT_NE(dialogs_->boxes[0].first.find("150"), std::string::npos);
  shared_->strCurrentDatFile = "/data/other.dat";
  Render();
  EXPECT_EQ(dialogs_->boxes.size(), 2u);
}

} // namespace
} // namespace tessaly
