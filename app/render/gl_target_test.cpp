/*
 * Clears an off-screen target to known colours and compares what comes back, both as raw bytes and
 * as pixels addressed from the top row. The fixture tests find a 100 x 100 target already current,
 * so they call OpenGL directly and let PixelAt read the frame. The two plain tests make a target
 * and a dialog script of their own, because the making of the target is what they check.
 */
#include "render/gl_target.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <QApplication>

#include "render/gl_picture_target.h"
#include "render/gl_test_support.h"
#include "platform/drawing_surface.h"
#include "platform/picture_box.h"

namespace tessaly {
namespace {

using testing::GlSceneTest;
using testing::SameColour;
using testing::ServiceDialogScript;

using GlTargetTest = GlSceneTest;

// The channels are multiples of 1/255, so no rounding blurs them: 0.2 gives 51, 0.4 gives 102 and
// 0.6 gives 153, which is 0x336699. That is why a tolerance of 0 holds.
TEST_F(GlTargetTest, TheFrameHoldsTheClearColourInBitmapLayout) {
  glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  const uint8_t* pixels = ReadTargetPixels(target_);
  ASSERT_NE(pixels, nullptr);
  ASSERT_EQ(target_.pixels.size(), std::size_t{kWidth} * kHeight * 4);
  EXPECT_EQ(pixels[0], 153); // blue first, as a 32-bit bitmap stores it
  EXPECT_EQ(pixels[1], 102);
  EXPECT_EQ(pixels[2], 51);
  for (auto [x, y] : {std::pair{0, 0}, {99, 0}, {0, 99}, {50, 50}})
    EXPECT_TRUE(SameColour(PixelAt(x, y), 0x336699, 0));
  // Columns run from 0 to 99, so 100 is the first one outside.
  EXPECT_EQ(PixelAt(100, 0), -1);
  EXPECT_TRUE(dialogs_->boxes.empty());
}

TEST_F(GlTargetTest, RowsAreReadBottomUpAsTheWindowCountsThemTopDown) {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // glClear obeys the scissor box, so the second clear leaves the upper ninety rows black.
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, kWidth, 10); // the bottom ten rows
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  EXPECT_TRUE(SameColour(PixelAt(5, kHeight - 1), 0xFF0000, 0));
  EXPECT_TRUE(SameColour(PixelAt(5, 0), 0x000000, 0));
}

// TearDown disables the target once more after this test, so DisableOpenGL has to accept an empty
// one.
TEST_F(GlTargetTest, AgainForANewSizeReleasesTheOldTarget) {
  EXPECT_TRUE(EnableOpenGL(target_, 30, 20));
  glClearColor(0, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  EXPECT_TRUE(SameColour(PixelAt(29, 19), 0x00FF00, 0));
  EXPECT_EQ(target_.pixels.size(), std::size_t{30} * 20 * 4);
  DisableOpenGL(target_);
  EXPECT_EQ(target_.context, nullptr);
  EXPECT_EQ(ReadTargetPixels(target_), nullptr);
}

TEST(EnableOpenGL, APictureWithoutAreaFailsWithAMessage) {
  ServiceDialogScript dialogs;
  GlTarget target;
  EXPECT_FALSE(EnableOpenGL(target, 0, 10));
  EXPECT_EQ(target.context, nullptr);
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].first,
            "'The picture has no area to draw in (0 x 10 pixels)' in EnableOpenGL");
  EXPECT_EQ(dialogs.boxes[0].second, MessageBoxIcon::None);
}

TEST(EnableOpenGL, SizesTheTargetFromThePictureOrFromTwips) {
  if (QApplication::instance() == nullptr) {
    // Qt keeps referring to argc and argv for as long as the application lives, hence the statics.
    static int argc = 1;
    static char name[] = "opengl_test";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
  }
  ServiceDialogScript dialogs;
  platform::PictureBox picture;
  picture.resize(120, 90);
  GlTarget target;
  // Sizes of 0 take the picture's own pixel size.
  ASSERT_TRUE(EnableOpenGL(picture, target, 0, 0)) << LastOpenGLFailure();
  EXPECT_EQ(target.width_px, picture.PixelWidth());
  EXPECT_EQ(target.height_px, picture.PixelHeight());
  EXPECT_EQ(target.width_px, 120);

  // At 96 dots per inch a pixel is 15 twips, so this asks for 100 x 50 pixels.
  ASSERT_TRUE(EnableOpenGL(picture, target, 1500, 750));
  EXPECT_EQ(target.width_px,
            std::lround(picture.ScaleX(1500, platform::kScaleTwips, platform::kScalePixels)));
  EXPECT_EQ(target.height_px,
            std::lround(picture.ScaleY(750, platform::kScaleTwips, platform::kScalePixels)));
  EXPECT_LT(target.width_px, 120);
  DisableOpenGL(target);
}

} // namespace
} // namespace tessaly
