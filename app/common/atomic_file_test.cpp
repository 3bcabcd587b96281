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

} // namespace
} // namespace tessaly
