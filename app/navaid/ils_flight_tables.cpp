/*
 * Describes four flight dialogs as tables and converts between box texts and the fields of
 * RunSettings and ScenarioRecord. Each layout is built on the first call to its function, and
 * later calls return the same object. A box's FlightValue picks the field that FillText reads and
 * StoreFlightTexts writes; plain double fields go through RunField, while velocity, point C and
 * the Z offset have cases of their own. Box positions tie together the texts, the focus order and
 * the azimuth clamp list, so moving a box means checking all three.
 */
#include "navaid/ils_flight_tables.h"

#include <array>

#include "common/number_text.h"
#include "common/text_basics.h"
#include "common/units.h"

namespace tessaly {
namespace {

using K = FlightBoxKind;
using U = UnitLabel;
using V = FlightValue;

constexpr double kEmptyPointCDisplayUnits = 1000;

// Three boxes give 1, 2, -1: each entry leads to the next box and the last to the OK button.
std::vector<int> NextBoxOrder(std::size_t count) {
  std::vector<int> order;
  for (std::size_t index = 1; index < count; ++index)
    order.push_back(static_cast<int>(index));
  order.push_back(-1);
  return order;
}

FlightEntryRules Rules(bool k_letter_acts, bool minimum_altitude_rule,
                       std::vector<int> azimuth_clamp_boxes, const char* focus_out_pattern,
                       bool empty_becomes_zero) {
  FlightEntryRules rules;
  rules.k_letter_acts = k_letter_acts;
  rules.minimum_altitude_rule = minimum_altitude_rule;
  rules.azimuth_clamp_boxes = std::move(azimuth_clamp_boxes);
  rules.focus_out_pattern = focus_out_pattern;
  rules.empty_becomes_zero = empty_becomes_zero;
  return rules;
}

// Replaces whatever focus_order the layout came with, which is why the tables using it pass an
// empty list there.
FlightDialogLayout WithNextBoxOrder(FlightDialogLayout layout) {
  layout.focus_order = NextBoxOrder(layout.boxes.size());
  return layout;
}

// RunSettings or const RunSettings.
template <class Run> auto& RunField(FlightValue value, Run& run) {
  // The `auto&` return keeps the constness of `run`, so one switch serves both reading in FillText
  // and writing in StoreValue. Velocity, point C and Z offset would end up at the range field
  // through `default`, so callers must deal with them first, as both do.
  switch (value) {
  case V::Start:
    return run.dblFlightStart;
  case V::Stop:
    return run.dblFlightStop;
  case V::LinearStep:
    return run.dblFlightLinearStep;
  case V::AngularStep:
    return run.dblFlightAngularStep;
  case V::Azimuth:
    return run.dblFlightAzimuth;
  case V::Elevation:
    return run.dblFlightElevation;
  case V::RangeAtIntercept:
    return run.dblRangeAtIntercept;
  case V::AltAtThreshold:
    return run.dblAltAtThreshold;
  case V::MinAltitude:
    return run.dblMinAltitude;
  case V::Altitude:
    return run.dblFlightAltitude;
  case V::Range:
  default:
    return run.dblFlightRange;
  }
}

// `empty` matters only for point C; for the other stored values the caller's `number` is written
// as it is.
void StoreValue(FlightValue value, double number, bool empty, RunSettings& run,
                ScenarioRecord& scenario) {
  if (value == V::ZOffset)
    return;
  if (value == V::Velocity) {
    run.sngVelocity = static_cast<float>(number);
  } else if (value == V::PointC) {
    // The factor is display units per foot, so dividing turns the box's number into feet: with a
    // factor of 0.5, a typed 200 is stored as 400.
    const double factor = scenario.LengthUnitFactor;
    // Avoids dividing by zero; 1000 is then stored unconverted, whatever the box holds.
    if (factor == 0)
      scenario.IlsPointCDistance = static_cast<float>(kEmptyPointCDisplayUnits);
    else
      scenario.IlsPointCDistance =
          static_cast<float>((empty ? kEmptyPointCDisplayUnits : number) / factor);
  } else {
    RunField(value, run) = number;
  }
}

// "Range at Start :" names its box as "Range at Start".
std::string LabelName(const std::string& label) {
  // The first trim makes sure back() sees the colon, and the last one drops the blank that stood
  // before it. At most one colon is removed.
  std::string name = TrimBlanks(label);
  if (!name.empty() && name.back() == ':')
    name.pop_back();
  return TrimBlanks(name);
}

} // namespace

// Start and Stop are ranges here but elevations in LevelRunLayout and azimuths in OrbitLayout, and
// all of them share dblFlightStart and dblFlightStop. The unit and kind of a box therefore have to
// match what its dialog means by the value.
const FlightDialogLayout& ApproachLayout() {
  static const FlightDialogLayout layout = WithNextBoxOrder(
      {"ILS 3 Parameters",
       "Flight Parameters - ILS 3 / Approach",
       {{"Range at Start :", K::Length, U::Display, V::Start, "#0.00"},
        {"Range at Stop :", K::Length, U::Display, V::Stop, "###0.0"},
        {"Linear Increment :", K::Length, U::Display, V::LinearStep, "###0.0"},
        {"Azimuth Angle :", K::Angle, U::Degrees, V::Azimuth, "###0.00"},
        {"Elevation Angle :", K::Angle, U::Degrees, V::Elevation, "###0.00"},
        {"Range at Intercept :", K::Length, U::Display, V::RangeAtIntercept, "###0.0"},
        {"Altitude at Threshold :", K::Height, U::Feet, V::AltAtThreshold, "###0.0"},
        {"Minimum Altitude :", K::Height, U::Feet, V::MinAltitude, "###0.0"},
        {"Velocity :", K::Velocity, U::Velocity, V::Velocity, "###0.0"},
        {"ILS Pt. C :", K::Length, U::Display, V::PointC, "###0.0#"}},
       Rules(true, true, {}, nullptr, true),
       {},
       true});
  return layout;
}

const FlightDialogLayout& LevelRunLayout() {
  static const FlightDialogLayout layout =
      WithNextBoxOrder({"ILS 2 Parameters",
                        "Flight Parameters - ILS 2 / Level Run",
                        {{"Elevation at Start :", K::Angle, U::Degrees, V::Start, "#####0.00"},
                         {"Elevation at Stop :", K::Angle, U::Degrees, V::Stop, "#####0.00"},
                         {"Linear Step :", K::Length, U::Display, V::LinearStep, "####0.00"},
                         {"Azimuth Angle :", K::Angle, U::Degrees, V::Azimuth, "###0.00"},
                         {"Altitude :", K::Height, U::Feet, V::Altitude, "#####0.00"},
                         {"Velocity :", K::Velocity, U::Velocity, V::Velocity, "###0.0"}},
                        Rules(true, false, {}, "####0.00", true),
                        {},
                        true});
  return layout;
}

// The 0 and 1 given to Rules are the positions of the two azimuth boxes, start and stop, and must
// follow them if boxes are added or moved.
const FlightDialogLayout& OrbitLayout() {
  static const FlightDialogLayout layout =
      WithNextBoxOrder({"ILS 1 Parameters",
                        "Flight Parameters - ILS 1 / Slice",
                        {{"Azimuth at Start :", K::Angle, U::Degrees, V::Start, "#####0.00"},
                         {"Azimuth at Stop :", K::Angle, U::Degrees, V::Stop, "#####0.00"},
                         {"Angular Increment :", K::Angle, U::Degrees, V::AngularStep, "####0.00"},
                         {"Range :", K::Length, U::Display, V::Range, "###0.00"},
                         {"Altitude :", K::Height, U::Feet, V::Altitude, "#####0.00"},
                         {"Velocity :", K::Velocity, U::Velocity, V::Velocity, "###0.00"}},
                        Rules(false, false, {0, 1}, "####0.00", true),
                        {},
                        true});
  return layout;
}

// The focus order is written by hand because boxes 2 and 3 are hidden: ending box 1 goes straight
// to box 4, and box 8 leads to the OK button. With no velocity or point C box, storing this layout
// leaves those two values untouched.
const FlightDialogLayout& ProfileApproachLayout() {
  static const FlightDialogLayout layout = {
      "User ILS 3 Parameters",
      "ILS 3 Flight Parameters",
      {{"Range at Start :", K::Length, U::Display, V::Start, "#0.00"},
       {"Range at Stop :", K::Length, U::Display, V::Stop, "###0.0"},
       {"Linear Increment :", K::Length, U::Display, V::LinearStep, "###0.0", true},
       {"Azimuth Angle :", K::Angle, U::Degrees, V::Azimuth, "###0.00", true},
       {"Elevation Angle :", K::Angle, U::Degrees, V::Elevation, "###0.00"},
       {"Range at Intercept :", K::Length, U::Display, V::RangeAtIntercept, "###0.0"},
       {"Altitude at Threshold :", K::Height, U::Feet, V::AltAtThreshold, "###0.0"},
       {"Minimum Altitude :", K::Height, U::Feet, V::MinAltitude, "###0.0"},
       {"Threshold Z Offset :", K::Length, U::Display, V::ZOffset, "0.00", false,
        "(Shifts entire flight)"}},
      Rules(false, false, {}, "####0.00", false),
      {1, 4, -1, -1, 5, 6, 7, 8, -1},
      false};
  return layout;
}

std::string UnitLabelText(UnitLabel unit, uint8_t dist_units, uint8_t speed_units) {
  switch (unit) {
  case U::Display:
    return DistanceUnitAbbreviation(dist_units);
  case U::Feet:
    return "ft";
  case U::Degrees:
    return "deg";
  case U::Velocity:
    return SpeedUnitText(speed_units).value_or("");
  }
  return "";
}

std::string FillText(const FlightBox& box, const RunSettings& run, const ScenarioRecord& scenario) {
  switch (box.value) {
  case V::Velocity:
    return FormatSingleWithPattern(run.sngVelocity, box.fill_pattern);
  case V::PointC:
    return FormatWithPattern(PointCInDisplayUnit(scenario), box.fill_pattern);
  // The offset is not read from either record, so each fill puts the box back to zero.
  case V::ZOffset:
    return FormatWithPattern(0, box.fill_pattern);
  default:
    return FormatWithPattern(RunField(box.value, run), box.fill_pattern);
  }
}

// Works in two passes, so that one bad text leaves both records untouched: the first parses every
// box and collects the labels of those without a number, the second writes.
std::vector<std::string> StoreFlightTexts(const std::vector<FlightBox>& boxes,
                                          const std::vector<std::string>& texts, RunSettings& run,
                                          ScenarioRecord& scenario) {
  std::vector<std::string> not_numbers;
  std::vector<std::optional<double>> numbers;
  for (std::size_t index = 0; index < boxes.size(); ++index) {
    // at() throws when there are fewer texts than boxes, before anything is stored, so the second
    // pass can index `texts` directly.
    numbers.push_back(BoxNumber(texts.at(index)));
    // The Z offset is exempt because its number is never stored.
    if (!numbers.back() && boxes[index].value != V::ZOffset)
      not_numbers.push_back(LabelName(boxes[index].label));
  }
  if (!not_numbers.empty())
    return not_numbers;
  // After the check above, only a Z offset box can still lack a number; the 0 put in its place is
  // dropped by StoreValue. A box holding only blanks counts as empty.
  for (std::size_t index = 0; index < boxes.size(); ++index)
    StoreValue(boxes[index].value, numbers[index].value_or(0), TrimBlanks(texts[index]).empty(),
               run, scenario);
  return {};
}

} // namespace tessaly
