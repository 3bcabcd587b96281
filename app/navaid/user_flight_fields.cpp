/*
 * Turns the editor's box texts into run and plot settings and builds the headers and labels shown
 * around them. TakeFlightParams carries the main path: it takes the reference variable, then the
 * offsets and the speed, then the system, and picks the increment's field and the plot's X factor
 * from the outcome. That order counts, because the reference letter is read in the system `run`
 * holds on entry. The label and header functions only compute texts from their arguments.
 */
#include "navaid/user_flight_fields.h"

#include <optional>

#include "common/number_text.h"
#include "common/text_basics.h"
#include "common/units.h"
#include "navaid/profile_units.h"
#include "services/entry_numbers.h"

namespace tessaly {
namespace {

constexpr double kFeetPerSecondPerKnot = 1.68780986;
constexpr uint8_t kXUnitsDegrees = 3;

// The first index is the coordinate system, the second the reference variable, so a name's place
// in its row is the code stored in bytFlightRefVar.
constexpr std::array<std::array<const char*, 3>, 3> kReferenceVariables{{
    {"X", "Y", "Z"},
    {"Rho", "Theta", "Phi"},
    {"Rho", "Phi", "Z"},
}};

enum class AxisKind { None, Horizontal, Angle, Height };

// The first letter of the reference-variable box sets the variable within `coord_sys`
// and tells what the plots' X axis shows.
AxisKind TakeReferenceVariable(const std::string& letter, RunSettings& run) {
  auto take = [&run](uint8_t ref_var, AxisKind kind) {
    run.bytFlightRefVar = ref_var;
    return kind;
  };
  // Letters are compared as typed, capitals only, and an unmatched or empty one means variable 0.
  // P is Phi in both angular systems, but code 2 in spherical and 1 in cylindrical.
  switch (run.bytFlightCoordSys) {
  case 0:
    if (letter == "Y")
      return take(1, AxisKind::Horizontal);
    if (letter == "Z")
      return take(2, AxisKind::Height);
    return take(0, AxisKind::Horizontal);
  case 1:
    if (letter == "P")
      return take(2, AxisKind::Angle);
    if (letter == "T")
      return take(1, AxisKind::Angle);
    return take(0, AxisKind::Horizontal);
  case 2:
    if (letter == "P")
      return take(1, AxisKind::Angle);
    if (letter == "Z")
      return take(2, AxisKind::Height);
    return take(0, AxisKind::Horizontal);
  // An unknown system leaves bytFlightRefVar, and through None the plot's X factor, as they were.
  default:
    return AxisKind::None;
  }
}

// An empty box is 0; a box that holds no number gives nothing.
std::optional<double> BoxNumber(const std::string& text, const std::string& empty_value) {
  const std::string trimmed = TrimBlanks(text);
  return TryReadLocaleNumber(trimmed.empty() ? empty_value : trimmed);
}

std::string PaddedTitle(const std::string& title, std::size_t width) {
  std::string column("|<");
  column += title;
  // The width leaves out the two leading characters, so `X` at 24 fills 26; a longer title widens
  // its column rather than being cut.
  column.resize(2 + std::max(width, title.size()), ' ');
  return column;
}

std::string Parenthesised(const std::string& text) {
  std::string result("(");
  result += text;
  result += ')';
  return result;
}

// Column 0, before the first bar, has no title.
std::string GridFormat(const std::string& title1, const std::string& title2,
                       const std::string& title3, std::size_t width3) {
  constexpr std::size_t kWidth = 24;
  std::string format = PaddedTitle(title1, kWidth);
  format += PaddedTitle(title2, kWidth);
  format += PaddedTitle(title3, width3);
  return format;
}

} // namespace

std::string CoordSystemText(uint8_t coord_sys) {
  constexpr std::array<const char*, 3> kSystems{"Cartesian", "Spherical", "Cylindrical"};
  return coord_sys < kSystems.size() ? kSystems[coord_sys] : "";
}

std::string ReferenceVariableText(uint8_t coord_sys, uint8_t ref_var) {
  if (coord_sys > 2 || ref_var > 2)
    return "";
  return kReferenceVariables[coord_sys][ref_var];
}

std::vector<std::string> ReferenceVariableChoices(const std::string& system_text) {
  const std::string lower = LowerCase1252(system_text);
  // A text of fewer than two letters gets a blank here and so falls to cylindrical.
  const char second = lower.size() > 1 ? lower[1] : ' ';
  const std::size_t system = second == 'a' ? 0 : second == 'p' ? 1 : 2;
  const auto& names = kReferenceVariables[system];
  return {names[0], names[1], names[2]};
}

std::string PointGridFormat(bool generated_points_view, uint8_t coord_sys) {
  // The Generated Points view's height column is one character narrower.
  if (generated_points_view)
    return GridFormat("X", "Y", "Z(ft)", 23);
  if (coord_sys == 0)
    return GridFormat("X", "Y", "Z(ft)", 24);
  if (coord_sys == 1)
    return GridFormat("Rho (Range)", "Theta (Elevation)", "Phi (Azimuth)", 26);
  if (coord_sys == 2)
    return GridFormat("Rho (Range)", "Phi (Azimuth)", "Z (Altitude, ft)", 24);
  return "";
}

std::string DistanceUnitLabel(uint8_t dist_units) { return DistanceUnitAbbreviation(dist_units); }

std::string IncrementUnitLabel(uint8_t coord_sys, uint8_t ref_var, uint8_t dist_units) {
  if (IsAngularReference(coord_sys, ref_var))
    return "deg";
  return DistanceUnitAbbreviation(dist_units);
}

std::string AlternateVelocityText(const std::string& box_text, uint8_t speed_units,
                                  double speed_to_ft_per_s) {
  const std::optional<double> speed = TryReadLocaleNumber(box_text);
  if (TrimBlanks(box_text).empty() || !speed)
    return "";
  // 100 ft/s divided by 1.68780986 shows as (59.25 knots); speed_to_ft_per_s matters only for the
  // other units.
  if (speed_units == 0)
    return Parenthesised(FormatWithPattern(*speed / kFeetPerSecondPerKnot, "####0.00") + " knots");
  return Parenthesised(FormatWithPattern(*speed * speed_to_ft_per_s, "####0.00") + " ft/s");
}

std::vector<std::string> TakeFlightParams(const FlightBoxTexts& texts, RunSettings& run,
                                          PlotSettings& plot) {
  std::vector<std::string> not_numbers;
  // A box without a number leaves the field alone and records its caption, so captions come out in
  // the order of the calls, Velocity before Increment. The cast follows the field's type, which
  // lets one lambda serve float and double.
  auto take = [&](int box, const char* caption, const std::string& empty_value, auto& field) {
    if (const std::optional<double> value = BoxNumber(texts.boxes[box], empty_value))
      field = static_cast<std::remove_reference_t<decltype(field)>>(*value);
    else
      not_numbers.push_back(caption);
  };

  const std::string name = TrimBlanks(texts.boxes[0]);
  run.strUserFlightFile = name.empty() ? "NoName" : name;
  const std::string ref_text = TrimBlanks(texts.boxes[2]);
  // This runs before box 1 changes the system below; moving it would change how P, T, Y and Z are
  // read.
  const AxisKind axis = TakeReferenceVariable(ref_text.substr(0, 1), run);
  if (axis == AxisKind::Angle)
    plot.bytXUnits = kXUnitsDegrees;
  take(3, "X Offset", "0", run.dblUserFlightXOffset);
  take(4, "Y Offset", "0", run.dblUserFlightYOffset);
  take(6, "Velocity", "0", run.sngVelocity);

  const std::string system = UpperCase1252(TrimBlanks(texts.boxes[1]).substr(0, 2));
  run.bytFlightCoordSys = system == "SP" ? 1 : system == "CY" ? 2 : 0;
  // Uses the new system with the variable just taken. The step that is not chosen keeps its value.
  if (IsAngularReference(run.bytFlightCoordSys, run.bytFlightRefVar))
    take(5, "Increment", "0", run.dblFlightAngularStep);
  else
    take(5, "Increment", "0", run.dblFlightLinearStep);

  // A length along the ground is plotted in nautical miles when the display unit is feet, so 6076
  // ft becomes 1, and in kilometres otherwise. Angles and heights are plotted unscaled.
  if (axis == AxisKind::Horizontal)
    plot.dblXUnitFactor = run.bytDistUnits == 0 ? 1 / kFeetPerNauticalMile : 1 / kFeetPerKilometre;
  else if (axis != AxisKind::None)
    plot.dblXUnitFactor = 1;
  if (texts.analyze_as >= 1 && texts.analyze_as <= 3)
    plot.bytUserAnalyzeAs = static_cast<uint8_t>(texts.analyze_as);
  return not_numbers;
}

std::string NotANumberMessage(const std::vector<std::string>& captions) {
  std::string names;
  for (const std::string& caption : captions)
    names += (names.empty() ? "" : ", ") + caption;
  return "Not a number in " + names + " - the previous value is kept";
}

} // namespace tessaly
