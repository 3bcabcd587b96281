// A run context for the scatterer models' tests: the system, the arrays and the flight
// points are set directly, the input holds just the lines a test hands over.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "field_file.h"
#include "point_workers.h"
#include "progress.h"
#include "run_context.h"
#include "run_listing.h"
#include "test_support.h"
#include "text_input.h"
#include "work_stores.h"

namespace lanvik::test {

inline constexpr double FREQUENCY_110_MHZ = 110e6;

class ScatterRun {
public:
  // `input` is what follows the command line in the input file; `cards` the number of
  // scatterer cards the progress is shared among; `threads` those of the run's passes.
  explicit ScatterRun(const std::string& input = "", int cards = 1, bool force_file_stores = false,
                      int threads = 1);
  ~ScatterRun();

  LibraryModel& model() { return *model_; }
  ArrayRecord& array(int index) { return model_->arrays.record[static_cast<std::size_t>(index)]; }
  RunContext& context() { return *context_; }
  const TempFolder& folder() const { return folder_; }

  // A localizer ('L') or glide slope ('G') at `frequency_hz`, one carrier.
  void set_system(char system_letter, char far_field_code, double frequency_hz);
  // Two carriers at frequency_hz +- separation_hz / 2, clearance weight 1.
  void set_two_frequency(double frequency_hz, double separation_hz);
  // Adds an element with an isotropic pattern; the centroid follows.
  void add_element(int array_index, const Vec3& position, Complex csb, Complex sbo = {});
  void set_flight(const std::vector<FlightPoint>& points, double sample_time_s = 0.5);

  std::vector<FieldBlock> blocks() const;
  // The listing so far (closes it: call once, at the end).
  std::string listing();
  int percent() const { return percent_.load(); }
  // As the host's stop does: the passes test it before each work unit.
  void request_stop() { stop_.store(true); }

private:
  TempFolder folder_;
  TextLineReader input_;
  RunListing listing_;
  FieldFileWriter field_file_;
  std::unique_ptr<LibraryModel> model_;
  WorkStores stores_;
  std::atomic<int> percent_{0};
  ProgressTracker progress_{percent_};
  std::atomic<bool> stop_{false};
  PointWorkers workers_;
  std::unique_ptr<RunContext> context_;
};

// Points on a straight line from `from`, `count` points `step` apart, flown at `velocity`.
std::vector<FlightPoint> straight_flight(const Vec3& from, const Vec3& step, int count,
                                         const Vec3& velocity = {});

} // namespace lanvik::test
