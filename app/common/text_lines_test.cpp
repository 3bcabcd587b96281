#include "common/text_lines.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

namespace tessaly {
namespace {

namespace fs = std::filesystem;

TEST(SplitTextLines, AcceptsEveryLineEnd) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},       // a last line without its end still counts
      {"\r\n\r\n", {"", ""}},       // blank lines are lines
      {"a\r\r\nb", {"a", "", "b"}}, // a lone CR before CR LF ends a blank line
      {"x\xB0y\r\n", {"x\xB0y"}},   // Windows-1252 bytes pass unchanged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SplitTextLines(c.text), c.lines);
  }
}

class TextFileTest : public testing::Test {
protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("text_lines_test_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST_F(TextFileTest, WritesCrLfAndReadsItBack) {
  const fs::path file = folder_ / "Other.ini";
  ASSERT_EQ(WriteTextLines(file, {"\"/opt/conv\"", ""}), "");
  EXPECT_EQ(ReadWholeFile(file), std::optional<std::string>("\"/opt/conv\"\r\n\r\n"));
  EXPECT_EQ(ReadTextLines(file), (std::optional<std::vector<std::string>>({"\"/opt/conv\"", ""})));
}

TEST_F(TextFileTest, AFailedWriteKeepsTheOldFileAndSaysWhy) {
  const fs::path file = folder_ / "Veltrane.ini";
  ASSERT_EQ(WriteTextLines(file, {"0"}), "");
  // A folder where the temporary file must go fails the write for every user.
  fs::path blocker = file;
  blocker += ".tmp-" + std::to_string(::getpid());
  fs::create_directories(blocker);
  EXPECT_NE(WriteTextLines(file, {"1"}), "");
  EXPECT_EQ(ReadWholeFile(file), std::optional<std::string>("0\r\n"));
}

TEST_F(TextFileTest, AMissingFileOrAFolderHasNoLines) {
  EXPECT_FALSE(ReadWholeFile(folder_ / "missing.txt"));
  EXPECT_FALSE(ReadTextLines(folder_ / "missing.txt"));
  // A folder opens like a file here; reading it must still give nothing, not throw.
  fs::create_directories(folder_ / "list.msf");
  EXPECT_FALSE(ReadWholeFile(folder_ / "list.msf"));
  EXPECT_FALSE(ReadTextLines(folder_ / "list.msf"));
}

} // namespace
} // namespace tessaly
