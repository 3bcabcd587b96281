/*
 * Sorts the traces of a plot into scale families and gives each of the first two families a Y
 * axis. GetScale1and2 walks the traces in order, so the first trace decides axis 1, and writes
 * axes and families into the plot settings. CheckForCorrectScales runs it first, then fits the Y
 * units to the families found and the X unit to the run type.
 */
#include "plots/plot_scales.h"

#include "common/records_scenario.h"
#include "common/run_time_error.h"

namespace tessaly {
namespace {

// Output codes mean different things by navaid: output 3 is family 2 for VOR and TACAN but family
// 3 for the others.
uint8_t ScaleFamily(uint8_t output, uint8_t navaid_type) {
  if (navaid_type == kNavaidVor || navaid_type == kNavaidTacan) {
    if (output == 0)
      return 1;
    return output <= 3 ? 2 : kNoScaleFamily;
  }
  if (output <= 1)
    return 1;
  if (output == 2)
    return 2;
  return output <= 4 ? 3 : kNoScaleFamily;
}

// An axis without traces (family 9) is treated like a strength axis: unit 0 becomes 3, another
// unit stays.
void FitUnitToFamily(uint8_t family, uint8_t& units) {
  if (family < 3)
    units = 0;
  else if (units == 0)
    units = 3;
}

} // namespace

void GetScale1and2(PlotSettings& plot, uint8_t navaid_type, uint8_t& bytScale1,
                   uint8_t& bytScale2) {
  bytScale1 = kNoScaleFamily;
  bytScale2 = kNoScaleFamily;
  const bool vor_kind = navaid_type == kNavaidVor || navaid_type == kNavaidTacan;
  const int trace_count = vor_kind ? plot.bytVorTraceCount : plot.bytTraceCount;
  bool third_family = false;
  try {
    for (int n = 1; n <= trace_count; ++n) {
      const uint8_t family = ScaleFamily(plot.bytTraceOutput[n], navaid_type);
      if (bytScale1 == kNoScaleFamily) {
        bytScale1 = family;
        plot.bytTraceAxis[n] = 1;
      } else if (family == bytScale1) {
        plot.bytTraceAxis[n] = 1;
      } else if (bytScale2 == kNoScaleFamily) {
        bytScale2 = family;
        plot.bytTraceAxis[n] = 2;
      } else if (family == bytScale2) {
        plot.bytTraceAxis[n] = 2;
      } else {
        // This trace keeps the axis number it had before the call.
        third_family = true;
      }
    }
  } catch (const RunTimeError&) {
    // More traces than the plot holds: the families found so far stand.
    ProgramError().Clear();
    // Leaves before the plot kinds are stored, so the settings keep their previous ones.
    return;
  }
  if (third_family) {
    bytScale1 = kNoScaleFamily;
    bytScale2 = kNoScaleFamily;
  }
  plot.bytPlotKind = bytScale1;
  plot.bytPlotKind2 = bytScale2;
}

void CheckForCorrectScales(PlotSettings& plot, uint8_t run_type, uint8_t navaid_type) {
  uint8_t family1 = kNoScaleFamily, family2 = kNoScaleFamily;
  GetScale1and2(plot, navaid_type, family1, family2);
  FitUnitToFamily(family1, plot.bytY1Units);
  FitUnitToFamily(family2, plot.bytY2Units);
  const bool angular_run = run_type == 2 || run_type == 3;
  if (angular_run && plot.bytXUnits != 0) {
    plot.bytXUnits = 3;
    plot.bytXDataUnits = 3;
  } else if (!angular_run && plot.bytXUnits == 3) {
    plot.bytXUnits = 0;
    plot.bytXDataUnits = 0;
  }
}

} // namespace tessaly
