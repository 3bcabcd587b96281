// The parameter panel's fifty boxes by name. Most boxes mean the same for every navaid kind;
// the facility boxes 2 to 8 change meaning with the kind, and kFacilityBoxes is the one table
// that says which facility value each kind shows in which box, and under which caption.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "common/records_scenario.h"

namespace tessaly {

enum class Box : uint8_t {
  NavaidType = 0,
  Frequency = 1,
  // Boxes 2 to 8 hold the facility's array and placement: see kFacilityBoxes.
  Facility2 = 2,
  Facility3 = 3,
  Facility4 = 4,
  Facility5 = 5,
  Facility6 = 6,
  Facility7 = 7,
  Facility8 = 8,
  FlightType = 9,
  Approach = 10,
  DistanceUnits = 11,
  VelocityUnits = 12,
  FieldCalculation = 13,
  GroundPlane = 14,
  ScattererListFile = 15, // the multiscatterer (.msf) file, hidden
  IterateXStart = 16,     // X, or N for a VOR or TACAN
  IterateXStop = 17,
  IterateXIncrement = 18,
  IterateYStart = 19, // Y, or E for a VOR or TACAN
  IterateYStop = 20,
  IterateYIncrement = 21,
  IterateZStart = 22,
  IterateZStop = 23,
  IterateZIncrement = 24,
  IteratedScatterer = 25, // "All" or a scatterer's row
  Legend1 = 26,           // the legends of the four traces
  Legend2 = 27,
  Legend3 = 28,
  Legend4 = 29,
  TraceParameter = 30,
  SignalStrength = 31, // hidden
  Filtering = 32,
  FieldComponent = 33,
  CourseOrClearance = 34, // "Use Crs/Clr"
  CourseWidth = 35,
  CourseModBalance = 36,
  CourseSboPhase = 37,
  ClearanceWidth = 38,
  ClearanceModBalance = 39,
  ClearanceSboPhase = 40,
  ClearanceSeparation = 41, // "Clr/Crs Sep."
  CaptureAngle = 42,
  IterateAngleStart = 43,
  IterateAngleStop = 44,
  IterateAngleIncrement = 45,
  TraceOutput1 = 46, // what the four VOR and TACAN traces plot
  TraceOutput2 = 47,
  TraceOutput3 = 48,
  TraceOutput4 = 49,
};

inline constexpr int kBoxCount = 50;

constexpr int Index(Box box) { return static_cast<int>(box); }
constexpr Box BoxAt(int index) {
  if (index < 0 || index >= kBoxCount)
    throw std::out_of_range("the panel has no box " + std::to_string(index));
  return static_cast<Box>(index);
}
// Box `offset` places after `box`: the stop and increment of an iteration, a trace's legend.
constexpr Box Next(Box box, int offset) { return BoxAt(Index(box) + offset); }
// The legend and the VOR output of trace 1 to 4.
constexpr int TraceOffset(int trace) {
  if (trace < 1 || trace > 4)
    throw std::out_of_range("the panel has no trace " + std::to_string(trace));
  return trace - 1;
}
constexpr Box Legend(int trace) { return BoxAt(Index(Box::Legend1) + TraceOffset(trace)); }
constexpr Box TraceOutput(int trace) {
  return BoxAt(Index(Box::TraceOutput1) + TraceOffset(trace));
}

// The navaid kinds as the panel lays them out: every localizer kind and the glide slope
// share the ILS layout.
enum class PanelLayoutKind : uint8_t { Ils, Vor, Tacan };

// What a facility box shows.
enum class FacilityValue : uint8_t {
  NavaidType,
  Frequency,
  ArrayType,
  ElementType,
  AntennaSetback, // from the runway's stop end for a localizer, the threshold for a glide slope
  MainOffset,
  MainHeight,
  ArrayRotation,
  RunwayLength,
  VorType,
  PositionNorth,
  PositionEast,
  GroundElevation,
  AntennaHeight, // a TACAN's "Base Height"
  CounterpoiseHeight,
  CounterpoiseRadius,
};

struct FacilityBoxPlace {
  PanelLayoutKind kind;
  FacilityValue value;
  Box box;
  const char* caption; // beside the box: label lblFacData(box + 1)
};

inline constexpr FacilityBoxPlace kFacilityBoxes[] = {
    {PanelLayoutKind::Ils, FacilityValue::NavaidType, Box::NavaidType, "Navaid Type :"},
    {PanelLayoutKind::Ils, FacilityValue::Frequency, Box::Frequency, "Frequency :"},
    {PanelLayoutKind::Ils, FacilityValue::ArrayType, Box::Facility2, "Array Type :"},
    {PanelLayoutKind::Ils, FacilityValue::ElementType, Box::Facility3, "Element Type :"},
    {PanelLayoutKind::Ils, FacilityValue::AntennaSetback, Box::Facility4, "Ant. Setback :"},
    {PanelLayoutKind::Ils, FacilityValue::MainOffset, Box::Facility5, "Main Offset :"},
    {PanelLayoutKind::Ils, FacilityValue::MainHeight, Box::Facility6, "Main Height :"},
    {PanelLayoutKind::Ils, FacilityValue::ArrayRotation, Box::Facility7, "Array Rotation :"},
    {PanelLayoutKind::Ils, FacilityValue::RunwayLength, Box::Facility8, "Rwy Length :"},
    {PanelLayoutKind::Vor, FacilityValue::NavaidType, Box::NavaidType, "Navaid Type :"},
    {PanelLayoutKind::Vor, FacilityValue::Frequency, Box::Frequency, "Frequency :"},
    {PanelLayoutKind::Vor, FacilityValue::VorType, Box::Facility2, "VOR Type :"},
    {PanelLayoutKind::Vor, FacilityValue::PositionNorth, Box::Facility3, "Position North :"},
    {PanelLayoutKind::Vor, FacilityValue::PositionEast, Box::Facility4, "Position East :"},
    {PanelLayoutKind::Vor, FacilityValue::GroundElevation, Box::Facility5, "Ground Elev :"},
    {PanelLayoutKind::Vor, FacilityValue::AntennaHeight, Box::Facility6, "Antenna Height :"},
    {PanelLayoutKind::Vor, FacilityValue::CounterpoiseHeight, Box::Facility7, "Cntrps Height :"},
    {PanelLayoutKind::Vor, FacilityValue::CounterpoiseRadius, Box::Facility8, "Cntrps Radius :"},
    {PanelLayoutKind::Tacan, FacilityValue::NavaidType, Box::NavaidType, "Navaid Type :"},
    {PanelLayoutKind::Tacan, FacilityValue::Frequency, Box::Frequency, "Frequency :"},
    {PanelLayoutKind::Tacan, FacilityValue::ArrayType, Box::Facility2, "Array :"},
    {PanelLayoutKind::Tacan, FacilityValue::ElementType, Box::Facility3, "Element :"},
    {PanelLayoutKind::Tacan, FacilityValue::PositionNorth, Box::Facility4, "Position North :"},
    {PanelLayoutKind::Tacan, FacilityValue::PositionEast, Box::Facility5, "Position East :"},
    {PanelLayoutKind::Tacan, FacilityValue::AntennaHeight, Box::Facility6, "Base Height :"},
    {PanelLayoutKind::Tacan, FacilityValue::GroundElevation, Box::Facility7, "Ground Elev :"},
};

// The layout of a scenario's NavaidType.
constexpr PanelLayoutKind LayoutOfNavaid(uint8_t navaid_type) {
  switch (navaid_type) {
  case kNavaidVor:
    return PanelLayoutKind::Vor;
  case kNavaidTacan:
    return PanelLayoutKind::Tacan;
  default:
    return PanelLayoutKind::Ils;
  }
}

// The box in which `kind` shows `value`; a value the kind does not show does not compile
// where the answer is a constant.
constexpr Box FacilityBox(PanelLayoutKind kind, FacilityValue value) {
  for (const FacilityBoxPlace& place : kFacilityBoxes)
    if (place.kind == kind && place.value == value)
      return place.box;
  throw std::invalid_argument("this navaid kind shows no such facility value");
}

// The facility boxes of each layout, for the code that fills or reads one kind.
namespace ils_box {
inline constexpr Box ArrayType = FacilityBox(PanelLayoutKind::Ils, FacilityValue::ArrayType);
inline constexpr Box ElementType = FacilityBox(PanelLayoutKind::Ils, FacilityValue::ElementType);
inline constexpr Box AntennaSetback =
    FacilityBox(PanelLayoutKind::Ils, FacilityValue::AntennaSetback);
inline constexpr Box MainOffset = FacilityBox(PanelLayoutKind::Ils, FacilityValue::MainOffset);
inline constexpr Box MainHeight = FacilityBox(PanelLayoutKind::Ils, FacilityValue::MainHeight);
inline constexpr Box ArrayRotation =
    FacilityBox(PanelLayoutKind::Ils, FacilityValue::ArrayRotation);
inline constexpr Box RunwayLength = FacilityBox(PanelLayoutKind::Ils, FacilityValue::RunwayLength);
} // namespace ils_box

namespace vor_box {
inline constexpr Box VorType = FacilityBox(PanelLayoutKind::Vor, FacilityValue::VorType);
inline constexpr Box PositionNorth =
    FacilityBox(PanelLayoutKind::Vor, FacilityValue::PositionNorth);
inline constexpr Box PositionEast = FacilityBox(PanelLayoutKind::Vor, FacilityValue::PositionEast);
inline constexpr Box GroundElevation =
    FacilityBox(PanelLayoutKind::Vor, FacilityValue::GroundElevation);
inline constexpr Box AntennaHeight =
    FacilityBox(PanelLayoutKind::Vor, FacilityValue::AntennaHeight);
inline constexpr Box CounterpoiseHeight =
    FacilityBox(PanelLayoutKind::Vor, FacilityValue::CounterpoiseHeight);
inline constexpr Box CounterpoiseRadius =
    FacilityBox(PanelLayoutKind::Vor, FacilityValue::CounterpoiseRadius);
} // namespace vor_box

namespace tacan_box {
inline constexpr Box ArrayType = FacilityBox(PanelLayoutKind::Tacan, FacilityValue::ArrayType);
inline constexpr Box ElementType = FacilityBox(PanelLayoutKind::Tacan, FacilityValue::ElementType);
inline constexpr Box PositionNorth =
    FacilityBox(PanelLayoutKind::Tacan, FacilityValue::PositionNorth);
inline constexpr Box PositionEast =
    FacilityBox(PanelLayoutKind::Tacan, FacilityValue::PositionEast);
inline constexpr Box BaseHeight = FacilityBox(PanelLayoutKind::Tacan, FacilityValue::AntennaHeight);
inline constexpr Box GroundElevation =
    FacilityBox(PanelLayoutKind::Tacan, FacilityValue::GroundElevation);
} // namespace tacan_box

} // namespace tessaly
