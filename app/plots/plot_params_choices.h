// The choice boxes of the Plot Parameters dialog: the word each code shows, how a key
// steps it, and the numbers that go with a unit. Plain rules over the shared records.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "common/shared_state.h"

namespace tessaly {

// Bits of `bytPlotFlags` the dialog and the plot window switch.
inline constexpr uint8_t kPlotFlagRemoveBias = 2; // "Remove Alignment Biases From Approach"
inline constexpr uint8_t kPlotFlagAutoTitle = 4;  // "Auto-Titling"

inline constexpr uint8_t kPickedColour = 8;      // a colour chosen in the colour dialog
inline constexpr uint8_t kRecordOtherColour = 7; // "Other" as the shared record's table codes it

std::string ToleranceWord(uint8_t code, bool vor);
uint8_t StepTolerance(uint8_t code, bool vor);
// The analysis category the tolerance box's text stands for: 0 for "(none)" or empty,
// else the code of its word ("VOR Tol." is 1, as the analysis menu codes it).
uint8_t AnalysisCatFromToleranceText(const std::string& text);

std::string XUnitWord(uint8_t code);
// The next X unit: approaches and linear user flights cycle Feet, Meters, Nmi, Km;
// level runs, orbits and angular user flights are in degrees.
uint8_t StepXUnits(uint8_t code, const RunSettings& run);
// Feet to the X unit (0 for degrees).
double XUnitFactor(uint8_t code);
// What the shown X values are multiplied by when the unit steps to `code`; nothing for
// degrees, whose values are not converted.
std::optional<double> ShownXStepFactor(uint8_t code);

std::string ScaleModeWord(uint8_t mode);
uint8_t StepScaleMode(uint8_t mode);

// One Y-unit box: its word, and the top, bottom and increment it fills in (if any).
struct YUnitShown {
  std::string word;
  std::optional<std::array<std::string, 3>> fill;
};
void StepYUnits(bool vor, uint8_t& kind, uint8_t& units);
YUnitShown ShowYUnits(bool vor, uint8_t kind, uint8_t& units);

std::string ColourWord(uint8_t code);
// The colour value (&HBBGGRR) of codes 0 to 6; nothing for a picked colour.
std::optional<int32_t> ColourValue(uint8_t code);
uint8_t StepColour(uint8_t code);

std::string StyleWord(uint8_t code);
uint8_t StepStyle(uint8_t code);

} // namespace tessaly
