#include "plots/trace_data_units.h"

#include <algorithm>

#include "common/records_scenario.h"

namespace tessaly {
namespace {

constexpr double kFullScaleUa = 150;
constexpr double kFullScaleDdmLocalizer = 0.155;
constexpr double kFullScaleDdmGlideSlope = 0.175;
// The plain depth difference (output 1) is divided by the fixed 0.4 where the normalised one
// is referred to the glide slope's 0.8, so its full scale is half as many DDM.
constexpr double kFullScaleDdmGlideSlopeDifference = 0.0875;
constexpr double kFlagMicroamperesToPercentWindow = 0.1;

constexpr uint8_t kFamilyDeviation = 1;
constexpr uint8_t kFamilyFlag = 2;
constexpr uint8_t kOutputDifference = 1;
constexpr uint8_t kOutputFlag = 2;

bool IsIlsNavaid(uint8_t navaid) { return IsLocalizerKind(navaid) || navaid == kNavaidGlideSlope; }

int AxisOfTrace(const PlotSettings& plot, int trace) {
  return plot.bytTraceAxis[trace] == 2 ? 2 : 1;
}

bool OfFamily(uint8_t output, uint8_t family) {
  return family == kFamilyDeviation ? output < kOutputFlag : output == kOutputFlag;
}

// The first trace of the family on the axis whose data unit is `unit` when every trace of
// the family there is in it; 0 when none is or when they differ.
int TraceAllIn(const PlotSettings& plot, int axis, uint8_t family, uint8_t unit) {
  const int traces = std::clamp<int>(plot.bytTraceCount, 1, 4);
  int first = 0;
  for (int trace = 1; trace <= traces; ++trace) {
    if (AxisOfTrace(plot, trace) != axis || !OfFamily(plot.bytTraceOutput[trace], family))
      continue;
    if (plot.bytTraceDataUnits[trace] != unit)
      return 0;
    if (first == 0)
      first = trace;
  }
  return first;
}

} // namespace

double MicroamperesPerDdm(uint8_t navaid, uint8_t trace_output) {
  if (IsLocalizerKind(navaid))
    return kFullScaleUa / kFullScaleDdmLocalizer;
  if (trace_output == kOutputDifference)
    return kFullScaleUa / kFullScaleDdmGlideSlopeDifference;
  return kFullScaleUa / kFullScaleDdmGlideSlope;
}

double MicroamperesPerTraceUnit(const PlotSettings& plot, uint8_t navaid, int trace) {
  if (!IsIlsNavaid(navaid) || trace < 1 || trace > 4 || plot.bytTraceDataUnits[trace] != kDataDdm)
    return 1;
  return MicroamperesPerDdm(navaid, plot.bytTraceOutput[trace]);
}

double DefaultWindowFactor(const PlotSettings& plot, uint8_t navaid, int axis, uint8_t family) {
  if (!IsIlsNavaid(navaid))
    return 1;
  if (family == kFamilyDeviation) {
    const int trace = TraceAllIn(plot, axis, family, kDataDdm);
    return trace == 0 ? 1 : 1 / MicroamperesPerDdm(navaid, plot.bytTraceOutput[trace]);
  }
  if (family == kFamilyFlag && plot.bytFlagPercent != 1 &&
      TraceAllIn(plot, axis, family, kDataPercentModulation) != 0)
    return kFlagMicroamperesToPercentWindow;
  return 1;
}

} // namespace tessaly
