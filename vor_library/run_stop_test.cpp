// Stop is honoured in every phase of a run large enough to take minutes. The ceiling on the
// wait after Stop only tells an honoured Stop from an ignored one: a loaded machine may be slow.
#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "run_controller.h"
#include "sarovan/navaid_exports.h"
#include "test_support.h"

namespace orvest {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A radial from 0.1 to 5 NMi in steps of 0.98e-6 NMi: five million observation points.
const std::string kLongRadial = "113 1 4 26 12 0 0 100 2\r\n"
                                "1\r\n"
                                "2 90 0.1 3000 90 5 3000 0.00000098\r\n";
// A plate of 20 x 10 ft 2000 ft east of the VOR.
const std::string kPlateGroup = "1 1 building\r\n1 1 1\r\n2000 90 100 0 20 10 0 0\r\n";

const std::string kScattererHeader =
    "\"  Sct Type\"; \"Sct Rng Ft\"; \" Sct Az Dg\"; \"Grnd El Ft\"; \"Base Ht Ft\"; "
    "\"Len/Dia Ft\"; \" Ht/Dia Ft\"; \"  Rotat Dg\"; \"   Tilt Dg\"; \"Cyl Beg Dg\"; "
    "\"Cyl End Dg\"; \"Matrl Type\"; \" Grnd Pres\"\r\n";
const std::string kInterrupted = "\r\nCalculation interrupted.\r\n";
constexpr auto kStopCeiling = 20s;

// One run of the library's controller in a scratch folder.
class LongRun {
public:
  void start(const std::string& input) {
    orvest_test::write_bytes(folder_.path() / "long.dat", input);
    ASSERT_EQ(controller_.start("long", folder_.folder_argument().c_str()), VOR_START_OK);
  }

  // Waits, up to `limit`, until the run's percentage reaches `percent` or the run ends.
  int percent_after(int percent, Clock::duration limit) {
    const Clock::time_point end = Clock::now() + limit;
    int value = 0;
    while (controller_.progress(&value) == RUN_STATE_RUNNING && value < percent &&
           Clock::now() < end)
      std::this_thread::sleep_for(5ms);
    return value;
  }

  // Presses Stop; the run must end in state 4 long before it could have finished.
  void stop_and_expect_interrupted() {
    ASSERT_EQ(controller_.progress(nullptr), RUN_STATE_RUNNING) << "the run ended before Stop";
    const Clock::time_point stop_pressed = Clock::now();
    controller_.stop();
    int state = RUN_STATE_RUNNING;
    while ((state = controller_.progress(nullptr)) == RUN_STATE_RUNNING &&
           Clock::now() - stop_pressed < kStopCeiling)
      std::this_thread::sleep_for(1ms);
    EXPECT_EQ(state, RUN_STATE_INTERRUPTED);
  }

  std::string listing() const { return orvest_test::read_bytes(folder_.path() / "long.prn"); }

  // The listing holds no segment block, cut short or whole, and ends with the stop.
  void expect_no_block_and_interrupted() const {
    const std::string text = listing();
    EXPECT_EQ(text.find("\"   Segment\""), std::string::npos);
    ASSERT_GE(text.size(), kScattererHeader.size() + kInterrupted.size());
    EXPECT_EQ(text.substr(text.size() - kInterrupted.size()), kInterrupted);
  }

private:
  orvest_test::ScratchFolder folder_;
  RunController controller_;
};

// How long the long radial takes, on this machine and under its present load, to be given
// storage and its site fields: the moments at which Stop is pressed are fractions of it, so
// a fast machine does not finish the phase before the Stop meant to interrupt it.
Clock::duration site_fields_time() {
  LongRun run;
  run.start(kLongRadial);
  const Clock::time_point started = Clock::now();
  run.percent_after(2, 60s);
  const Clock::duration taken = Clock::now() - started;
  run.stop_and_expect_interrupted();
  return taken;
}

TEST(RunStop, WhileTheSegmentIsLaidOutAndItsSiteFieldsComputed) {
  // Five million points take a while to be given storage and then a while for their site
  // fields; one percentage marks the end of both, so Stop is pressed at several moments
  // before it.
  const Clock::duration phase = site_fields_time();
  for (const double fraction : {0.02, 0.1, 0.2, 0.3}) {
    SCOPED_TRACE(fraction);
    LongRun run;
    run.start(kLongRadial);
    std::this_thread::sleep_for(std::chrono::duration_cast<Clock::duration>(phase * fraction));
    ASSERT_LE(run.percent_after(2, 0ms), 1) << "the site fields were ready before Stop";
    run.stop_and_expect_interrupted();
    run.expect_no_block_and_interrupted();
  }
}

// A million two-point orbits: seconds to read and echo, then to summarise, then to run.
std::string million_segments() {
  std::string input = "113 1 4 26 12 0 0 100 2\r\n1000000\r\n";
  for (int i = 0; i < 1000000; ++i)
    input += "1 0 5 3000 0 5 3000 400\r\n";
  return input;
}

TEST(RunStop, WhileAMillionSegmentsAreReadSummarisedAndRun) {
  const std::string input = million_segments();
  for (const auto delay : {100ms, 1500ms, 3000ms, 6000ms}) {
    SCOPED_TRACE(delay.count());
    LongRun run;
    run.start(input);
    std::this_thread::sleep_for(delay);
    run.stop_and_expect_interrupted();
    const std::string text = run.listing();
    ASSERT_GE(text.size(), kInterrupted.size());
    EXPECT_EQ(text.substr(text.size() - kInterrupted.size()), kInterrupted);
  }
}

TEST(RunStop, WhileAScattererAddsItsField) {
  LongRun run;
  run.start(kLongRadial + kPlateGroup);
  const int percent = run.percent_after(20, 60s);
  ASSERT_GE(percent, 20);
  ASSERT_LE(percent, 60);
  run.stop_and_expect_interrupted();
  run.expect_no_block_and_interrupted();
}

TEST(RunStop, WhileTheListingIsWritten) {
  // Without scatterers the percentage jumps to one half once the site fields are there;
  // what follows is the check of the values and the five million rows of the block.
  LongRun run;
  run.start(kLongRadial);
  ASSERT_GE(run.percent_after(50, 60s), 50);
  std::this_thread::sleep_for(300ms);
  run.stop_and_expect_interrupted();
  // The rows written before the stop are taken out again.
  const std::string text = run.listing();
  EXPECT_EQ(text, text.substr(0, text.find(kScattererHeader)) + kScattererHeader + kInterrupted);
}

} // namespace
} // namespace orvest
