// The import of a flight-inspection recording as the plot's Other trace (slot 5): the run
// type learnt from the outside converter, the points converted into the X-axis unit, and
// the cache beside the recording that spares later imports the converter run.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "plots/plot_trace_model.h"

namespace tessaly {

// What the import needs of the program around it.
struct InspectionImportSeams {
  // Runs the converter with its arguments as a list and returns its exit code (-1 when it
  // cannot be started).
  std::function<int32_t(const std::string&, const std::vector<std::string>&)> run_converter;
  // "Loading/Converting Orlix Trace...." shown before the converter runs, hidden after.
  std::function<void()> show_progress;
  std::function<void()> hide_progress;
  // Leaves three lines in the message dialog for the user to see when the plot window
  // comes forward; `show` puts the dialog on the screen now.
  std::function<void(const std::array<std::string, 3>&, bool show)> leave_message;
};

class InspectionImport {
public:
  explicit InspectionImport(InspectionImportSeams seams) : seams_(std::move(seams)) {}

  // With bytJustGetInfo 0 imports the points into the model's slot 5 and returns 1 when
  // the Other trace is loaded; with 1 only fills the run type, the point count and the
  // ILS III distances of the plot settings and returns 0.
  int16_t LoadOtherTrace(SharedState& state, PlotTraceModel& model, uint8_t bytJustGetInfo);

  // The run type 1 to 5 of the Other file, or kInspectionUnknown.
  uint8_t GetInspectionMode(const SharedState& state);

  // The converter's three command lines, as argument lists.
  static std::vector<std::string> QueryArguments(const SharedState& state,
                                                 const std::string& script);
  static std::vector<std::string> ConversionArguments(const SharedState& state, uint8_t run_type);
  static std::string QueryOutputPath(const SharedState& state);

private:
  int16_t CacheRoad(SharedState& state, PlotTraceModel& model, const std::string& cache_path,
                    bool info_only);
  int16_t ConversionRoad(SharedState& state, PlotTraceModel& model, bool info_only);
  int16_t Fail(const std::string& reason, bool info_only);
  std::vector<std::string> RunQuery(const SharedState& state, const std::string& script);

  InspectionImportSeams seams_;
  // The X-axis unit of the last conversion: a cache holds its points in that unit only.
  std::optional<uint8_t> converted_x_units_;
  // Why the last query gave no answer from the converter itself, "" when it ran.
  std::string query_failure_;
};

} // namespace tessaly
