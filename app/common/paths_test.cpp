/*
 * Exercises the path helpers with Windows, Unix and mixed separators, and at the limits where they
 * raise errors. Plain tables of cases cover the text functions, a fixture builds a real folder for
 * the stepping function, and the delimiter test reads files under testdata relative to the working
 * directory. Tests that provoke a run-time error clear the shared ProgramError afterwards, so that
 * later tests start without it.
 */
#include "common/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/run_time_error.h"

namespace tessaly {
namespace {

TEST(FileNameFromPath, TakesTheLastPartAndCutsAtTheFirstDot) {
  struct Case {
    const char* path;
    int keep;
    const char* expected;
  };
  const Case cases[] = {
      {"C:\\data\\run.1.pts", 0, "run"},
      {"C:\\data\\run.1.pts", 1, "run.1.pts"},
      {"/home/u/data/run.1.pts", 0, "run"},
      {"readme", 0, "readme"},
      {"name.", 0, "name"},
      {".cfg", 0, ""},
      {"a/b\\c.txt", 1, "c.txt"}, // a Windows name below a local folder
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(FileNameFromPath(c.path, c.keep), c.expected);
  }
}

TEST(FolderFromPath, TakesEverythingBeforeTheLastSeparator) {
  EXPECT_EQ(FolderFromPath("C:\\a\\b.txt"), "C:\\a");
  EXPECT_EQ(FolderFromPath("C:\\b.txt"), "C:");
  EXPECT_EQ(FolderFromPath("\\x"), "");
  EXPECT_EQ(FolderFromPath("/x"), "");
  EXPECT_EQ(FolderFromPath("/home/u/x.dat"), "/home/u");
  EXPECT_EQ(FolderFromPath("x.dat"), "");
}

TEST(PathPositions, ASeparatorBeyondCharacter254Overflows) {
  // The separator is character 255, and the position after it, 256, no longer fits in 8 bits.
  const std::string deep = std::string(254, 'a') + "/name.dat";
  EXPECT_THROW(FolderFromPath(deep), RunTimeError);
  EXPECT_THROW(FileNameFromPath(deep, 0), RunTimeError);
  // One character less puts the separator at 254 and the next position at 255, the largest that
  // fits.
  const std::string fits = std::string(253, 'a') + "/name.dat";
  EXPECT_EQ(FileNameFromPath(fits, 0), "name");
  ProgramError().Clear();
}

TEST(ShortenPath, KeepsTheFileNameWhenItCan) {
  // The name takes 8 of the 16 characters and the dots and separator 4, which leaves 4 for the
  // start of the path.
  EXPECT_EQ(ShortenPath("C:\\folder\\sub\\file.txt", 16), "C:\\f...\\file.txt");
  EXPECT_EQ(ShortenPath("/home/user/data/file.txt", 16), "/hom.../file.txt");
  EXPECT_EQ(ShortenPath("C:\\short.txt", 30), "C:\\short.txt");
  EXPECT_EQ(ShortenPath("", 10), "");
  // A dot in a folder name: only the last character is kept.
  EXPECT_EQ(ShortenPath("C:\\my.folder\\file", 10), "C:\\my....e");
  EXPECT_EQ(ShortenPath("C:\\my.folder\\file", 10).size(), 10u);
  // The name has 18 characters, so the room for the start would be 10 - 18 - 4 = -12 and the error
  // is raised.
  EXPECT_THROW(ShortenPath("C:\\folder\\long_file_name.txt", 10), RunTimeError);
  ProgramError().Clear();
}

// Walks through the three outcomes: ShortenPath's own result, the bare name, and the name cut in
// its middle. The 28-character name fits in 30 by itself, yet the shortened path would need 28 +
// 4, so the folder is dropped.
TEST(ShortenPathToFit, CutsWhatShortenPathCannotFitAndNeverRaises) {
  struct Case {
    std::string path;
    int16_t maximum;
    std::string shown;
  };
  // The second separator is character 302, far past the 8-bit limit, so this case goes through the
  // catch branch.
  const std::string deep = "/" + std::string(300, 'd') + "/north_apron_study_000001.cas";
  const Case cases[] = {
      // What ShortenPath fits stays as it gives it.
      {"C:\\folder\\sub\\file.txt", 16, "C:\\f...\\file.txt"},
      {"/short.cas", 30, "/short.cas"},
      {"", 30, ""},
      // A 28-character name leaves no room for its folder: the name alone.
      {"/home/user/studies/north_apron_study_000001.cas", 30, "north_apron_study_000001.cas"},
      // A 40-character name is cut in its middle to the 30 characters.
      {"/tmp/north_apron_study_000001_runway_27L.cas", 30, "north_apron_s...runway_27L.cas"},
      // A separator beyond the 8-bit positions does not raise the overflow error.
      {deep, 30, "north_apron_study_000001.cas"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(ShortenPathToFit(c.path, c.maximum), c.shown);
    EXPECT_LE(ShortenPathToFit(c.path, c.maximum).size(), static_cast<std::size_t>(c.maximum));
    // The overflow caught inside must not stay behind in the shared error state.
    EXPECT_EQ(ProgramError().Number, 0);
  }
}

// Gives a test its own temporary folder, named after the seed and the test, and removes it
// afterwards. Three files carry the wanted extension in mixed case; the others are there to be
// skipped.
class CycleFileOfTypeTest : public testing::Test {
protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() /
        ("tessaly_cycle_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted earlier run may have left under the same name.
    std::filesystem::remove_all(folder_);
    // A folder with the wanted extension, which the stepping must not offer as a file.
    std::filesystem::create_directories(folder_ / "sub.pts");
    for (const char* name : {"b.pts", "A.PTS", "c.pts", "x.dat", ".hidden.pts"})
      std::ofstream(folder_ / name) << "x";
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  // Joins with "/" as the stepping function does, so results can be compared as plain text.
  std::string In(const std::string& name) const { return folder_.string() + "/" + name; }
  std::filesystem::path folder_;
};

// The expected ring is A.PTS, b.pts, c.pts. Any step landing on x.dat, .hidden.pts or the folder
// sub.pts would break the sequence.
TEST_F(CycleFileOfTypeTest, StepsThroughFilesOfTheTypeInNameOrder) {
  std::string path = In("b.pts");
  CycleFileOfType(path, 1);
  EXPECT_EQ(path, In("c.pts"));
  CycleFileOfType(path, 1);
  EXPECT_EQ(path, In("A.PTS")); // wraps around; letter case is ignored
  CycleFileOfType(path, 0);
  EXPECT_EQ(path, In("c.pts"));
  CycleFileOfType(path, 0);
  EXPECT_EQ(path, In("b.pts"));

  // Stepping forward from a path that is not in the folder starts at the first file, while
  // stepping back has no position to start from and raises.
  std::string absent = In("zz.pts");
  CycleFileOfType(absent, 1);
  EXPECT_EQ(absent, In("A.PTS"));
  std::string back = In("zz.pts");
  EXPECT_THROW(CycleFileOfType(back, 0), RunTimeError);
  // No file has this extension, so the forward step empties the path.
  std::string none = In("q.xyz");
  CycleFileOfType(none, 1);
  EXPECT_EQ(none, "");
  ProgramError().Clear();
}

TEST(DetectFileDelimiter, CountsCommaAndTabLines) {
  EXPECT_EQ(DetectFileDelimiter("testdata/comma_list.txt"), 1);
  EXPECT_EQ(DetectFileDelimiter("testdata/tab_list_cr.txt"), 3); // lone CR line ends
  EXPECT_EQ(DetectFileDelimiter("testdata/blank_list.txt"), 2);
  EXPECT_EQ(DetectFileDelimiter("testdata/missing.txt"), 0);
  EXPECT_EQ(DetectFileDelimiter(""), 0);
  // A folder is not a regular file and reports 0 like a missing one.
  EXPECT_EQ(DetectFileDelimiter("testdata"), 0);
}

// The amount depends on the machine, so the test asks for more than 0 and compares exactly just
// the rewritten drive text.
TEST(FreeDiskSpaceMB, NormalisesTheDriveText) {
  struct Case {
    const char* drive;
    const char* normalised;
  };
  const Case cases[] = {{"C", "C:\\"}, {"C:", "C:\\"}, {"D:\\data\\x", "D:\\"}, {"C:\\a", "C:\\"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.drive);
    std::string drive = c.drive;
    EXPECT_GT(FreeDiskSpaceMB(drive), 0);
    EXPECT_EQ(drive, c.normalised);
  }
  // Without a colon, or with nothing before it, no drive can be read and the result is 0.
  std::string no_colon = "/home";
  EXPECT_EQ(FreeDiskSpaceMB(no_colon), 0);
  std::string leading_colon = ":abc";
  EXPECT_EQ(FreeDiskSpaceMB(leading_colon), 0);
}

} // namespace
} // namespace tessaly
