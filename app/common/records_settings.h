// The program's run, iteration and plot settings and the last tolerance analysis, in
// declaration order. Tables keep the program's index ranges (traces 1 to 4, the Other
// trace as entry 5); fixed-width texts are blank-filled to their width.
#pragma once

#include <cstdint>
#include <string>

#include "common/fixed_text.h"
#include "common/indexed_table.h"

namespace tessaly {

struct RunSettings {
  uint8_t bytAnalysisCat = 0;
  uint8_t bytRunType = 0; // 1 approach, 2 level run, 3 orbit or slice, 4 user profile
  uint8_t bytCourseSide = 0;
  uint8_t bytDistUnits = 0;  // 0 feet, 1 metres, 2 nautical miles, 4 kilometres
  uint8_t bytSpeedUnits = 0; // 0 ft/s, 1 m/s, 2 knots, 3 km/h
  uint8_t bytPrevSpeedUnits = 0;
  uint8_t bytFlightCoordSys = 0;
  uint8_t bytFlightRefVar = 0;
  uint8_t bytScaleUpdate = 0;
  double dblFeetPerUnit = 0;
  double dblSpeedToFtPerSec = 0;
  double dblFlightStart = 0;
  double dblFlightStop = 0;
  double dblFlightRange = 0;
  double dblFlightAltitude = 0;
  double dblFlightLinearStep = 0;
  double dblFlightAngularStep = 0;
  double dblFlightAzimuth = 0;
  double dblFlightElevation = 0;
  double dblRangeAtIntercept = 0;
  double dblAltAtThreshold = 0;
  double dblMinAltitude = 0;
  float sngVelocity = 0;
  double dblUserFlightXOffset = 0;
  double dblUserFlightYOffset = 0;
  double dblVorStartRadial = 0;
  double dblVorEndRadial = 0;
  double dblVorStep = 0;
  double dblVorStartRange = 0;
  double dblVorStartAlt = 0;
  double dblVorEndAlt = 0;
  std::string strUserFlightFile;
};

// Holds no variable-length text: a new localizer scenario copies it whole.
struct IterSettings {
  uint8_t bytPlotParamsRead = 0;
  uint8_t bytGroundType = 0;
  uint8_t bytErrorFlag = 0;
  uint8_t bytFieldCalc = 0;
  IndexedTable<int16_t, 0, 50> intItFacTypes; // entry 0 the count
  uint8_t bytItScatCount = 0;
  uint8_t bytItScatTotal = 0;
  uint8_t bytItScatIndex = 0;
  uint8_t bytItParamMask = 0;
  uint8_t bytScatGroupSize = 0;
  uint8_t bytAnalysisOptions = 0;
  int16_t intItOptions = 0;
  int16_t intScatRefBits = 0;
  int16_t intItDUCount = 0;
  int32_t lngViewBits = 0;
  int32_t lngItStartNumber = 0; // 0 is taken as 1
  double dblUserUnitScale = 0;
  double dblItScatXStart = 0, dblItScatXStop = 0, dblItScatXInc = 0;
  double dblItScatYStart = 0, dblItScatYStop = 0, dblItScatYInc = 0;
  double dblItScatZStart = 0, dblItScatZStop = 0, dblItScatZInc = 0;
  double dblItScatAngleStart = 0, dblItScatAngleStop = 0, dblItScatAngleInc = 0;
  double dblItMaxRangeStart = 0, dblItMaxRangeStop = 0, dblItMaxRangeInc = 0;
  double dblItFacXStart = 0, dblItFacXStop = 0, dblItFacXInc = 0;
  double dblItFacYStart = 0, dblItFacYStop = 0, dblItFacYInc = 0;
  double dblItFacRotStart = 0, dblItFacRotStop = 0, dblItFacRotInc = 0;
  double dblItDUAmpStart = 0, dblItDUAmpStop = 0, dblItDUAmpInc = 0;
  double dblItDUPhaseStart = 0, dblItDUPhaseStop = 0, dblItDUPhaseInc = 0;
  double dblItDUXStart = 0, dblItDUXStop = 0, dblItDUXInc = 0;
  double dblItGridAngle = 0;
  double dblMsgInputValue = 0;
  double dblRestrictFar = 0;
  double dblRestrictNear = 0;
  FixedText<5> strPrimaryDelimiter;
  FixedText<5> strSecondaryDelimiter;
  IndexedTable<FixedText<3>, 1, 100> strItDUNames;
};

// Case number at which an iteration run starts: a stored 0 means the first case.
inline int32_t IterationStartCase(const IterSettings& settings) {
  return settings.lngItStartNumber == 0 ? 1 : settings.lngItStartNumber;
}

using TraceBytes = IndexedTable<uint8_t, 1, 4>;
using TraceDoubles = IndexedTable<double, 1, 4>;

struct PlotSettings {
  uint8_t bytOtherRunType = 0;
  uint8_t bytOtherReload = 0;
  uint8_t bytOtherRefThreshold = 0;
  uint8_t bytOtherNoFlip = 0;
  uint8_t bytOtherOn = 0;
  uint8_t bytOtherLoaded = 0; // 1 when the Other trace was read
  uint8_t bytCritPlotRebuild = 0;
  uint8_t bytXAxisAtBottom = 0;
  uint8_t bytPlotKind = 0;   // scale family of Y axis 1 as GetScale1and2 found it (9 none)
  uint8_t bytPlotKind2 = 0;  // and of Y axis 2
  uint8_t bytYAxisCount = 0; // Y axes in use, 0 to 2
  uint8_t bytScaleModeX = 0, bytScaleModeY1 = 0, bytScaleModeY2 = 0;
  TraceBytes bytTraceAxis;
  uint8_t bytTraceSlots = 0; // trace slots of the approach plot: 4 computed and the Other
  uint8_t bytShowArrows = 0, bytShowDirLine = 0, bytShowCompass = 0, bytShowAxisLegend = 0,
          bytDarkOnWhite = 0;
  uint8_t bytTraceCount = 0;
  uint8_t bytPlotTolerance = 0;
  uint8_t bytXUnits = 0;
  uint8_t bytY1Units = 0, bytY2Units = 0;
  uint8_t bytY1Scale = 0, bytY2Scale = 0;
  uint8_t bytY1Kind = 0, bytY2Kind = 0;
  TraceBytes bytTraceOutput;
  TraceBytes bytTraceDataUnits; // ILS plot file unit: 1 uA, 2 rel. amplitude, 3 dB, 4 DDM, 5 % mod
  TraceBytes bytTraceFilter;
  TraceBytes bytTraceComponent;
  TraceBytes bytTraceSignal;
  IndexedTable<uint8_t, 1, 5> bytTraceColor;
  TraceBytes bytTraceOn;
  TraceBytes bytTracePathCorr;
  uint8_t bytXDataUnits = 0;
  // Two per-trace codes the plot settings carry (default 1).
  TraceBytes bytTraceScaleCode, bytTraceAuxCode;
  uint8_t bytSavedXUnits = 0;
  uint8_t bytShowRunway = 0;
  IndexedTable<uint8_t, 1, 5> bytTraceStyle;
  uint8_t bytCurTrace = 0;
  uint8_t bytXScale = 0;
  uint8_t bytFlagPercent = 0;
  uint8_t bytCritContour = 0;
  uint8_t bytCritMarkerSize = 0, bytCritFacilitySize = 0;
  uint8_t bytCritXScaleMode = 0, bytCritYScaleMode = 0;
  uint8_t bytUserAnalyzeAs = 0;
  uint8_t bytOtherSort = 0;
  uint8_t bytShowPtC = 0;
  IndexedTable<int32_t, 1, 5> lngTraceColor;
  int32_t lngOtherPoints = 0;
  float sngY1AxisX = 0; // X at which Y axis 1 is drawn; 99999 the plot's default place (left edge)
  float sngCritBasePct = 0;
  float sngArrowSize = 0;
  float sngEyeDistanceUnit = 0; // step of the 3-D view's dolly, display length units
  float sngOtherGsToLoc = 0, sngOtherThToGs = 0, sngOtherThToLoc = 0;
  double dblXLeft = 0, dblXRight = 0, dblXInc = 0;
  IndexedTable<double, 1, 2> dblYTop, dblYBottom, dblYInc;
  double dblCritXLeft = 0, dblCritXRight = 0, dblCritXInc = 0;
  double dblCritYBottom = 0, dblCritYTop = 0, dblCritYInc = 0;
  TraceDoubles dblTraceCrsWidth, dblTraceCrsModBal, dblTraceCrsSBOPhase;
  TraceDoubles dblTraceClrWidth, dblTraceClrModBal, dblTraceClrSBOPhase, dblTraceClrCrsSep,
      dblTraceCaptureAng;
  double dblXUnitFactor = 0;
  IndexedTable<double, 0, 5> dblAlignBias; // alignment biases of the ILS zones
  IndexedTable<FixedText<11>, 1, 5> strLegend;
  FixedText<101> strPlotTitle1, strPlotTitle2;
  FixedText<101> strCritXTitle, strCritYTitle;
  FixedText<9> strPlotDate;
  FixedText<4> strPlotRunway, strPlotAirport;
  FixedText<2> strRwyDesig;
  FixedText<101> strPlotRemarks;
  IndexedTable<std::string, 1, 14> strCritStdLabel, strCritUserLabel;
  uint8_t bytVorFlightType = 0;
  uint8_t bytVorTraceCount = 0;
  // What the VOR plot-point reader found in its file.
  uint8_t bytVorSegments = 0;
  uint8_t bytVorXUnit = 0;    // 0 degrees or feet, 1 metres or blank unit, 2 nmi
  TraceBytes bytVorTraceUnit; // 0 degrees, 1 magnitude, 2 dB
  IndexedTable<int32_t, 1, 50> lngVorSegPoints;
  int32_t lngVorPoints = 0; // points of the computed traces, ILS files too
  double dblVorXMin = 0, dblVorXMax = 0;
  TraceDoubles dblVorTraceMin, dblVorTraceMax;
  FixedText<20> strVorXTitle;
  FixedText<20> strCritObjLabel;
  uint8_t bytCritHoldLineSize = 0;
  uint8_t bytPlotFlags = 0;
  uint8_t bytCritShowClearZone = 0;
  // Critical-area plot: entry i - 1 is 1 when line i of the model-parameter box was entered
  // by hand; the Y quantity of the allowable-error set-up (0 offset, 1 height, 2 rotation);
  // the object's place in plot units; feet to the axis units.
  IndexedTable<uint8_t, 0, 15> bytCritManLabel;
  uint8_t bytAllowErrYParam = 0;
  float sngCritObjX = 0, sngCritObjY = 0;
  float sngCritXUnitFactor = 0, sngCritYUnitFactor = 0;
  std::string strOtherFile;
};

// The last tolerance analysis of the approach plot. Deviations in uA, positions in display
// units, percentages of the tolerance, angles in degrees.
struct AnalysisResult {
  uint8_t bytPass95 = 0; // 1 when the 95 % rule passed
  float sngAvgPathAngle = 0;
  float sngAngle = 0; // ILS orbit and level run: where the course crosses 0 uA
  float sngWidth = 0, sngSymmetry = 0, sngStructure = 0;
  float sngAlignment = 0;
  float sngZone4Mean = 0, sngZone5Mean = 0;
  float sngZone1Dev = 0, sngZone1Pos = 0, sngZone1Pct = 0;
  float sngZone2Dev = 0, sngZone2Pos = 0, sngZone2Pct = 0;
  float sngZone3Dev = 0, sngZone3Pos = 0, sngZone3Pct = 0;
  float sngZone4Dev = 0, sngZone4Pos = 0, sngZone4Pct = 0;
  float sngRDH = 0, sngARDH = 0;
  float sngZone5Dev = 0, sngZone5Pos = 0, sngZone5Pct = 0;
  float sngBFSL = 0, sngTCH = 0, sngThAdjustHz = 0, sngThAdjustVrt = 0;
  float sngClr90 = 0, sngClr90At = 0, sngClr150 = 0, sngClr150At = 0;
  float sngVorOrbitRS = 0, sngVorOrbitRSAt = 0, sngVorMean = 0, sngVorAlign = 0;
  float sngVorBend = 0, sngVorBendAt = 0, sngVorRadialRS = 0, sngVorRadialRSAt = 0;
  IndexedTable<float, 1, 5> sngBearingError; // at the first point of fix segments 1 to 5
};

} // namespace tessaly
