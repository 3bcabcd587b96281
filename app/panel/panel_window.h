// The parameter panel on the main window: lays the panel out by navaid kind, rebuilds the
// array and element catalogues, keeps the VOR and TACAN flight list with its segment
// tables, shows the stored choices and values, switches the four traces and starts each
// navaid kind and flight type from its defaults. One panel lives on each main window; the
// program installs it at start-up.
#pragma once

#include <cstdint>
#include <string>

#include <QObject>

#include "common/shared_state.h"
#include "panel/navaid_defaults.h"
#include "panel/panel_layout.h"
#include "panel/vor_segment_tables.h"

namespace tessaly {

class frmMain;

class ParameterPanel : public QObject {
  Q_OBJECT

public:
  explicit ParameterPanel(frmMain& main);
  ~ParameterPanel() override;

  void MainScreenSetup(uint8_t bytFlag);
  void EnablePlotParms();
  void GetLELandLDU();
  void FillVORFlightTypeList(const std::string& strFilename);
  uint8_t CountSelectedSegments() const;

  void lstPlotType_Click();
  void Command2_Click();
  void Command3_Click();

  // The display text of the stored choice of field `intIndex`, with what a change of that
  // choice implies elsewhere (panel_toggle_box.cpp).
  std::string SetToggleBox(int intIndex, uint8_t bytPreserveValues);

  // Filling the panel from the records and the trace definitions (panel_show_values.cpp,
  // panel_traces.cpp).
  void ShowFacilityValues(uint8_t bytSkipNavaid, uint8_t bytPreserveValues);
  void ShowTraceValues();
  void ShowTraceLegends();
  void InitTraceDefaults();
  void SelectTrace(int n);
  void optTrace_Click(int index);
  void optTrace_MouseUp(int index, bool right_button);
  void optTrace_KeyPress(int index, int key_ascii);
  void optAutoZoom_Click(int index);
  void optFlightTYpe_Click(int index);
  void optUnits_Click(int index);

  // Reads the panel, the trace check marks, the iteration boxes and the flight-type options
  // into the shared records (panel_get_values.cpp); a failure stops the reading there and
  // is shown, never passed on. `intLast` has no effect.
  void GetValues(int& intLast);

  // The navaid and flight-type initialisers (panel_initialisers.cpp).
  void InitLocalizer(uint8_t bytStarting, uint8_t bytPreserveValues);
  void InitGlideslope(uint8_t bytPreserveValues);
  void InitVOR(uint8_t bytPreserveValues);
  void InitTACAN();
  void UpdateUseCrsClrField(uint8_t bytCaptureEffect);
  void InitILS3(uint8_t bytNavType);
  void InitLevelRunFlight();
  void InitOrbitFlight(double varArc);
  void ResetFlightInitState();

  // The field's text in Windows-1252, and its writing; Enable also enables its drop arrow.
  std::string FieldText(int index) const;
  void SetField(int index, const std::string& text);
  void EnableField(int index, bool enabled);
  bool CheckShown(int trace) const;

  const VorSegmentTables& SegmentTables() const { return tables_; }
  uint8_t SelectedSegmentCount() const { return selected_segments_; }

private:
  void ApplyPlan(const LayoutPlan& plan);
  void ReadPanelSteps();
  void ReadIlsArray();
  void ReadVorStation();
  void ReadTacanStation();
  void ReadTraces();
  void ReadCurrentTrace();
  void ReadVorFlightType();
  void ReadIterationBoxes();
  void ToggleBoxSteps(int intIndex, uint8_t bytPreserveValues, std::string& text);
  void NavaidChange(uint8_t bytPreserveValues, std::string& text);
  void ArrayChange(uint8_t bytPreserveValues, const std::string& name);
  void TraceParameterChange();
  void UncheckIterateBoxes();
  void FlightSetUp(uint8_t navaid_argument);
  void ShowFlightTypeFilter(const FlightTypeResult& result);
  void InitLocalizerSteps(uint8_t bytPreserveValues, bool panel);
  void SetIlsFrequency(float default_mhz, bool preserve);
  void ApplyModelDefaults(uint8_t field_calc, const char* ground_text, bool panel);
  void ShowPlacement(double setback);
  double StartStationDefaults(uint8_t navaid_type);
  void FinishStationDefaults(double luf, bool panel);
  void ShowCheck(int trace, bool shown);
  void RecomputePlotScales();
  void ConnectTraceEvents();
  uint8_t ChosenFlightType() const;
  void ShowTacanFlightMissing();

  frmMain& main_;
  VorSegmentTables tables_;
  uint8_t selected_segments_ = 0;
  bool filling_list_ = false;
};

// The field delimiter of the iteration and scatterer list files, from the locale, into the
// iteration settings and the main window.
void SetListDelimiters(SharedState& shared, frmMain& main);

// The panel of a main window, created on first use.
ParameterPanel& PanelOf(frmMain& main);

// Puts the panel into the main window's start-up seam and the scenario files' link.
void InstallParameterPanel();

} // namespace tessaly
