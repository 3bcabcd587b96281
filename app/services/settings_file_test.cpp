/*
 * Runs the settings reader and its writers against real files: the tests put exact bytes into a
 * folder of their own, call the functions, and compare the results and the bytes left behind.
 * Blanks and line ends count, because PreviousMenuUpdate and RemoveRecentFile print numbers with a
 * blank on each side (" 1 ") while the validation writer and the F12 toggle keep untouched lines
 * as they stand. Tests of the two list updates also prepare a SharedState, since the last scenario
 * and both units are written from it.
 */
#include "services/settings_file.h"

#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/text_lines.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder and a fixed numeric locale, which matters because LineByte reads
// numbers by locale. The process id and the test name in the folder name keep test processes that
// run side by side out of each other's files.
class SettingsFileTest : public ::testing::Test {
protected:
  SettingsFileTest() : locale_(ScopedNumericLocale::Point()) {
    folder_ = fs::temp_directory_path() /
              ("settings_file_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was killed leaves its folder behind, and a later process can get the same id, so
    // the folder is emptied before use.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  ~SettingsFileTest() override { fs::remove_all(folder_); }

  // Binary mode passes the line ends through untouched, so a test can spell out CR LF, LF or a
  // bare CR.
  void WriteRaw(const std::string& name, const std::string& bytes) {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }
  std::string ReadRaw(const std::string& name) {
    std::ifstream in(folder_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  void Touch(const fs::path& path) { std::ofstream(path) << "x"; }

  ScopedNumericLocale locale_;
  fs::path folder_;
};

// The two writers differ in when they act and in how they spell an absent last scenario.
// CreateMissingSettingsFile returns early when a file is there and writes a pair of quotes;
// WriteFirstRunSettingsFile replaces the file and writes one blank. Both spellings read back as an
// empty name.
TEST_F(SettingsFileTest, MissingFileAndFirstRunWriteTheirFourLines) {
  bool created = false;
  EXPECT_EQ(CreateMissingSettingsFile(folder_, &created), "");
  EXPECT_TRUE(created);
  EXPECT_EQ(ReadRaw("Veltrane.ini"), "0\r\n\"\"\r\n0\r\n2\r\n");
  EXPECT_EQ(CreateMissingSettingsFile(folder_, &created), "");
  EXPECT_FALSE(created) << "an existing file is kept";

  EXPECT_EQ(WriteFirstRunSettingsFile(folder_, 1), "");
  EXPECT_EQ(ReadRaw("Veltrane.ini"), "0\r\n \r\n1\r\n2\r\n");
  EXPECT_EQ(WriteFirstRunSettingsFile(folder_, 0), "");
  EXPECT_EQ(ReadRaw("Veltrane.ini"), "0\r\n \r\n0\r\n2\r\n");
}

TEST_F(SettingsFileTest, AFolderThatCannotHoldTheFileIsReported) {
  const fs::path missing = folder_ / "no" / "such" / "folder";
  EXPECT_NE(CreateMissingSettingsFile(missing), "");
  // A folder named like the file is no settings file, and cannot be written over even by
  // the superuser.
  fs::create_directory(folder_ / "Veltrane.ini");
  // Starts as true so that the check below shows the flag is cleared on failure too, not merely
  // left alone.
  bool created = true;
  EXPECT_NE(CreateMissingSettingsFile(folder_, &created), "");
  EXPECT_FALSE(created);
}

TEST_F(SettingsFileTest, UnitsAndLastFileFollowTheLinesThatExist) {
  struct Case {
    const char* file;
    uint8_t dist, speed;
    double factor;
    const char *last, *dist_box, *speed_box;
  };
  // The first two files stop after the distance line, so the speed code is worked out as 2 minus
  // the distance code: 2 - 1 = 1 (m/s) for meters, 2 - 0 = 2 (knots) for feet. The third uses bare
  // CR line ends and speed code 7, which is kept as the code but shown with the fallback word
  // km/h.
  const Case cases[] = {
      {"1\r\n\"/a/x.dat\"\r\n/a/x.dat\r\n1\r\n", 1, 1, 3.280839895013123, "/a/x.dat", "meters",
       "m/s"},
      {"0\n\"\"\n0\n", 0, 2, 1.68780986, "", "feet", "knots"},
      {" 0 \r \r 0 \r 7 \r", 0, 7, -1, "", "feet", "km/h"},
      {" 0 \r\n \"/b/y.dat\" \r\n 1 \r\n 3 \r\n0,\"x\",\"y\"\r\n", 1, 3, 0.911344415, "/b/y.dat",
       "meters", "km/h"},
      // Each stored code shows its own word, as the panel's unit box does.
      {"0\r\n \r\n2\r\n2\r\n", 2, 2, 1.68780986, "", "nmi", "knots"},
      {"0\r\n \r\n4\r\n1\r\n", 4, 1, 3.280839895013123, "", "km", "m/s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    WriteRaw("Veltrane.ini", c.file);
    RunSettings run;
    // No unit has the factor -1, so finding it again after code 7 proves that an unknown speed
    // code leaves the factor untouched.
    run.dblSpeedToFtPerSec = -1;
    const UnitsAndLastFile read = ReadUnitsAndLastFile(folder_, run);
    EXPECT_EQ(read.last_file, c.last);
    EXPECT_EQ(run.bytDistUnits, c.dist);
    EXPECT_EQ(run.bytSpeedUnits, c.speed);
    EXPECT_EQ(run.dblSpeedToFtPerSec, c.factor);
    EXPECT_EQ(read.distance_box, c.dist_box);
    EXPECT_EQ(read.speed_box, c.speed_box);
  }
  // The word in the distance line makes LineByte give nothing, and the reader returns before it
  // would derive a speed unit. The last scenario was taken one line earlier and therefore
  // survives.
  WriteRaw("Veltrane.ini", "0\r\n/c.dat\r\nfeet\r\n");
  RunSettings run;
  const UnitsAndLastFile read = ReadUnitsAndLastFile(folder_, run);
  EXPECT_EQ(read.last_file, "/c.dat") << "a unit line that is no number ends the reading";
  EXPECT_FALSE(read.distance_box);
}

TEST_F(SettingsFileTest, PreviousMenuUpdateKeepsFiveNewestAndTheValidationLine) {
  // The name differs from kSettingsFileName in letter case. Reading the result back under this
  // same name shows that the update found the file and rewrote it in place.
  WriteRaw("veltrane.INI",
           "5\r\n\"/1.dat\"\r\n\"/2.dat\"\r\n\"/3.dat\"\r\n\"/4.dat\"\r\n\"/5.dat\"\r\n"
           "/1.dat\r\n1\r\n3\r\n0,\"2010-06-23 10:00:00\",\"2010-06-23 10:00:00\"\r\n");
  SharedState state;
  state.strCurrentDatFile = "/new.dat";
  // Only the distance unit travels from the file into the state. The speed line is written from
  // the state, so 3 must be set here for the file's 3 to come out again.
  state.udtRunSettings.bytSpeedUnits = 3;
  const RecentFilesUpdate update = PreviousMenuUpdate(folder_, "/new.dat", 0, state);
  EXPECT_TRUE(update.acted);
  EXPECT_EQ(update.error, "");
  EXPECT_EQ(state.udtRunSettings.bytDistUnits, 1);
  // The new path goes in front of the five, making six, and the cut to kMaxRecentFiles drops
  // "/5.dat". The validation line is carried over byte for byte.
  EXPECT_EQ(ReadRaw("veltrane.INI"),
            " 5 \r\n\"/new.dat\"\r\n\"/1.dat\"\r\n\"/2.dat\"\r\n\"/3.dat\"\r\n\"/4.dat\"\r\n"
            "/new.dat\r\n 1 \r\n 3 \r\n0,\"2010-06-23 10:00:00\",\"2010-06-23 10:00:00\"\r\n");
  EXPECT_FALSE(fs::exists(folder_ / "Veltrane.ini") && !fs::exists(folder_ / "veltrane.INI"));

  const RecentFilesUpdate again = PreviousMenuUpdate(folder_, "/2.dat", 0, state);
  EXPECT_EQ(again.recent_files.front(), "/new.dat") << "a listed file leaves the list as it is";
  EXPECT_FALSE(PreviousMenuUpdate(folder_, "/plot.pts", 0, state).acted);
}

// A recent file that is gone comes off the list; the other entries, the units and the
// validation line stay as they were.
TEST_F(SettingsFileTest, RemoveRecentFileTakesOnlyThatEntryOff) {
  WriteRaw("Veltrane.ini", "3\r\n\"/a.dat\"\r\n\"/gone.dat\"\r\n\"/c.dat\"\r\n/a.dat\r\n1\r\n3\r\n"
                           "0,\"2010-06-23 10:00:00\",\"2010-06-23 10:00:00\"\r\n");
  SharedState state;
  state.strCurrentDatFile = "/a.dat";
  // RemoveRecentFile reads neither unit into the state. Without these two assignments the state's
  // own values would replace the 1 and the 3 in the file.
  state.udtRunSettings.bytDistUnits = 1;
  state.udtRunSettings.bytSpeedUnits = 3;
  const RecentFilesUpdate update = RemoveRecentFile(folder_, "/gone.dat", state);
  EXPECT_EQ(update.error, "");
  EXPECT_EQ(update.recent_files, (std::vector<std::string>{"/a.dat", "/c.dat"}));
  EXPECT_EQ(ReadRaw("Veltrane.ini"), " 2 \r\n\"/a.dat\"\r\n\"/c.dat\"\r\n/a.dat\r\n 1 \r\n 3 \r\n"
                                     "0,\"2010-06-23 10:00:00\",\"2010-06-23 10:00:00\"\r\n");
}

// Every save passes through the update: a file that already holds its lines is left as it is
// (not replaced by a new file), and a change of any line writes it.
TEST_F(SettingsFileTest, PreviousMenuUpdateWritesOnlyWhatChanged) {
  WriteRaw("Veltrane.ini", "1\r\n\"/a.dat\"\r\n/a.dat\r\n0\r\n2\r\n");
  SharedState state;
  state.strCurrentDatFile = "/a.dat";
  state.udtRunSettings.bytSpeedUnits = 2;
  // This first call does write: the file holds "1", "0" and "2" where the writer prints " 1 ", " 0
  // " and " 2 ", and the comparison is by bytes. Only from here on is the file in the form that a
  // repeated call leaves alone.
  PreviousMenuUpdate(folder_, "/a.dat", 0, state);
  const std::string settled = ReadRaw("Veltrane.ini");
  // Comparing bytes alone could not reveal a needless write, since the same lines would come out
  // again; the inode shows whether the file was replaced.
  const auto inode = [this] {
    struct stat status {};
    ::stat((folder_ / "Veltrane.ini").c_str(), &status);
    return status.st_ino;
  };
  const ino_t before = inode();
  EXPECT_EQ(PreviousMenuUpdate(folder_, "/a.dat", 0, state).error, "");
  EXPECT_EQ(inode(), before) << "the unchanged file was written again";
  EXPECT_EQ(ReadRaw("Veltrane.ini"), settled);

  state.udtRunSettings.bytSpeedUnits = 1;
  PreviousMenuUpdate(folder_, "/a.dat", 0, state);
  EXPECT_NE(ReadRaw("Veltrane.ini"), settled);
  const std::string speed_changed = ReadRaw("Veltrane.ini");
  state.strCurrentDatFile = "/b.dat";
  PreviousMenuUpdate(folder_, "/b.dat", 0, state);
  EXPECT_NE(ReadRaw("Veltrane.ini").find("\"/b.dat\""), std::string::npos);
  EXPECT_NE(ReadRaw("Veltrane.ini"), speed_changed);
}

// The count promises two entries but only one line follows, so reading ends with one entry and no
// units. The rewrite counts the list as it is (" 1 "), writes the state's empty last scenario as
// one blank, and takes both units from the state.
TEST_F(SettingsFileTest, AFileThatCannotBeReadWholeIsRewrittenNotDeleted) {
  WriteRaw("Veltrane.ini", "2\r\n\"/a.dat\"\r\n");
  SharedState state;
  state.udtRunSettings.bytSpeedUnits = 2;
  const RecentFilesUpdate update = PreviousMenuUpdate(folder_, "", 0, state);
  EXPECT_EQ(update.error, "");
  EXPECT_EQ(ReadRaw("Veltrane.ini"), " 1 \r\n\"/a.dat\"\r\n \r\n 0 \r\n 2 \r\n");
}

TEST_F(SettingsFileTest, ALastScenarioWithAQuoteAtAnEndReadsBackAfterTheRewrite) {
  struct Case {
    const char* last_line;
    const char* last_file;
    const char* written;
  };
  // The reader takes one quote off each end that has one, so "" 2 is read as " 2. Written back
  // bare, that name would lose its remaining quote at the next reading; wrapped in quotes it
  // becomes "" 2", which reads as " 2 again. A name without a quote at either end is written bare,
  // even if the file had it quoted.
  const Case cases[] = {
      {"/a/x.dat", "/a/x.dat", "/a/x.dat"},
      {"\"/a/x.dat\"", "/a/x.dat", "/a/x.dat"},
      // Once written unquoted and read as " 2": a quote lost on every save.
      {"\"\" 2", "\" 2", "\"\" 2\""},
      {"/a/x\"\"", "/a/x\"", "\"/a/x\"\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last_line);
    WriteRaw("Veltrane.ini", std::string("0\r\n") + c.last_line + "\r\n0\r\n2\r\n");
    const auto read = ReadSettingsFile(folder_);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->last_file, c.last_file);
    SharedState state;
    state.strCurrentDatFile = read->last_file;
    state.udtRunSettings.bytSpeedUnits = 2;
    EXPECT_EQ(PreviousMenuUpdate(folder_, "", 1, state).error, "");
    EXPECT_EQ(ReadRaw("Veltrane.ini"), std::string(" 0 \r\n") + c.written + "\r\n 0 \r\n 2 \r\n");
    EXPECT_EQ(ReadSettingsFile(folder_)->last_file, c.last_file);
  }
}

// Six names go into a list of five, so "/A.dat" falls off the end. The rows then run in order on
// the same file: "/C.dat" is already listed and does not move to the front, and "/f.DAT" comes
// last because it changes the list. The ending is matched without regard to case but the paths are
// compared exactly, so it counts as new beside "/F.dat" and pushes out "/B.dat".
TEST_F(SettingsFileTest, RecentListKeepsFirstListingOrderAndCase) {
  SharedState state;
  for (const char* name : {"/A.dat", "/B.dat", "/C.dat", "/D.dat", "/E.dat", "/F.dat"})
    PreviousMenuUpdate(folder_, name, 0, state);
  const std::vector<std::string> newest = {"/F.dat", "/E.dat", "/D.dat", "/C.dat", "/B.dat"};
  struct Case {
    const char* name;
    bool acted;
    std::vector<std::string> expected;
  };
  for (const Case& c :
       std::vector<Case>{{"/C.dat", true, newest},
                         {"/plot.pts", false, {}},
                         {"", true, newest},
                         {"/f.DAT", true, {"/f.DAT", "/F.dat", "/E.dat", "/D.dat", "/C.dat"}}}) {
    SCOPED_TRACE(c.name);
    const std::string before = ReadRaw("Veltrane.ini");
    const RecentFilesUpdate update = PreviousMenuUpdate(folder_, c.name, 0, state);
    EXPECT_EQ(update.acted, c.acted);
    EXPECT_EQ(update.recent_files, c.expected);
    if (!c.acted) {
      EXPECT_EQ(ReadRaw("Veltrane.ini"), before);
    }
  }
}

// The blank second entry moves behind the filled ones and is still counted, so N stays 3 and the
// lines after the list keep their places. The speed line changes from 1 to 0 because it comes from
// the state, which was not given the file's value.
TEST_F(SettingsFileTest, RecentCountBeyondTheFilledLinesKeepsEmptySlots) {
  WriteRaw("Veltrane.ini", "3\r\n\"/a.dat\"\r\n\r\n\"/b.dat\"\r\n \r\n2\r\n1\r\n");
  SharedState state;
  const RecentFilesUpdate update = PreviousMenuUpdate(folder_, "", 0, state);
  EXPECT_EQ(update.recent_files, (std::vector<std::string>{"/a.dat", "/b.dat", ""}));
  EXPECT_EQ(update.distance_box, "nmi");
  EXPECT_EQ(ReadRaw("Veltrane.ini"),
            " 3 \r\n\"/a.dat\"\r\n\"/b.dat\"\r\n\"\"\r\n \r\n 2 \r\n 0 \r\n");
}

TEST_F(SettingsFileTest, DistanceBoxShowsTheUnitInForce) {
  struct Case {
    const char* stored;
    uint8_t ignore;
    uint8_t current;
    const char* box;
  };
  // With ignore at 0 the stored code replaces the current one before the box text is made. In the
  // last two rows ignore is 1, so the stored 0 is passed over and the state's 1 or 4 gives the
  // word.
  for (const Case& c : std::vector<Case>{{"0", 0, 1, "feet"},
                                         {"1", 0, 0, "meters"},
                                         {"2", 0, 0, "nmi"},
                                         {"4", 0, 0, "km"},
                                         {"0", 1, 1, "meters"},
                                         {"0", 1, 4, "km"}}) {
    SCOPED_TRACE(std::string(c.stored) + " ignore " + std::to_string(c.ignore));
    WriteRaw("Veltrane.ini", std::string("0\r\n \r\n") + c.stored + "\r\n0\r\n");
    SharedState state;
    state.udtRunSettings.bytDistUnits = c.current;
    EXPECT_EQ(PreviousMenuUpdate(folder_, "", c.ignore, state).distance_box, c.box);
  }
}

// Without a readable N the reader returns empty content at once, so the entry below it is not kept
// either. What is written is an empty list followed by the state's values.
TEST_F(SettingsFileTest, ACountThatIsNoNumberIsRewrittenNotDeleted) {
  WriteRaw("Veltrane.ini", "many\r\n\"/a.dat\"\r\n");
  SharedState state;
  const RecentFilesUpdate update = PreviousMenuUpdate(folder_, "", 0, state);
  EXPECT_TRUE(update.recent_files.empty());
  EXPECT_EQ(ReadRaw("Veltrane.ini"), " 0 \r\n \r\n 0 \r\n 0 \r\n");
}

TEST_F(SettingsFileTest, F12TogglesOnlyTheDistanceLine) {
  // With N = 1 the distance line has index 2 + 1 = 3. It alone loses its blanks, being replaced by
  // a bare digit, while " 2 " and the validation line stay as they were.
  WriteRaw("Veltrane.ini", "1\r\n\"/a.dat\"\r\n/a.dat\r\n 1 \r\n 2 \r\n1,\"a\",\"b\"\r\n");
  DistanceToggle toggle = ToggleDistanceUnit(folder_);
  EXPECT_EQ(toggle.error, "");
  EXPECT_EQ(toggle.old_code, 1);
  EXPECT_EQ(DistanceToggleMessage(toggle.old_code), " Units Changed to feet... Restart Software");
  EXPECT_EQ(ReadRaw("Veltrane.ini"), "1\r\n\"/a.dat\"\r\n/a.dat\r\n0\r\n 2 \r\n1,\"a\",\"b\"\r\n");
  toggle = ToggleDistanceUnit(folder_);
  EXPECT_EQ(DistanceToggleMessage(toggle.old_code), " Units Changed to meters... Restart Software");
  EXPECT_FALSE(fs::exists(folder_ / "ini.tmp"));

  // With N = 0 the distance line would have index 2, but the file has only two lines. Nothing is
  // toggled, no old code is returned, and the message for a missing code is empty.
  WriteRaw("Veltrane.ini", "0\r\n \r\n");
  toggle = ToggleDistanceUnit(folder_);
  EXPECT_FALSE(toggle.old_code);
  EXPECT_EQ(DistanceToggleMessage(toggle.old_code), "");
  fs::remove(folder_ / "Veltrane.ini");
  EXPECT_NE(ToggleDistanceUnit(folder_).error, "");
}

// A settings write that cannot go through (here its temporary file cannot be made, as on a
// full disk) names the settings file the user knows and leaves it as it was.
TEST_F(SettingsFileTest, AFailedSettingsWriteNamesTheSettingsFile) {
  const std::string settings = "1\r\n\"/a.dat\"\r\n/a.dat\r\n 1 \r\n 2 \r\n1,\"a\",\"b\"\r\n";
  struct Case {
    const char* what;
    const char* temporary;
    std::function<std::string()> write;
  };
  const Case cases[] = {
      {"F12", "ini.tmp", [this] { return ToggleDistanceUnit(folder_).error; }},
      {"validation line", "Veltrane.tmp", [this] { return WriteValidationLine(folder_, 0, 0, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each writer starts from the same complete file, so the final comparison shows that the
    // failed write left every byte in place.
    WriteRaw("Veltrane.ini", settings);
    fs::create_directory(folder_ / c.temporary); // what stands in the way of the temporary
    const std::string error = c.write();
    fs::remove(folder_ / c.temporary);
    EXPECT_NE(error.find("Veltrane.ini"), std::string::npos) << error;
    EXPECT_EQ(error.find(".tmp"), std::string::npos) << error;
    EXPECT_EQ(ReadRaw("Veltrane.ini"), settings);
  }
}

TEST_F(SettingsFileTest, ValidationNeededFromTheLastLineAndTheFileDays) {
  const fs::path program = folder_ / "Tessaly";
  const fs::path library = folder_ / "libLanvik.so";
  Touch(program);
  Touch(library);
  // Today is taken from the file's own stamp rather than from the clock, because ValidationNeeded
  // compares the recorded days with the file times.
  const std::time_t now = *FileModificationTime(program);
  const CalendarDay today = LocalCalendarDay(now);
  char old_form[32];
  // A time of 11:59 PM will hardly match the file's own, so the row that uses this text passes
  // only if the calendar day alone is compared.
  std::snprintf(old_form, sizeof old_form, "%d/%d/%d 11:59:00 PM", today.month, today.day,
                today.year);
  struct Case {
    std::string file;
    bool needed;
    bool error;
  };
  // Rows are grouped by outcome: needed, not needed, or failed. The recorded stamp three days back
  // is well clear of the current calendar day. In the row with count 3 the validation line would
  // have index 4 + 3 = 7, but the file has three lines, fewer than the seven that must come before
  // it, so the check fails instead of asking for a validation. "someday" fits none of the date
  // forms and fails as well.
  const Case cases[] = {
      {"", true, false}, // no settings file
      {"\r\n", true, false},
      {"0\r\n \r\n0\r\n2\r\n", true, false},
      {"0\r\n \r\n0\r\n2\r\n" + FormatValidationLine(0, now - 3600 * 0, now) + "\r\n", false,
       false},
      {"0\r\n \r\n0\r\n2\r\n0,\"" + std::string(old_form) + "\",\"" + old_form + "\"\r\n", false,
       false},
      {"0\r\n \r\n0\r\n2\r\n" + FormatValidationLine(1, now, now) + "\r\n", true, false},
      {"0\r\n \r\n0\r\n2\r\n" + FormatValidationLine(0, now - 3 * 86400, now) + "\r\n", true,
       false},
      {"3\r\n\"/a.dat\"\r\n\"/b.dat\"\r\n", false, true},
      {"0\r\n \r\n0\r\n2\r\n0,\"someday\",\"x\"\r\n", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    fs::remove(folder_ / "Veltrane.ini");
    if (!c.file.empty())
      WriteRaw("Veltrane.ini", c.file);
    const ValidationCheck check = ValidationNeeded(folder_, program, library);
    EXPECT_EQ(check.needed, c.needed);
    EXPECT_EQ(!check.error.empty(), c.error) << check.error;
    if (c.error) {
      // Searching backwards from position 0 can match only at the very start, so a result of 0
      // means that the message begins with this text.
      EXPECT_EQ(
          check.error.rfind("Error Encountered While Checking for Dates of DLL and EXE: \n", 0),
          0u);
    }
  }
  // Both file times are read before the settings file is opened, so a missing library fails the
  // check whatever the settings say.
  fs::remove(library);
  EXPECT_NE(ValidationNeeded(folder_, program, library).error, "");
}

TEST_F(SettingsFileTest, ValidationWriterKeepsTheSettingsAndReplacesTheLine) {
  WriteRaw("Veltrane.ini", "1\r\n\"/a.dat\"\r\n/a.dat\r\n 1 \r\n 2 \r\n1,\"old\",\"old\"\r\n");
  EXPECT_EQ(WriteValidationLine(folder_, 0, 0, 0), "");
  const auto lines = ReadTextLines(folder_ / "Veltrane.ini");
  // One recent file gives 1 + 4 kept lines plus the validation line, six in all, which shows that
  // the old line was replaced and not followed by a second one. The " 1 " keeps its blanks because
  // kept lines are copied, not printed again.
  ASSERT_EQ(lines->size(), 6u);
  EXPECT_EQ((*lines)[3], " 1 ");
  EXPECT_EQ((*lines)[5], FormatValidationLine(0, 0, 0));
  EXPECT_EQ(ParseStoredDate("2010-06-23 14:05:00"), (CalendarDay{2010, 6, 23}));
  EXPECT_EQ(ParseStoredDate("6/23/2010 2:05:00 PM"), (CalendarDay{2010, 6, 23}));
  EXPECT_FALSE(ParseStoredDate("yesterday"));
}

TEST_F(SettingsFileTest, ValidationWriterSuppliesOnlyTheLinesThatAreMissing) {
  struct Case {
    const char* name;
    const char* before;     // the settings file, nullptr for none
    const char* kept_lines; // what comes before the new validation line
  };
  // Take the list cut short: the count says 3 but one entry follows, so the count becomes 1, and a
  // quoted empty name, feet and then knots are added. A missing speed line follows the distance
  // line, 2 for feet and 1 for meters. A first line that is not a number gives the four default
  // lines, and the entry below it is dropped.
  const Case cases[] = {
      {"older file without a speed line, feet",
       "2\r\n\"/r/a.dat\"\r\n\"/r/b.dat\"\r\n/r/a.dat\r\n 0 \r\n",
       "2\r\n\"/r/a.dat\"\r\n\"/r/b.dat\"\r\n/r/a.dat\r\n 0 \r\n2\r\n"},
      {"older file without a speed line, meters", "1\n\"/r/a.dat\"\n/r/a.dat\n1\n",
       "1\r\n\"/r/a.dat\"\r\n/r/a.dat\r\n1\r\n1\r\n"},
      {"no unit lines", "1\r\n\"/r/a.dat\"\r\n/r/a.dat\r\n",
       "1\r\n\"/r/a.dat\"\r\n/r/a.dat\r\n0\r\n2\r\n"},
      {"recent list cut short", "3\r\n\"/r/a.dat\"\r\n", "1\r\n\"/r/a.dat\"\r\n\"\"\r\n0\r\n2\r\n"},
      {"old validation line replaced", "0\r\n \r\n1\r\n3\r\n1,\"a\",\"b\"\r\n",
       "0\r\n \r\n1\r\n3\r\n"},
      {"first line not a number", "many\r\n\"/r/a.dat\"\r\n", "0\r\n\"\"\r\n0\r\n2\r\n"},
      {"empty file", "", "0\r\n\"\"\r\n0\r\n2\r\n"},
      {"no file", nullptr, "0\r\n\"\"\r\n0\r\n2\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(folder_ / "Veltrane.ini");
    // A null pointer leaves the folder without a settings file, whereas an empty string creates
    // one of zero bytes; both end in the default lines.
    if (c.before != nullptr)
      WriteRaw("Veltrane.ini", c.before);
    ASSERT_EQ(WriteValidationLine(folder_, 1, 0, 0), "");
    // The expected line comes from the same formatter, because time 0 is written as local time and
    // its text depends on the time zone of the machine.
    EXPECT_EQ(ReadRaw("Veltrane.ini"),
              std::string(c.kept_lines) + FormatValidationLine(1, 0, 0) + "\r\n");
    EXPECT_FALSE(fs::exists(folder_ / "Veltrane.tmp"));
  }
}

} // namespace
} // namespace tessaly
