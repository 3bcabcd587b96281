// Where the wall-clock time of a run goes on the run's own thread, phase by phase, for
// the benchmarks: whatever the run's thread waits for or does itself is what the other
// threads cannot share.
#pragma once

#include <chrono>

namespace lanvik {

struct RunPhaseTimes {
  double reading_s = 0.0;     // input, flight path, cards, thread start: the rest of the run
  double preparation_s = 0.0; // per-scatterer data lit before the point passes
  double point_loop_s = 0.0;  // the scatterers' passes over the flight points
  double output_s = 0.0;      // incident fields, listing table and field file
};

// Adds the time of its own lifetime to one phase; does nothing when `seconds` is null
// (a run nobody times).
class PhaseClock {
public:
  explicit PhaseClock(double* seconds)
      : seconds_(seconds), start_(seconds ? std::chrono::steady_clock::now()
                                          : std::chrono::steady_clock::time_point{}) {}
  ~PhaseClock() {
    if (seconds_)
      *seconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }
  PhaseClock(const PhaseClock&) = delete;
  PhaseClock& operator=(const PhaseClock&) = delete;

private:
  double* seconds_;
  std::chrono::steady_clock::time_point start_;
};

// The field of `times` a PhaseClock adds to; null without `times`.
inline double* phase_seconds(RunPhaseTimes* times, double RunPhaseTimes::*phase) {
  return times ? &(times->*phase) : nullptr;
}

} // namespace lanvik
