// The flight editor's boxes as plain functions: the names of coordinate systems and
// reference variables, the grid's headers, the unit labels, and taking the typed values
// into the run and plot settings.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/records_settings.h"

namespace tessaly {

// "Cartesian", "Spherical", "Cylindrical"; "" for another code.
std::string CoordSystemText(uint8_t coord_sys);
// "X", "Y", "Z"; "Rho", "Theta", "Phi"; "Rho", "Phi", "Z"; "" beyond.
std::string ReferenceVariableText(uint8_t coord_sys, uint8_t ref_var);
// The reference variables offered for the system box's text, told apart by its second
// letter: "a" Cartesian, "p" spherical, any other cylindrical.
std::vector<std::string> ReferenceVariableChoices(const std::string& system_text);

// The grid's format string: column 0 without a title, then the three titles padded to set
// the widths. The Generated Points view has Cartesian feet whatever the system; "" for the
// Parameters view of a system the program does not know (the headers stay).
std::string PointGridFormat(bool generated_points_view, uint8_t coord_sys);

// "ft", "m", "nmi" for display units 0 to 2, "" otherwise.
std::string DistanceUnitLabel(uint8_t dist_units);
// The increment's unit: "deg" for an angular reference variable, else "ft" in feet and
// "m" for any other display unit.
std::string IncrementUnitLabel(uint8_t coord_sys, uint8_t ref_var, uint8_t dist_units);
// The ground speed in the other common unit, under the velocity box: knots for ft/s, ft/s
// for every other unit; "" while the box holds no number.
std::string AlternateVelocityText(const std::string& box_text, uint8_t speed_units,
                                  double speed_to_ft_per_s);

// The texts of boxes 0 to 6 (name, system, reference variable, X offset, Y offset,
// increment, velocity) and the selected "Analyze As" option (0 none, 1 to 3).
struct FlightBoxTexts {
  std::array<std::string, 7> boxes;
  int analyze_as = 0;
};

// Takes the boxes into the settings: the bare name (or "NoName") into strUserFlightFile,
// the reference variable and the plot's X axis, the offsets, the speed, the system and the
// increment. A number box that holds no number keeps its field; the captions of such
// boxes are returned.
std::vector<std::string> TakeFlightParams(const FlightBoxTexts& texts, RunSettings& run,
                                          PlotSettings& plot);
// What the user is told about the captions TakeFlightParams returned.
std::string NotANumberMessage(const std::vector<std::string>& captions);

} // namespace tessaly
