/*
 * Checks the path decisions behind opening and saving a scenario: the name a save proposes, the
 * folder it falls back to, the file family a first line selects and the folder taken for scatterer
 * files. Save proposals and first lines are plain string cases kept in tables. The folder tests
 * build a program folder first, because their answers depend on which directories and files exist
 * at the moment of the call.
 */
#include "scenario/files/file_menu_paths.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "common/text_lines.h"
#include "scenario/files/dat_writer_test_support.h"
#include "scenario/scenario_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using scenario_test::WriteBytes;
using testing::ProgramFolder;

TEST(FileMenuPaths, SaveProposals) {
  struct Case {
    const char* current;
    const char* path;
    bool ppp_suffix;
  };
  // An empty current path gives temp.dat in the data folder passed in; the other rows ignore that
  // folder. Suffixes match in either case, and the flag is raised for .ppp but not for .itl,
  // although both turn into .dat. "/w/itl" has no dot, so its letters are a name and the path
  // comes back whole.
  constexpr Case kCases[] = {
      {"", "/data/temp.dat", false},
      {"/w/run.dat", "/w/run.dat", false},
      {"/w/run.ppp", "/w/run.dat", true},
      {"/w/run.PPP", "/w/run.dat", true},
      {"/w/study.ITL", "/w/study.dat", false},
      {"/w/study.itl", "/w/study.dat", false},
      {"/w/itl", "/w/itl", false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.current);
    const SaveProposal proposal = ProposeSavePath(c.current, "/data");
    EXPECT_EQ(proposal.path, c.path);
    EXPECT_EQ(proposal.ppp_suffix, c.ppp_suffix);
  }
}

TEST(FileMenuPaths, DataFolderFallsBackToTheProgramsDataThenTheProgram) {
  ProgramFolder program;
  fs::create_directories(program.path() / "scratch");
  const std::string app = program.path().string();
  EXPECT_EQ(SaveDataFolder((program.path() / "scratch").string(), app),
            (program.path() / "scratch").string());
  // This must run before Data is created below: with neither the asked folder nor Data present,
  // the program folder itself is the answer.
  EXPECT_EQ(SaveDataFolder("/no/such/folder", app), app);
  fs::create_directories(program.path() / "Data");
  EXPECT_EQ(SaveDataFolder("", app), (program.path() / "Data").string());
}

TEST(FileMenuPaths, FirstLineDecidesTheFamily) {
  struct Case {
    const char* line;
    bool command_form;
  };
  // The two letters count in either case but must stand at the very start: a leading blank
  // disqualifies the line, and a line shorter than two characters is simply not a match.
  constexpr Case kCases[] = {{"SY  System Parameters", true},
                             {"sy", true},
                             {"Sy", true},
                             {"S", false},
                             {"", false},
                             {"VOR site", false},
                             {" SY", false}};
  for (const Case& c : kCases)
    EXPECT_EQ(IsCommandFormFirstLine(c.line), c.command_form) << c.line;
}

TEST(FileMenuPaths, ScattererFolderOfTheSdRecord) {
  ProgramFolder program;
  const std::string app = program.path().string();
  const std::string para = (program.path() / "para").string();
  const fs::path filled = program.path() / "scat";
  const fs::path empty = program.path() / "empty";
  fs::create_directories(empty);
  fs::create_directories(filled);
  WriteBytes(filled / "a.psc", "x\r\n");
  const fs::path dat = program.path() / "s.dat";
  struct Case {
    std::vector<std::string> lines;
    std::string folder;
  };
  // A later SD naming the empty folder does not displace the filled one before it. A folder
  // without scatterer files, an SD without a folder and a lower-case "sd" lead to para, so the
  // record name is case-sensitive here, unlike the first line of the file.
  const Case kCases[] = {
      {{"SY", "SD  " + filled.string(), "SD  " + empty.string()}, filled.string()},
      {{"SY", "SD  " + empty.string()}, para},
      {{"SY", "SD"}, para},
      {{"SY", "sd  " + filled.string()}, para},
      {{"SY", "EN  End of Input"}, para},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.lines.back());
    ASSERT_EQ(WriteTextLines(dat, c.lines), "");
    EXPECT_EQ(ScattererDirectoryOf(dat.string(), app), c.folder);
  }
  EXPECT_EQ(ScattererDirectoryOf((program.path() / "missing.dat").string(), app), para);
}

// A scenario that travels with its scatterer files: a relative SD folder is found beside
// the scenario, whatever the current folder; a scenario without SD (the VOR form) takes
// its own folder when that holds a scatterer file.
TEST(FileMenuPaths, ScattererFolderBesideTheScenario) {
  ProgramFolder program;
  const std::string app = program.path().string();
  const fs::path examples = program.path() / "examples";
  fs::create_directories(examples);
  fs::create_directories(program.path() / "scat");
  WriteBytes(examples / "tower.CSC", "x\r\n");
  WriteBytes(program.path() / "scat" / "a.psc", "x\r\n");
  struct Case {
    fs::path dat;
    std::vector<std::string> lines;
    std::string folder;
  };
  // "SD  ." resolves to the scenario's folder with a trailing separator, hence the join with an
  // empty name. The two v.dat rows have the same lines: examples holds tower.CSC and is taken,
  // while the program folder has its scatterer file one level down in scat, which does not count,
  // so para is used.
  const Case kCases[] = {
      {examples / "e.dat", {"SY", "SD  ."}, (examples / "").string()},
      {program.path() / "s.dat", {"SY", "SD  scat"}, (program.path() / "scat").string()},
      {examples / "v.dat", {"113.00  1     4.00", "   0"}, examples.string()},
      {program.path() / "v.dat", {"113.00  1     4.00", "   0"}, app + "/para"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.dat.string() + ": " + c.lines.back());
    ASSERT_EQ(WriteTextLines(c.dat, c.lines), "");
    EXPECT_EQ(ScattererDirectoryOf(c.dat.string(), app), c.folder);
  }
}

TEST(FileMenuPaths, IterationListAndLastPlotFile) {
  // The name is cut at its first dot, so run.v2.dat gives run.itl and not run.v2.itl.
  EXPECT_EQ(ItlFileFor("/w/run.v2.dat"), "/w/run.itl");
  ProgramFolder program;
  const std::string dat = (program.path() / "s.dat").string();
  EXPECT_EQ(LastPlotFileInFolder(dat), "");
  // b.pts is created first and is still the expected answer, so creation order does not decide.
  // c.pts.bak comes later by name but ends in another suffix.
  for (const char* name : {"b.pts", "A.PTS", "c.pts.bak", "s.dat"})
    WriteBytes(program.path() / name, "");
  EXPECT_EQ(LastPlotFileInFolder(dat), program.path().string() + "/b.pts");
  EXPECT_EQ(LastPlotFileInFolder("s.dat"), "");
}

} // namespace
} // namespace tessaly
