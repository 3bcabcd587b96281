// The progress a scatterer model reports while it computes one card: whole steps of
// max(1, trunc(W N / 100 + 0.5)) work units, W the card's work units and N the run's
// scatterer cards, each step raising the percentage by one above the card's base. The
// threads of a pass report their finished units here at once; the count is atomic and
// the percentage only ever rises.
#pragma once

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>

#include "progress.h"

namespace lanvik {

class ModelProgress {
public:
  ModelProgress(ProgressTracker& tracker, double work_units)
      : tracker_(tracker),
        units_per_step_(static_cast<std::uint64_t>(
            std::max(1.0, std::min(std::trunc(work_units * tracker.card_count() / 100.0 + 0.5),
                                   MAX_UNITS_PER_STEP)))) {}

  // `units` finished work units (a whole number); safe from any thread of the pass.
  void advance(double units) {
    const std::uint64_t done =
        done_.fetch_add(static_cast<std::uint64_t>(units)) + static_cast<std::uint64_t>(units);
    const std::uint64_t steps = done / units_per_step_;
    std::uint64_t published = published_.load();
    while (steps > published) {
      if (published_.compare_exchange_weak(published, steps)) {
        tracker_.model_step(static_cast<int>(steps));
        return;
      }
    }
  }

private:
  // Far below the largest std::uint64_t, so that the conversion is always defined (a NaN
  // count of units gives steps of one unit).
  static constexpr double MAX_UNITS_PER_STEP = 1e18;

  ProgressTracker& tracker_;
  std::uint64_t units_per_step_;
  std::atomic<std::uint64_t> done_{0};
  std::atomic<std::uint64_t> published_{0};
};

} // namespace lanvik
