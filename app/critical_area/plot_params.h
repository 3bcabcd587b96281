// The settings behind the critical-area plot parameters dialog as plain code: the titles
// each plot kind starts from, the words of the toggle boxes, the checks OK makes before it
// takes anything, and the two small files of the scratch folder (the last titles and
// scales, and one remembered zoom).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/records_settings.h"

namespace tessaly {

// The six critical-area scale values in the dialog's box order: X left, right, increment,
// Y bottom, top, increment.
using CritScales = std::array<double, 6>;
CritScales CritScaleValues(const PlotSettings& plot);
void SetCritScaleValues(PlotSettings& plot, const CritScales& scales);
// A scale value as its box shows it ("####0.0##", the locale's separator).
std::string CritScaleText(double value);

// The unit factor for the display unit and the titles of the current plot kind.
void SetupPlotterForm(int FormSwitch, RunSettings& run, PlotSettings& plot);

// "Offset", "Height", "Rotation"; empty for another value (the box keeps its text).
std::string AllowErrParamWord(int param);
// "Default" for 0, "Manual" otherwise.
std::string ScaleModeWord(int mode);

// Only these characters reach a scale or toggle box by typing.
bool ScaleBoxCharAllowed(char c);
// The box's separators turned to the locale's: "," to "." when it uses a point, else the
// other way.
std::string SwapToLocaleSeparator(std::string text, bool decimal_is_point);
// The first "[deg]" becomes the degree sign (Windows-1252), the rest stays as typed.
std::string ReplaceFirstDegreeTag(std::string text);
// A slider's percent label: value * 100 / full, "##0" then "%".
std::string SliderPercentText(int value, int full);

// What OK needs before it may apply: every number box a number (or empty), no zero
// increment, and every axis with a range of its own (its limits not both 0, the unset range):
// two different ends, the right (top) one typed. An axis may run downwards (0 to -120 dB),
// with an increment of either sign.
struct PlotParamNumbers {
  std::array<std::string, 6> scales; // boxes 4 to 9
  std::string base;                  // the N% base value
  std::string objX, objY;            // boxes 16 and 17
};
struct PlotParamProblem {
  int box = -1; // txtInData index; 100 for the base value
  std::string message;
};
std::optional<PlotParamProblem> CheckPlotParamNumbers(const PlotParamNumbers& numbers);
// "X Left" ... "Y Increment" for the scale boxes 4 to 9, as the dialog's messages name them.
std::string ScaleBoxName(int box);
// What a scale box takes, said when a key it cannot take is pressed.
std::string ScaleBoxTakes(int box);
// A box's number by the locale, 0 for an empty box; nothing when it is no number.
std::optional<double> ScaleBoxNumber(const std::string& text);

// plotparms.ini: boxes 0 to 9, then the parameter word and the two scale-mode words.
struct PlotParmsBoxes {
  std::array<std::string, 10> texts;
  std::string parameter, xMode, yMode;
};
std::vector<std::string> PlotParmsIniLines(const PlotParmsBoxes& boxes);
// Takes the lines back into the boxes as far as the file goes (false when it is short);
// the mode words set the scale modes ignoring case, another word leaves the mode.
bool ReadPlotParmsIni(const std::vector<std::string>& lines, PlotParmsBoxes& boxes, uint8_t& xMode,
                      uint8_t& yMode);

// ZoomMem.tmp: the six scale box texts, trimmed, without quotes. Reading fills the boxes,
// trimmed, as far as the file goes (false when it is short).
std::vector<std::string> ZoomMemLines(const std::array<std::string, 6>& scales);
bool ReadZoomMem(const std::vector<std::string>& lines, std::array<std::string, 6>& scales);

} // namespace tessaly
