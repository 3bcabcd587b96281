// The flight editor's commands on the profile file, as plain functions its buttons call
// once the window's values are in the run settings and the path is chosen: Generate
// writes the complete file, Save the parameters alone, New empties the grid. A file is
// written whole or not at all; what went wrong is shown on the message dialog.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "common/records_settings.h"
#include "navaid/user_flight_generation.h"

namespace tessaly {

inline constexpr const char* kCheckAllParameters = "Error - Check all Parameters";
inline constexpr const char* kMustRegenerate = "Flight must be Re-generated";
inline constexpr const char* kSelectParametersView =
    "Select 'View in Grid: Parameters' to Generate";

// The path with `extension` appended unless its last four characters, upper-cased, are
// ".FLT" (Generate appends ".flt", Save ".FLT").
std::string WithProfileExtension(const std::string& path, std::string_view extension);

// Generate and Save work on the waypoints only: false, after saying so, in the Generated
// Points view.
bool RequireParametersView(bool parameters_view_selected);

// Fewer than two waypoints: "Must give at least two waypoints" (mailbox code "3").
// Otherwise the generated block and the parameter block as one file; true when written.
// A flight that needed more points than the file holds is written cut, and the user told.
bool GenerateUserFlight(const std::filesystem::path& path, const UserFlightGrid& rows,
                        RunSettings& run);

// The parameters-only form, replacing whatever the file held, then "Flight must be
// Re-generated" when the waypoints would generate. Nothing is written without a complete
// row 1. True when the file was written.
bool SaveUserFlight(const std::filesystem::path& path, const UserFlightGrid& rows,
                    RunSettings& run);

// New: 100 empty waypoint rows.
void ClearPointGrid(UserFlightGrid& rows);

} // namespace tessaly
