// Whole runs on several threads write the same bytes as on one: the listing and the field
// file, with the work stores in memory and in scratch files, for the direct field and
// every kind of scatterer.
#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "field_file.h"
#include "scatter_test_support.h"
#include "scatterer_handlers.h"
#include "test_support.h"
#include "work_stores.h"

namespace lanvik {
namespace {

struct RunResult {
  test::RunOutcome outcome;
  std::string field_file;
};

struct Setting {
  int threads;
  bool file_stores;
};

RunResult run_fixture(const std::string& fixture, const Setting& setting) {
  test::TempFolder folder;
  test::write_file(folder.path() / "par_taxi.trk", test::read_fixture("par_taxi.trk"));
  RunOptions options;
  options.thread_count = setting.threads;
  options.force_file_work_stores = setting.file_stores;
  RunResult files;
  files.outcome = test::run_input(
      folder, "par", test::with_folder(test::read_fixture(fixture), folder.path().string()),
      options);
  files.field_file = test::read_file(folder.path() / "scratch" / "par.fld");
  for (const char* work_file : {"flight.tmp", "fields.tmp", "fields1.tmp", "dynscat.tmp"})
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "scratch" / work_file)) << work_file;
  return files;
}

// Each fixture spans more than one chunk of work-store points, so the threads' slices
// meet chunk ends as well.
struct ParallelCase {
  const char* fixture;
  int final_state;
};

const ParallelCase CASES[] = {
    {"par_direct.dat", 2},       // the arrays' direct field only, 2601 points
    {"par_plates.dat", 2},       // static plates: far field, element by element, subtracted
    {"par_moving.dat", 2},       // a moving group of two plates on a track
    {"par_wires.dat", 2},        // a long and a short wire, two frequencies
    {"par_wire_on_line.dat", 3}, // the last 287 points lie on a short wire's line
};

const Setting PARALLEL_SETTINGS[] = {{4, false}, {4, true}, {3, false}, {1, true}};

TEST(ParallelRun, EveryThreadCountAndStoreFormWritesTheOneThreadBytes) {
  for (const ParallelCase& c : CASES) {
    SCOPED_TRACE(c.fixture);
    const RunResult reference = run_fixture(c.fixture, {1, false});
    ASSERT_EQ(reference.outcome.start_result, 0);
    ASSERT_EQ(reference.outcome.state, c.final_state) << reference.outcome.listing;
    if (c.final_state == 2) {
      EXPECT_NE(reference.outcome.listing.find("End of Run.\r\n"), std::string::npos);
      EXPECT_GT(reference.field_file.size(), 20u);
    }
    for (const Setting& setting : PARALLEL_SETTINGS) {
      SCOPED_TRACE(std::to_string(setting.threads) +
                   (setting.file_stores ? " threads, files" : " threads, memory"));
      const RunResult run = run_fixture(c.fixture, setting);
      EXPECT_EQ(run.outcome.state, c.final_state);
      EXPECT_EQ(run.outcome.percent, reference.outcome.percent);
      EXPECT_TRUE(run.outcome.listing == reference.outcome.listing) << run.outcome.listing;
      EXPECT_TRUE(run.field_file == reference.field_file) << "the field files differ";
    }
  }
}

TEST(ParallelRun, TheFirstPointOnAWireLineIsReportedWhateverThreadFindsIt) {
  const RunResult run = run_fixture("par_wire_on_line.dat", {4, false});
  EXPECT_EQ(run.outcome.listing,
            test::crlf("ERROR! Flight point 815 (2860.00, 0.00, 200.00) lies on the line of wire "
                       "1, where the end terms of a wire shorter than 200 feet are undefined. Move "
                       "the wire or the flight path.\n"));
}

// A flight profile of `count` points along the x axis at 8 ft, every one but those of
// `on_element` (numbers counted from 1), which lie on the middle element of the array of
// run_profile().
std::string profile_along_the_axis(std::size_t count,
                                   std::initializer_list<std::size_t> on_element) {
  std::string profile = std::to_string(count) + "\n";
  for (std::size_t n = 1; n <= count; ++n) {
    const bool on = std::find(on_element.begin(), on_element.end(), n) != on_element.end();
    profile += (on ? std::string("0") : std::to_string(1000 + n)) + " 0 8 100 0 0\n";
  }
  return profile;
}

// A three-element localizer at 8 ft flown along `profile`, with the `scatterers` cards.
RunResult run_profile(const std::string& profile, const std::string& scatterers,
                      const Setting& setting) {
  test::TempFolder folder;
  test::write_file(folder.path() / "path.flt", profile);
  const std::string input = "SY\nLOC SINGLE AUTO GROUND\n110.1\nCO\n  3 F M D\n0 0 0 0 0\n"
                            "E1    0 -5 8 1 0 1 0\nE2    0 0 8 1 0 0 0\nE3    0 5 8 1 0 1 180\n"
                            "F 0.0\nFP\nU F F F\n0 0 0\n{folder}/path.flt\n" +
                            scatterers + "EN\n";
  RunOptions options;
  options.thread_count = setting.threads;
  options.force_file_work_stores = setting.file_stores;
  RunResult run;
  run.outcome =
      test::run_input(folder, "prof", test::with_folder(input, folder.path().string()), options);
  run.field_file = test::read_file(folder.path() / "scratch" / "prof.fld");
  return run;
}

// A flight point on an antenna element has no finite field. The table then ends with the
// rows before the first such point and the error names it, on any number of threads,
// when that point lies past the first chunk of the table and inside a work unit.
TEST(ParallelRun, TheFirstPointWithoutAFiniteFieldEndsTheTable) {
  constexpr std::size_t FIRST_ON_ELEMENT = 4130; // counted from 1
  const std::string profile = profile_along_the_axis(4200, {FIRST_ON_ELEMENT, 4161});
  const std::string error_line = "ERROR! The direct field at flight point 4130 (0.00, 0.00, 8.00) "
                                 "is not finite: the point lies on an antenna element or its "
                                 "image.\r\n";
  const Setting settings[] = {{1, false}, {4, false}, {3, false}, {4, true}};
  std::string one_thread_listing;
  for (const Setting& setting : settings) {
    SCOPED_TRACE(std::to_string(setting.threads) + (setting.file_stores ? " files" : " memory"));
    const RunResult result = run_profile(profile, "", setting);
    const test::RunOutcome& run = result.outcome;
    EXPECT_EQ(run.state, 3);
    ASSERT_GE(run.listing.size(), error_line.size()) << run.listing;
    EXPECT_EQ(run.listing.substr(run.listing.size() - error_line.size()), error_line);
    const std::size_t rows =
        static_cast<std::size_t>(std::count(run.listing.begin(), run.listing.end(), '\n'));
    EXPECT_EQ(rows, 3u + (FIRST_ON_ELEMENT - 1) + 1) << "heading, the rows before it, the error";
    EXPECT_TRUE(result.field_file.empty());
    if (one_thread_listing.empty())
      one_thread_listing = run.listing;
    EXPECT_TRUE(run.listing == one_thread_listing);
  }
}

// Stores in memory are worked on piece by piece: a path longer than one piece must give
// the bytes of the file form across the seam, in a plate's passes and in the table, and a
// point on an element past the seam is named by its place in the whole path.
TEST(ParallelRun, APathLongerThanOneStorePieceWritesTheSameBytesInEveryForm) {
  constexpr std::size_t POINTS = WORK_PIECE_POINTS + 700;
  struct PieceCase {
    const char* what;
    const char* scatterers;
    std::size_t on_element; // flight point number counted from 1; 0 for none
    int final_state;
  };
  const PieceCase cases[] = {
      {"a plate over the whole path", "SP\nF 0 1 0\n3000 900 3030 890 0 20 0\n", 0, 2},
      {"an element just past the seam", "", WORK_PIECE_POINTS + 3, 3},
  };
  for (const PieceCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string profile = profile_along_the_axis(POINTS, {c.on_element});
    RunResult reference;
    for (const Setting& setting : {Setting{1, false}, Setting{4, false}, Setting{3, true}}) {
      SCOPED_TRACE(std::to_string(setting.threads) + (setting.file_stores ? " files" : " memory"));
      const RunResult run = run_profile(profile, c.scatterers, setting);
      EXPECT_EQ(run.outcome.state, c.final_state);
      if (c.on_element != 0)
        EXPECT_NE(run.outcome.listing.find("ERROR! The direct field at flight point " +
                                           std::to_string(c.on_element) + " (0.00, 0.00, 8.00)"),
                  std::string::npos);
      else
        EXPECT_EQ(run.field_file.size(), FIELD_FILE_HEADER_BYTES + POINTS * FIELD_FILE_POINT_BYTES);
      if (reference.outcome.listing.empty()) {
        reference = run;
        continue;
      }
      EXPECT_TRUE(run.outcome.listing == reference.outcome.listing);
      EXPECT_TRUE(run.field_file == reference.field_file) << "the field files differ";
    }
  }
}

// A stop reaches the threads of a pass before their next work unit; the card's model then
// ends the run with the interrupted line and adds nothing more.
TEST(ParallelRun, AStopEndsEachModelBeforeItsNextWorkUnit) {
  struct StopCase {
    const char* kind;
    std::string input;
  };
  const StopCase cases[] = {
      {"plate", "F 0 1 0\n500 200 500 -200 0 60 0\n"},
      {"wire", "F 0 0\n300 -50 300 50 20 20 0.05\n"},
      {"moving plate", "F 0 1 0\n500 200 500 -200 0 60 0\n"},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.kind);
    test::ScatterRun run(c.input, 1, false, 4);
    run.add_element(0, {0.0, 0.0, 8.0}, {1.0, 0.0}, {0.0, 0.3});
    run.set_flight(test::straight_flight({-5000, 300, 500}, {25, 0, -1}, 300, {-200, 0, 8}));
    ScattererRunState state;
    const std::string kind = c.kind;
    if (kind == "moving plate") {
      test::write_file(run.folder().path() / "still.trk", "0\n1\n0 0 0 0 0\n");
      ASSERT_EQ(handle_sg_line(run.context(), state,
                               "SG 1   " + (run.folder().path() / "still.trk").string()),
                0);
    }
    run.request_stop();
    const int result = kind == "wire" ? handle_sw_card(run.context(), state, "SW")
                                      : handle_sp_card(run.context(), state, "SP");
    EXPECT_EQ(result, -1);
    for (const FieldBlock& block : run.blocks())
      EXPECT_EQ(field_block_values(block), field_block_values(FieldBlock{}));
    EXPECT_EQ(run.listing(), "Calculation interrupted.\r\n");
    state.group.records.release();
  }
}

} // namespace
} // namespace lanvik
