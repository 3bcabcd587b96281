/*
 * Runs one sweep on several pool threads at once and checks that each point is visited once, and
 * that a stop request already set lets none be visited. The outcome is read after run_on_all, once
 * the workers have left work.
 */
#include "point_sweep.h"

#include <atomic>
#include <vector>

#include <gtest/gtest.h>

#include "worker_pool.h"

namespace orvest {
namespace {

TEST(PointSweep, EveryPointIsHandledExactlyOnce) {
  struct Case {
    int points;
    int threads;
  };
  // Fewer points than workers, a batch size that does not divide the count, the largest
  // batches.
  constexpr Case kCases[] = {{0, 4}, {1, 4}, {3, 4}, {7, 1}, {33, 4}, {1000, 4}, {5001, 3}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.points << " points on " << c.threads << " threads");
    WorkerPool pool(c.threads);
    std::vector<std::atomic<int>> visits(static_cast<std::size_t>(c.points));
    // With 3 workers, 5001 / 24 = 208 is clamped to batches of 32, so the last batch holds 5001 -
    // 156 x 32 = 9 points.
    PointSweep sweep(c.points, pool.worker_count());
    auto visit = [&](int p) { visits[static_cast<std::size_t>(p)].fetch_add(1); };
    auto job = [&](int) { sweep.work(visit, nullptr, nullptr); };
    pool.run_on_all(job);
    for (int p = 0; p < c.points; ++p)
      ASSERT_EQ(visits[static_cast<std::size_t>(p)].load(), 1) << "point " << p;
    const SweepOutcome outcome = sweep.outcome();
    EXPECT_FALSE(outcome.stopped);
    EXPECT_EQ(outcome.failure, RESULT_DONE);
  }
}

TEST(PointSweep, AStopSetBeforeTheSweepHandlesNoPoint) {
  WorkerPool pool(4);
  const std::atomic<bool> stop{true};
  std::atomic<int> visits{0};
  PointSweep sweep(500, pool.worker_count());
  auto visit = [&](int) { visits.fetch_add(1); };
  auto job = [&](int) { sweep.work(visit, &stop, nullptr); };
  pool.run_on_all(job);
  // The stop is tested before each visit, the first included, so the count is exactly 0 whatever
  // the thread timing.
  EXPECT_EQ(visits.load(), 0);
  EXPECT_TRUE(sweep.outcome().stopped);
}

} // namespace
} // namespace orvest
