/*
 * Checks that calls through the panel link fail by name while no panel is installed, that they
 * reach a stub once one is, and that selected plot entries turn into segment numbers. The first
 * test needs ThePanel empty, and the second leaves it so because its stub ends with the inner
 * scope.
 */
#include "panel/panel_link.h"

#include <gtest/gtest.h>

#include "panel/panel_link_stub.h"

namespace tessaly {
namespace {

TEST(PanelLink, ACallBeforeTheShellInstalledThePanelNamesIt) {
  ASSERT_FALSE(ThePanel.Installed());
  try {
    PanelInitLocalizer(0, 0);
    FAIL() << "no panel, yet the call went through";
  } catch (const MissingInterface& missing) {
    EXPECT_NE(std::string(missing.what()).find("parameter panel"), std::string::npos);
  }
  EXPECT_THROW(PanelSegmentChoice(), MissingInterface);
  EXPECT_THROW(PanelUnitsOption(1), MissingInterface);
}

TEST(PanelLink, TheScenarioFilesCallsReachTheInstalledPanel) {
  int calls = 0;
  {
    testing::StubPanel panel;
    panel.calls.InitOrbitFlight = [&](uint8_t arc) { calls += 10 + arc; };
    panel.calls.UnitsOption = [](int index) { return index == 2; };
    PanelInitOrbitFlight(1);
    EXPECT_TRUE(PanelUnitsOption(2));
    EXPECT_FALSE(PanelUnitsOption(1));
  }
  // The hook ran once with arc 1: 10 + 1.
  EXPECT_EQ(calls, 11);
  EXPECT_FALSE(ThePanel.Installed()); // the stub gave back what it found
}

TEST(PanelLink, ChosenSegmentsFollowTheSelectedEntries) {
  VorSegmentChoice choice;
  choice.lstPlotTypeSelected = {true, false, true, true};
  choice.bytEntrySegment[0] = 1;
  choice.bytEntrySegment[1] = 2;
  choice.bytEntrySegment[2] = 3;
  choice.bytEntrySegment[3] = 3;
  // Entry 1 is not selected, so its segment 2 drops out; the two entries for segment 3 both stay.
  EXPECT_EQ(ChosenSegmentNumbers(choice), (std::vector<uint8_t>{1, 3, 3}));
}

} // namespace
} // namespace tessaly
