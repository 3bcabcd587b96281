/*
 * Finds the middle and the plan extents of the scatterers in one file. The file name's ending
 * picks the record kind, ReadVorScatFile splits the file into line pairs, and TakeRecord turns a
 * record into two points that widen a shared PlanExtents. The outputs other than the kind are
 * written only after the last record has been read, so a bad record cannot leave them half
 * updated.
 */
#include "scenario/files/vor_scatterer_centre.h"

#include <cmath>
#include <filesystem>

#include "common/angles.h"
#include "common/file_resolver.h"
#include "common/geometry.h"
#include "common/text_basics.h"
#include "scenario/files/vor_scatterer_file.h"

namespace tessaly {
namespace {

// The running extents: maxima held in single precision, as the outlines were first drawn.
struct PlanExtents {
  // The starting values are inverted, minimum above maximum, so that the first ordinary point
  // replaces all four.
  double MinX = 9999999;
  double MinY = 9999999;
  float MaxX = -9999999;
  float MaxY = -9999999;

  void Take(double x, double y) {
    // Narrowing comes before the comparisons, so the minima also hold single-precision values
    // although their fields are double.
    const float single_x = static_cast<float>(x);
    const float single_y = static_cast<float>(y);
    if (single_x > MaxX)
      MaxX = single_x;
    // Not an else branch: the first point has to set both the minimum and the maximum.
    if (single_x < MinX)
      MinX = single_x;
    if (single_y > MaxY)
      MaxY = single_y;
    if (single_y < MinY)
      MinY = single_y;
  }
};

// Points east and north of a polar position (bearing clockwise from north).
void PolarPoint(double range, double azimuth_deg, double& x, double& y) {
  x = range * std::sin(azimuth_deg * kDegToRad);
  y = range * std::cos(azimuth_deg * kDegToRad);
}

// A kind that is none of the three leaves both points at (0, 0), so the record still pulls the
// origin into the extents.
void TakeRecord(const VorScatFile& file, const VorScatRecordLines& record, uint8_t kind,
                PlanExtents& extents) {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (kind == kVorScatPlates) {
    udtScatGeometry plate;
    plate.CentreRange = ReadValueItem(file, record, 1);
    plate.CentreAzimuth = ReadValueItem(file, record, 2);
    plate.Length = ReadValueItem(file, record, 5);
    plate.Heading = ReadValueItem(file, record, 7);
    ScatPointsFromHeading(plate);
    x1 = plate.End1X;
    y1 = plate.End1Y;
    x2 = plate.End2X;
    y2 = plate.End2Y;
  } else if (kind == kVorScatWires) {
    PolarPoint(ReadValueItem(file, record, 2), ReadValueItem(file, record, 3), x1, y1);
    x1 = static_cast<float>(x1);
    y1 = static_cast<float>(y1);
    PolarPoint(ReadValueItem(file, record, 5), ReadValueItem(file, record, 6), x2, y2);
  } else if (kind == kVorScatCylinders) {
    // The circle's bounding square: two opposite corners cover it.
    double cx = 0, cy = 0;
    // The centre is rounded to single precision before the half width is added. With the centre at
    // (0, 100) and item 5 equal to 10, the corners are (5, 105) and (-5, 95).
    PolarPoint(ReadValueItem(file, record, 1), ReadValueItem(file, record, 2), cx, cy);
    cx = static_cast<float>(cx);
    cy = static_cast<float>(cy);
    const double half = ReadValueItem(file, record, 5) / 2;
    x1 = cx + half;
    y1 = cy + half;
    x2 = cx - half;
    y2 = cy - half;
  }
  extents.Take(x1, y1);
  extents.Take(x2, y2);
}

} // namespace

std::string GetScttererCenterVOR(const std::string& strFile, double& dblX0, double& dblY0,
                                 uint8_t& bytVorScatKind, double* dblXmaxIt, double* dblXminIt,
                                 double* dblYmaxIt, double* dblYminIt) {
  // The length test keeps size() - 3 from wrapping round on a shorter name.
  const std::string extension =
      UpperCase1252(strFile.size() >= 3 ? strFile.substr(strFile.size() - 3) : strFile);
  if (extension == "PSC")
    bytVorScatKind = kVorScatPlates;
  else if (extension == "CSC")
    bytVorScatKind = kVorScatCylinders;
  else if (extension == "WSC")
    bytVorScatKind = kVorScatWires;

  const std::filesystem::path path = ResolveCaseInsensitive(strFile);
  const bool names_folder = !strFile.empty() && (strFile.back() == '/' || strFile.back() == '\\');
  std::error_code error;
  // The error_code overload gives false instead of throwing when the path cannot be examined.
  if (names_folder || !std::filesystem::is_regular_file(path, error)) {
    dblX0 = kNoVorScatFile;
    return {};
  }
  PlanExtents extents;
  try {
    const VorScatFile file = ReadVorScatFile(path);
    for (const VorScatRecordLines& record : file.Records)
      TakeRecord(file, record, bytVorScatKind, extents);
  } catch (const ScenarioWriteFailure& failure) {
    // The kind set from the name stays changed here.
    return "'" + std::string(failure.what()) + "' in GetScttererCenterVOR";
  }
  // Half the span is added to the minimum: x from -5 to 5 gives 0, y from 95 to 105 gives 100.
  dblX0 = extents.MinX + (extents.MaxX - extents.MinX) / 2;
  dblY0 = extents.MinY + (extents.MaxY - extents.MinY) / 2;
  // A pair with one null pointer is skipped whole, so the pointer that was given keeps its value.
  if (dblXminIt != nullptr && dblXmaxIt != nullptr) {
    *dblXminIt = extents.MinX;
    *dblXmaxIt = extents.MaxX;
  }
  if (dblYminIt != nullptr && dblYmaxIt != nullptr) {
    *dblYminIt = extents.MinY;
    *dblYmaxIt = extents.MaxY;
  }
  return {};
}

} // namespace tessaly
