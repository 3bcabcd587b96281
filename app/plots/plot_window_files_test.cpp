/*
 * Checks stepping through real files in a scratch folder, and the names derived from a plot-point
 * path. The folder mixes upper and lower case and other file types, so order, matching and
 * filtering are tested together.
 */
#include "plots/plot_window_files.h"

#include <gtest/gtest.h>

#include "plots/plot_test_files.h"

namespace tessaly {
namespace {

TEST(StepPtsFile, StepsThroughTheFolderInNameOrderIgnoringCaseAndWraps) {
  testing::ScratchFolder folder;
  // "a.dat" and "notes.txt" must not turn up among the steps. The files are empty because only
  // their names matter.
  for (const char* name : {"b.PTS", "A.pts", "c.pts", "a.dat", "notes.txt"})
    folder.Write(name, "");
  const std::string dir = folder.Path().string();
  struct Case {
    const char* scenario;
    int forward;
    const char* expected;
  };
  const Case cases[] = {
      {"a.dat", 1, "b.PTS"},         {"B.dat", 1, "c.pts"}, {"c.dat", 1, "A.pts"},
      {"a.dat", 0, "c.pts"},         {"c.dat", 0, "b.PTS"}, {"elsewhere.dat", 1, "A.pts"},
      {"elsewhere.dat", 0, "c.pts"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scenario) + (c.forward ? " next" : " previous"));
    // The result carries the name as spelled on disk: "B.dat" matches "b.PTS", and the next file
    // is "c.pts".
    EXPECT_EQ(StepPtsFile(dir + "/" + c.scenario, c.forward), dir + "/" + c.expected);
  }
}

TEST(StepPtsFile, AFolderWithoutPlotFilesGivesNothing) {
  testing::ScratchFolder folder;
  // The scenario file alone must not count as a plot-point file in either direction.
  folder.Write("run.dat", "");
  EXPECT_EQ(StepPtsFile(folder.Path().string() + "/run.dat", 1), "");
  EXPECT_EQ(StepPtsFile(folder.Path().string() + "/run.dat", 0), "");
}

TEST(PlotWindowFiles, ScenarioAndLabelOfAPlotFile) {
  EXPECT_EQ(ScenarioOfPtsFile("/data/runs/ILS12.PTS"), "/data/runs/ILS12.dat");
  EXPECT_EQ(ShownPtsName("/data/runs/ILS12.PTS"), "/data/runs/ILS12.PTS");
  // The shortened path is exactly 30 characters: 17 of the folder, three dots and 10 for the
  // separator and file name.
  EXPECT_EQ(ShownPtsName("/data/a/very/long/folder/name/ILS12.PTS"),
            "/data/a/very/long.../ILS12.PTS");
  // A file name too long for the label is cut in its middle rather than failing.
  const std::string long_name = "approach_with_a_rather_long_name_run.PTS";
  EXPECT_EQ(ShownPtsName("/data/" + long_name), "approach_with...g_name_run.PTS");
}

} // namespace
} // namespace tessaly
