// The progress a scatterer model reports while it computes one card: whole steps of
// max(1, trunc(W N / 100 + 0.5)) work units, W the card's work units and N the run's
// scatterer cards, each step raising the percentage by one above the card's base.
#pragma once

#include <algorithm>
#include <cmath>

#include "progress.h"

namespace lanvik {

class ModelProgress {
public:
  ModelProgress(ProgressTracker& tracker, double work_units)
      : tracker_(tracker), units_per_step_(std::max(
                               1.0, std::trunc(work_units * tracker.card_count() / 100.0 + 0.5))) {}

  void advance(double units) {
    done_ += units;
    const double steps = std::floor(done_ / units_per_step_);
    if (steps > published_) {
      published_ = steps;
      tracker_.model_step(static_cast<int>(steps));
    }
  }

private:
  ProgressTracker& tracker_;
  double units_per_step_;
  double done_ = 0.0;
  double published_ = 0.0;
};

} // namespace lanvik
