/*
 * Checks the view arithmetic against known numbers: the zoom commands and their memory, the
 * conversion between box and picture points, and the window layout. The zoom and conversion tests
 * start from ViewOf, which sets an origin and a zoom and lets UpdateViewSize work out the view's
 * width and height. After Extents and One-To-One the tests call UpdateViewSize again, as a repaint
 * would, before they read that size. The layout test runs one state through several calls, so its
 * order matters: later answers depend on the size recorded earlier.
 */
#include "tools/scaler/scaler_view.h"

#include <gtest/gtest.h>

namespace tessaly::scaler {
namespace {

// The aspect is 4:3. Zoom counts picture pixels per box pixel, so a picture 2000 wide fills the
// 800 at zoom 2.5.
constexpr PlotterSize kBox{800, 600};

// A view as a repaint of the box leaves it.
DimensionScalerState ViewOf(float viewX, float viewY, float zoom, std::int32_t pictureWidth) {
  DimensionScalerState state;
  state.sngAspect = kBox.ScaleWidth / kBox.ScaleHeight;
  state.sngViewX = viewX;
  state.sngViewY = viewY;
  state.sngZoom = zoom;
  // A picture width of 0 stands for no picture and leaves an empty view, which two of the tests
  // below rely on.
  UpdateViewSize(state, kBox, pictureWidth);
  return state;
}

TEST(ZoomTest, ExtentsFitsTheWholePictureInTheBox) {
  struct Case {
    std::int32_t width, height;
    float zoom;
    std::int32_t viewWidth, viewHeight;
  };
  // The zoom is the larger of width / 800 and height / 600. For 1000 x 1000 that is 1000 / 600 =
  // 5/3, and the view is then 5/3 x 800 = 1333.33 wide, kept as 1333.
  constexpr Case kCases[] = {
      {2000, 1000, 2.5f, 2000, 1500},     // wider than the box: the width fills it
      {1000, 1000, 5.0f / 3, 1333, 1000}, // narrower: the height fills it
      {800, 600, 1, 800, 600},            // the box's own aspect: the height, equally
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    // The starting view differs from each expected result in origin and zoom, so the command has a
    // change to report and the memory checks below can't pass on the new view's values.
    DimensionScalerState state = ViewOf(30, 40, 0.5f, c.width);
    ASSERT_TRUE(ZoomExtents(state, kBox, c.width, c.height));
    UpdateViewSize(state, kBox, c.width);
    EXPECT_FLOAT_EQ(state.sngZoom, c.zoom);
    EXPECT_EQ(state.sngViewX, 1);
    EXPECT_EQ(state.sngViewY, 1);
    EXPECT_EQ(state.lngViewWidth, c.viewWidth);
    EXPECT_EQ(state.lngViewHeight, c.viewHeight);
    // The view before it is in the memory.
    EXPECT_EQ(state.sngPrevViewX, 30);
    EXPECT_EQ(state.sngPrevViewY, 40);
    EXPECT_EQ(state.sngPrevZoom, 0.5f);
  }
}

TEST(ZoomTest, OneToOneShowsTheBoxSizeFromPixelOne) {
  DimensionScalerState state = ViewOf(12, 13, 3, 2000);
  ASSERT_TRUE(ZoomOneToOne(state, 2000, 1000));
  UpdateViewSize(state, kBox, 2000);
  EXPECT_EQ(state.sngZoom, 1);
  EXPECT_EQ(state.sngViewX, 1);
  EXPECT_EQ(state.sngViewY, 1);
  EXPECT_EQ(state.lngViewWidth, 800);
  EXPECT_EQ(state.lngViewHeight, 600);
  EXPECT_EQ(state.sngPrevZoom, 3);
}

TEST(ZoomTest, WithoutAPictureOnlyTheMemoryChanges) {
  // Command 0 is Extents and 1 is One-To-One; both must leave the view alone when the picture
  // measures 0.
  for (int command = 0; command < 2; ++command) {
    SCOPED_TRACE(command == 0 ? "Extents" : "One-To-One");
    DimensionScalerState state = ViewOf(5, 6, 2, 0);
    const bool changed = command == 0 ? ZoomExtents(state, kBox, 0, 0) : ZoomOneToOne(state, 0, 0);
    EXPECT_FALSE(changed);
    EXPECT_EQ(state.sngViewX, 5);
    EXPECT_EQ(state.sngViewY, 6);
    EXPECT_EQ(state.sngZoom, 2);
    // The memory is written even though the command answers false, so a false answer doesn't mean
    // that the state is untouched.
    EXPECT_EQ(state.sngPrevViewX, 5);
    EXPECT_EQ(state.sngPrevViewY, 6);
    EXPECT_EQ(state.sngPrevZoom, 2);
  }
}

TEST(ZoomTest, PreviousExchangesTheViewWithTheMemoryRoundingTheRestoredOrigin) {
  // The two halves round in opposite directions, 10.5 down to 10 and 3.5 up to 4, so neither
  // truncating nor rounding halves up would pass.
  DimensionScalerState state = ViewOf(10.5f, 3.5f, 0.75f, 2000);
  ASSERT_TRUE(ZoomExtents(state, kBox, 2000, 1000));
  ASSERT_TRUE(ZoomPrevious(state));
  EXPECT_EQ(state.sngViewX, 10); // halves to even
  EXPECT_EQ(state.sngViewY, 4);
  EXPECT_EQ(state.sngZoom, 0.75f);
  // The memory now holds the view that Extents set: origin 1 and zoom 2000 / 800 = 2.5.
  EXPECT_EQ(state.sngPrevViewX, 1);
  EXPECT_EQ(state.sngPrevZoom, 2.5f);
  // A second Previous returns to the Extents view.
  ASSERT_TRUE(ZoomPrevious(state));
  EXPECT_EQ(state.sngViewX, 1);
  EXPECT_EQ(state.sngViewY, 1);
  EXPECT_EQ(state.sngZoom, 2.5f);
  // The rounded origin comes back, not 10.5 and 3.5: the first Previous dropped the fractions for
  // good. The zoom isn't rounded, as the 0.75 above shows.
  EXPECT_EQ(state.sngPrevViewX, 10);
  EXPECT_EQ(state.sngPrevViewY, 4);
}

TEST(ZoomTest, PreviousWithAnEmptyMemoryDoesNothing) {
  // ViewOf leaves the memory as a new state has it, with a zoom of 0, which marks it as empty.
  DimensionScalerState state = ViewOf(7, 8, 1.5f, 2000);
  EXPECT_FALSE(ZoomPrevious(state));
  EXPECT_EQ(state.sngZoom, 1.5f);
  EXPECT_EQ(state.sngViewX, 7);
  EXPECT_EQ(state.sngPrevZoom, 0);
}

TEST(ViewConversionTest, BoxAndPicturePointsConvertThroughTheView) {
  // At zoom 2 a box point (x, y) lies at picture point (100 + 2x, 50 + 2y).
  const DimensionScalerState state = ViewOf(100, 50, 2, 4000);
  struct Case {
    float x, y;
    std::uint8_t snap;
    float imgX, imgY;
  };
  // 399.9 across the box is 799.8 picture pixels from the origin. Snap 1 cuts that to 799 and
  // gives 899, where rounding would give 900; snap 0 keeps 899.8.
  constexpr Case kCases[] = {
      {0, 0, 1, 100, 50}, // the view origin exactly
      {399.9f, 299.9f, 1, 899, 649},
      {399.9f, 299.9f, 0, 899.8f, 649.8f},
      {800, 600, 1, 1700, 1250},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " snap " << int(c.snap));
    float imgX = 0, imgY = 0;
    ScreenToImage(state, kBox, c.x, c.y, imgX, imgY, c.snap);
    EXPECT_FLOAT_EQ(imgX, c.imgX);
    EXPECT_FLOAT_EQ(imgY, c.imgY);
  }
  float x = 0, y = 0;
  // The way back is (900 - 100) / 2 = 400 and (650 - 50) / 2 = 300.
  ImageToScreen(state, kBox, 900, 650, x, y);
  EXPECT_FLOAT_EQ(x, 400);
  EXPECT_FLOAT_EQ(y, 300);
  // The painted picture starts at the truncated origin; the markers subtract it rounded.
  const DimensionScalerState fractional = ViewOf(100.5f, 49.5f, 2, 4000);
  // The origin rounds to (100, 50), halves to even, so the result matches the whole-numbered view
  // above. Unrounded it would give 399.75 and 300.25.
  ImageToScreen(fractional, kBox, 900, 650, x, y);
  EXPECT_FLOAT_EQ(x, 400);
  EXPECT_FLOAT_EQ(y, 300);
}

TEST(ViewConversionTest, AnEmptyViewGivesThePointBackUnchanged) {
  const DimensionScalerState state = ViewOf(10, 10, 1, 0);
  // Without an empty view the checks below would test the ordinary conversion, so this stops the
  // test first.
  ASSERT_EQ(state.lngViewWidth, 0);
  float a = 0, b = 0;
  ScreenToImage(state, kBox, 33, 44, a, b, 1);
  EXPECT_EQ(a, 33);
  EXPECT_EQ(b, 44);
  ImageToScreen(state, kBox, 55, 66, a, b);
  EXPECT_EQ(a, 55);
  EXPECT_EQ(b, 66);
}

TEST(LayoutTest, PlacesTheControlsAndKeepsTheSmallestWindow) {
  ScalerDesign design;
  design.fraAxesDropLeft = 2295;
  design.fraAxesDropWidth = 1200;
  design.modeImagesLeft = 30;
  design.modeImagesWidth = 1170; // Cur, GS and Lock side by side
  design.lblStatusHeight = 255;
  DimensionScalerState state;
  state.lngCaptionHeight = 20;
  ScalerLayout layout;
  ASSERT_TRUE(LayoutScaler(state, 12000, 9000, false, design, layout));
  EXPECT_EQ(layout.Plotter.Left, 45);
  EXPECT_EQ(layout.Plotter.Top, 405);
  EXPECT_EQ(layout.Plotter.Width, 11800);
  // This comes to 7845, the height that the status line's top is worked out from next.
  EXPECT_EQ(layout.Plotter.Height, 9000 - 405 - 300 - 450);
  EXPECT_EQ(layout.lblStatus.Top, 405 + 7845 + 30);
  // 0.85 x 11800 = 10030: the help text takes 85% of the plotter's width, and the status line
  // starts that far from the plotter's left edge.
  EXPECT_FLOAT_EQ(layout.lblStatus.Left, 45 + 0.85f * 11800);
  EXPECT_FLOAT_EQ(layout.lblHelp.Width, 0.85f * 11800);
  EXPECT_EQ(layout.fraResults.Left, 2295 + 1200 + 60);
  // The frame starts at 3555 and ends level with the plotter's right edge at 11845, so it is 8290
  // wide.
  EXPECT_EQ(layout.fraResults.Left + layout.fraResults.Width, 45 + 11800);
  // The labels' Left counts from the frame's own edge, not the window's, so it is compared with
  // the frame's width and, below, with the mode images inside the frame.
  EXPECT_EQ(layout.lblResults.Left + layout.lblResults.Width, layout.fraResults.Width - 30);
  EXPECT_GT(layout.lblResults.Left, 30 + 1170) << "the labels leave the mode images clear";
  EXPECT_EQ(state.lngPlotterPixW, 787); // 11800 / 15 = 786.67
  EXPECT_EQ(state.lngLastWidth, 12000);

  // The same size again, or a minimized window, lays nothing out.
  EXPECT_FALSE(LayoutScaler(state, 12000, 9000, false, design, layout));
  // This size differs from the last one laid out, so only the minimized flag can be what stops the
  // call.
  EXPECT_FALSE(LayoutScaler(state, 100, 100, true, design, layout));
  // Below the smallest window it snaps back to 4000 x 1500.
  ASSERT_TRUE(LayoutScaler(state, 3000, 1500, false, design, layout));
  // Only the width was too small; the height of 1500 sits exactly on its minimum and stays.
  EXPECT_EQ(layout.WindowWidth, 4000);
  EXPECT_EQ(layout.WindowHeight, 1500);
  EXPECT_EQ(state.lngLastHeight, 1500);
}

} // namespace
} // namespace tessaly::scaler
