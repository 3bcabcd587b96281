/*
 * Checks the geometry FacilityDrawingOf builds from a scenario and an antenna array: strips for a
 * VOR, spheres and arrow segments for the other navaid types. Each test fills a ScenarioRecord,
 * passes it with an array record and a number of feet per drawing unit, then checks counts,
 * extents or segment ends. Box gathers extents, so the strip checks do not depend on the order of
 * vertices.
 */
#include "views/plan_array_3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tessaly {
namespace {

constexpr double kFeetPerMetre = 3.28083989501;

// Starts inverted, with each minimum above its maximum, so the first point added sets both ends of
// all three ranges. A box that received no point keeps the 1e9 limits and fails the extent checks
// instead of passing as zero.
struct Box {
  float min_x = 1e9f, max_x = -1e9f, min_y = 1e9f, max_y = -1e9f, min_z = 1e9f, max_z = -1e9f;
  void Add(const udtVector& v) {
    min_x = std::min(min_x, v.x);
    max_x = std::max(max_x, v.x);
    min_y = std::min(min_y, v.y);
    max_y = std::max(max_y, v.y);
    min_z = std::min(min_z, v.z);
    max_z = std::max(max_z, v.z);
  }
};

Box BoxOf(const FacilityStrip& strip) {
  Box box;
  for (const udtVector& v : strip.vertices)
    box.Add(v);
  return box;
}

TEST(FacilityDrawing, VorStationIsShelterDiscAndAntenna) {
  ScenarioRecord scenario;
  scenario.NavaidType = 2;
  // The shelter is as wide as this radius (26), while the disc reaches 26 either side of the
  // centre and so spans 52.
  scenario.CounterpoiseRadius = 26;
  scenario.CounterpoiseHeight = 12;
  scenario.AntennaHeight = 4;
  scenario.CourseElementCount = 5; // not a VOR's concern
  const FacilityDrawing drawing = FacilityDrawingOf(scenario, AntennaArrayRecord{}, 1);
  // Strips 0 to 3 are the walls, 4 the antenna and 5 the disc. This must be an ASSERT, because the
  // lines below index up to 5.
  ASSERT_EQ(drawing.strips.size(), 6u);
  EXPECT_TRUE(drawing.spheres.empty());
  EXPECT_TRUE(drawing.arrows.empty());
  Box shelter;
  for (int wall = 0; wall < 4; ++wall)
    for (const udtVector& v : drawing.strips[static_cast<std::size_t>(wall)].vertices)
      shelter.Add(v);
  EXPECT_FLOAT_EQ(shelter.max_x - shelter.min_x, 26);
  EXPECT_FLOAT_EQ(shelter.max_y - shelter.min_y, 26);
  EXPECT_FLOAT_EQ(shelter.min_z, 0);
  EXPECT_FLOAT_EQ(shelter.max_z, 12);
  const Box antenna = BoxOf(drawing.strips[4]);
  // The antenna stands on the counterpoise, so it runs from 12 to 12 + 4 = 16.
  EXPECT_FLOAT_EQ(antenna.min_z, 12);
  EXPECT_FLOAT_EQ(antenna.max_z, 16);
  const Box disc = BoxOf(drawing.strips[5]);
  EXPECT_FLOAT_EQ(disc.min_z, 12);
  EXPECT_FLOAT_EQ(disc.max_z, 12);
  EXPECT_NEAR(disc.max_x, 26, 1e-4);
  EXPECT_NEAR(disc.min_x, -26, 1e-4);
  EXPECT_NEAR(disc.max_y, 26, 1e-3);
  EXPECT_NEAR(drawing.strips[0].colour.x, 0.3, 1e-6);
  EXPECT_NEAR(drawing.strips[4].colour.x, 0.2, 1e-6);
  EXPECT_NEAR(drawing.strips[5].colour.x, 0.25, 1e-6);
}

TEST(FacilityDrawing, OtherNavaidsDrawOneSphereAndArrowPerElement) {
  for (uint8_t navaid : {0, 1, 3, 4}) {
    SCOPED_TRACE(static_cast<int>(navaid));
    ScenarioRecord scenario;
    scenario.NavaidType = navaid;
    scenario.CourseElementCount = 3;
    const FacilityDrawing drawing = FacilityDrawingOf(scenario, AntennaArrayRecord{}, 1);
    EXPECT_TRUE(drawing.strips.empty());
    EXPECT_EQ(drawing.spheres.size(), 3u);
    // Three segments per element, a shaft and two barbs: 3 * 3 = 9.
    EXPECT_EQ(drawing.arrows.size(), 9u);
  }
  ScenarioRecord none;
  none.CourseElementCount = 0;
  const FacilityDrawing empty = FacilityDrawingOf(none, AntennaArrayRecord{}, 1);
  EXPECT_TRUE(empty.spheres.empty());
  EXPECT_TRUE(empty.arrows.empty());
}

// Element positions are feet; in metres they and the marker sizes shrink together.
TEST(FacilityDrawing, MetresScalePositionsAndMarkers) {
  ScenarioRecord scenario;
  scenario.CourseElementCount = 1;
  AntennaArrayRecord array;
  array.ElemX[0] = -1000;
  array.ElemY[0] = 10;
  array.ElemZ[0] = 8;
  // The last argument divides feet into drawing units: -1000 / 3.28084 = -304.8. The marker sizes
  // expected below are a 5 ft radius, a 20 ft shaft and 10 ft barbs.
  const FacilityDrawing drawing = FacilityDrawingOf(scenario, array, kFeetPerMetre);
  ASSERT_EQ(drawing.spheres.size(), 1u);
  EXPECT_NEAR(drawing.spheres[0].centre.x, -304.8, 1e-3);
  EXPECT_NEAR(drawing.spheres[0].centre.y, 3.048, 1e-4);
  EXPECT_NEAR(drawing.spheres[0].centre.z, 2.4384, 1e-4);
  EXPECT_NEAR(drawing.spheres[0].radius, 1.524, 1e-3);
  const FacilitySegment& shaft = drawing.arrows[0];
  EXPECT_NEAR(VecDistance(shaft.from, shaft.to), 6.096, 1e-3);
  EXPECT_NEAR(VecDistance(drawing.arrows[1].from, drawing.arrows[1].to), 3.048, 1e-3);
}

TEST(FacilityDrawing, ArrowsPointByTheRotationsWithSymmetricBarbs) {
  struct Case {
    double array_deg, element_deg, dx, dy;
  };
  // The two rotations add up, counted from +x towards +y: 60 + 30 gives the same tip as 90 + 0,
  // and 180 turns the 20 ft shaft to -x.
  constexpr Case kCases[] = {{0, 0, 20, 0}, {90, 0, 0, 20}, {60, 30, 0, 20}, {0, 180, -20, 0}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.array_deg + c.element_deg);
    ScenarioRecord scenario;
    scenario.CourseElementCount = 1;
    scenario.CourseArrayRotationDeg = c.array_deg;
    scenario.CourseElementRotationDeg = c.element_deg;
    const FacilityDrawing drawing = FacilityDrawingOf(scenario, AntennaArrayRecord{}, 1);
    ASSERT_EQ(drawing.arrows.size(), 3u);
    const udtVector tip = drawing.arrows[0].to;
    EXPECT_NEAR(tip.x, c.dx, 1e-4);
    EXPECT_NEAR(tip.y, c.dy, 1e-4);
    // Both barbs lie at the same distance from the shaft's line, on either side.
    const udtVector shaft = VecNormalize(VecSub(tip, drawing.arrows[0].from));
    const udtVector b1 = VecSub(drawing.arrows[1].to, tip);
    const udtVector b2 = VecSub(drawing.arrows[2].to, tip);
    EXPECT_NEAR(VecDot(b1, shaft), VecDot(b2, shaft), 1e-4);
    // For a shaft along +x this z is the barb's own y offset, so opposite signs mean opposite
    // sides.
    EXPECT_NEAR(VecCross(shaft, b1).z, -VecCross(shaft, b2).z, 1e-4);
    EXPECT_LT(VecDot(b1, shaft), 0); // the barbs sweep back
  }
}

TEST(FacilityDrawing, AnArrayListingMoreThanItHoldsDrawsTheFirst101) {
  ScenarioRecord scenario;
  scenario.CourseElementCount = 120;
  const FacilityDrawing drawing = FacilityDrawingOf(scenario, AntennaArrayRecord{}, 1);
  EXPECT_EQ(drawing.spheres.size(), 101u);
  // The count as listed is kept beside the capped spheres, so the two numbers show that elements
  // were left out.
  EXPECT_EQ(drawing.elements_listed, 120);
}

} // namespace
} // namespace tessaly
