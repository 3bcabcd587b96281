/*
 * Flies whole FP records through read_flight and checks the stored points, the sample time and the
 * time constant. The helper fly writes a record to a temporary folder, runs it and hands back
 * copies of the points and the listing, so a test can go on using them after the stores are
 * released. The cases cover approaches, level runs, orbits and user profiles, then compare the
 * memory and file forms of the store.
 */
#include "flight_path.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "constants.h"
#include "point_workers.h"
#include "run_listing.h"
#include "test_support.h"
#include "text_input.h"
#include "work_stores.h"

namespace lanvik {
namespace {

// Reads an FP record (the lines after the FP line) and returns the stored points.
struct FlightRun {
  int result = 0;
  FlightResults results;
  std::vector<FlightPoint> points;
  std::string listing;
};

// The default 'L' leaves azimuth and lateral origin in force, where 'G' clears them. With
// file_form set, the same record goes through scratch files in the temporary folder.
FlightRun fly(const std::string& record, char system_letter = 'L', bool file_form = false) {
  test::TempFolder folder;
  test::write_file(folder.path() / "in.dat", record);
  TextLineReader input;
  input.open(folder.path() / "in.dat");
  RunListing listing;
  listing.create(folder.path() / "out.txt");
  WorkStores stores;
  stores.scratch_dir = folder.path();
  stores.options.force_file_form = file_form;
  FlightRun run;
  const std::atomic<bool> never_stopped{false};
  // Three threads make the points of a path in memory: each point must land at its index.
  PointWorkers workers(3);
  run.result =
      read_flight(input, listing, system_letter, stores, run.results, never_stopped, workers);
  // Points are read back only after success; a failed run returns an empty list, and its listing
  // tells why.
  if (run.result == 0) {
    FlightPointStore::Reader reader(stores.flight_points);
    std::vector<FlightPoint> chunk(100);
    // The reader gives up to 100 points at a time and 0 at the end, which stops the loop.
    while (const std::size_t count = reader.read(chunk))
      run.points.insert(run.points.end(), chunk.begin(), chunk.begin() + static_cast<long>(count));
  }
  // Released only after the points have been copied out. The listing is closed next, before its
  // text is read back.
  stores.release();
  listing.close();
  run.listing = test::read_file(folder.path() / "out.txt");
  return run;
}

// Flying 50000 ft in steps of 100 gives 500 + 1.5, cut to 501 points. At 200 ft/s each step takes
// 0.5 s. The origin of 10000 ft does not shift x, since distances count from x = 0.
TEST(FlightPath, FrontCourseApproachRunsDownTheAxis) {
  const FlightRun run = fly("A F F F\n10000 -200 30\n50000 0 100 0 3 0 50\n200\n");
  ASSERT_EQ(run.result, 0) << run.listing;
  ASSERT_EQ(run.points.size(), 501u);
  EXPECT_EQ(run.results.flight_point_count, 501);
  EXPECT_DOUBLE_EQ(run.points.front().x, 50000.0);
  EXPECT_NEAR(run.points.back().x, 0.0, 1e-9);
  for (const FlightPoint& p : run.points) {
    EXPECT_EQ(p.y, 30.0);
    EXPECT_EQ(p.vy, 0.0);
  }
  EXPECT_LT(run.points[1].x, run.points[0].x) << "the step becomes negative";
  EXPECT_EQ(run.points[0].vx, -200.0) << "the speed becomes negative";
  EXPECT_EQ(run.points[0].z, 50.0) << "level: every point is beyond a level distance of 0";
  EXPECT_NEAR(run.results.flight_sample_time, 0.5, 1e-12);
}

// The expected bounds are about 574 ft for the level height and 2862 ft for the start of the
// floor, so steps of 100 ft put points in all three parts of the profile.
TEST(FlightPath, ApproachHeightProfile) {
  // Level at 1000 ft beyond 10000 ft, floor at 200 ft, glide path 3 degrees from 50 ft.
  const FlightRun run = fly("A F F F\n0 0 0\n20000 0 100 0 3 10000 50 200\n150\n");
  ASSERT_EQ(run.result, 0) << run.listing;
  const double g = 3.0 * DEG_TO_RAD;
  const double z_level = 10000.0 * std::tan(g) + 50.0;
  const double d_min = 10000.0 - (z_level - 200.0) / std::tan(g);
  for (const FlightPoint& p : run.points) {
    // With azimuth 0, x equals the distance along the path, so the height can be predicted from x
    // alone.
    const double d = p.x;
    SCOPED_TRACE(d);
    if (d >= 10000.0) {
      EXPECT_DOUBLE_EQ(p.z, z_level);
      EXPECT_EQ(p.vz, 0.0);
    } else if (d <= d_min) {
      EXPECT_EQ(p.z, 200.0);
      EXPECT_EQ(p.vz, 0.0);
    } else {
      EXPECT_NEAR(p.z, d * std::tan(g) + 50.0, 1e-9);
      EXPECT_NEAR(p.vz, -150.0 * std::sin(g), 1e-12);
      EXPECT_NEAR(p.vx, -150.0 * std::cos(g), 1e-12);
    }
  }
}

// The path runs outward, so the planned speed is a positive 180 ft/s, and the 180-degree turn
// makes vx negative. The level distance of 50000 ft lies beyond all three points, which leaves
// them on the glide path with the cosine of 3 degrees in vx.
TEST(FlightPath, BackCourseLiesBeyondTheFarEndOfTheRunway) {
  const FlightRun run = fly("A F F B\n9000 0 0\n1000 3000 1000 0 3 50000 100\n180\n");
  ASSERT_EQ(run.result, 0) << run.listing;
  ASSERT_EQ(run.points.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const double d = 1000.0 + 1000.0 * i;
    EXPECT_NEAR(run.points[static_cast<std::size_t>(i)].x, -d - 9000.0, 1e-6);
    EXPECT_NEAR(run.points[static_cast<std::size_t>(i)].vx, -180.0 * std::cos(3.0 * DEG_TO_RAD),
                1e-6);
  }
}

// The record gives an azimuth of 25 degrees and a lateral origin of 500 ft, and both must vanish.
// The origin of 100 ft in x cancels as well, leaving the first point at its start distance.
TEST(FlightPath, GlideSlopeApproachIgnoresAzimuthAndOriginY) {
  const FlightRun run = fly("A F F F\n0 100 500\n3000 1000 1000 25 3 50000 50\n200\n", 'G');
  ASSERT_EQ(run.result, 0) << run.listing;
  for (const FlightPoint& p : run.points) {
    EXPECT_EQ(p.y, 0.0);
    EXPECT_EQ(p.vy, 0.0);
  }
  EXPECT_DOUBLE_EQ(run.points[0].x, 3000.0);
}

// The angles of 1 and 3 degrees at 1000 ft give the two distances.
TEST(FlightPath, LevelRunFromElevationAngles) {
  const FlightRun run = fly("B F K F\n0 0 0\n1 3 100 0 1000\n140\n");
  ASSERT_EQ(run.result, 0) << run.listing;
  EXPECT_NEAR(run.points.front().x, 57289.96, 0.005);
  // The path ends on a whole step, not on the stop itself: 383 points end at 19089.96 ft, which is
  // why the tolerance is one step wide.
  EXPECT_NEAR(run.points.back().x, 19081.14, 100.0);
  EXPECT_EQ(run.points.front().z, 1000.0);
  EXPECT_NEAR(std::fabs(run.points.front().vx), 236.29, 0.005) << "140 knots";
  // 84.39 ft divided by 236.29 ft/s.
  EXPECT_NEAR(run.results.flight_time_constant, 0.357, 0.0005);
}

// A full turn in steps of 1 degree gives 361 points, the last of them on top of the first. At
// angle 0 the x is the origin plus the radius, 1000 + 5000.
TEST(FlightPath, OrbitClosesOnItself) {
  const FlightRun run = fly("C F F F\n0 1000 -500\n0 360 1 5000 800\n250\n");
  ASSERT_EQ(run.result, 0) << run.listing;
  ASSERT_EQ(run.points.size(), 361u);
  EXPECT_NEAR(run.points.front().x, run.points.back().x, 1e-6);
  EXPECT_NEAR(run.points.front().y, run.points.back().y, 1e-6);
  EXPECT_DOUBLE_EQ(run.points.front().x, 6000.0);
  EXPECT_DOUBLE_EQ(run.points.front().vy, 250.0);
}

// The origin and the step are scaled from metres, while the height of 1000 stays in feet, also
// where it is divided by the tangent.
TEST(FlightPath, MetresConvertDistancesButNotHeights) {
  const FlightRun run = fly("B M F F\n0 10 0\n2 3 30 0 1000\n100\n");
  ASSERT_EQ(run.result, 0) << run.listing;
  EXPECT_EQ(run.points[0].z, 1000.0);
  EXPECT_NEAR(run.points[0].x, 1000.0 / std::tan(2.0 * DEG_TO_RAD) + 10.0 * FT_PER_M, 1e-9);
  EXPECT_NEAR(run.points[0].x - run.points[1].x, 30.0 * FT_PER_M, 1e-9);
}

TEST(FlightPath, UserProfileInFreeFormat) {
  test::TempFolder folder;
  // The numbers break across lines in the middle of a point, and a line of text follows the last
  // one; reading must stop after three points. The record asks for the name in other letter case
  // than the file has.
  test::write_file(folder.path() / "Track.FLT",
                   "3 points\n0 0 100 10 0 0\n100 0 100\n 20 0 0 200 0 100 20 0 0\nparameters\n");
  const FlightRun run =
      fly("U N F F\n0 0.5 0\n  " + (folder.path() / "track.flt").string() + "  \n");
  ASSERT_EQ(run.result, 0) << run.listing;
  ASSERT_EQ(run.points.size(), 3u);
  EXPECT_EQ(run.points[1].x, 100.0 * 6076.0 + 0.5 * 6076.0);
  EXPECT_EQ(run.points[1].z, 100.0 * 6076.0) << "profile heights are in distance units";
  // Both intervals are 100 units of 6076 ft flown at the later point's 20 ft/s, 30380 s each, so
  // their mean is the same. The first point's 10 ft/s enters only the mean speed of 50 / 3 on the
  // next line.
  EXPECT_NEAR(run.results.flight_sample_time, (6076.0 * 100.0 / 20.0) / 1.0, 1e-9);
  EXPECT_NEAR(run.results.flight_time_constant, 84.39 / (50.0 / 3.0), 1e-12);
}

// The flight editor's profiles: the main program's tests compare what it writes with these
// files byte for byte, and here they are flown.
std::filesystem::path editor_profile(const std::string& name) {
  // Without the environment variable the path is relative, which works when the tests run one
  // level below the source root.
  const char* root = std::getenv("SAROVAN_SOURCE_ROOT");
  return std::filesystem::path(root != nullptr ? root : "..") / "app" / "navaid" / "testdata" /
         name;
}

// The expected positions include the origin added on reading: a profile point at (0, 0, 100) lands
// at (-100, 20, 100).
TEST(FlightPath, TheFlightEditorsProfilesFlyAtTheirSpeed) {
  struct Case {
    const char* fixture;
    std::size_t points;
    FlightPoint first, last; // positions only
  };
  // The origin is 100 ft before the threshold and 20 ft off the centre line.
  const Case cases[] = {
      {"profile_cartesian_x.flt", 21, {-100, 20, 100}, {900, 20, 150}},
      {"profile_spherical_arc.flt", 91, {9886.295, 20, 523.36}, {-100, 10006.295, 523.36}},
      {"profile_cylindrical_climb.flt", 21, {4900, 20, 100}, {4900, 20, 1100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    // The record is padded with blanks and spells out the course direction, unlike the terse
    // records of the other tests.
    const FlightRun run = fly("    U    f    f    front\n   10000.00   -100.00     20.00\n    " +
                              editor_profile(c.fixture).string() + "\n");
    ASSERT_EQ(run.result, 0) << run.listing;
    ASSERT_EQ(run.points.size(), c.points);
    // The speed is the mean of the points' velocity magnitudes: 200 ft/s to the file's digits.
    EXPECT_NEAR(84.39 / run.results.flight_time_constant, 200.0, 2e-3);
    EXPECT_NEAR(run.points.front().x, c.first.x, 1e-9);
    EXPECT_NEAR(run.points.front().y, c.first.y, 1e-9);
    EXPECT_NEAR(run.points.front().z, c.first.z, 1e-9);
    EXPECT_NEAR(run.points.back().x, c.last.x, 1e-9);
    EXPECT_NEAR(run.points.back().y, c.last.y, 1e-9);
    EXPECT_NEAR(run.points.back().z, c.last.z, 1e-9);
  }
}

// The memory form's points are made on several threads, the file form's one after
// another: the same points and the same flight time, bit for bit.
TEST(FlightPath, FileFormStoreHoldsTheSamePoints) {
  // The first record is a small orbit of 90 / 0.5 + 1 = 181 points.
  const char* const records[] = {
      "C F F F\n0 1000 -500\n0 90 0.5 5000 800\n250\n",
      // 69,996 points: more than one piece of the memory form.
      "A F F F\n10000 0 0\n140000 10 2 0 3 50000 50\n140\n",
  };
  for (const char* record : records) {
    SCOPED_TRACE(record);
    const FlightRun memory = fly(record);
    const FlightRun file = fly(record, 'L', true);
    ASSERT_EQ(memory.result, 0) << memory.listing;
    ASSERT_EQ(file.result, 0) << file.listing;
    // Compared exactly, not within a tolerance, because both forms add the same distances in the
    // same order.
    EXPECT_EQ(memory.results.flight_sample_time, file.results.flight_sample_time);
    ASSERT_EQ(memory.points.size(), file.points.size());
    for (std::size_t i = 0; i < memory.points.size(); ++i) {
      const FlightPoint& m = memory.points[i];
      const FlightPoint& f = file.points[i];
      // ASSERT ends the test at the first point that differs, where EXPECT could print tens of
      // thousands of failures.
      ASSERT_TRUE(m.x == f.x && m.y == f.y && m.z == f.z && m.vx == f.vx && m.vy == f.vy &&
                  m.vz == f.vz)
          << "point " << i;
    }
  }
}

} // namespace
} // namespace lanvik
