// The traces an approach plot shows: one X array shared by the four computed traces, a
// fifth slot for the imported flight-inspection ("Other") trace, the five text items and
// the plot window in world units. Computed traces hold points 0 to lngPlotPoints - 1.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/indexed_table.h"

namespace tessaly {

// The start values of a running minimum and maximum.
constexpr float kNoMinimum = 1e20f;
constexpr float kNoMaximum = -1e20f;

// Trace kinds of the ILS plot file's parameter lines: only a flag trace changes its data.
constexpr uint8_t kTraceKindCdi = 0;
constexpr uint8_t kTraceKindFlag = 1;
constexpr uint8_t kTraceKindOther = 2;

constexpr int kOtherTraceSlot = 5;

struct PlotFont {
  std::string strName = "Arial";
  float sngSize = 8; // points
  bool blnBold = false;
};

struct PlotTrace {
  bool blnTraceOn = true;
  std::vector<float> sngYData;
  float sngYMin = kNoMinimum, sngYMax = kNoMaximum;
  float sngYBottom = 0, sngYTop = 0; // values at the lower and the upper plot edge
  int32_t lngLineColor = 0;          // &HBBGGRR
  uint8_t bytLineStyle = 0;          // line style, and the shape of its point markers
  // Tag point and label as fractions of the plot width and height.
  float sngTagPointX = 0, sngTagLabelX = 0, sngTagLabelY = 0;
  bool blnTagOn = false;
  PlotFont fntLegend;
  std::string strTraceLegend;
};

struct PlotLabel {
  float sngX = 0, sngY = 0;
  PlotFont fntLabel;
  std::string strText;
};

// What the model asks of the window that shows it: apply a new plot window to its drawing
// targets, redraw, let pending window events run, start its view history on a freshly read
// file. Each may be left empty.
struct PlotViewLinks {
  std::function<void()> ApplyPlotWindow;
  std::function<void()> plotImage;
  std::function<void()> LetEventsRun;
  std::function<void()> StartZoomHistory;
};

class PlotTraceModel {
public:
  int32_t lngPlotPoints = 0;
  uint8_t bytPlotTraces = 0;
  std::vector<float> sngXData;
  float sngXMin = kNoMinimum, sngXMax = kNoMaximum;
  float sngXLeft = 0, sngXRight = 0;
  IndexedTable<PlotTrace, 1, 5> udtTraces;
  IndexedTable<uint8_t, 1, 4> bytTraceKind; // from the ILS file's parameter lines
  std::vector<float> sngOtherXData;         // points 1 to lngOtherPlotPoints
  int32_t lngOtherPlotPoints = 0;
  double dblXFileFactor = 0; // ILS plot file's X unit to display units; kept between reads
  std::string strShownFile;
  uint8_t bytFirstSegmentType = 0; // 1 orbital, 2 radial, 3 RNAV, 0 none
  PlotLabel udtXLabel, udtY1Label, udtY2Label, udtTitle1, udtTitle2;
  PlotViewLinks links;

  // Sets the plot window; an empty range in either direction becomes value - 1 to
  // value + 1. Then applies the window to the drawing targets.
  void SetPlotWindow(float sngXMinimum, float sngYMinimum, float sngXMaximum, float sngYMaximum);
  float sngWindowLeft() const { return window_left_; }
  float sngWindowRight() const { return window_right_; }
  float sngWindowBottom() const { return window_bottom_; }
  float sngWindowTop() const { return window_top_; }

private:
  float window_left_ = 0, window_bottom_ = 0, window_right_ = 0, window_top_ = 0;
};

} // namespace tessaly
