#include "plots/tolerance_95_percent_marks.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/picture_box.h"
#include "platform/test_application.h"
#include "plots/tolerance_test_support.h"

namespace tessaly {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF, kRed = 0x0000FF, kCyan = 0xFFFF00, kBlack = 0x000000;
constexpr uint32_t kBlue = 0xFF0000;

class NinetyFivePercentMarksTest : public ::testing::Test {
protected:
  void SetUp() override {
    platform::testing::EnsureApplication();
    box_ = std::make_unique<platform::PictureBox>();
    box_->resize(600, 200);
    box_->BackColor(kWhite);
    box_->Cls();
    // X in feet from -8000 to 30000, the percent scale 0 to 100 upwards.
    box_->ScaleLeft(-8000);
    box_->ScaleWidth(38000);
    box_->ScaleTop(100);
    box_->ScaleHeight(-100);
    box_->ForeColor(kBlue);
    box_->DrawWidth(3);
  }

  // One out-of-tolerance point at 10000 ft: its window runs from 2911 to 10000 ft.
  IlsZonesVerdict Evaluate(uint8_t show) {
    SharedState state = testing::IlsScenario(0, 1);
    const testing::Trace t =
        testing::MakeTrace(30000, -7500, 100, [](double x) { return x == 10000 ? 30.0 : 0.0; });
    AnalysisResult result;
    uint8_t unit = 0;
    return EvaluateIlsZonesOnPlot(t.x, t.y, t.Count(), result, unit, 0, state, box_.get(), show);
  }

  uint32_t At(double x, double y) { return static_cast<uint32_t>(box_->Point(x, y)) & 0xFFFFFFu; }

  std::unique_ptr<platform::PictureBox> box_;
};

TEST_F(NinetyFivePercentMarksTest, TicksAndWindowsAreDrawnAndThePenIsKept) {
  const IlsZonesVerdict v = Evaluate(1);
  ASSERT_EQ(v.udtWindows.size(), 1u);
  EXPECT_EQ(At(10000, 94.5), kRed);
  EXPECT_EQ(At(6000, 97.5), kCyan);
  EXPECT_EQ(At(6000, 96), kBlack);    // the outline over the fill
  EXPECT_EQ(At(20000, 97.5), kWhite); // outside the window
  EXPECT_EQ(At(6000, 94.5), kWhite);  // no tick where the course was within tolerance
  EXPECT_EQ(box_->ForeColor(), kBlue);
  EXPECT_EQ(box_->DrawWidth(), 3);
}

TEST_F(NinetyFivePercentMarksTest, NothingIsDrawnWhileTheMarksAreOff) {
  Evaluate(0);
  EXPECT_EQ(At(10000, 94.5), kWhite);
  EXPECT_EQ(At(6000, 97.5), kWhite);
}

} // namespace
} // namespace tessaly
