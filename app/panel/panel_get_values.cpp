// Reads the typed panel into the shared records: the one road from what the user typed to
// the records that the scenario files, runs and plots use. Lengths stay in the display
// unit; only the feet-per-unit factor follows the unit setting.
#include "panel/panel_frame.h"
#include "panel/panel_record_rules.h"

#include <cmath>
#include <exception>
#include <optional>
#include <string>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include "common/file_resolver.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "common/units.h"
#include "navaid/loc_placement.h"
#include "panel/box_values.h"
#include "panel/panel_window.h"
#include "platform/message_box.h"
#include "scenario/files/array_clearance.h"
#include "scenario/files/array_definition.h"
#include "scenario/files/catalogue_lookup.h"
#include "scenario/files/choice_texts.h"
#include "services/main_frame.h"

namespace tessaly {
namespace {

// Both limits are in feet. ReadIlsArray divides them by the feet-per-unit factor before comparing,
// so in metres the longest runway is 7620.
constexpr double kDefaultRunwayFt = 10000;
constexpr double kLongestRunwayFt = 25000;

// The boxes below show the records rounded: a box the user left as it was gives the held
// value back whole (KeptOrTypedNumber).
double NumberOrZero(const std::string& text, double held) {
  // Text that is not a number gives 0 here without an error, so a bad entry in such a box does not
  // stop the reading. EmptyOrConverted is the strict counterpart.
  return KeptOrTypedNumber(text, held).value_or(0);
}

// An empty box stores 0; any other text must be a number (the type-mismatch error).
double EmptyOrConverted(const std::string& text, double held) {
  if (text.empty())
    return 0;
  // This conversion is there for its error: KeptOrTypedNumber answers bad text with an empty
  // optional, while ReadLocaleNumber throws and so ends the whole reading.
  const double typed = ReadLocaleNumber(text);
  return KeptOrTypedNumber(text, held).value_or(typed);
}

// The ground list entry whose first two letters the box starts with, case ignored.
std::optional<uint8_t> GroundListIndex(const std::string& text) {
  // Two letters are needed because entries share their first one: "Sea Water" gives SE and "Swamp"
  // gives SW. A shorter text matches nothing.
  const std::string key = UpperCase1252(TrimBlanks(text).substr(0, 2));
  if (key.size() < 2)
    return std::nullopt;
  for (std::size_t i = 0; i < kVorGroundTexts.size(); ++i)
    if (UpperCase1252(kVorGroundTexts[i].substr(0, 2)) == key)
      return static_cast<uint8_t>(i);
  // No match is not an error: both callers then leave the held ground type as it was.
  return std::nullopt;
}

void ReadNavaidKind(ScenarioRecord& scenario, const std::string& text) {
  const std::string kind = UpperCase1252(TrimBlanks(text));
  if (kind.empty()) {
    // An empty box means localizer, whereas an unknown first letter, as in "(none)", falls to the
    // default case and keeps the held kind.
    scenario.NavaidType = kNavaidLocalizer;
    return;
  }
  switch (kind[0]) {
  case 'G':
    scenario.NavaidType = kNavaidGlideSlope;
    break;
  case 'L':
    // This also turns an offset localizer back into a plain one on each reading; ReadIlsArray
    // makes it an offset one again if the array still stands off the centre line.
    scenario.NavaidType = kNavaidLocalizer;
    break;
  case 'V':
    scenario.NavaidType = kNavaidVor;
    break;
  case 'T':
    scenario.NavaidType = kNavaidTacan;
    break;
  default:
    break;
  }
}

// The stored element code stays while it names an element (the choice list and the Space
// key keep it current); the clearance array takes the course element when it has none.
void ReadElement(SharedState& s, const std::string& text) {
  ScenarioRecord& scenario = s.udtScenario;
  scenario.CourseElementName = TrimBlanks(text);
  if (scenario.CourseElementCode == 0 || scenario.CourseElementName.empty())
    scenario.CourseElementCode =
        ConvertElementToNumerical(s, scenario.NavaidType, scenario.CourseElementName).value_or(0);
  // Code and name are copied together so that they name the same element. Once both are set, a
  // later change of the course element does not reach the clearance array here.
  if (scenario.ClearanceElementCode == 0 || scenario.ClearanceElementName.empty()) {
    scenario.ClearanceElementCode = scenario.CourseElementCode;
    scenario.ClearanceElementName = TrimBlanks(scenario.CourseElementName);
  }
}

void ReadSiteGround(ScenarioRecord& scenario, const std::string& text) {
  if (const std::optional<uint8_t> entry = GroundListIndex(text))
    scenario.VorGroundType = VorGroundTypeOf(*entry);
}

// The output code is the place in the table: 2 gives "Flag", 4 gives "SBO SS". The codes above 2
// are the signal strengths that ReadTraces moves to a dB axis.
std::string LegendDefault(uint8_t trace_output) {
  static constexpr std::array<std::string_view, 5> kDefaults = {"CDI Dgtl", "CDI Anlg.", "Flag",
                                                                "CSB SS", "SBO SS"};
  return CodeText(kDefaults, trace_output);
}

// Ties a box to the per-trace array it fills, by member pointer, so that one loop in
// ReadCurrentTrace serves all the entries. The default is stored, and shown through the pattern,
// when the box holds no number.
struct TraceValueField {
  Box box;
  TraceDoubles PlotSettings::*values;
  double default_value;
  const char* pattern;
};

constexpr std::array<TraceValueField, 8> kTraceValueFields = {{
    {Box::CourseWidth, &PlotSettings::dblTraceCrsWidth, 3, "#.00"},
    {Box::CourseModBalance, &PlotSettings::dblTraceCrsModBal, 0, "0.00"},
    {Box::CourseSboPhase, &PlotSettings::dblTraceCrsSBOPhase, 0, "0.00"},
    {Box::ClearanceWidth, &PlotSettings::dblTraceClrWidth, 2.2, "0.00"},
    {Box::ClearanceModBalance, &PlotSettings::dblTraceClrModBal, 0, "0.00"},
    {Box::ClearanceSboPhase, &PlotSettings::dblTraceClrSBOPhase, 0, "0.00"},
    {Box::ClearanceSeparation, &PlotSettings::dblTraceClrCrsSep, 1, "0.00"},
    {Box::CaptureAngle, &PlotSettings::dblTraceCaptureAng, 0, "0.00"},
}};

// The increment runs from start towards stop; a step of 0 would never end the study.
double DirectedIncrement(double start, double stop, double increment) {
  // The typed sign is dropped and the direction comes from the limits: 10 to 0 by 2 gives -2, 0 to
  // 10 by -2 gives 2. Equal limits make the product 0, which becomes 1.
  const double sign = stop > start ? 1 : (stop < start ? -1 : 0);
  const double directed = std::fabs(increment) * sign;
  return directed == 0 ? 1 : directed;
}

} // namespace

void ParameterPanel::GetValues(int& intLast) {
  static_cast<void>(intLast);
  // The steps write straight into the shared records and nothing is rolled back: after a failure,
  // what was read before it stays changed and the rest keeps its old values. The caller learns of
  // it through the message alone.
  try {
    ReadPanelSteps();
  } catch (const std::exception& failure) {
    ProgramError().Clear();
    platform::ShowMessageBox("'" + std::string(failure.what()) + "' in GetValues", "");
  }
}

void ParameterPanel::ReadPanelSteps() {
  SharedState& s = Shared();
  ScenarioRecord& scenario = s.udtScenario;
  GetLELandLDU();
  // The factor must be current before ReadIlsArray, which uses it to turn the runway limits into
  // the display unit.
  UpdateFeetPerUnit(s.udtRunSettings);
  // The kind comes before everything that depends on it: the frequency aside, the steps below
  // choose their boxes by it.
  ReadNavaidKind(scenario, FieldText(Box::NavaidType));
  scenario.NavaidFrequencyMHz =
      static_cast<float>(NumberOrZero(FieldText(Box::Frequency), scenario.NavaidFrequencyMHz));
  switch (scenario.NavaidType) {
  case kNavaidVor:
    ReadVorStation();
    break;
  case kNavaidTacan:
    ReadTacanStation();
    break;
  // Localizers, offset localizers and glide slopes all come this way.
  default:
    ReadIlsArray();
    break;
  }
  ReadTraces();
  // ReadIlsArray may have changed the kind to offset localizer by now. Testing for the two station
  // kinds keeps that one on the ILS side.
  if (scenario.NavaidType == kNavaidVor || scenario.NavaidType == kNavaidTacan)
    ReadVorFlightType();
  else
    ReadCurrentTrace();
  ReadIterationBoxes();
  // The ground box of a station feeds two records: "Swamp" is entry 4 here and type 5 in
  // VorGroundType, set by ReadSiteGround. This one comes after the iteration boxes, so a failure
  // there leaves it unchanged.
  if (scenario.NavaidType == kNavaidVor || scenario.NavaidType == kNavaidTacan)
    if (const std::optional<uint8_t> entry = GroundListIndex(FieldText(Box::GroundPlane)))
      s.udtIterSettings.bytGroundType = *entry;
}

void ParameterPanel::ReadIlsArray() {
  SharedState& s = Shared();
  ScenarioRecord& scenario = s.udtScenario;
  const double feet_per_unit = s.udtRunSettings.dblFeetPerUnit;
  const bool glide_slope = scenario.NavaidType == kNavaidGlideSlope;

  scenario.ArrayName = TrimBlanks(FieldText(ils_box::ArrayType));
  // A name that the catalogue does not know is stored with code 0.
  scenario.ArrayCode =
      ConvertArrayToNumerical(s, scenario.NavaidType, scenario.ArrayName).value_or(0);
  scenario.ClearanceArrayDefined = TheArrayClearance().CheckCaptureEffect(scenario.ArrayName);
  if (glide_slope) {
    s.udtIterSettings.bytGroundType = 0;
    scenario.ModDepth = 0.4;
  } else {
    scenario.ModDepth = 0.2;
  }

  // The setback box shows the setback of the held array X and runway length.
  const double held_setback = glide_slope
                                  ? -scenario.CourseArrayX
                                  : SetbackOfArrayX(scenario.CourseArrayX, scenario.RunwayLength);
  // Runway length: 10000 ft in the display unit when missing, 0 or beyond 25000 ft.
  scenario.RunwayLength = KeptOrTypedNumber(FieldText(ils_box::RunwayLength), scenario.RunwayLength)
                              .value_or(kDefaultRunwayFt / feet_per_unit);
  // Replaced lengths are written back to the box: 30000 ft becomes 10000 and shows "10000.0".
  // Exactly 25000 ft is accepted. An empty or unreadable box already got the default above, so it
  // skips this branch and keeps its text.
  if (scenario.RunwayLength == 0 || scenario.RunwayLength > kLongestRunwayFt / feet_per_unit) {
    scenario.RunwayLength = kDefaultRunwayFt / feet_per_unit;
    SetField(ils_box::RunwayLength, FormatWithPattern(scenario.RunwayLength, "####0.0"));
  }

  // The localizer setback counts from the stop end, X from the threshold.
  if (const std::optional<double> setback =
          KeptOrTypedNumber(FieldText(ils_box::AntennaSetback), held_setback))
    scenario.CourseArrayX =
        glide_slope ? -*setback : SetbackOfArrayX(*setback, scenario.RunwayLength);
  else
    scenario.CourseArrayX = 0;
  scenario.CourseArrayY = NumberOrZero(FieldText(ils_box::MainOffset), scenario.CourseArrayY);
  scenario.CourseArrayZ = NumberOrZero(FieldText(ils_box::MainHeight), scenario.CourseArrayZ);
  // Course and clearance arrays of a glide slope share one position. For a localizer the clearance
  // position is left alone.
  if (glide_slope) {
    scenario.ClearanceArrayX = scenario.CourseArrayX;
    scenario.ClearanceArrayY = scenario.CourseArrayY;
    scenario.ClearanceArrayZ = scenario.CourseArrayZ;
  }
  if (const std::optional<double> rotation =
          KeptOrTypedNumber(FieldText(ils_box::ArrayRotation), scenario.CourseArrayRotationDeg)) {
    scenario.CourseArrayRotationDeg = *rotation;
    if (glide_slope)
      scenario.ClearanceArrayRotationDeg = *rotation;
  } else {
    // The clearance rotation is not reset with it: a glide slope holding 7 there keeps the 7 when
    // this box is empty.
    scenario.CourseArrayRotationDeg = 0;
  }
  // The element lookup takes the navaid kind as an argument, as the array lookup above does, so
  // both run before the kind can turn into offset localizer below.
  ReadElement(s, FieldText(ils_box::ElementType));

  // An offset localizer is one whose array stands off the centre line; turned by more
  // than 3 degrees it is a directional aid (LDA).
  QLabel* lda = main_.findChild<QLabel*>("lblLDA");
  if (scenario.CourseArrayY != 0 && IsLocalizerKind(scenario.NavaidType)) {
    scenario.NavaidType = kNavaidOffsetLocalizer;
    if (lda != nullptr) {
      // The size of the rotation counts, not its sign: -3.5 shows "LDA", exactly 3 shows "OFS".
      // The kind is changed even when the window has no such label.
      lda->setText(std::fabs(scenario.CourseArrayRotationDeg) > 3 ? "LDA" : "OFS");
      lda->setVisible(true);
    }
  } else if (lda != nullptr) {
    lda->setVisible(false);
  }

  // The array name is the file name: a glide slope "CAPT_EFF" is looked for as CAPT_EFF.gdu in the
  // para folder, a localizer array with the ending .ldu.
  const std::string path = (ResolveInFolder(TheMainFrame().ProgramFolder(), "para") /
                            (scenario.ArrayName + (glide_slope ? ".gdu" : ".ldu")))
                               .string();
  define_array(s, 0, path);
  define_array(s, 1, path);
}

void ParameterPanel::ReadVorStation() {
  ScenarioRecord& scenario = Shared().udtScenario;
  scenario.ArrayName = TrimBlanks(FieldText(vor_box::VorType));
  // The first letter is compared as typed, and a letter other than C, D or M keeps the held code.
  // "Doppler" gives 2.
  if (!scenario.ArrayName.empty()) {
    switch (scenario.ArrayName[0]) {
    case 'C':
      scenario.ArrayCode = 1;
      break;
    case 'D':
      scenario.ArrayCode = 2;
      break;
    case 'M':
      scenario.ArrayCode = 3;
      break;
    default:
      break;
    }
  }
  scenario.ModDepth = 0.4;
  // The field is both the held value and the target, so a box left alone keeps its full digits.
  // Unreadable text becomes 0.
  const auto read = [this](Box box, double& value) { value = NumberOrZero(FieldText(box), value); };
  read(vor_box::PositionNorth, scenario.StationNorth);
  read(vor_box::PositionEast, scenario.StationEast);
  read(vor_box::GroundElevation, scenario.GroundElevation);
  read(vor_box::AntennaHeight, scenario.AntennaHeight);
  read(vor_box::CounterpoiseHeight, scenario.CounterpoiseHeight);
  read(vor_box::CounterpoiseRadius, scenario.CounterpoiseRadius);
  ReadSiteGround(scenario, FieldText(Box::GroundPlane));
}

void ParameterPanel::ReadTacanStation() {
  SharedState& s = Shared();
  ScenarioRecord& scenario = s.udtScenario;
  scenario.ArrayName = TrimBlanks(FieldText(tacan_box::ArrayType));
  scenario.ArrayCode =
      ConvertArrayToNumerical(s, scenario.NavaidType, scenario.ArrayName).value_or(0);
  ReadElement(s, FieldText(tacan_box::ElementType));
  // Unlike the VOR boxes, text that is not a number throws here: "north" in the first box ends the
  // reading before the east position is touched.
  const auto read = [this](Box box, double& value) {
    value = EmptyOrConverted(FieldText(box), value);
  };
  read(tacan_box::PositionNorth, scenario.StationNorth);
  read(tacan_box::PositionEast, scenario.StationEast);
  read(tacan_box::BaseHeight, scenario.AntennaHeight);
  read(tacan_box::GroundElevation, scenario.GroundElevation);
  ReadSiteGround(scenario, FieldText(Box::GroundPlane));
}

void ParameterPanel::ReadTraces() {
  PlotSettings& plot = Shared().udtPlotSettings;
  plot.bytTraceCount = 0;
  for (int i = 1; i <= 4; ++i) {
    if (CheckShown(i)) {
      plot.bytTraceOn[i] = 1;
      ++plot.bytTraceCount;
    } else {
      plot.bytTraceOn[i] = 0;
    }
    // A signal-strength trace moves a microampere axis to dB, a flag trace moves its
    // axis to microamperes.
    IndexedTable<uint8_t*, 0, 2> axis_units;
    axis_units[0] = &plot.bytXUnits;
    axis_units[1] = &plot.bytY1Units;
    axis_units[2] = &plot.bytY2Units;
    uint8_t& unit = *axis_units[plot.bytTraceAxis[i]];
    // Traces are handled in order, shown or not, and may share an axis; the last one that changes
    // the unit wins. A signal strength on trace 1 sets 3, and a flag on trace 2 with the same axis
    // sets it back to 0.
    if (plot.bytTraceOutput[i] > 2 && unit == 0)
      unit = 3;
    else if (plot.bytTraceOutput[i] == 2 && unit != 0)
      unit = 0;

    const std::string typed = FieldText(Legend(i));
    plot.strLegend[i] = typed.substr(0, 11);
    // A leading underscore counts as no legend: "_old" on a flag trace is replaced by "Flag" in
    // the record and the box. Other text is cut to 11 characters in the record, while the box
    // keeps it whole.
    if (typed.empty() || typed[0] == '_') {
      const std::string legend = LegendDefault(plot.bytTraceOutput[i]);
      if (!legend.empty()) {
        plot.strLegend[i] = legend;
        SetField(Legend(i), legend);
      }
    }
  }
  plot.bytVorTraceCount = plot.bytTraceCount;
}

void ParameterPanel::ReadCurrentTrace() {
  PlotSettings& plot = Shared().udtPlotSettings;
  // The value boxes belong to one trace at a time, so the other traces' entries are not touched.
  const int t = plot.bytCurTrace;
  const std::string signal =
      UpperCase1252(TrimBlanks(FieldText(Box::CourseOrClearance)).substr(0, 2));
  plot.bytTraceSignal[t] = signal == "BO" ? 2 : (signal == "CL" ? 1 : 0);
  // An empty or unreadable box takes the default, and the box is rewritten to match: "x" as
  // clearance width stores 2.2 and shows "2.20".
  for (const TraceValueField& entry : kTraceValueFields) {
    if (const std::optional<double> value =
            KeptOrTypedNumber(FieldText(entry.box), (plot.*entry.values)[t])) {
      (plot.*entry.values)[t] = *value;
    } else {
      (plot.*entry.values)[t] = entry.default_value;
      SetField(entry.box, FormatWithPattern(entry.default_value, entry.pattern));
    }
  }
}

void ParameterPanel::ReadVorFlightType() {
  // The button's place in the array is the stored code, Orbital 0 to Fix 3. With none checked the
  // held type stays.
  for (std::size_t i = 0; i < MainPanelFrame().optFlightTYpe.size(); ++i)
    if (MainPanelFrame().optFlightTYpe[i]->isChecked()) {
      Shared().udtPlotSettings.bytVorFlightType = static_cast<uint8_t>(i);
      return;
    }
}

void ParameterPanel::ReadIterationBoxes() {
  IterSettings& iteration = Shared().udtIterSettings;
  for (std::size_t i = 0; i < MainPanelFrame().chkIterate.size(); ++i) {
    // The four checks own bits 16, 32, 64 and 128. The low four bits of the mask are carried over
    // unchanged.
    const auto bit = static_cast<uint8_t>(16U << i);
    if (MainPanelFrame().chkIterate[i]->isChecked())
      iteration.bytItParamMask = static_cast<uint8_t>(iteration.bytItParamMask | bit);
    else
      iteration.bytItParamMask = static_cast<uint8_t>(iteration.bytItParamMask & ~bit);
  }
  // Start, stop and increment sit in three consecutive boxes. An empty box or bad text throws
  // here, leaving the values already read in place. The increment is stored as typed first, then
  // given its direction from the two limits.
  for (const IterationTriple& triple : kIterationTriples) {
    iteration.*triple.start = ReadLocaleNumber(FieldText(triple.start_box));
    iteration.*triple.stop = ReadLocaleNumber(FieldText(Next(triple.start_box, 1)));
    iteration.*triple.increment = ReadLocaleNumber(FieldText(Next(triple.start_box, 2)));
    iteration.*triple.increment = DirectedIncrement(iteration.*triple.start, iteration.*triple.stop,
                                                    iteration.*triple.increment);
  }
}

} // namespace tessaly
