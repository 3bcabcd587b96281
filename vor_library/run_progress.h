// The percentage of a run that the host polls, fed by every worker as it finishes work.
// One work unit is one scatterer field at one observation point; each segment also counts
// 2 x trunc(n / 10) units for its direct fields, the first half of them done when its
// scattered fields start. The percentage moves once per `step` units, about one per cent
// of the whole run.
#pragma once

#include <atomic>
#include <cstdint>

#include "run_loop.h"

namespace orvest {

class RunProgress {
public:
  RunProgress(RunSignals signals, int segment_count);

  // After the direct fields of segment `index` (n points, S scatterers). The first
  // segment's value replaces whatever an earlier run left; later values only raise it.
  void start_segment(int index, int point_count, int scatterer_count);

  // Any worker, any time during the segment's scattered fields.
  void add_finished_units(std::int64_t units);

  // The segment's block is written: (index + 1) x 100 / G per cent.
  void finish_segment(int index);

private:
  int segment_percent(std::int64_t units_done) const;
  void raise_to(int percent);

  RunSignals signals_;
  int segment_count_;
  double base_percent_ = 0.0;
  // A segment never reports more than its own share, so the value never falls back when
  // the rounded step makes the units of a small run add up to more than 100 per cent.
  int segment_ceiling_ = 0;
  std::int64_t step_ = 1;
  std::atomic<std::int64_t> units_done_{0};
};

} // namespace orvest
