/*
 * Fills the shared records with the values of a new session. ApplyStartupDefaults derives the
 * length factor from the distance unit already in the run settings, then passes it to the helpers,
 * which scale their lengths by it. Called before the unit is read, it would scale by the wrong
 * factor.
 */
#include "shell/main_defaults.h"

#include "common/text_basics.h"
#include "common/units.h"
#include "scenario/files/catalogue_lookup.h"
#include "scenario/files/plot_params_block.h"

namespace tessaly {
namespace {

// Scaled lengths are written in feet and multiplied by unit: at a factor of 1 the runway is 10000
// long, at 0.3048 it is 3048.
void ScenarioDefaults(ScenarioRecord& s, double unit) {
  s.GsAntennaRotationDeg = 0;
  s.NavaidType = 0;
  s.CourseElementName = "LPD";
  s.ClearanceElementName = "LPD";
  s.IlsPointCDistance = 1000; // feet, whatever the display unit
  s.RunwayHeadingDeg = 270;
  s.RunwayWidth = static_cast<float>(100 * unit);
  s.GlidePathAngleDeg = 3;
  s.NavaidFrequencyMHz = 108.3f;
  s.ClearanceFrequencyMHz = 108.296f;
  s.RunwayLength = 10000 * unit;
}

void PlotDefaults(PlotSettings& p, uint8_t dist_units) {
  // Comes first, so that the assignments below win over whatever the reset writes.
  ResetScenarioPlotSettings(p, dist_units);
  p.bytOtherReload = 1;
  p.bytOtherRefThreshold = 0;
  p.bytOtherNoFlip = 0;
  p.bytOtherSort = 1;
  p.bytCritPlotRebuild = 1;
  p.bytCritContour = 0;
  p.bytShowAxisLegend = 1;
  p.sngCritBasePct = 25;
  p.sngArrowSize = 1.0f;
  p.strCritXTitle = p.strCritYTitle = "";
  p.strCritObjLabel = "Object";
  p.bytCritHoldLineSize = 25;
  p.bytCritMarkerSize = 100;
  p.bytCritFacilitySize = 50;
  constexpr const char* kStdLabels[] = {"Date:",          "Array Type:",
                                        "CRS Elem:",      "CRS Width:",
                                        "RWY Len:",       "TCH:",
                                        "Path Angle:",    "Filename:",
                                        "CLR/CRS Sep:",   "CLR Elem:",
                                        "CLR Width:",     "Setback:",
                                        "Filter Status:", ""};
  // The label arrays count from 1 and kStdLabels from 0: label 13 is "Filter Status:" and label 14
  // is empty.
  for (int i = 1; i <= 14; ++i) {
    p.strCritStdLabel[i] = kStdLabels[i - 1];
    p.strCritUserLabel[i] = "";
  }
}

void IterationDefaults(IterSettings& it, double unit, bool decimal_is_point) {
  it.bytScatGroupSize = 1;
  it.intItOptions = 159;
  it.intScatRefBits = 0;
  it.dblUserUnitScale = 1;
  it.bytAnalysisOptions = 3;
  it.bytFieldCalc = 0; // Automatic
  it.bytGroundType = 1;
  it.lngViewBits = 2;
  // Where the comma is the decimal sign it cannot also separate values, as "0,5" would split in
  // two; a slash and a backslash serve instead.
  const char* delimiter = decimal_is_point ? "," : "/\\";
  it.strPrimaryDelimiter = delimiter;
  it.strSecondaryDelimiter = delimiter;
  it.dblRestrictFar = 24304 * unit;
  it.dblRestrictNear = 3500 * unit;
}

} // namespace

void ApplyStartupDefaults(SharedState& state, bool decimal_is_point) {
  state.intDecimalMode = BooleanValue(decimal_is_point);
  state.lngStateBits = kStateShowAllScatterers;
  RunSettings& run = state.udtRunSettings;
  const double unit = LengthUnitFactorFor(run.bytDistUnits);
  state.udtScenario.LengthUnitFactor = unit;
  ScenarioDefaults(state.udtScenario, unit);
  // A failed lookup of "LPD" leaves the code at 0.
  state.udtScenario.CourseElementCode =
      ConvertElementToNumerical(state, kNavaidLocalizer, "LPD").value_or(0);
  PlotDefaults(state.udtPlotSettings, run.bytDistUnits);
  run.bytScaleUpdate = 1;
  run.bytRunType = 1; // ILS 3 approach
  IterationDefaults(state.udtIterSettings, unit, decimal_is_point);
}

} // namespace tessaly
