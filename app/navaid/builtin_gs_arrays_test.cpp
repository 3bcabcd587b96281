/*
 * Checks the built-in glide-slope arrays against reference files and exercises both ways of
 * writing them. The text test needs no files of its own, while the two writing tests work in the
 * fixture's folder under a fixed numeric locale, so results do not depend on the machine's
 * settings. Reference files are read by relative paths, so the tests must run from a directory
 * where `../resources/para` can be reached.
 */
#include "navaid/builtin_gs_arrays.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/text_lines.h"
#include "navaid/array_file_access.h"
#include "navaid/navaid_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Joins lines the way they stand in a file: the last one ends with CR LF too, as the "mine\r\n"
// expectation below shows for `WriteTextLines`.
std::string WithCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    text += line + "\r\n";
  return text;
}

// The destructor removes the folder with everything in it, so no test leaves files behind for the
// next.
class BuiltInGsArraysTest : public ::testing::Test {
protected:
  BuiltInGsArraysTest() : folder_(testing::FreshProgramFolder("builtin_gs")) {}
  ~BuiltInGsArraysTest() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST_F(BuiltInGsArraysTest, PointLocaleGivesTheDeliveredTextsCommaLocaleTheRegionalSet) {
  const std::vector<std::string> null_ref = {
      "CM NULL_REF.GDU", "CO  Null Reference Glide Slope          Course Array",
      "     2    wavelengths    mag    deg",
      " 1 U       0.000     0.169     4.777    1.0000      0.00    0.0000      0.00",
      " 2 U       0.000    -0.169     9.554    0.0000      0.00    1.0000      0.00"};
  EXPECT_EQ(BuiltInGsLines(0, "."), null_ref);
  const char* kInstalled[] = {"NULL_REF.gdu", "SB_REF.gdu", "CAPT_EFF.gdu"};
  for (int index = 0; index < kBuiltInGsArrayCount; ++index) {
    SCOPED_TRACE(index);
    // An unreadable reference file yields "", which can't equal the generated text, so a wrong
    // working directory fails the test instead of passing it.
    EXPECT_EQ(WithCrLf(BuiltInGsLines(index, ".")),
              ReadWholeFile(fs::path("../resources/para/Normal") / kInstalled[index]).value_or(""));
    EXPECT_EQ(
        WithCrLf(BuiltInGsLines(index, ",")),
        ReadWholeFile(fs::path("../resources/para/Regional") / kInstalled[index]).value_or(""));
  }
  EXPECT_EQ(BuiltInGsLines(2, ",")[0], "CM CAPT_EFF.GDU");
  EXPECT_EQ(BuiltInGsFileName(3), "");
  EXPECT_TRUE(BuiltInGsLines(3, ".").empty());
}

TEST_F(BuiltInGsArraysTest, WritesOverTheFileOfAnyCaseAndClearsReadOnly) {
  const ScopedNumericLocale locale(ScopedNumericLocale::Comma());
  const fs::path installed = folder_ / "para" / "CAPT_EFF.gdu";
  ASSERT_TRUE(WriteTextLines(installed, {"old"}).empty());
  // Taking away the write permission for owner, group and others sets up the state that the writer
  // has to clear.
  fs::permissions(installed,
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  ASSERT_TRUE(IsReadOnlyForUser(installed));

  std::string error;
  const fs::path written = WriteBuiltInGsFile(folder_ / "para", 2, error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(written, installed);
  // One entry in the folder proves that "CAPT_EFF.gdu" was overwritten and no "CAPT_EFF.GDU" was
  // put beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "para"), fs::directory_iterator()), 1);
  // The two fallbacks differ, so two failed reads cannot pass as equal texts.
  EXPECT_EQ(ReadWholeFile(installed).value_or(""),
            ReadWholeFile("../resources/para/Regional/CAPT_EFF.gdu").value_or("-"));

  EXPECT_TRUE(WriteBuiltInGsFile(folder_ / "para", 3, error).empty());
  EXPECT_FALSE(error.empty());
}

TEST_F(BuiltInGsArraysTest, DefaultCopiesAreWrittenOnlyWhenMissing) {
  const ScopedNumericLocale locale(ScopedNumericLocale::Point());
  // The existing copy differs from the default name in letter case alone and must still count as
  // present, keeping its own content.
  ASSERT_TRUE(WriteTextLines(folder_ / "para" / "sb_ref_default.TXT", {"mine"}).empty());
  EXPECT_TRUE(WriteDefaultGSArrayFiles(folder_).empty());
  EXPECT_EQ(ReadWholeFile(folder_ / "para" / "sb_ref_default.TXT").value_or(""), "mine\r\n");
  EXPECT_FALSE(fs::exists(folder_ / "para" / "SB_REF_DEFAULT.txt"));
  EXPECT_EQ(ReadWholeFile(folder_ / "para" / "NULL_REF_DEFAULT.txt").value_or(""),
            WithCrLf(BuiltInGsLines(0, ".")));
  EXPECT_EQ(ReadWholeFile(folder_ / "para" / "CAPT_EFF_DEFAULT.txt").value_or(""),
            WithCrLf(BuiltInGsLines(2, ".")));
}

} // namespace
} // namespace tessaly
