/*
 * Draws on a small picture box and inspects the pixels of its image. The fixture's world has one
 * unit per pixel with y upward, so a world height y lands on device row 80 - y and the expected
 * pixels can be worked out by hand. Line ends are included, which explains the odd counts and
 * sizes below.
 */
#include "render/line_primitives.h"

#include <gtest/gtest.h>

#include "render/drawing_error.h"
#include "render/test_application.h"
#include "platform/picture_box.h"

namespace graphics {
namespace {

constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kRed = 0xFF0000; // as Qt reads it
constexpr QRgb kGreen = 0x00FF00;
// The surface takes colours with red in the low byte while Qt's pixels have it in the high one, so
// each colour is needed in both forms.
constexpr std::uint32_t kRedValue = 0x0000FF; // 0x00BBGGRR
constexpr std::uint32_t kGreenValue = 0x00FF00;

class LinePrimitivesTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The picture box is a widget and needs the application to exist first.
    testing::EnsureApplication();
    box_ = std::make_unique<platform::PictureBox>();
    box_->resize(100, 80);
    box_->Cls();
    // World: x 0..100 to the right, y 0..80 upward.
    box_->ScaleLeft(0);
    // A top of 80 with a negative height turns the axis upward: world y 70 is row 10.
    box_->ScaleTop(80);
    box_->ScaleWidth(100);
    box_->ScaleHeight(-80);
    box_->ForeColor(kRedValue);
  }
  // Drops the alpha byte so that pixels compare with the plain colours above.
  QRgb At(int x, int y) { return box_->Image().pixel(x, y) & 0xFFFFFF; }

  std::unique_ptr<platform::PictureBox> box_;
};

TEST_F(LinePrimitivesTest, UnfilledBoxHasFourEdgesAndAnEmptyInside) {
  // A solid fill is set on purpose: the inside must stay white in spite of it.
  box_->FillStyle(platform::kFillSolid);
  box_->FillColor(kGreenValue);
  PlotBox(box_.get(), 10, 70, 30, 50, 0); // device x 10..30, y 10..30
  EXPECT_EQ(box_->FillStyle(), platform::kFillSolid);
  const QImage& image = box_->Image();
  EXPECT_EQ(testing::InkBounds(image, kWhite), QRect(QPoint(10, 10), QPoint(30, 30)));
  for (const QPoint corner : {QPoint(10, 10), QPoint(30, 10), QPoint(30, 30), QPoint(10, 30)}) {
    EXPECT_EQ(At(corner.x(), corner.y()), kRed) << corner.x() << "," << corner.y();
  }
  EXPECT_EQ(At(20, 10), kRed);
  EXPECT_EQ(At(30, 20), kRed);
  EXPECT_EQ(At(20, 20), kWhite);
  // The box is 21 pixels a side, and its four corners are shared: 4 * 21 - 4 = 80.
  EXPECT_EQ(testing::CountPixels(image, kRed), 80);
}

TEST_F(LinePrimitivesTest, FilledBoxTakesTheFillColourInsideAndKeepsTheFillStyle) {
  box_->FillColor(kGreenValue);
  PlotBox(box_.get(), 10, 70, 30, 50, 1);
  EXPECT_EQ(box_->FillStyle(), platform::kFillTransparent);
  const QImage& image = box_->Image();
  EXPECT_EQ(At(20, 20), kGreen);
  EXPECT_EQ(At(10, 10), kRed);
  // The outline keeps ForeColor, which leaves 19 x 19 of the 21 x 21 pixels to the fill.
  EXPECT_EQ(testing::CountPixels(image, kGreen), 19 * 19);
  EXPECT_EQ(testing::InkBounds(image, kWhite), QRect(QPoint(10, 10), QPoint(30, 30)));
}

TEST_F(LinePrimitivesTest, WorldPointsMapWithYUpward) {
  PlotPoint(box_.get(), 0, 80);  // top left
  PlotPoint(box_.get(), 25, 20); // x 25, 60 pixels down
  PlotLine(box_.get(), 50, 40, 70, 40);
  EXPECT_EQ(At(0, 0), kRed);
  EXPECT_EQ(At(25, 60), kRed);
  EXPECT_EQ(At(50, 40), kRed);
  EXPECT_EQ(At(70, 40), kRed);
  EXPECT_EQ(At(71, 40), kWhite);
  // Two points, and a line from column 50 to 70 with both ends drawn.
  EXPECT_EQ(testing::CountPixels(box_->Image(), kRed), 2 + 21);
}

// The first line rises from row 70 to row 60 in column 10. The second can pass (15, 60) only if
// the first moved the current point.
TEST_F(LinePrimitivesTest, LineToStartsAtTheCurrentPointAndMovesIt) {
  box_->CurrentX(10);
  box_->CurrentY(10);
  PlotLineTo(box_.get(), 10, 20);
  PlotLineTo(box_.get(), 20, 20);
  EXPECT_EQ(box_->CurrentX(), 20);
  EXPECT_EQ(At(10, 65), kRed);
  EXPECT_EQ(At(15, 60), kRed);
}

TEST_F(LinePrimitivesTest, HiddenSegmentsDrawNothingOnAnySurface) {
  PlotLine(box_.get(), 999999, 1, 50, 50);
  EXPECT_NO_THROW(PlotLine(nullptr, 999999, 1, 50, 50));
  EXPECT_EQ(testing::CountPixels(box_->Image(), kRed), 0);
}

// Caught by hand because both the number and the text are checked, which EXPECT_THROW cannot do.
TEST_F(LinePrimitivesTest, NoSurfaceRaisesError425WhereThePartSaysSo) {
  try {
    PlotLine(nullptr, 1, 1, 2, 2);
    FAIL() << "no error raised";
  } catch (const DrawingError& error) {
    EXPECT_EQ(error.Number(), 425);
    EXPECT_STREQ(error.what(), "Unsupported object used in drawing function.");
  }
  EXPECT_THROW(PlotCircle(nullptr, 1, 1, 1), DrawingError);
  EXPECT_THROW(PlotBox(nullptr, 1, 1, 2, 2, 1), DrawingError);
  EXPECT_NO_THROW(PlotLineTo(nullptr, 1, 1));
  EXPECT_NO_THROW(PlotPoint(nullptr, 1, 1));
}

// The negative radius counts as 20, so the ink spans columns 30 to 70 and rows 20 to 60; the
// centre stays white because nothing is filled.
TEST_F(LinePrimitivesTest, CircleIsRoundInPixelsWithTheAbsoluteRadius) {
  PlotCircle(box_.get(), 50, 40, -20);
  EXPECT_EQ(testing::InkBounds(box_->Image(), kWhite), QRect(QPoint(30, 20), QPoint(70, 60)));
  EXPECT_EQ(At(50, 40), kWhite);
}

TEST_F(LinePrimitivesTest, PenLinesDashInDevicePixels) {
  PenLine(box_.get(), 0, 5, 99, 5, static_cast<std::int32_t>(kGreenValue), 1, 1);
  // Dashes of 18 pixels with gaps of 6.
  EXPECT_EQ(At(0, 5), kGreen);
  EXPECT_EQ(At(17, 5), kGreen);
  // The pattern repeats every 24 pixels: 0 to 17 drawn, 18 to 23 left out, and 24 starts the next
  // dash.
  EXPECT_EQ(At(19, 5), kWhite);
  EXPECT_EQ(At(24, 5), kGreen);
  // Column 20 would fall in a gap of the thin pen. The surface's own width and style must come
  // through both calls unchanged.
  PenLine(box_.get(), 0, 9, 99, 9, static_cast<std::int32_t>(kGreenValue), 3, 1);
  EXPECT_EQ(At(20, 9), kGreen); // wide pens are solid
  EXPECT_EQ(box_->DrawWidth(), 1);
  EXPECT_EQ(box_->DrawStyle(), platform::kDrawSolid);
}

// A QImage needs no application, so this test does without the fixture.
TEST(BitmapSizeTest, ReportsSizeAndDepth) {
  std::int32_t width = 0, height = 0, planes = 0, bits = 0;
  BitmapSize(QImage(7, 3, QImage::Format_RGB32), width, height, planes, bits);
  EXPECT_EQ(width, 7);
  EXPECT_EQ(height, 3);
  EXPECT_EQ(planes, 1);
  EXPECT_EQ(bits, 32);
}

} // namespace
} // namespace graphics
