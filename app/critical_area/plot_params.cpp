/*
 * Holds the rules of the plot parameters dialog apart from any window: default titles by plot kind
 * and unit, texts for its boxes, number checks and the line formats of two small files. Box texts
 * travel as strings and become numbers through ScaleBoxNumber, on which CheckPlotParamNumbers
 * builds its verdict. The scale values keep one order throughout, three for X and then three for
 * Y, and box numbers 4 to 9 map onto it. The functions for the files work on lines only and leave
 * opening and saving to the caller.
 */
#include "critical_area/plot_params.h"

#include <algorithm>
#include <cctype>

#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "critical_area/plot_setup.h"

namespace tessaly {

// The order here and the indexes in SetCritScaleValues must change together, or a value taken out
// would go back into another field.
CritScales CritScaleValues(const PlotSettings& plot) {
  return {plot.dblCritXLeft,   plot.dblCritXRight, plot.dblCritXInc,
          plot.dblCritYBottom, plot.dblCritYTop,   plot.dblCritYInc};
}

void SetCritScaleValues(PlotSettings& plot, const CritScales& scales) {
  plot.dblCritXLeft = scales[0];
  plot.dblCritXRight = scales[1];
  plot.dblCritXInc = scales[2];
  plot.dblCritYBottom = scales[3];
  plot.dblCritYTop = scales[4];
  plot.dblCritYInc = scales[5];
}

std::string CritScaleText(double value) { return FormatWithPattern(value, "####0.0##"); }

// The unit factor is set for units 0 to 2 whatever the plot kind; another unit leaves the old
// factor in place. FormSwitch then picks the titles: 0 and 1 share the result titles, 2 has its
// own, and other values get the distance titles.
void SetupPlotterForm(int FormSwitch, RunSettings& run, PlotSettings& plot) {
  const int unit = run.bytDistUnits;
  std::string tag;
  switch (unit) {
  case 0:
    run.dblFeetPerUnit = 1;
    tag = "(Ft)";
    break;
  case 1:
    run.dblFeetPerUnit = 3.28083989501;
    tag = "(m)";
    break;
  case 2:
    run.dblFeetPerUnit = 6076;
    tag = "(nmi)";
    break;
  default:
    break;
  }
  // Beyond unit 2 the tag is empty, so titles that would end in it are left as they are.
  const bool known_unit = unit <= 2;
  if (FormSwitch == 0 || FormSwitch == 1) {
    if (!known_unit)
      return;
    SetResultPlotTitles(plot, tag);
  } else if (FormSwitch == 2) {
    if (unit == 0)
      plot.strCritXTitle = "Setback From Threshold (ft)";
    else if (unit == 1)
      plot.strCritXTitle = "Setback From Threshold (m)";
    plot.strCritYTitle = "Dynamic Error (% Tolerance)";
  } else if (known_unit) {
    plot.strCritXTitle = "Distance From Threshold" + tag;
    plot.strCritYTitle = "Distance From Runway Centerline" + tag;
  }
}

std::string AllowErrParamWord(int param) {
  switch (param) {
  case 0:
    return "Offset";
  case 1:
    return "Height";
  case 2:
    return "Rotation";
  default:
    return "";
  }
}

std::string ScaleModeWord(int mode) { return mode == 0 ? "Default" : "Manual"; }

bool ScaleBoxCharAllowed(char c) {
  // Backspace arrives as a character like the digits, so it has to be let through for typing to be
  // corrected.
  return c == '\b' || c == ',' || c == '-' || c == '.' || c == '/' || (c >= '0' && c <= '9');
}

std::string SwapToLocaleSeparator(std::string text, bool decimal_is_point) {
  const char from = decimal_is_point ? ',' : '.';
  const char to = decimal_is_point ? '.' : ',';
  // Replaces each occurrence, not just the first: with a point as the separator, "2,5" becomes
  // "2.5".
  std::replace(text.begin(), text.end(), from, to);
  return text;
}

std::string ReplaceFirstDegreeTag(std::string text) {
  const auto at = text.find("[deg]");
  if (at == std::string::npos)
    return text;
  std::string result(text, 0, at);
  result.push_back('\xB0');
  // The 5 is the length of "[deg]". "10[deg] [deg]" keeps its second tag, as the search is not
  // repeated.
  result.append(text, at + 5, std::string::npos);
  return result;
}

std::string SliderPercentText(int value, int full) {
  // The cast comes first so that product and quotient are worked out as doubles: 1 of 3 gives
  // 33.33 and not a whole-number division.
  return FormatWithPattern(static_cast<double>(value) * 100 / full, "##0") + "%";
}

// An empty box and a typed 0 give the same result, so a caller to whom the difference matters has
// to look at the text as well.
std::optional<double> ScaleBoxNumber(const std::string& text) {
  const std::string trimmed = TrimBlanks(text);
  if (trimmed.empty())
    return 0.0;
  try {
    return ReadLocaleNumber(trimmed);
  } catch (const RunTimeError&) {
    return std::nullopt;
  }
}

std::string ScaleBoxName(int box) {
  static const std::array<const char*, 6> names{"X Left",   "X Right", "X Increment",
                                                "Y Bottom", "Y Top",   "Y Increment"};
  // Box 4 is index 0 and box 9 index 5; the range test guards the array against other box numbers.
  return box >= 4 && box <= 9 ? names[static_cast<size_t>(box - 4)] : "";
}

std::string ScaleBoxTakes(int box) {
  return ScaleBoxName(box) +
         " takes a number: digits, a minus sign and the decimal separator, or a length "
         "followed by f, m or n.";
}

// Stops at the first problem and returns its box number with the message. The boxes are all read
// as numbers first, so the comparison of the limits below works on valid values only.
std::optional<PlotParamProblem> CheckPlotParamNumbers(const PlotParamNumbers& numbers) {
  CritScales values{};
  for (int i = 0; i < 6; ++i) {
    const auto value = ScaleBoxNumber(numbers.scales[static_cast<size_t>(i)]);
    if (!value)
      return PlotParamProblem{4 + i, ScaleBoxName(4 + i) + " is not a number."};
    values[static_cast<size_t>(i)] = *value;
  }
  if (!ScaleBoxNumber(numbers.base))
    return PlotParamProblem{100, "The base value for the N% plot is not a number."};
  if (!ScaleBoxNumber(numbers.objX))
    return PlotParamProblem{16, "The object's X(SB) is not a number."};
  if (!ScaleBoxNumber(numbers.objY))
    return PlotParamProblem{17, "The object's Y(OS) is not a number."};
  // Axis 0 takes values 0 to 2 from boxes 4 to 6, axis 1 values 3 to 5 from boxes 7 to 9; hence
  // the steps of 3.
  for (int axis = 0; axis < 2; ++axis) {
    const double low = values[static_cast<size_t>(3 * axis)];
    const double high = values[static_cast<size_t>(3 * axis + 1)];
    const double inc = values[static_cast<size_t>(3 * axis + 2)];
    const std::string name = axis == 0 ? "X" : "Y";
    // Both limits 0 is the unset range that asks for the default scale.
    if (low == 0 && high == 0)
      continue;
    if (low == high)
      return PlotParamProblem{4 + 3 * axis,
                              "The two " + name + " limits are equal: the axis has no length."};
    // An axis may run either way (the magnitude study's default runs from 0 down to -120).
    // An empty left (bottom) box is 0, as it always was; an empty right (top) box would read
    // as 0 as well and give the axis an end nobody typed.
    const int highBox = 5 + 3 * axis;
    // Only the text can show this case. Left "-2000" with an empty right box reads as -2000 and 0,
    // which passes the test for equal limits.
    if (TrimBlanks(numbers.scales[static_cast<size_t>(highBox - 4)]).empty())
      return PlotParamProblem{
          highBox, ScaleBoxName(highBox) + " is empty: it takes a number other than " +
                       ScaleBoxName(highBox - 1) + ", or both empty for the default scale."};
    // An axis with both limits 0 has already been skipped, so its increment may be 0. Otherwise
    // either sign will do.
    if (inc == 0)
      return PlotParamProblem{6 + 3 * axis, "The " + name + " increment cannot be 0."};
  }
  return std::nullopt;
}

namespace {

// Takes off at most one quote at either end, then trims again for blanks that stood inside the
// quotes. The second emptiness test is needed for a line that is a single quote, which the first
// step leaves empty.
std::string Unquoted(const std::string& line) {
  std::string text = TrimBlanks(line);
  if (!text.empty() && text.front() == '"')
    text.erase(0, 1);
  if (!text.empty() && text.back() == '"')
    text.pop_back();
  return TrimBlanks(text);
}

std::string Quoted(const std::string& text) {
  std::string line(1, '"');
  line.append(TrimBlanks(text));
  line.push_back('"');
  return line;
}

void ReadModeWord(const std::string& word, uint8_t& mode) {
  std::string lower = word;
  // The lambda takes an unsigned char because std::tolower is undefined for negative values, which
  // bytes above 127 can be where char is signed.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "default")
    mode = 0;
  else if (lower == "manual")
    mode = 1;
}

} // namespace

std::vector<std::string> PlotParmsIniLines(const PlotParmsBoxes& boxes) {
  std::vector<std::string> lines;
  for (const auto& text : boxes.texts)
    lines.push_back(Quoted(text));
  // These two lines fill places 10 and 11, which ReadPlotParmsIni passes over. Without them the
  // parameter word would not stand at 12 and the modes at 13 and 14.
  lines.push_back(Quoted("(none)"));
  lines.push_back(Quoted("(none)"));
  lines.push_back(Quoted(boxes.parameter));
  lines.push_back(Quoted(boxes.xMode));
  lines.push_back(Quoted(boxes.yMode));
  return lines;
}

// Fills the boxes while it goes, so a false result does not mean they are untouched. A file of 13
// lines restores the ten texts and the parameter word and leaves both modes as they were.
bool ReadPlotParmsIni(const std::vector<std::string>& lines, PlotParmsBoxes& boxes, uint8_t& xMode,
                      uint8_t& yMode) {
  for (size_t i = 0; i < 15; ++i) {
    if (i >= lines.size())
      return false;
    const std::string text = Unquoted(lines[i]);
    if (i < 10) {
      boxes.texts[i] = text;
    } else if (i == 12) {
      boxes.parameter = text;
    } else if (i == 13) {
      boxes.xMode = text;
      ReadModeWord(text, xMode);
    } else if (i == 14) {
      boxes.yMode = text;
      ReadModeWord(text, yMode);
    }
  }
  return true;
}

std::vector<std::string> ZoomMemLines(const std::array<std::string, 6>& scales) {
  std::vector<std::string> lines;
  for (const auto& text : scales)
    lines.push_back(TrimBlanks(text));
  return lines;
}

bool ReadZoomMem(const std::vector<std::string>& lines, std::array<std::string, 6>& scales) {
  for (size_t i = 0; i < scales.size(); ++i) {
    // With four lines, the first four scales are replaced and the last two keep their text.
    if (i >= lines.size())
      return false;
    // Trimmed, as written: a box text read back is the text that was kept.
    scales[i] = TrimBlanks(lines[i]);
  }
  return true;
}

} // namespace tessaly
