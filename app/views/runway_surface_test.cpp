/*
 * Draws the runway on a real picture box and reads back single pixels, so the painter, the adapter
 * and the surface's scaling are checked together. Each test first sets the visible window, then
 * draws, then probes points at some distance from the marking edges.
 */
#include "views/runway_surface.h"

#include <memory>

#include <gtest/gtest.h>

#include "common/imaging/colour_value.h"
#include "platform/picture_box.h"
#include "services/window_test_support.h"

namespace tessaly {
namespace {

using imaging::RGB;

constexpr int64_t kRunwayGrey = RGB(128, 128, 128);
constexpr int64_t kStripe = RGB(204, 204, 204);
constexpr int64_t kWhite = RGB(255, 255, 255);
constexpr int64_t kDarkMarking = RGB(85, 85, 85);
constexpr float kFeetPerMetre = 3.28083989501f;

class RunwayPictureTest : public ::testing::Test {
protected:
  RunwayPictureTest() {
    testing::EnsureApplication();
    picture_ = std::make_unique<platform::PictureBox>();
    picture_->resize(400, 300);
    // Black differs from the four colours used here, so a pixel left unpainted matches none of the
    // expected values.
    picture_->BackColor(0x000000);
    picture_->Cls();
  }
  // Shows the threshold end: `span` display units along the runway, 3/4 of it across.
  void Window(double span) {
    // The negative height makes y grow upwards: a span of 200 shows x from -200 to 0 and y from 75
    // at the top to -75.
    picture_->ScaleLeft(-span);
    picture_->ScaleWidth(span);
    picture_->ScaleTop(span * 0.375);
    picture_->ScaleHeight(-span * 0.75);
  }
  int64_t Pixel(double x, double y) { return picture_->Point(x, y); }
  std::unique_ptr<platform::PictureBox> picture_;
};

TEST_F(RunwayPictureTest, ThresholdBarsOverTheSurface) {
  Window(200);
  DrawRunway(*picture_, 1, 8000, 150, 270, "", kRunwayGrey, kStripe, 1);
  const double bar_middle_y = (5.75 + 11.5) / 2;
  EXPECT_EQ(Pixel(-95, bar_middle_y), kStripe);
  EXPECT_EQ(Pixel(-95, -bar_middle_y), kStripe);
  EXPECT_EQ(Pixel(-95, 2.9), kRunwayGrey);          // gap beside the centre line
  EXPECT_EQ(Pixel(-10, bar_middle_y), kRunwayGrey); // before the bars begin
  EXPECT_EQ(Pixel(-95, 70), kRunwayGrey);           // 75 ft off the centre line is the edge
  EXPECT_EQ(picture_->DrawWidth(), 2);
  EXPECT_EQ(picture_->DrawStyle(), 0);
  EXPECT_EQ(picture_->ForeColor(), kStripe);
}

TEST_F(RunwayPictureTest, WhiteRunwayGetsDarkMarkings) {
  Window(200);
  DrawRunway(*picture_, 1, 8000, 150, 270, "", kWhite, kStripe, 1);
  EXPECT_EQ(Pixel(-95, (5.75 + 11.5) / 2), kDarkMarking);
  EXPECT_EQ(Pixel(-95, 2.9), kWhite);
}

TEST_F(RunwayPictureTest, MetreDisplayPlacesBarsSixToFiftyTwoMetresFromTheEnd) {
  Window(60);
  DrawRunway(*picture_, 1, 2500, 46, 270, "", kRunwayGrey, kStripe, kFeetPerMetre);
  // Bars from 20 to 170 ft run from 6.096 to 51.816 m, so each probe below lies about 0.4 m to one
  // side of an edge.
  const double bar_y = (5.75 + 11.5) / 2 / kFeetPerMetre;
  EXPECT_EQ(Pixel(-5.7, bar_y), kRunwayGrey);
  EXPECT_EQ(Pixel(-6.5, bar_y), kStripe);
  EXPECT_EQ(Pixel(-51.4, bar_y), kStripe);
  EXPECT_EQ(Pixel(-52.2, bar_y), kRunwayGrey);
}

} // namespace
} // namespace tessaly
