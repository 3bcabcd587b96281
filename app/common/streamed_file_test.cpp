/*
 * Tests StreamedFile on real files: refusal of read-only files, a write that fails partway, a
 * missing folder, and lines that can be read back while the stream is still open. Expected failure
 * texts are compared whole, including the path.
 */
#include "common/streamed_file.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "common/file_size_limit_test_support.h"
#include "common/text_lines.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// A missing file reads as "<missing>", which keeps it distinct from an empty one.
std::string ReadBytes(const fs::path& path) { return ReadWholeFile(path).value_or("<missing>"); }

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class StreamedFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id and test name keep runs at the same time out of each other's folder.
    folder_ = fs::temp_directory_path() /
              ("streamed_file_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

// Each way a file cannot be written names it and gives the reason; what was on the disk
// before stays, and a refused file is left as the user marked it.
TEST_F(StreamedFileTest, AFileThatCannotBeWrittenIsNamedWithTheReason) {
  const fs::path record = folder_ / "run.dat";
  struct Case {
    const char* name;
    StreamedFile::Start start;
    fs::perms mode;
    bool size_limited;
    // The "%" stands for the record's path, which is filled in before the comparison.
    const char* failure;
    bool refused;
  };
  const Case cases[] = {
      {"read-only file, written anew", StreamedFile::Start::Fresh, fs::perms::owner_read, false,
       "cannot replace \"%\": the file is read-only", true},
      {"read-only file, lines added", StreamedFile::Start::Append, fs::perms::owner_read, false,
       "cannot replace \"%\": the file is read-only", true},
      {"full disk", StreamedFile::Start::Append, fs::perms::owner_read | fs::perms::owner_write,
       true, "cannot write \"%\": File too large", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(record, "old\r\n");
    fs::permissions(record, c.mode);
    StreamedFile stream;
    std::string failure;
    bool written = true;
    {
      // The size limit ends with this block, so the checks and the next case's writes run without
      // it.
      std::optional<testing::ScopedFileSizeLimit> limit;
      if (c.size_limited)
        limit.emplace(4096);
      written = stream.Open(record.string(), c.start, failure);
      EXPECT_EQ(written, !c.refused);
      // Each line adds 15 bytes with its CR LF, so 1000 lines would need 15000 and must run into
      // the 4096 limit. The loop ends at the first failed write, and a refused Open skips it
      // entirely.
      for (int i = 0; written && i < 1000; ++i)
        written = stream.WriteLine(" 1234 , 5678 ", failure);
    }
    std::string expected = c.failure;
    expected.replace(expected.find('%'), 1, record.string());
    EXPECT_FALSE(written);
    EXPECT_FALSE(stream.IsOpen());
    EXPECT_EQ(failure, expected);
    // A refused file keeps its bytes; a failed one keeps those before the failure.
    EXPECT_EQ(c.refused ? ReadBytes(record) : ReadBytes(record).substr(0, 5), "old\r\n");
    // Makes the record writable again; otherwise the next case could not put the old bytes back.
    fs::permissions(record, fs::perms::owner_all);
  }

  // A folder that does not exist gives the system's reason as well.
  StreamedFile stream;
  std::string failure;
  const fs::path nowhere = folder_ / "missing" / "run.dat";
  EXPECT_FALSE(stream.Open(nowhere.string(), StreamedFile::Start::Fresh, failure));
  EXPECT_EQ(failure, "cannot write \"" + nowhere.string() + "\": No such file or directory");
}

TEST_F(StreamedFileTest, LinesReachTheDiskAtOnce) {
  const fs::path record = folder_ / "run.dat";
  WriteBytes(record, "earlier\r\n");
  StreamedFile stream;
  std::string failure;
  ASSERT_TRUE(stream.Open(record.string(), StreamedFile::Start::Append, failure)) << failure;
  ASSERT_TRUE(stream.WriteLine(" 1 , 2 ", failure)) << failure;
  // Read while the stream is still open, so the line is there only because WriteLine flushed it.
  EXPECT_EQ(ReadBytes(record), "earlier\r\n 1 , 2 \r\n");
  // Opening the same object again closes the earlier stream first, and Fresh empties the file
  // before any line is written.
  ASSERT_TRUE(stream.Open(record.string(), StreamedFile::Start::Fresh, failure)) << failure;
  EXPECT_EQ(ReadBytes(record), "");
}

} // namespace
} // namespace tessaly
