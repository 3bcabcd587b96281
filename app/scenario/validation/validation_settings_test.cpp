/*
 * Checks the validation flag and line against a real settings file in a temporary folder. Tests
 * write the file as a list of lines, call the read or write function, and compare the returned
 * value or all the lines afterwards. Whole files are compared so that a change to neighbouring
 * lines shows up too.
 */
#include "scenario/validation/validation_settings.h"

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "common/text_lines.h"
#include "services/settings_file.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

class ValidationSettingsTest : public ::testing::Test {
protected:
  ValidationSettingsTest() {
    folder_ = fs::temp_directory_path() / ("validation_settings_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  ~ValidationSettingsTest() override { fs::remove_all(folder_); }

  // Has to be the path that SettingsFilePath gives for the folder, as the tests prepare and
  // inspect the file here.
  fs::path Settings() const { return folder_ / "Veltrane.ini"; }
  // value() throws when the file cannot be read, so a missing file fails the test instead of
  // passing as an empty list.
  std::vector<std::string> Lines() const { return ReadTextLines(Settings()).value(); }

  fs::path folder_;
  const ValidatedFileTimes times_{1'000'000'000, 1'100'000'000};
};

TEST_F(ValidationSettingsTest, FlagReadFromTheValidationLine) {
  struct Case {
    std::vector<std::string> lines;
    uint8_t flag;
  };
  // In the first row the count is 1, so the flag is at index 1 + 1 + 3 = 5. The row announcing 2
  // entries needs index 6 but has only 5 lines, so its last "0" is not taken for the flag.
  const Case cases[] = {
      {{"1", "\"/d/a.dat\"", "/d/a.dat", "0", "2", "0,\"x\",\"y\""}, 0},
      {{"0", "\"\"", "0", "2", "1,\"x\",\"y\""}, 1},
      {{"0", "\"\"", "0", "2"}, 1},              // no validation line yet: due
      {{"2", "\"/d/a.dat\"", "0", "2", "0"}, 1}, // fewer lines than line 1 announces
      {{"", "0,\"x\",\"y\""}, 1},                // empty count line
  };
  for (const Case& c : cases) {
    WriteTextLines(Settings(), c.lines);
    EXPECT_EQ(ReadValidateAtStartup(folder_, times_), c.flag) << c.lines.front();
  }
}

TEST_F(ValidationSettingsTest, AMissingFileIsCreatedDueAndReadAsZero) {
  // The return value and the file differ on purpose: 0 now, while the line written holds flag 1
  // for the next start.
  EXPECT_EQ(ReadValidateAtStartup(folder_, times_), 0);
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{"0", "\"\"", "0", "2",
                                      FormatValidationLine(1, times_.program, times_.library)}));
}

TEST_F(ValidationSettingsTest, ResultReplacesTheValidationLine) {
  // The line "rest" after the validation line is absent from the expected result: the file ends
  // with the validation line.
  WriteTextLines(Settings(), {"1", "\"/d/a.dat\"", "/d/a.dat", "1", "1", "1,\"x\",\"y\"", "rest"});
  EXPECT_EQ(WriteValidationResult(folder_, 0, times_), "");
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{"1", "\"/d/a.dat\"", "/d/a.dat", "1", "1",
                                      FormatValidationLine(0, times_.program, times_.library)}));
}

TEST_F(ValidationSettingsTest, EmptyFirstLineIsKeptAndTheValidationStaysDue) {
  WriteTextLines(Settings(), {"", "\"/d/a.dat\"", "stale"});
  // Flag 0 is passed but 1 is expected in the file, because an empty first line overrides the
  // verdict.
  WriteValidationResult(folder_, 0, times_);
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{"", "\"\"", "0", "2",
                                      FormatValidationLine(1, times_.program, times_.library)}));
}

TEST_F(ValidationSettingsTest, AMissingFileIsNotWrittenOnClosing) {
  EXPECT_EQ(WriteValidationResult(folder_, 0, times_), "");
  EXPECT_FALSE(fs::exists(Settings()));
}

// The verdict that cannot be recorded is said, with the file and the system's reason; the
// file the user marked read-only stays as it was, whichever of the two forms it has.
TEST_F(ValidationSettingsTest, AReadOnlyFileIsLeftAndTheFailureNamed) {
  // The two forms take different write paths: the first has its validation line replaced, the
  // second is rebuilt from the default lines.
  for (const std::vector<std::string>& lines :
       {std::vector<std::string>{"0", "\"\"", "0", "2", "1,\"x\",\"y\""},
        std::vector<std::string>{"", "\"\"", "0"}}) {
    SCOPED_TRACE(lines.front());
    // The file of the previous pass is removed so that each form starts from a new, writable one.
    fs::remove(Settings());
    WriteTextLines(Settings(), lines);
    fs::permissions(Settings(), fs::perms::owner_read);
    EXPECT_EQ(WriteValidationResult(folder_, 0, times_),
              "cannot replace \"" + Settings().string() + "\": the file is read-only");
    EXPECT_EQ(Lines(), lines);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1)
        << "no temporary file is left";
    fs::permissions(Settings(), fs::perms::owner_all);
  }
}

} // namespace
} // namespace tessaly
