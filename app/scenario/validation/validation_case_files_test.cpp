/*
 * Runs PrepareCaseFiles on real files in a temporary folder, one table row per situation. Each row
 * lists the files present before the call, the state and failure text expected, and which files
 * must then hold given bytes or be absent. The folder is emptied between rows, so no row sees
 * another's files.
 */
#include "scenario/validation/validation_case_files.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Describes a file to create before the call, or one to compare after it; `read_only` matters only
// when creating.
struct FileBytes {
  const char* path; // relative to the validation folder; ending in "/": a folder
  const char* bytes;
  bool read_only = false;
};

class ValidationCaseFilesTest : public ::testing::Test {
protected:
  // The process id keeps test processes running at the same time out of each other's folder; the
  // removal clears what an aborted run with the same id may have left.
  ValidationCaseFilesTest() {
    folder_ = fs::temp_directory_path() / ("validation_case_files_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
  }
  ~ValidationCaseFilesTest() override { fs::remove_all(folder_); }

  void Make(const FileBytes& file) const {
    const fs::path path = folder_ / file.path;
    // A path ending in "/" has an empty filename, which is how "01A.pts/" asks for a folder. The
    // child "left over" keeps that folder from being empty, so a plain remove fails on it.
    if (path.filename().empty()) {
      fs::create_directories(path / "left over");
      return;
    }
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << file.bytes;
    // The permissions are set after the bytes are written, since the file could not be opened for
    // writing afterwards.
    if (file.read_only)
      fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
  }
  // A missing file reads as an empty string, so a row that expects bytes also fails when the file
  // is not there.
  std::string Read(const char* relative) const {
    std::ifstream in(folder_ / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  fs::path folder_;
};

// Every file the case writes is a write like any other: a read-only one is kept and named,
// and a file that cannot be copied or removed stops the case with the system's reason
// rather than letting an old file stand in.
TEST_F(ValidationCaseFilesTest, TheCaseRunsOnlyFromFreshCopiesOrSaysWhyNot) {
  struct Case {
    const char* name;
    std::vector<FileBytes> before;
    bool decimal_is_point;
    CaseFilesState state;
    std::string failure; // "<path>" stands for the validation folder
    std::vector<FileBytes> after;
    std::vector<const char*> absent;
  };
  // The rows also pin the order of steps: where the reference cannot be replaced or the old plot
  // cannot be removed, "01A.dat" must be absent, because the working copy is made last.
  const Case cases[] = {
      {"stored case, an old plot file",
       {{"01A_WIN.DAT", "stored"}, {"01A.pts", "old plot"}, {"01A.dat", "last run"}},
       true,
       CaseFilesState::Ready,
       "",
       {{"01A.dat", "stored"}},
       {"01A.pts"}},
      {"refilled from the point set",
       {{"Normal/01A_WIN.DAT", "1.5"},
        {"Normal/01A_DOS.PTS", "ref 1.5"},
        {"Regional/01A_WIN.DAT", "1,5"},
        {"Regional/01A_DOS.PTS", "ref 1,5"}},
       true,
       CaseFilesState::Ready,
       "",
       {{"01A_WIN.DAT", "1.5"}, {"01A_DOS.PTS", "ref 1.5"}, {"01A.dat", "1.5"}},
       {}},
      {"refilled from the comma set",
       {{"Normal/01A_WIN.DAT", "1.5"},
        {"Normal/01A_DOS.PTS", "ref 1.5"},
        {"Regional/01A_WIN.DAT", "1,5"},
        {"Regional/01A_DOS.PTS", "ref 1,5"}},
       false,
       CaseFilesState::Ready,
       "",
       {{"01A_WIN.DAT", "1,5"}, {"01A_DOS.PTS", "ref 1,5"}, {"01A.dat", "1,5"}},
       {}},
      {"backup without its reference",
       {{"Normal/01A_WIN.DAT", "1.5"}},
       true,
       CaseFilesState::Missing,
       "",
       {},
       {"01A_WIN.DAT", "01A.dat"}},
      {"read-only working copy",
       {{"01A_WIN.DAT", "stored"}, {"01A.dat", "user's", true}},
       true,
       CaseFilesState::NotCopied,
       "cannot replace \"<path>/01A.dat\": the file is read-only",
       {{"01A.dat", "user's"}},
       {}},
      {"read-only reference while refilling",
       {{"Normal/01A_WIN.DAT", "1.5"},
        {"Normal/01A_DOS.PTS", "ref 1.5"},
        {"01A_DOS.PTS", "user's", true}},
       true,
       CaseFilesState::NotCopied,
       "cannot replace \"<path>/01A_DOS.PTS\": the file is read-only",
       {{"01A_DOS.PTS", "user's"}},
       {"01A.dat"}},
      {"old plot file cannot be removed",
       {{"01A_WIN.DAT", "stored"}, {"01A.pts/", ""}},
       true,
       CaseFilesState::NotCopied,
       "cannot remove \"<path>/01A.pts\": Directory not empty",
       {},
       {"01A.dat"}},
      {"working copy cannot replace a folder",
       {{"01A_WIN.DAT", "stored"}, {"01A.dat/", ""}},
       true,
       CaseFilesState::NotCopied,
       "cannot replace \"<path>/01A.dat\": Is a directory",
       {},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    for (const FileBytes& file : c.before)
      Make(file);
    const CaseFiles files = PrepareCaseFiles(folder_, "01A", c.decimal_is_point);
    EXPECT_EQ(files.state, c.state);
    std::string failure = c.failure;
    // The folder name is known only at run time, so the 6 characters of "<path>" are replaced
    // here; rows without the mark are compared as they stand.
    if (const std::size_t at = failure.find("<path>"); at != std::string::npos)
      failure.replace(at, 6, folder_.string());
    EXPECT_EQ(files.failure, failure);
    for (const FileBytes& file : c.after)
      EXPECT_EQ(Read(file.path), file.bytes) << file.path;
    for (const char* path : c.absent)
      EXPECT_FALSE(fs::exists(folder_ / path)) << path;
  }
}

} // namespace
} // namespace tessaly
