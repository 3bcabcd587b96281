// Taking one block of an array file into an editor grid: the user keeps one array's
// geometry and tries another's feed, or the reverse.
#pragma once

#include <cstdint>

#include "navaid/array_file.h"
#include "navaid/array_grid_editing.h"

namespace tessaly {

// What a pull takes of each element besides its Num and Side (bits of `parts`).
constexpr uint8_t kTakeSpacing = 1;      // X, Y, Z
constexpr uint8_t kTakeDistribution = 2; // CSB and SBO amplitudes and phases
constexpr uint8_t kTakeAll = kTakeSpacing | kTakeDistribution;

// The grid texts after element j of `block` went into row j: Num and Side always; X, Y, Z
// with kTakeSpacing, converted by `coordinate_factor` (block unit to working unit) and
// shown "####0.000"; the four currents as they stand with kTakeDistribution. Every other
// cell keeps its text. Elements beyond the grid's last row are not placed.
GridTexts TakeBlockIntoRows(const ArrayBlock& block, uint8_t parts, double coordinate_factor,
                            GridTexts rows);

} // namespace tessaly
