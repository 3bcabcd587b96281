#include "shell/main_defaults.h"

#include "common/text_basics.h"
#include "common/units.h"
#include "scenario/files/catalogue_lookup.h"
#include "scenario/files/plot_params_block.h"

namespace tessaly {
namespace {

constexpr double kFeetPerMeter = 3.280839895013123;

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
  const bool km = DefaultPlotXUnits(dist_units) == 4;
  p.bytOtherReload = 1;
  p.bytOtherRefThreshold = 0;
  p.bytOtherNoFlip = 0;
  p.bytOtherSort = 1;
  p.bytCritPlotRebuild = 1;
  p.bytTraceCount = 1;
  p.bytVorTraceCount = 1;
  p.strRwyDesig = "";
  p.bytCritContour = 0;
  p.bytShowCompass = 1;
  p.bytShowAxisLegend = 1;
  p.sngCritBasePct = 25;
  p.bytScaleModeX = p.bytScaleModeY1 = p.bytScaleModeY2 = 2;
  p.bytXUnits = p.bytXDataUnits = DefaultPlotXUnits(dist_units);
  p.dblXUnitFactor = km ? 1 / kFeetPerMeter / 1000 : 1.0 / 6076;
  p.bytY1Units = p.bytY2Units = 0;
  p.bytSavedXUnits = p.bytXDataUnits;
  for (int trace = 1; trace <= 4; ++trace) {
    p.bytTraceOutput[trace] = 0;
    p.bytTraceComponent[trace] = 2; // Total
    p.bytTraceFilter[trace] = 1;    // Low Pass
    p.bytTraceSignal[trace] = 0;    // Course
  }
  p.bytCurTrace = 1;
  p.bytShowDirLine = p.bytShowArrows = p.bytShowRunway = 1;
  p.sngArrowSize = 1.0f;
  constexpr int32_t kColors[] = {0xFF, 0xFF0000, 0xC000, 0xFF00FF, 0x80FF};
  constexpr uint8_t kColorCodes[] = {0, 1, 2, 3, 8};
  for (int trace = 1; trace <= 5; ++trace) {
    p.lngTraceColor[trace] = kColors[trace - 1];
    p.bytTraceColor[trace] = kColorCodes[trace - 1];
    p.bytTraceStyle[trace] = 0; // Solid
  }
  ResetPlotTexts(p);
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
  state.udtScenario.CourseElementCode =
      ConvertElementToNumerical(state, kNavaidLocalizer, "LPD").value_or(0);
  PlotDefaults(state.udtPlotSettings, run.bytDistUnits);
  run.bytScaleUpdate = 1;
  run.bytRunType = 1; // ILS 3 approach
  IterationDefaults(state.udtIterSettings, unit, decimal_is_point);
}

} // namespace tessaly
