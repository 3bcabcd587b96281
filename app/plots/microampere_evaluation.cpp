/*
 * Multiplies a trace's Y window, its axis scale, the plot window's height and the result height by
 * one factor for the length of a scope. The constructor saves each number before it writes, and
 * the destructor puts the saved numbers back instead of dividing, so no rounding stays behind.
 * Values applies the same factor to the data, so that points and limits meet in one unit.
 */
#include "plots/microampere_evaluation.h"

#include "plots/analysis_panel_texts.h"
#include "plots/trace_data_units.h"

namespace tessaly {

MicroampereEvaluation::MicroampereEvaluation(PlotTraceModel& model, SharedState& state, int trace,
                                             float& result_y)
    : model_(model), plot_(state.udtPlotSettings), slot_(AnalysisSlot(plot_, trace)),
      axis_(TraceAxisOf(plot_, trace) == 2 ? 2 : 1), result_y_(result_y),
      factor_(MicroamperesPerTraceUnit(plot_, state.udtScenario.NavaidType, trace)) {
  // Nothing is saved on this path, so the destructor has to make the same test before it writes
  // anything back.
  if (factor_ == 1)
    return;
  plot_window_ = {model_.sngWindowLeft(), model_.sngWindowBottom(), model_.sngWindowRight(),
                  model_.sngWindowTop()};
  PlotTrace& slot = model_.udtTraces[slot_];
  slot_bottom_ = slot.sngYBottom;
  slot_top_ = slot.sngYTop;
  result_y_read_ = result_y_;
  axis_top_ = plot_.dblYTop[axis_];
  axis_bottom_ = plot_.dblYBottom[axis_];
  axis_inc_ = plot_.dblYInc[axis_];

  const auto scaled = [this](float value) { return static_cast<float>(value * factor_); };
  slot.sngYBottom = scaled(slot_bottom_);
  slot.sngYTop = scaled(slot_top_);
  result_y_ = scaled(result_y_read_);
  plot_.dblYTop[axis_] = axis_top_ * factor_;
  plot_.dblYBottom[axis_] = axis_bottom_ * factor_;
  plot_.dblYInc[axis_] = axis_inc_ * factor_;
  model_.SetPlotWindow(plot_window_.left, scaled(plot_window_.bottom), plot_window_.right,
                       scaled(plot_window_.top));
}

MicroampereEvaluation::~MicroampereEvaluation() {
  if (factor_ == 1)
    return;
  // The slot is found again by its index, so udtTraces must still hold it when the scope ends.
  PlotTrace& slot = model_.udtTraces[slot_];
  slot.sngYBottom = slot_bottom_;
  slot.sngYTop = slot_top_;
  result_y_ = result_y_read_;
  plot_.dblYTop[axis_] = axis_top_;
  plot_.dblYBottom[axis_] = axis_bottom_;
  plot_.dblYInc[axis_] = axis_inc_;
  model_.SetPlotWindow(plot_window_.left, plot_window_.bottom, plot_window_.right,
                       plot_window_.top);
}

const std::vector<float>& MicroampereEvaluation::Values(const std::vector<float>& values) {
  if (factor_ == 1)
    return values;
  // The buffer is reused: a second call overwrites what the first one returned.
  converted_.resize(values.size());
  for (std::size_t point = 0; point < values.size(); ++point)
    converted_[point] = static_cast<float>(values[point] * factor_);
  return converted_;
}

} // namespace tessaly
