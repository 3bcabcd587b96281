// Filling the parameter panel from the shared records: the facility, flight and model
// fields, and the trace panel of the current trace. Stored values are shown as the records
// hold them, in the display length unit; no unit factor is applied here.
#include <string>

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "common/number_text.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "platform/loaded_windows.h"
#include "scatterers/scat_grid.h"
#include "panel/panel_window.h"
#include "shell/frmMain.h"
#include "scatterers/scatter_table_frame.h"
#include "scatterers/scatter_table_area.h"

namespace tessaly {
namespace {

std::string PanelNumber(double value) { return FormatWithPattern(value, "####0.00"); }

} // namespace

void ParameterPanel::ShowFacilityValues(uint8_t bytSkipNavaid, uint8_t bytPreserveValues) {
  SharedState& shared = Shared();
  ScenarioRecord& s = shared.udtScenario;
  RunSettings& run = shared.udtRunSettings;
  if (run.dblFeetPerUnit == 0)
    run.dblFeetPerUnit = 1;
  auto show_choices = [&](std::initializer_list<int> fields) {
    if (bytSkipNavaid != 0)
      return;
    for (int field : fields)
      SetField(field,
               TrimBlanks(SetToggleBox(field, field == 0 || field == 2 ? bytPreserveValues : 0)));
  };
  const uint8_t navaid = s.NavaidType;
  const std::string flight_file = shared.bytSuppressInit == 1 ? shared.strCurrentDatFile : "";
  if (IsLocalizerKind(navaid) || navaid == kNavaidGlideSlope) {
    show_choices({0, 2, 1, 3, 9, 10, 11, 12, 13, 14});
    SetField(4, PanelNumber(navaid == kNavaidGlideSlope ? -s.CourseArrayX
                                                        : -(s.CourseArrayX + s.RunwayLength)));
    SetField(5, PanelNumber(s.CourseArrayY));
    SetField(6, PanelNumber(s.CourseArrayZ));
    SetField(7, PanelNumber(s.CourseArrayRotationDeg));
    if (s.RunwayLength == 0)
      s.RunwayLength = 10000 / run.dblFeetPerUnit;
    SetField(8, PanelNumber(s.RunwayLength));
  } else if (navaid == kNavaidVor) {
    show_choices({0, 1, 2, 14});
    SetField(3, PanelNumber(s.StationNorth));
    SetField(4, PanelNumber(s.StationEast));
    SetField(5, PanelNumber(s.GroundElevation));
    SetField(6, PanelNumber(s.AntennaHeight));
    SetField(7, PanelNumber(s.CounterpoiseHeight));
    SetField(8, PanelNumber(s.CounterpoiseRadius));
    FillVORFlightTypeList(flight_file);
  } else if (navaid == kNavaidTacan) {
    // The element box would otherwise keep the previous kind's text.
    show_choices({0, 1, 2, 3, 14});
    SetField(4, PanelNumber(s.StationNorth));
    SetField(5, PanelNumber(s.StationEast));
    SetField(6, PanelNumber(s.AntennaHeight));
    SetField(7, PanelNumber(s.GroundElevation));
    FillVORFlightTypeList(flight_file);
  }
  SetRefPointLabel(*TheScatterTable().Frame().lblScatRefPoint,
                   shared.udtIterSettings.intScatRefBits);
  UpdateUseCrsClrField(s.CaptureEffect);
  ShowTraceValues();
}

void ParameterPanel::ShowTraceValues() {
  if (platform::IsFormLoaded("frmValidate"))
    return;
  SharedState& shared = Shared();
  PlotSettings& plot = shared.udtPlotSettings;
  const int c = plot.bytCurTrace;
  for (int i = 1; i <= 4; ++i) {
    SetField(25 + i, plot.strLegend[i].Padded());
    ShowCheck(i, plot.bytTraceOn[i] == 1);
    main_.txtInData[static_cast<std::size_t>(25 + i)]->setEnabled(plot.bytTraceOn[i] == 1);
  }
  SetField(30, TrimBlanks(SetToggleBox(30, 0)));
  if (c == 1 || (c >= 1 && c <= 4 && plot.bytTraceOn[c] == 1)) {
    EnablePlotParms();
    for (int field = 30; field <= 33; ++field) {
      if (field <= 32)
        main_.txtInData[static_cast<std::size_t>(field)]->setEnabled(true);
      if (main_.imgDropList[static_cast<std::size_t>(field)] != nullptr)
        main_.imgDropList[static_cast<std::size_t>(field)]->setEnabled(true);
    }
  } else {
    for (int field = 30; field <= 42; ++field)
      EnableField(field, false);
  }
  const uint8_t navaid = shared.udtScenario.NavaidType;
  if (navaid == kNavaidVor || navaid == kNavaidTacan || c < 1 || c > 4)
    return;
  for (int field : {32, 33, 34})
    SetField(field, TrimBlanks(SetToggleBox(field, 0)));
  SetField(35, FormatWithPattern(plot.dblTraceCrsWidth[c], "#0.00"));
  SetField(36, FormatWithPattern(plot.dblTraceCrsModBal[c], "###0.0#"));
  SetField(37, FormatWithPattern(plot.dblTraceCrsSBOPhase[c], "###0.0#"));
  SetField(38, FormatWithPattern(plot.dblTraceClrWidth[c], "#0.00"));
  SetField(39, FormatWithPattern(plot.dblTraceClrModBal[c], "##0.0#"));
  SetField(40, FormatWithPattern(plot.dblTraceClrSBOPhase[c], "##0.0#"));
  SetField(41, FormatWithPattern(plot.dblTraceClrCrsSep[c], "##0.00"));
  SetField(42, FormatWithPattern(plot.dblTraceCaptureAng[c], "##0.00"));
}

void ParameterPanel::ShowTraceLegends() {
  const PlotSettings& plot = Shared().udtPlotSettings;
  for (int a = 1; a <= 4; ++a) {
    SetField(25 + a, plot.strLegend[a].Padded());
    main_.txtInData[static_cast<std::size_t>(25 + a)]->setEnabled(false);
    const bool on = plot.bytTraceOn[a] == 1;
    ShowCheck(a, on);
    EnableField(45 + a, on);
    SetField(45 + a, SetToggleBox(45 + a, 0));
  }
}

} // namespace tessaly
