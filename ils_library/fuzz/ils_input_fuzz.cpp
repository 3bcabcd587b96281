// libFuzzer target: one computation input (<name>.dat) run through the command loop on the
// fuzzer's thread. Besides the sanitizers' findings it aborts when a run that was stopped
// keeps going for more than a second, or when a finished run leaves a number in its
// listing or field file that is not finite. "{folder}" in an input names the fixture
// folder, so the seeds' track and profile paths resolve.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "command_loop.h"
#include "field_file.h"
#include "line_scan.h"
#include "point_workers.h"
#include "progress.h"
#include "run_context.h"
#include "run_control.h"
#include "run_listing.h"
#include "text_input.h"
#include "work_stores.h"

namespace {

using Clock = std::chrono::steady_clock;

// A run may compute this long before it is stopped, and must end this soon after.
constexpr auto RUN_BUDGET = std::chrono::milliseconds(250);
constexpr auto STOP_LIMIT = std::chrono::seconds(1);
// Enough points for every code path; a larger path only costs the fuzzer time.
constexpr std::size_t FUZZ_MAX_POINTS = 20000;

const std::filesystem::path& work_folder();

void remove_work_folder() {
  std::error_code ignored;
  std::filesystem::remove_all(work_folder(), ignored);
}

// Made on the first input, removed when the fuzzer exits (registered after the path
// itself, so it runs while the path still exists).
const std::filesystem::path& work_folder() {
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("ils_input_fuzz_" + std::to_string(::getpid()));
  static const bool made =
      (std::filesystem::create_directories(folder), std::atexit(remove_work_folder), true);
  (void)made;
  return folder;
}

std::string with_fixture_folder(std::string text) {
  const std::string token = "{folder}";
  const std::string folder = LANVIK_FIXTURE_DIR;
  for (std::size_t at = text.find(token); at != std::string::npos;
       at = text.find(token, at + folder.size()))
    text.replace(at, token.size(), folder);
  return text;
}

std::string read_all(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

[[noreturn]] void finding(const char* what) {
  std::fprintf(stderr, "ils_input_fuzz: %s\n", what);
  std::abort();
}

// Sets the stop flag once the budget is spent, unless the run ended first.
class StopTimer {
public:
  explicit StopTimer(std::atomic<bool>& stop)
      : thread_([this, &stop] {
          std::unique_lock lock(mutex_);
          if (!ended_.wait_for(lock, RUN_BUDGET, [this] { return done_; })) {
            stopped_at_ = Clock::now();
            stop.store(true);
          }
        }) {}
  // Called when the run has returned; the time since the stop, if one was set.
  std::optional<Clock::duration> finish() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    const auto returned_at = Clock::now();
    ended_.notify_one();
    thread_.join();
    if (!stopped_at_)
      return std::nullopt;
    return returned_at - *stopped_at_;
  }

private:
  std::mutex mutex_;
  std::condition_variable ended_;
  bool done_ = false;
  std::optional<Clock::time_point> stopped_at_;
  std::thread thread_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lanvik;
  const std::filesystem::path folder = work_folder();
  const std::filesystem::path input_path = folder / "case.dat";
  {
    std::ofstream out(input_path, std::ios::binary | std::ios::trunc);
    out << with_fixture_folder(std::string(reinterpret_cast<const char*>(data), size));
  }
  TextLineReader input;
  RunListing listing;
  FieldFileWriter field_file;
  if (!input.open(input_path) || !listing.create(folder / "case.out") ||
      !field_file.create(folder / "case.fld"))
    finding("the work folder cannot be written");

  auto model = std::make_unique<LibraryModel>();
  WorkStores stores;
  stores.scratch_dir = folder;
  stores.options.max_points = FUZZ_MAX_POINTS;
  std::atomic<int> percent{0};
  ProgressTracker progress(percent);
  std::atomic<bool> stop{false};
  PointWorkers workers(1);
  RunOptions options;
  options.random_seed = 1;
  options.thread_count = 1;
  RunContext run{input, listing, field_file, *model, stores, progress, stop, workers, options, {}};

  StopTimer timer(stop);
  const int result = run_reporting_failures(listing, [&] { return ils_calc_thread(run); });
  const std::optional<Clock::duration> after_stop = timer.finish();
  stores.release();
  if (field_file.is_open())
    field_file.discard();
  listing.close();

  if (after_stop && *after_stop > STOP_LIMIT)
    finding("the run went on for more than a second after the stop");
  if (result == 0) {
    if (!first_non_finite_number(read_all(folder / "case.out")).empty())
      finding("a finished run wrote a number that is not finite into its listing");
    const std::string field_bytes = read_all(folder / "case.fld");
    if (field_bytes.size() < FIELD_FILE_HEADER_BYTES || !field_file_values_finite(field_bytes))
      finding("a finished run wrote a value that is not finite into its field file");
  }
  return 0;
}
