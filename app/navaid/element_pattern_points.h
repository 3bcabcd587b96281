// The element pattern editor's work on its point list: the plot's reading and sort, the
// magnitude/decibel conversion of the amplitude column, and mirroring and flipping a
// pattern given on one side of the antenna.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "navaid/element_pattern_file.h"

namespace tessaly {

struct PatternPoint {
  float azimuth_deg = 0;
  float amplitude = 0;
};

// The plot holds at most this many points.
constexpr std::size_t kMaxPlotPatternPoints = 250;
// Amplitudes in dB never go below this floor; a magnitude of 0 or less converts to it.
constexpr double kAmplitudeFloorDb = -99;

// The rows as numbers in the locale's form (texts trimmed); nothing when a text is no
// number or there are more points than the plot holds.
std::optional<std::vector<PatternPoint>> ReadPlotPoints(const std::vector<PatternRow>& rows);

// Ascending azimuth; points of equal azimuth keep no particular order.
void SortPatternPoints(std::vector<PatternPoint>& points);

// An amplitude cell in the other unit, "###0.0000": to dB 20 log10(x) with the floor, to a
// magnitude 10^(x / 20). Nothing for a blank or non-numeric cell, which stays as it is.
std::optional<std::string> ConvertAmplitudeText(const std::string& text, bool to_db);

// Adds the other side of a pattern given from 0 degrees on one side: every point at an
// azimuth a other than 0 gets a copy at -a, while the list has fewer than `capacity` rows.
// Does nothing when any azimuth is negative. False when an azimuth is no number; the
// copies made before it stay.
bool MirrorPatternRows(std::vector<PatternRow>& rows, std::size_t capacity);

// Turns every azimuth a other than 0 into -a. False when an azimuth is no number; the
// rows turned before it stay turned.
bool FlipPatternRows(std::vector<PatternRow>& rows);

// Where a point of magnitude m at azimuth theta lies on the polar plot: (f m sin theta,
// f m cos theta), 0 degrees along +y and azimuths growing towards +x for f > 0.
struct PlotXY {
  double x = 0;
  double y = 0;
};
PlotXY PatternPlotPoint(double azimuth_deg, double magnitude, double factor);

} // namespace tessaly
