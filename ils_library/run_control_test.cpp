/*
 * Drives RunController through its public calls, with small jobs written to a temporary folder,
 * and run_reporting_failures on its own. A job is started, followed with get_progress or joined
 * with wait, and judged by the value start returned, the state with its percentage, and the bytes
 * left in the scratch folder. The worker stores its final state after closing its files, so a test
 * may read them once the state has left RUN_STATE_RUNNING. Failures that are hard to provoke come
 * in from outside: /dev/full as the listing, or a thread starter that throws.
 */
#include "run_control.h"

#include <chrono>
#include <functional>
#include <new>
#include <stdexcept>
#include <system_error>
#include <thread>

#include <gtest/gtest.h>

#include "run_listing.h"
#include "sarovan/navaid_exports.h"
#include "test_support.h"

namespace lanvik {
namespace {

using namespace std::chrono_literals;

// A direct-field run long enough to be stopped: 79 elements over a fine orbit.
std::string long_run_input() {
  // The 79 in this text is the number of E lines the loop adds, so the two change together; i - 39
  // runs from -39 to 39.
  std::string text = "SY\nLOC SINGLE AUTO GROUND\n110.1\nCO\n79 F M D\n0 0 8 0\n";
  for (int i = 0; i < 79; ++i)
    text += "E     0 " + std::to_string(i - 39) + " 0 1 0 1 0\n";
  // 0 to 360 in steps of 0.001 makes about 360,000 steps, which gives the test time to watch the
  // run and stop it.
  return text + "D 0\nFP\nC F F F\n0 0 0\n0 360 0.001 20000 1000\n200\nEN\n";
}

TEST(RunControl, IdleAfterLoadAndStopOutsideARunDoesNothing) {
  RunController controller;
  int percent = -1;
  EXPECT_EQ(controller.get_progress(&percent), RUN_STATE_IDLE);
  EXPECT_EQ(percent, 0);
  controller.stop();
  EXPECT_EQ(controller.get_progress(nullptr), RUN_STATE_IDLE);

  test::TempFolder folder;
  const std::string dir = folder.with_separator();
  test::write_file(folder.path() / "loc.dat", test::read_fixture("localizer_direct.dat"));
  ASSERT_EQ(controller.start("loc", dir.c_str(), dir.c_str()), ILS_START_OK);
  controller.wait();
  // stop() raises the flag only in RUN_STATE_RUNNING, so here it changes nothing. The second start
  // would clear the flag anyway, and it joins the former worker before it opens the same files
  // again.
  controller.stop();
  EXPECT_EQ(controller.get_progress(&percent), RUN_STATE_FINISHED);
  EXPECT_EQ(percent, 100);
  ASSERT_EQ(controller.start("loc", dir.c_str(), dir.c_str()), ILS_START_OK);
  controller.wait();
  EXPECT_EQ(controller.get_progress(&percent), RUN_STATE_FINISHED) << "the late stop was ignored";
}

// The cases follow the order of the checks in start_run: input folder, scratch folder and listing,
// then input file. That is why two null folders give the input folder's error. A failed start
// shows 0 percent, as get_progress shows 100 only for finished and interrupted runs.
TEST(RunControl, StartFailures) {
  test::TempFolder folder;
  const std::string dir = folder.with_separator();
  RunController controller;
  int percent = -1;

  const std::string missing = dir + "missing/";
  EXPECT_EQ(controller.start("loc", missing.c_str(), dir.c_str()), ILS_START_NO_INPUT_FOLDER);
  EXPECT_EQ(controller.get_progress(&percent), RUN_STATE_FINISHED_WITH_ERROR);
  EXPECT_EQ(percent, 0);
  EXPECT_EQ(controller.start("loc", "", dir.c_str()), ILS_START_NO_INPUT_FOLDER);
  EXPECT_EQ(controller.start("loc", nullptr, nullptr), ILS_START_NO_INPUT_FOLDER);

  // The listing is created before the input is looked for, so this failure can be told there. The
  // files are closed again when start returns, and the text can be read without wait().
  EXPECT_EQ(controller.start("absent", dir.c_str(), dir.c_str()), ILS_START_NO_INPUT);
  EXPECT_EQ(test::read_file(folder.path() / "scratch" / "absent.out"),
            "ERROR! Cannot open input file " + dir + "absent.dat\r\n");
  EXPECT_EQ(controller.get_progress(&percent), RUN_STATE_FINISHED_WITH_ERROR);

  // An output folder that is a file: no scratch folder, no listing.
  test::write_file(folder.path() / "loc.dat", test::read_fixture("localizer_direct.dat"));
  // create_directory reports through an error_code and does not throw, so start_run goes on to
  // listing.create, which fails because a plain file cannot hold a folder.
  test::write_file(folder.path() / "plain_file", "x");
  const std::string file_as_dir = dir + "plain_file/";
  EXPECT_EQ(controller.start("loc", dir.c_str(), file_as_dir.c_str()),
            ILS_START_CANNOT_CREATE_OUTPUT);
  EXPECT_EQ(controller.get_progress(&percent), RUN_STATE_FINISHED_WITH_ERROR);
}

TEST(RunControl, InputFoundCaseInsensitivelyAndScratchFolderCreated) {
  test::TempFolder in_folder, out_folder;
  test::write_file(in_folder.path() / "Approach.DAT", test::read_fixture("localizer_direct.dat"));
  RunController controller;
  const std::string in_dir = in_folder.path().string(); // without a trailing separator
  const std::string out_dir = out_folder.with_separator();
  // The outputs take the name as passed to start, "approach", and not the spelling of the input
  // file that was found.
  ASSERT_EQ(controller.start("approach", in_dir.c_str(), out_dir.c_str()), ILS_START_OK);
  controller.wait();
  EXPECT_EQ(controller.get_progress(nullptr), RUN_STATE_FINISHED);
  EXPECT_TRUE(std::filesystem::is_directory(out_folder.path() / "scratch"));
  EXPECT_GT(std::filesystem::file_size(out_folder.path() / "scratch" / "approach.fld"), 20u);
}

TEST(RunControl, ProgressWhileRunningAndAPromptStop) {
  test::TempFolder folder;
  const std::string dir = folder.with_separator();
  test::write_file(folder.path() / "long.dat", long_run_input());
  // Declared after the folder, so it is destroyed first: its destructor requests a stop and joins
  // the worker while the folder still exists. This also ends the long run when an ASSERT leaves
  // the test early.
  RunController controller;
  const std::filesystem::path working_folder = std::filesystem::current_path();
  ASSERT_EQ(controller.start("long", dir.c_str(), dir.c_str()), ILS_START_OK);
  // The refused start returns before it touches the state, the stop flag or the files of the run
  // in progress.
  EXPECT_EQ(controller.start("long", dir.c_str(), dir.c_str()), ILS_START_ALREADY_RUNNING);

  // Wait until the flight path stands (half the only share: 50 %) and the long EN runs.
  int percent = 0;
  // The deadline keeps a run that hangs below 50 percent from hanging the test; the check for
  // exactly 50 then fails instead.
  const auto give_up = std::chrono::steady_clock::now() + 60s;
  while (controller.get_progress(&percent) == RUN_STATE_RUNNING && percent < 50 &&
         std::chrono::steady_clock::now() < give_up) {
    // get_progress clamps the percentage to 1..99 while running, so a fresh run whose counter is
    // still 0 shows 1.
    EXPECT_GE(percent, 1);
    EXPECT_LE(percent, 99);
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_EQ(controller.get_progress(&percent), RUN_STATE_RUNNING) << "the run was too short";
  EXPECT_EQ(percent, 50);
  std::this_thread::sleep_for(20ms);

  const auto stop_time = std::chrono::steady_clock::now();
  controller.stop();
  while (controller.get_progress(&percent) == RUN_STATE_RUNNING)
    std::this_thread::sleep_for(1ms);
  // Only a hang fails here; the state below tells an honoured Stop from an ignored one.
  const auto elapsed = std::chrono::steady_clock::now() - stop_time;
  EXPECT_LT(elapsed, 20s);
  EXPECT_EQ(controller.get_progress(&percent), RUN_STATE_INTERRUPTED);
  EXPECT_EQ(percent, 100);

  // No wait() is needed before reading: run_worker closes the listing first and stores the state
  // afterwards. Only the freeing of the work stores may still be going on.
  const std::string listing = test::read_file(folder.path() / "scratch" / "long.out");
  const std::string last_line = "Calculation interrupted.\r\n";
  ASSERT_GE(listing.size(), last_line.size());
  EXPECT_EQ(listing.substr(listing.size() - last_line.size()), last_line);
  // run_worker discards a field file that is still open when the command loop returns; the file
  // stays in place with no bytes.
  EXPECT_EQ(std::filesystem::file_size(folder.path() / "scratch" / "long.fld"), 0u);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "scratch" / "flight.tmp"));
  EXPECT_EQ(std::filesystem::current_path(), working_folder);
}

TEST(RunControl, AListingThatCannotBeWrittenFailsTheRun) {
  // A full disk: the listing <name>.out is /dev/full, so every write of it fails. The
  // calculation itself succeeds, but its only report is lost.
  if (!std::filesystem::exists("/dev/full"))
    GTEST_SKIP() << "no /dev/full on this machine";
  test::TempFolder folder;
  const std::string dir = folder.with_separator();
  test::write_file(folder.path() / "loc.dat", test::read_fixture("localizer_direct.dat"));
  std::filesystem::create_directory(folder.path() / "scratch");
  // start_run accepts a scratch folder that exists, and creating loc.out follows the link. Opening
  // /dev/full succeeds and only writing to it fails, so the start itself returns ILS_START_OK.
  std::filesystem::create_symlink("/dev/full", folder.path() / "scratch" / "loc.out");
  RunController controller;
  ASSERT_EQ(controller.start("loc", dir.c_str(), dir.c_str()), ILS_START_OK);
  controller.wait();
  int percent = -1;
  // The calculation returns 0, but listing.close() returns false, and run_worker turns that pair
  // into the error state.
  EXPECT_EQ(controller.get_progress(&percent), RUN_STATE_FINISHED_WITH_ERROR);
  EXPECT_EQ(percent, 0);

  RunListing listing;
  ASSERT_TRUE(listing.create("/dev/full"));
  // This short text stays in the stream's buffer, so the failure first appears when close()
  // flushes it.
  listing.write("Calculation complete.\n");
  EXPECT_FALSE(listing.close());
}

TEST(RunControl, EveryExceptionOfTheCalculationBecomesAListingLine) {
  struct Case {
    const char* what;
    std::function<int()> calculation;
    int result;
    std::string listing;
  };
  // The throwing lambdas name their return type because a body that only throws would deduce void,
  // which does not fit std::function<int()>. An error result adds no line of its own: only
  // exceptions are reported here.
  const Case cases[] = {
      {"success", [] { return 0; }, 0, ""},
      {"error result", [] { return -1; }, -1, ""},
      {"std::exception", []() -> int { throw std::runtime_error("disk gone"); }, -1,
       "ERROR! The calculation failed: disk gone\r\n"},
      {"anything else", []() -> int { throw 42; }, -1,
       "ERROR! The calculation failed for an unknown reason.\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempFolder folder;
    RunListing listing;
    ASSERT_TRUE(listing.create(folder.path() / "run.out"));
    EXPECT_EQ(run_reporting_failures(listing, c.calculation), c.result);
    // The listing is buffered, so it has to be closed before the file is compared.
    EXPECT_TRUE(listing.close());
    EXPECT_EQ(test::read_file(folder.path() / "run.out"), c.listing);
  }
}

TEST(RunControl, AThreadThatCannotStartGivesStateThree) {
  struct Case {
    const char* what;
    std::function<void()> fail;
    std::string listing;
  };
  // The expected line is built from refused.what(), since the standard library adds its own
  // wording for the error code to "no thread".
  const std::system_error refused(std::make_error_code(std::errc::resource_unavailable_try_again),
                                  "no thread");
  const Case cases[] = {
      {"system_error", [&] { throw refused; },
       std::string("ERROR! Cannot start the calculation thread: ") + refused.what() + "\r\n"},
      // Out of memory while the thread is made: the start guard catches it.
      {"bad_alloc", [] { throw std::bad_alloc(); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempFolder folder;
    const std::string dir = folder.with_separator();
    test::write_file(folder.path() / "loc.dat", test::read_fixture("localizer_direct.dat"));
    RunController controller;
    bool refuse = true;
    // refuse is captured by reference, so clearing it later lets the same controller start a real
    // thread.
    controller.set_thread_starter([&](std::function<void()> job) {
      if (refuse)
        c.fail();
      return std::thread(std::move(job));
    });
    int percent = -1;
    // Both throws come after the state was set to running. start_run catches system_error and
    // writes the line; bad_alloc passes through to start(), which sets the error state but has no
    // listing to write to.
    EXPECT_EQ(controller.start("loc", dir.c_str(), dir.c_str()), ILS_START_CANNOT_CREATE_OUTPUT);
    EXPECT_EQ(controller.get_progress(&percent), RUN_STATE_FINISHED_WITH_ERROR);
    EXPECT_EQ(percent, 0);
    EXPECT_EQ(test::read_file(folder.path() / "scratch" / "loc.out"), c.listing);

    // A second start on the same controller shows that the failed one did not leave it in
    // RUN_STATE_RUNNING, which would give ILS_START_ALREADY_RUNNING.
    refuse = false;
    ASSERT_EQ(controller.start("loc", dir.c_str(), dir.c_str()), ILS_START_OK);
    controller.wait();
    EXPECT_EQ(controller.get_progress(&percent), RUN_STATE_FINISHED);
  }
}

} // namespace
} // namespace lanvik
