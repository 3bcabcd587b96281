/*
 * Checks the generated flights point by point, then the refusals, the plot views and the grid
 * steps. The flight tests start from one flat-runway input and change only the fields a case is
 * about, so each difference in the expected points comes from that change. Expected heights and
 * distances are written to two decimals and compared within half a unit of the last one.
 */
#include "navaid/approach_over_profile.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

struct Expected {
  double x;
  double z_ft;
};

// Feet, start = intercept = 24304, glide path 3 degrees, 55 ft at the threshold, 20 ft
// above the runway, a flat runway to 10000 ft beyond the threshold.
ApproachProfileInput FlatRunway() {
  ApproachProfileInput input;
  input.range_start_ft = 24304;
  input.range_intercept_ft = 24304;
  input.elevation_deg = 3;
  input.alt_threshold_ft = 55;
  input.min_altitude_ft = 20;
  input.profile = {{0, 0}, {-10000, 0}};
  return input;
}

void ExpectFlight(const ApproachProfileFlight& flight, const std::vector<Expected>& expected) {
  // A refused flight stops here with its message shown, before the points are compared.
  ASSERT_EQ(flight.message, "");
  // The sizes must agree before the loop, which indexes both lists by the same k.
  ASSERT_EQ(flight.points.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_NEAR(flight.points[k].x, expected[k].x, 0.005) << k;
    EXPECT_NEAR(flight.points[k].z_ft, expected[k].z_ft, 0.005) << k;
  }
}

TEST(ApproachOverProfileTest, Flights) {
  ApproachProfileInput input = FlatRunway();
  ExpectFlight(GenerateApproachOverProfile(input),
               {{24304, 1328.72}, {0, 55}, {-667.84, 20}, {-10000, 20}});

  // A start inside the intercept range replaces the first point with one on the glide path; the
  // rest of the flight is unchanged.
  input.range_start_ft = 10000;
  ExpectFlight(GenerateApproachOverProfile(input),
               {{10000, 579.08}, {0, 55}, {-667.84, 20}, {-10000, 20}});

  input.range_start_ft = 30000;
  // The first segment falls 10 ft in 2000, a slope of 0.005, so the path meets it at (55 - 20) /
  // (0.005 - 0.052408) = -738.28 ft. The last two heights are the profile's -10 and -40 plus the
  // 20 ft minimum.
  input.profile = {{0, 0}, {-2000, -10}, {-10000, -40}};
  ExpectFlight(
      GenerateApproachOverProfile(input),
      {{30000, 1328.72}, {24304, 1328.72}, {0, 55}, {-738.28, 16.31}, {-2000, 10}, {-10000, -20}});
}

TEST(ApproachOverProfileTest, OffsetRaisesEveryHeightAndXFollowsTheDisplayUnit) {
  ApproachProfileInput input = FlatRunway();
  // The meeting stays at -667.84 because the offset is not part of the intersection.
  input.z_offset_ft = 10;
  ExpectFlight(GenerateApproachOverProfile(input),
               {{24304, 1338.72}, {0, 65}, {-667.84, 30}, {-10000, 30}});

  input = FlatRunway();
  // Only x is scaled: 24304 * 0.3048 = 7407.86, while heights stay in feet.
  input.length_unit_factor = 0.3048;
  ExpectFlight(GenerateApproachOverProfile(input),
               {{7407.86, 1328.72}, {0, 55}, {-203.56, 20}, {-3048, 20}});
}

TEST(ApproachOverProfileTest, Refusals) {
  struct Case {
    const char* name;
    float start;
    float intercept;
    float min_altitude;
    float stop_end_x;
    const char* message;
  };
  // The first two cases end with an approach point at x = 0; the third is refused before it would
  // divide by an intercept of 0. With a 60 ft minimum over a 55 ft threshold, the lines cross
  // about 95 ft before the threshold, outside the runway segment.
  const Case cases[] = {
      {"start at the threshold", 0, 24304, 20, -10000, "Scenario Not Possible"},
      {"intercept at the threshold", 100, 0, 20, -10000, "Scenario Not Possible"},
      {"start behind an intercept at 0", -100, 0, 20, -10000, "Scenario Not Possible"},
      {"stop end at the threshold", 24304, 24304, 20, 0, "Runway Vertical?!"},
      {"minimum above the threshold", 24304, 24304, 60, -10000,
       "Flight Elevation did not reach Min Altitude"},
  };
  for (const Case& c : cases) {
    ApproachProfileInput input = FlatRunway();
    input.range_start_ft = c.start;
    input.range_intercept_ft = c.intercept;
    input.min_altitude_ft = c.min_altitude;
    input.profile.back().x_ft = c.stop_end_x;
    const ApproachProfileFlight flight = GenerateApproachOverProfile(input);
    EXPECT_EQ(flight.message, c.message) << c.name;
    EXPECT_TRUE(flight.points.empty()) << c.name;
  }
}

TEST(ApproachOverProfileTest, Views) {
  const ProfileView home = DefaultProfileView();
  EXPECT_EQ(home.left, -15190);
  EXPECT_EQ(home.width, 45570);
  EXPECT_EQ(home.top, 2000);
  EXPECT_EQ(home.height, -2500);

  const ProfileView wide = ResetProfileView(-20000, 40000, 2100);
  EXPECT_EQ(wide.left, -20000);
  EXPECT_EQ(wide.width, 60000);
  EXPECT_EQ(wide.top, 2100);
  EXPECT_EQ(wide.height, -2600);
  // Values inside the default edges leave them alone: the view widens but does not shrink.
  EXPECT_EQ(ResetProfileView(-11000, 24304, 1328).left, -15190);

  // The clicks are given right to left and bottom to top, so the corners have to be sorted.
  const std::optional<ProfileView> zoom = ZoomProfileView(100, -50, -300, 400);
  ASSERT_TRUE(zoom);
  EXPECT_EQ(zoom->left, -300);
  EXPECT_EQ(zoom->width, 400);
  EXPECT_EQ(zoom->top, 400);
  EXPECT_EQ(zoom->height, -450);
  EXPECT_FALSE(ZoomProfileView(100, -50, 100, 400)) << "no width";
  EXPECT_FALSE(ZoomProfileView(100, 7, 300, 7)) << "no height";
}

TEST(ApproachOverProfileTest, GridSteps) {
  // Round values sit on the limits, which belong to the finer step: 10000 gives 500, and 2000
  // already takes its 100 from the vertical steps.
  const std::pair<double, int> horizontal[] = {{45570, 1000}, {10000, 500}, {2001, 500},
                                               {2000, 100},   {1000, 50},   {200, 10},
                                               {100, 5},      {20, 2},      {10, 1}};
  for (const auto& [width, step] : horizontal)
    EXPECT_EQ(HorizontalGridStep(width), step) << width;
  const std::pair<double, int> vertical[] = {{45570, 500}, {2500, 500}, {2000, 100},
                                             {1000, 50},   {201, 50},   {200, 10},
                                             {21, 5},      {11, 2},     {0.5, 1}};
  for (const auto& [height, step] : vertical)
    EXPECT_EQ(VerticalGridStep(height), step) << height;
}

} // namespace
} // namespace tessaly
