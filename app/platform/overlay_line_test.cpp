/*
 * Checks that the line shows in a grab of the box, follows the box's size and leaves the stored
 * picture alone. The box is black on the left and white on the right, so one horizontal line
 * crosses both colours.
 */
#include "platform/overlay_line.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "platform/picture_box.h"
#include "platform/test_application.h"

namespace platform {
namespace {

TEST(OverlayLineTest, DrawsOverTheHostWithoutChangingItsPicture) {
  platform::testing::EnsureApplication();
  PictureBox box;
  box.resize(40, 20);
  box.show();
  box.BackColor(0x000000);
  box.Cls();
  box.Line(20, 0, 39, 19, 0xFFFFFF, LineShape::FilledBox); // right half white

  OverlayLine line(&box);
  line.SetEnds(QPointF(0, 10), QPointF(39, 10));
  line.BorderColor(0xFFFFFF);
  // Resized after the line was made, so only the host's resize event can bring the overlay to 60
  // pixels.
  box.resize(60, 20); // the overlay follows its host
  EXPECT_EQ(line.geometry(), box.rect());

  QImage shown = box.grab().toImage();
  EXPECT_EQ(QColor(shown.pixel(5, 10)), QColor(Qt::white));
  EXPECT_EQ(QColor(shown.pixel(30, 10)), QColor(Qt::white));

  // Exclusive-or: white over black, black over white.
  line.ExclusiveOr(true);
  shown = box.grab().toImage();
  EXPECT_EQ(QColor(shown.pixel(5, 10)), QColor(Qt::white));
  // White exclusive-or white gives black; row 5 below is off the line and stays white.
  EXPECT_EQ(QColor(shown.pixel(30, 10)), QColor(Qt::black));
  EXPECT_EQ(QColor(shown.pixel(30, 5)), QColor(Qt::white));

  line.hide();
  EXPECT_EQ(QColor(box.grab().toImage().pixel(5, 10)), QColor(Qt::black));
  EXPECT_EQ(QColor(box.Image().pixel(5, 10)), QColor(Qt::black)); // picture untouched
}

} // namespace
} // namespace platform
