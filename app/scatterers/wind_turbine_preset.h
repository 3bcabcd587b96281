// The preset generator's wind turbine: a tower (eight flat faces or two ten-sided rings), a
// nacelle box on top and the rotor blades as staircases of upright plates, written as plate
// rows of the scatterer editor's table from a start row on.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "scatterers/ellipse_preset.h"

namespace tessaly {

// One step of a staircase in the strip's vertical frame: ends at the run positions xa and
// xb, base za above the start point, height h.
struct StaircasePlate {
  float xa = 0, xb = 0, za = 0, h = 0;
};

// A straight strip of length `length` slanted `theta_deg` from the upward vertical toward
// +x, replaced by 1 to `fineness` upright plates that are together at least `width` across
// in both directions. The plate at the start point comes first.
std::vector<StaircasePlate> BuildStaircase(float theta_deg, float length, float width,
                                           int fineness);

// What the turbine's orientation depends on besides the boxes.
struct TurbineSite {
  int navaid_type = 0;
  float course_array_x = 0;
  float course_array_y = 0;
  int run_type = 0;
  double flight_azimuth = 0;
};

// The generator's boxes 0 to 14 as typed, and the four check boxes the turbine reads.
struct WindTurbineRequest {
  std::array<std::string, 15> boxes;
  bool parallel_to_flight = false;
  bool facing_array = false;
  bool cylindrical_base = false;
  bool both_sides = false;
};

// The turn angle in degrees by which the turbine frame is turned clockwise about its
// reference point (xo, yo); `heading_turn` is the heading box already turned into a turn.
float TurbineTurnAngle(const WindTurbineRequest& request, const TurbineSite& site,
                       float heading_turn, float xo, float yo);

// The heading box as a turn: heading + 90, rounded, modulo 360 keeping the sign.
float HeadingTurnAngle(float heading);

// Checks the boxes, then writes the turbine's plates from FirstPresetRow(`current_row`) on.
PresetRun AppendWindTurbine(const WindTurbineRequest& request, const TurbineSite& site,
                            const PresetTable& table, int current_row);

} // namespace tessaly
