// The run state of the library and the worker thread of its one run: the start sequence,
// stop, progress, and the worker's frame (locale, reset, command loop, clean-up, final
// state).
#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "run_context.h"

namespace lanvik {

struct RunFiles;

class RunController {
public:
  // The library's one controller; its destructor (at unload) stops and joins the worker.
  static RunController& instance();

  RunController() = default;
  ~RunController();
  RunController(const RunController&) = delete;
  RunController& operator=(const RunController&) = delete;

  // Returns one of IlsStartResult.
  int start(const char* name, const char* in_dir, const char* out_dir);
  void stop();
  // Returns the run state and writes the percentage the host may show.
  int get_progress(int* percent) const;

  // Internal settings for the next runs (tests only).
  void set_options(const RunOptions& options) { options_ = options; }
  // Waits until the current worker has ended (tests only).
  void wait();

private:
  void run_worker(std::unique_ptr<RunFiles> files);

  std::atomic<int> state_{0};
  std::atomic<int> percent_{0};
  std::atomic<bool> stop_requested_{false};
  std::thread worker_;
  LibraryModel model_;
  RunOptions options_;
};

} // namespace lanvik
