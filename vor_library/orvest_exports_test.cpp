// Loads libOrvest.so by name, as the main program does, and drives a run through its
// three exports.
#include <chrono>
#include <dlfcn.h>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "sarovan/navaid_exports.h"
#include "test_support.h"

namespace {

using orvest_test::read_bytes;
using orvest_test::ScratchFolder;
using orvest_test::testdata;

class OrvestLibrary : public testing::Test {
protected:
  void SetUp() override {
    // As the main program does: the library by its name, from the program's own folder.
    const std::filesystem::path library =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "libOrvest.so";
    handle_ = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle_, nullptr) << dlerror();
    start_ = reinterpret_cast<VORCalc_Start_fn>(dlsym(handle_, "VORCalc_Start"));
    stop_ = reinterpret_cast<VORCalc_Stop_fn>(dlsym(handle_, "VORCalc_Stop"));
    progress_ = reinterpret_cast<VORCalc_GetProgress_fn>(dlsym(handle_, "VORCalc_GetProgress"));
    ASSERT_NE(start_, nullptr);
    ASSERT_NE(stop_, nullptr);
    ASSERT_NE(progress_, nullptr);
  }
  void TearDown() override {
    if (handle_ != nullptr)
      dlclose(handle_);
  }

  // Polls as the host does until the run leaves the running state.
  int wait_for_end(int& percent) {
    for (int attempt = 0; attempt < 6000; ++attempt) {
      const int state = progress_(&percent);
      if (state != RUN_STATE_RUNNING)
        return state;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return RUN_STATE_RUNNING;
  }

  void* handle_ = nullptr;
  VORCalc_Start_fn start_ = nullptr;
  VORCalc_Stop_fn stop_ = nullptr;
  VORCalc_GetProgress_fn progress_ = nullptr;
};

TEST_F(OrvestLibrary, ExportsOnlyTheThreeEntryPoints) {
  // Internal names stay hidden behind the export boundary.
  EXPECT_EQ(dlsym(handle_, "_ZN6orvest13RunControllerD1Ev"), nullptr);
  EXPECT_EQ(dlsym(handle_, "_ZN6orvest4sincEd"), nullptr);
}

TEST_F(OrvestLibrary, IdleAfterLoadThenRunsToFinishedWithItsFiles) {
  int percent = -1;
  EXPECT_EQ(progress_(&percent), RUN_STATE_IDLE);
  EXPECT_EQ(percent, 0);

  ScratchFolder folder;
  orvest_test::copy_fixture("orbit_radial.dat", folder.path(), "orbit_radial.dat");
  // The folder without a trailing separator gets one.
  ASSERT_EQ(start_("orbit_radial", folder.path().c_str()), VOR_START_OK);
  EXPECT_EQ(wait_for_end(percent), RUN_STATE_FINISHED);
  EXPECT_EQ(percent, 100);
  EXPECT_EQ(read_bytes(folder.path() / "orbit_radial.prn"),
            read_bytes(testdata("orbit_radial.prn")));
  EXPECT_EQ(read_bytes(folder.path() / "orbit_radial.TXT"),
            read_bytes(testdata("orbit_radial.TXT")));

  // A stop after the end changes nothing; the next start clears it.
  stop_();
  EXPECT_EQ(progress_(&percent), RUN_STATE_FINISHED);
  ASSERT_EQ(start_("orbit_radial", folder.path().c_str()), VOR_START_OK);
  EXPECT_EQ(wait_for_end(percent), RUN_STATE_FINISHED);
}

TEST_F(OrvestLibrary, MissingInputEndsWithErrorAndAThreeLineListing) {
  ScratchFolder folder;
  const std::string folder_argument = folder.folder_argument();
  ASSERT_EQ(start_("absent", folder_argument.c_str()), VOR_START_OK);
  int percent = -1;
  EXPECT_EQ(wait_for_end(percent), RUN_STATE_FINISHED_WITH_ERROR);
  EXPECT_EQ(percent, 0);
  const std::string expected = orvest_test::substitute(read_bytes(testdata("missing_dat.prn")),
                                                       "input", folder_argument + "absent.dat");
  EXPECT_EQ(read_bytes(folder.path() / "absent.prn"), expected);
}

TEST_F(OrvestLibrary, FolderThatDoesNotExistLeavesNoTrace) {
  ScratchFolder folder;
  const std::filesystem::path missing = folder.path() / "no such folder";
  ASSERT_EQ(start_("run", missing.c_str()), VOR_START_OK);
  int percent = -1;
  EXPECT_EQ(wait_for_end(percent), RUN_STATE_FINISHED_WITH_ERROR);
  EXPECT_FALSE(std::filesystem::exists(missing));
}

} // namespace
