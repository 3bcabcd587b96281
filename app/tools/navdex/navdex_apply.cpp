/*
 * Works out what "Exit and Keep" does with a lookup's result, without touching the running
 * program: PlanExitAndKeep takes the lookup state and the current scenario and returns a plan with
 * the new record, the kind of scenario to make, the reference position and any gaps found. The
 * search kind selects the path: PlanLocGs needs a complete set of values or fails as a whole,
 * while PlanVor takes what it can read. The page texts pass through the Page functions, which give
 * nothing for text that is no number. Apart from the plan, the scatterer editor's site file is
 * rewritten from a record if it already exists.
 */
#include "tools/navdex/navdex_apply.h"

#include "common/file_resolver.h"
#include "common/number_text.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/text_lines.h"
#include "scatterers/scat_editor_site_file.h"

namespace tessaly::navdex {
namespace {

// A name the sheet did not give and a blank value look the same to the callers: both are empty
// text.
std::string Value(const NavdexState& state, const char* name) {
  const auto found = state.values.find(name);
  return found == state.values.end() ? std::string() : found->second;
}

// Page numbers carry a point whatever the user's locale.
std::optional<double> PageNumber(const std::string& text) {
  return ReadPointNumber(TrimBlanks(text));
}

// A signed degree text as degrees, when it reads as a number.
std::optional<double> PageDegrees(std::string text) {
  // Converts in place, which is why the text is taken by value. 46-30-00.00 becomes 46.5, that is
  // 46 + 30/60.
  ConvertDMStoD(text);
  return PageNumber(text);
}

// The page's latitude and longitude texts carry hemisphere letters.
std::optional<double> PageLatitude(const std::string& text) {
  // NormalizeLatLonText works on a latitude and longitude pair in place, so the half not wanted is
  // passed as an empty text.
  std::string latitude = text;
  std::string unused;
  NormalizeLatLonText(latitude, unused);
  return PageDegrees(latitude);
}

// As for the latitude; a west longitude comes out negative.
std::optional<double> PageLongitude(const std::string& text) {
  std::string longitude = text;
  std::string unused;
  NormalizeLatLonText(unused, longitude);
  return PageDegrees(longitude);
}

// The values of one section of an ILS sheet that a scenario needs, by their names in the sheet
// values and the captions the window shows them under.
using NeededValues = std::vector<std::pair<const char*, const char*>>;

// Asks whether the value reads as a number, not whether it differs from zero: an offset of 0 is
// held.
bool SheetHolds(const NavdexState& state, const std::string& name) {
  // The runway's length and width come from one cell.
  if (name == "RunwayLength")
    return PageNumber(Value(state, "RunwayLength")) && PageNumber(Value(state, "RunwayWidth"));
  return PageNumber(Value(state, name.c_str())).has_value();
}

// What the sheet lacks of the values the scenario needs, one line per section.
std::vector<std::string> MissingSections(const NavdexState& state, bool localizer) {
  // These lists must name the same values that PlanLocGs checks. A value checked there but absent
  // here would fail the plan without being named in the message.
  const NeededValues runway = {{"txtRunwayBrg", "Runway Brg"}, {"RunwayLength", "Runway Len/Wid"}};
  const NeededValues course = {
      {"txtLOCFreq", "LOC Freq"}, {"txtLOCSB", "LOC Setback"}, {"txtLOCOS", "LOC Offset"}};
  const NeededValues path = {{"txtGSFreq", "GS Freq"},
                             {"txtGSSB", "GS Setback"},
                             {"txtGSOS", "GS Offset"},
                             {"txtDistPtC", "Dist to Pt C"}};
  // Both kinds of scenario store the distance to point C, and the sheet shows it under the glide
  // slope, so a localizer scenario needs this one value from that section.
  const NeededValues point_c = {{"txtDistPtC", "Dist to Pt C"}};
  const std::pair<std::string, const NeededValues*> sections[] = {
      {"Runway", &runway},
      {"Localizer", localizer ? &course : nullptr},
      {"Glide slope", localizer ? &point_c : &path}};
  std::vector<std::string> lines;
  for (const auto& [section, needed] : sections) {
    // A glide-slope scenario needs nothing from the localizer section.
    if (needed == nullptr)
      continue;
    std::string captions;
    for (const auto& [name, caption] : *needed)
      if (!SheetHolds(state, name))
        captions += (captions.empty() ? "" : ", ") + std::string(caption);
    if (!captions.empty())
      lines.push_back(section + " section: " + captions + " missing");
  }
  return lines;
}

void PlanLocGs(const NavdexState& state, KeepPlan& plan) {
  // Numbers are narrowed to float here, before any arithmetic is done with them.
  const auto single = [&](const char* name) -> std::optional<float> {
    const auto number = PageNumber(Value(state, name));
    return number ? std::optional<float>(static_cast<float>(*number)) : std::nullopt;
  };
  // Types 0 and 4 take the localizer values and any other type the glide-slope values, so a LOC/GS
  // pick over a VOR scenario makes a glide slope.
  const bool localizer = plan.record.NavaidType == 0 || plan.record.NavaidType == 4;
  const auto bearing = single("txtRunwayBrg");
  const auto length_ft = single("RunwayLength");
  const auto point_c = single("txtDistPtC");
  const auto width_ft = single("RunwayWidth");
  const auto frequency = single(localizer ? "txtLOCFreq" : "txtGSFreq");
  const auto setback_ft = single(localizer ? "txtLOCSB" : "txtGSSB");
  const auto offset_ft = single(localizer ? "txtLOCOS" : "txtGSOS");
  // Every value is checked before any is stored, so a sheet with a gap changes nothing.
  if (!bearing || !length_ft || !point_c || !width_ft || !frequency || !setback_ft || !offset_ft) {
    plan.failed = true;
    plan.missing = MissingSections(state, localizer);
    return;
  }
  ScenarioRecord& r = plan.record;
  const double factor = r.LengthUnitFactor;
  r.RunwayDesignator = state.chosen.runway;
  r.RunwayHeadingDeg = *bearing;
  r.RunwayBearingDeg = *bearing;
  // The runway's length and width are display-unit fields; the sheet gives feet.
  r.RunwayLength = static_cast<double>(*length_ft) * factor;
  r.IlsPointCDistance = *point_c;
  r.RunwayWidth = static_cast<float>(static_cast<double>(*width_ft) * factor);
  // Positions are not among the required values: one that cannot be read leaves the current
  // scenario's coordinate in place. The reference then follows the threshold, whether new or kept.
  if (const auto lat = PageLatitude(Value(state, "txtTHLat")))
    r.ThresholdLat = static_cast<float>(*lat);
  if (const auto lon = PageLongitude(Value(state, "txtTHLon")))
    r.ThresholdLon = static_cast<float>(*lon);
  r.ReferenceLat = r.ThresholdLat;
  r.ReferenceLon = r.ThresholdLon;
  if (const auto lat = PageLatitude(Value(state, "txtSELat")))
    r.StopEndLat = static_cast<float>(*lat);
  if (const auto lon = PageLongitude(Value(state, "txtSELon")))
    r.StopEndLon = static_cast<float>(*lon);
  r.NavaidFrequencyMHz = *frequency;
  // The localizer's setback is counted from the far end of the runway, so the runway's length is
  // added to measure from the threshold. With a setback of 1000 ft and a 9000 ft runway, X is
  // -10000 times the factor; a glide slope with the same setback gets -1000 times the factor.
  const double setback =
      localizer ? static_cast<double>(*setback_ft) + *length_ft : static_cast<double>(*setback_ft);
  r.CourseArrayX = -setback * factor;
  r.CourseArrayY = static_cast<double>(*offset_ft) * factor;
  r.ClearanceArrayX = r.CourseArrayX;
  r.ClearanceArrayY = r.CourseArrayY;
  plan.new_scenario = localizer ? NewScenario::Localizer : NewScenario::GlideSlope;
}

void PlanVor(const NavdexState& state, KeepPlan& plan) {
  // Nothing is required here: a value that cannot be read leaves the field of the current scenario
  // as it was.
  ScenarioRecord& r = plan.record;
  if (const auto height = PageNumber(Value(state, "txtVORElev")))
    r.GroundElevation = *height;
  if (const auto frequency = PageNumber(Value(state, "txtVORFreq")))
    r.NavaidFrequencyMHz = static_cast<float>(*frequency);
  const std::string doppler = Value(state, "txtVORDoppler");
  if (!doppler.empty()) {
    // The first letter decides, in either case; any other text than yes counts as conventional. A
    // blank value changes neither field.
    const bool yes = UpperChar1252(doppler.front()) == 'Y';
    r.ArrayCode = yes ? 2 : 1;
    r.ArrayName = yes ? "Doppler" : "Conventional";
  }
  plan.new_scenario = NewScenario::VOR;
  plan.reference_lat = PageLatitude(Value(state, "txtVORLat"));
  plan.reference_lon = PageLongitude(Value(state, "txtVORLon"));
  const std::string variation = Value(state, "txtVORMagVar");
  // The variation follows the slash as a letter and a number, and east is stored as negative: from
  // "/E12" the part is "E12", the number 12 and the result -12. Without a slash or a readable
  // number the plan carries no variation.
  const std::size_t slash = variation.find('/');
  if (slash != std::string::npos) {
    const std::string part = variation.substr(slash + 1);
    if (!part.empty())
      if (const auto degrees = PageNumber(part.substr(1)))
        plan.magnetic_variation_deg = part.front() == 'E' ? -*degrees : *degrees;
  }
  plan.reference_message = true;
}

} // namespace

KeepPlan PlanExitAndKeep(NavdexState state, const ScenarioRecord& current) {
  KeepPlan plan;
  // The plan starts from the current scenario, so fields the sheet does not cover carry over.
  plan.record = current;
  switch (state.lngSearchKind) {
  case 1:
    if (state.lngNavaidDataOK == 1)
      PlanLocGs(state, plan);
    break;
  case 2:
    if (state.lngNavaidDataOK == 1)
      PlanVor(state, plan);
    break;
  case 0:
  case 3:
    // With no search made no fix was found either, so the plan stays a plain copy of the current
    // scenario.
    if (state.lngFixFound == 1) {
      // The fix's texts already have a sign instead of a hemisphere letter and skip the
      // normalizing step.
      plan.reference_lat = PageDegrees(state.fix.latitude);
      plan.reference_lon = PageDegrees(state.fix.longitude);
      plan.reference_message = true;
    }
    break;
  default:
    break;
  }
  // A failed plan hands back the current scenario untouched.
  if (plan.failed)
    plan.record = current;
  return plan;
}

// Gives thirteen lines in a fixed order: eight values with six decimals, four ones and the
// reference mode. A latitude of 46.5 is written as 46.500000, with the decimal sign of the user's
// locale.
std::vector<std::string> SiteFileLines(const ScenarioRecord& record) {
  std::vector<std::string> lines;
  for (const double value :
       {record.ThresholdLat, record.ThresholdLon, record.StopEndLat, record.StopEndLon,
        record.ReferenceLat, record.ReferenceLon, static_cast<double>(record.RunwayHeadingDeg),
        record.MagneticVariationDeg})
    lines.push_back(FormatWithPattern(value, "###0.000000"));
  const std::string one = FormatWithPattern(1, "0.00");
  for (const std::string& line : {std::string("1"), one, std::string("1"), one})
    lines.push_back(line);
  // The number 1 as the editor's reference-mode line: not "True", so the runway axes.
  lines.push_back(" 1 ");
  return lines;
}

// Replaces the whole file but does not create one, so a program folder without a site file stays
// without it.
void RewriteSiteFileIfPresent(const std::filesystem::path& program_folder,
                              const ScenarioRecord& record) {
  const std::filesystem::path site = SiteFilePath(ResolveInFolder(program_folder, "scratch"));
  if (std::filesystem::is_regular_file(site))
    WriteTextLines(site, SiteFileLines(record));
}

} // namespace tessaly::navdex
