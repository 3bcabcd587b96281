#include "views/plan_capture_paths.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(CapturePathsTest, TheProposedNameIsTheScenarioCutAtItsFirstDot) {
  struct Case {
    const char* scenario;
    const char* proposed;
  };
  constexpr Case kCases[] = {
      {"", ""},                               // no scenario: the dialog proposes nothing
      {"/data/runs/site.dat", "site.gif"},    //
      {"/data/runs/site.v2.dat", "site.gif"}, // cut at the first dot of the name
      {"C:\\Runs\\Hangar.DAT", "Hangar.gif"}, // a path written on Windows
      {"/data/run.s/site", "site.gif"},       // a dot in a folder does not count
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.scenario);
    EXPECT_EQ(CaptureProposedName(c.scenario), c.proposed);
  }
}

TEST(CapturePathsTest, TheGifGoesToTheChosenNameWithAnExtensionAddedOnlyWhenMissing) {
  struct Case {
    const char* chosen;
    const char* written;
  };
  constexpr Case kCases[] = {
      {"/out/plot.gif", "/out/plot.gif"},
      {"/out/plot.old.gif", "/out/plot.old.gif"}, // never "plot.gif" beside it
      {"/out/plot", "/out/plot.gif"},
      {"/out/plot.png", "/out/plot.png"}, // the user's own extension stays
      {"/out.d/plot", "/out.d/plot.gif"}, // a dot in the folder is no extension
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.chosen);
    EXPECT_EQ(CaptureGifPath(c.chosen), std::filesystem::path(c.written));
  }
}

} // namespace
} // namespace tessaly
