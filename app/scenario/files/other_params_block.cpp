#include "scenario/files/other_params_block.h"

#include <cmath>

#include "common/atomic_file.h"
#include "common/number_text.h"
#include "common/platform_hooks.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/text_lines.h"
#include "scenario/files/dat_writer_lines.h"

namespace tessaly {
namespace {

constexpr const char* kHeader = "OP  Veltrane Other Parameters";
constexpr int32_t kRunningProgramBits = kStateComputing | kStateStopRequested;

// A text between double quotes: the readers take what stands between the first pair, so a
// double quote inside it cannot be written. Such a text is refused, naming the line, the
// item and the text, and the old file stays.
std::string Quoted(const std::string& text, int width, const char* what, int line, int item) {
  if (text.find('"') != std::string::npos)
    throw ScenarioWriteFailure("The " + std::string(what) + " \"" + TrimBlanks(text) +
                               "\" holds a double quote, which the scenario file's " +
                               "other-parameter block (line " + std::to_string(line) + ", item " +
                               std::to_string(item) +
                               ") keeps between double quotes and cannot hold: choose another " +
                               std::string(what) + " in Other Parameters");
  std::string quoted(1, '"');
  quoted += text;
  quoted += '"';
  return PadToWidth(quoted, width);
}

// A number right-aligned in its column. One too wide for it is not cut: it is written
// whole, after a blank unless it opens the line or follows one, and the reader, splitting
// at blanks, takes it as it stands.
std::string Column(const std::string& text, int width, bool after_blank = false) {
  const auto length = static_cast<int>(text.size());
  if (length < width || (after_blank && length == width))
    return PadToWidth(text, width);
  return after_blank ? text : " " + text;
}

std::string NumberColumn(double value, std::string_view mask, int width, bool after_blank = false) {
  return Column(FormatWithPattern(value, mask), width, after_blank);
}

// The free number form: a blank for a number that is not negative, the number with the
// digits it needs, one blank after it.
std::string FreeNumber(double value) {
  std::string text(value < 0 ? 0 : 1, ' ');
  text += WriteGeneralNumber(value);
  text += ' ';
  return text;
}

// The runway heading with the panel's two decimals. Beyond seven digits the single's text
// need not read back to the same single, and each save would move it again: such a heading
// is written in full instead.
std::string HeadingItem(float value) {
  const std::string text = FormatSingleWithPattern(value, "###0.00");
  if (!std::isfinite(value) ||
      FormatSingleWithPattern(static_cast<float>(ReadLocaleNumber(text)), "###0.00") == text)
    return Column(text, 10, true);
  return WriteGeneralNumber(value);
}

// A length held in the display unit, written in feet after the panel's two decimals.
std::string FeetItem(float value, double feet_per_unit) {
  const std::string shown = FormatSingleWithPattern(value, "###0.00");
  // Beyond seven digits the shown text need not read back to the same single: the length
  // is then written as it is held, so that a save does not move it again.
  const double held = ReadLocaleNumber(shown);
  if (std::isfinite(value) && FormatSingleWithPattern(static_cast<float>(held), "###0.00") != shown)
    return FreeNumber(static_cast<double>(value) * feet_per_unit);
  return FreeNumber(held * feet_per_unit);
}

// The leading number of an item, saved under either locale.
double ItemNumber(const std::string& text) { return ReadLeadingScenarioNumber(text); }

double Field(std::string line, int index) { return ItemNumber(GetField(line, index, " ")); }

bool IsHeader(const std::string& line) { return line.rfind("OP  ", 0) == 0; }

} // namespace

std::string OtherParamsBlock(const SharedState& shared) {
  const IterSettings& iter = shared.udtIterSettings;
  const PlotSettings& plot = shared.udtPlotSettings;
  const ScenarioRecord& scenario = shared.udtScenario;
  const double f = shared.udtRunSettings.dblFeetPerUnit;
  std::string block;
  AppendLine(block, kHeader);
  AppendLine(block,
             NumberColumn(shared.lngStateBits, "########0", 10, true) +
                 NumberColumn(iter.bytAnalysisOptions, "##0", 5) +
                 NumberColumn(iter.intItOptions, "####0", 7) +
                 Quoted(iter.strSecondaryDelimiter.Padded(), 9, "secondary delimiter", 2, 4) +
                 NumberColumn(iter.dblRestrictNear, "######.000", 12) +
                 NumberColumn(iter.dblRestrictFar, "######.000", 12));
  AppendLine(block,
             NumberIn(plot.bytDarkOnWhite, "##0", 5) + NumberIn(plot.bytShowDirLine, "##0", 5) +
                 NumberIn(plot.bytShowCompass, "##0", 5) + NumberIn(plot.bytShowArrows, "##0", 5) +
                 NumberIn(plot.bytShowRunway, "##0", 5) +
                 Quoted(plot.strRwyDesig.Padded(), 5, "runway designator", 3, 6));
  // A negative number has no sign blank of its own: without one the width would join the
  // heading before it and be lost on reading.
  const std::string width_item = FeetItem(scenario.RunwayWidth, f);
  const std::string width = width_item.front() == '-' ? " " + width_item : width_item;
  // Point C is held in feet, as the flight dialog and the tolerance evaluation take it.
  AppendLine(block, FeetItem(scenario.IlsPointCDistance, 1.0) +
                        HeadingItem(scenario.RunwayHeadingDeg) + width);
  return block;
}

std::string ReplaceOtherParamsBlock(const std::string& file_bytes, const std::string& block) {
  const std::vector<std::string> lines = SplitTextLines(file_bytes);
  std::string out;
  std::size_t i = 0;
  for (; i < lines.size() && !IsHeader(lines[i]); ++i)
    AppendLine(out, lines[i]);
  if (i < lines.size())
    i += 4; // the old header and its three value lines
  out += block;
  for (; i < lines.size(); ++i)
    AppendLine(out, lines[i]);
  return out;
}

void AddOtherParmsToDatFile(const std::string& strFile, SharedState& shared) {
  const uint8_t navaid = shared.udtScenario.NavaidType;
  if (navaid == kNavaidVor || navaid == kNavaidTacan || strFile.empty())
    return;
  const std::filesystem::path path(strFile);
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(path, ignored))
    return;
  const auto fail = [&](const std::string& reason) {
    ShowPlatformMessageBox("'" + reason + "' in AddOtherParmsToDatFile");
  };
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes)
    return fail(strFile + " cannot be read");
  // temp.ddd takes the file's name in one step: there is no moment without a scenario file,
  // and a file the user marked read-only is refused, as every save refuses it.
  std::string block;
  try {
    block = OtherParamsBlock(shared);
  } catch (const ScenarioWriteFailure& refused) {
    return fail(refused.what());
  }
  std::string reason;
  if (!WriteFileThrough(path, path.parent_path() / "temp.ddd",
                        ReplaceOtherParamsBlock(*bytes, block), reason))
    fail(reason);
}

void ReadOtherParamsBlock(const std::array<std::string, 3>& lines, SharedState& shared) {
  IterSettings& iter = shared.udtIterSettings;
  PlotSettings& plot = shared.udtPlotSettings;
  ScenarioRecord& scenario = shared.udtScenario;

  const std::string& options = lines[0];
  const auto stored_bits = static_cast<int32_t>(std::lrint(Field(options, 1)));
  shared.lngStateBits =
      (stored_bits & ~kRunningProgramBits) | (shared.lngStateBits & kRunningProgramBits);
  iter.bytAnalysisOptions = CheckedByte(std::lrint(Field(options, 2)));
  iter.intItOptions = CheckedInteger(std::lrint(Field(options, 3)));
  const std::size_t open = options.find('"');
  const std::size_t close = open == std::string::npos ? open : options.find('"', open + 1);
  if (close != std::string::npos) {
    iter.strSecondaryDelimiter = options.substr(open + 1, close - open - 1);
    const std::string after = options.substr(close + 1);
    iter.dblRestrictNear = Field(after, 1);
    iter.dblRestrictFar = Field(after, 2);
  }

  const std::string& style = lines[1];
  plot.bytDarkOnWhite = CheckedByte(std::lrint(Field(style, 1)));
  plot.bytShowDirLine = CheckedByte(std::lrint(Field(style, 2)));
  plot.bytShowCompass = CheckedByte(std::lrint(Field(style, 3)));
  plot.bytShowArrows = CheckedByte(std::lrint(Field(style, 4)));
  plot.bytShowRunway = CheckedByte(std::lrint(Field(style, 5)));
  std::string style_line = style;
  std::string designator = GetField(style_line, 6, " ");
  plot.strRwyDesig = StripQuotes(designator);

  const double f = shared.udtRunSettings.dblFeetPerUnit;
  const std::string& runway = lines[2];
  scenario.IlsPointCDistance = static_cast<float>(Field(runway, 1));
  scenario.RunwayHeadingDeg = static_cast<float>(Field(runway, 2));
  // The feet of the file are divided whole: through a single they would lose the digits
  // that bring the width back to the hundredths it was saved with.
  scenario.RunwayWidth = static_cast<float>(Field(runway, 3) / f);
}

} // namespace tessaly
