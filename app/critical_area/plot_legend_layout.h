// What the legend of a critical-area plot holds and where: texts, lines and sample markers in
// device pixels of the target, below the plot area. Drawing it is a separate step, so that
// what the legend says can be checked without a picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "critical_area/plot_geometry.h"

namespace tessaly {

enum class CritLegendKind { None, Band, PathAngle, PercentDigit, AllowableError, Combined };

// The legend of the plot kind, the study parameter on the X axis and the tolerance display
// code.
CritLegendKind LegendKind(int FormSwitch, int xParam, int bytTolDisplay);

struct CritLegendInput {
  int FormSwitch = 1;
  int xParam = 1;
  int bytTolDisplay = 1;
  std::string strCategory;
  std::string strHeaderField1, strHeaderField2, strHeaderField3;
  double dblRefAngle = 0; // for the samples, as the plot's markers have it
  // The table holds cases whose field was not computed: the legend explains their symbol.
  bool notComputed = false;
};

struct CritLegendText {
  std::string text;
  float x = 0, y = 0;
  int anchor = 4; // 0 top left, 4 centre, 7 bottom centre
  int points = 8;
};
struct CritLegendLine {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::uint32_t colour = 0;
  int width = 1;
};
// A sample drawn like a marker of the plot: filled in contour style, the not-computed symbol
// where `notComputed` says so, else a symbol marker.
struct CritLegendSample {
  float x = 0, y = 0, value = 0;
  int flag = 0, digit = 0, code = 0;
  bool filled = false;
  bool notComputed = false;
};

// The words beside the not-computed sample.
inline constexpr const char* kNotComputedLegend = "Not Computed";
struct CritLegendLayout {
  CritLegendKind kind = CritLegendKind::None;
  std::vector<CritLegendText> texts;
  std::vector<CritLegendLine> lines; // boxes as four lines: top, right, bottom, left
  std::vector<CritLegendSample> samples;
};

CritLegendLayout PlotLegendLayout(const CritPlotArea& area, const CritLegendInput& input,
                                  const SharedState& shared);

} // namespace tessaly
