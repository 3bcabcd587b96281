/*
 * Runs the maintenance on a real temporary folder and compares the files that are left. The
 * fixture is also the view: it records statuses and questions, answers with answer_ and requests a
 * stop at a chosen poll, so the tests of a run pass *this to RunFileMaintenance. BuildTree lays
 * out eight files whose names and first lines tell the rules apart, and the destructor removes the
 * folder.
 */
#include "studies/file_maintenance.h"

#include <algorithm>
#include <fstream>
#include <set>

#include <unistd.h>

#include <gtest/gtest.h>

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// A folder of leftovers: case files of a study, a batch file, a user's own scenario, and two
// subfolders, one with a dot in its name.
class FileMaintenanceTest : public ::testing::Test, public MaintenanceView {
protected:
  FileMaintenanceTest() {
    // The process id keeps test processes running at the same time out of each other's folder.
    base_ = fs::temp_directory_path() / ("maintenance_" + std::to_string(::getpid()));
    BuildTree();
  }
  ~FileMaintenanceTest() override { fs::remove_all(base_); }

  // Clears first, so a test can call it again to bring back erased files.
  void BuildTree() {
    fs::remove_all(base_);
    Put("run_1.dat", "SY  System Parameters");
    Put("run_1.bat", "SY  System Parameters");
    Put("run_1.fld", "binary");
    Put("run1.dat", "SY  System Parameters");
    // Upper case, to show that the pattern and the ending ignore letter case.
    Put("run_2.PTS", "   DATA FILE");
    Put("run_3.pts", "Plot points");
    // Named like a case file, but its first line saves it when first lines are checked.
    Put("other/run_1.dat", "A scenario of the user's own");
    Put("a.b/run_1.fld", "binary");
  }

  void Put(const std::string& name, const std::string& first_line) {
    fs::create_directories((base_ / name).parent_path());
    std::ofstream(base_ / name, std::ios::binary) << first_line << "\r\nmore\r\n";
  }
  std::set<std::string> Survivors() const {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(base_))
      if (entry.is_regular_file())
        names.insert(fs::relative(entry.path(), base_).generic_string());
    return names;
  }

  void ShowStatus(const std::string& text) override { statuses_.push_back(text); }
  // True at one poll only, so a run that went on after it would show in the survivors. Polls count
  // up from 1, so the default -1 never matches.
  bool StopRequested() override { return ++polls_ == stop_at_poll_; }
  bool ConfirmErase(const std::string& question) override {
    questions_.push_back(question);
    return answer_;
  }

  fs::path base_;
  std::vector<std::string> statuses_, questions_;
  int polls_ = 0, stop_at_poll_ = -1;
  bool answer_ = true;
};

TEST_F(FileMaintenanceTest, EachModeLeavesItsSurvivors) {
  struct Case {
    const char* name;
    bool iterative_only, double_check, recurse;
    std::array<bool, 4> types;
    std::set<std::string> survivors;
  };
  const std::array<bool, 4> all{true, true, true, true};
  // Of the eight files the first case erases four: run_1.dat, run_1.fld, run_2.PTS and
  // a.b/run_1.fld. Without the first-line check run_3.pts and other/run_1.dat go as well. The
  // fourth case sets just one type yet leaves the same files as the first, since iterative runs
  // ignore the types.
  const Case cases[] = {
      {"case files judged by their first line",
       true,
       true,
       true,
       all,
       {"run_1.bat", "run1.dat", "run_3.pts", "other/run_1.dat"}},
      {"case files by name", true, false, true, all, {"run_1.bat", "run1.dat"}},
      {"case files of the folder only",
       true,
       true,
       false,
       all,
       {"run_1.bat", "run1.dat", "run_3.pts", "other/run_1.dat", "a.b/run_1.fld"}},
      {"case files whatever the type boxes",
       true,
       true,
       true,
       {false, true, false, false},
       {"run_1.bat", "run1.dat", "run_3.pts", "other/run_1.dat"}},
      {"every file of a type",
       false,
       true,
       false,
       all,
       {"run_1.bat", "other/run_1.dat", "a.b/run_1.fld"}},
      {"every .PTS file, subfolders too",
       false,
       true,
       true,
       {false, true, false, false},
       {"run_1.dat", "run_1.bat", "run_1.fld", "run1.dat", "other/run_1.dat", "a.b/run_1.fld"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildTree();
    const std::set<std::string> before = Survivors();
    MaintenanceChoice choice;
    choice.base = base_;
    choice.iterative_only = c.iterative_only;
    choice.double_check = c.double_check;
    choice.recurse = c.recurse;
    choice.types = c.types;
    const MaintenanceResult result = RunFileMaintenance(choice, *this);
    EXPECT_EQ(Survivors(), c.survivors);
    EXPECT_EQ(result.erased, static_cast<int32_t>(before.size() - c.survivors.size()));
    // statuses_ grows across the cases; its last entry belongs to the run just made.
    EXPECT_EQ(statuses_.back(), "Status: Done");
  }
}

TEST_F(FileMaintenanceTest, IterativeStatusCountsErasedFiles) {
  MaintenanceChoice choice;
  choice.base = base_;
  choice.recurse = false;
  RunFileMaintenance(choice, *this);
  const std::string folder = (base_ / "").string();
  EXPECT_EQ(statuses_.front(), "Status: Killed 1 Files; Scanning " + folder);
  // The last entry is "Status: Done", so the final count stands one before it: run_1.dat,
  // run_2.PTS and run_1.fld went.
  EXPECT_EQ(statuses_[statuses_.size() - 2], "Status: Killed 3 Files; Scanning " + folder);
}

TEST_F(FileMaintenanceTest, StopDuringTheListingEndsTheWholeRun) {
  stop_at_poll_ = 2; // after run_1.dat went and run1.dat was looked at
  MaintenanceChoice choice;
  choice.base = base_;
  const MaintenanceResult result = RunFileMaintenance(choice, *this);
  EXPECT_TRUE(result.stopped);
  EXPECT_EQ(result.erased, 1);
  EXPECT_EQ(Survivors().count("run_1.dat"), 0u);
  EXPECT_EQ(Survivors().count("run_1.fld"), 1u) << "no later pattern runs";
  EXPECT_EQ(Survivors().count("a.b/run_1.fld"), 1u) << "no later folder runs";
}

TEST_F(FileMaintenanceTest, EveryFileOfAChosenFolderGoesOnlyAfterYes) {
  MaintenanceChoice choice;
  choice.base = base_;
  choice.iterative_only = false;
  choice.recurse = false;
  choice.ask_first = true;
  choice.types = {true, false, true, false};
  answer_ = false;
  const std::set<std::string> before = Survivors();
  const MaintenanceResult result = RunFileMaintenance(choice, *this);
  EXPECT_EQ(Survivors(), before);
  EXPECT_TRUE(result.refused);
  // One question covers both types; its three files are run_1.dat, run1.dat and run_1.fld.
  ASSERT_EQ(questions_.size(), 1u);
  EXPECT_EQ(questions_[0], "Erase all .DAT, .FLD files in " + base_.string() + "? (3 files)");
  // The refusal left the tree whole, so the same choice can run again without a rebuild.
  answer_ = true;
  RunFileMaintenance(choice, *this);
  EXPECT_EQ(questions_.size(), 2u);
  EXPECT_EQ(Survivors().count("run1.dat"), 0u);
}

TEST_F(FileMaintenanceTest, FoldersAndJudgement) {
  // The start folder, then a.b and other in name order; a dot in the name does not keep a folder
  // out.
  const std::vector<fs::path> folders = MaintenanceFolders(base_, true);
  ASSERT_EQ(folders.size(), 3u);
  EXPECT_EQ(folders[1], base_ / "a.b" / "");
  EXPECT_EQ(folders[2], base_ / "other" / "");
  EXPECT_EQ(MaintenanceFolders(base_, false).size(), 1u);
  // With the two subfolders already there this makes 123 folders including the start, above the
  // limit of 100.
  for (int k = 0; k < 120; ++k)
    fs::create_directories(base_ / ("sub" + std::to_string(k)));
  EXPECT_EQ(MaintenanceFolders(base_, true).size(), kMaintenanceFolderLimit);

  EXPECT_TRUE(IterativeFileGoes(base_, "run_1.dat", true));
  EXPECT_FALSE(IterativeFileGoes(base_, "run_1.bat", true));
  EXPECT_TRUE(IterativeFileGoes(base_, "run_1.bat", false));
  EXPECT_FALSE(IterativeFileGoes(base_, "run1.dat", false));
  EXPECT_FALSE(IterativeFileGoes(base_, "missing_1.dat", true)) << "no first line to read";
  EXPECT_TRUE(IterativeFileGoes(base_, "missing_1.out", true));
  // The values are erased, failed, stopped and refused; the 3 does not appear in the text.
  EXPECT_EQ(MaintenanceDoneText({3, 2, false, false}), "Status: Done; 2 could not be erased");
}

} // namespace
} // namespace tessaly
