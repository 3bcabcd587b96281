/*
 * Runs the tolerance evaluations and draws their strokes over the plot. Each Analyze function and
 * ListOutOfTolerance first evaluates without touching the target, passes on any extra result, and
 * then hands the evaluation to DrawIfCompleted. An evaluation that stopped draws nothing and
 * returns false, which the caller gets unchanged.
 */
#include "plots/tolerance_marks.h"

#include "platform/drawing_surface.h"
#include "plots/tolerance_array_masks.h"
#include "plots/tolerance_crossings.h"
#include "plots/tolerance_vor_evaluation.h"
#include "render/line_primitives.h"

namespace tessaly {
namespace {

// Works for any evaluation type with a blnCompleted flag and an udtStrokes list; the types need no
// common base.
template <typename Evaluation>
bool DrawIfCompleted(platform::DrawingSurface& target, const Evaluation& evaluation) {
  if (evaluation.blnCompleted)
    DrawToleranceStrokes(target, evaluation.udtStrokes);
  return evaluation.blnCompleted;
}

} // namespace

void DrawToleranceStrokes(platform::DrawingSurface& target, const ToleranceStrokes& strokes) {
  // The pen is read once before the loop because each stroke changes it. "Keep" strokes take these
  // saved values, so they get the caller's pen and not the one left by the stroke before.
  const uint32_t colour = target.ForeColor();
  const int width = target.DrawWidth();
  const int style = target.DrawStyle();
  for (const ToleranceStroke& stroke : strokes) {
    target.ForeColor(stroke.lngColour);
    target.DrawWidth(stroke.intWidth == kKeepTargetPen ? width : stroke.intWidth);
    target.DrawStyle(stroke.intStyle == kKeepTargetStyle ? style : stroke.intStyle);
    graphics::PlotLine(&target, stroke.x1, stroke.y1, stroke.x2, stroke.y2);
  }
  // The restore comes after the loop, so an empty list also leaves the pen as it was.
  target.ForeColor(colour);
  target.DrawWidth(width);
  target.DrawStyle(style);
}

bool AnalyzeVOROrbit(const std::vector<float>& X, const std::vector<float>& Y, int32_t count,
                     AnalysisResult& result, platform::DrawingSurface& target, SharedState& state,
                     const PlotTraceModel& plot, VorQuadrants* quadrants) {
  const VorEvaluation evaluation = EvaluateVOROrbit(X, Y, count, result, state, plot);
  // The quadrants are copied only from a completed evaluation; otherwise the caller's record keeps
  // its old content.
  if (evaluation.blnCompleted && quadrants != nullptr)
    *quadrants = evaluation.udtQuadrants;
  return DrawIfCompleted(target, evaluation);
}

bool AnalyzeVORRadial(const std::vector<float>& X, const std::vector<float>& Y, int32_t count,
                      AnalysisResult& result, platform::DrawingSurface& target,
                      const SharedState& state, const PlotTraceModel& plot) {
  return DrawIfCompleted(target, EvaluateVORRadial(X, Y, count, result, state, plot));
}

bool AnalyzeLocalizerOrbit(const std::vector<float>& sngX, const std::vector<float>& sngY,
                           int32_t lngCount, AnalysisResult& udtResult,
                           platform::DrawingSurface& objPlot, uint8_t bytSlot,
                           const SharedState& state, PlotTraceModel& plot) {
  const CrossingEvaluation evaluation =
      EvaluateLocalizerOrbit(sngX, sngY, lngCount, udtResult, state, bytSlot);
  // The window changes only once the orbit has been judged, so a stopped evaluation leaves the
  // plot model alone. The X range stays that of the plot; only the Y limits come from the slot.
  if (evaluation.blnCompleted)
    plot.SetPlotWindow(plot.sngXMin, plot.udtTraces[bytSlot].sngYBottom, plot.sngXMax,
                       plot.udtTraces[bytSlot].sngYTop);
  return DrawIfCompleted(objPlot, evaluation);
}

bool AnalyzeGlideSlopeLevelRun(const std::vector<float>& sngX, const std::vector<float>& sngY,
                               int32_t lngCount, AnalysisResult& udtResult,
                               platform::DrawingSurface& objPlot) {
  return DrawIfCompleted(objPlot, EvaluateGlideSlopeLevelRun(sngX, sngY, lngCount, udtResult));
}

bool ListOutOfTolerance(const std::vector<float>& sngX, const std::vector<float>& sngY,
                        int32_t lngCount, platform::DrawingSurface& objPlot, std::string& strList,
                        uint8_t, uint8_t bytAxis, const SharedState& state) {
  // The evaluation returns its text in its own record, so strList is replaced only on completion
  // and keeps its old content otherwise. The unnamed slot parameter does not reach the evaluation.
  const OutOfToleranceList list = ListOutOfToleranceRanges(sngX, sngY, lngCount, state, bytAxis);
  if (list.blnCompleted)
    strList = list.strList;
  return DrawIfCompleted(objPlot, list);
}

} // namespace tessaly
