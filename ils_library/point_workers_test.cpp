#include "point_workers.h"

#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace lanvik {
namespace {

TEST(PointWorkers, EveryUnitRunsOnceOverManyJobsOnTheSamePool) {
  for (const int threads : {1, 4}) {
    SCOPED_TRACE(threads);
    PointWorkers workers(threads);
    EXPECT_EQ(workers.thread_count(), threads);
    const std::atomic<bool> stop{false};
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

  stop.store(false);
  EXPECT_TRUE(workers.run(10, stop, [](int, std::size_t) {})) << "the pool serves the next pass";
}

TEST(PointWorkers, ATaskFailureReachesTheCallerAndThePoolGoesOn) {
  PointWorkers workers(3);
  const std::atomic<bool> stop{false};
  EXPECT_THROW(workers.run(500, stop,
                           [](int, std::size_t unit) {
                             if (unit == 250)
                               throw std::runtime_error("no");
                           }),
               std::runtime_error);
  std::atomic<int> runs{0};
  EXPECT_TRUE(workers.run(500, stop, [&](int, std::size_t) { runs.fetch_add(1); }));
  EXPECT_EQ(runs.load(), 500);
}

TEST(PointWorkers, TheEnvironmentCapsTheDefaultThreadCount) {
  const int hardware = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  const char* saved = std::getenv("LANVIK_THREADS");
  const std::string saved_value = saved ? saved : "";
  struct Case {
    const char* setting; // nullptr: unset
    int expected;
  };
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
