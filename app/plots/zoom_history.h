// The ring of the last 100 views of the approach plot that Back and Forward step through.
// A view is the X range and every trace's own Y range; the X pair is kept in every slot.
#pragma once

#include <cstdint>
#include <vector>

#include "plots/plot_trace_model.h"

namespace tessaly {

struct ZoomHistoryEntry {
  float sngViewXLeft = 0, sngViewYBottom = 0, sngViewXRight = 0, sngViewYTop = 0;
};

class ZoomHistory {
public:
  static constexpr int kViews = 100;

  // Room for `slots` trace slots of kViews views each; the ring starts empty.
  void Create(int slots);
  // Current 0, oldest -1 (empty ring), newest 1: the state before a file's first view.
  void Restart();

  // Stores the model's view after the current one, which becomes the newest; views that
  // were ahead are gone, and a full ring drops its oldest. Nothing without traces.
  void Push(const PlotTraceModel& model);
  // Steps to the previous or next stored view and puts it into the model; false when
  // there is none or the model has no traces.
  bool Back(PlotTraceModel& model);
  bool Forward(PlotTraceModel& model);

  bool CanGoBack() const { return intZoomOldest != -1 && intZoomCurrent != intZoomOldest; }
  bool CanGoForward() const { return intZoomOldest != -1 && intZoomCurrent != intZoomNewest; }
  // The shown view of a slot; zeros while the ring is empty.
  ZoomHistoryEntry Current(int slot) const;
  // Whether the model's left edge or any trace's lower edge left the shown view.
  bool MovedFrom(const PlotTraceModel& model) const;

  int intZoomCurrent = 0, intZoomOldest = -1, intZoomNewest = 1;

private:
  ZoomHistoryEntry& At(int slot, int view);
  void ShowView(PlotTraceModel& model);

  int slots_ = 0;
  std::vector<ZoomHistoryEntry> entries_;
};

} // namespace tessaly
