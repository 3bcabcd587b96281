#include "progress.h"

#include <gtest/gtest.h>

namespace lanvik {
namespace {

TEST(Progress, FiveCardsGiveSixShares) {
  std::atomic<int> percent{0};
  ProgressTracker progress(percent);
  progress.start(5);
  EXPECT_DOUBLE_EQ(progress.share(), 100.0 / 6.0);
  progress.flight_done();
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

} // namespace
} // namespace lanvik
