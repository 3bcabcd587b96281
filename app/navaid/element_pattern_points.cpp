/*
 * Works on pattern rows whose cells are text: a cell is parsed in the locale's form, and a changed
 * value is formatted back into text. Plotting goes through numbers instead, from parsed points to
 * a sort to plane coordinates. Mirroring and flipping edit the caller's rows in place and share
 * one helper for the negated azimuth. No state is kept between calls.
 */
#include "navaid/element_pattern_points.h"

#include <cmath>
#include <utility>

#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/text_basics.h"

namespace tessaly {
namespace {

constexpr const char* kCellPattern = "###0.0000";
constexpr const char* kAzimuthPattern = "###0.0###";
constexpr double kRadiansPerDegree = 0.017453292519943278;

std::string Negated(float azimuth_deg) {
  return FormatSingleWithPattern(-azimuth_deg, kAzimuthPattern);
}

} // namespace

std::optional<std::vector<PatternPoint>> ReadPlotPoints(const std::vector<PatternRow>& rows) {
  if (rows.size() > kMaxPlotPatternPoints)
    return std::nullopt;
  std::vector<PatternPoint> points;
  for (const PatternRow& row : rows) {
    const std::optional<float> azimuth = TryReadLocaleSingle(TrimBlanks(row.azimuth_deg));
    const std::optional<float> amplitude = TryReadLocaleSingle(TrimBlanks(row.amplitude));
    if (!azimuth || !amplitude)
      return std::nullopt;
    points.push_back({*azimuth, *amplitude});
  }
  return points;
}

void SortPatternPoints(std::vector<PatternPoint>& points) {
  // The inner loop must start at 0: pass 0 brings the largest azimuth to the front, and each later
  // pass i inserts its point into the sorted part before it. Azimuths 20, 0, 10 become 0, 20, 10
  // and then 0, 10, 20.
  for (std::size_t i = 0; i < points.size(); ++i)
    for (std::size_t j = 0; j < points.size(); ++j)
      if (points[j].azimuth_deg > points[i].azimuth_deg)
        std::swap(points[i], points[j]);
}

std::optional<std::string> ConvertAmplitudeText(const std::string& text, bool to_db) {
  const std::optional<float> value = TryReadLocaleSingle(text);
  if (!value)
    return std::nullopt;
  double converted = 0;
  if (to_db)
    // The logarithm of a negative magnitude is undefined; it is shown as the floor, as 0 is.
    converted =
        *value <= 0 ? kAmplitudeFloorDb : std::max(kAmplitudeFloorDb, 20 * Log10Safe(*value));
  else
    converted = std::pow(10.0, *value / 20.0);
  return FormatSingleWithPattern(static_cast<float>(converted), kCellPattern);
}

bool MirrorPatternRows(std::vector<PatternRow>& rows, std::size_t capacity) {
  std::vector<float> azimuths;
  for (const PatternRow& row : rows) {
    const std::optional<float> azimuth = TryReadLocaleSingle(row.azimuth_deg);
    if (!azimuth)
      return false;
    azimuths.push_back(*azimuth);
  }
  // Every azimuth has been parsed by now, so a bad cell returns false before any row is added.
  for (const float azimuth : azimuths)
    if (azimuth < 0)
      return true;
  // Fixed before the list grows, so the copies are not mirrored in turn.
  const std::size_t given = rows.size();
  for (std::size_t index = 0; index < given && rows.size() < capacity; ++index)
    if (azimuths[index] != 0)
      rows.push_back({Negated(azimuths[index]), rows[index].amplitude});
  return true;
}

bool FlipPatternRows(std::vector<PatternRow>& rows) {
  for (PatternRow& row : rows) {
    const std::optional<float> azimuth = TryReadLocaleSingle(row.azimuth_deg);
    if (!azimuth)
      return false;
    // A zero azimuth keeps its text as typed, "0" rather than "0.0".
    if (*azimuth != 0)
      row.azimuth_deg = Negated(*azimuth);
  }
  return true;
}

PlotXY PatternPlotPoint(double azimuth_deg, double magnitude, double factor) {
  const double theta = azimuth_deg * kRadiansPerDegree;
  return {factor * magnitude * std::sin(theta), factor * magnitude * std::cos(theta)};
}

} // namespace tessaly
