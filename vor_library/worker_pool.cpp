/*
 * Runs one job at a time on the calling thread and a fixed set of helpers. Posting a job raises
 * generation_ under mutex_, and a helper compares that with the last value it saw, so it joins a
 * job at most once. The caller then closes the job and waits only for the helpers counted in
 * helpers_working_.
 */
#include "worker_pool.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <system_error>

namespace orvest {

int run_thread_count(unsigned hardware_threads, const char* cap_setting) {
  const int count =
      static_cast<int>(std::clamp(hardware_threads, 1u, static_cast<unsigned>(INT_MAX)));
  if (cap_setting == nullptr)
    return count;
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it on success, so a stale ERANGE would reject
  // a valid cap.
  errno = 0;
  const long cap = std::strtol(cap_setting, &end, 10);
  if (end == cap_setting || *end != '\0' || errno == ERANGE || cap < 1)
    return count;
  return static_cast<int>(std::min<long>(count, cap));
}

int run_thread_count() {
  return run_thread_count(std::thread::hardware_concurrency(), std::getenv(THREAD_CAP_SETTING));
}

WorkerPool::WorkerPool(int thread_count) {
  const int helper_count = std::max(thread_count, 1) - 1;
  helpers_.reserve(static_cast<std::size_t>(helper_count));
  for (int i = 0; i < helper_count; ++i) {
    try {
      helpers_.emplace_back(&WorkerPool::helper_loop, this, i + 1);
    } catch (const std::system_error&) {
      break; // the run goes on with fewer threads, only slower
    }
  }
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  job_posted_.notify_all();
  for (std::thread& helper : helpers_)
    helper.join();
}

void WorkerPool::dispatch(Entry entry, void* context) {
  if (helpers_.empty()) {
    entry(context, 0);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    entry_ = entry;
    context_ = context;
    job_open_ = true;
    ++generation_;
  }
  job_posted_.notify_all();
  entry(context, 0);
  std::unique_lock lock(mutex_);
  // No helper can join from here on, so once the count is 0 nothing still uses context.
  job_open_ = false;
  helpers_done_.wait(lock, [this] { return helpers_working_ == 0; });
}

void WorkerPool::helper_loop(int worker) {
  std::uint64_t seen_generation = 0;
  std::unique_lock lock(mutex_);
  for (;;) {
    job_posted_.wait(lock, [&] { return closing_ || generation_ != seen_generation; });
    if (closing_)
      return;
    seen_generation = generation_;
    // This helper woke after the job closed; context_ may already point to a dead object.
    if (!job_open_)
      continue;
    ++helpers_working_;
    const Entry entry = entry_;
    void* const context = context_;
    lock.unlock();
    entry(context, worker);
    lock.lock();
    // While the job is open the caller is not waiting yet and will check the count itself.
    if (--helpers_working_ == 0 && !job_open_)
      helpers_done_.notify_one();
  }
}

} // namespace orvest
