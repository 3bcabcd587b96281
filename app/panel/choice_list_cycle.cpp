/*
 * Moves a panel field to its next choice and starts over after the last one. CycleNavaidChoice
 * picks the record by field number and changes only the shared state; the texts it needs come in
 * as arguments, and showing the result is left to the caller. The speed factors and ground plane
 * counts used on the way are also offered to other code, and the choice list takes its speed
 * factor from here.
 */
#include "panel/choice_list_cycle.h"

#include <array>
#include <optional>

#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "common/units.h"
#include "scenario/files/channel_plan.h"
#include "panel/choice_list_entries.h"
#include "scenario/files/choice_texts.h"

namespace tessaly {
namespace {

constexpr double kFeetPerSecondPerKnot = 1.68780986;
constexpr double kMetresPerSecondPerKnot = 0.514444444;

// Steps `code` by one and wraps to `wrap_to` above `high`.
void Step(uint8_t& code, uint8_t high, uint8_t wrap_to) {
  // `high` is the last valid code, not the count: with 3 and 0, code 2 becomes 3 and 3 becomes 0.
  // A code already above `high` also lands on `wrap_to`.
  ++code;
  if (code > high)
    code = wrap_to;
}

void SetScaleFlag(RunSettings& run) { run.bytScaleUpdate |= 1; }

void StepFrequency(SharedState& state, std::string_view navaid_text,
                   std::string_view frequency_text) {
  ScenarioRecord& s = state.udtScenario;
  // The next frequency arrives as text and is parsed before it is stored, so a failed read leaves
  // the record's frequency unchanged.
  const std::string next = UpFrequency(ChannelPlanOf(s.NavaidType), TrimBlanks(frequency_text),
                                       navaid_text, s.NavaidType);
  try {
    s.NavaidFrequencyMHz = ReadLocaleSingle(next);
  } catch (const RunTimeError&) {
    // A looked-up station's frequency box may hold no number: keep the frequency.
    if (!navaid_text.starts_with("("))
      throw;
  }
}

} // namespace

// Codes start at 0, so the highest valid one is this count less one.
uint8_t GroundChoiceCount(uint8_t navaid_type) {
  if (navaid_type == kNavaidVor || navaid_type == kNavaidTacan)
    return static_cast<uint8_t>(kVorGroundTexts.size());
  return static_cast<uint8_t>(kIlsGroundTexts.size());
}

std::optional<double> SpeedToDisplayFactor(uint8_t dist_units, uint8_t speed_units) {
  static constexpr std::array<std::array<double, 4>, 3> kFactors = {{
      {1, kFeetPerMetre, kFeetPerSecondPerKnot, 0.911344415},
      {1 / kFeetPerMetre, 1, kMetresPerSecondPerKnot, 0.277777778},
      {1 / kFeetPerSecondPerKnot, 1 / kMetresPerSecondPerKnot, 1, 0.539956803},
  }};
  if (dist_units >= kFactors.size() || speed_units >= 4)
    return std::nullopt;
  return kFactors[dist_units][speed_units];
}

// A field number without a case changes nothing. The navaid kind is copied at the start, and the
// limits of arrays, elements and ground planes follow from it.
void CycleNavaidChoice(SharedState& state, int intIndex, std::string_view navaid_text,
                       std::string_view frequency_text) {
  ScenarioRecord& s = state.udtScenario;
  RunSettings& run = state.udtRunSettings;
  IterSettings& iter = state.udtIterSettings;
  PlotSettings& plot = state.udtPlotSettings;
  const uint8_t navaid = s.NavaidType;
  const int t = plot.bytCurTrace;

  switch (intIndex) {
  case 0:
    Step(s.NavaidType, 3, 0);
    plot.bytOtherReload = 1;
    break;
  case 1:
    StepFrequency(state, navaid_text, frequency_text);
    // Not reached when StepFrequency throws. When it keeps the old frequency instead, the
    // clearance frequency is derived from that one.
    s.ClearanceFrequencyMHz = static_cast<float>(s.NavaidFrequencyMHz - 0.004);
    SetScaleFlag(run);
    break;
  case 2:
    // Array codes run from 1 to the catalogue's count: with 12 arrays, 12 is followed by 1. An
    // empty catalogue gives 1.
    Step(s.ArrayCode, navaid == kNavaidVor ? 3 : ChoiceCatalogueCount(state, navaid, true), 1);
    s.ClearanceElementCode = s.CourseElementCode;
    s.ClearanceFrequencyMHz = static_cast<float>(s.NavaidFrequencyMHz - 0.004);
    break;
  case 3:
    // A VOR's element is fixed by its array type.
    if (navaid == kNavaidVor)
      break;
    Step(s.CourseElementCode, ChoiceCatalogueCount(state, navaid, false), 1);
    s.ClearanceElementCode = s.CourseElementCode;
    break;
  case 9:
    Step(run.bytRunType, 4, 1);
    SetScaleFlag(run);
    break;
  case 10:
    Step(run.bytCourseSide, 1, 0);
    SetScaleFlag(run);
    break;
  case 12:
    // ft/s and knots alternate, as do m/s and km/h.
    run.bytPrevSpeedUnits = run.bytSpeedUnits;
    // Adding 2 and taking 4 off above 3 gives 0, 2, 0 and 1, 3, 1. The velocity itself is not
    // converted here; the former unit stays in bytPrevSpeedUnits.
    run.bytSpeedUnits = static_cast<uint8_t>(run.bytSpeedUnits + 2);
    if (run.bytSpeedUnits > 3)
      run.bytSpeedUnits = static_cast<uint8_t>(run.bytSpeedUnits - 4);
    if (const auto factor = SpeedToDisplayFactor(run.bytDistUnits, run.bytSpeedUnits))
      run.dblSpeedToFtPerSec = *factor;
    break;
  case 13:
    // A glide slope is always computed in the near field.
    if (navaid == kNavaidGlideSlope)
      iter.bytFieldCalc = 3;
    else
      Step(iter.bytFieldCalc, 3, 1);
    break;
  case 14:
    Step(iter.bytGroundType, GroundChoiceCount(navaid) - 1, 0);
    break;
  case 30:
    Step(plot.bytTraceOutput[t], 4, 0);
    SetScaleFlag(run);
    break;
  case 32:
    Step(plot.bytTraceFilter[t], 1, 0);
    break;
  case 33:
    Step(plot.bytTraceComponent[t], 2, 0);
    break;
  case 34:
    // A signal strength is of one frequency only: no "Both".
    Step(plot.bytTraceSignal[t], plot.bytTraceOutput[t] >= 3 ? 1 : 2, 0);
    break;
  case 46:
  case 47:
  case 48:
  case 49:
    // Fields 46 to 49 belong to traces 1 to 4. Their outputs end at 3, whereas field 30 goes up to
    // 4.
    Step(plot.bytTraceOutput[intIndex - 45], 3, 0);
    SetScaleFlag(run);
    break;
  default:
    break;
  }
}

} // namespace tessaly
