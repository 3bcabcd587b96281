// The boxes of the ILS flight dialogs as data: label, kind, unit label, the flight value a
// box shows and stores and the format it is filled with, and the per-dialog entry rules.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/records_scenario.h"
#include "common/records_settings.h"
#include "navaid/flight_box_rules.h"

namespace tessaly {

// The flight value behind a box. Lengths of RunSettings are in the display length unit,
// heights in feet, angles in degrees, the velocity in the velocity unit; point C is held in
// feet and shown in the display length unit.
enum class FlightValue : uint8_t {
  Start,
  Stop,
  LinearStep,
  AngularStep,
  Azimuth,
  Elevation,
  RangeAtIntercept,
  AltAtThreshold,
  MinAltitude,
  Altitude,
  Range,
  Velocity,
  PointC,
  ZOffset, // the runway profile's height offset: shown, never stored
};

enum class UnitLabel : uint8_t { Display, Feet, Degrees, Velocity };

struct FlightBox {
  const char* label;
  FlightBoxKind kind;
  UnitLabel unit;
  FlightValue value;
  const char* fill_pattern;
  bool hidden = false;
  const char* note = nullptr; // shown beside the unit, telling what the value does
};

struct FlightDialogLayout {
  const char* caption;
  const char* title_line;
  std::vector<FlightBox> boxes;
  FlightEntryRules rules;
  std::vector<int> focus_order; // the box an ended entry moves to, -1 the OK button
  bool has_view = true;
};

const FlightDialogLayout& ApproachLayout();        // run type 1
const FlightDialogLayout& LevelRunLayout();        // run type 2
const FlightDialogLayout& OrbitLayout();           // run type 3
const FlightDialogLayout& ProfileApproachLayout(); // the approach over a runway profile

// "ft", "m", "nmi" for display units 0 to 2 and "ft/s", "m/s", "knots", "km/h" for velocity
// units 0 to 3; any other code gives an empty label.
std::string UnitLabelText(UnitLabel unit, uint8_t dist_units, uint8_t speed_units);

// The box text a dialog is filled with.
std::string FillText(const FlightBox& box, const RunSettings& run, const ScenarioRecord& scenario);

// Stores the box texts into the records in box order, or nothing at all when a box holds
// no number: then the labels of those boxes are returned. An empty box stores 0; an empty
// point-C box 1000 display units.
std::vector<std::string> StoreFlightTexts(const std::vector<FlightBox>& boxes,
                                          const std::vector<std::string>& texts, RunSettings& run,
                                          ScenarioRecord& scenario);

} // namespace tessaly
