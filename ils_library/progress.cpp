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

void ProgressTracker::model_step(int step) { publish(base_ + step); }

int ProgressTracker::units_per_step(int work_units) const {
  return std::max(
      1, static_cast<int>(std::trunc(static_cast<double>(work_units) * card_count_ / 100.0 + 0.5)));
}

void ProgressTracker::publish(double value) { percent_.store(static_cast<int>(value)); }

} // namespace lanvik
