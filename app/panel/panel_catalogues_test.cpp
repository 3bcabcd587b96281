/*
 * Runs RebuildCatalogues against real files in a temporary folder and checks the name lists, the
 * counts and the message it returns. Each test lays out a para folder, with backup sets in
 * subfolders where it needs them, and then reads the results from a SharedState or looks names up
 * through the catalogue lookup functions. That state lives as long as the test, so a second
 * rebuild meets what the first one left. The refill tests also look at the files on disk
 * afterwards.
 */
#include "panel/panel_catalogues.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "scenario/files/catalogue_lookup.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

class CatalogueFolder : public ::testing::Test {
protected:
  CatalogueFolder() {
    // The process id and the test's name together keep test processes that run side by side, and
    // the tests within one of them, out of each other's files.
    folder_ = fs::temp_directory_path() /
              ("panel_catalogues_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids get reused, so leftovers of an aborted run could sit under the same name and
    // turn up as extra catalogue entries.
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "para");
  }
  ~CatalogueFolder() override { fs::remove_all(folder_); }

  void Touch(const fs::path& relative) {
    fs::create_directories((folder_ / relative).parent_path());
    std::ofstream(folder_ / relative, std::ios::binary) << "x\r\n";
  }
  std::vector<std::string> Names(const NameCatalogue& catalogue, uint8_t count) {
    std::vector<std::string> names;
    // Catalogues count from 1. The int counter matters: a uint8_t one would wrap from 255 to 0 and
    // never end the loop if count were 255.
    for (int i = 1; i <= count; ++i)
      names.push_back(catalogue[i].Trimmed());
    return names;
  }

  fs::path folder_;
  SharedState state_;
};

TEST_F(CatalogueFolder, SixtyArrayFilesGiveTheFirstFiftyInNameOrder) {
  // Files are made from 159 down to 100, so creation order cannot pass for name order. Even
  // numbers get ARR and odd ones arr; a case-sensitive sort would put ARR102 second instead of
  // arr101. With room for fifty names the last one kept is arr149.
  for (int i = 59; i >= 0; --i)
    Touch(fs::path("para") / ((i % 2 ? "arr" : "ARR") + std::to_string(100 + i) + ".ldu"));
  Touch("para/LPD.LEL");
  EXPECT_EQ(RebuildCatalogues(state_, 0, folder_, true), std::nullopt);
  ASSERT_EQ(state_.bytLocArrayCount, 50);
  EXPECT_EQ(state_.strLocArrayList[1].Trimmed(), "ARR100");
  EXPECT_EQ(state_.strLocArrayList[2].Trimmed(), "arr101");
  EXPECT_EQ(state_.strLocArrayList[50].Trimmed(), "arr149");
  EXPECT_EQ(Names(state_.strLocElementList, state_.bytLocElementCount),
            std::vector<std::string>{"LPD"});
}

TEST_F(CatalogueFolder, LongNamesAreFoundByTheirFirstTwentyCharacters) {
  // The name has 25 letters, A to Y, and its entry keeps the first twenty, A to T. Looking up the
  // full name therefore finds nothing, while the twenty letters match even in lower case.
  Touch("para/ABCDEFGHIJKLMNOPQRSTUVWXY.ldu");
  Touch("para/LPD.lel");
  EXPECT_EQ(RebuildCatalogues(state_, 4, folder_, true), std::nullopt);
  EXPECT_EQ(ConvertArrayToNumerical(state_, 4, "ABCDEFGHIJKLMNOPQRSTUVWXY"), std::nullopt);
  EXPECT_EQ(ConvertArrayToNumerical(state_, 4, "abcdefghijklmnopqrst"), 1);
}

TEST_F(CatalogueFolder, GlideSlopeElementsFollowTheBuiltInPatterns) {
  Touch("para/dipole.GEL");
  Touch("para/NULL_REF.gdu");
  EXPECT_EQ(RebuildCatalogues(state_, 1, folder_, true), std::nullopt);
  EXPECT_EQ(Names(state_.strGsElementList, state_.bytGsElementCount),
            (std::vector<std::string>{"DIPOLE", "GRN-27", "dipole"}));
  // With case and outer blanks ignored, dipole fits both built-in entry 1 and file entry 3; both
  // lookups are expected to give the later one.
  EXPECT_EQ(ConvertElementToNumerical(state_, 1, " dipole "), 3);
  EXPECT_EQ(FindElementIndex(state_, 1, "DIPOLE  "), 3);
  EXPECT_EQ(ConvertArrayToNumerical(state_, 1, "null_ref"), 1);
  // A second rebuild starts again from the two built-in patterns.
  EXPECT_EQ(RebuildCatalogues(state_, 1, folder_, true), std::nullopt);
  EXPECT_EQ(state_.bytGsElementCount, 3);
}

TEST_F(CatalogueFolder, VorTypesReplaceTheLocalizerArraysUntilALocalizerRebuildsThem) {
  Touch("para/lpd_8.ldu");
  Touch("para/LPD.lel");
  // The TACAN file has to be there: the TACAN count checked below is then 0 because kind 3 was not
  // asked for, not because there was nothing to find.
  Touch("para/TCN.tel");
  ASSERT_EQ(RebuildCatalogues(state_, 0, folder_, true), std::nullopt);
  ASSERT_EQ(RebuildCatalogues(state_, 2, folder_, true), std::nullopt);
  EXPECT_EQ(Names(state_.strLocArrayList, state_.bytLocArrayCount),
            (std::vector<std::string>{"Conventional", "Doppler", "Mountain-Top"}));
  // The VOR types sit in the localizer array list, yet looking one up as an array of kind 2 is
  // expected to find nothing.
  EXPECT_EQ(ConvertArrayToNumerical(state_, 2, "Doppler"), std::nullopt);
  EXPECT_EQ(state_.bytTacanElementCount, 0); // only the current kind's catalogues are built
  ASSERT_EQ(RebuildCatalogues(state_, 0, folder_, true), std::nullopt);
  EXPECT_EQ(Names(state_.strLocArrayList, state_.bytLocArrayCount),
            std::vector<std::string>{"lpd_8"});
}

TEST_F(CatalogueFolder, AnEmptyParameterFolderIsRefilledFromTheLocalesSet) {
  for (const char* set : {"Normal", "Regional"}) {
    Touch(fs::path("para") / set / "lpd_8.ldu");
    Touch(fs::path("para") / set / "LPD.lel");
    // The .gdu file carries the name of its set and so marks which of the two was copied; the
    // other two files have the same names in both.
    Touch(fs::path("para") / set / (std::string(set) + ".gdu"));
  }
  for (bool point : {false, true}) {
    SCOPED_TRACE(point ? "point" : "comma");
    // Takes out what the previous pass copied, because a refill needs a folder without files.
    // Subfolders are skipped, so the backup sets survive for the second pass.
    for (const auto& entry : fs::directory_iterator(folder_ / "para"))
      if (entry.is_regular_file())
        fs::remove(entry.path());
    EXPECT_EQ(RebuildCatalogues(state_, 0, folder_, point),
              "Element and Array Files Were Copied From Backup\r\n"
              "Directory. Please Restart Software");
    EXPECT_TRUE(fs::exists(folder_ / "para" / "lpd_8.ldu"));
    EXPECT_EQ(fs::exists(folder_ / "para" / "Normal.gdu"), point);
    EXPECT_EQ(fs::exists(folder_ / "para" / "Regional.gdu"), !point);
  }
}

TEST_F(CatalogueFolder, MissingSetsNameTheSetAndCopyOnlyIntoAnEmptyFolder) {
  struct Case {
    const char* name;
    uint8_t navaid;
    std::vector<const char*> para_files;
    std::vector<const char*> backup_files; // of para/Normal
    const char* message;
  };
  // The wording depends on what is missing and on whether the refill helped. With an empty folder
  // and only LPD.lel in the backup, kind 0 reports its arrays missing, while kind 3 lacks both its
  // sets and names both.
  const Case cases[] = {
      {"localizer arrays, folder not empty",
       0,
       {"LPD.lel"},
       {"lpd_8.ldu"},
       "Localizer Array Files Missing\r\nPlease Reinstall Software"},
      {"localizer arrays, no backup",
       0,
       {},
       {"LPD.lel"},
       "Localizer Array Files Missing\r\nPlease Reinstall Software"},
      {"localizer elements",
       0,
       {"lpd_8.ldu"},
       {"LPD.lel"},
       "Localizer Element Files Missing\r\nPlease Reinstall Software"},
      {"glide-slope arrays",
       1,
       {"LPD.lel"},
       {"NULL_REF.gdu"},
       "Glideslope Array Files Missing\r\nPlease Reinstall Software"},
      {"TACAN arrays, no backup",
       3,
       {},
       {"LPD.lel"},
       "Element and Array Files Missing\r\nPlease Reinstall Software"},
      {"TACAN arrays, folder not empty",
       3,
       {"DIPOLE.tel"},
       {"TACAN.tdu"},
       "TACAN Array Files Missing\r\nPlease Reinstall Software"},
      {"TACAN arrays, copied",
       3,
       {},
       {"TACAN.tdu", "DIPOLE.tel"},
       "TACAN Array Files Were Copied From Backup\r\nDirectory. Please Restart Software"},
      {"TACAN elements",
       3,
       {"TACAN.tdu"},
       {"DIPOLE.tel"},
       "TACAN Element Files Missing\r\nPlease Reinstall Software"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rebuilds para from nothing so that a file copied in one case cannot count as present in the
    // next.
    fs::remove_all(folder_ / "para");
    fs::create_directories(folder_ / "para" / "Normal");
    for (const char* file : c.para_files)
      Touch(fs::path("para") / file);
    for (const char* file : c.backup_files)
      Touch(fs::path("para") / "Normal" / file);
    EXPECT_EQ(RebuildCatalogues(state_, c.navaid, folder_, true), c.message);
    // Where para already held a file, none of the backup may have arrived.
    if (!c.para_files.empty()) {
      for (const char* file : c.backup_files)
        EXPECT_FALSE(fs::exists(folder_ / "para" / file)) << file;
    }
  }
  EXPECT_EQ(RebuildCatalogues(state_, 2, folder_, true), std::nullopt); // VOR needs no file
}

// The refill is a write like any other: a file the user made read-only is kept, and each
// file that could not be copied is named with the system's reason after the message, while
// the rest of the set is still copied.
TEST_F(CatalogueFolder, AFileTheRefillCannotCopyIsNamedWithTheReason) {
  const fs::path para = folder_ / "para";
  const std::string copied_message =
      "Element and Array Files Were Copied From Backup\r\nDirectory. Please Restart Software";
  const std::string cannot_copy = "\r\n\r\nThese files could not be copied:\r\n";
  struct Case {
    const char* name;
    std::vector<const char*> backup_files; // of para/Normal, each holding "backup"
    std::string message;
    std::vector<const char*> copied;
  };
  // In the first two rows the localizer files still arrive, so the message says copied and the
  // failure follows it. In the third the only array file fails, and the message turns to missing.
  const Case cases[] = {
      {"a read-only factory text is kept",
       {"lpd_8.ldu", "LPD.lel", "GS_DEFAULT.txt"},
       copied_message + cannot_copy + "cannot replace \"" + (para / "GS_DEFAULT.txt").string() +
           "\": the file is read-only",
       {"lpd_8.ldu", "LPD.lel"}},
      {"a folder in the way of one file",
       {"lpd_8.ldu", "LPD.lel", "in_the_way.lel"},
       copied_message + cannot_copy + "cannot replace \"" + (para / "in_the_way.lel").string() +
           "\": Is a directory",
       {"lpd_8.ldu", "LPD.lel"}},
      {"nothing could be copied",
       {"in_the_way.ldu"},
       "Localizer Array Files Missing\r\nPlease Reinstall Software" + cannot_copy +
           "cannot replace \"" + (para / "in_the_way.ldu").string() + "\": Is a directory",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(para);
    fs::create_directories(para / "Normal");
    // These directories bear the names of backup files, which blocks the copy. They must not count
    // as files either, or the folder would not be taken as empty.
    fs::create_directories(para / "in_the_way.lel");
    fs::create_directories(para / "in_the_way.ldu");
    // A factory text counts as no file: the folder is still refilled around it.
    std::ofstream(para / "GS_DEFAULT.txt", std::ios::binary) << "user's";
    fs::permissions(para / "GS_DEFAULT.txt", fs::perms::owner_read | fs::perms::group_read);
    for (const char* file : c.backup_files)
      std::ofstream(para / "Normal" / file, std::ios::binary) << "backup";
    EXPECT_EQ(RebuildCatalogues(state_, 0, folder_, true), c.message);
    for (const char* file : c.copied) {
      std::ifstream in(para / file, std::ios::binary);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "backup") << file;
    }
    std::ifstream kept(para / "GS_DEFAULT.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "user's");
    EXPECT_TRUE(fs::is_directory(para / "in_the_way.lel"));
    EXPECT_TRUE(fs::is_directory(para / "in_the_way.ldu"));
    // Makes the file writable again before the folder is cleared, since some systems refuse to
    // delete read-only files.
    fs::permissions(para / "GS_DEFAULT.txt", fs::perms::owner_write, fs::perm_options::add);
  }
}

} // namespace
} // namespace tessaly
