#include "run_control.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "command_loop.h"
#include "field_file.h"
#include "file_resolver.h"
#include "point_workers.h"
#include "progress.h"
#include "run_listing.h"
#include "sarovan/navaid_exports.h"
#include "text_input.h"
#include "thread_locale.h"
#include "work_stores.h"

namespace lanvik {

// The files of one run, opened by the start sequence and owned by the worker from then on.
struct RunFiles {
  std::filesystem::path scratch_dir;
  RunListing listing;
  TextLineReader input;
  FieldFileWriter field_file;
  RunOptions options;
};

namespace {

std::string text_or_empty(const char* text) { return text ? std::string(text) : std::string(); }

// The arrays and the far-field distance of a former run must not leak into this one.
void reset_run_data(LibraryModel& model) {
  for (ArrayRecord& record : model.arrays.record)
    record.element_count = 0;
  model.arrays.far_field_distance = 0.0;
}

} // namespace

int run_reporting_failures(RunListing& listing, const std::function<int()>& calculation) {
  try {
    return calculation();
  } catch (const std::exception& failure) {
    listing.print("ERROR! The calculation failed: %s\n", failure.what());
  } catch (...) {
    listing.write("ERROR! The calculation failed for an unknown reason.\n");
  }
  return -1;
}

RunController& RunController::instance() {
  static RunController controller;
  return controller;
}

RunController::~RunController() {
  stop_requested_.store(true);
  wait();
}

void RunController::wait() {
  if (worker_.joinable())
    worker_.join();
}

int RunController::start(const char* name, const char* in_dir, const char* out_dir) noexcept {
  try {
    return start_run(name, in_dir, out_dir);
  } catch (...) {
    // Out of memory or a file system failure before the worker owns the run.
    state_.store(RUN_STATE_FINISHED_WITH_ERROR);
    return ILS_START_CANNOT_CREATE_OUTPUT;
  }
}

int RunController::start_run(const char* name_text, const char* in_dir_text,
                             const char* out_dir_text) {
  if (state_.load() == RUN_STATE_RUNNING)
    return ILS_START_ALREADY_RUNNING;
  wait();

  const std::string name = text_or_empty(name_text);
  const std::string in_dir = text_or_empty(in_dir_text);
  std::error_code error;
  if (in_dir.empty() || !std::filesystem::is_directory(in_dir, error)) {
    state_.store(RUN_STATE_FINISHED_WITH_ERROR);
    return ILS_START_NO_INPUT_FOLDER;
  }

  auto files = std::make_unique<RunFiles>();
  files->options = options_;
  if (!files->options.thread_count)
    files->options.thread_count = default_thread_count(); // the environment is read here, once
  files->scratch_dir = std::filesystem::path(text_or_empty(out_dir_text)) / "scratch";
  if (!std::filesystem::is_directory(files->scratch_dir, error))
    std::filesystem::create_directory(files->scratch_dir, error);
  if (!files->listing.create(files->scratch_dir / (name + ".out"))) {
    state_.store(RUN_STATE_FINISHED_WITH_ERROR);
    return ILS_START_CANNOT_CREATE_OUTPUT;
  }
  const std::filesystem::path input_path = resolve_case_insensitive(in_dir, name + ".dat");
  if (!files->input.open(input_path)) {
    files->listing.print("ERROR! Cannot open input file %s\n", input_path.c_str());
    state_.store(RUN_STATE_FINISHED_WITH_ERROR);
    return ILS_START_NO_INPUT;
  }
  const std::filesystem::path field_path = files->scratch_dir / (name + ".fld");
  if (!files->field_file.create(field_path)) {
    files->listing.print("ERROR! Cannot open field file %s\n", field_path.c_str());
    state_.store(RUN_STATE_FINISHED_WITH_ERROR);
    return ILS_START_CANNOT_CREATE_OUTPUT;
  }

  stop_requested_.store(false);
  percent_.store(0);
  state_.store(RUN_STATE_RUNNING);
  RunFiles* handed_over = files.get();
  try {
    worker_ =
        start_thread_([this, handed_over] { run_worker(std::unique_ptr<RunFiles>(handed_over)); });
  } catch (const std::system_error& failure) {
    files->listing.print("ERROR! Cannot start the calculation thread: %s\n", failure.what());
    state_.store(RUN_STATE_FINISHED_WITH_ERROR);
    return ILS_START_CANNOT_CREATE_OUTPUT;
  }
  files.release(); // the worker owns the files now
  return ILS_START_OK;
}

void RunController::stop() {
  if (state_.load() == RUN_STATE_RUNNING)
    stop_requested_.store(true);
}

int RunController::get_progress(int* percent) const {
  const int state = state_.load();
  int shown = 0;
  if (state == RUN_STATE_RUNNING)
    shown = std::clamp(percent_.load(), 1, 99);
  else if (state == RUN_STATE_FINISHED || state == RUN_STATE_INTERRUPTED)
    shown = 100;
  if (percent)
    *percent = shown;
  return state;
}

void RunController::run_worker(std::unique_ptr<RunFiles> files) {
  int result = -1;
  bool listing_complete = false;
  // Freeing the stores of a long path can take a second (more under a sanitizer), so it
  // follows the final state: a stopped run reports at once, and the next start joins this
  // thread before it touches the scratch folder.
  WorkStores stores;
  {
    ThreadLocaleScope locale;
    reset_run_data(model_);
    stores.scratch_dir = files->scratch_dir;
    stores.options.force_file_form = files->options.force_file_work_stores;
    ProgressTracker progress(percent_);
    RunPhaseTimes* const phases = files->options.phase_times;
    if (phases)
      *phases = {};
    double run_s = 0.0;
    {
      const PhaseClock clock(phases ? &run_s : nullptr);
      result = run_reporting_failures(files->listing, [&] {
        // The run's threads live as long as the run: made here once, shared by every pass.
        PointWorkers workers(*files->options.thread_count);
        RunContext run{files->input, files->listing,  files->field_file, model_,         stores,
                       progress,     stop_requested_, workers,           files->options, {}};
        return ils_calc_thread(run);
      });
    }
    if (phases)
      phases->reading_s = run_s - phases->preparation_s - phases->point_loop_s - phases->output_s;
    if (files->field_file.is_open())
      files->field_file.discard();
    listing_complete = files->listing.close();
    files.reset();
  }
  percent_.store(100);
  // A listing cut short (a full disk) is the run's only report: the run has failed.
  if (result == 0 && !listing_complete)
    state_.store(RUN_STATE_FINISHED_WITH_ERROR);
  else if (result == 0)
    state_.store(RUN_STATE_FINISHED);
  else
    state_.store(stop_requested_.load() ? RUN_STATE_INTERRUPTED : RUN_STATE_FINISHED_WITH_ERROR);
  stores.release();
}

} // namespace lanvik
