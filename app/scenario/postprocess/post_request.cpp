#include "scenario/postprocess/post_request.h"

#include <cmath>
#include <exception>
#include <string_view>

#include "common/geometry.h"
#include "common/number_text.h"
#include "common/paths.h"
#include "common/platform_hooks.h"
#include "common/run_time_error.h"
#include "common/text_fields.h"
#include "plots/plot_scales.h"
#include "scenario/files/array_definition.h"
#include "scenario/postprocess/sbo_adjustment.h"

namespace tessaly {
namespace {

// The course sector of a localizer is taken as the angle of a 350 ft half-width at the
// array's distance, kept between 3 and 6 degrees; a glide slope's as 0.7 degrees.
constexpr double kLocalizerHalfSectorFt = 350;
constexpr double kGlideSlopeWidthDeg = 0.7;
// Without a capture-effect array the clearance line is fixed; the post-processor skips it.
constexpr std::string_view kNoClearanceLine =
    "      0.00      0.000        0.0       0.00       0.00          1          1";

std::string Field(double value, std::string_view pattern, int width) {
  return PadToWidth(FormatWithPattern(value, pattern), width);
}

// Feet per display length unit for the lengths of line 5.
double LengthFactorToFeet(uint8_t dist_units) {
  switch (dist_units) {
  case 0:
    return 1;
  case 1:
    return 1 / 0.3048;
  case 2:
    return 6076;
  case 4:
    return 1000 / 0.3048;
  default:
    return 0;
  }
}

std::string FlightCodes(const RunSettings& run, const PlotSettings& plot) {
  const uint8_t system = run.bytFlightCoordSys, reference = run.bytFlightRefVar;
  std::string codes;
  if (system == 0)
    codes = Field(reference, "#0", 2) + " ";
  else if (system == 1 || system == 2)
    codes = PadToWidth(FormatWithPattern(system, "0") + FormatWithPattern(reference, "0"), 2) + " ";
  const bool angular_x =
      (system == 1 && (reference == 1 || reference == 2)) || (system == 2 && reference == 1);
  uint8_t distance_code = plot.bytXUnits;
  if (angular_x)
    distance_code = 3;
  else if (distance_code == 2 || distance_code == 4)
    distance_code = 0;
  return codes + Field(distance_code, "#0", 2);
}

void WriteHeader(const SharedState& state, PostRequestFile& file,
                 const std::string& scenario_path) {
  const ScenarioRecord& scenario = state.udtScenario;
  const RunSettings& run = state.udtRunSettings;
  const std::string base = FileNameFromPath(scenario_path, 0);
  file.WriteLine(FolderFromPath(state.strCurrentDatFile) + "/");
  file.WriteLine(base);
  file.WriteLine(base);
  // Twice the course-to-clearance separation, in kHz, from the single-precision carriers.
  const float separation_khz =
      scenario.CaptureEffect == 1
          ? (scenario.NavaidFrequencyMHz - scenario.ClearanceFrequencyMHz) * 2.0f * 1000.0f
          : 0.0f;
  file.WriteLine(Field(IsLocalizerKind(scenario.NavaidType) ? 0 : 1, "0", 2) +
                 Field(separation_khz, "#####0", 15));
  const double to_feet = LengthFactorToFeet(run.bytDistUnits);
  file.WriteLine(Field(scenario.RunwayLength * to_feet, "#######0.00", 10) + " " +
                 Field(run.dblUserFlightXOffset * to_feet, "#######0.00", 11) + " " +
                 Field(run.dblUserFlightYOffset * to_feet, "#######0.00", 11));
  file.WriteLine(Field(run.bytCourseSide, "#0", 2) + " " + FlightCodes(run, state.udtPlotSettings));
}

double DefaultWidthDeg(uint8_t navaid_type, double x_component_ft) {
  if (!IsLocalizerKind(navaid_type))
    return kGlideSlopeWidthDeg;
  const double width =
      AngleOfVector(kLocalizerHalfSectorFt, x_component_ft) * 2 * kDegreesPerRadian;
  return width < 3 ? 3 : (width > 6 ? 6 : width);
}

uint8_t AxisUnits(const PlotSettings& plot, int trace) {
  switch (plot.bytTraceAxis[trace]) {
  case 1:
    return plot.bytY1Units;
  case 2:
    return plot.bytY2Units;
  default:
    return plot.bytXUnits;
  }
}

std::string CodesLine(PlotSettings& plot, int t) {
  const uint8_t codes[7] = {plot.bytTraceOn[t],     plot.bytTraceOutput[t],
                            plot.bytTraceSignal[t], plot.bytTraceComponent[t],
                            plot.bytTraceFilter[t], plot.bytTracePathCorr[t],
                            AxisUnits(plot, t)};
  std::string line;
  for (int i = 0; i < 7; ++i) {
    if (i > 0)
      line += ' ';
    line += Field(codes[i], "#0", 2);
  }
  return line;
}

// The reference angle of the zero-DDM search: the path angle of a glide slope, the array's
// rotation for a localizer, which is left in the path-angle field.
double ReferenceAngleDeg(ScenarioRecord& scenario, double array_rotation_deg) {
  if (scenario.NavaidType != kNavaidGlideSlope)
    scenario.GlidePathAngleDeg = array_rotation_deg;
  return scenario.GlidePathAngleDeg;
}

// Lines A, B and C of trace t; false when a factor could not be computed (nothing of
// lines B and C is then written).
bool WriteTrace(SharedState& state, PostRequestFile& file, int t) {
  ScenarioRecord& scenario = state.udtScenario;
  PlotSettings& plot = state.udtPlotSettings;
  const double feet_per_unit = FeetPerDisplayUnit(state.udtRunSettings);
  const bool on = plot.bytTraceOn[t] == 1;
  const uint8_t signal = on ? plot.bytTraceSignal[t] : plot.bytTraceSignal[1];
  const bool course_selected = signal != 1;
  const bool clearance_selected = signal != 0 && scenario.CaptureEffect == 1;
  plot.bytTracePathCorr[t] =
      state.udtRunSettings.bytRunType == 1 && scenario.NavaidType == kNavaidGlideSlope ? 1 : 0;
  file.WriteLine(CodesLine(plot, t));

  double course_width = on ? plot.dblTraceCrsWidth[t] : plot.dblTraceCrsWidth[1];
  double clearance_width = on ? plot.dblTraceClrWidth[t] : plot.dblTraceClrWidth[1];
  double course_factor = 1, clearance_factor = 1, ratio = 1;
  double course_phase = plot.dblTraceCrsSBOPhase[t];
  double clearance_phase = plot.dblTraceClrSBOPhase[t];
  // A trace that is off is written with trace 1's separation and capture angle; the record
  // keeps its own.
  double separation = plot.dblTraceClrCrsSep[on ? t : 1];
  const double capture_angle = plot.dblTraceCaptureAng[on ? t : 1];
  if (course_selected) {
    if (course_width == 0)
      course_width = DefaultWidthDeg(scenario.NavaidType, -scenario.CourseArrayX * feet_per_unit);
    const double reference = ReferenceAngleDeg(scenario, scenario.CourseArrayRotationDeg);
    course_factor =
        SBOAdjustment(state, 0, reference, course_width, scenario.ModDepth, &course_phase);
    if (course_factor == -1)
      return false;
  }
  if (clearance_selected) {
    if (clearance_width == 0)
      clearance_width = DefaultWidthDeg(scenario.NavaidType,
                                        -std::fabs(scenario.ClearanceArrayX * feet_per_unit));
    const double reference = ReferenceAngleDeg(scenario, scenario.ClearanceArrayRotationDeg);
    clearance_factor =
        SBOAdjustment(state, 1, reference, clearance_width, scenario.ModDepth, &clearance_phase);
    if (clearance_factor == -1)
      return false;
    // The ratio of a level in dB goes into the request; the record keeps the level the user
    // gave, so that saving after a run writes the scenario unchanged.
    ratio = ce_ratio(state, capture_angle, separation);
    if (ratio == -1)
      return false;
  }
  file.WriteLine(Field(course_width, "#######0.00", 10) + " " +
                 Field(plot.dblTraceCrsModBal[t], "######0.000", 10) + " " +
                 Field(course_phase, "########0.0", 10) + " " +
                 Field(course_factor, "##0.000000", 10));
  if (scenario.CaptureEffect != 1) {
    file.WriteLine(kNoClearanceLine);
    return true;
  }
  file.WriteLine(Field(clearance_width, "#######0.00", 10) + " " +
                 Field(plot.dblTraceClrModBal[t], "######0.000", 10) + " " +
                 Field(clearance_phase, "########0.0", 10) + " " +
                 Field(separation, "########0.00", 10) + " " +
                 Field(capture_angle, "########0.00", 10) + " " +
                 Field(clearance_factor, "######0.00000", 10) +
                 Field(ratio, ratio == 1 ? "#" : "##0.000000", 10));
  return true;
}

} // namespace

void WritePostParmsFile(SharedState& state, PostRequestFile& file, const std::string& strFile) {
  PlotSettings& plot = state.udtPlotSettings;
  if (plot.bytTraceCount == 0)
    plot.bytTraceCount = 1;
  CheckForCorrectScales(plot, state.udtRunSettings.bytRunType, state.udtScenario.NavaidType);
  // An error that some window trapped and left standing is no failure of this request; the
  // numerics would otherwise take it for one of theirs and stop without a word.
  ProgramError().Clear();
  try {
    WriteHeader(state, file, strFile.empty() ? state.strCurrentDatFile : strFile);
    for (int t = 1; t <= 4; ++t) {
      if (!WriteTrace(state, file, t)) {
        state.udtIterSettings.bytErrorFlag = 1;
        break;
      }
    }
  } catch (const std::exception& failure) {
    // An incomplete request must not reach the post-processor.
    ProgramError().Clear();
    state.udtIterSettings.bytErrorFlag = 1;
    ShowPlatformMessageBox("'" + std::string(failure.what()) + "' in WritePostParmsFile");
  }
  if (file.Failed()) {
    state.udtIterSettings.bytErrorFlag = 1;
    ShowPlatformMessageBox("The post-processing request could not be written: " +
                           (file.Failure().empty() ? "cannot write \"" + file.Path().string() + "\""
                                                   : file.Failure()));
  }
  file.Close();
}

} // namespace tessaly
