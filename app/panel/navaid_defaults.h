// The record defaults a new navaid kind or ILS flight type starts from: the initial flight
// of each navaid kind, the trace definitions, the approach, level-run and orbit flights,
// and the catalogue entries of the default array and element. Lengths are stored in the
// display length unit: a default given in feet is multiplied by the length unit factor.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/shared_state.h"

namespace tessaly {

// The knot in ft/s; the default speed is 200 of whatever velocity unit is set, divided by it.
constexpr double kFeetPerSecondPerKnot = 1.68780986;

// The entry of a catalogue (1 to `count`) whose trimmed, upper-cased text is `name`; the
// later of two matches; 1 when none matches.
uint8_t DefaultCatalogueIndex(const NameCatalogue& catalogue, uint8_t count, std::string_view name);

// The array placement and runway of a new ILS facility, given in feet: both arrays at
// (x_ft, y_ft), a runway of 10000 ft by 150 ft.
void ApplyPlacementDefaults(ScenarioRecord& scenario, double x_ft, double y_ft, double luf);

enum class InitialFlightKind { Localizer, GlideSlope, VorOrTacan };

// The approach flight a navaid kind starts with, unit factor `luf`. It marks the plot
// scales for an update and zeroes the coordinate system, course side and reference
// variable; it leaves bytRunType to the caller.
void ApplyInitialFlight(RunSettings& run, InitialFlightKind kind, double luf);

// The trace definitions of a new localizer (`vor_kind` false) or VOR/TACAN scenario: all four
// traces off but trace 1, widths and separation from the scenario.
void ApplyNavaidTraceDefaults(PlotSettings& plot, const ScenarioRecord& scenario, uint8_t run_type,
                              bool vor_kind);

// The trace defaults of the trace panel: widths 0.7 degrees, trace 1 alone on; trace 1's
// separation and capture angle are copied to the others.
void InitTraceDefaults(PlotSettings& plot, uint8_t capture_effect, uint8_t run_type);

// What a flight-type initialiser did: whether it set the flight values (not while a file is
// being read or bit 4 of lngStateBits is set) and whether the current trace may be filtered.
struct FlightTypeResult {
  bool values_set = false;
  bool filter_allowed = false;
};

// The flight types. `keep_values` stops each after the axis codes and the current trace's
// filter. Each first calls ResetFlightInitState.
FlightTypeResult InitILS3Records(SharedState& state, uint8_t bytNavType, bool keep_values);
FlightTypeResult InitLevelRunRecords(SharedState& state, bool keep_values);
FlightTypeResult InitOrbitRecords(SharedState& state, double varArc, bool keep_values);

// Clears "Remove Alignment Biases From Approach" and the tolerance evaluation's zone limits.
void ResetFlightInitState(SharedState& state);

// True while the flight values must be kept: a scenario file is being read or bit 4 of
// lngStateBits is set.
bool KeepFlightValues(const SharedState& state);

} // namespace tessaly
