/*
 * Exercises the thread pool through its public calls: plain jobs, slices, a stop request, failures
 * in tasks and in the calling thread's side work, the helpers' locale, and the default thread
 * count. Where a job is cut short, another follows on the same pool, which must have reset its own
 * job state. Per-unit results go to separate vector elements, some without atomics; that works
 * because each unit goes to one worker and run returns only after the units taken are finished.
 */
#include "point_workers.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <locale.h>

#include <gtest/gtest.h>

namespace lanvik {
namespace {

TEST(PointWorkers, EveryUnitRunsOnceOverManyJobsOnTheSamePool) {
  for (const int threads : {1, 4}) {
    SCOPED_TRACE(threads);
    PointWorkers workers(threads);
    EXPECT_EQ(workers.thread_count(), threads);
    const std::atomic<bool> stop{false};
    // No units at all must still count as finished, and 1 or 3 units leave some of the four
    // workers without work.
    for (const std::size_t units : {0u, 1u, 3u, 1000u}) {
      std::vector<std::atomic<int>> runs(units);
      std::vector<int> worker_of(units, -1);
      EXPECT_TRUE(workers.run(units, stop, [&](int worker, std::size_t unit) {
        runs[unit].fetch_add(1);
        worker_of[unit] = worker;
      }));
      for (std::size_t unit = 0; unit < units; ++unit) {
        EXPECT_EQ(runs[unit].load(), 1) << unit;
        EXPECT_GE(worker_of[unit], 0);
        EXPECT_LT(worker_of[unit], threads);
      }
    }
  }
}

TEST(PointWorkers, SlicesCoverThePointsInOrderWithoutOverlap) {
  PointWorkers workers(4);
  const std::atomic<bool> stop{false};
  // 1000 points in slices of 16 round up to 63 slices; the last starts at 992 and holds 8. The
  // counters are plain ints, as slices that do not overlap never touch the same one.
  std::vector<int> covered(1000, 0);
  EXPECT_TRUE(workers.for_each_slice(covered.size(), 16, stop,
                                     [&](int, std::size_t begin, std::size_t end) {
                                       EXPECT_LE(end - begin, 16u);
                                       for (std::size_t i = begin; i < end; ++i)
                                         ++covered[i];
                                     }));
  for (std::size_t i = 0; i < covered.size(); ++i)
    EXPECT_EQ(covered[i], 1) << i;
}

TEST(PointWorkers, AStopIsHonouredWithinOneUnitPerThread) {
  constexpr int THREADS = 4;
  constexpr std::size_t STOP_UNIT = 100;
  PointWorkers workers(THREADS);
  std::atomic<bool> stop{false};
  std::atomic<int> started_after_stop{0};
  std::atomic<int> runs{0};
  const bool finished = workers.run(10000, stop, [&](int, std::size_t unit) {
    // Read before this unit can set the flag itself, so unit 100 is not counted and at most three
    // others can be.
    if (stop.load())
      started_after_stop.fetch_add(1);
    runs.fetch_add(1);
    if (unit == STOP_UNIT)
      stop.store(true);
  });
  EXPECT_FALSE(finished);
  EXPECT_LT(runs.load(), 10000);
  // A thread that tested the flag just before it was set runs that one unit, no more.
  EXPECT_LE(started_after_stop.load(), THREADS - 1);

  // The flag belongs to the caller; the pool does not clear it, so left set it would also stop the
  // next job.
  stop.store(false);
  EXPECT_TRUE(workers.run(10, stop, [](int, std::size_t) {})) << "the pool serves the next pass";
}

TEST(PointWorkers, ATaskFailureReachesTheCallerAndThePoolGoesOn) {
  PointWorkers workers(3);
  const std::atomic<bool> stop{false};
  EXPECT_THROW(workers.run(500, stop,
                           [](int, std::size_t unit) {
                             // The pool catches this on whichever worker took the unit, and run
                             // throws it again on the calling thread; escaping from a helper
                             // thread it would end the program.
                             if (unit == 250)
                               throw std::runtime_error("no");
                           }),
               std::runtime_error);
  std::atomic<int> runs{0};
  EXPECT_TRUE(workers.run(500, stop, [&](int, std::size_t) { runs.fetch_add(1); }));
  EXPECT_EQ(runs.load(), 500);
}

// The calling thread's own work beside a job (writing the last job's output in order)
// runs once, on that thread; its failure reaches the caller and the pool goes on.
TEST(PointWorkers, WorkBesideAJobStaysOnTheCallingThread) {
  PointWorkers workers(4);
  const std::atomic<bool> stop{false};
  std::vector<std::atomic<int>> runs(300);
  // A plain int and id suffice, as only the calling thread runs the side work.
  int beside_runs = 0;
  std::thread::id beside_thread;
  EXPECT_TRUE(workers.run(
      runs.size(), stop, [&](int, std::size_t unit) { runs[unit].fetch_add(1); },
      [&] {
        ++beside_runs;
        beside_thread = std::this_thread::get_id();
      }));
  EXPECT_EQ(beside_runs, 1);
  EXPECT_EQ(beside_thread, std::this_thread::get_id());
  for (const std::atomic<int>& unit_runs : runs)
    EXPECT_EQ(unit_runs.load(), 1);

  EXPECT_THROW(
      workers.run(
          300, stop, [](int, std::size_t) {}, [] { throw std::runtime_error("the disk is full"); }),
      std::runtime_error);
  std::atomic<int> after{0};
  EXPECT_TRUE(workers.for_each_slice(1000, 16, stop, [&](int, std::size_t begin, std::size_t end) {
    after.fetch_add(static_cast<int>(end - begin));
  }));
  EXPECT_EQ(after.load(), 1000);
}

// Listing rows are formatted on every worker: each must write numbers as the run's own
// thread does, here with a German decimal comma.
TEST(PointWorkers, EveryWorkerFormatsNumbersInTheCreatingThreadsLocale) {
  const locale_t german = newlocale(LC_ALL_MASK, "de_DE.UTF-8", static_cast<locale_t>(0));
  if (german == static_cast<locale_t>(0))
    GTEST_SKIP() << "no German locale on this machine";
  // The pool takes over the locale of the thread that creates it, so the switch must come before
  // the constructor.
  const locale_t previous = uselocale(german);
  {
    constexpr int THREADS = 4;
    PointWorkers workers(THREADS);
    const std::atomic<bool> stop{false};
    std::atomic<int> arrived{0};
    std::vector<std::string> text(THREADS);
    std::vector<int> worker_of(THREADS, -1);
    // Each unit waits until every worker holds one, so each worker formats one number.
    workers.run(THREADS, stop, [&](int worker, std::size_t unit) {
      arrived.fetch_add(1);
      // The time limit keeps the test from hanging if the system grants fewer threads; the worker
      // check below then fails instead.
      const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (arrived.load() < THREADS && std::chrono::steady_clock::now() < give_up)
        std::this_thread::yield();
      char number[16];
      std::snprintf(number, sizeof number, "%.2f", 2.75);
      text[unit] = number;
      worker_of[unit] = worker;
    });
    std::sort(worker_of.begin(), worker_of.end());
    EXPECT_EQ(worker_of, (std::vector<int>{0, 1, 2, 3}));
    for (const std::string& number : text)
      EXPECT_EQ(number, "2,75");
  }
  // The pool is already gone with its block; this thread must stop using the locale too before it
  // is freed.
  uselocale(previous);
  freelocale(german);
}

TEST(PointWorkers, TheEnvironmentCapsTheDefaultThreadCount) {
  const int hardware = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  const char* saved = std::getenv("LANVIK_THREADS");
  // Copied because setenv may invalidate the pointer from getenv; afterwards saved only tells
  // whether the variable was set.
  const std::string saved_value = saved ? saved : "";
  struct Case {
    const char* setting; // nullptr: unset
    int expected;
  };
  // A cap above the hardware count has no effect, and 4x is rejected because strtol stops at the x
  // instead of the end of the string.
  const Case cases[] = {{nullptr, hardware},  {"1", 1},         {"2", std::min(2, hardware)},
                        {"100000", hardware}, {"0", hardware},  {"-3", hardware},
                        {"", hardware},       {"4x", hardware}, {"many", hardware}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting ? c.setting : "(unset)");
    if (c.setting)
      ::setenv("LANVIK_THREADS", c.setting, 1);
    else
      ::unsetenv("LANVIK_THREADS");
    EXPECT_EQ(default_thread_count(), c.expected);
  }
  if (saved)
    ::setenv("LANVIK_THREADS", saved_value.c_str(), 1);
  else
    ::unsetenv("LANVIK_THREADS");
}

} // namespace
} // namespace lanvik
