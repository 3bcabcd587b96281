/*
 * Reads an ILS plot file into the trace model and fits the axes to it. ReadFile loads all lines,
 * and ReadHeaderAndRows walks them strictly in order with one cursor: counts, trace kinds, units,
 * then data rows. The units in the header settle the X factor, the legends, the Y titles and how
 * ConvertValue treats each number, so they must be known before the first row. Plot settings are
 * both input and output, since the point count, data units and axis limits are written back to
 * them. Bad input leaves the helpers by exception, and ReadFile turns that into a message and
 * false.
 */
#include "plots/ils_plot_reader.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "common/file_resolver.h"
#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/platform_hooks.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/text_lines.h"
#include "plots/default_titles.h"
#include "plots/plot_reader_steps.h"
#include "plots/trace_data_units.h"

namespace tessaly {

namespace {

// Columns of the plot file are 12 characters wide after the first blank.
constexpr int kColumnWidth = 12;

// The mode in which a Y window follows the data units of its traces. Mode 3, by contrast, takes
// the X range from the data in SetXRange.
constexpr uint8_t kScaleModeDefault = 2;

// Upper and lower case count the same, and a missing or unknown word gives kTraceKindOther.
uint8_t KindOfWord(const std::string& word) {
  const std::string upper = UpperCase1252(word);
  if (upper == "CDI")
    return kTraceKindCdi;
  if (upper == "FLG")
    return kTraceKindFlag;
  return kTraceKindOther;
}

// Reads on until a line does not start with TR. That line is used up as well, so the caller goes
// on with the one after it. Of several lines in a row for the same trace only the first counts: TR
// 1 CDI followed by TR 1 FLG leaves trace 1 a CDI trace. The start value -1 equals no trace
// number, so the first line is never taken for a repeat.
void ReadTraceParameterLines(PlotTraceModel& model, LineCursor& cursor) {
  double previous = -1;
  for (;;) {
    std::string line = TrimBlanks(cursor.Required());
    if (UpperCase1252(FieldOf(line, 1)) != "TR")
      return;
    // The trace number is compared before it is held as a whole number: a parameter line
    // may hold any number there (1e38), and only 1 to 4 name a trace.
    const double trace = std::trunc(ReadLeadingNumber(FieldOf(line, 2)));
    if (trace != previous && trace >= 1 && trace <= 4)
      model.bytTraceKind[static_cast<int>(trace)] = KindOfWord(FieldOf(line, 3));
    previous = trace;
  }
}

// dblXUnitFactor is applied to feet, so the other lengths are brought to feet on the way: metres
// by dividing by 0.3048, nautical miles by multiplying by 6076. With a factor of 0.3048 a file in
// metres gets 0.3048 / 0.3048 = 1. Degrees are taken as they are, and an unknown unit leaves the
// model's factor unchanged.
void ChooseXFileFactor(PlotTraceModel& model, const PlotSettings& plot, const std::string& title) {
  const std::string unit = LowerCase1252(title.substr(0, 2));
  if (unit == "(f")
    model.dblXFileFactor = plot.dblXUnitFactor;
  else if (unit == "(m")
    model.dblXFileFactor = plot.dblXUnitFactor / 0.3048;
  else if (unit == "(n")
    model.dblXFileFactor = plot.dblXUnitFactor * 6076;
  else if (unit == "(d")
    model.dblXFileFactor = 1;
}

// Two characters after an opening bracket name the unit, in either case. The percent code includes
// the blank that follows the sign, as in (% mod). A code not listed here leaves the unit already
// stored in the settings for that trace.
void ReadTraceDataUnits(PlotSettings& plot, int traces, const std::string& units_line) {
  for (int trace = 1; trace <= traces; ++trace) {
    const std::string code = UpperCase1252(FieldOf(units_line, trace + 1, "(").substr(0, 2));
    if (code == "UA")
      plot.bytTraceDataUnits[trace] = kDataMicroamperes;
    else if (code == "NO" || code == "RE")
      plot.bytTraceDataUnits[trace] = kDataRelative;
    else if (code == "DB")
      plot.bytTraceDataUnits[trace] = kDataDb;
    else if (code == "DD")
      plot.bytTraceDataUnits[trace] = kDataDdm;
    else if (code == "% ")
      plot.bytTraceDataUnits[trace] = kDataPercentModulation;
  }
}

// The factors from the microampere defaults to the units of the traces on Y axes 1 and 2.
struct DefaultWindowFactors {
  // Entry 0 is a filler, so that the axis number serves as the index.
  double axis[3] = {1, 1, 1};
};

// Called once before and once after the units of a file are read; a difference between the two
// results is what tells that an axis has changed its unit.
DefaultWindowFactors DefaultWindowFactorsOf(const SharedState& state) {
  const PlotSettings& plot = state.udtPlotSettings;
  const uint8_t navaid = state.udtScenario.NavaidType;
  DefaultWindowFactors factors;
  factors.axis[1] = DefaultWindowFactor(plot, navaid, 1, plot.bytY1Kind);
  factors.axis[2] = DefaultWindowFactor(plot, navaid, 2, plot.bytY2Kind);
  return factors;
}

// A default deviation or flag scale stands in the unit of the traces last read onto its axis:
// a file in another unit than the one before gets the default in its own unit, not a window
// a thousand times too wide or too narrow for it.
void FollowTraceUnitsOnDefaultAxes(SharedState& state, const DefaultWindowFactors& before) {
  const PlotSettings& plot = state.udtPlotSettings;
  const DefaultWindowFactors after = DefaultWindowFactorsOf(state);
  const uint8_t modes[3] = {0, plot.bytScaleModeY1, plot.bytScaleModeY2};
  const uint8_t families[3] = {0, plot.bytY1Kind, plot.bytY2Kind};
  // Only axes in use and in the default mode are adjusted, so limits chosen by the user stay.
  // Comparing the factors exactly is enough, because unchanged units give the same calculation and
  // thus the same number.
  for (int axis = 1; axis <= 2 && axis <= plot.bytYAxisCount; ++axis) {
    if (modes[axis] == kScaleModeDefault && after.axis[axis] != before.axis[axis])
      FollowTraceUnitsOnDefaultAxis(state, axis, families[axis]);
  }
}

// Whether a trace of this kind is one that an axis of this family carries.
bool KindOnAxis(uint8_t trace_kind, uint8_t axis_kind) {
  return (axis_kind == 1 && trace_kind == kTraceKindCdi) ||
         (axis_kind == 2 && trace_kind == kTraceKindFlag);
}

// The data units of the deviation and flag traces read onto one axis.
struct AxisDataUnits {
  // The flags are independent, since traces in different units can share an axis. When none is
  // set, the title goes by the unit setting of the axis.
  bool microamperes = false;
  bool ddm = false;
  bool percent = false;
};

AxisDataUnits DataUnitsOnAxis(const PlotTraceModel& model, const PlotSettings& plot, int axis,
                              uint8_t axis_kind) {
  AxisDataUnits units;
  for (int trace = 1; trace <= model.bytPlotTraces; ++trace) {
    // An axis number other than 2 counts as axis 1, the same rule that ConvertValue uses.
    if ((plot.bytTraceAxis[trace] == 2 ? 2 : 1) != axis ||
        !KindOnAxis(model.bytTraceKind[trace], axis_kind))
      continue;
    const uint8_t data = plot.bytTraceDataUnits[trace];
    // The reader turns a flag in microamperes into percent when the plot asks for it.
    const bool flag_in_percent = axis_kind == 2 && plot.bytFlagPercent == 1;
    units.ddm = units.ddm || data == kDataDdm;
    units.percent = units.percent || data == kDataPercentModulation ||
                    (data == kDataMicroamperes && flag_in_percent);
    units.microamperes = units.microamperes || (data == kDataMicroamperes && !flag_in_percent);
  }
  return units;
}

// The title of a Y axis names the unit of the traces it carries: a deviation in DDM or a
// flag in percent of modulation is not shown under microamperes.
std::string YTitle(uint8_t kind, uint8_t units, const AxisDataUnits& data) {
  // DDM and percent are tested first because they override the unit setting of the axis. A
  // deviation axis set to microamperes but carrying only DDM traces is titled CDI (DDM); with both
  // units present the title names both.
  if (kind == 1 && data.ddm)
    return data.microamperes ? "CDI (uA, DDM)" : "CDI (DDM)";
  if (kind == 2 && data.percent)
    return data.microamperes ? "Flag (uA, % mod)" : "Flag (% mod)";
  std::string title;
  if (kind == 1)
    title = "CDI";
  else if (kind == 2)
    title = "Flag Current";
  else if (kind == 3)
    title = "Signal Strength";
  if (units == 0)
    title += " (uA)";
  else if (units == 2)
    title += " (norm)";
  else if (units == 3)
    title += " (dB)";
  return title;
}

// Needs the trace kinds and data units of the current file, so it runs after both are read. The
// second label is left alone when the plot has one axis.
void ComposeYTitles(PlotTraceModel& model, const PlotSettings& plot) {
  if (plot.bytYAxisCount >= 1)
    model.udtY1Label.strText =
        YTitle(plot.bytY1Kind, plot.bytY1Units, DataUnitsOnAxis(model, plot, 1, plot.bytY1Kind));
  if (plot.bytYAxisCount > 1)
    model.udtY2Label.strText =
        YTitle(plot.bytY2Kind, plot.bytY2Units, DataUnitsOnAxis(model, plot, 2, plot.bytY2Kind));
}

double ConvertValue(const PlotSettings& plot, int trace, uint8_t kind, double flag_factor,
                    double value) {
  const uint8_t axis_units = plot.bytTraceAxis[trace] == 2 ? plot.bytY2Units : plot.bytY1Units;
  const uint8_t data_units = plot.bytTraceDataUnits[trace];
  // Amplitudes are converted only when file and axis differ: a relative 0.5 on a dB axis becomes
  // 20 * log10(0.5) = -6.02, and -6 dB on a relative axis becomes 10^(-6/20) = 0.50. Other pairs
  // pass through unchanged.
  if (data_units == kDataRelative && axis_units == 3)
    value = 20 * Log10Safe(value);
  else if (data_units == kDataDb && axis_units == 2)
    value = std::pow(10.0, value / 20);
  // A flag already in percent of modulation is not converted again.
  if (kind == kTraceKindFlag && data_units != kDataPercentModulation)
    value *= flag_factor;
  return value;
}

void Extend(float value, float& minimum, float& maximum) {
  minimum = std::min(minimum, value);
  maximum = std::max(maximum, value);
}

// The data rows; returns the number of complete rows, which may be fewer than the count.
int32_t ReadDataRows(PlotTraceModel& model, const SharedState& state, LineCursor& cursor) {
  // The X and Y vectors must already hold lngPlotPoints entries, as rows are stored by index.
  const PlotSettings& plot = state.udtPlotSettings;
  const double flag_factor = FlagFactor(state);
  const int columns = model.bytPlotTraces + 1;
  for (int32_t point = 0; point < model.lngPlotPoints; ++point) {
    std::optional<std::string> line = cursor.Next();
    // One blank line in front of a row is passed over; a second one, or the end of the text, ends
    // the data.
    if (line && TrimBlanks(*line).empty())
      line = cursor.Next();
    if (!line || TrimBlanks(*line).empty())
      return point;
    std::string row = *line;
    // A row with too few columns also ends the data and is not counted, so the rows stored before
    // it remain usable.
    if (CountFields(row, " ") < columns)
      return point;
    const float x = static_cast<float>(SingleOrStop(FieldOf(row, 1)) * model.dblXFileFactor);
    // The whole row is converted before any of it is stored. A field that stops the reading
    // therefore leaves no half-written point and does not touch the ranges. Entry 0 stays unused,
    // and trace n stands in field n + 1 because X comes first.
    std::vector<float> values(model.bytPlotTraces + 1);
    for (int trace = 1; trace <= model.bytPlotTraces; ++trace) {
      const double read = SingleOrStop(FieldOf(row, trace + 1));
      values[trace] = static_cast<float>(
          ConvertValue(plot, trace, model.bytTraceKind[trace], flag_factor, read));
    }
    model.sngXData[point] = x;
    Extend(x, model.sngXMin, model.sngXMax);
    for (int trace = 1; trace <= model.bytPlotTraces; ++trace) {
      PlotTrace& slot = model.udtTraces[trace];
      slot.sngYData[point] = values[trace];
      Extend(values[trace], slot.sngYMin, slot.sngYMax);
    }
  }
  return model.lngPlotPoints;
}

void SetXRange(PlotTraceModel& model, PlotSettings& plot) {
  // Mode 3 takes the ends from the data and writes them back to the settings; in the other modes
  // the settings decide.
  if (plot.bytScaleModeX == 3) {
    model.sngXLeft = model.sngXMin;
    model.sngXRight = model.sngXMax;
    plot.dblXLeft = model.sngXLeft;
    plot.dblXRight = model.sngXRight;
  } else {
    model.sngXLeft = static_cast<float>(plot.dblXLeft);
    model.sngXRight = static_cast<float>(plot.dblXRight);
  }
  // Equal ends would give an axis without width, so they are moved apart by a tenth each way: 100
  // and 100 become about 90 and 110, with an increment of 2.
  if (model.sngXLeft == model.sngXRight) {
    model.sngXLeft = 0.9f * model.sngXLeft;
    model.sngXRight = 1.1f * model.sngXRight;
    plot.dblXLeft = model.sngXLeft;
    plot.dblXRight = model.sngXRight;
    plot.dblXInc = (static_cast<double>(model.sngXRight) - model.sngXLeft) * 0.1;
  }
}

// Runs after SetTraceYWindows, which has to set the windows first. A flat window at 50 becomes
// about 45 to 55; for trace 1 the increment of axis 1 follows, here 10 * 0.1 = 1.
void WidenFlatYWindows(PlotTraceModel& model, PlotSettings& plot) {
  for (int slot = 1; slot <= 4; ++slot) {
    PlotTrace& trace = model.udtTraces[slot];
    if (trace.sngYBottom != trace.sngYTop)
      continue;
    trace.sngYBottom = 0.9f * trace.sngYBottom;
    trace.sngYTop = 1.1f * trace.sngYTop;
    if (slot == 1)
      plot.dblYInc[1] = (static_cast<double>(trace.sngYTop) - trace.sngYBottom) * 0.1;
  }
}

void ReadHeaderAndRows(PlotTraceModel& model, SharedState& state, LineCursor& cursor) {
  PlotSettings& plot = state.udtPlotSettings;
  cursor.Required();
  const std::string counts = cursor.Required();
  // The count is limited while still a double, because converting a number beyond the range of
  // int32_t is undefined. A negative count becomes 0, and one too large becomes kMaxIlsPlotPoints.
  const double count = ReadLeadingNumber(FieldOf(counts, 3));
  model.lngPlotPoints = static_cast<int32_t>(std::clamp(count, 0.0, double{kMaxIlsPlotPoints}));
  plot.lngVorPoints = model.lngPlotPoints;
  const std::size_t first_colon = counts.find(':');
  const std::size_t second_colon =
      first_colon == std::string::npos ? std::string::npos : counts.find(':', first_colon + 1);
  // The trace count stands in the five characters after the second colon. Without that colon it is
  // 0, and a colon at the very end gives an empty text, not an error.
  const double traces =
      second_colon == std::string::npos ? 0 : ReadLeadingNumber(counts.substr(second_colon + 1, 5));
  model.bytPlotTraces = static_cast<uint8_t>(std::clamp(traces, 0.0, 4.0));

  model.sngXData.clear();
  for (int slot = 1; slot <= model.bytPlotTraces; ++slot)
    model.udtTraces[slot].sngYData.clear();
  SizeReadTraces(model, model.lngPlotPoints, model.bytPlotTraces);

  cursor.Required();
  cursor.Required();
  // A trace without a parameter line of its own counts as a CDI trace.
  model.bytTraceKind.Fill(kTraceKindCdi);
  ReadTraceParameterLines(model, cursor);

  cursor.Required();
  const std::string units_line = cursor.Required();
  const std::string units_text = TrimBlanks(MidText(units_line, 1, kColumnWidth));
  ChooseXFileFactor(model, plot, units_text);
  model.udtXLabel.strText = IlsXTitle(plot, state.udtRunSettings, units_text);
  // The first column holds the X unit, so the unit of trace 1 starts at character 13 and that of
  // trace 2 at 25.
  for (int trace = 1; trace <= model.bytPlotTraces; ++trace) {
    const std::string unit =
        TrimBlanks(MidText(units_line, kColumnWidth * trace + 1, kColumnWidth));
    model.udtTraces[trace].strTraceLegend = TraceLegend(plot, trace, unit);
  }
  // These have to be taken before ReadTraceDataUnits overwrites the units of the previous file, or
  // no change could be noticed.
  const DefaultWindowFactors factors_before = DefaultWindowFactorsOf(state);
  ReadTraceDataUnits(plot, model.bytPlotTraces, units_line);
  FollowTraceUnitsOnDefaultAxes(state, factors_before);
  ComposeYTitles(model, plot);

  cursor.Required();
  // With a count of zero the vectors can be empty, hence the test before the first entry is
  // written.
  if (!model.sngXData.empty())
    model.sngXData[0] = kNoMinimum;
  for (int slot = 1; slot <= model.bytPlotTraces; ++slot) {
    if (!model.udtTraces[slot].sngYData.empty())
      model.udtTraces[slot].sngYData[0] = kNoMinimum;
  }

  const int32_t rows = ReadDataRows(model, state, cursor);
  // The file held fewer complete rows than it announced. Both counts are lowered together, and the
  // ranges are rebuilt from stored values, which are already converted and must not go through
  // ConvertValue again.
  if (rows < model.lngPlotPoints) {
    model.lngPlotPoints = rows;
    plot.lngVorPoints = rows;
    SizeReadTraces(model, rows, model.bytPlotTraces);
    // The ranges cover the rows read; SizeReadTraces started them anew.
    for (int32_t point = 0; point < rows; ++point) {
      Extend(model.sngXData[point], model.sngXMin, model.sngXMax);
      for (int slot = 1; slot <= model.bytPlotTraces; ++slot) {
        PlotTrace& trace = model.udtTraces[slot];
        Extend(trace.sngYData[point], trace.sngYMin, trace.sngYMax);
      }
    }
  }
}

} // namespace

void GetPlotParmsFromPTSFile(const std::string& /*strFile*/) {}

// Factor from flag microamperes to percent, or 1 when percent is not asked for. For navaids 0 and
// 4 it is 40 / 387.1 = 0.1033, for the others 80 / 685.7 = 0.1167, so 300 uA gives 31 or 35
// percent.
double FlagFactor(const SharedState& state) {
  if (state.udtPlotSettings.bytFlagPercent != 1)
    return 1;
  const uint8_t navaid = state.udtScenario.NavaidType;
  if (navaid == 0 || navaid == 4)
    return 40 / (400.0 * 150 / 155);
  return 80 / (800.0 * 150 / 175);
}

std::string IlsXTitle(const PlotSettings& plot, const RunSettings& run,
                      const std::string& units_text) {
  switch (plot.bytXUnits) {
  case 0:
    if (run.bytFlightRefVar == 2 && (run.bytFlightCoordSys == 0 || run.bytFlightCoordSys == 2))
      return "Height Above Ground (ft)";
    return "Distance From Threshold (ft)";
  case 1:
    return "Distance From Threshold (m)";
  case 2:
    return "Distance From Threshold (nmi)";
  case 3:
    // The order of the tests matters. Run type 2, or type 4 analysed as 2, is elevation; after
    // that, any type but 4, or type 4 analysed as 1, is azimuth. Only type 4 with another analysis
    // gets further, where coordinate system and reference variable decide, and the file's own unit
    // text is the last resort.
    if (run.bytRunType == 2 || (run.bytRunType == 4 && plot.bytUserAnalyzeAs == 2))
      return "Elevation Angle (deg)";
    if (run.bytRunType != 4 || plot.bytUserAnalyzeAs == 1)
      return "Azimuth Angle (deg)";
    if (run.bytFlightCoordSys == 1 && run.bytFlightRefVar == 1)
      return "Elevation Angle (deg)";
    if ((run.bytFlightCoordSys == 1 && run.bytFlightRefVar == 2) ||
        (run.bytFlightCoordSys == 2 && run.bytFlightRefVar == 1))
      return "Azimuth Angle (deg)";
    return units_text;
  case 4:
    return "Distance From Threshold (km)";
  default:
    return units_text;
  }
}

// Returns false after a message when the file cannot be read or its content stops the reading; the
// axis and display steps below are then skipped.
bool ReadFile(PlotTraceModel& model, SharedState& state, const std::string& strName) {
  PlotSettings& plot = state.udtPlotSettings;
  if (model.links.LetEventsRun)
    model.links.LetEventsRun();
  std::optional<std::vector<std::string>> lines = ReadTextLines(ResolveCaseInsensitive(strName));
  if (!lines) {
    ShowPlatformMessageBox("File Read Error", "Error");
    return false;
  }
  LineCursor cursor(std::move(*lines));
  try {
    ReadHeaderAndRows(model, state, cursor);
  } catch (const PlotFileStop&) {
    ShowPlatformMessageBox("File Read Error", "Error");
    return false;
  } catch (const RunTimeError&) {
    // A value the unit conversion cannot take (a negative amplitude on a dB axis).
    ProgramError().Clear();
    ShowPlatformMessageBox("File Read Error", "Error");
    return false;
  }
  // The order counts: both window steps use the ranges gathered from the rows, flat windows can be
  // widened only once they are set, and the traces are shown last, when their limits are final.
  SetXRange(model, plot);
  SetTraceYWindows(model, plot);
  NameShownFile(model, strName);
  WidenFlatYWindows(model, plot);
  ShowReadTraces(model);
  return true;
}

} // namespace tessaly
