// What the rest of the program asks of the parameter panel: its procedures that initialise
// a navaid kind or a flight type, lay the panel out, read it into the records or fill it
// from them, the start-up steps of the main window, and the panel state the scenario files
// read (the VOR segment choice, the flight-type and signal-unit options). The shell installs
// the panel of the main window in ThePanel at start-up.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "panel/panel_boxes.h"
#include "panel/vor_segment_tables.h"
#include "services/interface_slot.h"

namespace tessaly {

// The VOR and TACAN flight list: entry j of lstPlotType shows flight segment
// bytEntrySegment[j] (numbered from 1); the selected entries are the chosen segments.
struct VorSegmentChoice {
  std::vector<bool> lstPlotTypeSelected;
  std::array<uint8_t, 50> bytEntrySegment{};
};

// A point on the screen, in pixels: the editors open over the panel box they edit.
struct ScreenPoint {
  int x = 0;
  int y = 0;
};

class PanelLink {
public:
  virtual ~PanelLink() = default;

  // Gives the boxes their starting texts and states and connects the panel's handlers; the
  // main window asks for it first thing as it loads.
  virtual void PrepareBoxes() = 0;
  // Reads the panel into the records; `flag` has no effect.
  virtual void GetValues(int flag) = 0;
  virtual void InitLocalizer(uint8_t starting, uint8_t preserve_values) = 0;
  virtual void InitGlideslope(uint8_t preserve_values) = 0;
  virtual void InitVOR(uint8_t preserve_values) = 0;
  virtual void InitTACAN() = 0;
  virtual void InitILS3(uint8_t navaid_type) = 0;
  virtual void InitLevelRunFlight() = 0;
  virtual void InitOrbitFlight(uint8_t arc) = 0; // arc 0: localizer's -40..40 degrees
  virtual void MainScreenSetup(uint8_t navaid_kind) = 0;
  virtual void ShowFacilityValues(uint8_t skip_navaid, uint8_t preserve_values) = 0;
  virtual void ShowTraceValues() = 0;
  virtual void FillVORFlightTypeList(const std::string& flight_file) = 0;
  virtual void ShowTraceLegends() = 0;
  virtual void ResetFlightInitState() = 0;
  // Rebuilds the array and element catalogues of the navaid kind; without them the program
  // closes its main window.
  virtual void GetLELandLDU() = 0;
  // The start-up's choices: the texts of the navaid, frequency, flight, unit and model boxes
  // from the records.
  virtual void ShowStartupChoices() = 0;
  // Whether the record's array has a clearance block, into the record and the Use Crs/Clr
  // box; while a new array is being applied its clearance values become the traces'.
  virtual void CheckCaptureEffect() = 0;
  // Offers to move the glide-slope antennas when the scenario's placement asks for it.
  virtual void PromptMoveGSAntennas() = 0;

  // The boxes, in Windows-1252; showing a box's text leaves the records as they are.
  virtual std::string FieldText(Box box) const = 0;
  virtual void SetField(Box box, const std::string& text) = 0;
  virtual void EnableField(Box box, bool enabled) = 0;
  virtual bool FieldEnabled(Box box) const = 0;
  // The panel is filling itself from a new scenario or a newly chosen array: the array's
  // clearance values become the panel's and the traces'.
  virtual bool Filling() const = 0;
  virtual void SetFilling(bool filling) = 0;
  // Only a localizer computes its course width from the array ("Calc").
  virtual void ShowCalcWidth(bool shown) = 0;
  // The "LDA" mark beside the facility: an offset localizer, whose approach is not judged
  // by the categories of the straight-in one.
  virtual bool OffsetLabelShown() const = 0;
  virtual void ShowOffsetLabel(bool shown) = 0;
  // The tick beside trace 1 to 4 that says the trace is plotted.
  virtual void ShowTraceCheck(int trace, bool shown) = 0;
  // Closes a box's choice list when one is open.
  virtual void HideChoiceList() = 0;

  // Where the box's top-left corner is on the screen.
  virtual ScreenPoint FieldScreenCorner(Box box) const = 0;
  // Where the facility frame's top-left corner is on the screen: the enlarged plan view is
  // laid out from it.
  virtual ScreenPoint FacilityFrameCorner() const = 0;
  // The "Define Traces" frame, which the enlarged plan view covers.
  virtual void ShowTraceFrame(bool shown) = 0;
  // The four "Iterate Scatterer" check boxes: 0 X (or N), 1 Y (or E), 2 Z, 3 angle.
  virtual bool IterateChecked(int index) const = 0;
  // Enter in an iteration check box moves on to the next control, as Tab does.
  virtual void IterateBoxEnter(int index) = 0;

  virtual VorSegmentChoice SegmentChoice() const = 0;
  // The texts of the flight list's highlighted entries, in list order, in Windows-1252.
  virtual std::vector<std::string> SelectedSegmentTexts() const = 0;
  // A VOR or TACAN scenario needs a chosen segment: with none ticked, the first entry is
  // ticked for the user (the scenario does not count as changed by it). False when the list
  // is empty.
  virtual bool TickFirstSegmentIfNone() = 0;
  virtual VorSegmentTables SegmentTables() const = 0;
  virtual bool FlightTypeOption(int index) const = 0; // 0 Orbital, 1 Radial, 2 RNAV, 3 Fix
  virtual void SetFlightTypeOption(int index, bool value) = 0;
  virtual bool UnitsOption(int index) const = 0; // 1 dB, 2 Relative
  virtual void SetUnitsOption(int index, bool value) = 0;
};

inline InterfaceSlot<PanelLink> ThePanel{"parameter panel"};

// The scenario files' calls, as they name them.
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
VorSegmentChoice PanelSegmentChoice();
VorSegmentTables PanelSegmentTables();
// The segment numbers of the selected list entries, in list order; the writers keep the
// flight file's order by asking for each segment in turn.
std::vector<uint8_t> ChosenSegmentNumbers(const VorSegmentChoice& choice);
bool PanelFlightTypeOption(int index);
void PanelSetFlightTypeOption(int index, bool value);
bool PanelUnitsOption(int index);
void PanelSetUnitsOption(int index, bool value);

} // namespace tessaly
