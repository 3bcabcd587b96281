// What the scenario files use of the parameter panel: its procedures that initialise a
// navaid kind or a flight type, lay the panel out, read it into the records or fill it
// from them, and the panel state the files read (the VOR segment choice, the flight-type
// and signal-unit options). The panel installs these functions when it exists; until then
// every call does nothing visible and every question gets the empty answer.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "panel/vor_segment_tables.h"

namespace tessaly {

// The VOR and TACAN flight list: entry j of lstPlotType shows flight segment
// bytEntrySegment[j] (numbered from 1); the selected entries are the chosen segments.
struct VorSegmentChoice {
  std::vector<bool> lstPlotTypeSelected;
  std::array<uint8_t, 50> bytEntrySegment{};
};

struct PanelLink {
  std::function<void(int flag)> GetValues;
  std::function<void(uint8_t starting, uint8_t preserve_values)> InitLocalizer;
  std::function<void(uint8_t preserve_values)> InitGlideslope;
  std::function<void(uint8_t preserve_values)> InitVOR;
  std::function<void()> InitTACAN;
  std::function<void(uint8_t navaid_type)> InitILS3;
  std::function<void()> InitLevelRunFlight;
  std::function<void(uint8_t arc)> InitOrbitFlight; // arc 0: localizer's -40..40 degrees
  std::function<void(uint8_t navaid_kind)> MainScreenSetup;
  std::function<void(uint8_t skip_navaid, uint8_t preserve_values)> ShowFacilityValues;
  std::function<void(const std::string& flight_file)> FillVORFlightTypeList;
  std::function<void()> ShowTraceLegends;
  std::function<void()> ResetFlightInitState;
  std::function<VorSegmentChoice()> SegmentChoice;
  std::function<VorSegmentTables()> SegmentTables;
  std::function<bool(int index)> optFlightTYpe; // 0 Orbital, 1 Radial, 2 RNAV, 3 Fix
  std::function<void(int index, bool value)> SetOptFlightTYpe;
  std::function<bool(int index)> optUnits; // 1 dB, 2 Relative
  std::function<void(int index, bool value)> SetOptUnits;
};

// The program's link; the parameter panel fills it in.
PanelLink& Panel();

void PanelGetValues(int flag);
void PanelInitLocalizer(uint8_t starting, uint8_t preserve_values);
void PanelInitGlideslope(uint8_t preserve_values);
void PanelInitVOR(uint8_t preserve_values);
void PanelInitTACAN();
void PanelInitILS3(uint8_t navaid_type);
void PanelInitLevelRunFlight();
void PanelInitOrbitFlight(uint8_t arc);
void PanelMainScreenSetup(uint8_t navaid_kind);
void PanelShowFacilityValues(uint8_t skip_navaid, uint8_t preserve_values);
void PanelFillVORFlightTypeList(const std::string& flight_file);
void PanelShowTraceLegends();
void PanelResetFlightInitState();
// The flight list as it stands; no entries while the panel is not installed.
VorSegmentChoice PanelSegmentChoice();
// The segment tables of the flight list; all zeros while the panel is not installed.
VorSegmentTables PanelSegmentTables();
// The segment numbers of the selected list entries, in list order; the writers keep the
// flight file's order by asking for each segment in turn.
std::vector<uint8_t> ChosenSegmentNumbers(const VorSegmentChoice& choice);
bool PanelFlightTypeOption(int index);
void PanelSetFlightTypeOption(int index, bool value);
bool PanelUnitsOption(int index);
void PanelSetUnitsOption(int index, bool value);

} // namespace tessaly
