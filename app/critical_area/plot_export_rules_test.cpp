/*
 * Runs both rules over tables of inputs and expected results, and prints the inputs with a failure
 * so that the failing row can be found. The first table covers blanks, letter case and double
 * endings; the second compares shapes, and empty sizes are then checked to give no rectangle.
 */
#include "critical_area/plot_export_rules.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(ProposedGifNameTest, NamesByTheBoxText) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "temp.gif"},
      {"   ", "temp.gif"},
      {" /runs/b.gif ", "/runs/b.gif"},
      {"/runs/b.bmp", "/runs/b.gif"},
      {"/runs/b.BMP", "/runs/b.BMP.gif"},
      {"/runs/b.GIF", "/runs/b.GIF.gif"},
      {"/runs/b", "/runs/b.gif"},
      {"/runs/b.bmp.gif", "/runs/b.bmp.gif"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(ProposedGifName(text), expected) << text;
  }
}

TEST(PictureSourceRectTest, ShapeOfTheAreaHoldingTheWholePicture) {
  struct Case {
    long pw, ph, aw, ah, w, h;
  };
  // For 1001 x 1000 over 3 x 2 the picture is relatively narrower (1.001 against 1.5), so its
  // height stays and the width becomes 1000 * 3 / 2 = 1500.
  const Case cases[] = {
      {2000, 1000, 600, 300, 2000, 1000}, // same shape
      {2000, 1000, 600, 600, 2000, 2000}, // wider picture: height grows
      {1000, 2000, 600, 300, 4000, 2000}, // taller picture: width grows
      {1001, 1000, 3, 2, 1500, 1000},     // 1000 * 1.5, rounded
      {100, 3, 2, 2, 100, 100},
  };
  for (const auto& c : cases) {
    const auto r = PictureSourceRect(c.pw, c.ph, c.aw, c.ah);
    ASSERT_TRUE(r.has_value()) << c.pw << "x" << c.ph;
    EXPECT_EQ(r->width, c.w) << c.pw << "x" << c.ph << " in " << c.aw << "x" << c.ah;
    EXPECT_EQ(r->height, c.h) << c.pw << "x" << c.ph << " in " << c.aw << "x" << c.ah;
  }
  // A plot area not drawn yet, or an empty picture, gives nothing to show.
  EXPECT_FALSE(PictureSourceRect(2000, 1000, 0, 0));
  EXPECT_FALSE(PictureSourceRect(0, 1000, 600, 300));
}

} // namespace
} // namespace tessaly
