/*
 * Builds small name catalogues in a SharedState with AppendCatalogueName and checks how the
 * lookups turn a name back into its number. Each case asks for the array number and the element
 * number of the same name, because the navaid kind decides which list, if any, is searched for
 * each. The second test shows that the count, not the stored text, decides which entries exist.
 */
#include "scenario/files/catalogue_lookup.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(CatalogueLookup, NamesTrimmedInCapitalsLaterEntryWins) {
  SharedState state;
  // Numbers follow the order of appending, counted from 1: DIPOLE is 1, GRN-27 is 2 and Dipole is
  // 3. The lookup ignores case, so "dipole" matches entries 1 and 3 and must give 3.
  AppendCatalogueName(state.strGsElementList, state.bytGsElementCount, "DIPOLE");
  AppendCatalogueName(state.strGsElementList, state.bytGsElementCount, "GRN-27");
  AppendCatalogueName(state.strGsElementList, state.bytGsElementCount, "Dipole");
  AppendCatalogueName(state.strLocArrayList, state.bytLocArrayCount, "LPD_8");
  AppendCatalogueName(state.strTacanElementList, state.bytTacanElementCount, "TCN_EL");
  AppendCatalogueName(state.strTacanArrayList, state.bytTacanArrayCount, "TCN_2");
  AppendCatalogueName(state.strLocElementList, state.bytLocElementCount,
                      "A23456789012345678901234");

  struct Case {
    uint8_t navaid;
    const char* name;
    std::optional<uint8_t> array;
    std::optional<uint8_t> element;
  };
  const Case cases[] = {
      {1, " dipole  ", std::nullopt, 3}, // a listed file named like a built-in comes later
      {1, "grn-27", std::nullopt, 2},
      {0, "lpd_8", 1, std::nullopt},
      {4, "LPD_8", 1, std::nullopt},
      {2, "LPD_8", std::nullopt, std::nullopt}, // a VOR has no array catalogue number
      {2, "GRN-27", std::nullopt, 2},           // nor other elements than the glide slope's
      {3, "tcn_el", std::nullopt, 1},
      {3, "TCN_2", 1, std::nullopt},
      {0, "A23456789012345678901234", std::nullopt, std::nullopt}, // listed cut to 20
      {0, "A2345678901234567890", std::nullopt, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " kind " + std::to_string(c.navaid));
    EXPECT_EQ(ConvertArrayToNumerical(state, c.navaid, c.name), c.array);
    EXPECT_EQ(ConvertElementToNumerical(state, c.navaid, c.name), c.element);
  }
  // FindElementIndex answers with a plain number, so 0 stands for a name that was not found.
  EXPECT_EQ(FindElementIndex(state, 1, "dipole"), 3);
  EXPECT_EQ(FindElementIndex(state, 3, "TCN_EL"), 0); // looks among the localizer elements
  EXPECT_EQ(FindElementIndex(state, 0, "A2345678901234567890"), 1);
}

TEST(CatalogueLookup, EntriesAboveTheCountAreStale) {
  SharedState state;
  AppendCatalogueName(state.strLocArrayList, state.bytLocArrayCount, "OLD");
  state.bytLocArrayCount = 0;
  EXPECT_EQ(ConvertArrayToNumerical(state, 0, "OLD"), std::nullopt);
}

} // namespace
} // namespace tessaly
