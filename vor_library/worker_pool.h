// The threads that compute the observation points of one run: made once when the run
// starts, handed one job after another, ended when the run ends.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace orvest {

// The environment setting that caps the number of threads of a run.
inline constexpr const char* THREAD_CAP_SETTING = "ORVEST_THREADS";

// The threads a run computes on: the machine's hardware threads (at least 1), at most
// `cap_setting` when that holds a positive whole number; any other text is ignored.
int run_thread_count(unsigned hardware_threads, const char* cap_setting);

// The same for this machine and the current value of ORVEST_THREADS.
int run_thread_count();

class WorkerPool {
public:
  // Starts thread_count - 1 helper threads; the thread that calls run_on_all is always a
  // worker too. When the system refuses a thread the pool goes on with those it has.
  explicit WorkerPool(int thread_count);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  int worker_count() const { return static_cast<int>(helpers_.size()) + 1; }

  // Calls job(0) on the caller and job(worker) on every helper that wakes while the
  // caller's call is still running; returns once every call made has returned. The job
  // hands out its own work, so a helper that wakes after the caller has taken the last of
  // it has nothing to do and is not waited for: on a busy machine one late thread does
  // not hold up the run. The job must not throw.
  template <class Job> void run_on_all(Job& job) {
    dispatch([](void* context, int worker) { (*static_cast<Job*>(context))(worker); }, &job);
  }

private:
  using Entry = void (*)(void* context, int worker);

  void dispatch(Entry entry, void* context);
  void helper_loop(int worker);

  std::mutex mutex_;
  std::condition_variable job_posted_;
  std::condition_variable helpers_done_;
  std::uint64_t generation_ = 0;
  bool job_open_ = false; // helpers may still join the current job
  int helpers_working_ = 0;
  bool closing_ = false;
  Entry entry_ = nullptr;
  void* context_ = nullptr;
  std::vector<std::thread> helpers_;
};

} // namespace orvest
