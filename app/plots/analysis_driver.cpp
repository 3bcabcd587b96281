/*
 * Picks the evaluation that fits the navaid, run type and category, then turns its result into
 * marks and a block on the plot and captions in the results panel. AnalyzeTraces sets the plot
 * window, obtains the Y values through MicroampereEvaluation and hands over to one branch. The
 * result record links the steps: the evaluation fills it, and the text writers and block drawing
 * read it, so the evaluation has to come first. An evaluation that does not complete ends its
 * branch before any figures are written. The host keeps the block's anchor and the windows used to
 * place the panel.
 */
#include "plots/analysis_driver.h"

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/window_placement.h"
#include "plots/analysis_blocks.h"
#include "plots/analysis_panel_texts.h"
#include "plots/microampere_evaluation.h"
#include "plots/results_panel.h"
#include "plots/tolerance_95_percent.h"
#include "plots/tolerance_array_masks.h"
#include "plots/tolerance_course_structure.h"
#include "plots/tolerance_marks.h"
#include "plots/tolerance_vor_evaluation.h"
#include "plots/zone_biases.h"
#include "plots/zone_marks.h"

namespace tessaly {

namespace {

constexpr uint8_t kPlotOwnXUnit = 255;
// The panel's top goes this far down the plot window: 736 pixels for a window 800 high.
constexpr double kOverlapShare = 0.92;
constexpr double kTwipsPerPixel = 15;

// Without a setting the full detail applies: heading and block.
uint8_t DetailOf(const AnalysisHost& host) {
  return host.bytAnalysisDetail == nullptr ? uint8_t{2} : *host.bytAnalysisDetail;
}

bool IsLocalizer(uint8_t navaid) { return navaid == 0 || navaid == 4; }
// For these categories an orbit is listed point by point instead of being evaluated as a whole.
bool IsArrayTolerance(uint8_t category) { return category >= 5 && category <= 10; }

AnalysisBlockSources Sources(const PlotTraceModel& model, SharedState& state) {
  return {&ResultsPanel(state), model.bytFirstSegmentType};
}

// The host's anchor is passed by reference with place default 1, so afterwards it holds the place
// where the block was drawn.
void Annotate(AnalysisHost& host, PlotTraceModel& model, SharedState& state,
              const AnalysisResult& result, platform::DrawingSurface& plot) {
  const uint8_t detail = DetailOf(host);
  if (detail >= 1)
    DrawToleranceHeading(plot, 1, state, model);
  if (detail == 2)
    DrawILSAnalysis(plot, host.sngResultX, host.sngResultY, 1, result, state,
                    Sources(model, state));
}

// Gives the plot window the focus back once the panel went below it.
void PlaceAndRefocus(AnalysisHost& host) {
  if (host.window == nullptr)
    return;
  // Placing comes first in the condition, so the panel is placed even when the plot window is
  // hidden or disabled; those tests only hold back the activation.
  if (PlaceResultsPanel(*host.window, host.bitmap) && host.window->isVisible() &&
      host.window->isEnabled())
    host.window->activateWindow();
}

// The "n/a" captions of zones that the evaluation could not judge or the category rules out.
// The zones whose lists held too few points to be judged.
void MarkZonesNotApplicable(frmResults& panel, const CourseStructureEvaluation& evaluation) {
  // Zones count from 1 and index the array directly, so element 0 is not read.
  for (int zone = 1; zone <= 5; ++zone)
    if (evaluation.blnZoneNotApplicable[static_cast<std::size_t>(zone)])
      panel.SetCaption("lblZone" + std::to_string(zone), "n/a");
}

// The order matters: the panel is cleared, then the "n/a" captions go in, then the figures, and
// the block comes last because it takes over the panel's "n/a" zones. If the first evaluation
// fails, the panel stays cleared.
void AnalyzeApproach(AnalysisHost& host, PlotTraceModel& model, SharedState& state,
                     const std::vector<float>& x, const std::vector<float>& y, int32_t count,
                     AnalysisResult& result, platform::DrawingSurface& plot, int trace) {
  frmResults& panel = ResultsPanel(state);
  panel.ClearResults();
  const CourseStructureEvaluation evaluation = EvaluateCourseStructure(x, y, count, result, state);
  if (!evaluation.blnCompleted)
    return;
  MarkZonesNotApplicable(panel, evaluation);
  DrawZoneMarks(plot, evaluation, state, AnalysisSlot(state.udtPlotSettings, trace), true, panel);
  const bool glide_slope = state.udtScenario.NavaidType == 1;
  // The second zone evaluation runs only without ICAO tolerances and not on a glide slope. Where
  // it is skipped, the verdict text is told so through a false flag; where it runs but fails, the
  // branch ends with the zone marks already drawn.
  bool applies = !IcaoTolerances(state) && !glide_slope;
  if (applies) {
    uint8_t unit = kPlotOwnXUnit;
    applies = EvaluateIlsZones(x, y, count, result, unit, 0, state).blnCompleted;
    if (!applies)
      return;
  }
  // A flipped plot shows the statistics of the sum file in place of the usual figures, so neither
  // the panel's texts nor the heading are written.
  if (state.udtPlotSettings.strLegend[2].Trimmed() == "Flipped") {
    const SumStatistics statistics = ReadSumFile(SumFileOf(state.strCurrentDatFile));
    DrawSumStatistics(plot, host.sngResultX, host.sngResultY, 1, statistics, state);
    return;
  }
  // The panel and the block both show the alignment of the unshifted trace.
  if ((state.udtPlotSettings.bytPlotFlags & 2) != 0)
    result.sngAlignment = static_cast<float>(RemovedAlignmentInMicroamperes(state));
  WriteApproachTexts(panel, result, state, Verdict95Text(applies, result));
  // A minimized panel is left minimized, though its captions are already up to date.
  if (!panel.isMinimized())
    PlaceAndRefocus(host);
  Annotate(host, model, state, result, plot);
}

void AnalyzeVor(AnalysisHost& host, PlotTraceModel& model, SharedState& state,
                const std::vector<float>& x, const std::vector<float>& y, int32_t count,
                AnalysisResult& result, platform::DrawingSurface& plot) {
  frmResults& panel = ResultsPanel(state);
  const bool orbit = state.udtPlotSettings.bytVorFlightType == 0;
  if (orbit) {
    panel.frmVOR->show();
    panel.fraOrbitResults->show();
    panel.fraRadResult->hide();
    VorQuadrants quadrants;
    if (!AnalyzeVOROrbit(x, y, count, result, plot, state, model, &quadrants))
      return;
    // Cleared only once the evaluation has succeeded, so a failed one leaves the earlier captions
    // standing.
    panel.ClearResults();
    WriteVorOrbitTexts(panel, result);
    WriteVorQuadrantTexts(panel, quadrants, result);
  } else {
    panel.fraRadResult->show();
    if (!AnalyzeVORRadial(x, y, count, result, plot, state, model))
      return;
    panel.ClearResults();
    WriteVorRadialTexts(panel, result, AnalysisUnitText(state.udtPlotSettings.bytXUnits));
  }
  WriteVorFlightTitle(panel, !orbit,
                      VorVerdictsTakeInNotComputed(host.not_computed, !orbit, state));
  const uint8_t detail = DetailOf(host);
  const PlotSettings& settings = state.udtPlotSettings;
  // A VOR has no heading, so detail 1 draws the block too, at an anchor worked out here: halfway
  // across and seven eighths down. With Y from 20 to -20 that is 20 + (-40) * 7 / 8 = -15. The
  // signed differences also suit a reversed axis.
  if (detail == 1) {
    host.sngResultX =
        static_cast<float>(settings.dblXLeft + (settings.dblXRight - settings.dblXLeft) / 2);
    host.sngResultY = static_cast<float>(settings.dblYTop[1] +
                                         (settings.dblYBottom[1] - settings.dblYTop[1]) * 7 / 8);
    DrawILSAnalysis(plot, host.sngResultX, host.sngResultY, 0, result, state,
                    Sources(model, state));
  } else if (detail == 2) {
    DrawILSAnalysis(plot, host.sngResultX, host.sngResultY, 1, result, state,
                    Sources(model, state));
  }
  PlaceAndRefocus(host);
}

void ListArrayTolerance(AnalysisHost& host, SharedState& state, const std::vector<float>& x,
                        const std::vector<float>& y, int32_t count, platform::DrawingSurface& plot,
                        int trace) {
  std::string list;
  // The list takes the unit and range of the trace's own Y axis, for traces 3 and 4 too.
  const uint8_t axis = TraceAxisOf(state.udtPlotSettings, trace);
  if (!ListOutOfTolerance(x, y, count, plot, list, static_cast<uint8_t>(trace), axis, state))
    return;
  // A non-empty return ends the branch, so the panel shows the list only after the file step
  // returned an empty string.
  if (!WriteOutOfToleranceFile(state.strPtsFile, list).empty())
    return;
  frmResults& panel = ResultsPanel(state);
  panel.ClearResults();
  panel.SetCaption("lblQuad1", list);
  PlaceAndRefocus(host);
}

} // namespace

bool PlaceResultsPanel(QWidget& window, QWidget* bitmap) {
  frmResults& panel = ResultsPanel();
  // With no screen at all the height counts as 0, which leads to the overlapping placement.
  const QScreen* screen =
      window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
  // The screen is measured as 16 twips a pixel against windows of 15 twips a pixel, so the
  // panel goes over the plot a little before the two really fill the screen.
  const double screen_twips = 16.0 * (screen != nullptr ? screen->geometry().height() : 0);
  const int window_height = window.frameGeometry().height();
  const int panel_height = panel.frameGeometry().height();
  const double both_twips = kTwipsPerPixel * (window_height + panel_height);
  bool below = false;
  // On a screen 1080 pixels high the limit is 17280 twips. A window of 800 and a panel of 400 need
  // 18000, so they overlap. With 700 and 300 they need 15000, so the window moves to (17280 -
  // 15000) / 4 / 15 = 38 and the panel to 738.
  if (both_twips >= screen_twips) {
    const int left = (bitmap != nullptr ? bitmap->x() : 0) + window.x();
    panel.move(left, window.y() + static_cast<int>(kOverlapShare * window_height));
  } else {
    window.move(window.x(), static_cast<int>((screen_twips - both_twips) / 4 / kTwipsPerPixel));
    // Reads the window's position after the move, so the panel follows it to its new place.
    panel.move(window.x(), window.y() + window_height);
    below = true;
  }
  // The rules above can push either window past the screen's edge on a short screen.
  platform::KeepInsideAvailableScreen(window);
  // A hidden panel has no final frame size yet, so its check is arranged before show(); one
  // already shown is checked at once.
  platform::KeepInsideAvailableScreenWhenShown(panel);
  if (panel.isHidden())
    panel.show();
  else
    platform::KeepInsideAvailableScreen(panel);
  return below;
}

void AnalyzeTraces(AnalysisHost& host, PlotTraceModel& model, SharedState& state,
                   const std::vector<float>& sngX, const std::vector<float>& sngY, int32_t lngCount,
                   AnalysisResult& udtResult, platform::DrawingSurface& objPlot, int bytTraceNo) {
  // Other trace numbers are ignored without touching the model or the panel.
  if (bytTraceNo < 1 || bytTraceNo > 4)
    return;
  const int slot = AnalysisSlot(state.udtPlotSettings, bytTraceNo);
  // The marks go over the traces just drawn, so they take the traces' X window: a fixed
  // or zoomed X scale differs from the data's range, and the automatic VOR axis runs from
  // the largest position down. The evaluations keep their marks within the data.
  model.SetPlotWindow(model.sngXLeft, model.udtTraces[slot].sngYBottom, model.sngXRight,
                      model.udtTraces[slot].sngYTop);
  MicroampereEvaluation microamperes(model, state, bytTraceNo, host.sngResultY);
  // Only a reference is held, so microamperes is declared outside the try block and outlives every
  // branch that reads y.
  const std::vector<float>& y = microamperes.Values(sngY);
  const uint8_t navaid = state.udtScenario.NavaidType;
  const uint8_t run = state.udtRunSettings.bytRunType;
  const uint8_t category = state.udtRunSettings.bytAnalysisCat;
  try {
    // Tested before the run type, so a VOR with run 1 does not fall into the approach branch.
    if (navaid == 2) {
      const uint8_t flight = state.udtPlotSettings.bytVorFlightType;
      // Only orbit (0) and radial (1) are evaluated; for other flights a panel that is already
      // loaded is hidden, as its figures would belong to another plot.
      if (flight <= 1)
        AnalyzeVor(host, model, state, sngX, y, lngCount, udtResult, objPlot);
      else if (frmResults* panel = LoadedResultsPanel())
        panel->hide();
    } else if (run == 1 || run == 4) {
      AnalyzeApproach(host, model, state, sngX, y, lngCount, udtResult, objPlot, bytTraceNo);
    } else if (navaid == 1 && run == 2) {
      if (!AnalyzeGlideSlopeLevelRun(sngX, y, lngCount, udtResult, objPlot))
        return;
      Annotate(host, model, state, udtResult, objPlot);
      WriteLevelRunTexts(ResultsPanel(state), udtResult);
      if (host.window != nullptr)
        PlaceResultsPanel(*host.window, host.bitmap);
    } else if (IsLocalizer(navaid) && run == 3 && IsArrayTolerance(category)) {
      // Has to precede the general orbit branch, whose condition also holds for these categories:
      // category 7 is listed here, category 2 goes on to the next test.
      ListArrayTolerance(host, state, sngX, y, lngCount, objPlot, bytTraceNo);
    } else if (IsLocalizer(navaid) && run == 3 && state.udtPlotSettings.bytTraceOutput[1] <= 1) {
      if (!AnalyzeLocalizerOrbit(sngX, y, lngCount, udtResult, objPlot, static_cast<uint8_t>(slot),
                                 state, model))
        return;
      Annotate(host, model, state, udtResult, objPlot);
      WriteLocalizerOrbitTexts(ResultsPanel(state), udtResult);
      PlaceAndRefocus(host);
    }
  } catch (const std::exception&) {
    // A fault inside an evaluation ends the analysis quietly; the panel keeps its texts.
  }
}

} // namespace tessaly
