// Takes the per-zone alignment biases out of the plotted approach trace and puts them
// back before the analysis, so the plot shows the structure around the zone means.
#pragma once

#include <cstdint>
#include <vector>

#include "common/shared_state.h"

namespace tessaly {

// Computes the biases of the trace's points lngCount - 1 down to 1 (point 0 is not used),
// stores them in dblAlignBias(0 To 5) and subtracts them from Y in place. Reads the main
// window's offset label through OffsetLabelVisible(). A count beyond the arrays changes
// nothing.
void RemoveAlignmentBiases(std::vector<float>& X, std::vector<float>& Y, int32_t lngCount,
                           SharedState& state);
// Adds the stored biases back with the same zones.
void RestoreAlignmentBiases(std::vector<float>& X, std::vector<float>& Y, int32_t lngCount,
                            SharedState& state);

// The alignment bias taken out of trace 1 (dblAlignBias(5), in the trace's own unit) in the
// microamperes the analysis gives its figures in.
double RemovedAlignmentInMicroamperes(const SharedState& state);

} // namespace tessaly
