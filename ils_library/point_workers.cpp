#include "point_workers.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace lanvik {

int default_thread_count() {
  const int hardware = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  // LANVIK_THREADS caps the threads of every run, for a machine shared with other work or
  // for timing; unset, empty, zero, negative or not a whole number: all hardware threads.
  const char* setting = std::getenv("LANVIK_THREADS");
  if (!setting || !*setting)
    return hardware;
  char* end = nullptr;
  const long cap = std::strtol(setting, &end, 10);
  if (*end != '\0' || cap < 1)
    return hardware;
  return static_cast<int>(std::min<long>(hardware, cap));
}

PointWorkers::PointWorkers(int thread_count) : locale_(uselocale(static_cast<locale_t>(0))) {
  const int helpers = std::max(0, thread_count - 1);
  helpers_.reserve(static_cast<std::size_t>(helpers));
  for (int worker = 1; worker <= helpers; ++worker) {
    try {
      helpers_.emplace_back([this, worker] { helper_main(worker); });
    } catch (const std::system_error&) {
      break; // fewer threads only make the run slower, never different
    }
  }
}

PointWorkers::~PointWorkers() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  job_posted_.notify_all();
  for (std::thread& helper : helpers_)
    helper.join();
}

void PointWorkers::take_units(int worker) {
  for (;;) {
    if (stop_->load(std::memory_order_relaxed) || failed_.load(std::memory_order_relaxed))
      return;
    const std::size_t unit = next_unit_.fetch_add(1, std::memory_order_relaxed);
    if (unit >= unit_count_)
      return;
    try {
      call_(task_, worker, unit);
    } catch (...) {
      std::lock_guard lock(mutex_);
      if (!failure_)
        failure_ = std::current_exception();
      failed_.store(true);
      return;
    }
    units_done_.fetch_add(1, std::memory_order_relaxed);
  }
}

void PointWorkers::helper_main(int worker) {
  uselocale(locale_);
  std::uint64_t jobs_seen = 0;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      job_posted_.wait(lock, [&] { return closing_ || (job_open_ && job_number_ != jobs_seen); });
      if (closing_)
        return;
      jobs_seen = job_number_;
      ++helpers_in_job_;
    }
    take_units(worker);
    {
      std::lock_guard lock(mutex_);
      if (--helpers_in_job_ == 0)
        job_done_.notify_one();
    }
  }
}

bool PointWorkers::run_units(std::size_t unit_count, const std::atomic<bool>& stop, TaskCall call,
                             void* task, BesideCall beside_call, void* beside) {
  {
    std::lock_guard lock(mutex_);
    call_ = call;
    task_ = task;
    unit_count_ = unit_count;
    stop_ = &stop;
    next_unit_.store(0);
    units_done_.store(0);
    failed_.store(false);
    failure_ = nullptr;
    ++job_number_;
    job_open_ = true;
  }
  if (!helpers_.empty())
    job_posted_.notify_all();
  std::exception_ptr beside_failure;
  try {
    beside_call(beside);
  } catch (...) {
    beside_failure = std::current_exception();
    failed_.store(true);
  }
  take_units(0);
  std::exception_ptr failure;
  {
    // Only the helpers that joined are waited for: one the system has not woken yet by
    // the time the units are all taken would only find none left, and on a busy machine
    // its wake-up can take longer than the job.
    std::unique_lock lock(mutex_);
    job_done_.wait(lock, [&] { return helpers_in_job_ == 0; });
    job_open_ = false;
    failure = failure_;
    failure_ = nullptr;
  }
  if (beside_failure)
    std::rethrow_exception(beside_failure);
  if (failure)
    std::rethrow_exception(failure);
  return units_done_.load() == unit_count;
}

} // namespace lanvik
