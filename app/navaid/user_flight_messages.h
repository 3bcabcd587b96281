// The flight editor's messages on the program-wide message dialog, with its middle OK.
#pragma once

#include <string>

namespace tessaly {

void ShowUserFlightMessage(const std::string& text);

// "Must give at least two waypoints" (msgNeedTwoWaypoints).
void ShowNeedTwoWaypoints();

} // namespace tessaly
