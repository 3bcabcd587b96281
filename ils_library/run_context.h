// What the worker of one run works with: the run's files and stores, and the library's
// long-lived model data (system values, arrays, random generator) that persists between
// runs.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "array_record.h"
#include "flight_point.h"
#include "gauss_random.h"
#include "run_phases.h"
#include "system_record.h"

namespace lanvik {

class FieldFileWriter;
class PointWorkers;
class ProgressTracker;
class RunListing;
class TextLineReader;
struct WorkStores;

struct LibraryModel {
  SystemRecord system;
  ArraySet arrays;
  GaussRandom random;
};

// Internal settings for tests and benchmarks; the exports always run with the defaults.
struct RunOptions {
  bool force_file_work_stores = false;
  std::optional<std::uint32_t> random_seed; // none: seeded from the calendar time
  std::optional<int> thread_count;          // none: default_thread_count()
  RunPhaseTimes* phase_times = nullptr;     // the benchmarks' phase times; none when null
};

struct RunContext {
  TextLineReader& input;
  RunListing& listing;
  FieldFileWriter& field_file;
  LibraryModel& model;
  WorkStores& stores;
  ProgressTracker& progress;
  const std::atomic<bool>& stop_requested;
  PointWorkers& workers; // the run's threads, shared by every pass over the flight points
  RunOptions options;
  FlightResults flight;
};

} // namespace lanvik
