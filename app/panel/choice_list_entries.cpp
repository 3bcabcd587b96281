/*
 * Builds the content of a field's drop-down list from the shared records, which it does not
 * change. ChoiceListFor has ListFor pick the entries and the wanted height, then limits the height
 * and leaves the entries whole. Fixed lists come from text tables or literals, arrays and elements
 * from the catalogue of the scenario's kind. ChoiceCatalogue and ChoiceCatalogueCount have to
 * agree on the kind, because the count bounds the names that are read.
 */
#include "panel/choice_list_entries.h"

#include <algorithm>

#include "common/run_time_error.h"
#include "scenario/files/channel_plan.h"
#include "scenario/files/choice_texts.h"

namespace tessaly {
namespace {

// Copies table entries from `first` on. With the default count and a `first` above 0 the range
// reaches past the table, and the test against N ends it: `first` 1 in a table of 4 copies entries
// 1 to 3.
template <std::size_t N>
std::vector<std::string> Texts(const std::array<std::string_view, N>& table, std::size_t first = 0,
                               std::size_t count = N) {
  std::vector<std::string> texts;
  for (std::size_t k = first; k < first + count && k < N; ++k)
    texts.emplace_back(table[k]);
  return texts;
}

ChoiceListContent CatalogueList(const SharedState& state, uint8_t navaid_type, bool arrays) {
  const NameCatalogue* catalogue = ChoiceCatalogue(state, navaid_type, arrays);
  // A kind without a catalogue gets an empty content with 0 rows, meaning no list, which is kept
  // apart from the error for an empty catalogue.
  if (catalogue == nullptr)
    return {};
  const uint8_t count = ChoiceCatalogueCount(state, navaid_type, arrays);
  // An empty catalogue means the parameter folder lost its files: reported, never an empty list.
  if (count == 0)
    throw RunTimeError(kErrOverflow);
  ChoiceListContent list;
  // Names count from 1, so slot 0 is passed over. The counter is an int because a uint8_t could
  // not get past a count of 255 and the loop would not end.
  for (int k = 1; k <= count; ++k)
    list.entries.push_back((*catalogue)[k].Trimmed());
  // One row per name, so a single array or element can still be picked and the last name is
  // never cut off; a long catalogue scrolls.
  list.rows = count;
  return list;
}

ChoiceListContent UseCourseClearanceList(const SharedState& state, uint8_t capture_effect) {
  ChoiceListContent list;
  list.entries.emplace_back(kTraceSignalTexts[0]);
  // Without capture effect the course is the single entry. The order matches the signal codes 0, 1
  // and 2.
  if (capture_effect == 1) {
    list.entries.emplace_back(kTraceSignalTexts[1]);
    const PlotSettings& plot = state.udtPlotSettings;
    // Outputs from 3 up have no Both. The current trace is used as an index here, so it must be a
    // valid trace number by the time field 34 opens.
    if (plot.bytTraceOutput[plot.bytCurTrace] < 3)
      list.entries.emplace_back(kTraceSignalTexts[2]);
  }
  list.rows = static_cast<int>(list.entries.size());
  return list;
}

// Each result gives the entries, then the height in rows. The height may be less than the number
// of entries, as for field 0 with four kinds in three rows.
ChoiceListContent ListFor(const SharedState& state, int field, uint8_t capture_effect) {
  const uint8_t navaid = state.udtScenario.NavaidType;
  const bool station = navaid == kNavaidVor || navaid == kNavaidTacan;
  switch (field) {
  case 0:
    return {Texts(kNavaidKindTexts, 0, 4), 3};
  case 1:
    return {ChannelListEntries(navaid), 8};
  case 2:
    // Entry 0 of the table is left out because the array codes of a VOR start at 1: Conventional
    // is code 1, Doppler code 2.
    if (navaid == kNavaidVor)
      return {Texts(kVorArrayTexts, 1), 3};
    return CatalogueList(state, navaid, true);
  case 3:
    return CatalogueList(state, navaid, false);
  case 9:
    return {{"ILS 3/Approach", "ILS 2/Level Run", "ILS 1/Orbit/Slice", "User Defined"}, 4};
  case 10:
    return {Texts(kCourseSideTexts), 2};
  case 11:
    return {{"feet", "meters", "nmi"}, 3};
  case 12:
    return {{"ft/s", "m/s", "knots"}, 3};
  // The row is not the stored code in this list: Near Field is the second row but is stored as 3.
  case 13:
    return {{"Automatic", "Near Field", "Far Field"}, 3};
  case 14:
    if (station)
      return {Texts(kVorGroundTexts), 5};
    return {Texts(kIlsGroundTexts), 2};
  case 30:
    return {Texts(kIlsTraceOutputTexts), 5};
  case 31:
    return {{"CSB", "SBO", "No"}, 3};
  case 32:
    return {Texts(kTraceFilterTexts), 2};
  case 33:
    return {Texts(kTraceComponentTexts), 3};
  case 34:
    return UseCourseClearanceList(state, capture_effect);
  case 46:
  case 47:
  case 48:
  case 49:
    return {Texts(kVorOutputListTexts), 4};
  default:
    return {};
  }
}

} // namespace

const NameCatalogue* ChoiceCatalogue(const SharedState& state, uint8_t navaid_type, bool arrays) {
  if (IsLocalizerKind(navaid_type))
    return arrays ? &state.strLocArrayList : &state.strLocElementList;
  if (navaid_type == kNavaidGlideSlope)
    return arrays ? &state.strGsArrayList : &state.strGsElementList;
  if (navaid_type == kNavaidTacan)
    return arrays ? &state.strTacanArrayList : &state.strTacanElementList;
  return nullptr;
}

// Has to branch on the kinds exactly as ChoiceCatalogue does; its 0 for a VOR goes with the null
// catalogue there.
uint8_t ChoiceCatalogueCount(const SharedState& state, uint8_t navaid_type, bool arrays) {
  if (IsLocalizerKind(navaid_type))
    return arrays ? state.bytLocArrayCount : state.bytLocElementCount;
  if (navaid_type == kNavaidGlideSlope)
    return arrays ? state.bytGsArrayCount : state.bytGsElementCount;
  if (navaid_type == kNavaidTacan)
    return arrays ? state.bytTacanArrayCount : state.bytTacanElementCount;
  return 0;
}

ChoiceListContent ChoiceListFor(const SharedState& state, int field, uint8_t capture_effect) {
  ChoiceListContent list = ListFor(state, field, capture_effect);
  // Only the height is limited: a catalogue of 50 names keeps 50 entries in 8 rows.
  list.rows = std::min(list.rows, kChoiceListMaxRows);
  return list;
}

} // namespace tessaly
