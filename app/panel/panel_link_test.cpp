#include "panel/panel_link.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(PanelLink, CallsDoNothingUntilThePanelInstallsThem) {
  Panel() = PanelLink();
  PanelInitLocalizer(0, 0);
  PanelShowFacilityValues(0, 0);
  PanelFillVORFlightTypeList("VORFlight.Tmp");
  EXPECT_TRUE(ChosenSegmentNumbers(PanelSegmentChoice()).empty());
  EXPECT_FALSE(PanelFlightTypeOption(3));
  EXPECT_FALSE(PanelUnitsOption(1));

  int calls = 0;
  Panel().InitOrbitFlight = [&](uint8_t arc) { calls += 10 + arc; };
  PanelInitOrbitFlight(1);
  EXPECT_EQ(calls, 11);
  Panel() = PanelLink();
}

TEST(PanelLink, ChosenSegmentsFollowTheSelectedEntries) {
  VorSegmentChoice choice;
  choice.lstPlotTypeSelected = {true, false, true, true};
  choice.bytEntrySegment[0] = 1;
  choice.bytEntrySegment[1] = 2;
  choice.bytEntrySegment[2] = 3;
  choice.bytEntrySegment[3] = 3;
  EXPECT_EQ(ChosenSegmentNumbers(choice), (std::vector<uint8_t>{1, 3, 3}));
}

} // namespace
} // namespace tessaly
