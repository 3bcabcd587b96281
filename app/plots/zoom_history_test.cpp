/*
 * Drives the ring through a single model that is both the source of Push and the target of Back
 * and Forward. Each Store overwrites that model, so an earlier label seen in it after a step can
 * only have come out of the history. The tests cover the first view, stepping, wrapping, storing
 * after steps back, a model without traces and the move check.
 */
#include "plots/zoom_history.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

// A model of two traces whose view is labelled by `n`: X n to n + 10, trace 1 Y -n to n,
// trace 2 Y 2n to 3n.
void ShowView(PlotTraceModel& model, float n) {
  model.bytPlotTraces = 2;
  model.sngXLeft = n;
  model.sngXRight = n + 10;
  model.udtTraces[1].sngYBottom = -n;
  model.udtTraces[1].sngYTop = n;
  model.udtTraces[2].sngYBottom = 2 * n;
  model.udtTraces[2].sngYTop = 3 * n;
}

// Five slots are created but the models have two traces, so Push and the restoring loop stop at
// the trace count.
class ZoomHistoryTest : public ::testing::Test {
protected:
  void SetUp() override { history_.Create(5); }
  void Store(float n) {
    ShowView(model_, n);
    history_.Push(model_);
  }
  PlotTraceModel model_;
  ZoomHistory history_;
};

// The newest index is 1 even before the first view; Store moves the current and oldest indices to
// 1 as well, which leaves no step in either direction.
TEST_F(ZoomHistoryTest, AFreshFilesFirstViewFillsTheRingOnce) {
  EXPECT_FALSE(history_.CanGoBack());
  Store(1);
  EXPECT_EQ(history_.intZoomCurrent, 1);
  EXPECT_EQ(history_.intZoomOldest, 1);
  EXPECT_EQ(history_.intZoomNewest, 1);
  EXPECT_FALSE(history_.CanGoBack());
  EXPECT_FALSE(history_.CanGoForward());
  EXPECT_FALSE(history_.Back(model_));
}

// View 1 has X 1 to 11, a lower edge of -1 for trace 1 and an upper edge of 3 for trace 2; view 2
// gives trace 2 a lower edge of 4.
TEST_F(ZoomHistoryTest, BackAndForwardRestoreEachTracesOwnRange) {
  Store(1);
  Store(2);
  ASSERT_TRUE(history_.Back(model_));
  EXPECT_EQ(model_.sngXLeft, 1);
  EXPECT_EQ(model_.sngXRight, 11);
  EXPECT_EQ(model_.udtTraces[1].sngYBottom, -1);
  EXPECT_EQ(model_.udtTraces[2].sngYTop, 3);
  EXPECT_TRUE(history_.CanGoForward());
  ASSERT_TRUE(history_.Forward(model_));
  EXPECT_EQ(model_.udtTraces[2].sngYBottom, 4);
  EXPECT_FALSE(history_.Forward(model_));
}

TEST_F(ZoomHistoryTest, TheHundredAndFirstViewDropsTheOldestAndBackStopsAfter99Steps) {
  for (int n = 1; n <= 101; ++n)
    Store(static_cast<float>(n));
  EXPECT_EQ(history_.intZoomCurrent, 1); // wrapped round
  EXPECT_EQ(history_.intZoomOldest, 2);
  // Back goes from place 1 to 100 and then down to 2, the oldest: 1 + 98 = 99 steps.
  int steps = 0;
  while (history_.Back(model_))
    ++steps;
  EXPECT_EQ(steps, 99);
  EXPECT_EQ(model_.sngXLeft, 2); // view 1 is gone
}

TEST_F(ZoomHistoryTest, StoringAfterStepsBackDropsTheViewsAhead) {
  Store(1);
  Store(2);
  Store(3);
  history_.Back(model_);
  history_.Back(model_);
  // Two steps back lead to place 1, so this view goes into place 2 and the newest index drops from
  // 3 to 2.
  Store(7);
  EXPECT_FALSE(history_.CanGoForward());
  history_.Back(model_);
  EXPECT_EQ(model_.sngXLeft, 1);
}

TEST_F(ZoomHistoryTest, NothingIsStoredOrRestoredWithoutTraces) {
  model_.bytPlotTraces = 0;
  history_.Push(model_);
  EXPECT_EQ(history_.intZoomOldest, -1);
  // Two views are stored so that Back has somewhere to go and fails only because of the trace
  // count.
  Store(1);
  Store(2);
  model_.bytPlotTraces = 0;
  EXPECT_FALSE(history_.Back(model_));
}

TEST_F(ZoomHistoryTest, AMoveCountsWhenTheLeftEdgeOrAnyLowerEdgeLeftTheShownView) {
  Store(1);
  EXPECT_FALSE(history_.MovedFrom(model_));
  model_.udtTraces[2].sngYBottom += 0.5f;
  EXPECT_TRUE(history_.MovedFrom(model_));
  // Puts back the lower edge changed above, so the next check sees the moved right edge alone.
  ShowView(model_, 1);
  model_.sngXRight += 1; // only the left edge and the lower edges are compared
  EXPECT_FALSE(history_.MovedFrom(model_));
}

} // namespace
} // namespace tessaly
