/*
 * Checks in one table which GIF and bitmap paths come out for a chosen name.
 */
#include "scatterers/close_up_capture.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(CloseUpCaptureTest, FilesForTheChosenName) {
  struct Case {
    std::string chosen;
    std::string gif;
    std::optional<std::string> bitmap;
  };
  // No bitmap is expected when the chosen name is already the GIF's. A name without an extension
  // keeps its bitmap, so /r/plan yields /r/plan.gif beside it.
  const std::vector<Case> cases{
      {"/r/plan.gif", "/r/plan.gif", std::nullopt},
      {"/r/PLAN.GIF", "/r/PLAN.GIF", std::nullopt},
      // Only the last extension counts: the dots before it are part of the name.
      {"/r/site.v2.gif", "/r/site.v2.gif", std::nullopt},
      {"/r/plan.bmp", "/r/plan.gif", "/r/plan.bmp"},
      {"/r/site.v2.bmp", "/r/site.v2.gif", "/r/site.v2.bmp"},
      {"/r/plan", "/r/plan.gif", "/r/plan"},
  };
  for (const Case& c : cases) {
    const CloseUpCaptureFiles files = CloseUpCaptureFilesFor(c.chosen);
    EXPECT_EQ(files.gif.string(), c.gif) << c.chosen;
    EXPECT_EQ(files.bitmap.has_value(), c.bitmap.has_value()) << c.chosen;
    // Dereferencing an empty optional is undefined, so the paths are compared only when both
    // exist.
    if (files.bitmap && c.bitmap) {
      EXPECT_EQ(files.bitmap->string(), *c.bitmap) << c.chosen;
    }
  }
}

} // namespace
} // namespace tessaly
