// The parameter panel on the main window: lays the panel out by navaid kind, rebuilds the
// array and element catalogues, and keeps the VOR and TACAN flight list with its segment
// tables. One panel lives on each main window; the program installs it at start-up.
#pragma once

#include <cstdint>
#include <string>

#include <QObject>

#include "scenario/panel_layout.h"
#include "scenario/vor_segment_tables.h"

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

  const VorSegmentTables& SegmentTables() const { return tables_; }
  uint8_t SelectedSegmentCount() const { return selected_segments_; }

private:
  void ApplyPlan(const LayoutPlan& plan);
  uint8_t ChosenFlightType() const;
  void ShowTacanFlightMissing();

  frmMain& main_;
  VorSegmentTables tables_;
  uint8_t selected_segments_ = 0;
  bool filling_list_ = false;
};

// The panel of a main window, created on first use.
ParameterPanel& PanelOf(frmMain& main);

// Puts the panel into the main window's start-up seam and the scenario files' link.
void InstallParameterPanel();

} // namespace tessaly
