/*
 * Turns finished work units into a percentage that several workers raise through atomics.
 * start_segment sets the step, base and ceiling that add_finished_units reads, so it must run
 * before the segment's workers start. finish_segment then lifts the value to the segment's full
 * share, whatever rounding left.
 */
#include "run_progress.h"

#include <algorithm>
#include <cmath>

namespace orvest {

RunProgress::RunProgress(RunSignals signals, int segment_count)
    : signals_(signals), segment_count_(segment_count) {}

void RunProgress::start_segment(int index, int point_count, int scatterer_count) {
  const auto direct_units = static_cast<std::int64_t>(0.1 * point_count);
  const double total_units =
      (static_cast<double>(point_count) * scatterer_count + 2.0 * direct_units) * segment_count_;
  // With 5 points, 1 scatterer and 2 segments the total is 10 units: 0.6 truncates to 0, and the
  // floor of 1 keeps segment_percent from dividing by zero.
  step_ = std::max<std::int64_t>(1, static_cast<std::int64_t>(total_units * 0.01 + 0.5));
  base_percent_ = index * 100.0 / segment_count_;
  segment_ceiling_ = static_cast<int>(std::trunc((index + 1) * 100.0 / segment_count_));
  units_done_.store(direct_units);
  if (index == 0)
    signals_.progress_percent.store(segment_percent(direct_units));
  else
    raise_to(segment_percent(direct_units));
}

void RunProgress::add_finished_units(std::int64_t units) {
  const std::int64_t done = units_done_.fetch_add(units, std::memory_order_relaxed) + units;
  raise_to(segment_percent(done));
}

void RunProgress::finish_segment(int index) {
  raise_to(static_cast<int>(std::trunc((index + 1) * 100.0 / segment_count_)));
}

int RunProgress::segment_percent(std::int64_t units_done) const {
  const double steps_done = static_cast<double>(units_done / step_);
  return std::min(segment_ceiling_, static_cast<int>(std::trunc(base_percent_ + steps_done)));
}

// A failed exchange reloads `current`, so a worker with a lower percentage leaves the loop without
// overwriting a higher one.
void RunProgress::raise_to(int percent) {
  int current = signals_.progress_percent.load();
  while (current < percent && !signals_.progress_percent.compare_exchange_weak(current, percent)) {
  }
}

} // namespace orvest
