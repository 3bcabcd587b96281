/*
 * Each lookup picks a list and its entry count by navaid type and leaves the comparison to one
 * shared search. The lookups differ in how they treat types without a list of their own and in how
 * they report a name that is not found.
 */
#include "scenario/files/catalogue_lookup.h"

#include <string>

#include "common/text_basics.h"

namespace tessaly {
namespace {

std::optional<uint8_t> LastMatch(const NameCatalogue& catalogue, uint8_t count,
                                 std::string_view name) {
  const std::string wanted = UpperCase1252(TrimBlanks(name));
  std::optional<uint8_t> found;
  // The counter is an int because a uint8_t could not pass a count of 255. The second bound keeps
  // the index inside the catalogue if the count is larger. The search does not stop at a hit: with
  // A, B, A the name A gives 3.
  for (int entry = 1; entry <= count && entry <= NameCatalogue::kUpper; ++entry)
    if (UpperCase1252(catalogue[entry].Trimmed()) == wanted)
      found = static_cast<uint8_t>(entry);
  return found;
}

} // namespace

std::optional<uint8_t> ConvertArrayToNumerical(const SharedState& state, uint8_t navaid_type,
                                               std::string_view name) {
  switch (navaid_type) {
  case kNavaidLocalizer:
  case kNavaidOffsetLocalizer:
    return LastMatch(state.strLocArrayList, state.bytLocArrayCount, name);
  case kNavaidGlideSlope:
    return LastMatch(state.strGsArrayList, state.bytGsArrayCount, name);
  case kNavaidTacan:
    return LastMatch(state.strTacanArrayList, state.bytTacanArrayCount, name);
  default:
    return std::nullopt;
  }
}

std::optional<uint8_t> ConvertElementToNumerical(const SharedState& state, uint8_t navaid_type,
                                                 std::string_view name) {
  if (IsLocalizerKind(navaid_type))
    return LastMatch(state.strLocElementList, state.bytLocElementCount, name);
  if (navaid_type == kNavaidTacan)
    return LastMatch(state.strTacanElementList, state.bytTacanElementCount, name);
  return LastMatch(state.strGsElementList, state.bytGsElementCount, name);
}

int16_t FindElementIndex(const SharedState& state, uint8_t navaid_type, std::string_view name) {
  // Unlike ConvertElementToNumerical, this searches the localizer elements for a TACAN too.
  // Entries start at 1, so 0 cannot be mistaken for a match.
  const std::optional<uint8_t> found =
      navaid_type == kNavaidGlideSlope
          ? LastMatch(state.strGsElementList, state.bytGsElementCount, name)
          : LastMatch(state.strLocElementList, state.bytLocElementCount, name);
  return found.value_or(0);
}

} // namespace tessaly
