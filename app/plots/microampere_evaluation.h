// The tolerance evaluation judges deviations against limits in microamperes and draws its
// marks in them. A deviation trace read in DDM is judged as the microamperes it stands for, so
// that its plot gives the verdicts, limits and figures of the same field read in microamperes.
#pragma once

#include <vector>

#include "common/shared_state.h"
#include "plots/plot_trace_model.h"

namespace tessaly {

// While it lives, the trace's Y window, its axis scale, the plot window and the height of the
// result block stand in microamperes; it gives the plot its own back when it ends, whatever
// the evaluation did. For a trace in microamperes it changes nothing.
class MicroampereEvaluation {
public:
  MicroampereEvaluation(PlotTraceModel& model, SharedState& state, int trace, float& result_y);
  ~MicroampereEvaluation();
  MicroampereEvaluation(const MicroampereEvaluation&) = delete;
  MicroampereEvaluation& operator=(const MicroampereEvaluation&) = delete;

  // The trace's values in microamperes: `values` itself when they already are.
  const std::vector<float>& Values(const std::vector<float>& values);
  // Microamperes per unit of the trace as read.
  double Factor() const { return factor_; }

private:
  struct Window {
    float left = 0, bottom = 0, right = 0, top = 0;
  };
  PlotTraceModel& model_;
  PlotSettings& plot_;
  int slot_ = 1;
  int axis_ = 1;
  float& result_y_;
  double factor_ = 1;
  Window plot_window_;
  float slot_bottom_ = 0, slot_top_ = 0, result_y_read_ = 0;
  double axis_top_ = 0, axis_bottom_ = 0, axis_inc_ = 0;
  std::vector<float> converted_;
};

} // namespace tessaly
