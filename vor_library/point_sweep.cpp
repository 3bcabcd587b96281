#include "point_sweep.h"

namespace orvest {

SweepOutcome PointSweep::outcome() const {
  const std::int64_t failure = failure_.load();
  return {stopped_.load(), failure == kNoFailure ? RESULT_DONE : static_cast<int>(failure % 8)};
}

int PointSweep::batch_size(int point_count, int worker_count) {
  // Several batches per worker even out the last ones; a few dozen points per batch keep
  // the claims and progress updates rare against the field computations.
  constexpr int kBatchesPerWorker = 8;
  constexpr int kLargestBatch = 32;
  const int batches = std::max(worker_count, 1) * kBatchesPerWorker;
  return std::clamp(point_count / batches, 1, kLargestBatch);
}

void PointSweep::note_failure(int point, int code) {
  const std::int64_t value = static_cast<std::int64_t>(point) * 8 + code;
  std::int64_t current = failure_.load();
  while (value < current && !failure_.compare_exchange_weak(current, value)) {
  }
}

} // namespace orvest
