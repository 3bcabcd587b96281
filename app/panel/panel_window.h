// The parameter panel on the main window: lays the panel out by navaid kind, rebuilds the
// array and element catalogues, keeps the VOR and TACAN flight list with its segment
// tables, shows the stored choices and values, switches the four traces and starts each
// navaid kind and flight type from its defaults. One panel lives on each main window; the
// program installs it at start-up.
#pragma once

#include <cstdint>
#include <string>

#include <QObject>

class QLineEdit;
class QToolButton;

#include "panel/navaid_defaults.h"
#include "panel/panel_boxes.h"
#include "panel/panel_layout.h"
#include "panel/panel_link.h"
#include "panel/vor_segment_tables.h"

class QWidget;

namespace tessaly {

class ParameterPanel : public QObject {
  Q_OBJECT

public:
  explicit ParameterPanel(QWidget& main);
  ~ParameterPanel() override;

  void MainScreenSetup(uint8_t bytFlag);
  // A change to the navaid kind that starts the scatterer table afresh asks first while the
  // table lists scatterers; false when the user keeps them (and the kind).
  bool MayEmptyScatterersFor(uint8_t new_kind);
  void EnablePlotParms();
  void GetLELandLDU();
  void FillVORFlightTypeList(const std::string& strFilename);
  uint8_t CountSelectedSegments() const;

  void lstPlotType_Click();
  void Command2_Click();
  void Command3_Click();

  // The display text of the stored choice of box `box`, with what a change of that
  // choice implies elsewhere (panel_toggle_box.cpp).
  std::string SetToggleBox(Box box, uint8_t bytPreserveValues);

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

  // The box's text in Windows-1252, and its writing; Enable also enables its drop arrow.
  std::string FieldText(Box box) const;
  void SetField(Box box, const std::string& text);
  void EnableField(Box box, bool enabled);
  bool CheckShown(int trace) const;

  // The start-up steps of the main window (PanelLink).
  void ShowStartupChoices();
  void CheckCaptureEffect();

  // The panel is filling itself from a new scenario or a newly chosen array: the array's
  // clearance values become the panel's and the traces'.
  bool Filling() const { return filling_; }
  void SetFilling(bool filling) { filling_ = filling; }
  // The box an open choice list belongs to.
  Box ActiveField() const { return active_field_; }
  void SetActiveField(Box box) { active_field_ = box; }

  const VorSegmentTables& SegmentTables() const { return tables_; }
  uint8_t SelectedSegmentCount() const { return selected_segments_; }

private:
  QLineEdit& Field(Box box) const;
  QToolButton* DropArrow(Box box) const; // only the boxes with a choice list have one
  void ApplyPlan(const LayoutPlan& plan);
  void ReadPanelSteps();
  void ReadIlsArray();
  void ReadVorStation();
  void ReadTacanStation();
  void ReadTraces();
  void ReadCurrentTrace();
  void ReadVorFlightType();
  void ReadIterationBoxes();
  void ToggleBoxSteps(Box box, uint8_t bytPreserveValues, std::string& text);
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
  void ShowFlightType(uint8_t segment_type); // 1 orbital, 2 radial, 3 RNAV, 4 fix
  void ShowTacanFlightMissing();

  QWidget& main_;
  VorSegmentTables tables_;
  uint8_t selected_segments_ = 0;
  bool filling_list_ = false;
  bool filling_ = false;
  Box active_field_ = Box::NavaidType;
};

// The panel of a main window, created on first use.
ParameterPanel& PanelOf(QWidget& main);

// The panel of the program's main window as the other areas ask for it; the shell installs
// it in ThePanel.
PanelLink& MainWindowPanel();

} // namespace tessaly
