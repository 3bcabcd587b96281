/*
 * Keeps the settings of each trace and each mouse event behind range checks. The trace setters and
 * getters go through Slot, which turns a trace number into an index or gives null. A new object
 * has no slots, so SizeTraceSlots must run before any trace setting can be kept.
 */
#include "plots/output_properties.h"

namespace tessaly {

void OutputProperties::SizeTraceSlots(uint8_t bytTraceSlots) {
  // Replaces the existing slots too: legends, colours and switches set earlier are lost, even when
  // the count stays the same.
  slots_.assign(bytTraceSlots, TraceSlot{});
}

OutputProperties::TraceSlot* OutputProperties::Slot(int trace) {
  // Tested before the cast below, where trace 0 would wrap round to a huge index.
  if (trace < 1 || trace > static_cast<int>(slots_.size()))
    return nullptr;
  return &slots_[static_cast<std::size_t>(trace - 1)];
}

const OutputProperties::TraceSlot* OutputProperties::Slot(int trace) const {
  // Shares the one range check between both forms; the other Slot changes nothing itself.
  return const_cast<OutputProperties*>(this)->Slot(trace);
}

void OutputProperties::setTraceOn(int bytTrace, bool blnOn) {
  if (TraceSlot* slot = Slot(bytTrace))
    slot->on = blnOn;
}

bool OutputProperties::isTraceOn(int bytTrace) const {
  const TraceSlot* slot = Slot(bytTrace);
  return slot != nullptr && slot->on;
}

void OutputProperties::setTagOn(int bytTrace, bool blnOn) {
  if (TraceSlot* slot = Slot(bytTrace))
    slot->tag = blnOn;
}

bool OutputProperties::isTagOn(int bytTrace) const {
  const TraceSlot* slot = Slot(bytTrace);
  return slot != nullptr && slot->tag;
}

void OutputProperties::setLegend(int bytTrace, const std::string& strText) {
  if (TraceSlot* slot = Slot(bytTrace))
    slot->legend = strText;
}

std::string OutputProperties::getLegend(int bytTrace) const {
  const TraceSlot* slot = Slot(bytTrace);
  return slot == nullptr ? std::string() : slot->legend;
}

void OutputProperties::setTraceColor(int bytTrace, int32_t lngColor) {
  if (TraceSlot* slot = Slot(bytTrace))
    slot->colour = lngColor;
}

int32_t OutputProperties::getTraceColor(int bytTrace) const {
  const TraceSlot* slot = Slot(bytTrace);
  // A fresh slot also holds 0, so the caller cannot tell an unset colour from a wrong trace
  // number.
  return slot == nullptr ? 0 : slot->colour;
}

void OutputProperties::setMouseAction(int lngEvent, uint8_t bytAction) {
  // 5 is the last index of mouse_actions_; the limit here, the one in getMouseAction and the array
  // size must change together.
  if (lngEvent >= 0 && lngEvent <= 5)
    mouse_actions_[static_cast<std::size_t>(lngEvent)] = bytAction;
}

uint8_t OutputProperties::getMouseAction(int lngEvent) const {
  if (lngEvent < 0 || lngEvent > 5)
    return 0;
  return mouse_actions_[static_cast<std::size_t>(lngEvent)];
}

} // namespace tessaly
