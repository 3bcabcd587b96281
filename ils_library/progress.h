// The run's progress percentage: one share per scatterer card plus one for the rest, half
// a share once the flight path stands, and whole steps while a model computes a card.
// The percentage never falls during a run; model_step may be called from the threads of
// a pass (the base changes only between passes, on the run's thread).
#pragma once

#include <atomic>

namespace lanvik {

class ProgressTracker {
public:
  explicit ProgressTracker(std::atomic<int>& percent) : percent_(percent) {}

  // After the pre-scan: `scatterer_card_count` SP and SW cards before EN.
  void start(int scatterer_card_count);
  void flight_done();
  // After a card read without error, computed or omitted.
  void card_done();
  // After step k (1, 2, ...) of a model computing one card; at most one share above the
  // card's base.
  void model_step(int step);
  // Work units per step of a model with `work_units` units for one card.
  int units_per_step(int work_units) const;

  int card_count() const { return card_count_; }
  double share() const { return share_; }

private:
  void publish(double value);

  std::atomic<int>& percent_;
  int card_count_ = 0;
  double share_ = 100.0;
  double base_ = 0.0;
};

} // namespace lanvik
