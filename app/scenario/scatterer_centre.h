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

// Extents of the cards; an empty file gives the start values (maxima -9999999, minima
// 9999999) and the centre 0, 0.
struct ScattererExtents {
  float x_max = -9999999;
  float x_min = 9999999;
  float y_max = -9999999;
  float y_min = 9999999;
  float CentreX() const { return x_min + (x_max - x_min) / 2; }
  float CentreY() const { return y_min + (y_max - y_min) / 2; }
};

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
