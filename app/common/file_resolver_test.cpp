/*
 * Runs the resolver against a real folder tree built anew for each fixture test, and the pattern
 * and name comparisons on plain strings. The names in the tree mix upper and lower case, so a
 * lookup written in another case has to return the spelling on disk.
 */
#include "common/file_resolver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tessaly {
namespace {

class FileResolverTest : public testing::Test {
protected:
  void SetUp() override {
    // The test's name in the path keeps the fixture's tests apart when they run at the same time.
    root_ = std::filesystem::temp_directory_path() /
            (std::string("tessaly_resolver_") +
             testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run left behind, which could otherwise show up in the listings.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "Scratch");
    std::filesystem::create_directories(root_ / "para");
    std::ofstream(root_ / "Scratch" / "run.fld") << "x";
    for (const char* name : {"b.psc", "A.PSC", "c.Psc", "d.wsc", "Zeta.psc"})
      std::ofstream(root_ / "para" / name) << "x";
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  std::filesystem::path root_;
};

TEST_F(FileResolverTest, FindsFilesAndFoldersIgnoringCase) {
  EXPECT_EQ(ResolveCaseInsensitive(root_.string() + "/scratch/RUN.FLD"),
            root_ / "Scratch" / "run.fld");
  // A backslash separates components too, even mixed with slashes in one path.
  EXPECT_EQ(ResolveCaseInsensitive(root_.string() + "/SCRATCH\\run.fld"),
            root_ / "Scratch" / "run.fld");
  EXPECT_EQ(ResolveInFolder(root_ / "Scratch", "Run.Fld"), root_ / "Scratch" / "run.fld");
}

TEST_F(FileResolverTest, AMissingNameStaysAsAsked) {
  // The folder is still corrected to "Scratch"; only the missing last name keeps the case it was
  // given.
  EXPECT_EQ(ResolveCaseInsensitive(root_.string() + "/scratch/new.OUT"),
            root_ / "Scratch" / "new.OUT");
  EXPECT_EQ(ResolveCaseInsensitive(root_.string() + "/Missing/a.txt"), root_ / "Missing" / "a.txt");
}

TEST_F(FileResolverTest, ListsMatchingFilesInNameOrderIgnoringCase) {
  // Plain byte order would put "Zeta.psc" before "b.psc".
  const std::vector<std::string> expected = {"A.PSC", "b.psc", "c.Psc", "Zeta.psc"};
  EXPECT_EQ(ListFolderFiles(root_ / "para", "*.PSC"), expected);
  EXPECT_EQ(ListFolderFiles(root_ / "para", "?.wsc"), std::vector<std::string>{"d.wsc"});
  EXPECT_TRUE(ListFolderFiles(root_ / "nowhere", "*").empty());
}

TEST(MatchesPatternIgnoringCase, WildcardsAndCase) {
  EXPECT_TRUE(MatchesPatternIgnoringCase("x.psc", "*.PSC"));
  EXPECT_TRUE(MatchesPatternIgnoringCase("run.1.pts", "*.pts"));
  // The pattern must cover the whole name, so the extra x at the end fails.
  EXPECT_FALSE(MatchesPatternIgnoringCase("x.pscx", "*.psc"));
  EXPECT_TRUE(MatchesPatternIgnoringCase("ab", "a?"));
  EXPECT_FALSE(MatchesPatternIgnoringCase("abc", "a?"));
  EXPECT_TRUE(NameLessIgnoringCase("a", "B"));
  EXPECT_TRUE(NameLessIgnoringCase("B", "b")); // equal but for case: by bytes
}

} // namespace
} // namespace tessaly
