/*
 * Keeps the plot's views in a fixed ring: Push writes to the place after the current one, while
 * Back and Forward move the current index and copy the view found there into the model. Three
 * indices, counted from 1, mark the current, oldest and newest place. Create has to run before
 * Push, because without slots the loop there stores nothing.
 */
#include "plots/zoom_history.h"

namespace tessaly {

namespace {

// Takes 100 to 1 and also 0 to 1, so the first Push after Restart lands in place 1.
int NextView(int view) { return view >= ZoomHistory::kViews ? 1 : view + 1; }
int PreviousView(int view) { return view <= 1 ? ZoomHistory::kViews : view - 1; }

} // namespace

void ZoomHistory::Create(int slots) {
  slots_ = slots;
  entries_.assign(static_cast<std::size_t>(slots * kViews), ZoomHistoryEntry{});
  Restart();
}

// The old entries are not cleared; with the current index at 0, Current returns zeros instead of
// reading them.
void ZoomHistory::Restart() {
  intZoomCurrent = 0;
  intZoomOldest = -1;
  intZoomNewest = 1;
}

ZoomHistoryEntry& ZoomHistory::At(int slot, int view) {
  // A slot's views lie together: slot 2, view 3 is element 1 * 100 + 2 = 102.
  return entries_[static_cast<std::size_t>((slot - 1) * kViews + (view - 1))];
}

ZoomHistoryEntry ZoomHistory::Current(int slot) const {
  if (intZoomCurrent < 1 || slot < 1 || slot > slots_)
    return {};
  return entries_[static_cast<std::size_t>((slot - 1) * kViews + (intZoomCurrent - 1))];
}

void ZoomHistory::Push(const PlotTraceModel& model) {
  if (model.bytPlotTraces == 0)
    return;
  const int view = NextView(intZoomCurrent);
  // With view 100 current in a full ring, the next place is 1, also the oldest, so the oldest
  // moves on to 2 before place 1 is overwritten.
  if (view == intZoomOldest)
    intZoomOldest = NextView(intZoomOldest);
  intZoomCurrent = intZoomNewest = view;
  for (int slot = 1; slot <= model.bytPlotTraces && slot <= slots_; ++slot) {
    const PlotTrace& trace = model.udtTraces[slot];
    At(slot, view) = {model.sngXLeft, trace.sngYBottom, model.sngXRight, trace.sngYTop};
  }
  if (intZoomOldest == -1)
    intZoomOldest = intZoomCurrent;
}

void ZoomHistory::ShowView(PlotTraceModel& model) {
  const ZoomHistoryEntry first = Current(1);
  model.sngXLeft = first.sngViewXLeft;
  model.sngXRight = first.sngViewXRight;
  for (int slot = 1; slot <= model.bytPlotTraces && slot <= slots_; ++slot) {
    const ZoomHistoryEntry entry = Current(slot);
    model.udtTraces[slot].sngYBottom = entry.sngViewYBottom;
    model.udtTraces[slot].sngYTop = entry.sngViewYTop;
  }
}

bool ZoomHistory::Back(PlotTraceModel& model) {
  if (model.bytPlotTraces == 0 || !CanGoBack())
    return false;
  intZoomCurrent = PreviousView(intZoomCurrent);
  ShowView(model);
  return true;
}

bool ZoomHistory::Forward(PlotTraceModel& model) {
  if (model.bytPlotTraces == 0 || !CanGoForward())
    return false;
  intZoomCurrent = NextView(intZoomCurrent);
  ShowView(model);
  return true;
}

// Edges are compared exactly, so even the smallest change counts as a move.
bool ZoomHistory::MovedFrom(const PlotTraceModel& model) const {
  if (model.sngXLeft != Current(1).sngViewXLeft)
    return true;
  for (int slot = 1; slot <= model.bytPlotTraces; ++slot)
    if (model.udtTraces[slot].sngYBottom != Current(slot).sngViewYBottom)
      return true;
  return false;
}

} // namespace tessaly
