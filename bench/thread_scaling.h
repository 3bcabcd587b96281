// Runs large cases of a computation library at 1, 2 and all threads and reports points
// per second, the speed-up over one thread and, where the library times them, the
// milliseconds of each phase of a run. A run whose output differs from the
// one-thread run is reported as an error: speed must never change the numbers.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

struct ScalingCase {
  std::string name;                               // benchmark name before "/threads:N"
  double points_per_run = 0.0;                    // flight or observation points of one run
  std::function<bool(int threads)> run;           // true when the run finished
  std::function<std::string(int threads)> output; // what every thread count must reproduce
  std::string failure_hint;                       // where to look when a run fails
  // The seconds of each named phase of the last run; none when not set.
  std::function<std::vector<std::pair<std::string, double>>()> phases = {};
};

namespace detail {

struct OneThread {
  double seconds_per_run = 0.0;
  std::string output;
};

inline void MeasureRuns(benchmark::State& state, const ScalingCase& scaling, int threads,
                        OneThread& one_thread) {
  // An untimed run first: the first runs of a process also pay for the memory the system
  // hands out fresh (page faults), and that must not count against whichever thread
  // count happens to run first.
  if (!scaling.run(threads)) {
    state.SkipWithError(("the run did not finish; " + scaling.failure_hint).c_str());
    return;
  }
  double seconds = 0.0;
  std::vector<std::pair<std::string, double>> phase_seconds;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const bool finished = scaling.run(threads);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!finished) {
      state.SkipWithError(("the run did not finish; " + scaling.failure_hint).c_str());
      return;
    }
    if (scaling.phases) {
      const auto phases = scaling.phases();
      phase_seconds.resize(phases.size());
      for (std::size_t i = 0; i < phases.size(); ++i)
        phase_seconds[i] = {phases[i].first, phase_seconds[i].second + phases[i].second};
    }
  }
  const double runs = static_cast<double>(state.iterations());
  const double seconds_per_run = seconds / runs;
  const std::string output = scaling.output(threads);
  if (threads == 1) {
    one_thread = {seconds_per_run, output};
  } else if (!one_thread.output.empty() && output != one_thread.output) {
    state.SkipWithError("the output differs from the one-thread run");
    return;
  }
  state.counters["threads"] = threads;
  state.counters["points_per_second"] = scaling.points_per_run / seconds_per_run;
  for (const auto& [phase, total_s] : phase_seconds)
    state.counters[phase + "_ms"] = 1000.0 * total_s / runs;
  if (one_thread.seconds_per_run > 0.0) // not when a filter left out the one-thread run
    state.counters["speed_up"] = one_thread.seconds_per_run / seconds_per_run;
}

} // namespace detail

// Every case at each thread count; each case's speed-up is over its own one-thread run.
inline int RunThreadScaling(int argc, char** argv, const std::vector<ScalingCase>& cases) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  std::vector<detail::OneThread> one_thread(cases.size());
  const int all = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  std::vector<int> counts = {1, 2, all};
  std::sort(counts.begin(), counts.end());
  counts.erase(std::unique(counts.begin(), counts.end()), counts.end());
  for (std::size_t c = 0; c < cases.size(); ++c)
    for (const int threads : counts)
      benchmark::RegisterBenchmark(
          (cases[c].name + "/threads:" + std::to_string(threads)).c_str(),
          [&scaling = cases[c], threads, &one = one_thread[c]](benchmark::State& state) {
            detail::MeasureRuns(state, scaling, threads, one);
          })
          ->Iterations(3)
          ->UseRealTime()
          ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

inline int RunThreadScaling(int argc, char** argv, const ScalingCase& scaling) {
  return RunThreadScaling(argc, argv, std::vector<ScalingCase>{scaling});
}

} // namespace bench
