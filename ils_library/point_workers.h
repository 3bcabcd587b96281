// The threads that share a run's flight points: a fixed pool made once per run, reused by
// every pass. A pass hands out work units (slices of consecutive points) to the run's own
// thread and the helper threads alike; each point belongs to exactly one unit, so every
// point sees its additions in the same order whatever the number of threads, and the
// results are the same bits as a one-thread run.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <locale.h>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace lanvik {

// The number of threads a run uses when no count is asked for: the machine's hardware
// threads, capped by the environment setting LANVIK_THREADS (a positive integer; any
// other value is ignored).
int default_thread_count();

class PointWorkers {
public:
  // Starts thread_count - 1 helper threads (the run's own thread is the last worker).
  // When the system refuses a thread, the pool goes on with the ones it has. The helpers
  // take the calling thread's locale, so numbers they format use the listing's decimal
  // separator; that locale must outlive the pool.
  explicit PointWorkers(int thread_count);
  ~PointWorkers();
  PointWorkers(const PointWorkers&) = delete;
  PointWorkers& operator=(const PointWorkers&) = delete;

  // Workers including the calling thread; worker indices run from 0 to this - 1.
  int thread_count() const { return static_cast<int>(helpers_.size()) + 1; }

  // The calling thread's work beside a job when it has none.
  struct NothingBeside {
    void operator()() const {}
  };

  // Calls task(worker, unit) once for every unit 0 .. unit_count - 1, spread over all
  // workers, and returns when they are done. Each worker tests `stop` before it takes a
  // unit; returns false when units were left undone because of it. An exception of a
  // task skips the units not yet taken and is rethrown here.
  //
  // The calling thread first calls beside(): work that must stay on that thread, such as
  // writing the last job's results in order, done while the helpers start on this one.
  // An exception of beside() also skips the units not yet taken and is rethrown once the
  // units already taken are done.
  template <typename Task, typename Beside = NothingBeside>
  bool run(std::size_t unit_count, const std::atomic<bool>& stop, Task&& task,
           Beside&& beside = {}) {
    return run_units(unit_count, stop, &call_task<std::remove_reference_t<Task>>,
                     static_cast<void*>(&task), &call_beside<std::remove_reference_t<Beside>>,
                     static_cast<void*>(&beside));
  }

  // Cuts points 0 .. point_count - 1 into slices of slice_points consecutive points and
  // calls task(worker, begin, end) for each slice, as run() does.
  template <typename Task, typename Beside = NothingBeside>
  bool for_each_slice(std::size_t point_count, std::size_t slice_points,
                      const std::atomic<bool>& stop, Task&& task, Beside&& beside = {}) {
    const std::size_t slices = (point_count + slice_points - 1) / slice_points;
    return run(
        slices, stop,
        [&](int worker, std::size_t slice) {
          const std::size_t begin = slice * slice_points;
          task(worker, begin, std::min(point_count, begin + slice_points));
        },
        beside);
  }

private:
  using TaskCall = void (*)(void* task, int worker, std::size_t unit);

  using BesideCall = void (*)(void* beside);

  template <typename Task> static void call_task(void* task, int worker, std::size_t unit) {
    (*static_cast<Task*>(task))(worker, unit);
  }
  template <typename Beside> static void call_beside(void* beside) {
    (*static_cast<Beside*>(beside))();
  }

  bool run_units(std::size_t unit_count, const std::atomic<bool>& stop, TaskCall call, void* task,
                 BesideCall beside_call, void* beside);
  void helper_main(int worker);
  void take_units(int worker);

  locale_t locale_; // the creating thread's, taken by every helper
  std::vector<std::thread> helpers_;
  std::mutex mutex_;
  std::condition_variable job_posted_;
  std::condition_variable job_done_;
  std::uint64_t job_number_ = 0; // raised for every job; helpers wait for a change
  bool job_open_ = false;        // helpers may join the current job
  int helpers_in_job_ = 0;       // helpers that joined it and have not left it
  bool closing_ = false;

  // The current job, set under the mutex before the helpers are woken.
  TaskCall call_ = nullptr;
  void* task_ = nullptr;
  std::size_t unit_count_ = 0;
  const std::atomic<bool>* stop_ = nullptr;
  std::atomic<std::size_t> next_unit_{0};
  std::atomic<std::size_t> units_done_{0};
  std::atomic<bool> failed_{false};
  std::exception_ptr failure_;
};

} // namespace lanvik
