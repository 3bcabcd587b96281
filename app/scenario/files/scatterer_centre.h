// The centre and X and Y extents of a scatterer file: the end points of all its plate and
// wire cards (and, in a VOR scenario, the range and azimuth of its VOR-form records), in
// feet of the file's own coordinates. Coordinates and extents are single precision, as
// the site plan and the reference-point placement have always used them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "common/records_scenario.h"

namespace tessaly {

// The speed of light, 299792458 m/s, in feet per second.
inline constexpr double kFeetPerSecondOfLight = 983571056.4304461;

// One wavelength at the carrier, in feet.
double WavelengthFeet(float navaid_frequency_mhz);

// Feet per unit of a card's unit letter (f, m, i, w in either case); nothing for another
// letter.
std::optional<double> CardUnitFeetOf(const std::string& letter, float navaid_frequency_mhz);

// A point of a scatterer file's plan, feet of the file's own coordinates.
struct PlanPoint {
  double x = 0;
  double y = 0;
};

// The plan extent of a scatterer file: its corners' coordinates and its centre.
struct PlanExtent {
  double x_min = 0, x_centre = 0, x_max = 0;
  double y_min = 0, y_centre = 0, y_max = 0;
};

// Extents of the cards; an empty file gives the start values (maxima -9999999, minima
// 9999999) and the centre 0, 0.
struct ScattererExtents {
  float x_max = -9999999;
  float x_min = 9999999;
  float y_max = -9999999;
  float y_min = 9999999;
  float CentreX() const { return x_min + (x_max - x_min) / 2; }
  float CentreY() const { return y_min + (y_max - y_min) / 2; }
  PlanExtent Plan() const { return {x_min, CentreX(), x_max, y_min, CentreY(), y_max}; }
};

// The point of the extent that a scatterer reference code (an even 2 to 30) names: codes
// 2 to 18 run through the extent row by row from the top left corner (x_min, y_max) to the
// bottom right one; 20 to 30 take the centre.
PlanPoint ReferencePointOf(int reference_code, const PlanExtent& extent);

// Where `reference` lies from the file's origin once the scatterer is turned by
// `rotation_deg` (degrees measured from +Y toward +X, as the table's angle turns it).
PlanPoint TurnedReferenceOffset(const PlanPoint& reference, double rotation_deg);

// Where the scenario file puts a scatterer file's origin when the table places the
// reference point at `shown_ft` and the turned reference offset is `offset_ft`. The writer
// and the reader both take it from here, so that the reader shows the offset that writes
// the file's origin back. Both are taken in double precision: in single precision the
// table's offset (about 0.00006 ft apart near 1000 ft) could step over the origin a cell
// should write, and that origin then moved by 0.01 ft on the first save.
double OriginOfShownOffset(double shown_ft, double offset_ft);

// The table cell of a reference point's offset (display units, TableNumber's form) for a
// file origin `origin_ft` and a turned reference offset `offset_ft`. The offset is not a
// whole number of hundredths, so the nearest cell can write an origin one hundredth away
// (a save would then move the scatterer by 0.01 on every save); among the nearest cell and
// its two neighbours the first that writes the file's origin back is taken. In feet one
// always does; cells in metres lie 0.0328 ft apart, so there the nearest stands when none
// does and the origin settles after one save.
// `shown` is the nearest cell's value: the origin and the offset in display units.
std::string ReferenceOffsetCell(float shown, double origin_ft, double offset_ft,
                                double feet_per_unit);

// Reads the extents of the file at `path`; empty when measured, else what went wrong
// (the file, the line and the text).
std::string MeasureScattererFile(const std::filesystem::path& path, const ScenarioRecord& scenario,
                                 ScattererExtents& extents);

// Offers the line-end repair of a damaged file, then measures it. A missing file (or a
// path ending in a separator) sets only dblX0 to 99999. A failure shows "'" + what went
// wrong + "' in GetScattererCenter" and leaves the outputs as the caller gave them.
void GetScattererCenter(const std::string& strFile, double& dblX0, double& dblY0, double& dblXmaxIt,
                        double& dblXminIt, double& dblYmaxIt, double& dblYminIt,
                        const ScenarioRecord& scenario);

} // namespace tessaly
