/*
 * Converts plot settings to text lines and back in two forms: a block inside the scenario file,
 * with a header and two lines of numbers more per trace, and a separate .ppp file, without header
 * but with a closing unit line. Both writers share the line builders and both readers share the
 * matching parsers, so a field moved in a builder has to move in its parser too. Readers walk a
 * BlockCursor in fixed order, and the trace count on the X-axis line decides how many trace lines
 * follow. Settings whose lines are absent keep the values they had before.
 */
#include "scenario/files/plot_params_block.h"

#include <cmath>
#include <optional>

#include "common/atomic_file.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/text_lines.h"
#include "common/units.h"
#include "scenario/files/dat_writer_lines.h"

namespace tessaly {
namespace {

// The block rewriter finds this line by its first four characters, PS and two blanks, so they must
// stay equal to its kBlockStart.
constexpr const char* kHeader = "PS  Veltrane Output Parameters";
constexpr uint8_t kAutoTitling = 4; // bit of bytPlotFlags: titles are rebuilt, not read
// A whole number below 2^24 is exact in a float, so ReadBlock can compare against it with ==.
constexpr float kAxisAtLeftEnd = 999999;
// Traces count from 1 to this. ReadXAxisLine refuses a larger count before storing it, which
// bounds the trace loops that follow.
constexpr int kMaxTraces = 4;
constexpr std::size_t kLegendWidth = 11;

// Quotes inside the text are not escaped. The readers cope because they go by position or by the
// outermost quotes, so the padding to full width must stay.
template <std::size_t N> std::string Quoted(const FixedText<N>& text) {
  std::string quoted(1, '"');
  quoted += text.Padded();
  quoted += '"';
  return quoted;
}

// A code right-aligned in its column; one wider than the column (a code of 100 in two
// characters) is written whole rather than cut to another code.
std::string Code(uint8_t value, int width) {
  // With width 3, 5 becomes two blanks and 5. With width 2, 100 is already longer and stays 100;
  // the rest of the line moves right, but blanks still separate the fields.
  const std::string text = FormatWithPattern(value, "0");
  return static_cast<int>(text.size()) >= width ? text : PadToWidth(text, width);
}

// Five fields in 39 characters, in the order ReadXAxisLine takes them. The .ppp form appends a
// sixth.
std::string XAxisLine(const PlotSettings& p) {
  // "0", not "#": a block without traces writes its count, so the line keeps its fields.
  return JoinItems({" ", FormatWithPattern(p.bytTraceCount, "0"), " ",
                    NumberIn(p.dblXLeft, "#######0.0#", 10), " ",
                    NumberIn(p.dblXRight, "#######0.0#", 10), " ",
                    NumberIn(p.dblXInc, "######0.0##", 10), " ", Code(p.bytXScale, 3)});
}

// The first 39 characters of a Y-axis line: unit, top, bottom, increment, scale.
std::string YAxisLine(const PlotSettings& p, int axis) {
  // Unit and scale are separate members per axis, while top, bottom and increment are arrays used
  // at index 1 and 2.
  return JoinItems({" ", FormatWithPattern(axis == 1 ? p.bytY1Units : p.bytY2Units, "0"), " ",
                    NumberIn(p.dblYTop[axis], "#######0.0#", 10), " ",
                    NumberIn(p.dblYBottom[axis], "#######0.0#", 10), " ",
                    NumberIn(p.dblYInc[axis], "######0.0##", 10), " ",
                    Code(axis == 1 ? p.bytY1Scale : p.bytY2Scale, 3)});
}

// The third and the last item are fixed zeros that ReadTraceStyleLine skips; they must stay,
// because the style is found as field 4.
std::string TraceStyleLine(const PlotSettings& p, int i, const std::string& third_item) {
  // The file form's third item has no blank after it: a style of two digits needs its own.
  const std::string style = Code(p.bytTraceStyle[i], 2);
  // With third item " 0" and style 12 neither side has a blank, so one is added: "0 12" instead of
  // "012", which would read as one field. Style 0 is padded to " 0" and needs none. The third item
  // must not be empty, since its last character is looked at.
  const bool apart = third_item.back() == ' ' || style.front() == ' ';
  return Code(p.bytTraceOn[i], 2) + " " + Code(p.bytTraceColor[i], 2) + " " + third_item +
         (apart ? "" : " ") + style + " " + " 0";
}

// The legend comes last because it may hold blanks, which would shift the number of any field
// after it.
std::string TraceDefinitionLine(const PlotSettings& p, int i) {
  std::string line;
  for (const uint8_t code : {p.bytTraceScaleCode[i], p.bytTraceAuxCode[i], p.bytTraceComponent[i],
                             p.bytTraceFilter[i], p.bytTraceOutput[i], p.bytTraceSignal[i]})
    line += Code(code, 2) + " ";
  return line + Quoted(p.strLegend[i]);
}

void AppendHeadLines(const PlotSettings& p, std::string& out) {
  AppendLine(out, Quoted(p.strPlotTitle1));
  AppendLine(out, Quoted(p.strPlotTitle2));
  // With widths 9, 4 and 4 the quotes fall on positions 0, 10, 12, 17, 19 and 24, exactly those
  // ReadDateLine tests.
  AppendLine(out, Quoted(p.strPlotDate) + " " + Quoted(p.strPlotRunway) + " " +
                      Quoted(p.strPlotAirport));
  AppendLine(out, Quoted(p.strPlotRemarks));
}

// --- reading -------------------------------------------------------------------------

double Number(const std::string& line, int index) {
  // Parsing a copy leaves the cursor's line as it was for the next field. Fields count from 1 and
  // padding does not count: in " 1      -1.25" field 2 is -1.25.
  std::string copy = line;
  return ReadScenarioItem(GetField(copy, index, " "));
}

uint8_t Byte(const std::string& line, int index) {
  // lrint rounds to the nearest whole number instead of cutting: 2.9 gives 3. Halves go to the
  // even neighbour in the default rounding mode, so 2.5 gives 2.
  return CheckedByte(std::lrint(Number(line, index)));
}

// Lets a reader ask whether an optional trailing field is there before it reads it.
int Fields(const std::string& line) {
  std::string copy = line;
  return CountFields(copy, " ");
}

// Everything between the line's first and last double quote, so a quote inside the text
// stays part of it.
std::string QuotedText(const std::string& line) {
  const std::size_t first = line.find('"');
  const std::size_t last = line.rfind('"');
  // A lone quote has no partner. Without this test the length below would wrap around and take the
  // whole rest of the line.
  if (first == std::string::npos || last == first)
    return {};
  return line.substr(first + 1, last - first - 1);
}

// The date line: three fixed-width texts of 9, 4 and 4 characters in quotes, one blank
// between them.
void ReadDateLine(const std::string& line, PlotSettings& p) {
  // The size test must come first, as it makes index 24 valid. Going by position keeps a quote
  // that is part of one of the texts.
  if (line.size() >= 25 && line[0] == '"' && line[10] == '"' && line[12] == '"' &&
      line[17] == '"' && line[19] == '"' && line[24] == '"') {
    p.strPlotDate = line.substr(1, 9);
    p.strPlotRunway = line.substr(13, 4);
    p.strPlotAirport = line.substr(20, 4);
    return;
  }
  // Lines with other text widths, such as an empty date written as two quotes, are split at their
  // quotes instead.
  p.strPlotDate = GetQuotedField(line, 1);
  p.strPlotRunway = GetQuotedField(line, 2);
  p.strPlotAirport = GetQuotedField(line, 3);
}

// The legend: its 11 characters after the line's first double quote, trimmed.
std::string LegendText(const std::string& line) {
  const std::size_t first = line.find('"');
  if (first == std::string::npos)
    return {};
  // Taken by position, so the 11 characters of Trace 1 "a" keep their own quotes and the closing
  // one falls outside.
  std::string legend = line.substr(first + 1, kLegendWidth);
  // Fewer than 11 characters means the line ended early, so a final quote is the closing one: from
  // "DDM" the cut yields DDM and a quote, and the quote goes.
  if (legend.size() < kLegendWidth && !legend.empty() && legend.back() == '"')
    legend.pop_back();
  return TrimBlanks(legend);
}

void ReadXAxisLine(const std::string& line, PlotSettings& p) {
  // Checked before anything of this line is stored, because the count later limits array indexes.
  // A count of 5 raises and leaves the old count, though texts from earlier lines are already
  // taken over.
  const uint8_t count = Byte(line, 1);
  if (count > kMaxTraces)
    RaiseRunTimeError(kErrSubscriptOutOfRange);
  p.bytTraceCount = count;
  p.dblXLeft = Number(line, 2);
  p.dblXRight = Number(line, 3);
  p.dblXInc = Number(line, 4);
  p.bytXScale = Byte(line, 5);
}

// Takes only the five fields common to both forms. What follows them differs between block and
// .ppp file and is left to the callers.
void ReadYAxisLine(const std::string& line, int axis, PlotSettings& p) {
  (axis == 1 ? p.bytY1Units : p.bytY2Units) = Byte(line, 1);
  p.dblYTop[axis] = Number(line, 2);
  p.dblYBottom[axis] = Number(line, 3);
  p.dblYInc[axis] = Number(line, 4);
  (axis == 1 ? p.bytY1Scale : p.bytY2Scale) = Byte(line, 5);
}

void ReadTraceStyleLine(const std::string& line, int i, PlotSettings& p) {
  p.bytTraceOn[i] = Byte(line, 1);
  p.bytTraceColor[i] = Byte(line, 2);
  // Field 3 is the fixed zero between colour and style.
  p.bytTraceStyle[i] = Byte(line, 4);
}

void ReadTraceDefinitionLine(const std::string& line, int i, PlotSettings& p) {
  p.bytTraceScaleCode[i] = Byte(line, 1);
  p.bytTraceAuxCode[i] = Byte(line, 2);
  p.bytTraceComponent[i] = Byte(line, 3);
  p.bytTraceFilter[i] = Byte(line, 4);
  p.bytTraceOutput[i] = Byte(line, 5);
  p.bytTraceSignal[i] = Byte(line, 6);
  p.strLegend[i] = LegendText(line);
}

// The cursor must stand just after the header. Each step first checks for the end, so a short
// block fills only what its lines cover.
void ReadBlock(BlockCursor& block, PlotSettings& p, bool take_y1_axis_x) {
  const bool auto_titling = (p.bytPlotFlags & kAutoTitling) != 0;
  for (FixedText<101>* title : {&p.strPlotTitle1, &p.strPlotTitle2}) {
    if (block.AtEnd())
      break;
    // The line is consumed even when the title is kept; otherwise the second title would be read
    // as the date line and everything after it would slip.
    const std::string text = QuotedText(block.Next());
    if (!auto_titling)
      *title = text;
  }
  if (!block.AtEnd())
    ReadDateLine(block.Next(), p);
  if (!block.AtEnd())
    p.strPlotRemarks = QuotedText(block.Next());
  if (!block.AtEnd())
    ReadXAxisLine(block.Next(), p);
  for (int axis = 1; axis <= 2 && !block.AtEnd(); ++axis) {
    const std::string& line = block.Next();
    ReadYAxisLine(line, axis, p);
    if (axis == 1 && take_y1_axis_x && Fields(line) > 5) {
      p.sngY1AxisX = static_cast<float>(Number(line, 6));
      // Relies on the X-axis line having been read already: with a left end of -1.25 the marker
      // 999999 turns into -1.25.
      if (p.sngY1AxisX == kAxisAtLeftEnd)
        p.sngY1AxisX = static_cast<float>(p.dblXLeft);
    }
  }
  // Four lines per trace. If the block ended before its X-axis line, this runs on the caller's own
  // count and reads nothing.
  for (int i = 1; i <= p.bytTraceCount; ++i) {
    if (!block.AtEnd())
      ReadTraceStyleLine(block.Next(), i, p);
    if (!block.AtEnd())
      ReadTraceDefinitionLine(block.Next(), i, p);
    if (!block.AtEnd()) {
      const std::string& line = block.Next();
      p.dblTraceCrsWidth[i] = Number(line, 1);
      p.dblTraceCrsModBal[i] = Number(line, 2);
      p.dblTraceCrsSBOPhase[i] = Number(line, 3);
    }
    if (!block.AtEnd()) {
      const std::string& line = block.Next();
      p.dblTraceClrWidth[i] = Number(line, 1);
      p.dblTraceClrModBal[i] = Number(line, 2);
      p.dblTraceClrSBOPhase[i] = Number(line, 3);
      p.dblTraceClrCrsSep[i] = Number(line, 4);
      p.dblTraceCaptureAng[i] = Number(line, 5);
    }
  }
}

} // namespace

void ResetPlotTexts(PlotSettings& plot) {
  plot.strPlotTitle1 = plot.strPlotTitle2 = "";
  plot.strPlotDate = "";
  plot.strPlotRunway = plot.strPlotAirport = "";
  plot.strPlotRemarks = "";
  constexpr const char* kLegends[] = {"Trace 1", "Trace 2", "Trace 3", "Trace 4", "Other"};
  // Slot 5, one past kMaxTraces, belongs to the Other trace.
  for (int trace = 1; trace <= 5; ++trace)
    plot.strLegend[trace] = kLegends[trace - 1];
}

void ResetScenarioPlotSettings(PlotSettings& plot, uint8_t dist_units) {
  ResetPlotTexts(plot);
  constexpr uint8_t kScaleDefault = 2;
  plot.bytScaleModeX = plot.bytScaleModeY1 = plot.bytScaleModeY2 = kScaleDefault;
  plot.bytXUnits = plot.bytXDataUnits = plot.bytSavedXUnits = DefaultPlotXUnits(dist_units);
  // The size of a foot in kilometres for unit 4, otherwise in nautical miles: 10000 feet come to
  // about 3.048 or 1.646.
  plot.dblXUnitFactor = plot.bytXUnits == 4 ? 1 / kFeetPerMetre / 1000 : 1 / kFeetPerNauticalMile;
  plot.dblXLeft = plot.dblXRight = plot.dblXInc = 0;
  plot.bytXScale = 0;
  for (int axis = 1; axis <= 2; ++axis)
    plot.dblYTop[axis] = plot.dblYBottom[axis] = plot.dblYInc[axis] = 0;
  plot.bytY1Units = plot.bytY2Units = 0;
  plot.bytY1Scale = plot.bytY2Scale = 0;
  plot.bytY1Kind = plot.bytY2Kind = 0;
  plot.bytPlotKind = plot.bytPlotKind2 = 0;
  plot.bytYAxisCount = 0;
  plot.sngY1AxisX = 0;
  plot.bytTraceCount = plot.bytVorTraceCount = 1;
  plot.bytCurTrace = 1;
  plot.bytUserAnalyzeAs = 0;
  plot.bytVorFlightType = 0;
  // Stops at 4, so slot 5 keeps its values for these members, while the legend and colour loops
  // reach 5.
  for (int trace = 1; trace <= kMaxTraces; ++trace) {
    plot.bytTraceAxis[trace] = 0;
    plot.bytTraceOn[trace] = 0;
    plot.bytTraceOutput[trace] = 0;    // CDI Digital
    plot.bytTraceComponent[trace] = 2; // Total
    plot.bytTraceFilter[trace] = 1;    // Low Pass
    plot.bytTraceSignal[trace] = 0;    // Course
    plot.bytTracePathCorr[trace] = 0;
    plot.bytTraceScaleCode[trace] = plot.bytTraceAuxCode[trace] = 0;
    for (TraceDoubles* values :
         {&plot.dblTraceCrsWidth, &plot.dblTraceCrsModBal, &plot.dblTraceCrsSBOPhase,
          &plot.dblTraceClrWidth, &plot.dblTraceClrModBal, &plot.dblTraceClrSBOPhase,
          &plot.dblTraceClrCrsSep, &plot.dblTraceCaptureAng})
      (*values)[trace] = 0;
  }
  // Red, blue, green, magenta, and orange for the Other trace; all solid.
  constexpr int32_t kColors[] = {0xFF, 0xFF0000, 0xC000, 0xFF00FF, 0x80FF};
  // Parallel to kColors, entry by entry. Only this code is written to the files, not the colour
  // value.
  constexpr uint8_t kColorCodes[] = {0, 1, 2, 3, 8};
  for (int trace = 1; trace <= 5; ++trace) {
    // Red sits in the lowest byte: 0x80FF is red 255 with green 128.
    plot.lngTraceColor[trace] = kColors[trace - 1];
    plot.bytTraceColor[trace] = kColorCodes[trace - 1];
    plot.bytTraceStyle[trace] = 0;
  }
  // Unlike the trace and axis arrays, index 0 is in use here.
  for (int zone = 0; zone <= 5; ++zone)
    plot.dblAlignBias[zone] = 0;
  // The plan-view options the scenario file carries with its other parameters.
  plot.bytDarkOnWhite = 0;
  plot.bytShowDirLine = plot.bytShowCompass = plot.bytShowArrows = plot.bytShowRunway = 1;
  plot.strRwyDesig = "";
}

std::string PlotParamsBlock(const PlotSettings& p) {
  std::string out;
  AppendLine(out, kHeader);
  AppendHeadLines(p, out);
  AppendLine(out, XAxisLine(p));
  // The sixth field holds the place of Y axis 1. A marker resolved while reading is written back
  // as the left end's number, not as 999999.
  AppendLine(out, YAxisLine(p, 1) + " " +
                      PadToWidth(FormatSingleWithPattern(p.sngY1AxisX, "#####0.000"), 15));
  AppendLine(out, YAxisLine(p, 2));
  // Must run exactly as often as the count on the X-axis line says, because readers and rewriter
  // derive the block's length from it.
  for (int i = 1; i <= p.bytTraceCount; ++i) {
    AppendLine(out, TraceStyleLine(p, i, " 0 "));
    AppendLine(out, TraceDefinitionLine(p, i));
    AppendLine(out, NumberIn(p.dblTraceCrsWidth[i], "#######0.00", 10) + " " +
                        NumberIn(p.dblTraceCrsModBal[i], "######0.00#", 10) + " " +
                        NumberIn(p.dblTraceCrsSBOPhase[i], "########0.00", 10));
    AppendLine(out, NumberIn(p.dblTraceClrWidth[i], "#######0.00", 10) + " " +
                        NumberIn(p.dblTraceClrModBal[i], "######0.00#", 10) + " " +
                        NumberIn(p.dblTraceClrSBOPhase[i], "########0.00", 10) + " " +
                        NumberIn(p.dblTraceClrCrsSep[i], "######0.00#", 10) + " " +
                        NumberIn(p.dblTraceCaptureAng[i], "######0.00#", 10));
  }
  return out;
}

std::string PlotParamFileText(const PlotSettings& p, uint8_t signal_unit) {
  std::string out;
  AppendHeadLines(p, out);
  // ReadPlotParamFileAt recognises this sixth field by counting fields.
  AppendLine(out, XAxisLine(p) + " " + Code(p.bytVorFlightType, 3));
  // Both kinds go on both Y-axis lines, where the block form has the axis place on the first. The
  // lines of the two forms are therefore not interchangeable.
  const std::string kinds = JoinItems({" ", Code(p.bytY1Kind, 3), " ", Code(p.bytY2Kind, 3)});
  AppendLine(out, YAxisLine(p, 1) + kinds);
  AppendLine(out, YAxisLine(p, 2) + kinds);
  for (int i = 1; i <= p.bytTraceCount; ++i) {
    AppendLine(out, TraceStyleLine(p, i, " 0"));
    AppendLine(out, TraceDefinitionLine(p, i));
  }
  // Comes after the trace lines, so the reader reaches it only if the trace count matches the
  // lines written.
  AppendLine(out, Code(signal_unit, 2));
  return out;
}

std::filesystem::path PlotParamFile(const std::filesystem::path& scenario_file) {
  const std::string name = scenario_file.filename().string();
  // The name a.b.dat gives a.ppp. Without a dot find returns npos and substr keeps the whole name.
  return scenario_file.parent_path() / (name.substr(0, name.find('.')) + ".ppp");
}

std::string WritePlotParamsBlock(const std::filesystem::path& strFile, const PlotSettings& plot,
                                 uint8_t signal_unit) {
  std::string reason;
  if (!WriteFileAtomically(PlotParamFile(strFile), PlotParamFileText(plot, signal_unit), reason))
    return reason;
  return {};
}

void ReadPlotParamsBlock(BlockCursor& block, PlotSettings& plot) { ReadBlock(block, plot, true); }

void ReadPlotParamsBlockAlt(BlockCursor& block, PlotSettings& plot) {
  ReadBlock(block, plot, false);
}

void ReadPlotParamFile(const std::filesystem::path& scenario_file, PlotSettings& plot,
                       RunSettings& run, uint8_t& signal_unit) {
  ReadPlotParamFileAt(PlotParamFile(scenario_file), plot, run, signal_unit);
}

void ReadPlotParamFileAt(const std::filesystem::path& ppp_file, PlotSettings& p, RunSettings& run,
                         uint8_t& signal_unit) {
  const std::optional<std::vector<std::string>> lines = ReadTextLines(ppp_file);
  if (!lines) {
    run.bytScaleUpdate |= 1;
    return;
  }
  BlockCursor file{*lines};
  // Titles are taken over whatever bytPlotFlags says, unlike in ReadBlock.
  if (!file.AtEnd())
    p.strPlotTitle1 = QuotedText(file.Next());
  if (!file.AtEnd())
    p.strPlotTitle2 = QuotedText(file.Next());
  if (!file.AtEnd())
    ReadDateLine(file.Next(), p);
  if (!file.AtEnd())
    p.strPlotRemarks = QuotedText(file.Next());
  if (!file.AtEnd()) {
    const std::string& line = file.Next();
    ReadXAxisLine(line, p);
    p.bytVorTraceCount = p.bytTraceCount;
    if (Fields(line) > 5)
      p.bytVorFlightType = Byte(line, 6);
  }
  for (int axis = 1; axis <= 2 && !file.AtEnd(); ++axis) {
    const std::string& line = file.Next();
    ReadYAxisLine(line, axis, p);
    // Read from both lines, so the second Y-axis line wins where they differ.
    if (Fields(line) > 5)
      p.bytY1Kind = Byte(line, 6);
    if (Fields(line) > 6)
      p.bytY2Kind = Byte(line, 7);
  }
  for (int i = 1; i <= p.bytTraceCount; ++i) {
    if (!file.AtEnd())
      ReadTraceStyleLine(file.Next(), i, p);
    if (!file.AtEnd())
      ReadTraceDefinitionLine(file.Next(), i, p);
  }
  if (!file.AtEnd()) {
    const uint8_t unit = Byte(file.Next(), 1);
    // Checked before it is stored, so a refused unit leaves signal_unit alone, although the plot
    // settings are already replaced.
    if (unit != 1 && unit != 2)
      RaiseRunTimeError(kErrInvalidArgument);
    signal_unit = unit;
  }
  // Clears bit 0 only and keeps the other bits. It stands last so that a raised error leaves the
  // request for default scales in place.
  run.bytScaleUpdate &= static_cast<uint8_t>(~1u);
}

} // namespace tessaly
