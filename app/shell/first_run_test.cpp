/*
 * Runs the first-start functions on real files and compares the folders, counts and message texts
 * they leave. The fixture gives each test an empty folder under the system's temporary one, which
 * Write fills and Read looks into, and which serves as program folder or holds both it and a
 * made-up installation. One test starts from the sets the build put beside the program. Further
 * tests cover the small settings files, the command line, the startup defaults and the disk space
 * limit.
 */
#include "shell/first_run.h"

#include <fstream>
#include <set>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "shell/command_line.h"
#include "shell/main_defaults.h"
#include "shell/other_ini.h"
#include "shell/recent_updates.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Owns one folder for each test, made in the constructor and removed in the destructor. Paths
// given to Write and Read are relative to it.
class ProgramFolderTest : public ::testing::Test {
protected:
  ProgramFolderTest() {
    // The process id and the test's name keep tests that run at the same time in separate folders.
    folder_ = fs::temp_directory_path() /
              ("first_run_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier process with the same id may have left, so that the test starts
    // empty.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  ~ProgramFolderTest() override {
    std::error_code ignored;
    // Entries cannot be removed from a folder without write and search rights, so the owner gets
    // them back first. A failure here is passed over.
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(folder_);
  }
  void Write(const fs::path& relative, const std::string& bytes) {
    fs::create_directories((folder_ / relative).parent_path());
    // Binary mode keeps "\r\n" as written. The stream is a temporary, closed at the end of the
    // statement, so the bytes are in the file before the code under test reads it.
    std::ofstream(folder_ / relative, std::ios::binary) << bytes;
  }
  std::string Read(const fs::path& relative) {
    // A file that does not exist reads as an empty string, so absence has to be checked with
    // fs::exists.
    std::ifstream in(folder_ / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  fs::path folder_;
};

TEST_F(ProgramFolderTest, CopiesTheSetOfTheDecimalSeparator) {
  Write("para/Normal/a.gdu", "0.5");
  Write("para/Normal/b.lel", "1.0");
  Write("para/Regional/a.gdu", "0,5");
  // Set and target are the same folder here: the sources lie in para/Normal, a subfolder, which
  // does not keep para from counting as empty.
  FileSetCopy point = CopyFileSet(folder_, "para", "para", true);
  EXPECT_TRUE(point.attempted);
  EXPECT_EQ(point.copied, 2);
  EXPECT_EQ(Read("para/a.gdu"), "0.5");
  EXPECT_EQ(FileSetCopyMessage(point, "Para"),
            "2 Para Files copied from\n" + (folder_ / "para" / "Normal").string());

  // Both copies must go first; with either still in para the second copy would not be attempted.
  fs::remove(folder_ / "para/a.gdu");
  fs::remove(folder_ / "para/b.lel");
  const FileSetCopy comma = CopyFileSet(folder_, "para", "para", false);
  // Regional holds a.gdu only, so a count of 1 also shows that nothing came from Normal.
  EXPECT_EQ(comma.copied, 1);
  EXPECT_EQ(Read("para/a.gdu"), "0,5");

  // A folder that holds a file already is left as it is; subfolders do not count.
  const FileSetCopy again = CopyFileSet(folder_, "para", "para", true);
  EXPECT_FALSE(again.attempted);
  fs::create_directories(folder_ / "Validation/Normal");
  const FileSetCopy empty = CopyFileSet(folder_, "Validation", "Validation", true);
  EXPECT_TRUE(empty.attempted) << "only subfolders in Validation";
  // The first 28 characters end within "from"; the source path after them is left out of the
  // comparison.
  EXPECT_EQ(FileSetCopyMessage(empty, "Validation").substr(0, 28), "0 Validation Files copied fr");
}

TEST_F(ProgramFolderTest, AFileThatCannotBeCopiedIsNotCountedButNamed) {
  Write("para/Normal/a.gdu", "x");
  Write("para/Normal/locked.gdu", "x");
  // A folder in the way of the copy: no file can take its place, whoever copies.
  fs::create_directories(folder_ / "para/locked.gdu");
  // para holds only the folders Normal and locked.gdu at this point, so the copy is attempted.
  const FileSetCopy copy = CopyFileSet(folder_, "para", "para", true);
  EXPECT_EQ(copy.copied, 1);
  ASSERT_EQ(copy.failed.size(), 1u);
  // The newline in the searched text ties the name to the line straight after the heading.
  EXPECT_NE(FileSetCopyMessage(copy, "Para").find("could not be copied:\nlocked.gdu"),
            std::string::npos);
}

// What the user is shown for a file that could not be copied: its name and what the
// system said, while the rest of the set is still copied.
TEST_F(ProgramFolderTest, AFileThatCannotBeCopiedIsShownWithTheSystemsReason) {
  struct Case {
    const char* name;
    std::vector<std::string> in_the_way; // made before the copy: "dir/" a folder, else a
                                         // read-only file holding "user's"
    bool attempted;
    int copied;
    std::vector<std::string> failure_lines; // the message's lines after the header
  };
  const fs::path para = folder_ / "para";
  // Ending of the temporary copy looked for at the end of each case. It has to match the one the
  // copying uses, or that check proves nothing.
  const std::string tmp = ".tmp-" + std::to_string(::getpid());
  // The failure lines are compared as one text, so they depend on a.gdu being handled before b.lel
  // and on the system's own English wording of the errors.
  const Case cases[] = {
      {"every file copied", {}, true, 2, {}},
      {"a folder in the way of one file",
       {"para/b.lel/"},
       true,
       1,
       {"b.lel (cannot replace \"" + (para / "b.lel").string() + "\": Is a directory)"}},
      {"a file where the target folder should be",
       {"para"},
       true,
       0,
       {"a.gdu (cannot create \"" + (para / "a.gdu").string() + "\": Not a directory)",
        "b.lel (cannot create \"" + (para / "b.lel").string() + "\": Not a directory)"}},
      // A folder that holds any file is never copied into: the user's file is kept.
      {"a read-only file in the target", {"para/a.gdu"}, false, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case rebuilds the folder from nothing, so no file or read-only mark of the case before
    // remains.
    fs::remove_all(folder_);
    Write("set/Normal/a.gdu", "0.5");
    Write("set/Normal/b.lel", "1.0");
    for (const std::string& path : c.in_the_way) {
      // The closing slash alone decides between folder and file. "para" without one becomes a file
      // where the target folder belongs, so both copies fail with "Not a directory".
      if (path.back() == '/') {
        fs::create_directories(folder_ / path);
      } else {
        Write(path, "user's");
        // Replaces the permissions with read for the owner, so the content can still be compared
        // after the copy.
        fs::permissions(folder_ / path, fs::perms::owner_read);
      }
    }
    const FileSetCopy copy = CopyFileSet(folder_, "set", "para", true);
    EXPECT_EQ(copy.attempted, c.attempted);
    EXPECT_EQ(copy.copied, c.copied);
    std::string expected = std::to_string(c.copied) + " Para Files copied from\n" +
                           (folder_ / "set" / "Normal").string();
    if (!c.failure_lines.empty())
      expected += "\n\nThese files could not be copied:";
    for (const std::string& line : c.failure_lines)
      expected += "\n" + line;
    EXPECT_EQ(FileSetCopyMessage(copy, "Para"), expected);
    // Whatever the copy did, the files that stood in the way must still hold the user's bytes.
    for (const std::string& path : c.in_the_way) {
      if (path.back() != '/') {
        EXPECT_EQ(Read(path), "user's") << path;
      }
    }
    if (c.copied == 2) {
      // "0.51.0" is "0.5" from a.gdu followed by "1.0" from b.lel.
      EXPECT_EQ(Read("para/a.gdu") + Read("para/b.lel"), "0.51.0");
    }
    EXPECT_FALSE(fs::exists(para / ("a.gdu" + tmp)));
  }
}

TEST_F(ProgramFolderTest, ChoosesAndFillsTheProgramFolder) {
  EXPECT_EQ(ChooseProgramFolder(folder_, "/override", "/xdg", "/home/u"), "/override");
  EXPECT_EQ(ChooseProgramFolder(folder_, "", "/xdg", "/home/u"), folder_);
  // /proc/1 serves as an executable's folder that an ordinary user cannot write to, so the choice
  // moves on to the data folder.
  EXPECT_EQ(ChooseProgramFolder("/proc/1", "", "/xdg", "/home/u"), "/xdg/sarovan");
  EXPECT_EQ(ChooseProgramFolder("/proc/1", "", "", "/home/u"), "/home/u/.local/share/sarovan");

  // The installation is left incomplete on purpose: para has no Regional and Validation no Normal,
  // and filling must pass over both without reporting a problem.
  Write("install/para/Normal/a.gdu", "x");
  Write("install/Validation/Regional/c.dat", "y");
  Write("install/Examples/Normal/e.dat", "e");
  Write("install/HelpData/Tutorials/BindCycle/Frame1.gif", "z");
  Write("install/Graphics/ArrowUp.ico", "i");
  Write("install/textures/runway.bmp", "t");
  const fs::path data = folder_ / "data";
  // The data folder does not exist yet, so this also covers its creation.
  EXPECT_TRUE(FillProgramFolder(data, folder_ / "install").empty());
  EXPECT_EQ(Read("data/para/Normal/a.gdu"), "x");
  EXPECT_EQ(Read("data/Validation/Regional/c.dat"), "y");
  EXPECT_FALSE(fs::exists(data / "Examples")) << "the example sets stay beside the program";
  EXPECT_EQ(Read("data/HelpData/Tutorials/BindCycle/Frame1.gif"), "z");
  EXPECT_EQ(Read("data/Graphics/ArrowUp.ico"), "i");
  EXPECT_EQ(Read("data/textures/runway.bmp"), "t");

  // The first start copies the locale's examples from the installed set and names it.
  const FileSetCopy examples =
      CopyFileSet(data, kExampleSet, kExampleSet, true, folder_ / "install");
  EXPECT_EQ(examples.copied, 1);
  EXPECT_EQ(examples.source_folder, folder_ / "install" / "Examples" / "Normal");
  EXPECT_EQ(Read("data/Examples/e.dat"), "e");
  // The files of the variant folder land directly in the target, without a Normal level between.
  EXPECT_FALSE(fs::exists(data / "Examples" / "Normal"));
  // data/para/Normal exists as well by now, but the named installation is used as the source, and
  // the message must say so.
  const FileSetCopy para = CopyFileSet(data, kParameterSet, "para", true, folder_ / "install");
  EXPECT_EQ(FileSetCopyMessage(para, "Para"),
            "1 Para Files copied from\n" + (folder_ / "install" / "para" / "Normal").string());

  // Made in lower case beforehand, as filling made para, so that the working folders have to take
  // over both instead of making a second one.
  fs::create_directories(folder_ / "data/scratch");
  EXPECT_TRUE(CreateWorkingFolders(data).empty());
  for (const char* name : {"Data", "Para", "Temp", "Validation"})
    EXPECT_TRUE(fs::is_directory(data / name) || fs::is_directory(data / "para")) << name;
  EXPECT_FALSE(fs::exists(data / "Scratch")) << "scratch exists in another letter case";
  EXPECT_FALSE(fs::exists(data / "Para")) << "para exists in another letter case";
  // The parent is missing and only one level is created at a time, so each working folder fails
  // and is reported.
  EXPECT_FALSE(CreateWorkingFolders(folder_ / "missing" / "deeper").empty());
}

// The sets the build puts beside the program: a new program folder gets them, and the
// first start copies the seven files of the locale's set into para.
TEST_F(ProgramFolderTest, FillsFromTheShippedSetsBesideTheProgram) {
  const fs::path program = folder_ / "program";
  // Everything below reads from the filled folder, so the test stops here when filling failed.
  ASSERT_TRUE(FillProgramFolder(program, TESSALY_INSTALL_FOLDER).empty());
  for (const char* page : {"ComplexFace/Frame7.gif", "BindCycle/Frame5.gif"})
    EXPECT_TRUE(fs::is_regular_file(program / kTutorialPages / page)) << page;
  for (const char* cursor : {"ArrowUp.ico", "ArrowDownLeft.ico", "CenterCross.ico"})
    EXPECT_TRUE(fs::is_regular_file(program / kCursorImages / cursor)) << cursor;
  EXPECT_TRUE(fs::is_regular_file(program / kTextureImages / "runway.bmp"));
  const std::set<std::string> shipped = {"CAPT_EFF.gdu", "DIPOLE.tel", "LPD.lel",  "NULL_REF.gdu",
                                         "SB_REF.gdu",   "TACAN.tdu",  "lpd_8.ldu"};
  // The order matters: the comma set comes second and stays in para for the check of NULL_REF.gdu
  // after the loop.
  for (const bool point : {true, false}) {
    SCOPED_TRACE(point ? "point locale" : "comma locale");
    // Without this the second round would find files in para and copy nothing. In the first round
    // there is nothing to remove, which fs::remove does not treat as an error.
    for (const std::string& name : shipped)
      fs::remove(program / "para" / name);
    const FileSetCopy copy = CopyFileSet(program, kParameterSet, "para", point);
    EXPECT_EQ(copy.source_folder, program / "para" / (point ? "Normal" : "Regional"));
    EXPECT_EQ(copy.copied, 7);
    EXPECT_TRUE(copy.failed.empty());
    std::set<std::string> copied;
    // Only regular files are gathered, since Normal and Regional lie in the same folder. Comparing
    // whole sets also catches a file too many.
    for (const auto& entry : fs::directory_iterator(program / "para"))
      if (entry.is_regular_file())
        copied.insert(entry.path().filename().string());
    EXPECT_EQ(copied, shipped);
  }
  std::ifstream in(program / "para" / "NULL_REF.gdu", std::ios::binary);
  const std::string regional((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  EXPECT_NE(regional.find("0,169"), std::string::npos) << "the comma set was copied last";

  // The examples travel with their scatterer files, in the locale's number form.
  const FileSetCopy examples =
      CopyFileSet(program, kExampleSet, kExampleSet, false, TESSALY_INSTALL_FOLDER);
  EXPECT_TRUE(examples.failed.empty());
  for (const char* name :
       {"localizer_hangar.dat", "hangar.psc", "aircraft.psc", "glideslope_powerline.dat",
        "powerline.wsc", "vor_turbine.dat", "turbine.csc", "building.psc"})
    EXPECT_TRUE(fs::is_regular_file(program / kExampleSet / name)) << name;
  std::ifstream example(program / kExampleSet / "vor_turbine.dat", std::ios::binary);
  std::string first_line;
  std::getline(example, first_line);
  // The decimal comma shows that the Regional examples were taken, as asked for by the false
  // above.
  EXPECT_EQ(first_line.substr(0, 6), "113,00");
}

TEST(DiskSpace, WarnsBelowTwentyMegabytes) {
  EXPECT_TRUE(DiskSpaceIsLow(19.9));
  // The limit itself must not warn, which pins the comparison to "less than".
  EXPECT_FALSE(DiskSpaceIsLow(20.0));
  EXPECT_TRUE(FreeSpaceMB(fs::temp_directory_path()).has_value());
}

TEST_F(ProgramFolderTest, OtherIniRoundTripsAQuotedConverterPath) {
  // The variable is both input and output: a value given beforehand survives when there is nothing
  // to read.
  std::string converter = "kept";
  ReadOtherINI(folder_, converter);
  EXPECT_EQ(converter, "kept") << "no file leaves the path as it was";
  Write("Other.ini", "");
  ReadOtherINI(folder_, converter);
  EXPECT_EQ(converter, "kept") << "an empty file too";

  // Blanks outside the quotes must be dropped along with the quotes themselves.
  Write("Other.ini", "  \"/opt/lfcu/lfcu.exe\"  \r\n\"/usr/bin/sysinfo\"\r\n");
  ReadOtherINI(folder_, converter);
  EXPECT_EQ(converter, "/opt/lfcu/lfcu.exe");
  EXPECT_EQ(WriteOtherINI(folder_, "/my files/conv \"x\".exe"), "");
  // Only the first line is replaced; the second one comes back unchanged.
  EXPECT_EQ(Read("Other.ini"), "\"/my files/conv \"x\".exe\"\r\n\"/usr/bin/sysinfo\"\r\n");
  ReadOtherINI(folder_, converter);
  // Only the outer quotes are taken off, so those inside the path survive being written and read
  // again.
  EXPECT_EQ(converter, "/my files/conv \"x\".exe");
}

TEST_F(ProgramFolderTest, OtherIniKeepsTheLookupHostsInTheirLines) {
  // Without a system-information line the hosts keep lines 3 and 4.
  Write("Other.ini",
        "\"/opt/conv\"\r\n\"\"\r\n\"http://sheets.test\"\r\n\"http://fixes.test\"\r\n");
  const OtherSettings settings = ReadOtherSettings(folder_);
  // A quoted empty second line counts as no path, yet it must be written back, or the hosts would
  // move up a line.
  EXPECT_FALSE(settings.sysinfo_path);
  EXPECT_EQ(settings.datasheet_host, "http://sheets.test");
  EXPECT_EQ(settings.airnav_host, "http://fixes.test");
  EXPECT_EQ(WriteOtherINI(folder_, "/opt/new"), "");
  EXPECT_EQ(Read("Other.ini"),
            "\"/opt/new\"\r\n\"\"\r\n\"http://sheets.test\"\r\n\"http://fixes.test\"\r\n");
  Write("Other.ini", "\"/opt/conv\"\r\n");
  // A file that ends after its first line leaves the host unset.
  EXPECT_FALSE(ReadOtherSettings(folder_).datasheet_host);
}

TEST_F(ProgramFolderTest, ChangeNoticeOncePerVersion) {
  EXPECT_TRUE(ChangeNoticeNeeded(folder_));
  Write("RecentUpdates.tmp", "");
  // An empty file reads as "Error", which matches no version, so the notice is still due.
  EXPECT_EQ(ReadShownVersion(folder_), "Error");
  EXPECT_TRUE(ChangeNoticeNeeded(folder_));
  Write("RecentUpdates.tmp", "061010b\r\n");
  EXPECT_TRUE(ChangeNoticeNeeded(folder_));
  EXPECT_EQ(WriteShownVersion(folder_), "");
  // This is the version the program writes for itself, so the text has to change along with it.
  EXPECT_EQ(Read("RecentUpdates.tmp"), "062310a\r\n");
  EXPECT_FALSE(ChangeNoticeNeeded(folder_));
}

TEST(CommandLine, RecognisesAQuotedScenarioOrPlotPath) {
  struct Case {
    const char* line;
    bool plot;
    const char* scenario;
  };
  // The ending is recognised in either letter case. A plot path turns into the scenario beside it,
  // "Site A.PTS" into "Site A.dat", and sets the flag; of two paths the first one counts.
  const Case cases[] = {
      {"", false, ""},
      {"\"/runs/Site A.DAT\"", false, "/runs/Site A.DAT"},
      {"\"/runs/Site A.PTS\"", true, "/runs/Site A.dat"},
      {"\"/runs/a.dat\" \"/runs/a.pts\"", false, "/runs/a.dat"},
      {"/runs/a.pts", false, ""}, // no closing quote: not recognised
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const CommandLineFile file = ReadCommandLineFile(c.line);
    EXPECT_EQ(file.plot_after_activation, c.plot);
    EXPECT_EQ(file.scenario_path, c.scenario);
  }
}

TEST(StartupDefaults, MetersScaleTheLengths) {
  SharedState state;
  state.udtRunSettings.bytDistUnits = 1;
  ApplyStartupDefaults(state, false);
  EXPECT_EQ(state.udtScenario.IlsPointCDistance, 1000) << "point C is held in feet";
  // The defaults are round numbers of feet turned into metres: 100 ft give 30.48 m, and 10000 ft
  // give the 3048 m of the runway's length.
  EXPECT_NEAR(state.udtScenario.RunwayWidth, 30.48, 1e-3);
  EXPECT_NEAR(state.udtScenario.RunwayLength, 3048.0, 1e-9);
  EXPECT_NEAR(state.udtIterSettings.dblRestrictFar, 24304 / 3.280839895013123, 1e-9);
  EXPECT_NEAR(state.udtIterSettings.dblRestrictNear, 3500 / 3.280839895013123, 1e-9);
  EXPECT_EQ(state.udtPlotSettings.bytXUnits, 4);
  // Turns feet into kilometres: one foot is 0.0003048 km.
  EXPECT_DOUBLE_EQ(state.udtPlotSettings.dblXUnitFactor, 1 / 3.280839895013123 / 1000);
  // The escaped pair is a single backslash, so the padded text is five characters: slash,
  // backslash and three blanks.
  EXPECT_EQ(state.udtIterSettings.strSecondaryDelimiter.Padded(), "/\\   ");
  EXPECT_EQ(state.intDecimalMode, 0);
}

} // namespace
} // namespace tessaly
