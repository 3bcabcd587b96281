/*
 * Checks the share arithmetic of the progress percentage, its cap within one card, and the rule
 * that it never falls, first on one thread and then with several reporting at once. Expected
 * values are truncated to whole percent.
 */
#include "progress.h"

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "model_progress.h"

namespace lanvik {
namespace {

TEST(Progress, FiveCardsGiveSixShares) {
  std::atomic<int> percent{0};
  ProgressTracker progress(percent);
  progress.start(5);
  EXPECT_DOUBLE_EQ(progress.share(), 100.0 / 6.0);
  progress.flight_done();
  // Half a share is 8.33, shown as 8; each card adds 16.67, so five cards end at 91.67, shown as
  // 91. The last share is left for the work after the cards.
  EXPECT_EQ(percent.load(), 8);
  progress.card_done();
  EXPECT_EQ(percent.load(), 25);
  for (int card = 2; card <= 5; ++card)
    progress.card_done();
  EXPECT_EQ(percent.load(), 91);
}

TEST(Progress, ModelStepsRaiseFromTheBase) {
  std::atomic<int> percent{0};
  ProgressTracker progress(percent);
  progress.start(3);
  progress.flight_done(); // 12.5
  progress.model_step(1);
  EXPECT_EQ(percent.load(), 13);
  progress.model_step(7);
  EXPECT_EQ(percent.load(), 19);
  // 1000 units x 3 cards / 100 is 30 per step; 10 units would round to 0, so the minimum of 1
  // applies.
  EXPECT_EQ(progress.units_per_step(1000), 30);
  EXPECT_EQ(progress.units_per_step(10), 1);
}

TEST(Progress, NoCardsMeansOneShare) {
  std::atomic<int> percent{0};
  ProgressTracker progress(percent);
  progress.start(0);
  progress.flight_done();
  EXPECT_EQ(percent.load(), 50);
}

TEST(Progress, ACardsStepsStopAtTheNextCardsBase) {
  std::atomic<int> percent{0};
  ProgressTracker progress(percent);
  progress.start(4); // shares of 20, steps of a card number about 25
  progress.card_done();
  progress.model_step(19);
  EXPECT_EQ(percent.load(), 39);
  // Step 25 is cut to the share of 20, so 20 + 20 = 40, just where card_done then puts the base.
  progress.model_step(25);
  EXPECT_EQ(percent.load(), 40);
  progress.card_done();
  EXPECT_EQ(percent.load(), 40);
}

TEST(Progress, ThePercentageNeverFalls) {
  std::atomic<int> percent{0};
  ProgressTracker progress(percent);
  progress.start(1);
  progress.flight_done();
  progress.card_done();
  EXPECT_EQ(percent.load(), 75);
  progress.flight_done(); // a second flight path lowers the base
  EXPECT_EQ(percent.load(), 75);
  progress.model_step(1);
  EXPECT_EQ(percent.load(), 75);
}

// Threads of a pass report slices at once while the host polls: the count loses nothing
// and the host never sees the percentage fall.
TEST(Progress, ModelStepsFromManyThreadsAreCountedAndMonotone) {
  std::atomic<int> percent{0};
  ProgressTracker tracker(percent);
  tracker.start(1);
  tracker.flight_done(); // 25
  constexpr int THREADS = 4, SLICES = 5000;
  ModelProgress progress(tracker, THREADS * SLICES * 3.0); // 100 steps of 600 units
  std::atomic<bool> done{false};
  // A plain bool is enough: only the host thread writes it, and it is read after the join.
  bool fell = false;
  std::thread host([&] {
    int seen = 0;
    while (!done.load()) {
      const int now = percent.load();
      fell = fell || now < seen;
      seen = now;
    }
  });
  std::vector<std::thread> threads;
  for (int t = 0; t < THREADS; ++t)
    threads.emplace_back([&] {
      for (int slice = 0; slice < SLICES; ++slice)
        progress.advance(3.0);
    });
  for (std::thread& thread : threads)
    thread.join();
  done.store(true);
  host.join();
  EXPECT_FALSE(fell);
  EXPECT_EQ(percent.load(), 75) << "all 100 steps, stopped at the card's share";
}

} // namespace
} // namespace lanvik
