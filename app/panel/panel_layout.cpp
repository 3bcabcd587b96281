#include "panel/panel_layout.h"

#include <initializer_list>

#include "common/number_text.h"

namespace tessaly {
namespace {

constexpr uint32_t kCyan = 0x00FFFF;
constexpr uint32_t kTeal = 0x008080;

std::string Field(int index) { return "txtInData(" + std::to_string(index) + ")"; }
std::string Arrow(int index) { return "imgDropList(" + std::to_string(index) + ")"; }
std::string Indexed(const char* name, int index) {
  return std::string(name) + "(" + std::to_string(index) + ")";
}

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
  void ShowFields(int first, int last, bool shown) {
    for (int i = first; i <= last; ++i)
      Show(Field(i), shown);
  }
  void EnableFields(std::initializer_list<int> fields, bool enabled) {
    for (int i : fields)
      Enable(Field(i), enabled);
  }
  LayoutPlan Take() { return std::move(plan_); }

private:
  LayoutPlan plan_;
};

// Iteration fields by the bits of bytItParamMask: X or N, Y or E, height, angle.
void ApplyIterationMask(PlanBuilder& b, uint8_t mask) {
  constexpr struct {
    uint8_t bit;
    int first;
  } kGroups[] = {{16, 16}, {32, 19}, {64, 22}, {128, 43}};
  for (const auto& group : kGroups)
    b.EnableFields({group.first, group.first + 1, group.first + 2}, (mask & group.bit) != 0);
}

void DisableIterationFields(PlanBuilder& b) {
  b.EnableFields({16, 17, 18, 19, 20, 21, 22, 23, 24, 43, 44, 45}, false);
}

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

void FacilityCaptions(PlanBuilder& b, const std::vector<const char*>& captions) {
  for (std::size_t i = 0; i < captions.size(); ++i)
    b.Text(Indexed("lblFacData", static_cast<int>(i) + 1), captions[i]);
}

void SetMenus(PlanBuilder& b, bool ils) {
  b.Enable("mnuFile(4)", true);
  for (const char* menu :
       {"mnuCAStudy", "mnuCritPlot", "mnuLine5", "mnuRunItFile", "mnuItRunResults"})
    b.Show(menu, true);
  if (!ils) {
    for (const char* menu : {"mnuRunCritStudy", "mnuRunPlot", "mnuItRunFull", "mnuGetItResults"})
      b.Show(menu, true);
    for (const char* menu :
         {"mnuFieldsToCDI", "mnuIterativeFieldsToCDI", "mnuLine2", "mnuIterateExecute"})
      b.Show(menu, false);
  }
  b.Show("mnuLine3", false);
  b.Enable("mnuAllowErrorPlot", ils);
  b.Enable("mnuLoadScatTextFile", ils);
}

void IlsLayout(PlanBuilder& b, uint8_t bytFlag, SharedState& state) {
  FacilityCaptions(
      b, {"Navaid Type :", "Frequency :", "Array Type :", "Element Type :", "Ant. Setback :",
          "Main Offset :", "Main Height :", "Array Rotation :", "Rwy Length :"});
  b.Enable(Field(3), true);
  for (const char* name : {"imgDropList(3)", "imgElementType", "imgArrayType"})
    b.Show(name, true);
  b.Show("lblFacData(9)", true);
  b.Show(Field(8), true);
  b.Text("lblModPara(1)", "Field Calculation :");
  b.Colour("lblModPara(1)", kCyan);
  b.Show("lblModPara(1)", true);
  b.Show(Field(13), true);
  b.Show(Arrow(13), true);
  b.Enable(Field(14), false);
  b.Show("lblDefTraces(1)", true);
  for (int i = 3; i <= 17; ++i)
    b.Show(Indexed("lblDefTraces", i), true);
  b.ShowFields(26, 30, true);
  b.ShowFields(32, 42, true);
  for (int arrow : {30, 32, 33, 34})
    b.Show(Arrow(arrow), true);
  b.Enable(Field(9), true);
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

  b.Text(Field(9), FlightTypeText(state.udtRunSettings.bytRunType));
  const bool glide_slope = state.udtScenario.NavaidType == kNavaidGlideSlope;
  b.Enable(Field(13), !glide_slope);
  b.Enable(Arrow(13), !glide_slope);
  if (glide_slope) {
    b.Text(Field(13), "Near Field");
    state.udtIterSettings.bytFieldCalc = 3;
  }
  b.EnableFields({6, 8}, bytFlag != 1);
  if (bytFlag == 1)
    b.Text(Field(8), FormatWithPattern(0, "0.00"));
}

void VorOrTacanLayout(PlanBuilder& b, bool tacan, const SharedState& state) {
  if (tacan)
    FacilityCaptions(b, {"Navaid Type :", "Frequency :", "Array :", "Element :", "Position North :",
                         "Position East :", "Base Height :", "Ground Elev :"});
  else
    FacilityCaptions(
        b, {"Navaid Type :", "Frequency :", "VOR Type :", "Position North :", "Position East :",
            "Ground Elev :", "Antenna Height :", "Cntrps Height :", "Cntrps Radius :"});
  b.Enable(Field(2), true);
  if (tacan)
    b.Show(Arrow(2), true);
  b.Show("imgArrayType", tacan);
  b.Show(Arrow(3), tacan);
  b.Show("imgElementType", tacan);
  b.EnableFields({6, 8}, true);
  if (tacan) {
    b.Show(Field(7), true);
    b.Show("lblFacData(8)", true);
    b.Show("lblFacData(9)", false);
    b.Show(Field(8), false);
  }
  b.Text("lblModPara(1)", "Field Calculation :");
  b.Colour("lblModPara(1)", kTeal);
  b.Show("lblModPara(1)", false);
  b.Enable(Field(13), false);
  b.Enable(Arrow(13), false);
  b.Show(Field(13), false);
  b.Show(Arrow(13), false);
  b.Enable(Field(14), true);
  for (int i = 3; i <= 13; ++i)
    b.Show(Indexed("lblDefTraces", i), false);
  for (int i = 15; i <= 17; ++i)
    b.Show(Indexed("lblDefTraces", i), false);
  b.ShowFields(32, 42, false);
  for (int arrow : {32, 33, 34})
    b.Show(Arrow(arrow), false);
  b.Text(Field(9), tacan ? "TACAN" : "VOR");
  b.Enable(Field(9), false);
  for (const char* name : {"imgDropList(9)", "imgDropList(10)", "txtInData(10)", "Label10"})
    b.Show(name, false);
  b.Show("lblData(2)", true);
  b.Show("imgCylScatCreate", true);
  b.Text("chkIterate(0)", "Iterate Scatterer N Location");
  b.Text("chkIterate(1)", "Iterate Scatterer E Location");
  DisableIterationFields(b);
  if (!tacan)
    ApplyIterationMask(b, state.udtIterSettings.bytItParamMask);
  b.Show("fraVORFlightType", true);
  b.Show("fraOutputChoices", true);
  b.Show("Line2", false);
  SetMenus(b, false);
}

} // namespace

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
  for (int i = 0; i <= 3; ++i)
    b.Enable(Indexed("chkIterate", i), true);
  b.Show("cmdMoreIt", true);
  if (ils)
    IlsLayout(b, bytFlag, state);
  else
    VorOrTacanLayout(b, tacan, state);
  return b.Take();
}

LayoutPlan EnablePlotParmsPlan(SharedState& state) {
  PlanBuilder b;
  PlotSettings& plot = state.udtPlotSettings;
  const int c = plot.bytCurTrace;
  if (c < 1 || c > 4)
    return {};
  const bool trace_on = plot.bytTraceOn[c] != 0;
  const uint8_t navaid = state.udtScenario.NavaidType;
  if (navaid == kNavaidLocalizer || navaid == kNavaidGlideSlope ||
      navaid == kNavaidOffsetLocalizer) {
    bool course = false;
    bool clearance = false;
    if (!trace_on) {
      b.Enable(Field(34), false);
    } else if (state.udtScenario.CaptureEffect != 1) {
      b.Enable(Field(34), true);
      b.Text(Field(34), "Course");
      course = true;
    } else {
      b.Enable(Field(34), true);
      switch (plot.bytTraceSignal[c]) {
      case 0:
        b.Text(Field(34), "Course");
        course = true;
        break;
      case 1:
        b.Text(Field(34), "Clearance");
        clearance = true;
        break;
      case 2:
        b.Text(Field(34), "Both");
        course = clearance = true;
        break;
      default:
        break;
      }
    }
    b.EnableFields({35, 36, 37}, course);
    // The width calculator works on a localizer's course; a glide slope has none.
    b.Show("cmdCalcWidth", IsLocalizerKind(navaid));
    b.EnableFields({38, 39, 40, 41, 42}, clearance);
  } else {
    b.EnableFields({26, 27, 28, 29}, false);
  }
  if (!trace_on && c != 1)
    return b.Take();
  // Signal strengths are never filtered; the course deviation and flag are always taken
  // from the total field, and only an approach or a user profile may be low-pass filtered.
  if (plot.bytTraceOutput[c] >= 3) {
    plot.bytTraceFilter[c] = 0;
    b.Text(Field(32), "None");
    b.Enable(Field(32), false);
    b.Enable(Arrow(32), false);
    b.Enable(Field(33), true);
    b.Enable(Arrow(33), true);
  } else {
    plot.bytTraceComponent[c] = 2;
    b.Text(Field(33), "Total");
    b.Enable(Field(33), false);
    b.Enable(Arrow(33), false);
    const uint8_t run_type = state.udtRunSettings.bytRunType;
    const bool filter_allowed = run_type == 1 || run_type == 4;
    b.Enable(Field(32), filter_allowed);
    b.Enable(Arrow(32), filter_allowed);
    if (!filter_allowed) {
      plot.bytTraceFilter[c] = 0;
      b.Text(Field(32), "None");
    }
  }
  return b.Take();
}

LayoutPlan PanelCreationPlan() {
  PlanBuilder b;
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
    b.Text(Field(i), text);
  }
  b.EnableFields({14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 28, 29, 43, 44, 45, 47, 48, 49},
                 false);
  for (int arrow : {14, 47, 48, 49})
    b.Enable(Arrow(arrow), false);
  for (const char* name :
       {"txtInData(15)", "txtInData(25)", "txtInData(31)", "imgDropList(31)", "lblDefTraces(2)"})
    b.Show(name, false);
  return b.Take();
}

} // namespace tessaly
