// The run state of the library and the worker thread of its one run: the start sequence,
// stop, progress, and the worker's frame (locale, reset, command loop, clean-up, final
// state).
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "run_context.h"

namespace lanvik {

struct RunFiles;

class RunListing;

// Runs the calculation and turns anything it throws into a listing line and the result
// -1, so that no exception leaves the worker thread.
int run_reporting_failures(RunListing& listing, const std::function<int()>& calculation);

class RunController {
public:
  // Starts the worker thread for a job; throws std::system_error when it cannot.
  using ThreadStarter = std::function<std::thread(std::function<void()>)>;

  // The library's one controller; its destructor (at unload) stops and joins the worker.
  static RunController& instance();

  RunController() = default;
  ~RunController();
  RunController(const RunController&) = delete;
  RunController& operator=(const RunController&) = delete;

  // Returns one of IlsStartResult; throws nothing.
  int start(const char* name, const char* in_dir, const char* out_dir) noexcept;
  void stop();
  // Returns the run state and writes the percentage the host may show.
  int get_progress(int* percent) const;

  // Internal settings for the next runs (tests and benchmarks only).
  void set_options(const RunOptions& options) { options_ = options; }
  // How the worker thread is started (tests only).
  void set_thread_starter(ThreadStarter starter) { start_thread_ = std::move(starter); }
  // Waits until the current worker has ended (tests only).
  void wait();

private:
  int start_run(const char* name, const char* in_dir, const char* out_dir);
  void run_worker(std::unique_ptr<RunFiles> files);

  std::atomic<int> state_{0};
  std::atomic<int> percent_{0};
  std::atomic<bool> stop_requested_{false};
  std::thread worker_;
  LibraryModel model_;
  RunOptions options_;
  ThreadStarter start_thread_ = [](std::function<void()> job) {
    return std::thread(std::move(job));
  };
};

} // namespace lanvik
