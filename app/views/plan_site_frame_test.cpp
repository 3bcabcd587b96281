#include "views/plan_site_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "render/matrix4.h"

namespace tessaly {
namespace {

udtScatOutline Plate(uint8_t kind, uint8_t use, double x1, double y1, double x2, double y2,
                     double height) {
  udtScatOutline o;
  o.bytKind = kind;
  o.bytUse = use;
  o.dblX1 = x1;
  o.dblY1 = y1;
  o.dblX2 = x2;
  o.dblY2 = y2;
  o.dblHeight = height;
  return o;
}

TEST(SiteBox, HoldsTheUsedScatterersTheRunwayAndTheInstallation) {
  udtOutlineStore store;
  store.udtOutlines.push_back(Plate(kOutlineIlsPlate, 1, -9000, 300, -8700, 320, 55));
  store.udtOutlines.push_back(Plate(kOutlineIlsPlate, 0, 40000, 0, 40100, 0, 900)); // unused
  ScenarioRecord localizer;
  localizer.NavaidType = 0;
  localizer.CourseArrayX = -11000;
  localizer.RunwayLength = 10000;
  localizer.RunwayWidth = 150;
  const SiteBox box = SiteBoxOf(store, localizer, 3.28083989501); // metres: card heights in feet
  EXPECT_DOUBLE_EQ(box.left, -11000);
  EXPECT_DOUBLE_EQ(box.right, 0);
  EXPECT_DOUBLE_EQ(box.bottom, -75);
  EXPECT_DOUBLE_EQ(box.top, 320);
  EXPECT_NEAR(box.height, 55 / 3.28083989501, 1e-9);

  udtOutlineStore tower;
  udtScatOutline cylinder = Plate(kOutlineVorCylinder, 1, 2600, 1500, 0, 0, 260);
  cylinder.dblRadius = 7;
  tower.udtOutlines.push_back(cylinder);
  ScenarioRecord vor;
  vor.NavaidType = 2;
  vor.StationEast = -50;
  const SiteBox site = SiteBoxOf(tower, vor, 1);
  EXPECT_DOUBLE_EQ(site.left, -50);
  EXPECT_DOUBLE_EQ(site.right, 2607);
  EXPECT_DOUBLE_EQ(site.bottom, 0);
  EXPECT_DOUBLE_EQ(site.top, 1507);
  EXPECT_DOUBLE_EQ(site.height, 260);
}

// Every corner of the site, on the ground and at its height, inside the picture of the
// 35-degree view, and the camera neither inside the site nor straight above its middle.
TEST(SiteCamera, SeesEveryCornerOfTheSite) {
  struct Case {
    const char* what;
    SiteBox box;
    double aspect;
    bool ils;
  };
  const Case kCases[] = {
      {"a localizer's long runway", {-12100, 0, -500, 500, 55}, 4.0 / 3, true},
      {"a VOR's scatterers to one side", {-1000, 3600, -3060, 2507, 260}, 4.0 / 3, false},
      {"a tall narrow tower", {-10, 10, -10, 10, 500}, 4.0 / 3, false},
      {"a high picture", {-5000, 5000, -100, 100, 40}, 0.5, true},
      {"a single point", {0, 0, 0, 0, 0}, 1, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const SiteCamera camera = FrameSite(c.box, c.aspect, c.ils);
    EXPECT_GT(camera.eye.z, 10);
    EXPECT_FALSE(camera.eye.x == camera.aim.x && camera.eye.y == camera.aim.y);
    EXPECT_EQ(camera.aim.z, 0);
    const Matrix4 view = LookAtMatrix({camera.eye.x, camera.eye.y, camera.eye.z},
                                      {camera.aim.x, camera.aim.y, camera.aim.z}, {0, 0, 1});
    const Matrix4 projection = PerspectiveMatrix(35, c.aspect, 10, 60500);
    for (const double x : {c.box.left, c.box.right})
      for (const double y : {c.box.bottom, c.box.top})
        for (const double z : {0.0, c.box.height}) {
          const std::optional<Point3d> at =
              ProjectPoint({x, y, z}, view, projection, {0, 0, 1000, 1000});
          ASSERT_TRUE(at);
          EXPECT_TRUE(at->x > 0 && at->x < 1000 && at->y > 0 && at->y < 1000 && at->z > 0 &&
                      at->z < 1)
              << x << ", " << y << ", " << z << " at " << at->x << ", " << at->y;
        }
  }
}

// The view is no farther back than it needs to be: a box that fits at half the distance of
// its bounding sphere is framed nearer than the sphere would put it.
TEST(SiteCamera, ComesAsCloseAsTheSiteAllows) {
  const SiteBox runway{-10000, 0, -75, 75, 0};
  const SiteCamera camera = FrameSite(runway, 4.0 / 3, true);
  const float distance = VecDistance(camera.eye, camera.aim);
  EXPECT_LT(distance, 5000 / std::sin(17.5 * 3.14159265358979 / 180));
  EXPECT_GT(distance, 5000);
}

} // namespace
} // namespace tessaly
