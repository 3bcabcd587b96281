#include "panel/panel_boxes.h"

#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace tessaly {
namespace {

// Every navaid kind's facility column is a run of boxes from the navaid type down, each
// box holding one value under one caption; the VOR and TACAN columns are shorter where
// their station has fewer values than an ILS.
TEST(PanelBoxes, EachKindsFacilityColumnHoldsEveryBoxOnce) {
  struct Column {
    PanelLayoutKind kind;
    int boxes;
  };
  for (const Column c : {Column{PanelLayoutKind::Ils, 9}, Column{PanelLayoutKind::Vor, 9},
                         Column{PanelLayoutKind::Tacan, 8}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    std::set<Box> boxes;
    std::set<FacilityValue> values;
    for (const FacilityBoxPlace& place : kFacilityBoxes) {
      if (place.kind != c.kind)
        continue;
      EXPECT_TRUE(boxes.insert(place.box).second) << Index(place.box);
      EXPECT_TRUE(values.insert(place.value).second) << static_cast<int>(place.value);
      EXPECT_NE(std::string(place.caption), "");
    }
    ASSERT_EQ(static_cast<int>(boxes.size()), c.boxes);
    EXPECT_EQ(Index(*boxes.begin()), 0);
    EXPECT_EQ(Index(*boxes.rbegin()), c.boxes - 1);
  }
}

TEST(PanelBoxes, EveryLocalizerKindAndTheGlideSlopeShareTheIlsLayout) {
  const std::map<uint8_t, PanelLayoutKind> kLayouts = {
      {kNavaidLocalizer, PanelLayoutKind::Ils},       {kNavaidGlideSlope, PanelLayoutKind::Ils},
      {kNavaidOffsetLocalizer, PanelLayoutKind::Ils}, {kNavaidVor, PanelLayoutKind::Vor},
      {kNavaidTacan, PanelLayoutKind::Tacan},
  };
  for (const auto& [navaid, layout] : kLayouts) {
    SCOPED_TRACE(static_cast<int>(navaid));
    EXPECT_EQ(LayoutOfNavaid(navaid), layout);
  }
}

TEST(PanelBoxes, TraceBoxesFollowTheTraceNumber) {
  EXPECT_EQ(Legend(1), Box::Legend1);
  EXPECT_EQ(Legend(4), Box::Legend4);
  EXPECT_EQ(TraceOutput(3), Box::TraceOutput3);
  EXPECT_EQ(Next(Box::IterateAngleStart, 2), Box::IterateAngleIncrement);
  EXPECT_THROW(BoxAt(kBoxCount), std::out_of_range);
  EXPECT_THROW(Legend(5), std::out_of_range);
}

} // namespace
} // namespace tessaly
