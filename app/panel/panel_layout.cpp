/*
 * Works out how the parameter panel should look and returns it as a list of changes to named
 * controls, without touching a widget. MainScreenSetupPlan writes what all navaid kinds share and
 * then hands the same builder to the ILS or the VOR and TACAN layout, both of which finish with
 * the menus. EnablePlotParmsPlan covers the fields of the current trace, and PanelCreationPlan the
 * state of a new window. Entries must be applied in list order, since a later one may override an
 * earlier one for the same control. Planning is not free of side effects: where a choice is
 * forced, the shared settings are changed along with the box text.
 */
#include "panel/panel_layout.h"

#include <initializer_list>

#include "common/number_text.h"
#include "panel/panel_boxes.h"

namespace tessaly {
namespace {

constexpr uint32_t kCyan = 0x00FFFF;
constexpr uint32_t kTeal = 0x008080;

// Controls are named by the box's index: the box with index 13 gives "txtInData(13)" here and
// "imgDropList(13)" from Arrow.
std::string Field(Box box) { return "txtInData(" + std::to_string(Index(box)) + ")"; }
std::string Arrow(Box box) { return "imgDropList(" + std::to_string(Index(box)) + ")"; }
std::string Indexed(const char* name, int index) {
  return std::string(name) + "(" + std::to_string(index) + ")";
}

// Collects the changes in the order they are called for. Each call sets one property of a control
// and leaves the others without a value, which means "leave as it is" and not "off". The braces
// are positional, so they must follow the member order of ControlChange: name, visible, enabled,
// text, colour.
class PlanBuilder {
public:
  void Show(const std::string& name, bool shown) { plan_.push_back({name, shown, {}, {}, {}}); }
  void Enable(const std::string& name, bool enabled) {
    plan_.push_back({name, {}, enabled, {}, {}});
  }
  void Text(const std::string& name, std::string text) {
    plan_.push_back({name, {}, {}, std::move(text), {}});
  }
  void Colour(const std::string& name, uint32_t colour) {
    plan_.push_back({name, {}, {}, {}, colour});
  }
  // Takes every index from first to last, both included, so boxes added between the two in the
  // enumeration would be shown or hidden with them.
  void ShowFields(Box first, Box last, bool shown) {
    for (int i = Index(first); i <= Index(last); ++i)
      Show(Field(BoxAt(i)), shown);
  }
  void EnableFields(std::initializer_list<Box> boxes, bool enabled) {
    for (Box box : boxes)
      Enable(Field(box), enabled);
  }
  // Moves the list out, so it is the last call made on a builder.
  LayoutPlan Take() { return std::move(plan_); }

private:
  LayoutPlan plan_;
};

// Iteration fields by the bits of bytItParamMask: X or N, Y or E, height, angle.
void ApplyIterationMask(PlanBuilder& b, uint8_t mask) {
  // Only the four high bits count. Each group is three consecutive boxes, start, stop and
  // increment, found from the first one. A mask of 80 (16 + 64) enables the X and height groups
  // and disables Y and angle; cleared bits write an entry too, so no group keeps its earlier
  // state.
  constexpr struct {
    uint8_t bit;
    Box first;
  } kGroups[] = {{16, Box::IterateXStart},
                 {32, Box::IterateYStart},
                 {64, Box::IterateZStart},
                 {128, Box::IterateAngleStart}};
  for (const auto& group : kGroups)
    b.EnableFields({group.first, Next(group.first, 1), Next(group.first, 2)},
                   (mask & group.bit) != 0);
}

void DisableIterationFields(PlanBuilder& b) {
  b.EnableFields({Box::IterateXStart, Box::IterateXStop, Box::IterateXIncrement, Box::IterateYStart,
                  Box::IterateYStop, Box::IterateYIncrement, Box::IterateZStart, Box::IterateZStop,
                  Box::IterateZIncrement, Box::IterateAngleStart, Box::IterateAngleStop,
                  Box::IterateAngleIncrement},
                 false);
}

// An unknown run type gives an empty text, which clears the flight box instead of leaving the
// previous name in it.
const char* FlightTypeText(uint8_t run_type) {
  switch (run_type) {
  case 1:
    return "ILS 3/Approach";
  case 2:
    return "ILS 2/Level Run";
  case 3:
    return "ILS 1/Orbit/Slice";
  case 4:
    return "User Defined";
  default:
    return "";
  }
}

// Caption n of the facility column labels box n - 1.
void FacilityCaptions(PlanBuilder& b, PanelLayoutKind kind) {
  // Boxes without a place for this kind get no entry, so their captions keep the text they had.
  for (const FacilityBoxPlace& place : kFacilityBoxes)
    if (place.kind == kind)
      b.Text(Indexed("lblFacData", Index(place.box) + 1), place.caption);
}

void SetMenus(PlanBuilder& b, bool ils) {
  b.Enable("mnuFile(4)", true);
  for (const char* menu :
       {"mnuCAStudy", "mnuCritPlot", "mnuLine5", "mnuRunItFile", "mnuItRunResults"})
    b.Show(menu, true);
  // An ILS layout writes nothing for these four entries, so it leaves them as they were.
  if (!ils)
    for (const char* menu : {"mnuRunCritStudy", "mnuRunPlot", "mnuItRunFull", "mnuGetItResults"})
      b.Show(menu, true);
  // Only an ILS run writes the field file these commands work on; an ILS layout after a VOR
  // or TACAN one shows them again, so its Run menu is the same whatever came before.
  for (const char* menu :
       {"mnuFieldsToCDI", "mnuIterativeFieldsToCDI", "mnuLine2", "mnuIterateExecute"})
    b.Show(menu, ils);
  b.Show("mnuLine3", false);
  b.Enable("mnuAllowErrorPlot", ils);
  b.Enable("mnuLoadScatTextFile", ils);
}

// Two inputs decide the glide-slope parts, and they are separate: NavaidType in the record fixes
// the field calculation and hides the Ctrl+E hint, while bytFlag 1 locks the main height and
// runway length. The state is not const because the first of these writes to it.
void IlsLayout(PlanBuilder& b, uint8_t bytFlag, SharedState& state) {
  FacilityCaptions(b, PanelLayoutKind::Ils);
  b.Enable(Field(ils_box::ElementType), true);
  for (const char* name : {"imgDropList(3)", "imgElementType", "imgArrayType", "lblCtrlA"})
    b.Show(name, true);
  b.Show("lblFacData(9)", true);
  b.Show(Field(ils_box::RunwayLength), true);
  b.Text("lblModPara(1)", "Field Calculation :");
  b.Colour("lblModPara(1)", kCyan);
  b.Show("lblModPara(1)", true);
  b.Show(Field(Box::FieldCalculation), true);
  b.Show(Arrow(Box::FieldCalculation), true);
  b.Enable(Field(Box::GroundPlane), false);
  b.Show("lblDefTraces(1)", true);
  for (int i = 3; i <= 17; ++i)
    b.Show(Indexed("lblDefTraces", i), true);
  b.ShowFields(Box::Legend1, Box::TraceParameter, true);
  b.ShowFields(Box::Filtering, Box::CaptureAngle, true);
  for (Box arrow :
       {Box::TraceParameter, Box::Filtering, Box::FieldComponent, Box::CourseOrClearance})
    b.Show(Arrow(arrow), true);
  b.Enable(Field(Box::FlightType), true);
  for (const char* name : {"imgDropList(9)", "imgDropList(10)", "txtInData(10)", "Label10"})
    b.Show(name, true);
  b.Show("lblData(2)", false);
  b.Show("imgCylScatCreate", false);
  b.Text("chkIterate(0)", "Iterate Scatterer X Location");
  b.Text("chkIterate(1)", "Iterate Scatterer Y Location");
  ApplyIterationMask(b, state.udtIterSettings.bytItParamMask);
  b.Show("fraVORFlightType", false);
  b.Show("fraOutputChoices", false);
  b.Show("Line2", true);
  SetMenus(b, true);

  b.Text(Field(Box::FlightType), FlightTypeText(state.udtRunSettings.bytRunType));
  const bool glide_slope = state.udtScenario.NavaidType == kNavaidGlideSlope;
  // Ctrl+E opens the element editor of a localizer only.
  b.Show("lblCtrlE", !glide_slope);
  // The box and its arrow are disabled together, so that the near field set below cannot be
  // changed from the list either.
  b.Enable(Field(Box::FieldCalculation), !glide_slope);
  b.Enable(Arrow(Box::FieldCalculation), !glide_slope);
  // Text and setting change together, so that what the box shows is what the calculation setting
  // holds. Other ILS kinds keep the choice already made.
  if (glide_slope) {
    b.Text(Field(Box::FieldCalculation), "Near Field");
    state.udtIterSettings.bytFieldCalc = 3;
  }
  b.EnableFields({ils_box::MainHeight, ils_box::RunwayLength}, bytFlag != 1);
  // Only the box is set to zero here; the plan does not write a runway length into the record.
  if (bytFlag == 1)
    b.Text(Field(ils_box::RunwayLength), FormatWithPattern(0, "0.00"));
}

// Undoes what an ILS layout showed and the reverse, because the panel is reused when the kind
// changes. Most entries are therefore written with a shown or hidden value for either kind. Unlike
// the ILS layout it only reads the state.
void VorOrTacanLayout(PlanBuilder& b, bool tacan, const SharedState& state) {
  FacilityCaptions(b, tacan ? PanelLayoutKind::Tacan : PanelLayoutKind::Vor);
  b.Enable(Field(Box::Facility2), true);
  if (tacan)
    b.Show(Arrow(tacan_box::ArrayType), true);
  b.Show("imgArrayType", tacan);
  b.Show("lblCtrlA", tacan);
  b.Show("lblCtrlE", false);
  b.Show(Arrow(tacan_box::ElementType), tacan);
  b.Show("imgElementType", tacan);
  b.EnableFields({Box::Facility6, Box::Facility8}, true);
  b.Show(Field(tacan_box::GroundElevation), true);
  b.Show("lblFacData(8)", true);
  // Only a TACAN has no ninth facility value; a VOR after a TACAN shows its counterpoise
  // radius again.
  b.Show("lblFacData(9)", !tacan);
  b.Show(Field(Box::Facility8), !tacan);
  b.Text("lblModPara(1)", "Field Calculation :");
  b.Colour("lblModPara(1)", kTeal);
  b.Show("lblModPara(1)", false);
  b.Enable(Field(Box::FieldCalculation), false);
  b.Enable(Arrow(Box::FieldCalculation), false);
  b.Show(Field(Box::FieldCalculation), false);
  b.Show(Arrow(Box::FieldCalculation), false);
  b.Enable(Field(Box::GroundPlane), true);
  // A VOR or TACAN trace takes its quantity from its own output box (fields 46-49); the ILS
  // parameter box would only show a course deviation that nothing of this kind computes.
  b.Show("lblDefTraces(1)", false);
  b.Show("lblDefTraces(14)", false);
  b.Show(Field(Box::TraceParameter), false);
  b.Show(Arrow(Box::TraceParameter), false);
  // Caption 14 is left out of the two ranges because it was hidden above together with the
  // parameter box it belongs to.
  for (int i = 3; i <= 13; ++i)
    b.Show(Indexed("lblDefTraces", i), false);
  for (int i = 15; i <= 17; ++i)
    b.Show(Indexed("lblDefTraces", i), false);
  b.ShowFields(Box::Filtering, Box::CaptureAngle, false);
  for (Box arrow : {Box::Filtering, Box::FieldComponent, Box::CourseOrClearance})
    b.Show(Arrow(arrow), false);
  b.Text(Field(Box::FlightType), tacan ? "TACAN" : "VOR");
  b.Enable(Field(Box::FlightType), false);
  for (const char* name : {"imgDropList(9)", "imgDropList(10)", "txtInData(10)", "Label10"})
    b.Show(name, false);
  b.Show("lblData(2)", true);
  b.Show("imgCylScatCreate", true);
  b.Text("chkIterate(0)", "Iterate Scatterer N Location");
  b.Text("chkIterate(1)", "Iterate Scatterer E Location");
  // Order matters: all twelve fields are disabled first, then a VOR gets back the groups in its
  // mask. For a VOR with mask 32 only the three E fields end up enabled. For a TACAN the mask is
  // not consulted and all twelve stay disabled.
  DisableIterationFields(b);
  if (!tacan)
    ApplyIterationMask(b, state.udtIterSettings.bytItParamMask);
  b.Show("fraVORFlightType", true);
  b.Show("fraOutputChoices", true);
  b.Show("Line2", false);
  SetMenus(b, false);
}

} // namespace

// Kinds 0 and 1 take the ILS path and 2 and 3 the other. A larger value returns before anything is
// written, so the panel and the settings stay as they were.
LayoutPlan MainScreenSetupPlan(uint8_t bytFlag, SharedState& state) {
  if (bytFlag > 3)
    return {};
  PlanBuilder b;
  const bool ils = bytFlag <= 1;
  const bool tacan = bytFlag == 3;
  for (const char* name : {"cmdSysFlip", "cmdMoveTh", "Command5", "Command6"})
    b.Show(name, ils);
  b.Show("Image4", !tacan);
  b.Show("lbl3DView", !tacan);
  b.Text("lblModPara(2)", "Ground Plane :");
  b.Text("lblDefTraces(1)", "Parameter :");
  // The four check boxes are enabled for all kinds; whether their value fields can be edited is
  // settled separately by the layouts below.
  for (int i = 0; i <= 3; ++i)
    b.Enable(Indexed("chkIterate", i), true);
  b.Show("cmdMoreIt", true);
  // The copied values are the course and clearance parameters, which a VOR or TACAN trace
  // neither shows nor uses.
  b.Enable("Command3", ils);
  b.Enable("lblData(3)", ils);
  if (ils)
    IlsLayout(b, bytFlag, state);
  else
    VorOrTacanLayout(b, tacan, state);
  return b.Take();
}

// Works on the current trace alone, in two steps: first which of the course and clearance values
// may be edited, then whether the filter or the component is open to choice. It writes to the plot
// settings, so it should be called again when the current trace, its output or the run type
// changes.
LayoutPlan EnablePlotParmsPlan(SharedState& state) {
  PlanBuilder b;
  PlotSettings& plot = state.udtPlotSettings;
  const int c = plot.bytCurTrace;
  // Traces are numbered from 1 to 4, and c is used as a subscript just below, so this check has to
  // come first.
  if (c < 1 || c > 4)
    return {};
  const bool trace_on = plot.bytTraceOn[c] != 0;
  const uint8_t navaid = state.udtScenario.NavaidType;
  if (navaid == kNavaidLocalizer || navaid == kNavaidGlideSlope ||
      navaid == kNavaidOffsetLocalizer) {
    // Both start false, so a trace that is off, or a signal value outside 0 to 2, leaves the
    // course and clearance fields disabled.
    bool course = false;
    bool clearance = false;
    if (!trace_on) {
      b.Enable(Field(Box::CourseOrClearance), false);
    } else if (state.udtScenario.CaptureEffect != 1) {
      // Without a clearance block there is only the course to show. The trace's stored signal is
      // not altered, so an earlier choice is still there if CaptureEffect becomes 1 again.
      b.Enable(Field(Box::CourseOrClearance), true);
      b.Text(Field(Box::CourseOrClearance), "Course");
      course = true;
    } else {
      b.Enable(Field(Box::CourseOrClearance), true);
      // With signal 2 the box reads "Both" and the two groups of fields are enabled together. An
      // unknown value leaves the text as it was.
      switch (plot.bytTraceSignal[c]) {
      case 0:
        b.Text(Field(Box::CourseOrClearance), "Course");
        course = true;
        break;
      case 1:
        b.Text(Field(Box::CourseOrClearance), "Clearance");
        clearance = true;
        break;
      case 2:
        b.Text(Field(Box::CourseOrClearance), "Both");
        course = clearance = true;
        break;
      default:
        break;
      }
    }
    b.EnableFields({Box::CourseWidth, Box::CourseModBalance, Box::CourseSboPhase}, course);
    // The width calculator works on a localizer's course; a glide slope has none.
    b.Show("cmdCalcWidth", IsLocalizerKind(navaid));
    b.EnableFields({Box::ClearanceWidth, Box::ClearanceModBalance, Box::ClearanceSboPhase,
                    Box::ClearanceSeparation, Box::CaptureAngle},
                   clearance);
  } else {
    b.EnableFields({Box::Legend1, Box::Legend2, Box::Legend3, Box::Legend4}, false);
  }
  // A trace that is off needs no filter or component settings, so the plan ends here for traces 2
  // to 4. Trace 1 goes on even when it is off.
  if (!trace_on && c != 1)
    return b.Take();
  // Signal strengths are never filtered; the course deviation and flag are always taken
  // from the total field, and only an approach or a user profile may be low-pass filtered.
  if (plot.bytTraceOutput[c] >= 3) {
    plot.bytTraceFilter[c] = 0;
    b.Text(Field(Box::Filtering), "None");
    b.Enable(Field(Box::Filtering), false);
    b.Enable(Arrow(Box::Filtering), false);
    b.Enable(Field(Box::FieldComponent), true);
    b.Enable(Arrow(Box::FieldComponent), true);
  } else {
    plot.bytTraceComponent[c] = 2;
    b.Text(Field(Box::FieldComponent), "Total");
    b.Enable(Field(Box::FieldComponent), false);
    b.Enable(Arrow(Box::FieldComponent), false);
    const uint8_t run_type = state.udtRunSettings.bytRunType;
    // Run type 1 is the approach and 4 the user-defined flight. For a level run (2) or an orbit
    // (3) the filter is reset to 0 and shown as "None".
    const bool filter_allowed = run_type == 1 || run_type == 4;
    b.Enable(Field(Box::Filtering), filter_allowed);
    b.Enable(Arrow(Box::Filtering), filter_allowed);
    if (!filter_allowed) {
      plot.bytTraceFilter[c] = 0;
      b.Text(Field(Box::Filtering), "None");
    }
  }
  return b.Take();
}

LayoutPlan PanelCreationPlan() {
  PlanBuilder b;
  // Gives each of the 50 boxes a text, so none starts blank. The first test comes down to boxes 4,
  // 5 and 8 plus the iteration fields 16 to 24 and 43 to 45; boxes 6 and 7 get two decimals
  // instead. Box 25 starts as "All", 46 to 49 as "Brg Error", and the rest as "(none)".
  for (int i = 0; i < 50; ++i) {
    const char* text = "(none)";
    if ((i >= 4 && i <= 8 && i != 6 && i != 7) || (i >= 16 && i <= 24) || (i >= 43 && i <= 45))
      text = "0.0";
    else if (i == 6 || i == 7)
      text = "0.00";
    else if (i == 25)
      text = "All";
    else if (i >= 46)
      text = "Brg Error";
    b.Text(Field(BoxAt(i)), text);
  }
  // The first legend and the first trace output are not in this list, so trace 1 can be edited
  // from the start while traces 2 to 4 cannot.
  b.EnableFields({Box::GroundPlane, Box::IterateXStart, Box::IterateXStop, Box::IterateXIncrement,
                  Box::IterateYStart, Box::IterateYStop, Box::IterateYIncrement, Box::IterateZStart,
                  Box::IterateZStop, Box::IterateZIncrement, Box::Legend2, Box::Legend3,
                  Box::Legend4, Box::IterateAngleStart, Box::IterateAngleStop,
                  Box::IterateAngleIncrement, Box::TraceOutput2, Box::TraceOutput3,
                  Box::TraceOutput4},
                 false);
  for (Box arrow : {Box::GroundPlane, Box::TraceOutput2, Box::TraceOutput3, Box::TraceOutput4})
    b.Enable(Arrow(arrow), false);
  for (const char* name :
       {"txtInData(15)", "txtInData(25)", "txtInData(31)", "imgDropList(31)", "lblDefTraces(2)"})
    b.Show(name, false);
  return b.Take();
}

} // namespace tessaly
