/*
 * Draws the approach plot from scratch on each call of plotImage, in layers whose order matters:
 * grid and axes, traces, markers and tags, margins, then bands, titles and legend. All drawing
 * shares one plot window in the model, which UseTraceWindow moves to the Y range of a trace, so a
 * step has to set the window it needs or rely on the one set just before. Trace 1 may be changed
 * for the length of a redraw by bias removal and feeds the baseline curve. The tolerance analysis
 * comes last. Drawing errors become run-time errors, which RunPlotCommand shows to the user.
 */
#include "plots/approach_plot.h"

#include <algorithm>
#include <filesystem>

#include "common/file_resolver.h"
#include "common/number_text.h"
#include "common/platform_hooks.h"
#include "common/run_time_error.h"
#include "platform/picture_box.h"
#include "platform/printer_page.h"
#include "plots/baseline_table.h"
#include "plots/tolerance_95_percent_marks.h"
#include "plots/trace_combination.h"
#include "plots/trace_polyline.h"
#include "plots/zone_biases.h"
#include "render/drawing_error.h"
#include "render/line_primitives.h"
#include "services/mailbox.h"
#include "services/message_requests.h"

namespace tessaly {

namespace {

constexpr uint32_t kBaselineGrey = 0x999999;
// A sngY1AxisX equal to this value puts the first Y axis at the window's left edge. The test is an
// exact comparison, which works because a float holds 99999 without rounding.
constexpr float kLeftEdgeMark = 99999;

// Alignment biases are removed for these navaid kinds only; plotImage sets the biases to zero for
// the others.
bool IsIlsKind(uint8_t navaid) { return navaid == 0 || navaid == 1 || navaid == 4; }

// The error code overload does not throw: a path that cannot be examined counts as no file.
bool FileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(ResolveCaseInsensitive(path), error);
}

} // namespace

// The model, state and properties are held by reference and must outlive the plot. The link
// captures this, so the model must not call it once the plot is gone, and a copy of the plot would
// not take the link over.
ApproachPlot::ApproachPlot(PlotTraceModel& model, SharedState& state, OutputProperties& properties)
    : model_(model), state_(state), properties_(properties) {
  model_.links.ApplyPlotWindow = [this] { ApplyPlotWindow(); };
  InstallOffsetLabelLink();
}

// Bounds the model's point count by what the X array and the slot's Y array really hold, so loops
// can index both. With a count of 100, 100 X values and 80 Y values it gives 80; a negative count
// gives 0.
int32_t ApproachPlot::PointsHeld(int slot) const {
  const auto held = std::min(model_.sngXData.size(), model_.udtTraces[slot].sngYData.size());
  return std::clamp(model_.lngPlotPoints, 0, static_cast<int32_t>(held));
}

// Builds the curve of trace 1 combined with the baseline. The typed rows are read again each time,
// since the previous combination has overwritten the baseline arrays.
void ApproachPlot::CombineBaseline() {
  const auto rows = BaselineRows ? BaselineRows() : std::vector<BaselineRow>{};
  lngBaselineCount = static_cast<int32_t>(CompleteBaselineRows(rows));
  // Element 0 is unused, so row 1 of the editor, rows[0], goes to index 1. With no rows the count
  // is 0 and each array holds just that element.
  sngBaselineX.assign(static_cast<std::size_t>(lngBaselineCount) + 1, 0.0f);
  sngBaselineY.assign(static_cast<std::size_t>(lngBaselineCount) + 1, 0.0f);
  for (int32_t row = 1; row <= lngBaselineCount; ++row) {
    const auto at = static_cast<std::size_t>(row);
    sngBaselineX[at] = ReadBaselineCell(rows[at - 1].first);
    sngBaselineY[at] = ReadBaselineCell(rows[at - 1].second);
  }
  // The combination counts points from 1: trace 1 is handed over as exactly its points.
  const int32_t points = PointsHeld(1);
  std::vector<float> x1(static_cast<std::size_t>(points) + 1, 0.0f);
  std::vector<float> y1(static_cast<std::size_t>(points) + 1, 0.0f);
  std::copy_n(model_.sngXData.begin(), points, x1.begin() + 1);
  std::copy_n(model_.udtTraces[1].sngYData.begin(), points, y1.begin() + 1);
  const auto combine = blnTwoWayInterpolation ? CombineTracesTwoWay : CombineTracesOneWay;
  combine(x1, y1, points, sngBaselineX, sngBaselineY, lngBaselineCount, bytUseBaseLine);
  // Fits the arrays to the count plus the unused element 0, as DrawTraces reads indexes 1 to
  // lngBaselineCount.
  sngBaselineX.resize(static_cast<std::size_t>(lngBaselineCount) + 1);
  sngBaselineY.resize(static_cast<std::size_t>(lngBaselineCount) + 1);
}

// Draws one line that follows the higher of traces 1 and 2 at each point. The trace that is higher
// at point t gives the whole segment ending there its colour and style: with first 1, 3 and second
// 4, 2 at two successive points, the line runs from 4 to 3 and the last segment looks like trace
// 1. Equal values count as slot 1 but are drawn solid in colour 0.
void ApproachPlot::DrawComparisonEnvelope(platform::DrawingSurface* target) {
  const int32_t points = std::min(PointsHeld(1), PointsHeld(2));
  const std::vector<float>& x = model_.sngXData;
  const std::vector<float>& first = model_.udtTraces[1].sngYData;
  const std::vector<float>& second = model_.udtTraces[2].sngYData;
  for (int32_t t = 1; t < points; ++t) {
    const auto at = static_cast<std::size_t>(t);
    int slot = 1;
    if (second[at] > first[at]) {
      slot = 2;
      target->ForeColor(0x00FF00);
      target->DrawStyle(model_.udtTraces[2].bytLineStyle);
    } else if (second[at] == first[at]) {
      target->ForeColor(0);
      target->DrawStyle(platform::kDrawSolid);
    } else {
      target->ForeColor(0x0000FF);
      target->DrawStyle(model_.udtTraces[1].bytLineStyle);
    }
    // The window moves only when the higher trace changes, so a run of points on one trace needs
    // no further change.
    if (bytCurSlot != slot)
      UseTraceWindow(slot);
    const std::vector<float>& y = slot == 1 ? first : second;
    if (t == 1) {
      target->CurrentX(x[0]);
      target->CurrentY(y[0]);
    }
    graphics::PlotLineTo(target, x[at], y[at]);
  }
}

void ApproachPlot::DrawTraces(platform::DrawingSurface* target) {
  // The comparison replaces the separate traces and the baseline curve, and trace 1's switch alone
  // turns it on or off.
  if (bytSigStrMode == 1) {
    if (model_.udtTraces[1].blnTraceOn)
      DrawComparisonEnvelope(target);
    return;
  }
  for (int slot = 1; slot <= model_.bytPlotTraces; ++slot) {
    const PlotTrace& trace = model_.udtTraces[slot];
    const int32_t points = PointsHeld(slot);
    // Skipping an empty trace also protects the last index below: 0 - 1 as a std::size_t would
    // wrap to a huge number.
    if (!trace.blnTraceOn || points <= 0)
      continue;
    UseTraceWindow(slot);
    target->ForeColor(static_cast<uint32_t>(trace.lngLineColor));
    target->DrawStyle(trace.bytLineStyle);
    DrawTracePolyline(*target, model_.sngXData.data(), trace.sngYData.data(), 0,
                      static_cast<std::size_t>(points) - 1);
  }
  // The combined curve is in trace 1's units, hence its window, and it borrows the line style of
  // slot 4.
  if (bytUseBaseLine != 0 && lngBaselineCount > 0) {
    UseTraceWindow(1);
    target->ForeColor(kBaselineGrey);
    target->DrawStyle(model_.udtTraces[4].bytLineStyle);
    DrawTracePolyline(*target, sngBaselineX.data(), sngBaselineY.data(), 1,
                      static_cast<std::size_t>(lngBaselineCount));
  }
}

void ApproachPlot::DrawOtherTrace(platform::DrawingSurface* target) {
  const PlotSettings& plot = state_.udtPlotSettings;
  if (plot.bytOtherOn != 1 || plot.strOtherFile.empty() || plot.bytOtherLoaded != 1 ||
      !FileExists(plot.strOtherFile))
    return;
  const PlotTrace& other = model_.udtTraces[kOtherTraceSlot];
  const auto held = std::min(model_.sngOtherXData.size(), other.sngYData.size());
  // These arrays are read from index 1, so the last usable index is one less than their size: a
  // count of 50 with 40 elements held gives 39. Empty arrays give -1 and nothing is drawn. The
  // caller must have set trace 1's window, as none is set here.
  const int32_t last = std::min(model_.lngOtherPlotPoints, static_cast<int32_t>(held) - 1);
  if (last < 1)
    return;
  target->ForeColor(static_cast<uint32_t>(other.lngLineColor));
  target->DrawStyle(other.bytLineStyle);
  DrawTracePolyline(*target, model_.sngOtherXData.data(), other.sngYData.data(), 1,
                    static_cast<std::size_t>(last));
}

void ApproachPlot::DrawDataPoints(platform::DrawingSurface* target) {
  const uint32_t colour = target->ForeColor();
  for (int slot = 1; slot <= model_.bytPlotTraces; ++slot) {
    const PlotTrace& trace = model_.udtTraces[slot];
    if (!trace.blnTraceOn)
      continue;
    UseTraceWindow(slot);
    target->ForeColor(static_cast<uint32_t>(trace.lngLineColor));
    // Three pixels in plot units. It is worked out after UseTraceWindow because the size of a
    // pixel in plot units changes with the window.
    const float size = 3 * PixelWidth(target);
    for (int32_t i = 0; i < PointsHeld(slot); ++i) {
      const auto at = static_cast<std::size_t>(i);
      DrawPointMarker(target, trace.bytLineStyle, model_.sngXData[at], trace.sngYData[at], size);
    }
  }
  target->ForeColor(colour);
}

void ApproachPlot::DrawTags(platform::DrawingSurface* target) {
  const uint32_t colour = target->ForeColor();
  for (int slot = 1; slot <= model_.bytPlotTraces; ++slot) {
    const PlotTrace& trace = model_.udtTraces[slot];
    if (!trace.blnTraceOn || !trace.blnTagOn)
      continue;
    UseTraceWindow(slot);
    DrawTag(target, slot);
  }
  target->ForeColor(colour);
}

// Paints the four strips around the plot window in the fill colour, which hides the parts of
// traces, markers and tags that ran past its edges. It must therefore follow them and come before
// titles and legend. The strips stop one pixel outside the window; the pixel sizes carry the sign
// of the scale, so subtracting or adding them moves outward even where Y grows upward.
void ApproachPlot::FillMargins(platform::DrawingSurface* target) {
  const uint32_t colour = target->ForeColor();
  target->ForeColor(target->FillColor());
  const auto scale_left = static_cast<float>(target->ScaleLeft());
  const auto scale_top = static_cast<float>(target->ScaleTop());
  const auto scale_right = static_cast<float>(target->ScaleLeft() + target->ScaleWidth());
  const auto scale_bottom = static_cast<float>(target->ScaleTop() + target->ScaleHeight());
  const float pixel_x = PixelWidth(target), pixel_y = PixelHeight(target);
  graphics::PlotBox(target, scale_left, scale_top, model_.sngWindowLeft() - pixel_x, scale_bottom,
                    1);
  graphics::PlotBox(target, model_.sngWindowRight() + pixel_x, scale_top, scale_right, scale_bottom,
                    1);
  graphics::PlotBox(target, scale_left, scale_top, scale_right, model_.sngWindowTop() - pixel_y, 1);
  graphics::PlotBox(target, scale_left, model_.sngWindowBottom() + pixel_y, scale_right,
                    scale_bottom, 1);
  target->ForeColor(colour);
}

// Analyses the first trace whose output code suits the run. Navaid 2 needs code 0; otherwise
// categories 5 to 10 need code 3 or more, and the rest a code below 2. With codes 3, 1, 0 for
// traces 1 to 3, category 1 picks trace 2 and category 6 picks trace 1. If none suits, a message
// is shown and the stored result stays as it was.
void ApproachPlot::AnalyseShownTrace(platform::DrawingSurface* target) {
  const PlotSettings& plot = state_.udtPlotSettings;
  const uint8_t category = state_.udtRunSettings.bytAnalysisCat;
  int found = 0;
  std::string error;
  if (state_.udtScenario.NavaidType == 2) {
    for (int trace = 1; trace <= 4 && found == 0; ++trace)
      found = plot.bytTraceOutput[trace] == 0 ? trace : 0;
    error = "No Bearing Error Trace Found";
  } else {
    const bool strength = category >= 5 && category <= 10;
    for (int trace = 1; trace <= 4 && found == 0; ++trace) {
      const uint8_t output = plot.bytTraceOutput[trace];
      found = (strength ? output >= 3 : output < 2) ? trace : 0;
    }
    error = std::string("No ") + (strength ? "Signal Strength" : "CDI") + " Trace Found";
  }
  if (found != 0) {
    AnalysisResult result;
    AnalyzeTraces(analysis, model_, state_, model_.sngXData, model_.udtTraces[found].sngYData,
                  PointsHeld(found), result, *target, found);
    // Stored only after the analysis returns, so an exception does not leave a half-filled result
    // from here.
    state_.udtAnalysisResult = result;
    return;
  }
  MainMailbox().lblTemp.SetCaption(error);
  frmMessage& message = MessageForm();
  message.Edit([](MessageDialogState& dialog) { dialog.cmdOKMid.visible = true; });
  message.UpdateMessage();
  message.Edit([](MessageDialogState& dialog) { dialog.lblmessage[0] = "Analysis Error"; });
  ShowMessageModal();
  // The message form is shared, so the button made visible for this message is hidden again once
  // the dialog closes.
  message.Edit([](MessageDialogState& dialog) { dialog.cmdOKMid.visible = false; });
}

void ApproachPlot::plotImage(platform::DrawingSurface* objTarget) {
  try {
    platform::DrawingSurface& target = graphics::Checked(objTarget);
    PlotSettings& plot = state_.udtPlotSettings;
    // The settings decide colours and styles; values set directly in the model are overwritten at
    // every redraw.
    for (int slot = 1; slot <= 5; ++slot) {
      model_.udtTraces[slot].lngLineColor = plot.lngTraceColor[slot];
      model_.udtTraces[slot].bytLineStyle = plot.bytTraceStyle[slot];
    }
    // Kept in a local so that the removal here and the restoring near the end go by the same
    // answer. Removal comes before CombineBaseline, which therefore works on the trace without its
    // bias.
    const bool remove_biases =
        (plot.bytPlotFlags & 2) != 0 && IsIlsKind(state_.udtScenario.NavaidType);
    if (remove_biases)
      RemoveAlignmentBiases(model_.sngXData, model_.udtTraces[1].sngYData, PointsHeld(1), state_);
    else
      plot.dblAlignBias.Fill(0);
    if (bytUseBaseLine != 0)
      CombineBaseline();
    // The edges read next, the grid and the first axes all refer to trace 1's window.
    if (model_.bytPlotTraces > 0)
      UseTraceWindow(1);

    const float left = model_.sngWindowLeft(), right = model_.sngWindowRight();
    if (dynamic_cast<platform::PrinterPage*>(objTarget) != nullptr)
      graphics::PlotBox(objTarget, left, model_.sngWindowTop(), right, model_.sngWindowBottom(), 0);
    else
      target.Cls();
    DrawGrid(objTarget, plot.dblXInc, plot.dblYInc[1], properties_.blnXGridOn,
             properties_.blnYGridOn);
    DrawAxis(objTarget, 0, plot.bytXAxisAtBottom == 1 ? model_.sngWindowBottom() : 0, plot.dblXInc,
             properties_.blnXAxisOn, properties_.blnXTicksOn);
    DrawAxis(objTarget, 1, plot.sngY1AxisX == kLeftEdgeMark ? left : plot.sngY1AxisX,
             plot.dblYInc[1], properties_.blnY1AxisOn, properties_.blnY1TicksOn);
    if (plot.bytYAxisCount > 1) {
      // The second axis needs the scale of a trace that uses it: the first of traces 2 to 4 whose
      // axis differs from trace 1's. With axes 1, 1, 2, 2 that is trace 3.
      for (int trace = 2; trace <= 4; ++trace) {
        if (plot.bytTraceAxis[trace] != plot.bytTraceAxis[1]) {
          UseTraceWindow(trace);
          break;
        }
      }
      bytCurSlot = 2;
      DrawAxis(objTarget, 1, model_.sngWindowRight(), plot.dblYInc[2], properties_.blnY2AxisOn,
               properties_.blnY2TicksOn);
    }

    // DrawTraces and DrawOtherTrace leave their own colour and style behind, so both are saved
    // here and put back after them. The marker, tag and margin steps restore the colour
    // themselves.
    const uint32_t colour = target.ForeColor();
    const int style = target.DrawStyle();
    DrawTraces(objTarget);
    if (model_.bytPlotTraces > 0)
      UseTraceWindow(1);
    DrawOtherTrace(objTarget);
    target.ForeColor(colour);
    target.DrawStyle(style);
    if (properties_.blnDataPointsOn && model_.lngPlotPoints > 0)
      DrawDataPoints(objTarget);
    if (properties_.blnTagsOn && model_.lngPlotPoints > 0)
      DrawTags(objTarget);
    // Markers and tags may have left the window on another trace, while the margins are measured
    // from trace 1's.
    if (model_.bytPlotTraces > 0)
      UseTraceWindow(1);
    FillMargins(objTarget);
    // Stretches a scatterer did not compute are marked, so that their traces are not read as
    // clean.
    // The verdicts say that they take them in.
    analysis.not_computed = NotComputedBands();
    DrawNotComputedBands(objTarget, analysis.not_computed);

    model_.udtTitle1.strText = plot.strPlotTitle1.Trimmed();
    model_.udtTitle2.strText =
        bytSigStrMode == 1 ? "Signal Strength Magnitude Comparison" : plot.strPlotTitle2.Trimmed();
    DrawTitles(objTarget);
    if (properties_.blnLegendOn && (plot.bytTraceCount != 1 || !analysis.not_computed.empty()))
      DrawLegend(objTarget, model_.sngWindowRight(), model_.sngWindowBottom(), 1);
    // The band goes on the window's picture, whatever the target is. Mode 4 by itself names no
    // direction and draws nothing, while 5 is an X zoom about the centre.
    if ((udtRubberBand.bytZoomMode & 3) != 0 && picPlot != nullptr)
      DrawRubberBand(picPlot);
    // Trace 1 gets its biases back before the analysis, which thus reads the original values.
    if (remove_biases)
      RestoreAlignmentBiases(model_.sngXData, model_.udtTraces[1].sngYData, PointsHeld(1), state_);
    // Category 0 means no analysis. It runs last because it can open a modal message, by which
    // time the plot is complete.
    if (state_.udtRunSettings.bytAnalysisCat != 0)
      AnalyseShownTrace(objTarget);
  } catch (const graphics::DrawingError& error) {
    // The exception thrown below is given the number alone, so the text is left in ProgramError
    // for RunPlotCommand to pick up. Exceptions of other types pass through unchanged.
    ProgramError().Number = error.Number();
    ProgramError().Description = error.what();
    throw RunTimeError(error.Number());
  }
}

// A recorded program error takes precedence over the exception's own text, which is used when the
// recorded number is 0. Exceptions not derived from std::exception are not caught.
bool RunPlotCommand(std::string_view procedure, const std::function<void()>& command) {
  try {
    command();
    return true;
  } catch (const std::exception& failure) {
    const std::string description =
        ProgramError().Number != 0 ? ProgramError().Description : std::string(failure.what());
    // The description was copied first, as this wipes it. Without the clearing, a later failure
    // that records nothing would be shown with this one's text.
    ProgramError().Clear();
    ShowPlatformMessageBox("'" + description + "' in " + std::string(procedure));
    return false;
  }
}

} // namespace tessaly
