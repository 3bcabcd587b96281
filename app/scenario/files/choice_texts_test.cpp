#include "scenario/files/choice_texts.h"

#include <string>

#include <gtest/gtest.h>

namespace tessaly {
namespace {

// The ground list shows the VOR library's ground types 1 to 7 in the library's order, so
// the text the user picks is the ground a VOR run computes.
TEST(GroundListTest, ChoiceStoresAndShowsWhatTheLibraryComputes) {
  struct Case {
    const char* choice;
    uint8_t list_index;      // bytGroundType
    uint8_t vor_ground_type; // VorGroundType, written to the scenario file
    const char* computed;    // the library's name of that ground type
  };
  constexpr Case kCases[] = {
      {"Perfect Ground", 0, 1, "Perfectly Conducting"},
      {"Average Ground", 1, 2, "Average"},
      {"Desert", 2, 3, "Desert"},
      {"Snow-Covered", 3, 4, "Snow-Covered"},
      {"Swamp", 4, 5, "Swamp"},
      {"Fresh Water", 5, 6, "Fresh Water"},
      {"Sea Water", 6, 7, "Sea Water"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.choice);
    EXPECT_EQ(CodeText(kVorGroundTexts, c.list_index), c.choice);
    EXPECT_EQ(VorGroundTypeOf(c.list_index), c.vor_ground_type);
    EXPECT_EQ(GroundListIndexOf(c.vor_ground_type), c.list_index);
    // The library's own names of types 4 to 7 are the list's texts.
    if (c.vor_ground_type >= 3) {
      EXPECT_EQ(std::string(c.choice), c.computed);
    }
  }
  // A stored 6 shows as the fresh water it computes, and "Sea Water" writes 7.
  EXPECT_EQ(CodeText(kVorGroundTexts, GroundListIndexOf(6)), "Fresh Water");
  EXPECT_EQ(VorGroundTypeOf(6), 7);
  // "Not Considered" (0) and codes beyond the table are shown as perfect ground.
  EXPECT_EQ(GroundListIndexOf(0), 0);
  EXPECT_EQ(GroundListIndexOf(8), 0);
}

TEST(ChoiceTextTest, CodesOutsideATableHaveNoText) {
  EXPECT_EQ(CodeText(kFlightTypeTexts, 1), "ILS 3/Approach ");
  EXPECT_EQ(CodeText(kFlightTypeTexts, 5), "");
  EXPECT_EQ(CodeText(kTraceSignalTexts, -1), "");
  EXPECT_EQ(CodeText(kNavaidKindTexts, 4), "Localizer");
}

} // namespace
} // namespace tessaly
