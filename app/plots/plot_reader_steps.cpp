/*
 * Turns plot-file fields into numbers and prepares the trace model for reading and showing. A
 * reader sizes the arrays and resets the ranges first, fills in the points, then sets the Y
 * windows from the ranges found, and names and shows the file last. Number conversion reports a
 * bad field by throwing PlotFileStop, so the caller must catch it.
 */
#include "plots/plot_reader_steps.h"

#include <cfloat>
#include <cmath>
#include <optional>

#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "plots/plot_seams.h"

namespace tessaly {

// The plot file's numbers carry the separator of the locale it was written under.
double NumberOrStop(const std::string& field) {
  if (const std::optional<double> value = ReadPointOrLocaleNumber(field))
    return *value;
  throw PlotFileStop{};
}

float SingleOrStop(const std::string& field) {
  const double value = NumberOrStop(field);
  // The range is tested while the value is still a double, because converting one beyond float's
  // range is undefined; 1e39 stops the reading here.
  if (std::fabs(value) > FLT_MAX)
    throw PlotFileStop{};
  return static_cast<float>(value);
}

std::string FieldOf(std::string text, int index, std::string_view delimiter) {
  return GetField(text, index, delimiter);
}

std::string TraceLegend(const PlotSettings& plot, int trace, std::string_view unit_text) {
  // A stored legend starting with a null character also counts as unset. Trace 2 with the unit
  // text "uA" is then called "Trace2 uA".
  const std::string stored = plot.strLegend[trace].Padded();
  if (stored.empty() || stored[0] == ' ' || stored[0] == '_' || stored[0] == '\0')
    return "Trace" + std::to_string(trace) + " " + std::string(unit_text);
  return plot.strLegend[trace].Trimmed();
}

namespace {

// Y axis of a trace; a trace not yet given an axis stands on the first.
int AxisOf(const PlotSettings& plot, int trace) { return plot.bytTraceAxis[trace] == 2 ? 2 : 1; }

// The slot whose range scales an automatic axis. A flag trace alone on axis 2 must not be
// scaled to the CDI trace that happens to sit in slot 2.
int RangeSlotOfAxis(const PlotTraceModel& model, const PlotSettings& plot, int axis) {
  if (axis == 1)
    return 1;
  // With traces 1 and 2 on axis 1 and trace 3 on axis 2, axis 2 takes its range from slot 3. Only
  // slots the model counts as plotted are considered.
  for (int trace = 1; trace <= 4 && trace <= model.bytPlotTraces; ++trace) {
    if (AxisOf(plot, trace) == axis)
      return trace;
  }
  return axis;
}

} // namespace

bool SetTraceYWindows(PlotTraceModel& model, const PlotSettings& plot) {
  bool automatic = false;
  for (int trace = 1; trace <= plot.bytTraceCount && trace <= 4; ++trace) {
    const int axis = AxisOf(plot, trace);
    const uint8_t mode = axis == 1 ? plot.bytScaleModeY1 : plot.bytScaleModeY2;
    PlotTrace& slot = model.udtTraces[trace];
    if (mode == 3) {
      // The range must already hold the points read, since SizeReadTraces resets it to the "no
      // minimum" and "no maximum" marks.
      const PlotTrace& range = model.udtTraces[RangeSlotOfAxis(model, plot, axis)];
      slot.sngYBottom = range.sngYMin;
      slot.sngYTop = range.sngYMax;
      automatic = true;
    } else {
      // The setting named top is the lower bound: dblYTop of -110 with dblYBottom of 0 gives a
      // window from -110 up to 0.
      slot.sngYBottom = static_cast<float>(plot.dblYTop[axis]);
      slot.sngYTop = static_cast<float>(plot.dblYBottom[axis]);
    }
  }
  return automatic;
}

void NameShownFile(PlotTraceModel& model, const std::string& strName) {
  StartZoomHistory(model);
  model.strShownFile = strName;
  model.udtTitle1.strText = "File: " + strName;
  model.udtTitle2.strText = "Traces: " + std::to_string(model.bytPlotTraces) +
                            ", Flight Points: " + std::to_string(model.lngPlotPoints);
}

// Takes the Y bounds of trace 1 as they stand, so SetTraceYWindows has to run before it. The
// redraw link may be unset, and then only the window changes.
void ShowReadTraces(PlotTraceModel& model) {
  const PlotTrace& first = model.udtTraces[1];
  model.SetPlotWindow(model.sngXLeft, first.sngYBottom, model.sngXRight, first.sngYTop);
  if (model.links.plotImage)
    model.links.plotImage();
}

void SizeReadTraces(PlotTraceModel& model, int32_t points, int traces) {
  // Points are numbered from 0 to `points`, so 100 needs 101 elements. Widening before the
  // addition keeps the largest int32 count from overflowing.
  const auto size = static_cast<std::size_t>(points) + 1;
  model.sngXData.resize(size, 0.0f);
  model.sngXMin = kNoMinimum;
  model.sngXMax = kNoMaximum;
  for (int slot = 1; slot <= traces; ++slot) {
    PlotTrace& trace = model.udtTraces[slot];
    trace.sngYData.resize(size, 0.0f);
    trace.sngYMin = kNoMinimum;
    trace.sngYMax = kNoMaximum;
  }
}

} // namespace tessaly
