#include "common/atomic_file.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace tessaly {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public testing::Test {
protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("atomic_file_test_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path OldFile(fs::perms mode) const {
    const fs::path path = folder_ / "site.dat";
    std::ofstream(path, std::ios::binary) << "old\r\n";
    fs::permissions(path, mode);
    return path;
  }
  static std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  // Only the file itself: no temporary file is left beside it.
  std::size_t FilesInFolder() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
  }
  fs::path folder_;
};

// The read-only attribute of the file's home platform is the user's write bit: the
// superuser, who could write the file anyway, is refused like everyone else.
TEST_F(AtomicFileTest, AFileMarkedReadOnlyIsRefusedByName) {
  struct Case {
    const char* name;
    fs::perms mode;
  };
  const Case cases[] = {
      {"owner may only read", fs::perms::owner_read},
      {"everyone may only read",
       fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read},
      {"only others may write", fs::perms::owner_read | fs::perms::others_write},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = OldFile(c.mode);
    EXPECT_TRUE(IsReadOnlyFile(path));
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(path, std::string("new\r\n"), error));
    EXPECT_EQ(error, "cannot replace \"" + path.string() + "\": the file is read-only");
    EXPECT_EQ(Bytes(path), "old\r\n");
    EXPECT_EQ(FilesInFolder(), 1u);

    const fs::path temporary = folder_ / "temp.ddd";
    std::ofstream(temporary, std::ios::binary) << "new\r\n";
    error.clear();
    EXPECT_FALSE(ReplaceFileWith(path, temporary, error));
    EXPECT_NE(error.find("the file is read-only"), std::string::npos) << error;
    EXPECT_EQ(Bytes(path), "old\r\n");
    EXPECT_EQ(FilesInFolder(), 1u);
    fs::permissions(path, fs::perms::owner_all);
    fs::remove(path);
  }
}

TEST_F(AtomicFileTest, AReplacedFileKeepsItsPermissions) {
  const fs::perms shared = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                           fs::perms::group_write;
  const fs::path path = OldFile(shared);
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(path, std::string("new\r\n"), error)) << error;
  EXPECT_EQ(Bytes(path), "new\r\n");
  EXPECT_EQ(fs::status(path).permissions(), shared);
  EXPECT_FALSE(IsReadOnlyFile(folder_ / "missing.dat"));
  ASSERT_TRUE(WriteFileAtomically(folder_ / "new.dat", std::string("x"), error)) << error;
  EXPECT_EQ(Bytes(folder_ / "new.dat"), "x");
}

// A write the system refuses half-way (here a file-size limit, as a full disk does) keeps
// the old file and passes on the system's own reason.
TEST_F(AtomicFileTest, AFailedWriteGivesTheSystemsReason) {
  const fs::path path = OldFile(fs::perms::owner_read | fs::perms::owner_write);
  struct rlimit old_limit {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old_limit;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  const bool written = WriteFileAtomically(path, std::string(100000, 'x'), error);
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_FALSE(written);
  EXPECT_EQ(error, "cannot write \"" + path.string() + "\": File too large");
  EXPECT_EQ(Bytes(path), "old\r\n");
  EXPECT_EQ(FilesInFolder(), 1u);
}

// A copy is a write like any other: a read-only target is refused and kept, and what the
// system said is passed on, naming the source when it is the source that failed.
TEST_F(AtomicFileTest, ACopyRefusesAReadOnlyTargetAndGivesTheSystemsReason) {
  const fs::path source = folder_ / "Normal.gdu";
  const fs::path target = folder_ / "site.dat";
  struct Case {
    const char* name;
    const char* source_bytes; // nullptr: no source file
    fs::perms target_mode;    // fs::perms::none: no target file
    bool copied;
    std::string error;
    const char* target_after; // nullptr: no target file
  };
  const Case cases[] = {
      {"over a writable file", "new\r\n", fs::perms::owner_read | fs::perms::owner_write, true, "",
       "new\r\n"},
      {"into a new file", "0,5", fs::perms::none, true, "", "0,5"},
      {"an empty file", "", fs::perms::owner_read | fs::perms::owner_write, true, "", ""},
      {"over a read-only file", "new\r\n", fs::perms::owner_read, false,
       "cannot replace \"" + target.string() + "\": the file is read-only", "old\r\n"},
      {"from a missing source", nullptr, fs::perms::owner_read | fs::perms::owner_write, false,
       "cannot read \"" + source.string() + "\": No such file or directory", "old\r\n"},
      {"from a missing source, no target", nullptr, fs::perms::none, false,
       "cannot read \"" + source.string() + "\": No such file or directory", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.source_bytes != nullptr)
      std::ofstream(source, std::ios::binary) << c.source_bytes;
    if (c.target_mode != fs::perms::none)
      OldFile(c.target_mode);
    std::string error;
    EXPECT_EQ(CopyFileAtomically(source, target, error), c.copied);
    EXPECT_EQ(error, c.error);
    if (c.target_after != nullptr)
      EXPECT_EQ(Bytes(target), c.target_after);
    else
      EXPECT_FALSE(fs::exists(target));
    // Nothing but the source and the target: no temporary file is left behind.
    EXPECT_EQ(FilesInFolder(), (c.source_bytes ? 1u : 0u) + (c.target_after ? 1u : 0u));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
}

// A folder opens like a file and fails only when read; a folder in the way of the target
// cannot be replaced by a file, whoever copies.
TEST_F(AtomicFileTest, ACopyFromOrOntoAFolderFailsWithTheSystemsReason) {
  const fs::path source = folder_ / "LPD.lel";
  std::ofstream(source, std::ios::binary) << "x";
  fs::create_directories(folder_ / "in_the_way");
  std::string error;
  EXPECT_FALSE(CopyFileAtomically(folder_ / "in_the_way", folder_ / "copy.lel", error));
  EXPECT_EQ(error, "cannot read \"" + (folder_ / "in_the_way").string() + "\": Is a directory");
  EXPECT_FALSE(fs::exists(folder_ / "copy.lel"));
  error.clear();
  EXPECT_FALSE(CopyFileAtomically(source, folder_ / "in_the_way", error));
  EXPECT_EQ(error, "cannot replace \"" + (folder_ / "in_the_way").string() + "\": Is a directory");
  EXPECT_TRUE(fs::is_directory(folder_ / "in_the_way"));
  EXPECT_EQ(FilesInFolder(), 2u);
}

} // namespace
} // namespace tessaly
