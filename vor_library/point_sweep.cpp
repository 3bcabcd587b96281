#include "point_sweep.h"

namespace orvest {

SweepOutcome PointSweep::outcome() const {
  const std::int64_t failure = failure_.load();
  if (failure == kNoFailure)
    return {stopped_.load(), RESULT_DONE, -1, {}};
  return {stopped_.load(), static_cast<int>(failure % 8), static_cast<int>(failure / 8),
          failure_message_};
}

int PointSweep::batch_size(int point_count, int worker_count) {
  // Several batches per worker even out the last ones; a few dozen points per batch keep
  // the claims and progress updates rare against the field computations.
  constexpr int kBatchesPerWorker = 8;
  constexpr int kLargestBatch = 32;
  const int batches = std::max(worker_count, 1) * kBatchesPerWorker;
  return std::clamp(point_count / batches, 1, kLargestBatch);
}

void PointSweep::note_failure(int point, int code, const char* message) {
  const std::int64_t value = static_cast<std::int64_t>(point) * 8 + code;
  const std::lock_guard<std::mutex> lock(failure_mutex_);
  if (value < failure_.load()) {
    failure_.store(value);
    try {
      failure_message_ = message;
    } catch (const std::bad_alloc&) {
      failure_message_.clear(); // the result code alone still names the failure
    }
  }
}

} // namespace orvest
