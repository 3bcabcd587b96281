// ApproachPlot: draws the whole approach plot of a trace model on one drawing target (the
// window's picture, the off-screen bitmap or the printer page). There is no retained
// drawing: every change of the model, the settings or the view ends in one plotImage.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QString>

#include "common/shared_state.h"
#include "plots/analysis_driver.h"
#include "plots/not_computed_bands.h"
#include "plots/output_properties.h"
#include "plots/plot_trace_model.h"

namespace platform {
class DrawingSurface;
class PictureBox;
class PrinterPage;
} // namespace platform

namespace tessaly {

// The zoom in progress as the rubber band shows it: kinds 1 X, 2 Y, 3 XY; 4 added for a band
// about the window centre. Points in world units.
struct RubberBandState {
  uint8_t bytZoomMode = 0;
  float sngAnchorX = 0, sngAnchorY = 0;
  float sngCurrentX = 0, sngCurrentY = 0;
};

class ApproachPlot {
public:
  ApproachPlot(PlotTraceModel& model, SharedState& state, OutputProperties& properties);

  // Targets; the printer page only while a printer is installed.
  platform::PictureBox* picPlot = nullptr;
  platform::PictureBox* picBitmap = nullptr;
  platform::PrinterPage* Printer = nullptr;

  double dblWindowWidth = 0, dblWindowHeight = 0;
  float sngCentreBandWidth = 0, sngCentreBandHeight = 0;
  uint8_t bytCurSlot = 0;
  int32_t lngGridColor = 0x7D7D7D;
  uint8_t bytSigStrMode = 0;                // 1 while the Max Signal Level comparison is shown
  std::array<uint8_t, 2> bytCompareCodes{}; // signal codes of traces 1 and 2 in it
  uint8_t bytUseBaseLine = 0;               // 0 off, 1 add, 2 subtract
  bool blnTwoWayInterpolation = false;
  // The baseline editor's grid rows (X and Y cells as typed), read anew on every redraw.
  std::function<std::vector<std::pair<std::string, std::string>>()> BaselineRows;
  // The combined curve (trace 1 with the baseline), 1-based.
  std::vector<float> sngBaselineX, sngBaselineY;
  int32_t lngBaselineCount = 0;
  RubberBandState udtRubberBand;
  AnalysisHost analysis; // the plot window's part in the tolerance analysis

  // Draws the plot; may run the tolerance analysis. Traps nothing: a failure raises the
  // program's run-time error to the command that asked.
  void plotImage(platform::DrawingSurface* objTarget);
  // Reads, once for the plot file `pts_file`, the stretches that the note beside it says a
  // scatterer did not compute; the drawings that follow mark them.
  void TakeNotComputedNote(const std::string& pts_file);

  // The window sizes, then the scale of every target.
  void ApplyPlotWindow();
  // The user scale of the current window with margins for the titles; a direction whose
  // margins do not fit keeps pixel units.
  void FitScaleToTarget(platform::DrawingSurface* objTarget);
  // One pixel (0.25 mm on the printer) in plot units, signed like the target's scale.
  float PixelWidth(platform::DrawingSurface* objTarget) const;
  float PixelHeight(platform::DrawingSurface* objTarget) const;

  void DrawGrid(platform::DrawingSurface* objTarget, double sngXInc, double sngYInc,
                bool blnXGridOn, bool blnYGridOn);
  // bytAxis 0: the X axis at height sngPos; 1: a Y axis at abscissa sngPos.
  void DrawAxis(platform::DrawingSurface* objTarget, uint8_t bytAxis, float sngPos, double sngInc,
                bool blnAxisOn, bool blnTicksOn);
  // Text with its top left at the target's current point; intFit 1 a Y tick label, 2 an X
  // tick label, 0 as it stands.
  void DrawTextBox(platform::DrawingSurface* objTarget, const std::string& strText, int intFit);
  void DrawPointMarker(platform::DrawingSurface* objTarget, uint8_t bytShape, float sngX,
                       float sngY, float sngSize);
  void DrawTag(platform::DrawingSurface* objTarget, int bytSlot);
  void DrawTitles(platform::DrawingSurface* objTarget);
  // bytAnchor 1: (sngX, sngY) is the box's lower right corner.
  void DrawLegend(platform::DrawingSurface* objTarget, float sngX, float sngY, uint8_t bytAnchor);
  // Inverts the band's pixels: drawing it twice restores the picture.
  void DrawRubberBand(platform::PictureBox* objTarget);

private:
  // Puts the window on the X range and the Y window of a trace slot.
  void UseTraceWindow(int slot);
  void DrawTraces(platform::DrawingSurface* target);
  void DrawComparisonEnvelope(platform::DrawingSurface* target);
  void DrawOtherTrace(platform::DrawingSurface* target);
  void DrawDataPoints(platform::DrawingSurface* target);
  void DrawTags(platform::DrawingSurface* target);
  void CombineBaseline();
  void FillMargins(platform::DrawingSurface* target);
  void AnalyseShownTrace(platform::DrawingSurface* target);
  // Points of the computed traces that the arrays hold.
  int32_t PointsHeld(int slot) const;
  // A text's size in plot units (signed like the scale) at the target's resolution.
  double TextWidthUnits(platform::DrawingSurface* target, const QString& text) const;
  double TextHeightUnits(platform::DrawingSurface* target, const QString& text) const;
  void DrawLegendRow(platform::DrawingSurface* target, float left, float row_top, float row_height,
                     const std::string& text, int marker, uint32_t sample_colour, bool shown);
  // The X ranges of the stretches the note of the plot file names.
  std::vector<XRange> NotComputedBands() const;
  // A band along the bottom of the plot window over each range.
  void DrawNotComputedBands(platform::DrawingSurface* target, const std::vector<XRange>& bands);
  void DrawNotComputedLegendRow(platform::DrawingSurface* target, float left, float row_top,
                                float row_height);

  std::vector<VorNotComputedStretch> not_computed_stretches_;

  PlotTraceModel& model_;
  SharedState& state_;
  OutputProperties& properties_;
};

// Runs a command of the plot window; a failure is shown as "'" + description + "' in " +
// procedure and the command ends. Returns whether it ran through.
bool RunPlotCommand(std::string_view procedure, const std::function<void()>& command);

} // namespace tessaly
