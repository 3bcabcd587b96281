#include "progress.h"

#include <algorithm>
#include <cmath>

namespace lanvik {

void ProgressTracker::start(int scatterer_card_count) {
  card_count_ = scatterer_card_count;
  share_ = 100.0 / (scatterer_card_count + 1);
  base_ = 0.0;
}

void ProgressTracker::flight_done() {
  base_ = 0.5 * share_;
  publish(base_);
}

void ProgressTracker::card_done() {
  base_ += share_;
  publish(base_);
}

// A card's steps number about 100 / N, more than its share of 100 / (N + 1): they stop at
// the next card's base, which the card reaches when it is done.
void ProgressTracker::model_step(int step) {
  publish(base_ + std::min(static_cast<double>(step), share_));
}

int ProgressTracker::units_per_step(int work_units) const {
  return std::max(
      1, static_cast<int>(std::trunc(static_cast<double>(work_units) * card_count_ / 100.0 + 0.5)));
}

// The threads of a pass publish their steps in any order (and a second flight path would
// lower the base): the host sees the highest value so far, never a fall.
void ProgressTracker::publish(double value) {
  const int percent = static_cast<int>(value);
  int shown = percent_.load();
  while (percent > shown && !percent_.compare_exchange_weak(shown, percent)) {
  }
}

} // namespace lanvik
