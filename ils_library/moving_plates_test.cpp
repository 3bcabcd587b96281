/*
 * Checks track sampling, the group centre, the placing of a plate and the field it gives. The
 * TrackFile tests go through sample(), which writes a track to a file and returns the records and
 * the listing. The field tests build a small run, call read_dynamic_group before
 * moving_plate_fields, as the records must exist by then, and release the records while the run is
 * still alive.
 */
#include "moving_plates.h"

#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "constants.h"
#include "plate_fields.h"
#include "scatter_test_support.h"
#include "scatterer_card.h"
#include "track_file.h"

namespace lanvik {
namespace {

using test::crlf;
using test::ScatterRun;

// What one sampling gave; the records stay empty when it failed, while the listing is filled in
// either way.
struct Sampled {
  int result = 0;
  std::vector<DynamicRecord> records;
  std::string listing;
};

// Samples the track with 0.5 s between flight points, so a group at 10 ft/s moves 5 feet per
// record.
Sampled sample(const std::string& track_text, int point_count, bool file_form = false) {
  ScatterRun run;
  test::write_file(run.folder().path() / "group.trk", track_text);
  TextLineReader track;
  EXPECT_TRUE(track.open(run.folder().path() / "group.trk"));
  DynamicRecordStore store;
  store.prepare(static_cast<std::size_t>(point_count), run.folder().path(), file_form);
  Sampled out;
  out.result = sample_track(track, "group.trk", {point_count, 0.5}, store, run.context().listing);
  if (out.result == 0) {
    out.records.resize(store.size());
    DynamicRecordStore::Reader reader(store);
    reader.read(out.records);
  }
  // The store was prepared in the run's folder, so it is released before the run goes out of
  // scope.
  store.release();
  out.listing = run.listing();
  return out;
}

TEST(TrackFile, SegmentsAreSampledAtTheirSpeedThenTheGroupWaitsAtTheLastNode) {
  const std::string track = test::read_fixture("scat_track_sampling.trk");
  // Both forms of the store must give the same records.
  for (const bool file_form : {false, true}) {
    SCOPED_TRACE(file_form);
    const Sampled s = sample(track, 12, file_form);
    ASSERT_EQ(s.result, 0) << s.listing;
    ASSERT_EQ(s.records.size(), 12u);
    // 100 feet at 50 ft/s, a point every 0.5 s: four records 25 feet apart per segment.
    const double expected_xy[12][2] = {{0, 0},     {25, 0},    {50, 0},    {75, 0},
                                       {100, 0},   {100, 25},  {100, 50},  {100, 75},
                                       {100, 100}, {100, 100}, {100, 100}, {100, 100}};
    for (std::size_t i = 0; i < 12; ++i) {
      SCOPED_TRACE(i);
      const DynamicRecord& r = s.records[i];
      EXPECT_DOUBLE_EQ(r.offset_x, expected_xy[i][0]);
      EXPECT_DOUBLE_EQ(r.offset_y, expected_xy[i][1]);
      // Record 4 stands on the corner (100, 0) and already has the velocity of the segment that
      // starts there. From record 8 on the group has arrived and its velocity is zero.
      const double vx = i < 4 ? 50.0 : 0.0, vy = i >= 4 && i < 8 ? 50.0 : 0.0;
      EXPECT_DOUBLE_EQ(r.velocity_x, vx);
      EXPECT_DOUBLE_EQ(r.velocity_y, vy);
      // A heading of 90 degrees turns the group clockwise.
      EXPECT_DOUBLE_EQ(r.rotation, i < 8 ? 0.0 : -90.0 * DEG_TO_RAD);
    }
  }
}

TEST(TrackFile, SingleNodeHoldsTheGroupThere) {
  // No applied rows, then one node: x, y, z, heading and speed. Speed 0 is accepted because this
  // node is also the last one.
  const Sampled s = sample("0\n1\n5 6 7 45 0\n", 3);
  ASSERT_EQ(s.result, 0);
  for (const DynamicRecord& r : s.records) {
    EXPECT_EQ(r.offset_x, 5.0);
    EXPECT_EQ(r.offset_z, 7.0);
    EXPECT_EQ(r.velocity_x, 0.0);
    EXPECT_DOUBLE_EQ(r.rotation, -45.0 * DEG_TO_RAD);
  }
}

TEST(TrackFile, TracksThatCannotBeFlownEndTheRun) {
  struct Case {
    const char* track;
    const char* listing;
  };
  const Case cases[] = {
      {"", "ERROR! Track file group.trk line 1: the number of applied rows is missing.\n"},
      {"2\nrow\n", "ERROR! Track file group.trk line 4: the number of nodes is missing.\n"},
      {"0\nnodes\n", "ERROR! Track file group.trk line 2: the number of nodes is missing.\n"},
      {"0\n0\n", "ERROR! Track file group.trk line 2: the track has no nodes.\n"},
      {"0\n3\n0 0 0 0 10\n100 0 0 0 10\n",
       "ERROR! Track file group.trk ends at line 5, before node 3 of its 3 nodes.\n"},
      {"0\n2\n0 0 0 0 10\n100 0 0 10\n",
       "ERROR! Track file group.trk line 4: node 2 needs five numbers: x, y, z, heading, "
       "speed.\n"},
      {"0\n2\n0 0 0 0 0\n100 0 0 0 10\n",
       "ERROR! Track file group.trk line 3: node 1 has speed 0; every node before the last "
       "needs a speed above 0.\n"},
      {"0\n3\n0 0 0 0 10\n0 0 0 0 10\n5 0 0 0 10\n",
       "ERROR! Track file group.trk line 4: node 2 is at the same place as node 1; "
       "consecutive nodes must differ.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.track);
    // Fifty points go well beyond the first segment: 100 feet at 10 ft/s take 10 s, or 20 points,
    // so the missing node 3 is really needed.
    const Sampled s = sample(c.track, 50);
    EXPECT_EQ(s.result, -1);
    EXPECT_EQ(s.listing, crlf(c.listing));
  }
}

TEST(TrackFile, NodesBeyondTheFlightAreNeverRead) {
  // Nine nodes are announced and two given, but three points cover only 1 s, or 10 of the first
  // 100 feet.
  const Sampled s = sample("0\n9\n0 0 0 0 10\n100 0 0 0 10\n", 3);
  EXPECT_EQ(s.result, 0) << s.listing;
}

TEST(MovingGroup, CentreOfTheCardsUpToTheNextSgLineAndTheInputIsLeftInPlace) {
  ScatterRun run(test::read_fixture("scat_group.dat"));
  const GroupCentre centre =
      find_group_centre(run.context().input, run.model().system.centre_wavelength);
  // Plate 1 in feet, the omitted plate 2 in inches, plate 3 in metres; the wire and the
  // plate after the SG line do not count.
  const double x_min = -100.0 * FT_PER_M, x_max = 300.0;
  const double y_min = -200.0, y_max = 10.0 * FT_PER_M;
  EXPECT_DOUBLE_EQ(centre.x, (x_min + x_max) / 2.0);
  EXPECT_DOUBLE_EQ(centre.y, (y_min + y_max) / 2.0);
  // The next line read must be the first card again, which shows that the scan put the input back.
  ASSERT_TRUE(run.context().input.read_line());
  EXPECT_EQ(run.context().input.line(), "SP");

  ScatterRun empty("EN\n");
  const GroupCentre none = find_group_centre(empty.context().input, 1.0);
  EXPECT_EQ(none.x, 0.0);
  EXPECT_EQ(none.y, 0.0);
}

TEST(MovingGroup, RotationTurnsAboutTheGroupCentre) {
  ScattererCard card;
  card.x1 = 20.0;
  card.y1 = 10.0;
  card.x2 = 30.0;
  card.y2 = 10.0;
  card.z1 = card.z2 = 2.0;
  const DynamicRecord record{100.0, 0.0, 5.0, 0.0, 0.0, 0.0, -90.0 * DEG_TO_RAD};
  const ScattererCard moved = moved_plate(card, {10.0, 10.0}, record);
  // The corner (20, 10) is 10 feet from the centre along x. Turning by -90 degrees takes it to
  // (10, 0), and the shift of 100 feet to (110, 0).
  EXPECT_NEAR(moved.x1, 110.0, 1e-9);
  EXPECT_NEAR(moved.y1, 0.0, 1e-9);
  // This corner is 20 feet from the centre, so it turns to (10, -10) before the shift. Shifting
  // first would give other coordinates for both corners.
  EXPECT_NEAR(moved.x2, 110.0, 1e-9);
  EXPECT_NEAR(moved.y2, -10.0, 1e-9);
  EXPECT_EQ(moved.z1, 7.0);
  EXPECT_DOUBLE_EQ(moved.azimuth, -90.0 * DEG_TO_RAD);
}

// A plate across the x axis at 500 feet. The length and azimuth are set by hand and must agree
// with the corners: from y = 200 to y = -200 is 400 feet.
ScattererCard glass_plate() {
  ScattererCard card;
  card.x1 = 500.0;
  card.y1 = 200.0;
  card.x2 = 500.0;
  card.y2 = -200.0;
  card.z1 = card.z2 = 0.0;
  card.horizontal_length = 400.0;
  card.azimuth = -HALF_PI; // the reflecting face looks toward -x, at the array
  card.plate_height = 60.0;
  card.permeability = MU_0;
  card.permittivity = 6.0 * EPS_0;
  card.conductivity = 1e-12;
  card.two_sided = 1;
  return card;
}

// The two elements mirror each other about the x axis and differ otherwise only in the sign of
// their last value.
void two_element_array(ScatterRun& run) {
  run.add_element(0, {0.0, -10.0, 8.0}, {1.0, 0.0}, {0.0, 0.3});
  run.add_element(0, {0.0, 10.0, 8.0}, {1.0, 0.0}, {0.0, -0.3});
  run.set_flight(test::straight_flight({-5000, 300, 500}, {250, 0, -10}, 21, {-200, 0, 8}));
}

TEST(MovingGroup, StationaryTrackAtTheOriginGivesTheStaticPlate) {
  ScatterRun fixed;
  two_element_array(fixed);
  ASSERT_EQ(plate_fields(fixed.context(), glass_plate(), 1), 0);

  ScatterRun moving;
  two_element_array(moving);
  // One node at the origin with heading 0 and speed 0 gives records without shift, turn or
  // velocity, so the moving path must reproduce the fixed one.
  test::write_file(moving.folder().path() / "still.trk", "0\n1\n0 0 0 0 0\n");
  MovingGroup group;
  ASSERT_EQ(
      read_dynamic_group(moving.context(), (moving.folder().path() / "still.trk").string(), group),
      0);
  ASSERT_EQ(moving_plate_fields(moving.context(), glass_plate(), 1, group), 0);
  const std::vector<FieldBlock> a = fixed.blocks(), b = moving.blocks();
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto x = field_block_values(a[i]), y = field_block_values(b[i]);
    // Without this check two blocks of zeros would pass as equal.
    EXPECT_NE(x[0], 0.0);
    for (std::size_t v = 0; v < x.size(); ++v)
      EXPECT_NEAR(y[v], x[v], 1e-12 * std::fabs(x[v]) + 1e-300);
  }
  EXPECT_EQ(moving.listing(), "");
  group.records.release();
}

TEST(MovingGroup, TrackFromTheEditorIsReadPastItsAppliedRows) {
  ScatterRun run;
  two_element_array(run);
  run.set_flight(test::straight_flight({-5000, 0, 500}, {100, 0, 0}, 60), 1.0);
  MovingGroup group;
  const std::string path =
      (std::filesystem::path(TRACK_FIXTURE_DIR) / "track_metres_knots_point.ds").string();
  ASSERT_EQ(read_dynamic_group(run.context(), path, group), 0) << run.listing();
  std::vector<DynamicRecord> records(group.records.size());
  DynamicRecordStore::Reader reader(group.records);
  reader.read(records);
  ASSERT_EQ(records.size(), 60u);
  // Node 1 at the origin, heading 0, leaving at 16.8781 ft/s toward node 2.
  EXPECT_EQ(records[0].offset_x, 0.0);
  EXPECT_EQ(records[0].rotation, 0.0);
  // The node's speed holds along the path, so all three components are combined before comparing.
  const double leaving =
      std::hypot(records[0].velocity_x, records[0].velocity_y, records[0].velocity_z);
  EXPECT_NEAR(leaving, 16.8781, 1e-9);
  EXPECT_GT(records[0].velocity_x, 0.0);
  EXPECT_LT(records[0].velocity_y, 0.0);
  // About 48 s later the group rests at node 3, turned by 90 degrees.
  const DynamicRecord& last = records.back();
  EXPECT_NEAR(last.offset_x, 984.252, 1e-9);
  EXPECT_NEAR(last.offset_y, -66.43701, 1e-9);
  EXPECT_NEAR(last.offset_z, 9.84252, 1e-9);
  EXPECT_EQ(last.velocity_x, 0.0);
  EXPECT_DOUBLE_EQ(last.rotation, -90.0 * DEG_TO_RAD);
  group.records.release();
}

TEST(MovingGroup, PlateTurnedAwayAllTheTimeWarns) {
  ScatterRun run;
  two_element_array(run);
  // A heading of 180 degrees gives a half turn.
  test::write_file(run.folder().path() / "away.trk", "0\n1\n0 0 0 180 0\n");
  MovingGroup group;
  ASSERT_EQ(read_dynamic_group(run.context(), (run.folder().path() / "away.trk").string(), group),
            0);
  // Turned about its own middle the plate stays in place, (500, 200) going to (500, -200), and
  // shows its back to the array. About the origin it would land at x = -500 and face the array
  // again.
  group.centre = {500.0, 0.0};
  ASSERT_EQ(moving_plate_fields(run.context(), glass_plate(), 3, group), 0);
  // Being two-sided does not help here: a pair whose source is behind the face is skipped before
  // that flag is looked at, so nothing is added.
  for (const FieldBlock& block : run.blocks())
    EXPECT_EQ(block.crs_csb.re, 0.0);
  // Each examined pair is also counted as not facing, hence 100.0 %. It is a warning only, and the
  // call above still returns 0.
  EXPECT_EQ(run.listing(), crlf("WARNING! Reflective plate 3 is not facing the system 100.0 %\n"
                                "of the time.  Part or all of the field is not calculated.\n"));
  group.records.release();
}

} // namespace
} // namespace lanvik
