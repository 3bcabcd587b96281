/*
 * Tests the list contents on bare records, without a window: the records are filled, ChoiceListFor
 * is asked for a field, and the entries and rows are compared. A fresh record set has navaid kind
 * 0, a localizer, so field 2 reads the localizer arrays unless a test sets another kind.
 */
#include "panel/choice_list_entries.h"

#include <string>

#include <gtest/gtest.h>

#include "common/run_time_error.h"

namespace tessaly {
namespace {

// The append call is handed the count as well as the list, so in a fresh record set the names fill
// slots 1 to `count`.
void FillLocalizerArrays(SharedState& s, int count) {
  for (int k = 1; k <= count; ++k)
    AppendCatalogueName(s.strLocArrayList, s.bytLocArrayCount, "ARRAY" + std::to_string(k));
}

TEST(ChoiceListEntriesTest, CatalogueListHasARowPerNameCutToEight) {
  struct Case {
    int names;
    int rows;
  };
  // Nine names is the first case where the two numbers part: nine entries in eight rows.
  constexpr Case kCases[] = {{1, 1}, {2, 2}, {3, 3}, {8, 8}, {9, 8}, {50, 8}};
  for (const Case& c : kCases) {
    SharedState s;
    FillLocalizerArrays(s, c.names);
    const ChoiceListContent list = ChoiceListFor(s, 2, 0);
    EXPECT_EQ(list.rows, c.rows) << c.names;
    ASSERT_EQ(list.entries.size(), static_cast<std::size_t>(c.names));
    EXPECT_EQ(list.entries.back(), "ARRAY" + std::to_string(c.names));
  }
  // A fresh record set has no array names, which must raise the error and not give a list of 0
  // rows.
  SharedState empty;
  EXPECT_THROW(ChoiceListFor(empty, 2, 0), RunTimeError);
}

TEST(ChoiceListEntriesTest, VorHasItsThreeTypesAndNoElementList) {
  SharedState s;
  s.udtScenario.NavaidType = kNavaidVor;
  const ChoiceListContent arrays = ChoiceListFor(s, 2, 0);
  EXPECT_EQ(arrays.entries, (std::vector<std::string>{"Conventional", "Doppler", "Mountain-Top"}));
  EXPECT_EQ(arrays.rows, 3);
  // The element field of a VOR gives 0 rows and no error, although no element names are loaded:
  // the kind has no catalogue to be empty.
  EXPECT_EQ(ChoiceListFor(s, 3, 0).rows, 0);
  EXPECT_EQ(ChoiceListFor(s, 14, 0).rows, 5);
  EXPECT_EQ(ChoiceListFor(s, 14, 0).entries.front(), "Perfect Ground");
  EXPECT_EQ(ChoiceListFor(s, 47, 0).entries[2], "Reflected SS");
}

TEST(ChoiceListEntriesTest, UseCourseClearanceOffersWhatTheArrayAndTraceAllow) {
  struct Case {
    uint8_t capture_effect;
    uint8_t output;
    std::vector<std::string> entries;
  };
  const Case kCases[] = {
      {0, 0, {"Course"}},
      {1, 3, {"Course", "Clearance"}},
      {1, 2, {"Course", "Clearance", "Both"}},
  };
  for (const Case& c : kCases) {
    SharedState s;
    // The output is set on the current trace 3. A list built from another trace would see output 0
    // and offer Both in the second case too.
    s.udtPlotSettings.bytCurTrace = 3;
    s.udtPlotSettings.bytTraceOutput[3] = c.output;
    const ChoiceListContent list = ChoiceListFor(s, 34, c.capture_effect);
    EXPECT_EQ(list.entries, c.entries);
    EXPECT_EQ(list.rows, static_cast<int>(c.entries.size()));
  }
}

TEST(ChoiceListEntriesTest, FieldsWithoutListAndFixedRowCounts) {
  SharedState s;
  // 0 rows is how a field says it has no list; field numbers that ListFor does not know end up
  // here as well.
  for (int field : {4, 15, 29, 35, 45, 50})
    EXPECT_EQ(ChoiceListFor(s, field, 0).rows, 0) << field;
  EXPECT_EQ(ChoiceListFor(s, 0, 0).rows, 3);
  EXPECT_EQ(ChoiceListFor(s, 0, 0).entries.size(), 4u);
  EXPECT_EQ(ChoiceListFor(s, 1, 0).rows, 8);
  EXPECT_EQ(ChoiceListFor(s, 9, 0).entries.front(), "ILS 3/Approach");
}

} // namespace
} // namespace tessaly
