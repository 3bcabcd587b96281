/*
 * Checks the flood fills on a 60 x 40 picture box that is rebuilt for each test with a red square
 * frame on it. The expected counts follow from the frame's geometry, so a fill that leaks through
 * the border or misses an edge pixel changes the result. The world fill is also checked for how it
 * rewrites its point.
 */
#include "render/flood_fill.h"

#include <gtest/gtest.h>

#include "render/drawing_error.h"
#include "render/line_primitives.h"
#include "render/test_application.h"
#include "platform/picture_box.h"

namespace graphics {
namespace {

constexpr std::int32_t kRedValue = 0x0000FF;
constexpr std::int32_t kBlueValue = 0xFF0000;
constexpr QRgb kBlue = 0x0000FF;

class FloodFillTest : public ::testing::Test {
protected:
  void SetUp() override {
    testing::EnsureApplication();
    box_ = std::make_unique<platform::PictureBox>();
    box_->resize(60, 40);
    box_->Cls();
    box_->ForeColor(kRedValue);
    // A red frame at pixels 10..30 x 5..25, in the pixel scale.
    PlotBox(box_.get(), 10, 5, 30, 25, 0);
  }

  std::unique_ptr<platform::PictureBox> box_;
};

TEST_F(FloodFillTest, FillsTheInsideOfABorderAndNothingBeyond) {
  // The frame covers columns 10 and 30 and rows 5 and 25, which leaves 11..29 by 6..24: 19 x 19 =
  // 361 pixels.
  EXPECT_EQ(FloodFillArea(box_.get(), 20, 15, kBlueValue, kRedValue), 19 * 19);
  EXPECT_EQ(testing::CountPixels(box_->Image(), kBlue), 19 * 19);
  EXPECT_EQ(box_->Point(10, 15), kRedValue);
  // Starting on the border fills nothing.
  EXPECT_EQ(FloodFillArea(box_.get(), 10, 15, kBlueValue, kRedValue), 0);
}

TEST_F(FloodFillTest, FillsTheOutsideAroundTheFrame) {
  EXPECT_EQ(FloodFillArea(box_.get(), 0, 0, kBlueValue, kRedValue), 60 * 40 - 21 * 21);
}

TEST_F(FloodFillTest, SurfaceFillTakesOnlyTheConnectedAreaOfOneColour) {
  const std::int32_t white = 0xFFFFFF;
  EXPECT_EQ(FloodFillSurface(box_.get(), 20.5, 15, kBlueValue, white), 19 * 19); // 20.5 -> 20
  EXPECT_EQ(FloodFillSurface(box_.get(), 20, 15, kBlueValue, white), 0);         // now blue
  // Surface and fill colour are equal here: the pixels count as painted though none changes
  // colour, so colour alone cannot tell the fill where it has been.
  EXPECT_EQ(FloodFillSurface(box_.get(), 20, 15, kBlueValue, kBlueValue), 19 * 19);
}

TEST_F(FloodFillTest, WorldFillRewritesThePointAndFillsFromIt) {
  // World x 0..60 to the right, y 40 at the top down to 0.
  box_->ScaleLeft(0);
  box_->ScaleTop(40);
  box_->ScaleWidth(60);
  box_->ScaleHeight(-40);
  // ScaleTop - y turns 25 into device row 15, inside the frame.
  float x = 20, y = 25;
  EXPECT_EQ(FloodFillWorld(box_.get(), x, y, kBlueValue, kRedValue), 19 * 19);
  EXPECT_EQ(x, 20);
  EXPECT_EQ(y, 15);
  EXPECT_THROW(FloodFillWorld(nullptr, x, y, kBlueValue, kRedValue), DrawingError);
}

} // namespace
} // namespace graphics
