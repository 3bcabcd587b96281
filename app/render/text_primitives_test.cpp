#include "render/text_primitives.h"

#include <gtest/gtest.h>

#include "render/test_application.h"
#include "platform/picture_box.h"

namespace graphics {
namespace {

constexpr QRgb kWhite = 0xFFFFFF;

class TextPrimitivesTest : public ::testing::Test {
protected:
  void SetUp() override {
    testing::EnsureApplication();
    box_ = std::make_unique<platform::PictureBox>();
    box_->resize(300, 300);
    box_->Cls();
    QFont font("DejaVu Sans");
    font.setPixelSize(20);
    box_->Font(font);
  }
  QRect Ink() { return testing::InkBounds(box_->Image(), kWhite); }

  std::unique_ptr<platform::PictureBox> box_;
};

// Ink lies inside the text's cell, a few pixels in from its edges at most.
void ExpectInsideCell(const QRect& ink, const QRect& cell, int slack) {
  SCOPED_TRACE(::testing::Message() << "ink " << ink.x() << "," << ink.y() << " " << ink.width()
                                    << "x" << ink.height() << "; cell " << cell.x() << ","
                                    << cell.y() << " " << cell.width() << "x" << cell.height());
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_TRUE(cell.adjusted(-1, -1, 1, 1).contains(ink));
  EXPECT_LE(ink.left() - cell.left(), slack);
  EXPECT_LE(cell.right() - ink.right(), slack);
  EXPECT_LE(ink.top() - cell.top(), slack);
  EXPECT_LE(cell.bottom() - ink.bottom(), slack);
}

TEST_F(TextPrimitivesTest, AnchoredTextSitsAtTheAnchorSpot) {
  double width = 0, height = 0;
  TextExtentOf(box_.get(), "HHHH", width, height);
  ASSERT_GT(width, 20);
  ASSERT_GT(height, 10);
  const int w = static_cast<int>(std::lround(width));
  const int h = static_cast<int>(std::lround(height));
  struct Case {
    int anchor;
    QRect cell;
  };
  const Case kCases[] = {
      {0, QRect(150, 150, w, h)},
      {4, QRect(150 - w / 2, 150 - h / 2, w, h)},
      {8, QRect(150 - w, 150 - h, w, h)},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.anchor);
    box_->Cls();
    TextOutAnchored(box_->hDC(), "HHHH", 150, 150, c.anchor, 0);
    // "H" has neither ascender room nor descender: allow the cell's blank top and bottom.
    ExpectInsideCell(Ink(), c.cell, h / 2);
  }
}

TEST_F(TextPrimitivesTest, RotatedTextTurnsItsCellAboutTheAnchor) {
  double width = 0, height = 0;
  TextExtentOf(box_.get(), "HHHH", width, height);
  const int w = static_cast<int>(std::lround(width));
  const int h = static_cast<int>(std::lround(height));
  // 90 degrees, anchor 0 (top left): the text runs upward from (150, 150), its cell to the
  // right of that line.
  TextOutAnchored(box_->hDC(), "HHHH", 150, 150, 0, 90);
  ExpectInsideCell(Ink(), QRect(150, 150 - w, h, w), h / 2);
  // Anchor 8 (bottom right) at 90 degrees: the cell lies left of x = 150 and below y = 150.
  box_->Cls();
  TextOutAnchored(box_->hDC(), "HHHH", 150, 150, 8, 90);
  ExpectInsideCell(Ink(), QRect(150 - h, 150, h, w), h / 2);
}

TEST_F(TextPrimitivesTest, TextOutRotatedUsesItsOwnFontAndColourAndRestoresForeColor) {
  box_->ForeColor(0x00FF00);
  TextOutRotated(box_.get(), "HHHH", 150, 150, 4, 0, 36, "DejaVu Sans", 0x0000FF, true);
  EXPECT_EQ(box_->ForeColor(), 0x00FF00u);
  const QRect ink = Ink();
  ASSERT_FALSE(ink.isEmpty());
  // 36 points at 96 pixels per inch: a 48-pixel font, centred on (150, 150).
  EXPECT_NEAR(ink.center().x(), 150, 3);
  EXPECT_NEAR(ink.center().y(), 150, 8);
  EXPECT_GT(ink.height(), 25);
  EXPECT_EQ(testing::CountPixels(box_->Image(), 0x00FF00), 0);
  EXPECT_GT(testing::CountPixels(box_->Image(), 0xFF0000), 100);
}

TEST_F(TextPrimitivesTest, ScaledTextStandsAtAWorldPointOfAnUpwardScale) {
  box_->ScaleLeft(-10);
  box_->ScaleTop(10);
  box_->ScaleWidth(20);
  box_->ScaleHeight(-20); // (0, 0) is the centre, (5, 5) the pixel (225, 75)
  TextOutRotatedScaled(box_.get(), "HH", 5, 5, 0, 0, "DejaVu Sans", -30);
  const QRect ink = Ink();
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_NEAR(ink.left(), 225, 4);
  EXPECT_GE(ink.top(), 75);
  EXPECT_LE(ink.top(), 75 + 15);
  EXPECT_LE(ink.height(), 32);
}

} // namespace
} // namespace graphics
