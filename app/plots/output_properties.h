// How the approach plot is drawn and copied and how it answers the mouse: one object for
// the program run, edited by the plot properties dialog.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tessaly {

class OutputProperties {
public:
  bool blnXAxisOn = false, blnXTicksOn = false, blnXLabelOn = false, blnXGridOn = false;
  bool blnYGridOn = false;
  bool blnY1AxisOn = false, blnY1TicksOn = false, blnY1LabelOn = false;
  bool blnY2AxisOn = false, blnY2TicksOn = false, blnY2LabelOn = false;
  bool blnDataPointsOn = false, blnLegendOn = false, blnTagsOn = false;
  std::string strXLabel, strY1Label, strY2Label, strTitle1, strTitle2;
  uint8_t bytTraces = 0;
  bool blnCopySizeFixed = true;
  int16_t intCopySizeX = 0, intCopySizeY = 0; // pixels
  uint8_t bytMouseDragSense = 1;              // pixels of travel that make a drag

  // Sizes the per-trace settings to traces 1 to `bytTraceSlots`, every trace on and tagged.
  void SizeTraceSlots(uint8_t bytTraceSlots);

  // Trace numbers 0 or above the slots are ignored; the getters then answer false, "" or 0.
  void setTraceOn(int bytTrace, bool blnOn);
  bool isTraceOn(int bytTrace) const;
  void setTagOn(int bytTrace, bool blnOn);
  bool isTagOn(int bytTrace) const;
  void setLegend(int bytTrace, const std::string& strText);
  std::string getLegend(int bytTrace) const;
  void setTraceColor(int bytTrace, int32_t lngColor);
  int32_t getTraceColor(int bytTrace) const;
  // Mouse events 0 to 5; others are ignored and answer 0 ("No Action").
  void setMouseAction(int lngEvent, uint8_t bytAction);
  uint8_t getMouseAction(int lngEvent) const;

private:
  struct TraceSlot {
    bool on = true;
    bool tag = true;
    std::string legend;
    int32_t colour = 0;
  };
  TraceSlot* Slot(int trace);
  const TraceSlot* Slot(int trace) const;

  std::vector<TraceSlot> slots_;
  std::array<uint8_t, 6> mouse_actions_{};
};

} // namespace tessaly
