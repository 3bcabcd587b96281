/*
 * Checks the flight point counts, the sampling of tracks and the rewriting of track files against
 * values worked out by hand. Approach supplies a small flight that the tests alter for other run
 * types. The file tests put real tracks into a TrackFolder and compare raw bytes, so field widths,
 * separators and line ends count too. A flight from 1000 down to 0 in steps of 250 at 100 ft/s
 * drives both the successful rewrite and the refusal table, so a refusal there comes from what its
 * case changes.
 */
#include "scatterers/track_generation.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <numbers>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/text_lines.h"
#include "scatterers/track_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::FileBytes;
using testing::TrackFolder;

// Builds a run of type 1; the other run types are made from it by overwriting fields. Fields set
// nowhere here keep the defaults of RunSettings, and some refusal cases depend on that: the zero
// range, for one, is simply not filled in.
RunSettings Approach(double start, double stop, double step, float velocity) {
  RunSettings flight;
  flight.bytRunType = 1;
  flight.dblFlightStart = start;
  flight.dblFlightStop = stop;
  flight.dblFlightLinearStep = step;
  flight.sngVelocity = velocity;
  return flight;
}

// Two nodes 1000 ft apart, 100 ft/s at the first and 300 ft/s at the second: the
// scatterer reaches node 2 after 5 s.
const char* const kTwoNodeTrack =
    "1\r\n"
    "4 - tug.psc\r\n"
    "2\r\n"
    "          0.000          0.000          0.000         10.000        100.000\r\n"
    "       1000.000          0.000          0.000         20.000        300.000\r\n";

// Binary mode keeps the line ends as written, where text mode on Windows would add a second
// carriage return. Opening truncates an existing file, and the temporary stream closes at the end
// of the statement, so the bytes can be read back at once.
void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A started step counts as a whole one and the first point is added: 5000 / 100 = 50 steps give 51
// points, 5050 / 100 = 50.5 gives 51 steps and 52 points, and 90 / 4 = 22.5 gives 24. The user
// profile's count is the 120 that heads its file, although just one more line follows.
TEST(TrackGenerationTest, FlightPointCounts) {
  TrackFolder folder;
  WriteBytes(folder / "profile.flt", "120 , 0, 0\r\n1 2 3\r\n");
  // Start and stop are angles for this run type: 1000 / tan 3° - 1000 / tan 6° = 19081.1 - 9514.4,
  // the length of about 9566.77 in the table.
  RunSettings level = Approach(3, 6, 100, 150);
  level.bytRunType = 2;
  level.dblFlightAltitude = 1000;
  RunSettings orbit = Approach(10, 100, 0, 150);
  orbit.bytRunType = 3;
  orbit.dblFlightRange = 5;
  orbit.dblFlightAngularStep = 4;
  RunSettings user = Approach(0, 1, 0, 150);
  user.bytRunType = 4;
  user.strUserFlightFile = (folder / "profile.flt").string();
  const struct {
    const char* name;
    RunSettings flight;
    int32_t count;
  } cases[] = {
      {"approach", Approach(10000, 5000, 100, 150), 51},
      {"approach with a part step", Approach(5000, 10050, 100, 150), 52},
      {"level run, length about 9566.77", level, 97},
      {"orbit of 90 degrees in steps of 4", orbit, 24},
      {"user profile", user, 120},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FlightPointCount points = CountFlightPoints(c.flight);
    EXPECT_EQ(points.refusal, std::vector<std::string>{});
    EXPECT_EQ(points.count, c.count);
  }
  // The orbit's distance is flown along the arc since the first point.
  EXPECT_NEAR(FlightDistanceAt(orbit, 3), 2 * 4 * std::numbers::pi / 180 * 5, 1e-12);
  // Point 3 lies two steps after the first, so the distance is 2 * 100.
  EXPECT_EQ(FlightDistanceAt(level, 3), 200.0);
}

// The segment is 1000 ft long at a mean of (100 + 300) / 2 = 200 ft/s, hence 5 s. Position runs
// evenly over that time while the reported speed stays that of node 1, so x is 500 at 2.5 s
// although vx reads 100. The time 5.0 still belongs to the segment it ends; the last node's own
// values begin after it.
TEST(TrackGenerationTest, SamplesFollowTheNodesThenPark) {
  const std::vector<TrackNode> nodes = {{0, 0, 0, 10, 100}, {1000, 0, 0, 20, 300}};
  EXPECT_EQ(TrackNodeTimes(nodes), (std::vector<float>{0.0f, 5.0f}));
  const std::vector<TrackSample> samples = SampleTrack(nodes, {0.0f, 2.5f, 5.0f, 7.5f, 10.0f});
  ASSERT_EQ(samples.size(), 5u);
  const struct {
    float x, angle, vx;
  } expected[] = {
      {0, 10, 100},    // node 1 exactly
      {500, 10, 100},  // halfway, at the first node's speed
      {1000, 10, 100}, // node 2, still with node 1's angle and speed
      {1000, 20, 300}, // parked at the last node with the last direction
      {1000, 20, 300},
  };
  for (std::size_t i = 0; i < samples.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(samples[i].x_ft, expected[i].x);
    EXPECT_EQ(samples[i].y_ft, 0.0f);
    EXPECT_EQ(samples[i].angle_deg, expected[i].angle);
    EXPECT_FLOAT_EQ(samples[i].vx_ftps, expected[i].vx);
    EXPECT_EQ(samples[i].vy_ftps, 0.0f);
  }
}

// Nodes 1 and 2 coincide, so their segment has no length, no duration and no direction. Dividing
// by that length would give NaN, which the loop over the samples would catch.
TEST(TrackGenerationTest, NodesAtOnePlaceGiveNoDirection) {
  const std::vector<TrackNode> nodes = {{5, 5, 0, 0, 10}, {5, 5, 0, 90, 10}, {105, 5, 0, 0, 10}};
  const std::vector<TrackSample> samples = SampleTrack(nodes, {0.0f, 5.0f, 20.0f});
  ASSERT_EQ(samples.size(), 3u);
  for (const TrackSample& s : samples)
    for (const float v : {s.x_ft, s.y_ft, s.z_ft, s.vx_ftps, s.vy_ftps, s.vz_ftps})
      EXPECT_TRUE(std::isfinite(v));
  // Without a direction there is no velocity either, even though the node's speed is 10.
  EXPECT_EQ(samples[0].vx_ftps, 0.0f);
  // The second segment takes 100 ft / 10 ft/s = 10 s, so it is half done at 5 s: 5 + 50 = 55, with
  // the angle of node 2.
  EXPECT_FLOAT_EQ(samples[1].x_ft, 55.0f);
  EXPECT_EQ(samples[1].angle_deg, 90.0f);
}

TEST(TrackGenerationTest, FileGetsOneTailAndIsRewrittenInPlace) {
  // The expected tail is written with decimal points, so the numeric locale is fixed to match.
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  TrackFolder folder;
  const fs::path track = folder / "a.v2.ds";
  WriteBytes(track, kTwoNodeTrack);
  // A rewrite that went through a side file of this name would destroy the text, which the byte
  // check at the end would show.
  WriteBytes(folder / "a.new", "a user's own file\r\n");
  // 100 ft/s along the flight with a point every 250 ft: a point every 2.5 s.
  const RunSettings flight = Approach(1000, 0, 250, 100);
  ASSERT_EQ(GenerateTrackSamples(flight, track.string()), std::vector<std::string>{});
  const std::string once = FileBytes(track);
  // 1000 / 250 = 4 steps make the 5 samples announced under the 60 dashes. Node 2 is reached at 5
  // s, so the samples at 7.5 s and 10 s repeat the parked state.
  const std::string expected_tail = std::string(60, '-') + "\r\n5\r\n" +
                                    "          0.000          0.000          0.000         10.000  "
                                    "      100.000          0.000          0.000\r\n"
                                    "        500.000          0.000          0.000         10.000  "
                                    "      100.000          0.000          0.000\r\n"
                                    "       1000.000          0.000          0.000         10.000  "
                                    "      100.000          0.000          0.000\r\n"
                                    "       1000.000          0.000          0.000         20.000  "
                                    "      300.000          0.000          0.000\r\n"
                                    "       1000.000          0.000          0.000         20.000  "
                                    "      300.000          0.000          0.000\r\n";
  EXPECT_EQ(once, kTwoNodeTrack + expected_tail);

  // The input now has a tail already. Equal bytes after a second run show that the old tail is
  // dropped, neither read as nodes nor kept above the new one.
  ASSERT_EQ(GenerateTrackSamples(flight, track.string()), std::vector<std::string>{});
  EXPECT_EQ(FileBytes(track), once);
  EXPECT_EQ(FileBytes(folder / "a.new"), "a user's own file\r\n");
  EXPECT_EQ(folder.EntryCount(), 2u);
}

// The first case also fixes an order of checks: it is a type 4 flight without a profile file, yet
// the equal start and stop are reported before the file name.
TEST(TrackGenerationTest, RefusalsNameTheFaultAndTouchNoFile) {
  TrackFolder folder;
  std::string fifty_one = "0\r\n51\r\n";
  for (int i = 0; i < 51; ++i)
    fifty_one += "1 2 3 4 5\r\n";
  // The count is taken from the head of the profile, so a single line is enough to go over the
  // limit.
  WriteBytes(folder / "huge.flt", "40000,0,0\r\n");
  // Each call starts from a fresh flight, so no case inherits the fault of another.
  const auto with = [](std::function<void(RunSettings&)> change) {
    RunSettings flight = Approach(1000, 0, 250, 100);
    change(flight);
    return flight;
  };
  const std::string huge_profile = (folder / "huge.flt").string();
  const struct {
    const char* first_line;
    RunSettings flight;
    std::string track_text;
    const char* track_name;
  } cases[] = {
      {"Flight Start and Stop are the same.", with([&](RunSettings& f) {
         f.bytRunType = 4;
         f.dblFlightStop = 1000;
       }),
       kTwoNodeTrack, "t.ds"},
      {"No Flight Profile Chosen", with([](RunSettings& f) { f.bytRunType = 0; }), kTwoNodeTrack,
       "t.ds"},
      {"Flight Velocity is Zero", with([](RunSettings& f) { f.sngVelocity = 0; }), kTwoNodeTrack,
       "t.ds"},
      {"Flight Increment Value is Zero", with([](RunSettings& f) { f.dblFlightLinearStep = 0; }),
       kTwoNodeTrack, "t.ds"},
      {"User Filename Blank or Doesn't Exist", with([](RunSettings& f) { f.bytRunType = 4; }),
       kTwoNodeTrack, "t.ds"},
      {"Flight Start Angle is Zero", with([](RunSettings& f) {
         f.bytRunType = 2;
         f.dblFlightStart = 0;
         f.dblFlightStop = 3;
       }),
       kTwoNodeTrack, "t.ds"},
      {"Flight Stop Angle is Zero", with([](RunSettings& f) {
         f.bytRunType = 2;
         f.dblFlightStart = 3;
         f.dblFlightStop = 0;
       }),
       kTwoNodeTrack, "t.ds"},
      {"Flight Range is Zero", with([](RunSettings& f) { f.bytRunType = 3; }), kTwoNodeTrack,
       "t.ds"},
      {"Number of steps to waypoint 100001",
       with([](RunSettings& f) { f.dblFlightLinearStep = 0.01; }), kTwoNodeTrack, "t.ds"},
      {"Number of steps to waypoint 40000", with([&](RunSettings& f) {
         f.bytRunType = 4;
         f.strUserFlightFile = huge_profile;
       }),
       kTwoNodeTrack, "t.ds"},
      {"DS Filename is Null", Approach(1000, 0, 250, 100), kTwoNodeTrack, ""},
      {"DS File Not Found", Approach(1000, 0, 250, 100), kTwoNodeTrack, "absent.ds"},
      {"A track needs at least 2 nodes.", Approach(1000, 0, 250, 100), "0\r\n1\r\n1 2 3 4 5\r\n",
       "t.ds"},
      {"A track holds at most 50 nodes.", Approach(1000, 0, 250, 100), fifty_one, "t.ds"},
      {"File Load Error", Approach(1000, 0, 250, 100), "0\r\n2\r\n1 2 3 4 5\r\n", "t.ds"},
      {"Two consecutive nodes have speeds that add up to zero.", Approach(1000, 0, 250, 100),
       "0\r\n3\r\n0 0 0 0 5\r\n10 0 0 0 -5\r\n20 0 0 0 5\r\n", "t.ds"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first_line);
    // Written again for each case, so a case that did alter the track could not spoil the next
    // one.
    WriteBytes(folder / "t.ds", c.track_text);
    // An empty name must arrive as an empty string; joined to the folder it would name the folder
    // itself.
    const std::string path =
        std::string(c.track_name).empty() ? "" : (folder / c.track_name).string();
    const std::vector<std::string> message = GenerateTrackSamples(c.flight, path);
    ASSERT_FALSE(message.empty());
    EXPECT_EQ(message.front(), c.first_line);
    EXPECT_EQ(FileBytes(folder / "t.ds"), c.track_text);
    // The two entries are huge.flt and t.ds.
    EXPECT_EQ(folder.EntryCount(), 2u) << "a stray file was left";
  }
}

// The limit applies to points, not steps: 32767 steps make 32768 points and are refused, while
// 32766 steps make exactly 32767 and pass.
TEST(TrackGenerationTest, TooManyPointsMessageHasThreeLines) {
  const FlightPointCount points = CountFlightPoints(Approach(0, 32767, 1, 100));
  EXPECT_EQ(points.refusal, (std::vector<std::string>{"Number of steps to waypoint 32768",
                                                      "is greater than 32767... Please adjust",
                                                      "step for 32767 points or less."}));
  EXPECT_EQ(CountFlightPoints(Approach(0, 32766, 1, 100)).count, 32767);
}

} // namespace
} // namespace tessaly
