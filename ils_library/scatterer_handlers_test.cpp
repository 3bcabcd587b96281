/*
 * Calls the SP, SW and SG handlers directly, without the command loop, on a run whose input text
 * holds the cards they are to read. The handlers take their lines from that input in turn and keep
 * flags and counts in one state, so the calls must follow the order of the cards. The last test
 * checks the progress arithmetic without a card.
 */
#include "scatterer_handlers.h"

#include <gtest/gtest.h>

#include "model_progress.h"
#include "scatter_test_support.h"

namespace lanvik {
namespace {

using test::crlf;
using test::ScatterRun;

// The second line holds no numbers, yet the card gives no error: it is read past without being
// parsed. If it stayed unread, the next handler would take it for the first line of its own card.
const std::string OMITTED_PLATE = "F 2 1\nnot looked at\n";
const std::string PLATE = "F 0 1 5\n500 200 500 -200 0 60 0\n";
const std::string WIRE = "F 0 0\n300 -50 300 50 20 20 0.05\n";

void small_site(ScatterRun& run) {
  run.add_element(0, {0.0, 0.0, 8.0}, {1.0, 0.0}, {0.0, 0.3});
  run.set_flight(test::straight_flight({-5000, 300, 500}, {250, 0, -10}, 5, {-200, 0, 8}));
}

TEST(ScattererHandlers, OnlyComputedCardsAreNumberedAndEveryCardReadAdvancesTheProgress) {
  ScatterRun run(OMITTED_PLATE + PLATE + WIRE + OMITTED_PLATE, 4);
  small_site(run);
  ScattererRunState state;
  EXPECT_EQ(handle_sp_card(run.context(), state, "SP"), 0);
  EXPECT_EQ(state.plate_number, 0);
  // With four cards in the run each is worth 20 points, the omitted ones too: 20, 40 and, after
  // the fourth, 80.
  EXPECT_EQ(run.percent(), 20);
  EXPECT_EQ(handle_sp_card(run.context(), state, "sp"), 0);
  EXPECT_EQ(state.plate_number, 1);
  EXPECT_EQ(run.percent(), 40);
  EXPECT_EQ(handle_sw_card(run.context(), state, "SW"), 0);
  EXPECT_EQ(state.wire_number, 1);
  EXPECT_EQ(handle_sw_card(run.context(), state, "SW"), 0) << "an omitted wire card";
  EXPECT_EQ(state.wire_number, 1);
  EXPECT_EQ(run.percent(), 80);
  EXPECT_GT(magnitude(run.blocks()[0].crs_csb), 0.0);
  EXPECT_EQ(run.listing(), "");
}

TEST(ScattererHandlers, CardErrorsDoNotAdvanceTheProgress) {
  // The card has no second line, but the only error listed is the material code, which is checked
  // first.
  ScatterRun run("F 0 1 12\n", 1);
  small_site(run);
  ScattererRunState state;
  EXPECT_EQ(handle_sp_card(run.context(), state, "SP"), -1);
  EXPECT_EQ(run.percent(), 0);
  EXPECT_EQ(run.listing(), crlf("ERROR! Invalid scatterer material code: 12.\n"));
}

TEST(ScattererHandlers, SgLineFlagAndTrack) {
  ScatterRun run("EN\n");
  small_site(run);
  test::write_file(run.folder().path() / "t.trk", "0\n1\n0 0 0 0 0\n");
  const std::string track = (run.folder().path() / "t.trk").string();
  ScattererRunState state;
  struct Step {
    std::string line;
    int result;
    bool moving;
    std::string listing; // what the line adds to the listing
  };
  // One state passes through all the steps, so their order matters: the bare SG relies on the flag
  // 1 set just before it.
  const Step steps[] = {
      {"SG 1   " + track + "  ", 0, true, ""},
      // No flag: the last one stays in force, so a track is read from column 8 (empty).
      {"SG", -1, true, "ERROR! Could not open file \n"},
      {"SG    0", 0, false, ""},
      {"SG  256 " + track, 0, false, ""}, // only the low byte counts
      {"SG 1   " + track + ".missing", -1, true,
       "ERROR! Could not open file " + track + ".missing\n"},
  };
  std::string expected_listing;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.line);
    EXPECT_EQ(handle_sg_line(run.context(), state, step.line), step.result);
    EXPECT_EQ(state.moving(), step.moving);
    expected_listing += step.listing;
  }
  // The failed open in the last step leaves the group read earlier in place.
  EXPECT_EQ(state.group.records.size(), 5u);
  EXPECT_EQ(run.listing(), crlf(expected_listing));
  state.group.records.release();
}

TEST(ModelProgress, StepsRaiseThePercentageAboveTheCardsBase) {
  std::atomic<int> percent{0};
  ProgressTracker tracker(percent);
  tracker.start(3);
  tracker.flight_done();                   // 12.5
  ModelProgress progress(tracker, 1000.0); // 30 units per step
  // 29 units fall short of the first step of 30, so the flight's 12.5 still shows, as 12.
  progress.advance(29.0);
  EXPECT_EQ(percent.load(), 12);
  progress.advance(65.0);
  EXPECT_EQ(percent.load(), 15);
}

} // namespace
} // namespace lanvik
