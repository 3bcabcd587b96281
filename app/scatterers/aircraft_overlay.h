// Aircraft overlay rows: a plate file marks where parked aircraft stand (each plate's two
// ends give the aircraft's place and direction, the first word of its comment a number),
// and the list ACOverlay.txt names the aircraft scatterer file of each number. Every
// listed plate becomes a table row that places that aircraft file at the plate's centre,
// turned along the plate.
#pragma once

#include <string>
#include <vector>

#include "services/grid_calculator.h"

namespace tessaly {

inline constexpr const char* kAircraftOverlayListName = "ACOverlay.txt";

struct AircraftOverlayEntry {
  std::string comment_number; // compared as text with a plate's first comment word
  std::string scat_file;      // base name of the aircraft's plate file
};

// The entries up to the first line that is not exactly two comma-separated fields.
std::vector<AircraftOverlayEntry> ReadAircraftOverlayList(const std::vector<std::string>& lines);

// One aircraft as its plate places it, in the display length unit and degrees, each value
// already rounded to the two decimals the table shows.
struct AircraftPlacement {
  std::string scat_file;
  double x = 0;
  double y = 0;
  double heading_deg = 0;
};

struct AircraftPlateReading {
  std::vector<AircraftPlacement> aircraft;
  std::string error; // what could not be read; nothing is placed then
};

// Reads the plate file's cards (the header line first) and places an aircraft for every
// plate whose number is listed, the first matching entry winning. Card lengths go through
// the card's unit letter (f, m, i, w; the plan's wavelength rule for any other) into
// feet, then into display units.
AircraftPlateReading ReadAircraftPlates(const std::vector<std::string>& plate_lines,
                                        const std::vector<AircraftOverlayEntry>& entries,
                                        double feet_per_display_unit, float navaid_frequency_mhz);

// The heading of a plate in degrees, 0 to 360: the bearing of end 1 seen from end 2, less
// a quarter turn, so that a plate drawn from west to east gives 0.
double AircraftHeadingDeg(double x1, double y1, double x2, double y2);

struct AircraftRowsOutcome {
  int placed = 0;
  int not_placed = 0; // no free row was left for them
};

// Writes one row per aircraft into the free rows (both "X" and Scatterer empty) below the
// plate row `current_row`, offsets and angle added to the plate row's own (0 where its cell
// is no number). Rows already in use are never overwritten.
AircraftRowsOutcome WriteAircraftRows(const GridCellAccess& cells, int rows, int current_row,
                                      const std::vector<AircraftPlacement>& aircraft);

} // namespace tessaly
