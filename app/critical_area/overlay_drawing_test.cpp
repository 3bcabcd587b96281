// The overlay items on the critical-area plot, rendered offscreen and read back by pixel.
#include "critical_area/overlay_drawing.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <string>

#include "common/locale_seam.h"
#include "common/shared_state.h"
#include "platform/picture_box.h"
#include "platform/test_application.h"

namespace tessaly {
namespace {

// Colours are 0x00BBGGRR, the order in which At() packs a pixel.
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kCyan = 0xFFFF00;

// Gives each test a white canvas, a plot window from -1000 to 1000 across and 0 to 500 up, and a
// set of empty rows. Tests fill rows with Put, call Draw and then sample pixels at plot positions
// through Px and At.
class OverlayDrawingTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { platform::testing::EnsureApplication(); }
  void SetUp() override {
    canvas_.setFixedSize(733, 567);
    canvas_.BackColor(kWhite);
    canvas_.ScaleWidth(11000);
    canvas_.ScaleHeight(8500);
    canvas_.Cls();
    area_ = PlotAreaOf(0, 0, 11000, 8500);
    plot_.dblCritXLeft = -1000;
    plot_.dblCritXRight = 1000;
    plot_.dblCritYBottom = 0;
    plot_.dblCritYTop = 500;
    rows_ = EmptyOverlayRows();
    input_.rows = &rows_;
    input_.plotterHeightPx = 565;
    input_.colourUnderMouse = static_cast<std::int32_t>(kWhite);
  }
  // Takes a row number from 1 and replaces all eight cells. The note is emptied too, so a test
  // that needs one sets Cells[7] after calling Put.
  void Put(int row, const std::string& kind, double x1, double y1, double x2, double y2,
           const std::string& style = "Normal", const std::string& colour = "Red") {
    const auto text = [](double v) { return std::to_string(v); };
    rows_[static_cast<std::size_t>(row - 1)].Cells = {kind,     text(x1), text(y1), text(x2),
                                                      text(y2), style,    colour,   ""};
  }
  // Clearing first makes each drawing stand alone, so a test can change rows and draw again
  // without traces of the last picture.
  OverlayAreaPixels Draw() {
    canvas_.Cls();
    return DrawOverlayItems(canvas_, plot_, area_, input_);
  }
  // Uses the same pressed conversion as the drawing, so a point outside the window lands on the
  // area's edge.
  std::pair<float, float> Px(double x, double y) const {
    float px = 0, py = 0;
    PlotToArea(plot_, area_, static_cast<float>(x), static_cast<float>(y), px, py, true);
    return {px, py};
  }
  // Rounds to the nearest pixel and packs red lowest: cyan (0, 255, 255) reads as 0xFFFF00. The
  // position must lie inside the image.
  std::uint32_t At(float x, float y) {
    const QRgb rgb =
        canvas_.Image().pixel(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    return static_cast<std::uint32_t>(qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16);
  }
  std::uint32_t AtPlot(double x, double y) {
    const auto [px, py] = Px(x, y);
    return At(px, py);
  }

  // Declared first, so the point as decimal sign is in force before the other members are built
  // and until they are gone.
  ScopedNumericLocale point_{ScopedNumericLocale::Point()};
  platform::PictureBox canvas_;
  CritPlotArea area_;
  PlotSettings plot_;
  OverlayRows rows_;
  OverlayDrawingInput input_;
};

// Row 1 runs to x = 3000 and must stop at 1000.
TEST_F(OverlayDrawingTest, LinesAreCutAtTheWindowEdgeAndTheCurrentRowIsCyan) {
  Put(1, "  L  ", 0, 250, 3000, 250);
  Put(2, "L", -3000, 400, -2000, 400); // wholly left of the window
  const OverlayAreaPixels size = Draw();
  EXPECT_EQ(AtPlot(500, 250), kRed);
  const auto [rightEdge, y] = Px(1000, 250);
  // Four pixels leave room for the pen's width and for rounding at the edge.
  EXPECT_EQ(At(rightEdge + 4, y), kWhite) << "nothing beyond the window's edge";
  // A hidden line that was merely pressed onto the area would leave a mark at the left edge, at
  // the height of y = 400.
  EXPECT_EQ(At(area_.sngAreaLeft + 4, Px(0, 400).second), kWhite);
  // Corners taken to whole pixels: within a pixel of the area's own size.
  EXPECT_NEAR(static_cast<double>(size.lngAreaWidthPx), area_.sngAreaWidth, 1.0);
  EXPECT_NEAR(static_cast<double>(size.lngAreaHeightPx), area_.sngAreaHeight, 1.0);

  // The highlight takes precedence over the row's own red.
  input_.currentRow = 1;
  Draw();
  EXPECT_EQ(AtPlot(500, 250), kCyan);

  input_.rows = nullptr;
  Draw();
  EXPECT_EQ(AtPlot(500, 250), kWhite) << "a closed editor shows no items";
}

// Size 50 with a plotter height of 565 sets the copies 50 * 2 / 100 * 5.65 = 5.65 pixels apart,
// the step sampled below.
TEST_F(OverlayDrawingTest, HoldLineMarkingDrawsCopiesToTheRightOfItsDirection) {
  plot_.bytCritHoldLineSize = 50;
  Put(1, "  L  ", -500, 250, 500, 250, "Crt Area");
  Draw();
  const auto [x, y] = Px(0, 250);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(At(x, y + 5.65f * static_cast<float>(k)), kRed) << "solid copy " << k;
  }
  EXPECT_EQ(At(x, y - 5.65f), kWhite) << "nothing to the left of a line drawn rightwards";
  // Samples 21 neighbouring pixels along the last copy. Some but not all of them red shows a
  // broken line wherever the dots happen to fall.
  int dotted = 0;
  for (int dx = -10; dx <= 10; ++dx) {
    dotted += At(x + static_cast<float>(dx), y + 3 * 5.65f) == kRed ? 1 : 0;
  }
  EXPECT_GT(dotted, 0);
  EXPECT_LT(dotted, 21) << "the far copies are dotted";

  // Swapping the ends reverses the direction, so its right-hand side is now above the line.
  Put(1, "  L  ", 500, 250, -500, 250, "Crt Area");
  Draw();
  EXPECT_EQ(At(x, y - 5.65f), kRed) << "leftwards, the copies lie above";
}

TEST_F(OverlayDrawingTest, ABadOrEmptyCoordinateEndsTheItemsButNotTheDrawing) {
  Put(1, "L", -500, 100, 500, 100);
  Put(2, "L", -500, 200, 500, 200);
  rows_[1].X1() = "12x";
  Put(3, "L", -500, 300, 500, 300);
  EXPECT_NO_THROW(Draw());
  EXPECT_EQ(AtPlot(0, 100), kRed);
  EXPECT_EQ(AtPlot(0, 300), kWhite) << "rows after the bad one are not drawn";

  // The coordinate is made good again so that the unknown kind alone can end the items.
  rows_[1].X1() = "-500";
  rows_[1].Kind() = "Q";
  Draw();
  EXPECT_EQ(AtPlot(0, 300), kWhite) << "an unknown kind ends the items as well";
}

TEST_F(OverlayDrawingTest, FillsAndEllipses) {
  // Centre (0, 250) with half-axes 200 and 100 puts the top at y = 350. The filled ellipse spans x
  // from -800 to -400 and stays clear of this one.
  Put(1, "C", 0, 250, 200, 100);
  Put(2, "CF", -600, 250, 200, 100, "Normal", "Blue");
  Draw();
  EXPECT_EQ(AtPlot(0, 350), kRed) << "top of the ellipse";
  EXPECT_EQ(AtPlot(0, 250), kWhite) << "an outline only";
  EXPECT_EQ(AtPlot(-600, 250), 0xFF0000u) << "a filled ellipse";

  // The fill is the third row because the outline must already be on the surface to hold it. It
  // floods white, the colour set as colourUnderMouse.
  Put(3, "F", 0, 250, 0, 250, "Normal", "Dk Gray");
  Draw();
  EXPECT_EQ(AtPlot(0, 250), 0x999999u) << "the fill floods inside the outline";
  EXPECT_EQ(AtPlot(500, 400), kWhite) << "and stops at it";
}

TEST_F(OverlayDrawingTest, FlyoutTextLiesBeyondTheLeadersEnd) {
  // Counts the pixels that are not white in a box, edges included, so a test needs no exact glyph
  // positions.
  const auto marked = [&](float x0, float x1, float y0, float y1) {
    int count = 0;
    for (float x = x0; x <= x1; ++x) {
      for (float y = y0; y <= y1; ++y) {
        count += At(x, y) != kWhite ? 1 : 0;
      }
    }
    return count;
  };
  Put(1, "T", 0, 250, 400, 250);
  rows_[0].Cells[7] = "  Gate  ";
  Draw();
  EXPECT_EQ(AtPlot(200, 250), kRed) << "the leader";
  const auto [tx, ty] = Px(400, 250);
  EXPECT_GT(marked(tx + 2, tx + 80, ty - 8, ty + 8), 0) << "the text right of the tip";
  // The box ends two pixels above the tip's height to keep the leader itself out of the count.
  EXPECT_EQ(marked(tx - 80, tx - 2, ty - 12, ty - 2), 0) << "nothing left of it but the leader";
  EXPECT_EQ(marked(tx - 30, tx + 30, ty - 30, ty - 10), 0) << "nor above it";

  // The tip on the window's edge: the label would leave the area, so only the leader shows.
  Put(1, "T", 0, 250, 1000, 250);
  rows_[0].Cells[7] = "Gate";
  Draw();
  const auto [ex, ey] = Px(1000, 250);
  EXPECT_EQ(AtPlot(500, 250), kRed);
  EXPECT_EQ(marked(ex + 2, ex + 25, ey - 8, ey + 8), 0) << "the canvas ends 29 pixels on";
}

// The nose is at (0, 400). With the tail at 100 the sampled (0, 250) is the middle of the
// aircraft; with the tail at 400 there is no direction, and nothing may be drawn or flooded.
TEST_F(OverlayDrawingTest, AircraftOutlinesAreFilledAndNeedTwoPoints) {
  struct Case {
    const char* note;
    double tailY;
    std::uint32_t middle;
  };
  for (const Case& c : {Case{"747", 100, kRed}, Case{" 727 ", 100, kRed},
                        Case{"747", 400, kWhite}, // nose and tail coincide
                        Case{"A320", 100, kWhite}}) {
    Put(1, "A", 0, 400, 0, c.tailY);
    rows_[0].Cells[7] = c.note;
    Draw();
    EXPECT_EQ(AtPlot(0, 250), c.middle) << c.note << " " << c.tailY;
    EXPECT_EQ(AtPlot(0, 400), c.middle) << "the nose, " << c.note << " " << c.tailY;
    EXPECT_EQ(AtPlot(-800, 250), kWhite) << "nothing flooded outside, " << c.note;
  }
}

TEST_F(OverlayDrawingTest, BackgroundPictureFillsTheAreaWithOrWithoutTheEditor) {
  QImage picture(20, 10, QImage::Format_RGB32);
  picture.fill(QColor(0, 128, 0));
  picture.setPixel(0, 0, qRgb(255, 0, 0));
  input_.backgroundPicture = &picture;
  // Source columns 10 to 19 leave out the red pixel at (0, 0), so red near the top left corner
  // would mean that the source rectangle was ignored.
  input_.lngPicSrcX = 10; // its right half is stretched over the whole area
  input_.lngPicSrcW = 10;
  input_.lngPicSrcH = 10;
  input_.rows = nullptr;
  Draw();
  EXPECT_EQ(AtPlot(0, 250), 0x008000u);
  EXPECT_EQ(AtPlot(-990, 490), 0x008000u) << "the red pixel of the left half is not shown";
  EXPECT_EQ(AtPlot(990, 10), 0x008000u);
  EXPECT_EQ(At(area_.sngAreaLeft - 4, area_.sngAreaTop + 20), kWhite) << "only the area";

  Put(1, "L", -500, 250, 500, 250);
  input_.rows = &rows_;
  Draw();
  EXPECT_EQ(AtPlot(0, 250), kRed) << "items come on top of the picture";
  // Away from the line the picture still shows, so drawing the items does not wipe it.
  EXPECT_EQ(AtPlot(0, 100), 0x008000u);
}

} // namespace
} // namespace tessaly
