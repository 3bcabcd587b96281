// The number of flight points of a level run: the ground distance between the two elevation
// angles at the flight altitude, stepped by the linear step.
#pragma once

#include <cstdint>
#include <optional>

#include "common/records_settings.h"

namespace tessaly {

constexpr int32_t kMaxLevelRunPoints = 999;

// 1 when an elevation or the step is 0; nothing when the count cannot be computed (an
// elevation whose tangent is near 0 puts the ground distance beyond any count).
std::optional<int32_t> CountLevelRunPoints(const RunSettings& run);

} // namespace tessaly
