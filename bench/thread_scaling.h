// Runs one large case of a computation library at 1, 2 and all threads and reports points
// per second and the speed-up over one thread. A run whose output differs from the
// one-thread run is reported as an error: speed must never change the numbers.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

struct ScalingCase {
  std::string name;                               // benchmark name before "/threads:N"
  double points_per_run = 0.0;                    // flight or observation points of one run
  std::function<bool(int threads)> run;           // true when the run finished
  std::function<std::string(int threads)> output; // what every thread count must reproduce
  std::string failure_hint;                       // where to look when a run fails
};

namespace detail {

struct OneThread {
  double seconds_per_run = 0.0;
  std::string output;
};

inline void MeasureRuns(benchmark::State& state, const ScalingCase& scaling, int threads,
                        OneThread& one_thread) {
  double seconds = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const bool finished = scaling.run(threads);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!finished) {
      state.SkipWithError(("the run did not finish; " + scaling.failure_hint).c_str());
      return;
    }
  }
  const double seconds_per_run = seconds / static_cast<double>(state.iterations());
  const std::string output = scaling.output(threads);
  if (threads == 1) {
    one_thread = {seconds_per_run, output};
  } else if (!one_thread.output.empty() && output != one_thread.output) {
    state.SkipWithError("the output differs from the one-thread run");
    return;
  }
  state.counters["threads"] = threads;
  state.counters["points_per_second"] = scaling.points_per_run / seconds_per_run;
  if (one_thread.seconds_per_run > 0.0) // not when a filter left out the one-thread run
    state.counters["speed_up"] = one_thread.seconds_per_run / seconds_per_run;
}

} // namespace detail

inline int RunThreadScaling(int argc, char** argv, const ScalingCase& scaling) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  detail::OneThread one_thread;
  const int all = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  std::vector<int> counts = {1, 2, all};
  std::sort(counts.begin(), counts.end());
  counts.erase(std::unique(counts.begin(), counts.end()), counts.end());
  for (const int threads : counts)
    benchmark::RegisterBenchmark((scaling.name + "/threads:" + std::to_string(threads)).c_str(),
                                 [&scaling, threads, &one_thread](benchmark::State& state) {
                                   detail::MeasureRuns(state, scaling, threads, one_thread);
                                 })
        ->Iterations(3)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

} // namespace bench
