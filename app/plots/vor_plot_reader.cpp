/*
 * Turns a text file of plot points into traces ready to show. The lines are loaded first, then a
 * cursor walks them in order: header, units, one block per segment, with values converted to the
 * unit of their axis and ranges widened row by row. The parse writes straight into the shared plot
 * settings but keeps points in separate buffers, which a later step moves into the model, so the
 * traces on show are untouched until parsing has ended. Unreadable input is signalled by a
 * PlotFileStop exception, which the readers here turn into a false return or a default value.
 */
#include "plots/vor_plot_reader.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "common/file_resolver.h"
#include "common/number_helpers.h"
#include "common/paths.h"
#include "common/platform_hooks.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/text_lines.h"
#include "plots/plot_reader_steps.h"
#include "plots/plot_seams.h"

namespace tessaly {

namespace {

// Start values for a running minimum and maximum, chosen so that ordinary data replaces them at
// once. A trace without points keeps a minimum above its maximum.
constexpr double kVorNoMinimum = 99999999;
constexpr double kVorNoMaximum = -999999999;
constexpr double kPi = 3.14159265358979;

// The range is tested before rounding, so 254.6 becomes 255 while 255.4 is refused and stops the
// parse.
uint8_t ByteNumber(const std::string& text) {
  const double value = NumberOrStop(text);
  if (value < 0 || value > 255)
    throw PlotFileStop{};
  return static_cast<uint8_t>(std::lround(value));
}

// Fills every trace slot, also those the file has no trace for, so no range of an earlier file
// survives.
void ResetVorRanges(PlotSettings& plot) {
  plot.dblVorXMin = kVorNoMinimum;
  plot.dblVorXMax = kVorNoMaximum;
  plot.dblVorTraceMin.Fill(kVorNoMinimum);
  plot.dblVorTraceMax.Fill(kVorNoMaximum);
}

// Position unit of the file and the factor to display units; 0 for a unit not known.
double ReadPositionUnit(PlotSettings& plot, const std::string& units_line) {
  // The first 12 characters must hold the position unit and nothing else but blanks, because the
  // trimmed text is compared as a whole.
  const std::string unit = TrimBlanks(MidText(units_line, 1, 12));
  if (unit == "(deg)") {
    plot.bytVorXUnit = 0;
    return 1;
  }
  if (unit == "(ft)") {
    plot.bytVorXUnit = 0;
    return plot.dblXUnitFactor;
  }
  // The display factor counts from feet, so metres are first turned into feet by dividing by
  // 0.3048.
  if (unit == "(mtr)") {
    plot.bytVorXUnit = 1;
    return plot.dblXUnitFactor / 0.3048;
  }
  // 6076 feet to the nautical mile: with a display factor of 1/6076 a position of 1.5 stays 1.5.
  if (unit == "(nmi)") {
    plot.bytVorXUnit = 2;
    return plot.dblXUnitFactor * 6076;
  }
  if (unit == "(   )") {
    plot.bytVorXUnit = 1;
    return 1;
  }
  return 0;
}

// Converts between decibels and a linear value when the file's unit and the axis differ in that
// way: -20 dB on a norm axis becomes 10^(-20/20) = 0.1. Other pairs of units pass through
// unchanged. The trace's unit must have been read from the units line before the first row gets
// here.
double ConvertVorValue(const PlotSettings& plot, int trace, double value) {
  const uint8_t axis_units = plot.bytTraceAxis[trace] == 2 ? plot.bytY2Units : plot.bytY1Units;
  const uint8_t unit = plot.bytVorTraceUnit[trace];
  if (unit == 2 && axis_units == 3)
    return std::pow(10.0, value / 20);
  if (unit == 1 && axis_units == 2)
    return 20 * Log10Safe(value);
  return value;
}

// Each Required call consumes one line, so the order of the calls is the file format: a skipped
// line, the counts, another skipped line, column titles, units, then the segments. Results are
// stored as they are read, and a PlotFileStop leaves the earlier ones in place; a caller who needs
// all or nothing must restore the settings itself.
void ParseVorFile(SharedState& state, LineCursor& cursor, VorPlotBuffers& buffers) {
  PlotSettings& plot = state.udtPlotSettings;
  cursor.Required();
  std::string counts = cursor.Required();
  // Fields past the end of a line read as its last one: a count missing is no count.
  if (CountFields(counts, " ") < 5)
    throw PlotFileStop{};
  // In "Flight Segments:  1      Traces:  2" the blank-separated fields 3 and 5 are the two
  // numbers.
  plot.bytVorSegments = ByteNumber(FieldOf(counts, 3));
  const uint8_t traces = ByteNumber(FieldOf(counts, 5));
  if (traces > 4) // the fifth slot holds the flight-inspection trace
    throw PlotFileStop{};
  plot.bytVorTraceCount = traces;
  cursor.Required();
  // Column 12 of the trimmed title line is where the position title starts: in "Seg  Pts
  // Position" that is the P.
  plot.strVorXTitle = MidText(TrimBlanks(cursor.Required()), 12, 12);
  const std::string units_line = TrimBlanks(cursor.Required());
  const double factor = ReadPositionUnit(plot, units_line);
  // Field 1 is the position's unit, so trace 1 takes field 2. Three characters are enough to tell
  // the units apart.
  for (int trace = 1; trace <= plot.bytVorTraceCount; ++trace) {
    const std::string unit = FieldOf(units_line, trace + 1).substr(0, 3);
    if (unit == "(de")
      plot.bytVorTraceUnit[trace] = 0;
    else if (unit == "(ma")
      plot.bytVorTraceUnit[trace] = 1;
    else if (unit == "(dB")
      plot.bytVorTraceUnit[trace] = 2;
  }

  plot.lngVorPoints = 0;
  for (int segment = 1; segment <= plot.bytVorSegments; ++segment) {
    // Checked per block rather than on the announced count, so the first 50 segments of a longer
    // file are still read and counted before the stop.
    if (segment > kMaxVorSegments)
      throw PlotFileStop{};
    const double points = NumberOrStop(FieldOf(cursor.Required(), 2));
    if (points < 0 || points > kMaxVorPlotPoints)
      throw PlotFileStop{};
    plot.lngVorSegPoints[segment] = static_cast<int32_t>(points);
    for (int32_t row = 0; row < plot.lngVorSegPoints[segment]; ++row) {
      // The limit per segment does not bound their sum: two segments of 40000 points each pass it,
      // yet together they would run beyond the buffers.
      if (plot.lngVorPoints >= kMaxVorPlotPoints)
        throw PlotFileStop{};
      std::string line = cursor.Required();
      // A row without a value per trace would hand its position on as a trace value.
      if (CountFields(line, " ") < plot.bytVorTraceCount + 1)
        throw PlotFileStop{};
      const double position = NumberOrStop(FieldOf(line, 1)) * factor;
      // Points of all segments follow each other in one array; the segment counts are what divides
      // them again.
      const auto index = static_cast<std::size_t>(plot.lngVorPoints);
      buffers.sngXData[index] = static_cast<float>(position);
      plot.dblVorXMin = std::min(plot.dblVorXMin, position);
      plot.dblVorXMax = std::max(plot.dblVorXMax, position);
      for (int trace = 1; trace <= plot.bytVorTraceCount; ++trace) {
        // Conversion comes first, so the buffers and the ranges are both in the unit of the axis.
        const double value = ConvertVorValue(plot, trace, NumberOrStop(FieldOf(line, trace + 1)));
        buffers.sngYData[static_cast<std::size_t>(trace - 1)][index] = static_cast<float>(value);
        plot.dblVorTraceMin[trace] = std::min(plot.dblVorTraceMin[trace], value);
        plot.dblVorTraceMax[trace] = std::max(plot.dblVorTraceMax[trace], value);
        // For a fix flight the first row of a segment carries its bearing error, taken from trace
        // 1.
        if (trace == 1 && row == 0 && segment <= 5 && plot.bytVorFlightType == 3)
          state.udtAnalysisResult.sngBearingError[segment] = static_cast<float>(value);
      }
      // Counted once the row is complete, so a stop in the middle of a row leaves that row out.
      ++plot.lngVorPoints;
    }
  }
}

// The sampling rate of an orbit's CDI filter needs a speed and a distance between samples;
// the filter itself is not applied to plotted orbits, only the two warnings are given.
void CheckOrbitSampling(const SharedState& state, const VorPlotBuffers& buffers) {
  const PlotSettings& plot = state.udtPlotSettings;
  const RunSettings& run = state.udtRunSettings;
  // Each segment with points is checked separately, so the same warning can appear up to four
  // times.
  for (int segment = 1; segment <= 4 && segment <= plot.bytVorSegments; ++segment) {
    if (plot.lngVorSegPoints[segment] <= 0)
      continue;
    const double speed_ft_per_s = double{run.sngVelocity} * run.dblSpeedToFtPerSec;
    if (speed_ft_per_s == 0) {
      ShowPlatformMessageBox("Error computing sampling rate: Velocity = 0\n"
                             "No CDI Filter will be applied");
      continue;
    }
    // Length of arc between the file's first two points: radius 12.5 and a spacing of 10 degrees
    // give 12.5 * 2 * pi * 10 / 360, about 2.18, before the conversion to feet. The sign follows
    // the direction of flight and does not matter, as the result is compared with 0.
    double arc = VorOrbitRadius(state.strCurrentDatFile) * 2 * kPi *
                 (double{buffers.sngXData[1]} - buffers.sngXData[0]) / 360 * run.dblFeetPerUnit;
    // Orbit positions are degrees, whose unit factor is 0: the arc then stays in feet.
    if (plot.dblXUnitFactor != 0)
      arc /= plot.dblXUnitFactor;
    if (arc == 0)
      ShowPlatformMessageBox("Error computing sampling rate: Distance = 0\n"
                             "No CDI Filter will be applied");
  }
}

// Position unit code 0 decides before the display unit is looked at. A display unit outside 0 to 2
// falls back on the column title read from the file.
std::string VorXTitle(const PlotSettings& plot) {
  if (plot.bytVorXUnit == 0)
    return "Azimuth Angle (deg)";
  switch (plot.bytXUnits) {
  case 0:
    return "Distance (feet)";
  case 1:
    return "Distance (meters)";
  case 2:
    return "Distance (nmi)";
  default:
    return plot.strVorXTitle.Trimmed();
  }
}

// Unit codes other than 0, 2 and 3 leave the title without a unit.
std::string VorYTitle(uint8_t kind, uint8_t units) {
  std::string title = kind == 1 ? "Bearing Error" : "Signal Strength";
  if (units == 0)
    title += " (deg)";
  else if (units == 3)
    title += " (norm)";
  else if (units == 2)
    title += " (dB)";
  return title;
}

// No value means there is no such file, while an empty file gives a list without lines.
// GetFlightType relies on the difference, answering 0 for the first and 1 for the second.
std::optional<std::vector<std::string>> LinesOfExisting(const std::string& path) {
  if (path.empty())
    return std::nullopt;
  const std::filesystem::path resolved = ResolveCaseInsensitive(path);
  std::error_code error;
  // The overload with an error code reports a failed lookup as false instead of throwing.
  if (!std::filesystem::is_regular_file(resolved, error))
    return std::nullopt;
  return ReadTextLines(resolved);
}

// A quoted number of a file's line; 0 when the line or the field is missing or no number.
double QuotedNumberField(const std::optional<std::vector<std::string>>& lines, std::size_t line,
                         int field, std::string_view delimiter) {
  // `line` counts from 1, so the list must hold at least that many lines before line - 1 is used.
  if (!lines || lines->size() < line)
    return 0;
  std::string text = FieldOf((*lines)[line - 1], field, delimiter);
  try {
    return NumberOrStop(StripQuotes(text));
  } catch (const PlotFileStop&) {
    return 0;
  }
}

// The traces parsed into `buffers` become the plot: titles, legends, scales and the view. A
// fix flight's file gives only bearing errors, which the window shows in place of traces.
void ShowVorPlot(PlotTraceModel& model, SharedState& state, const std::string& strFile,
                 VorPlotBuffers& buffers) {
  PlotSettings& plot = state.udtPlotSettings;
  // Leaves before the model's traces, labels and scales are touched; the parsed buffers are simply
  // dropped.
  if (plot.bytVorFlightType == 3) {
    model.strShownFile = strFile;
    return;
  }
  // Must come before the buffers are moved into the model below, because the check reads the first
  // two positions from them.
  if (model.bytFirstSegmentType == 1)
    CheckOrbitSampling(state, buffers);

  // Counts left from an earlier file when this one could not be parsed never reach beyond
  // the buffers.
  model.lngPlotPoints = std::clamp(plot.lngVorPoints, 0, kMaxVorPlotPoints);
  // At most 4 slots are filled, which keeps the flight-inspection trace in the fifth out of reach.
  model.bytPlotTraces = std::min<uint8_t>(plot.bytVorTraceCount, 4);
  model.sngXData = std::move(buffers.sngXData);
  for (int slot = 1; slot <= model.bytPlotTraces; ++slot)
    model.udtTraces[slot].sngYData =
        std::move(buffers.sngYData[static_cast<std::size_t>(slot - 1)]);
  SizeReadTraces(model, model.lngPlotPoints, model.bytPlotTraces);

  model.udtXLabel.strText = VorXTitle(plot);
  for (int trace = 1; trace <= model.bytPlotTraces; ++trace)
    model.udtTraces[trace].strTraceLegend = TraceLegend(plot, trace, "");
  if (model.bytPlotTraces >= 1)
    model.udtY1Label.strText = VorYTitle(plot.bytY1Kind, plot.bytY1Units);
  if (model.bytPlotTraces > 1)
    model.udtY2Label.strText = VorYTitle(plot.bytY2Kind, plot.bytY2Units);

  model.sngXMax = static_cast<float>(plot.dblVorXMax);
  model.sngXMin = static_cast<float>(plot.dblVorXMin);
  // Slots without a trace receive the reset range, whose maximum is below its minimum.
  for (int slot = 1; slot <= 4; ++slot) {
    model.udtTraces[slot].sngYMax = static_cast<float>(plot.dblVorTraceMax[slot]);
    model.udtTraces[slot].sngYMin = static_cast<float>(plot.dblVorTraceMin[slot]);
  }
  SetScalesFromPlot(state, 0);

  // In this mode the axis runs from the largest position on the left to the smallest on the right,
  // for example 40 to 10. Other modes take the ends from the plot settings.
  if (plot.bytScaleModeX == 3) {
    model.sngXLeft = model.sngXMax;
    model.sngXRight = model.sngXMin;
    plot.dblXInc = 0;
  } else {
    model.sngXLeft = static_cast<float>(plot.dblXLeft);
    model.sngXRight = static_cast<float>(plot.dblXRight);
  }
  if (SetTraceYWindows(model, plot)) {
    plot.dblYInc[1] = 0;
    plot.dblYInc[2] = 0;
  }
  NameShownFile(model, strFile);
  ShowReadTraces(model);
}

} // namespace

// Allocates the full length at once because the parse writes by index and does not grow the
// vectors. The size must therefore stay equal to the limit the parse checks against.
VorPlotBuffers::VorPlotBuffers() : sngXData(kMaxVorPlotPoints, 0.0f) {
  for (std::vector<float>& trace : sngYData)
    trace.assign(kMaxVorPlotPoints, 0.0f);
}

// The ranges are reset before the file is looked for, so they are cleared even when it is missing.
// Both kinds of exception end in the same false return, and whatever was parsed until then stays
// in the settings and buffers.
bool ReadVORPlotData(SharedState& state, const std::string& strFile, VorPlotBuffers& buffers) {
  ResetVorRanges(state.udtPlotSettings);
  std::optional<std::vector<std::string>> lines = LinesOfExisting(strFile);
  if (!lines)
    return false;
  LineCursor cursor(std::move(*lines));
  try {
    ParseVorFile(state, cursor, buffers);
    return true;
  } catch (const PlotFileStop&) {
  } catch (const RunTimeError&) {
    // A run-time error met in parsing counts as an unreadable file, so its record is cleared
    // rather than left for later code to find.
    ProgramError().Clear();
  }
  return false;
}

// The result of the parse is deliberately not a condition here: rows counted before a stop are
// still plotted.
void ReadVORPlotFile(PlotTraceModel& model, SharedState& state, const std::string& strFile) {
  VorPlotBuffers buffers;
  model.bytFirstSegmentType = GetFlightType(state.strCurrentDatFile);
  ReadVORPlotData(state, state.strPtsFile, buffers);
  ShowVorPlot(model, state, strFile, buffers);
}

// Works like a transaction: save the settings, parse into local buffers, then either restore or
// show. The model receives its new segment type and traces after the parse has succeeded.
bool ReadVORPlotFileAlt(PlotTraceModel& model, SharedState& state, const std::string& strFile) {
  // Room for a flight-inspection trace as long as a VOR file's traces; its points stay.
  std::vector<float>& other = model.udtTraces[kOtherTraceSlot].sngYData;
  // Grows but does not shrink, and resizing keeps the values present. It happens before the parse,
  // so the slot has its room even if the file is then refused.
  if (other.size() < static_cast<std::size_t>(kMaxVorPlotPoints))
    other.resize(kMaxVorPlotPoints, 0.0f);

  // The whole record is copied because the parse changes counts, units, titles and ranges directly
  // in the shared state.
  const PlotSettings settings_before = state.udtPlotSettings;
  const auto bearing_errors_before = state.udtAnalysisResult.sngBearingError;
  const uint8_t first_segment_type = GetFlightType(state.strCurrentDatFile);
  VorPlotBuffers buffers;
  if (!ReadVORPlotData(state, state.strPtsFile, buffers)) {
    // Half a file would plot as if it were the whole run.
    state.udtPlotSettings = settings_before;
    // The bearing errors live outside the plot settings and need their own restore.
    state.udtAnalysisResult.sngBearingError = bearing_errors_before;
    ShowPlatformMessageBox("File Read Error", "Error");
    return false;
  }
  model.bytFirstSegmentType = first_segment_type;
  ShowVorPlot(model, state, strFile, buffers);
  return true;
}

uint8_t GetFlightType(const std::string& strFile) {
  const std::optional<std::vector<std::string>> lines = LinesOfExisting(strFile);
  if (!lines)
    return 0;
  try {
    if (lines->size() < 2)
      return 1;
    if (NumberOrStop((*lines)[1]) == 0)
      return 0;
    if (lines->size() < 3)
      return 1;
    return ByteNumber(FieldOf((*lines)[2], 1));
  } catch (const PlotFileStop&) {
    return 1;
  }
}

double VorOrbitRadius(const std::string& strCurrentDatFile) {
  return QuotedNumberField(LinesOfExisting(strCurrentDatFile), 3, 3, " ");
}

double ReadPrnStartRange(const std::string& strCurrentDatFile) {
  const std::string folder = FolderFromPath(strCurrentDatFile);
  const std::string base = FileNameFromPath(strCurrentDatFile, 0);
  const std::string prn = (folder.empty() ? base : folder + "/" + base) + ".PRN";
  return QuotedNumberField(LinesOfExisting(prn), 4, 3, ";");
}

} // namespace tessaly
