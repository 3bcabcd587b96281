/*
 * Checks the array lists against small files on disk, then carries choices through SaveDUSettings
 * and ShowDUSettings and compares the stored names, bits and ranges. The lists come from
 * ListArrayElements, except where 101 entries are needed. An empty result from SaveDUSettings
 * means the choice was stored, so ASSERT_FALSE guards the success path.
 */
#include "studies/du_iteration.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/records_scenario.h"

namespace tessaly {
namespace {

const std::string kApp = std::string(STUDIES_TESTDATA) + "/du_arrays";

TEST(DuIteration, ListsTheFirstCourseBlock) {
  struct Case {
    const char* array;
    uint8_t navaid;
    std::vector<std::string> elements, pairs;
    bool placeholder;
  };
  const Case cases[] = {
      // three antennas give one pair; the clearance block after them is not read
      {"three", kNavaidLocalizer, {"1L", "2R", "3U"}, {"Pair 1"}, false},
      {"THREE", kNavaidOffsetLocalizer, {"1L", "2R", "3U"}, {"Pair 1"}, false},
      {"empty", kNavaidGlideSlope, {}, {}, false}, // a count of 0 lists nothing
      {"four", kNavaidGlideSlope, {"1U", "2U", "1234M", "5L"}, {"Pair 1", "Pair 2"}, false},
      {"noco", kNavaidLocalizer, {"No Elements Found"}, {"No Pairs Found"}, true},
      {"missing", kNavaidLocalizer, {"Error"}, {"Error"}, true},
      {"three", kNavaidGlideSlope, {"Error"}, {"Error"}, true}, // no three.gdu
      {"short", kNavaidLocalizer, {"Error"}, {"Error"}, true},  // ends before antenna 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.array);
    // The blanks around the name check that it is trimmed before the path is built.
    const DuArrayLists lists = ListArrayElements(kApp, std::string(" ") + c.array + " ", c.navaid);
    EXPECT_EQ(lists.elements, c.elements);
    EXPECT_EQ(lists.pairs, c.pairs);
    EXPECT_EQ(lists.placeholder, c.placeholder);
  }
}

TEST(DuIteration, StoresNamesBitsAndRangesAndShowsThemAgain) {
  const DuArrayLists lists = ListArrayElements(kApp, "four", kNavaidGlideSlope);
  IterSettings settings;
  DuDialogValues dialog = ShowDUSettings(settings, lists);
  // Entries 0 and 2 of "four" are "1U" and "1234M"; the second is longer than a stored name.
  dialog.elements_checked = {true, false, true, false};
  dialog.chkIterate[1] = true;
  dialog.txtInData[0] = "-1.5";
  dialog.txtInData[1] = "1.5";
  dialog.txtInData[2] = "0.5";
  // Quantity 2, the phase, stays unchecked, so its fields are expected to hold 999999 below.
  dialog.chkIterate[3] = true;
  dialog.txtInData[6] = "0.1234";
  dialog.txtInData[7] = "1";
  dialog.txtInData[8] = "0.1";
  ASSERT_FALSE(SaveDUSettings(dialog, lists, settings));
  EXPECT_EQ(settings.intItDUCount, 2);
  EXPECT_EQ(settings.strItDUNames[1].Padded(), "1U ");
  EXPECT_EQ(settings.strItDUNames[2].Padded(), "123"); // cut to three characters
  EXPECT_EQ(settings.strItDUNames[3].Padded(), "0  ");
  // The mask leaves only the dialog's three bits: 4096 alone means amplitude on, phase off and
  // single antennas rather than pairs.
  EXPECT_EQ(settings.intItOptions & (2048 | 4096 | 8192), 4096);
  EXPECT_EQ(settings.intScatRefBits & 64, 64);
  EXPECT_DOUBLE_EQ(settings.dblItDUAmpStart, -1.5);
  EXPECT_DOUBLE_EQ(settings.dblItDUXStart, 0.1234); // no loss of the fourth decimal
  EXPECT_EQ(settings.dblItDUPhaseStart, 999999);
  EXPECT_EQ(settings.dblItDUPhaseInc, 999999);

  // Reopened: the cut name is not found again; a 999999 range shows 0 and stays stored.
  const DuDialogValues shown = ShowDUSettings(settings, lists);
  EXPECT_EQ(shown.elements_checked, (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(shown.txtInData[6], "0.1234");
  EXPECT_EQ(shown.txtInData[3], "0.00");
  EXPECT_EQ(settings.dblItDUPhaseStart, 999999);

  // Unchecking the amplitude stores 999999 and clears 4096.
  DuDialogValues again = shown;
  // The amplitude boxes still hold their text; the cleared check alone decides that it is not
  // stored.
  again.chkIterate[1] = false;
  ASSERT_FALSE(SaveDUSettings(again, lists, settings));
  EXPECT_EQ(settings.intItOptions & 4096, 0);
  EXPECT_EQ(settings.dblItDUAmpStart, 999999);
  EXPECT_EQ(settings.dblItDUAmpInc, 999999);
}

TEST(DuIteration, PairsOnAGlideSlopeStillCarryingTheBit) {
  const DuArrayLists lists = ListArrayElements(kApp, "three", kNavaidLocalizer);
  IterSettings settings;
  // 2048 selects pairs, so "P1" is compared with the stored form of "Pair 1", the one pair that
  // three antennas give.
  settings.intItOptions = 2048;
  settings.intItDUCount = 1;
  settings.strItDUNames[1] = "P1";
  DuDialogValues dialog = ShowDUSettings(settings, lists);
  EXPECT_EQ(dialog.method, 1);
  EXPECT_EQ(dialog.pairs_checked, std::vector<bool>{true});
  ASSERT_FALSE(SaveDUSettings(dialog, lists, settings));
  EXPECT_EQ(settings.strItDUNames[1].Trimmed(), "P1");
  EXPECT_EQ(settings.intItOptions & 2048, 2048);
}

TEST(DuIteration, RefusedChoicesStoreNothing) {
  const DuArrayLists placeholder = ListArrayElements(kApp, "missing", kNavaidLocalizer);
  IterSettings settings;
  settings.intItDUCount = 1;
  settings.strItDUNames[1] = "1L";
  DuDialogValues dialog = ShowDUSettings(settings, placeholder);
  // Ticks the single "Error" entry. The save succeeds but takes no name from it, so the count
  // drops from 1 to 0.
  dialog.elements_checked = {true};
  // A placeholder is never a name.
  ASSERT_FALSE(SaveDUSettings(dialog, placeholder, settings));
  EXPECT_EQ(settings.intItDUCount, 0);

  DuArrayLists many;
  // One entry above the limit of 100.
  for (int k = 1; k <= 101; ++k)
    many.elements.push_back(std::to_string(k) + "L");
  // No quantity is checked, so no box is read and the number of names is the only ground for
  // refusal.
  DuDialogValues all;
  all.elements_checked.assign(101, true);
  const IterSettings before = settings;
  EXPECT_EQ(SaveDUSettings(all, many, settings), "At most 100 DU elements can be iterated");
  EXPECT_EQ(settings.intItDUCount, before.intItDUCount);

  DuDialogValues typed;
  typed.chkIterate[2] = true;
  typed.txtInData[3] = "0";
  // Box 4 is 3 * 1 + 1, the Stop of the phase. Box 3 before it reads as a number, so the message
  // must name this one.
  typed.txtInData[4] = "1-2";
  typed.txtInData[5] = "1";
  // Starts at 0 so that a phase bit stored in spite of the refusal would show.
  settings.intItOptions = 0;
  EXPECT_EQ(SaveDUSettings(typed, many, settings),
            "\"1-2\" in \"Stop\" of \"Iterate Phase (Deg)\" is not a number.");
  EXPECT_EQ(settings.intItOptions, 0);
}

} // namespace
} // namespace tessaly
