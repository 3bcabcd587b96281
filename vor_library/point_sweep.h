// One pass of a run's workers over the observation points of a segment: each worker
// claims the next batch of points and handles them one by one. Every point is handled by
// exactly one worker, so a point's record sees its additions in the serial order.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <limits>
#include <mutex>
#include <new>
#include <string>

#include "name_tables.h"
#include "run_progress.h"

namespace orvest {

struct SweepOutcome {
  bool stopped = false;      // a point was left because the stop request was seen
  int failure = RESULT_DONE; // the failure of the lowest point that failed
  int failed_point = -1;     // that point, or -1
  std::string message;       // what its exception said, if anything
};

class PointSweep {
public:
  PointSweep(int point_count, int worker_count)
      : point_count_(point_count), batch_size_(batch_size(point_count, worker_count)) {}

  // Runs on every worker. `stop`, when given, is tested before each point; `progress`,
  // when given, hears of every finished batch. A failing point ends the sweep, but every
  // point below it is still handled, so the failure reported is the one a serial pass
  // meets first.
  template <class Visit>
  void work(Visit& visit, const std::atomic<bool>* stop, RunProgress* progress) {
    for (;;) {
      const std::int64_t first = next_batch_.fetch_add(1) * batch_size_;
      if (first >= point_count_ || first > lowest_failed_point())
        return;
      const int begin = static_cast<int>(first);
      const int end = static_cast<int>(std::min<std::int64_t>(first + batch_size_, point_count_));
      int point = begin;
      try {
        for (; point < end; ++point) {
          if (stop != nullptr && stop->load(std::memory_order_relaxed)) {
            stopped_.store(true);
            return;
          }
          if (point > lowest_failed_point())
            return;
          visit(point);
        }
      } catch (const std::bad_alloc&) {
        note_failure(point, RESULT_NO_MEMORY, "");
        return;
      } catch (const std::exception& failure) {
        note_failure(point, RESULT_RUNTIME_ERROR, failure.what());
        return;
      } catch (...) {
        note_failure(point, RESULT_RUNTIME_ERROR, "");
        return;
      }
      if (progress != nullptr)
        progress->add_finished_units(end - begin);
    }
  }

  // After every worker has returned from work.
  SweepOutcome outcome() const;

private:
  // Failures are kept as point x 8 + code, so the smallest value is the lowest point.
  static constexpr std::int64_t kNoFailure = std::numeric_limits<std::int64_t>::max();

  static int batch_size(int point_count, int worker_count);
  std::int64_t lowest_failed_point() const { return failure_.load(std::memory_order_relaxed) / 8; }
  void note_failure(int point, int code, const char* message);

  const int point_count_;
  const int batch_size_;
  std::atomic<std::int64_t> next_batch_{0};
  std::atomic<bool> stopped_{false};
  std::atomic<std::int64_t> failure_{kNoFailure};
  std::mutex failure_mutex_; // failures are rare: the message is kept under a lock
  std::string failure_message_;
};

} // namespace orvest
