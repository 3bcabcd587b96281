// Whole runs with scatterers, through the command loop.
#include <gtest/gtest.h>

#include "test_support.h"

namespace lanvik {
namespace {

// Puts the track file into the run's folder before the start, since the input has its "{folder}"
// marks replaced by that same folder. `file_stores` chooses whether the work stores are forced
// into scratch files.
test::RunOutcome run_site(const test::TempFolder& folder, bool file_stores) {
  test::write_file(folder.path() / "taxi.trk", test::read_fixture("scat_taxi.trk"));
  RunOptions options;
  options.force_file_work_stores = file_stores;
  return test::run_input(
      folder, "site",
      test::with_folder(test::read_fixture("scat_site.dat"), folder.path().string()), options);
}

TEST(ScattererRun, PlatesWiresAndAMovingGroupRunToTheEnd) {
  test::TempFolder memory_folder, file_folder;
  const test::RunOutcome memory = run_site(memory_folder, false);
  const test::RunOutcome file = run_site(file_folder, true);
  for (const test::RunOutcome* run : {&memory, &file}) {
    EXPECT_EQ(run->start_result, 0);
    EXPECT_EQ(run->state, 2) << run->listing;
    EXPECT_EQ(run->percent, 100);
    EXPECT_NE(run->listing.find("\r\nTotal Fields\r\n"), std::string::npos);
    EXPECT_NE(run->listing.find("End of Run.\r\n"), std::string::npos);
    EXPECT_EQ(run->listing.find("ERROR!"), std::string::npos) << run->listing;
  }
  // Where the stores live must not change a single byte of the results. The two folders have
  // different names, so this also fails if a folder's path gets into the listing.
  EXPECT_EQ(memory.listing, file.listing);
  EXPECT_EQ(test::read_file(memory_folder.path() / "scratch" / "site.fld"),
            test::read_file(file_folder.path() / "scratch" / "site.fld"));
  // Checked on the run with forced file stores, after its controller has gone out of scope in
  // run_input.
  for (const char* work_file : {"flight.tmp", "fields.tmp", "fields1.tmp", "dynscat.tmp"})
    EXPECT_FALSE(std::filesystem::exists(file_folder.path() / "scratch" / work_file)) << work_file;
}

} // namespace
} // namespace lanvik
