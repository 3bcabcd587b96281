// A Stop is honoured within a second wherever a run can spend minutes: while a long flight
// path is laid out and its stores zeroed, inside the passes of a large plate, among the
// patches of a plate that faces away from the arrays, and inside one flight point of a
// moving plate that is cut into millions of patches.
#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "run_control.h"
#include "sarovan/navaid_exports.h"
#include "test_support.h"

namespace lanvik {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const std::string SY_CO = "SY\nLOC SINGLE AUTO GROUND\n110.1\n"
                          "CO\n2 F M D\n0 0 0 0\nE1    0 -5 8 1 0 1 0\nE2    0 5 8 1 0 1 0\nD 0\n";
// 5 000 001 points around the array.
const std::string FIVE_MILLION_POINTS = "FP\nC F F F\n0 0 0\n0 360 0.000072 20000 1000\n140\n";
const std::string NINETEEN_POINTS = "FP\nC F F F\n0 0 0\n0 90 5 5000 1000\n140\n";
// 200 feet from the array, 200 000 feet long: 1.4e7 Fresnel-zone patches when 20 000 feet
// high, 7e7 when 100 000. The reflecting face looks to the right of end 1 -> end 2.
const std::string FACING_PLATE = "SP\nF 0 0 0\n200 100000 200 -100000 0 20000 0\n";
const std::string FACING_AWAY_PLATE = "SP\nF 0 0 0\n200 -100000 200 100000 0 100000 0\n";
const std::string LARGE_PLATE = "SP\nF 0 0 0\n1000 -5000 1000 5000 0 1000 0\n";

struct StopCase {
  const char* what;
  std::string input;
  int from_percent; // the Stop comes once the progress shows this much (the flight path
                    // stands at half a share) ...
  std::chrono::milliseconds delay; // ... and this long after that
};

const StopCase STOP_CASES[] = {
    {"laying out 5e6 flight points", SY_CO + FIVE_MILLION_POINTS + LARGE_PLATE + "EN\n", 0, 20ms},
    {"a plate's passes over 5e6 flight points", SY_CO + FIVE_MILLION_POINTS + LARGE_PLATE + "EN\n",
     25, 300ms},
    {"a huge plate facing the arrays", SY_CO + NINETEEN_POINTS + FACING_PLATE + "EN\n", 25, 300ms},
    {"a huge plate facing away from the arrays",
     SY_CO + NINETEEN_POINTS + FACING_AWAY_PLATE + "EN\n", 25, 300ms},
    {"a moving group of huge plates",
     SY_CO + NINETEEN_POINTS + "SG 1   {folder}/taxi.trk\n" + FACING_PLATE + FACING_AWAY_PLATE +
         "EN\n",
     16, 300ms},
};

TEST(StopRun, StateFourWithinOneSecondOfTheStop) {
  for (const StopCase& c : STOP_CASES) {
    SCOPED_TRACE(c.what);
    test::TempFolder folder;
    const std::string dir = folder.with_separator();
    test::write_file(folder.path() / "taxi.trk", "0\n2\n200 -300 0 0 25\n200 300 0 0 25\n");
    test::write_file(folder.path() / "long.dat",
                     test::with_folder(c.input, folder.path().string()));
    RunController controller;
    ASSERT_EQ(controller.start("long", dir.c_str(), dir.c_str()), ILS_START_OK);
    const Clock::time_point started_at = Clock::now();
    int percent = 0;
    while (controller.get_progress(&percent) == RUN_STATE_RUNNING && percent < c.from_percent &&
           Clock::now() - started_at < 120s)
      std::this_thread::sleep_for(2ms);
    std::this_thread::sleep_for(c.delay);
    ASSERT_EQ(controller.get_progress(nullptr), RUN_STATE_RUNNING) << "the run ended too soon";

    const Clock::time_point stopped_at = Clock::now();
    controller.stop();
    while (controller.get_progress(nullptr) == RUN_STATE_RUNNING && Clock::now() - stopped_at < 60s)
      std::this_thread::sleep_for(2ms);
    const auto after_stop = Clock::now() - stopped_at;
    EXPECT_EQ(controller.get_progress(nullptr), RUN_STATE_INTERRUPTED);
    EXPECT_LE(after_stop, 1s) << std::chrono::duration<double>(after_stop).count() << " s";
    controller.wait();
    const std::string listing = test::read_file(folder.path() / "scratch" / "long.out");
    EXPECT_TRUE(listing.ends_with("Calculation interrupted.\r\n")) << listing;
  }
}

} // namespace
} // namespace lanvik
