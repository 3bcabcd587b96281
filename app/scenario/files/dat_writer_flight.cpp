#include "scenario/files/dat_writer_flight.h"

#include <vector>

#include "common/text_basics.h"
#include "common/units.h"
#include "scenario/files/dat_writer_lines.h"

namespace tessaly {
namespace {

constexpr uint8_t kApproach = 1;
constexpr uint8_t kLevelRun = 2;
constexpr uint8_t kOrbit = 3;
constexpr uint8_t kUserProfile = 4;

std::string PatternItem(uint8_t bytRunType) {
  switch (bytRunType) {
  case kApproach:
    return "    A    ";
  case kLevelRun:
    return "    B    ";
  case kOrbit:
    return "    D    "; // the ILS form names the orbit/slice D, never C
  case kUserProfile:
    return "    U    ";
  default:
    // No pattern the program knows (a file opened with another letter): a placeholder
    // keeps the items after it in their places, so the units and side read back.
    return "    -    ";
  }
}

struct Value {
  double number;
  const char* mask;
};

// The first value in 13, the others in 10, each kept apart from the one before it.
std::string ValueLine(const std::vector<Value>& values) {
  std::string line;
  for (std::size_t i = 0; i < values.size(); ++i)
    line += i == 0 ? NumberIn(values[i].number, values[i].mask, 13)
                   : ValueAfterBlank(values[i].number, values[i].mask, 10,
                                     "value " + std::to_string(i + 1), "flight profile");
  return line;
}

std::string SweepLine(const RunSettings& run, double f) {
  switch (run.bytRunType) {
  case kApproach:
    return ValueLine({{run.dblFlightStart * f, "#####0.0"},
                      {run.dblFlightStop * f, "#####0.0"},
                      {run.dblFlightLinearStep * f, "#####0.00"},
                      {run.dblFlightAzimuth, "#####0.00"},
                      {run.dblFlightElevation, "#####0.00"},
                      {run.dblRangeAtIntercept * f, "#####0.0"},
                      {run.dblAltAtThreshold, "#####0.00"},
                      {run.dblMinAltitude, "#####0.00"}});
  case kLevelRun:
    return ValueLine({{run.dblFlightStart, "#####0.0"},
                      {run.dblFlightStop, "#####0.0"},
                      {run.dblFlightLinearStep * f, "#####0.00"},
                      {run.dblFlightAzimuth, "#####0.00"},
                      {run.dblFlightAltitude, "#####0.00"}});
  default:
    return ValueLine({{run.dblFlightStart, "#####0.0"},
                      {run.dblFlightStop, "#####0.0"},
                      {run.dblFlightAngularStep, "#####0.00"},
                      {run.dblFlightRange * f, "#####0.0"},
                      {run.dblFlightAltitude, "#####0.00"}});
  }
}

} // namespace

void WriteFlightProfileBlock(const ScenarioRecord& scenario, const RunSettings& run,
                             double feet_per_unit, std::string& out) {
  const double f = feet_per_unit;
  AppendLine(out, "FP  Flight Profile");
  AppendLine(out, PatternItem(run.bytRunType) + "f    " + "f    " +
                      (run.bytCourseSide == 1 ? "back" : "front"));
  if (run.bytRunType == kUserProfile) {
    AppendLine(out, ValueLine({{scenario.RunwayLength * f, "#####0.00"},
                               {run.dblUserFlightXOffset * f, "#####0.00"},
                               {run.dblUserFlightYOffset * f, "#####0.00"}}));
    AppendLine(out, "    " + TrimBlanks(run.strUserFlightFile));
    return; // the library takes the speed from the profile's velocities
  }
  // The reader takes the runway line whatever the pattern; the sweep and speed only for a
  // pattern it knows.
  AppendLine(out, ValueLine({{scenario.RunwayLength * f, "#####0.00"},
                             {scenario.CourseArrayX * f, "#####0.00"},
                             {scenario.CourseArrayY * f, "#####0.00"}}));
  if (run.bytRunType < kApproach || run.bytRunType > kUserProfile)
    return;
  AppendLine(out, SweepLine(run, f));
  double speed_ft_per_s = run.sngVelocity;
  ConvertSpeedValue(speed_ft_per_s, run.bytSpeedUnits, 0);
  AppendLine(out, NumberIn(speed_ft_per_s, "#####0.00", 13));
}

} // namespace tessaly
