// One VOR run at a time on a worker thread: the run state, progress and stop request
// that the host polls and sets through the library's exports.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "run_loop.h"

namespace orvest {

class RunController {
public:
  // The run itself: folder (with separator), name, signals -> result code.
  using RunBody = std::function<int(const std::string&, const std::string&, RunSignals)>;
  // Starts the worker thread for a job; throws std::system_error when it cannot.
  using ThreadStarter = std::function<std::thread(std::function<void()>)>;

  RunController();
  explicit RunController(RunBody body);
  RunController(RunBody body, ThreadStarter start_thread);
  // Asks a running computation to stop and waits for the worker.
  ~RunController();
  RunController(const RunController&) = delete;
  RunController& operator=(const RunController&) = delete;

  // 0 started, 1 a run is already running, 3 the worker thread could not be created.
  // Throws nothing.
  int start(const char* name, const char* folder) noexcept;
  void stop() { stop_requested_.store(true); }
  // The run state; writes the percentage (0 idle or failed, 100 finished or interrupted,
  // 1..99 while running).
  int progress(int* percent) const;

private:
  int start_run(const char* name, const char* folder);
  void run_worker(std::string folder, std::string name);

  RunBody body_;
  ThreadStarter start_thread_;
  std::atomic<int> state_;
  std::atomic<int> progress_percent_{0};
  std::atomic<bool> stop_requested_{false};
  std::thread worker_;
};

} // namespace orvest
