/*
 * Carries the options dialog's values between the shared records and a plain form.
 * ShowOtherParameters fills a new form from the iteration settings, plot settings, scenario and
 * state bits, and SaveOtherParameters writes an edited form back. The save runs in two phases: it
 * first judges the entries it can refuse, then stores, and the storing phase has no early return.
 * Several settings share one integer as bits, so both directions must use the same masks. The
 * small text functions at the end settle delimiters, runway designators and decimal separators.
 */
#include "studies/other_params.h"

#include <cmath>
#include <exception>
#include <initializer_list>
#include <utility>
#include <vector>

#include "common/bit_helpers.h"
#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/text_basics.h"

namespace tessaly {
namespace {

// One bit for each of the four column boxes: box k owns 1 << k.
constexpr int16_t kItColumnBits = 1 | 2 | 4 | 8;
constexpr int16_t kItEraseScratch = 16, kItEraseCaseFiles = 32, kItCasesInScratch = 64;
constexpr uint8_t kAnalysisNoOldZone3 = 1, kAnalysisFromPointB = 16, kAnalysisRestrict = 32,
                  kAnalysisZeroReference = 64, kAnalysisIcao = 128;
constexpr int16_t kScatRefKeptBits = 225; // groups, max range, DU X and the top bit
// Room for the option index times two, in bits 2 to 16. It shares no bit with the kept 225, so the
// save can join the two with a plain or.
constexpr int16_t kScatRefBits = 30;
constexpr double kRestrictFarFeet = 24304, kRestrictNearFeet = 3500;

// Display length units per foot, 1 where none is set, for a point C typed in the display unit.
double FeetToDisplay(const ScenarioRecord& scenario) {
  // A factor of zero or below falls back to 1, because the save divides by this result.
  return scenario.LengthUnitFactor > 0 ? scenario.LengthUnitFactor : 1.0;
}

bool IsLocalizer(uint8_t navaid_type) {
  return navaid_type == kNavaidLocalizer || navaid_type == kNavaidOffsetLocalizer;
}

// The operators work in int, so the result is cast back to the field's own width. The other bits
// of the field stay as they were.
template <typename Bits> void SetFlag(Bits& bits, int value, bool on) {
  bits = static_cast<Bits>(on ? (bits | value) : (bits & ~value));
}

// Turns the reader's exception into an empty result, so the save can test a box and name it in a
// message.
std::optional<double> BoxNumber(const std::string& text) {
  try {
    return ReadLocaleNumber(text);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string Joined(std::initializer_list<std::string> parts) {
  std::string text;
  for (const std::string& part : parts)
    text.append(part);
  return text;
}

bool HasText(const std::string& text) { return !TrimBlanks(text).empty(); }

// Round half to even, as the designator and the modulo of a heading take it.
double RoundEven(double value) { return std::nearbyint(value); }

} // namespace

// Leaves the shared state untouched; the form is a copy that has no effect until it is saved.
OtherParamsForm ShowOtherParameters(const SharedState& shared) {
  const IterSettings& it = shared.udtIterSettings;
  const PlotSettings& plot = shared.udtPlotSettings;
  const ScenarioRecord& scenario = shared.udtScenario;
  OtherParamsForm form;
  form.chkZone3Old = (it.bytAnalysisOptions & kAnalysisNoOldZone3) != 0;
  form.chkStartPtB = (it.bytAnalysisOptions & kAnalysisFromPointB) != 0;
  form.txtInData[7] = WriteGeneralNumber(it.dblRestrictNear);
  form.txtInData[6] = WriteGeneralNumber(it.dblRestrictFar);
  form.chkRestrictAnalysis = (it.bytAnalysisOptions & kAnalysisRestrict) != 0;
  form.chkZeroAlignmentRef = (it.bytAnalysisOptions & kAnalysisZeroReference) != 0;
  form.chkICAOTolerances = (it.bytAnalysisOptions & kAnalysisIcao) != 0;
  // No column bit at all stands for the second output option. The four boxes are then shown
  // ticked, as a starting choice for a user who switches to columns. Bits 5 would show boxes 0 and
  // 2 ticked.
  if ((it.intItOptions & kItColumnBits) != 0) {
    form.optItOutput = 0;
    for (int k = 0; k < 4; ++k)
      form.chkOption[static_cast<std::size_t>(k)] = (it.intItOptions & (1 << k)) != 0;
  } else {
    form.optItOutput = 1;
    for (int k = 0; k < 4; ++k)
      form.chkOption[static_cast<std::size_t>(k)] = true;
  }
  form.chkEraseScratchFiles = (it.intItOptions & kItEraseScratch) != 0;
  form.chkEraseDATFiles = (it.intItOptions & kItEraseCaseFiles) != 0;
  form.chkOption[4] = false;
  // Only the quotient of the scale is stored, so it is always shown as feet for one unit. An entry
  // of 2 u to 3 ft comes back as 1 and 1.50.
  form.txtInData[0].assign(1, '1'); // the unit side of the scale
  form.txtInData[1] = FormatWithPattern(it.dblUserUnitScale, "#####0.00###");
  form.txtInData[5] = it.strSecondaryDelimiter.Trimmed();
  form.chkLDA = (scenario.NavaidType & kNavaidOffsetLocalizer) != 0;
  form.chkPlotStyle = plot.bytDarkOnWhite != 0;
  form.chkShowCompass = plot.bytShowCompass != 0;
  form.chkShowAxisLegend = plot.bytShowAxisLegend != 0;
  form.chkShowDirLine = plot.bytShowDirLine != 0;
  form.chkShowRWYLoc = plot.bytShowRunway != 0;
  form.chkShowArrows = plot.bytShowArrows != 0;
  // Both sides are trimmed, so a blank designator matches the blank letter at index 0. A text that
  // matches none leaves the form's default.
  const std::string designator = plot.strRwyDesig.Trimmed();
  for (int index = 0; index < 4; ++index)
    if (designator == TrimBlanks(DesignatorLetter(index)))
      form.optDesig = index;
  form.slidArrowEnabled = plot.bytShowArrows != 0;
  // The slider counts in tenths: a size of 1.5 stands at 15, and the save divides by 10 again.
  // With arrows off the slider keeps the form's default.
  if (form.slidArrowEnabled)
    form.slidArrow = static_cast<int>(std::lround(plot.sngArrowSize * 10));
  form.txtInData[3] = FormatSingleWithPattern(scenario.RunwayHeadingDeg, "###0.00");
  form.txtInData[4] = FormatSingleWithPattern(scenario.RunwayWidth, "####0.00");
  form.txtInData[8] = FormatWithPattern(scenario.RunwayLength, "#####0.00");
  form.txtInData[9] = FormatWithPattern(PointCInDisplayUnit(scenario), "#####0.00");
  form.chkShowAllScats = (shared.lngStateBits & kStateShowAllScatterers) != 0;
  form.chkShowToolTip = (shared.lngStateBits & kStateShowToolTips) != 0;
  const int reference = it.intScatRefBits & kScatRefBits;
  // The mask leaves an even number, so halving is exact: 2 gives option 1 and 18 gives option 9.
  // Zero or anything above 18 shows option 0.
  form.optScatRef = reference >= 2 && reference <= 18 ? reference / 2 : 0;
  form.chkShowItOnGraph = (it.lngViewBits & 2) != 0;
  return form;
}

// Returns the message for a refused entry, or nothing once all is stored. An unreadable point C,
// box 9, is the exception: it is not refused, and the stored distance simply stays.
std::optional<std::string> SaveOtherParameters(const OtherParamsForm& form, SharedState& shared) {
  // Every box is judged before anything is stored, so a refused entry changes nothing.
  const auto& box = form.txtInData;
  struct NumberBox {
    int index;
    const char* caption;
  };
  std::vector<NumberBox> number_boxes = {{3, "Rwy Heading"}, {4, "Rwy Width"}, {8, "Rwy Length"}};
  // The distance boxes are judged only when the restriction is on, since their texts are ignored
  // otherwise. The scale boxes likewise count only when both are filled.
  if (form.chkRestrictAnalysis) {
    number_boxes.push_back({6, "Restrict Analysis to Between (first distance)"});
    number_boxes.push_back({7, "Restrict Analysis to Between (second distance)"});
  }
  if (HasText(box[0]) && HasText(box[1])) {
    number_boxes.push_back({0, "Scale (u)"});
    number_boxes.push_back({1, "Scale (ft)"});
  }
  for (const NumberBox& number : number_boxes) {
    const std::string& text = box[static_cast<std::size_t>(number.index)];
    // A blank box passes, because the store gives it a meaning of its own: keep the old value or
    // take a default.
    if (HasText(text) && !BoxNumber(text))
      return Joined({"\"", TrimBlanks(text), "\" in ", number.caption, " is not a number."});
  }
  // Must follow the loop, which has already proved that box 0 reads as a number. The store divides
  // by it.
  if (HasText(box[0]) && HasText(box[1]) && *BoxNumber(box[0]) == 0)
    return std::string("The scale's unit (u) cannot be 0.");
  // Cut to its stored form first, so the check judges exactly the text that would be kept.
  const std::string delimiter = StoredDelimiter(box[5]);
  if (const std::optional<char> refused = RefusedDelimiterCharacter(delimiter))
    return Joined({"The character '", std::string(1, *refused),
                   "' cannot separate the fields of the iteration files; the delimiter stays \"",
                   shared.udtIterSettings.strSecondaryDelimiter.Trimmed(), "\"."});

  IterSettings& it = shared.udtIterSettings;
  PlotSettings& plot = shared.udtPlotSettings;
  ScenarioRecord& scenario = shared.udtScenario;
  SetFlag(it.bytAnalysisOptions, kAnalysisNoOldZone3, form.chkZone3Old);
  SetFlag(it.bytAnalysisOptions, kAnalysisFromPointB, form.chkStartPtB);
  // All four bits are cleared first, so the second output option ends with none set.
  it.intItOptions = static_cast<int16_t>(it.intItOptions & ~kItColumnBits);
  if (form.optItOutput == 0) {
    int16_t columns = 0;
    for (int k = 0; k < 4; ++k)
      if (form.chkOption[static_cast<std::size_t>(k)])
        columns = static_cast<int16_t>(columns | (1 << k));
    // Columns chosen with no box ticked store all four, because zero would be shown as the other
    // output option next time. Boxes 0 and 2 store 5.
    it.intItOptions =
        static_cast<int16_t>(it.intItOptions | (columns == 0 ? kItColumnBits : columns));
  }
  SetFlag(it.intItOptions, kItEraseScratch, form.chkEraseScratchFiles);
  SetFlag(it.intItOptions, kItEraseCaseFiles, form.chkEraseDATFiles);
  SetFlag(it.intItOptions, kItCasesInScratch, form.chkOption[4]);
  it.dblUserUnitScale =
      HasText(box[0]) && HasText(box[1]) ? *BoxNumber(box[1]) / *BoxNumber(box[0]) : 1;
  plot.bytDarkOnWhite = form.chkPlotStyle ? 1 : 0;
  plot.bytShowCompass = form.chkShowCompass ? 1 : 0;
  plot.bytShowAxisLegend = form.chkShowAxisLegend ? 1 : 0;
  plot.bytShowDirLine = form.chkShowDirLine ? 1 : 0;
  plot.bytShowRunway = form.chkShowRWYLoc ? 1 : 0;
  plot.bytShowArrows = form.chkShowArrows ? 1 : 0;
  // With arrows off the old size is kept, ready for when they are switched on again.
  if (form.chkShowArrows)
    plot.sngArrowSize = static_cast<float>(form.slidArrow / 10.0);
  it.strSecondaryDelimiter = delimiter;
  if (HasText(box[3])) {
    double heading = *BoxNumber(box[3]);
    // Only headings from 360 up are rounded and wrapped: 360 gives 0 and 725.5 gives 6, while
    // 359.6 keeps its decimals. The designator follows the stored heading, so the two change
    // together.
    if (heading >= 360)
      heading = std::fmod(RoundEven(heading), 360.0);
    scenario.RunwayHeadingDeg = static_cast<float>(heading);
    scenario.RunwayDesignator = DesignatorOfHeading(scenario.RunwayHeadingDeg);
  }
  if (HasText(box[4]))
    scenario.RunwayWidth = static_cast<float>(*BoxNumber(box[4]));
  if (HasText(box[8]))
    scenario.RunwayLength = *BoxNumber(box[8]);
  // The box is in the display unit and the record in feet: with a factor of 0.3048, 1066.8 is
  // stored as 3500.
  if (const std::optional<double> point_c = BoxNumber(box[9]); HasText(box[9]) && point_c)
    scenario.IlsPointCDistance = static_cast<float>(*point_c / FeetToDisplay(scenario));
  if (form.chkRestrictAnalysis) {
    it.bytAnalysisOptions = static_cast<uint8_t>(it.bytAnalysisOptions | kAnalysisRestrict);
    // A blank box takes its default, held in feet and converted to the display unit.
    it.dblRestrictFar =
        HasText(box[6]) ? *BoxNumber(box[6]) : kRestrictFarFeet * scenario.LengthUnitFactor;
    it.dblRestrictNear =
        HasText(box[7]) ? *BoxNumber(box[7]) : kRestrictNearFeet * scenario.LengthUnitFactor;
    // The user may type the distances in either order. 1000 then 5000 arrives as far 1000 and near
    // 5000, and the swap puts them right.
    if (it.dblRestrictNear > it.dblRestrictFar)
      std::swap(it.dblRestrictNear, it.dblRestrictFar);
  } else {
    // Only the bit goes; the two distances stay stored and are shown again next time.
    it.bytAnalysisOptions = static_cast<uint8_t>(it.bytAnalysisOptions & ~kAnalysisRestrict);
  }
  SetFlag(it.bytAnalysisOptions, kAnalysisZeroReference, form.chkZeroAlignmentRef);
  SetFlag(it.bytAnalysisOptions, kAnalysisIcao, form.chkICAOTolerances);
  // Only a localizer can be judged as an LDA; a glide slope keeps its kind.
  if (IsLocalizer(scenario.NavaidType))
    scenario.NavaidType = form.chkLDA ? kNavaidOffsetLocalizer : kNavaidLocalizer;
  SetFlag(shared.lngStateBits, kStateShowAllScatterers, form.chkShowAllScats);
  SetFlag(shared.lngStateBits, kStateShowToolTips, form.chkShowToolTip);
  it.intScatRefBits =
      static_cast<int16_t>((it.intScatRefBits & kScatRefKeptBits) | (2 * form.optScatRef));
  ChangeBit(it.lngViewBits, 2, form.chkShowItOnGraph ? 1 : 0);
  return std::nullopt;
}

// Empty becomes a comma. More than four characters are cut to four and then trimmed, while shorter
// text keeps its blanks as typed.
std::string StoredDelimiter(const std::string& typed) {
  if (typed.empty())
    return ",";
  if (typed.size() > 4)
    return TrimBlanks(typed.substr(0, 4));
  return typed;
}

// Digits, minus, point and quote occur inside the fields themselves, so a delimiter holding one
// could not be told from data. Blanks at the ends are ignored, one in the middle is refused. The
// first offending character is returned for the message.
std::optional<char> RefusedDelimiterCharacter(const std::string& delimiter) {
  for (const char c : TrimBlanks(delimiter))
    if ((c >= '0' && c <= '9') || c == '-' || c == '.' || c == '"' || c == ' ')
      return c;
  return std::nullopt;
}

// Halves go to the even ten: 45 gives 4 and 355 gives 36. Headings up to 5 round to 0, which
// runways call 36. There is no leading zero, so 94 gives 9.
std::string DesignatorOfHeading(double heading_deg) {
  const double tens = RoundEven(heading_deg / 10);
  if (tens == 0)
    return "36";
  return WriteGeneralNumber(tens);
}

// An index outside 0 to 3 gives the blank letter, the same as index 0.
std::string DesignatorLetter(int index) {
  constexpr const char* kLetters[] = {" ", "R", "L", "C"};
  return index >= 0 && index < 4 ? kLetters[index] : " ";
}

// Replaces the other separator wherever it stands: with a decimal point, 2,5 becomes 2.5.
// Separators already of the wanted kind stay.
std::string WithLocaleSeparators(const std::string& text, bool decimal_is_point) {
  std::string converted = text;
  for (char& c : converted)
    if (c == (decimal_is_point ? ',' : '.'))
      c = decimal_is_point ? '.' : ',';
  return converted;
}

} // namespace tessaly
