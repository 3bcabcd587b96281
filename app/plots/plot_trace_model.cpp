/*
 * Stores the plot window's limits, widening an empty range on the way, and then tells the view.
 */
#include "plots/plot_trace_model.h"

namespace tessaly {

void PlotTraceModel::SetPlotWindow(float sngXMinimum, float sngYMinimum, float sngXMaximum,
                                   float sngYMaximum) {
  window_left_ = sngXMinimum;
  window_right_ = sngXMaximum;
  // A range from 5 to 5 becomes 4 to 6, so scaling has a width to divide by.
  if (sngXMinimum == sngXMaximum) {
    window_left_ = sngXMinimum - 1;
    window_right_ = sngXMinimum + 1;
  }
  window_bottom_ = sngYMinimum;
  window_top_ = sngYMaximum;
  if (sngYMinimum == sngYMaximum) {
    window_bottom_ = sngYMinimum - 1;
    window_top_ = sngYMinimum + 1;
  }
  // Comes last so that the view finds the new limits.
  if (links.ApplyPlotWindow)
    links.ApplyPlotWindow();
}

} // namespace tessaly
