/*
 * Runs one job at a time on a worker thread and lets the host follow it through atomics. start
 * clears the stop flag, marks the run as running and launches run_worker, which calls the body and
 * turns its result code into a final state. stop and progress touch atomics alone, so they do not
 * wait for the worker; start and the destructor may join it.
 */
#include "run_controller.h"

#include <algorithm>
#include <system_error>

#include "name_tables.h"
#include "run_worker.h"
#include "sarovan/navaid_exports.h"

namespace orvest {
namespace {

int vor_run(const std::string& folder, const std::string& name, RunSignals signals) {
  return run_vor_model(folder, name, signals);
}

std::thread start_std_thread(std::function<void()> job) { return std::thread(std::move(job)); }

} // namespace

RunController::RunController() : RunController(vor_run) {}

RunController::RunController(RunBody body) : RunController(std::move(body), start_std_thread) {}

RunController::RunController(RunBody body, ThreadStarter start_thread)
    : body_(std::move(body)), start_thread_(std::move(start_thread)), state_(RUN_STATE_IDLE) {}

// The worker uses this object's members, so it must end before they are destroyed; destroying a
// joinable std::thread would also terminate the process. The wait lasts until the body returns.
RunController::~RunController() {
  stop();
  if (worker_.joinable())
    worker_.join();
}

int RunController::start(const char* name, const char* folder) noexcept {
  try {
    return start_run(name, folder);
  } catch (...) {
    // Out of memory before the worker owns the run.
    state_.store(RUN_STATE_FINISHED_WITH_ERROR);
    return VOR_START_THREAD_FAILED;
  }
}

int RunController::start_run(const char* name, const char* folder) {
  // Refused before anything is changed, so the current run keeps its thread, stop flag and state.
  if (state_.load() == RUN_STATE_RUNNING)
    return VOR_START_ALREADY_RUNNING;
  // The previous worker has published its final state and is about to end.
  if (worker_.joinable())
    worker_.join();
  // A null or empty folder becomes "/", and "/data" becomes "/data/".
  std::string run_folder = folder != nullptr ? folder : "";
  if (run_folder.empty() || run_folder.back() != '/')
    run_folder += '/';
  std::string run_name = name != nullptr ? name : "";

  // Both stores come before the thread exists. A stop left from earlier must not end this run, and
  // a quick worker's final state must not be overwritten by RUNNING.
  stop_requested_.store(false);
  state_.store(RUN_STATE_RUNNING);
  try {
    worker_ = start_thread_(
        [this, run_folder = std::move(run_folder), run_name = std::move(run_name)]() mutable {
          run_worker(std::move(run_folder), std::move(run_name));
        });
  } catch (const std::system_error&) {
    // Replaces RUNNING, which would otherwise refuse every later start. Other exceptions pass to
    // the handler in start, which does the same.
    state_.store(RUN_STATE_FINISHED_WITH_ERROR);
    return VOR_START_THREAD_FAILED;
  }
  return VOR_START_OK;
}

// Runs on the worker thread. An exception that left it would terminate the process, so anything
// the body throws becomes a runtime error result.
void RunController::run_worker(std::string folder, std::string name) {
  int result = RESULT_RUNTIME_ERROR;
  try {
    result = body_(folder, name, RunSignals{stop_requested_, progress_percent_});
  } catch (...) {
    result = RESULT_RUNTIME_ERROR;
  }
  // Published last: the host may read the result files as soon as the state changes.
  if (result == RESULT_DONE)
    state_.store(RUN_STATE_FINISHED);
  else if (result == RESULT_STOPPED)
    state_.store(RUN_STATE_INTERRUPTED);
  else
    state_.store(RUN_STATE_FINISHED_WITH_ERROR);
}

int RunController::progress(int* percent) const {
  // Read once, so the percentage and the returned state describe the same moment.
  const int state = state_.load();
  int value = 0;
  switch (state) {
  case RUN_STATE_FINISHED:
  case RUN_STATE_INTERRUPTED:
    value = 100;
    break;
  case RUN_STATE_RUNNING:
    // A stored 100 shows as 99 while the worker is still busy, so 100 is reported only with a
    // final state.
    value = std::clamp(progress_percent_.load(), 1, 99);
    break;
  default:
    value = 0;
    break;
  }
  if (percent != nullptr)
    *percent = value;
  return state;
}

} // namespace orvest
