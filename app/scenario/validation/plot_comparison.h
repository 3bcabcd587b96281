// The self-validation's test of a run: the plot-point file a case gives now against the
// reference plot-point file stored with the case, column by column within tolerances that
// suit each kind of value.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "common/records_settings.h"

namespace tessaly {

struct PlotComparison {
  std::string reason; // empty when the two files agree
  bool differ = false;
};

// Absolute tolerance of one trace column of quantity `output_type` (bytTraceOutput): CDI
// values 0.01, the flag 0.1, a signal strength 0.001 on a localizer but 2 on a glide
// slope, whose strengths are larger numbers; any other quantity must match exactly.
double TraceTolerance(uint8_t output_type, uint8_t navaid_type);
// The tolerance of a column under the unit heading `unit`: angles 0.01 degrees, lengths
// 0.1 ft or m, ranges 0.02 nmi; nothing when the heading names no unit column.
std::optional<double> UnitTolerance(const std::string& unit);

// Compares `<folder>/<base>_DOS.pts` (the reference) with `<folder>/<base>.pts`, base being
// `name` up to its first dot; a name without a dot, or starting with one, is not compared.
// Fields are split at blanks and read with a decimal point in single precision. Up to
// `traces` differences in unit columns are forgiven over the whole file; a missing or
// truncated file is a difference, never a pass.
PlotComparison ComparePlotFiles(const std::filesystem::path& folder, const std::string& name,
                                uint8_t navaid_type, const TraceBytes& trace_outputs);

} // namespace tessaly
