/*
 * Checks which files vanish and which stay for navaid types 0 to 4, and that having nothing to
 * delete causes no exception. Each case fills a new folder with both of its lists, erases once and
 * then looks for every name.
 */
#include "scenario/run/erase_scratch.h"

#include <gtest/gtest.h>

#include "scenario/run/run_test_support.h"

namespace tessaly {
namespace {

TEST(EraseScratchFiles, DeletesTheRunsOwnIntermediateFiles) {
  struct Case {
    uint8_t navaid_type;
    std::vector<std::string> erased; // relative to the test folder
    std::vector<std::string> kept;
  };
  const Case kCases[] = {
      // ILS kinds: listing and field file in the program's scratch folder, found ignoring case
      {0,
       {"SCRATCH/rwy27.out", "SCRATCH/rwy27.FLD"},
       {"SCRATCH/rwy09.out", "data/rwy27.prn", "data/rwy27.TXT"}},
      {1, {"SCRATCH/rwy27.out", "SCRATCH/rwy27.FLD"}, {"data/rwy27.prn"}},
      {4, {"SCRATCH/rwy27.out"}, {"data/rwy27.TXT"}},
      // VOR and TACAN: result and summary beside the scenario
      {2, {"data/rwy27.prn", "data/rwy27.TXT"}, {"SCRATCH/rwy27.out", "data/rwy27.dat"}},
      {3, {"data/rwy27.prn"}, {"SCRATCH/rwy27.FLD", "data/other.prn"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.navaid_type));
    testing::TestFolder folder;
    // The folder is in capitals although the code asks for "scratch", and some extensions are too,
    // so a case-sensitive file system also tests the lookup that ignores case.
    std::filesystem::create_directories(folder.path() / "SCRATCH");
    std::filesystem::create_directories(folder.path() / "data");
    for (const auto* names : {&c.erased, &c.kept})
      for (const std::string& name : *names)
        testing::WriteBytes(folder.path() / name, "x");
    SharedState state;
    state.strAppPath = folder.path().string();
    state.udtScenario.NavaidType = c.navaid_type;
    // Only the folder and base name of this path matter; in most cases no such scenario file
    // exists.
    EraseScratchFiles(state, (folder.path() / "data/rwy27.dat").string());
    for (const std::string& name : c.erased)
      EXPECT_FALSE(std::filesystem::exists(folder.path() / name)) << name;
    for (const std::string& name : c.kept)
      EXPECT_TRUE(std::filesystem::exists(folder.path() / name)) << name;
  }
}

TEST(EraseScratchFiles, ResultNeverComputedIsNoFailure) {
  testing::TestFolder folder;
  SharedState state;
  state.strAppPath = (folder.path() / "no such folder").string();
  state.udtScenario.NavaidType = 2;
  // Here the scenario's folder exists but holds no results. The empty name further down returns
  // before the navaid type is looked at.
  EXPECT_NO_THROW(EraseScratchFiles(state, (folder.path() / "vor.dat").string()));
  state.udtScenario.NavaidType = 0;
  EXPECT_NO_THROW(EraseScratchFiles(state, ""));
  // Looking for files must not create any either, nor the missing application folder.
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

} // namespace
} // namespace tessaly
