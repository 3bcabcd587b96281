// Filling the parameter panel from the shared records: the facility, flight and model
// fields, and the trace panel of the current trace. Stored values are shown as the records
// hold them, in the display length unit; no unit factor is applied here.
#include <string>

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "common/number_text.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "navaid/loc_placement.h"
#include "panel/panel_frame.h"
#include "panel/panel_typing.h"
#include "panel/panel_window.h"
#include "platform/loaded_windows.h"
#include "scatterers/scat_grid.h"
#include "scatterers/scatter_table_area.h"
#include "scatterers/scatter_table_frame.h"

namespace tessaly {
namespace {

// Keeps two decimals and at least one digit before them, so 0.5 shows as 0.50.
std::string PanelNumber(double value) { return FormatWithPattern(value, "####0.00"); }

} // namespace

// Picks the boxes by the navaid kind in the record, then does the steps common to all kinds. A
// non-zero bytSkipNavaid leaves the choice boxes alone but still writes the numbers, for a caller
// that sets the choices itself.
void ParameterPanel::ShowFacilityValues(uint8_t bytSkipNavaid, uint8_t bytPreserveValues) {
  SharedState& shared = Shared();
  ScenarioRecord& s = shared.udtScenario;
  RunSettings& run = shared.udtRunSettings;
  // A zero factor would make the default runway length below a division by zero.
  if (run.dblFeetPerUnit == 0)
    run.dblFeetPerUnit = 1;
  // SetToggleBox supplies the text for each box. Only the navaid type and the array box receive
  // bytPreserveValues; the others get 0 whatever the caller passed.
  auto show_choices = [&](std::initializer_list<Box> boxes) {
    if (bytSkipNavaid != 0)
      return;
    for (Box box : boxes)
      SetField(box,
               TrimBlanks(SetToggleBox(
                   box, box == Box::NavaidType || box == Box::Facility2 ? bytPreserveValues : 0)));
  };
  const uint8_t navaid = s.NavaidType;
  // The current file's name is passed on only while bytSuppressInit is 1; otherwise the flight
  // type list is filled with an empty name.
  const std::string flight_file = shared.bytSuppressInit == 1 ? shared.strCurrentDatFile : "";
  if (IsLocalizerKind(navaid) || navaid == kNavaidGlideSlope) {
    show_choices({Box::NavaidType, ils_box::ArrayType, Box::Frequency, ils_box::ElementType,
                  Box::FlightType, Box::Approach, Box::DistanceUnits, Box::VelocityUnits,
                  Box::FieldCalculation, Box::GroundPlane});
    // A glide slope shows the array's X with its sign turned, so -1000 reads 1000.00. A
    // localizer's setback also depends on the runway length.
    SetField(ils_box::AntennaSetback,
             PanelNumber(navaid == kNavaidGlideSlope
                             ? -s.CourseArrayX
                             : SetbackOfArrayX(s.CourseArrayX, s.RunwayLength)));
    SetField(ils_box::MainOffset, PanelNumber(s.CourseArrayY));
    SetField(ils_box::MainHeight, PanelNumber(s.CourseArrayZ));
    SetField(ils_box::ArrayRotation, PanelNumber(s.CourseArrayRotationDeg));
    // A missing length becomes 10000 feet in the display unit: 10000 at 1 foot per unit, about
    // 3048 at 3.28084. This changes the record, not just the box.
    if (s.RunwayLength == 0)
      s.RunwayLength = 10000 / run.dblFeetPerUnit;
    SetField(ils_box::RunwayLength, PanelNumber(s.RunwayLength));
  } else if (navaid == kNavaidVor) {
    show_choices({Box::NavaidType, Box::Frequency, vor_box::VorType, Box::GroundPlane});
    SetField(vor_box::PositionNorth, PanelNumber(s.StationNorth));
    SetField(vor_box::PositionEast, PanelNumber(s.StationEast));
    SetField(vor_box::GroundElevation, PanelNumber(s.GroundElevation));
    SetField(vor_box::AntennaHeight, PanelNumber(s.AntennaHeight));
    SetField(vor_box::CounterpoiseHeight, PanelNumber(s.CounterpoiseHeight));
    SetField(vor_box::CounterpoiseRadius, PanelNumber(s.CounterpoiseRadius));
    FillVORFlightTypeList(flight_file);
  } else if (navaid == kNavaidTacan) {
    // The element box would otherwise keep the previous kind's text.
    show_choices({Box::NavaidType, Box::Frequency, tacan_box::ArrayType, tacan_box::ElementType,
                  Box::GroundPlane});
    SetField(tacan_box::PositionNorth, PanelNumber(s.StationNorth));
    SetField(tacan_box::PositionEast, PanelNumber(s.StationEast));
    SetField(tacan_box::BaseHeight, PanelNumber(s.AntennaHeight));
    SetField(tacan_box::GroundElevation, PanelNumber(s.GroundElevation));
    FillVORFlightTypeList(flight_file);
  }
  SetRefPointLabel(*TheScatterTable().Frame().lblScatRefPoint,
                   shared.udtIterSettings.intScatRefBits);
  UpdateUseCrsClrField(s.CaptureEffect);
  ShowTraceValues();
  // Comes last, after ShowTraceValues too, so that every box already has its new text. A window
  // without this direct child is skipped.
  if (auto* typing = main_.findChild<PanelTyping*>("PanelTyping", Qt::FindDirectChildrenOnly))
    typing->TakeFocusValue();
}

// Sets the option, legends and ticks of all four traces first, then the definition fields of the
// current one. ShowFacilityValues ends with it, and it can also be called alone.
void ParameterPanel::ShowTraceValues() {
  // While this form is loaded the trace panel is left exactly as it is.
  if (platform::IsFormLoaded("frmValidate"))
    return;
  SharedState& shared = Shared();
  PlotSettings& plot = shared.udtPlotSettings;
  // Traces count from 1 to 4; any other value must not reach the arrays, hence the range checks
  // below.
  const int c = plot.bytCurTrace;
  // The option of the trace whose definition the fields show.
  if (c >= 1 && c <= 4)
    if (QRadioButton* option = MainPanelFrame().optTrace[static_cast<std::size_t>(c)])
      option->setChecked(true);
  for (int i = 1; i <= 4; ++i) {
    SetField(Legend(i), plot.strLegend[i].Padded());
    ShowCheck(i, plot.bytTraceOn[i] == 1);
    Field(Legend(i)).setEnabled(plot.bytTraceOn[i] == 1);
  }
  SetField(Box::TraceParameter, TrimBlanks(SetToggleBox(Box::TraceParameter, 0)));
  // Trace 1 can be edited even when it is switched off; traces 2 to 4 only when they are on.
  if (c == 1 || (c >= 1 && c <= 4 && plot.bytTraceOn[c] == 1)) {
    EnablePlotParms();
    // Walks the boxes by number, so it depends on their order in Box. Fields are enabled up to
    // Filtering, while drop arrows are enabled up to FieldComponent; a box without an arrow is
    // skipped.
    for (int i = Index(Box::TraceParameter); i <= Index(Box::FieldComponent); ++i) {
      if (i <= Index(Box::Filtering))
        Field(BoxAt(i)).setEnabled(true);
      if (QToolButton* arrow = DropArrow(BoxAt(i)))
        arrow->setEnabled(true);
    }
  } else {
    // Reaches further than the enabling loop, through CaptureAngle, so the width, balance and
    // phase fields are closed as well.
    for (int i = Index(Box::TraceParameter); i <= Index(Box::CaptureAngle); ++i)
      EnableField(BoxAt(i), false);
  }
  const uint8_t navaid = shared.udtScenario.NavaidType;
  // The fields below are not filled for a VOR or a TACAN, and a trace outside 1 to 4 would index
  // past the arrays.
  if (navaid == kNavaidVor || navaid == kNavaidTacan || c < 1 || c > 4)
    return;
  for (Box box : {Box::Filtering, Box::FieldComponent, Box::CourseOrClearance})
    SetField(box, TrimBlanks(SetToggleBox(box, 0)));
  // Widths, separation and angle keep two decimals. Balances and phases keep one and show the
  // second only when it is needed: 1.5 stays 1.5, 1.25 stays 1.25.
  SetField(Box::CourseWidth, FormatWithPattern(plot.dblTraceCrsWidth[c], "#0.00"));
  SetField(Box::CourseModBalance, FormatWithPattern(plot.dblTraceCrsModBal[c], "###0.0#"));
  SetField(Box::CourseSboPhase, FormatWithPattern(plot.dblTraceCrsSBOPhase[c], "###0.0#"));
  SetField(Box::ClearanceWidth, FormatWithPattern(plot.dblTraceClrWidth[c], "#0.00"));
  SetField(Box::ClearanceModBalance, FormatWithPattern(plot.dblTraceClrModBal[c], "##0.0#"));
  SetField(Box::ClearanceSboPhase, FormatWithPattern(plot.dblTraceClrSBOPhase[c], "##0.0#"));
  SetField(Box::ClearanceSeparation, FormatWithPattern(plot.dblTraceClrCrsSep[c], "##0.00"));
  SetField(Box::CaptureAngle, FormatWithPattern(plot.dblTraceCaptureAng[c], "##0.00"));
}

// Unlike ShowTraceValues, this closes all four legend boxes, even for traces that are on, and lets
// the trace's state decide whether its output box is enabled.
void ParameterPanel::ShowTraceLegends() {
  const PlotSettings& plot = Shared().udtPlotSettings;
  for (int a = 1; a <= 4; ++a) {
    SetField(Legend(a), plot.strLegend[a].Padded());
    Field(Legend(a)).setEnabled(false);
    const bool on = plot.bytTraceOn[a] == 1;
    ShowCheck(a, on);
    EnableField(TraceOutput(a), on);
    // The output's text is written for traces that are off too; only the enabling differs.
    SetField(TraceOutput(a), SetToggleBox(TraceOutput(a), 0));
  }
}

} // namespace tessaly
