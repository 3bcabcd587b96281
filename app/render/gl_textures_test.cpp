/*
 * Loads the runway bitmap from the source tree, draws with it and checks the pixels, then covers
 * the ways a load or a drawing can come to nothing. The texture table outlives a single test, so
 * tests must not assume that its entries start empty. Names made by LoadTextures collect in the
 * fixture, which deletes them.
 */
#include "render/gl_textures.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "render/gl_primitives.h"
#include "render/gl_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::SameColour;

// Without the environment variable the root is taken three levels above the working directory:
// /a/b/c/d gives /a.
fs::path SourceRoot() {
  const char* root = std::getenv("SAROVAN_SOURCE_ROOT");
  return root != nullptr ? fs::path(root)
                         : fs::current_path().parent_path().parent_path().parent_path();
}

class GlTexturesTest : public testing::GlSceneTest {
protected:
  // The names go first, while the context that owns them still exists; the base class then
  // releases it.
  void TearDown() override {
    if (!names_.empty())
      glDeleteTextures(static_cast<GLsizei>(names_.size()), names_.data());
    GlSceneTest::TearDown();
  }
  std::vector<uint32_t> names_;
};

TEST_F(GlTexturesTest, TheShippedRunwayTextureLoadsAndRepeatsAlongTheRunway) {
  ASSERT_EQ(LoadTextures(SourceRoot(), names_), 1);
  ASSERT_EQ(names_.size(), 1u);
  const TextureEntry runway = TextureTableEntry(kRunwayTexture);
  EXPECT_EQ(runway.name, names_[0]);
  EXPECT_EQ(runway.width_px, 128);
  EXPECT_EQ(runway.height_px, 64);
  EXPECT_TRUE(dialogs_->boxes.empty());

  UsePlanView();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // Switched on so that the check at the end can tell whether drawing restores it.
  glEnable(GL_DEPTH_TEST);
  // The whole view: along x the image repeats ceil(100 / 64) = 2 times.
  const udtVector p1{100, 0, 0}, p2{100, 100, 0}, p3{0, 100, 0}, p4{0, 0, 0};
  EXPECT_EQ(TextureRepeatCount(p2, p3, runway.height_px), 2);
  float nx = 0, ny = 0, nz = 0;
  // The corners run counter-clockwise seen from above, which makes the normal (0, 0, 1).
  DrawTexturedQuadsGL(p1, p2, p3, p4, kRunwayTexture, nx, ny, nz);
  EXPECT_EQ((udtVector{nx, ny, nz}), (udtVector{0, 0, 1}));
  // The centre line is dashed: paint over the first half of each repeat, asphalt after.
  EXPECT_TRUE(SameColour(PixelAt(12, 49), 0xEBEBE6, 3));
  // Each repeat covers 50 pixels, so columns 12 and 62 lie at the same place in two neighbouring
  // images, and column 37 lies in the unpainted half of the first.
  EXPECT_TRUE(SameColour(PixelAt(62, 49), 0xEBEBE6, 3));
  EXPECT_TRUE(SameColour(PixelAt(37, 49), 0x404246, 4));
  EXPECT_TRUE(SameColour(PixelAt(37, 20), 0x404246, 4));
  // The state is given back: depth test on again, texturing and blending off.
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GlTexturesTest, NoTextureDrawsNothingAndLeavesTheNormal) {
  UsePlanView();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // Values no unit normal could have, so any write to them would show.
  float nx = 7, ny = 8, nz = 9;
  for (int32_t texture : {0, 2, 16, -1}) { // none, not loaded, beyond the table
    DrawTexturedQuadsGL({100, 0, 0}, {100, 100, 0}, {0, 100, 0}, {0, 0, 0}, texture, nx, ny, nz);
    EXPECT_EQ((udtVector{nx, ny, nz}), (udtVector{7, 8, 9})) << texture;
  }
  EXPECT_TRUE(SameColour(PixelAt(50, 50), 0x000000, 0));
}

// A whole number of images is not rounded further: 128 / 64 stays 2. An image height of 0 gives 0
// repeats.
TEST(TextureRepeatCount, RoundsTheEdgeLengthUpToWholeImages) {
  EXPECT_EQ(TextureRepeatCount({0, 0, 0}, {160, 0, 0}, 64), 3); // 2.5 images
  EXPECT_EQ(TextureRepeatCount({0, 0, 0}, {0, 128, 0}, 64), 2);
  EXPECT_EQ(TextureRepeatCount({0, 0, 0}, {0, 0, 0}, 64), 0);
  EXPECT_EQ(TextureRepeatCount({0, 0, 0}, {1, 0, 0}, 0), 0);
}

// An earlier test may have filled entry 1, so it is compared with its state before the call, not
// with zero.
TEST_F(GlTexturesTest, AMissingTextureFileLoadsNothingAndSaysNothing) {
  const TextureEntry before = TextureTableEntry(kRunwayTexture);
  EXPECT_EQ(LoadTextures("/nonexistent/program folder", names_), 0);
  EXPECT_TRUE(names_.empty());
  EXPECT_TRUE(dialogs_->boxes.empty());
  const TextureEntry after = TextureTableEntry(kRunwayTexture);
  EXPECT_EQ(after.name, before.name);
  EXPECT_EQ(after.width_px, before.width_px);
}

TEST_F(GlTexturesTest, AnUnreadableTextureIsReportedAndNotCounted) {
  const fs::path folder = fs::path(::testing::TempDir()) / "broken_textures";
  fs::create_directories(folder / "textures");
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // load. The file exists, which takes LoadTextures past its silent exit and into the decoder.
  std::ofstream(folder / "textures" / "runway.bmp", std::ios::binary) << "not a bitmap";
  EXPECT_EQ(LoadTextures(folder, names_), 0);
  EXPECT_TRUE(names_.empty());
  ASSERT_EQ(dialogs_->boxes.size(), 1u);
  EXPECT_EQ(dialogs_->boxes[0].first, "Loading Texture File: '" +
                                          (folder / "textures" / "runway.bmp").string() +
                                          "' Failed!");
  EXPECT_EQ(dialogs_->boxes[0].second, MessageBoxIcon::Critical);
}

} // namespace
} // namespace tessaly
