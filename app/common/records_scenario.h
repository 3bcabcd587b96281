// The scenario being edited and the two antenna arrays that the program evaluates itself
// (course index 0, clearance index 1). Fields keep their declaration order; lengths marked
// "display" are in the display length unit (feet or metres), array records in feet.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/indexed_table.h"

namespace tessaly {

// Navaid kinds of `NavaidType`; 0 and 4 are both localizers.
constexpr uint8_t kNavaidLocalizer = 0;
constexpr uint8_t kNavaidGlideSlope = 1;
constexpr uint8_t kNavaidVor = 2;
constexpr uint8_t kNavaidTacan = 3;
constexpr uint8_t kNavaidOffsetLocalizer = 4;

inline bool IsLocalizerKind(uint8_t navaid_type) {
  return navaid_type == kNavaidLocalizer || navaid_type == kNavaidOffsetLocalizer;
}

// A complex value as the program keeps it: real part first.
struct ComplexPair {
  double Re = 0;
  double Im = 0;
  bool operator==(const ComplexPair&) const = default;
};

using ElementTable = IndexedTable<double, 0, 49>;

struct ScenarioRecord {
  uint8_t NavaidType = 0;
  float NavaidFrequencyMHz = 0;
  uint8_t ArrayCode = 0;
  uint8_t RandomDuErrors = 0;
  uint8_t CaptureEffect = 0;
  uint8_t CourseElementCode = 0;
  uint8_t CourseAmpUnits = 0; // 1 magnitude, 2 decibels
  uint8_t ClearanceAmpUnits = 0;
  uint8_t CoursePhaseUnits = 0; // 1 degrees, 2 radians
  uint8_t ClearancePhaseUnits = 0;
  uint8_t CourseSpacingUnits = 0; // 1 feet, 2 wavelengths, 3 metres
  uint8_t ClearanceSpacingUnits = 0;
  uint8_t CourseArrayDefined = 0;
  uint8_t ClearanceArrayDefined = 0;
  uint8_t VorGroundType = 0;
  uint8_t CourseElementCount = 0;
  uint8_t ClearanceElementCount = 0;
  int16_t CoursePatternPoints = 0;
  int16_t ClearancePatternPoints = 0;
  float IlsPointCDistance = 0;
  float RunwayHeadingDeg = 0;
  double GsAntennaRotationDeg = 0;
  double CourseArrayX = 0; // display
  double CourseArrayY = 0; // display
  double CourseArrayZ = 0; // display
  double CourseElementRotationDeg = 0;
  double CourseWidthDeg = 0;
  std::string CourseElementName;
  uint8_t ClearanceElementCode = 0;
  double ClearanceArrayX = 0; // display
  double ClearanceArrayY = 0; // display
  double ClearanceArrayZ = 0; // display
  double ClearanceElementRotationDeg = 0;
  double ClearanceCourseWidthDeg = 0;
  std::string ClearanceElementName;
  double CourseArrayRotationDeg = 0;
  double ClearanceArrayRotationDeg = 0;
  double GlidePathAngleDeg = 0;
  double AntennaHeightRatio = 0;
  ElementTable CourseElemX;    // display
  ElementTable ClearanceElemX; // display
  ElementTable ClearanceElemZ; // display
  ElementTable CourseElemZ;    // display
  ElementTable ClearanceElemY; // display
  ElementTable CourseElemY;    // display
  ElementTable CourseCsbAmp;
  ElementTable CourseSboAmp;
  ElementTable ClearanceCsbAmp;
  ElementTable ClearanceSboAmp;
  ElementTable CourseCsbPhase;
  ElementTable CourseSboPhase;
  ElementTable ClearanceCsbPhase;
  ElementTable ClearanceSboPhase;
  double StationNorth = 0;       // display
  double StationEast = 0;        // display
  double GroundElevation = 0;    // display
  double CounterpoiseRadius = 0; // display
  double CounterpoiseHeight = 0; // display
  double AntennaHeight = 0;      // display
  double RunwayLength = 0;       // display
  double ThresholdLat = 0;
  double ThresholdLon = 0;
  double StopEndLat = 0;
  double StopEndLon = 0;
  double ReferenceLat = 0;
  double ReferenceLon = 0;
  double MagneticVariationDeg = 0;
  double RunwayBearingDeg = 0;
  IndexedTable<double, 0, 2> WaveNumber; // radians per foot
  double WavelengthFt = 0;
  std::string ArrayName;
  double ClrCrsSeparation = 0;
  double ModDepth = 0;
  float ClearanceFrequencyMHz = 0;
  double ArrayClrCrsSeparation = 0;
  double LengthUnitFactor = 0; // display units per foot
  float RunwayWidth = 0;       // display
  std::string RunwayDesignator;
};

// Point C is held in feet; the windows show it, and display-unit arithmetic takes it, in the
// display unit.
inline double PointCInDisplayUnit(const ScenarioRecord& s) {
  return static_cast<double>(s.IlsPointCDistance) * s.LengthUnitFactor;
}

using ArrayElementTable = IndexedTable<double, 0, 100>;

struct AntennaArrayRecord {
  uint8_t ElementCount = 0; // at most 101
  uint8_t PatternKind = 0;  // 0 table, 1 dipole, 3 built-in GRN-27; 2 and 4 table
  uint8_t PatternPoints = 0;
  ArrayElementTable ElemX; // feet
  ArrayElementTable ElemY;
  ArrayElementTable ElemZ;
  IndexedTable<ComplexPair, 0, 100> CsbCurrent;
  IndexedTable<ComplexPair, 0, 100> SboCurrent;
  ArrayElementTable PatternGain;
  ArrayElementTable PatternAngleDeg;
  double PositionX = 0;
  double PositionY = 0;
  double PositionZ = 0;
  double RotationDeg = 0;
  IndexedTable<double, 0, 2> Centroid;
  double PatternBoresight = 0;
};

// Index 0 the course array, 1 the clearance array.
using AntennaArrayPair = std::array<AntennaArrayRecord, 2>;

} // namespace tessaly
