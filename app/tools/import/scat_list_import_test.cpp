#include "tools/import/scat_list_import.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/file_size_limit_test_support.h"
#include "common/locale_seam.h"
#include "common/text_lines.h"
#include "scatterers/scat_file_format.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) { return ReadWholeFile(path).value_or("<missing>"); }

std::vector<std::string> FilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class ScatListImportTest : public ::testing::Test {
protected:
  ScatListImportTest()
      : root_(fs::temp_directory_path() /
              (std::string("import_list_") +
               ::testing::UnitTest::GetInstance()->current_test_info()->name())),
        out_(root_ / "out") {
    fs::remove_all(root_);
    fs::create_directories(out_);
  }
  ~ScatListImportTest() override { fs::remove_all(root_); }

  ScatListImportResult Import(const std::string& list, ScatListImportOptions options = {}) {
    std::ofstream(root_ / "list.txt", std::ios::binary) << list;
    return ImportScatList(root_ / "list.txt", out_, options);
  }

  fs::path root_;
  fs::path out_;
  ScopedNumericLocale locale_{ScopedNumericLocale::Point()};
};

TEST_F(ScatListImportTest, CombinedRowsShareOneFileAndAgainOnlyAppendCards) {
  const std::string list = Bytes("testdata/bldg_shed.txt");
  auto result = Import(list);
  EXPECT_EQ(result.status, "Found and created 2 new Scatterer Files");
  EXPECT_EQ(FilesIn(out_), (std::vector<std::string>{"BLDG.PSC", "SHED.PSC"}));
  const std::string bldg = Bytes("testdata/BLDG.PSC.expected");
  const std::string shed = Bytes("testdata/SHED.PSC.expected");
  EXPECT_EQ(Bytes(out_ / "BLDG.PSC"), bldg);
  EXPECT_EQ(Bytes(out_ / "SHED.PSC"), shed);
  EXPECT_EQ(WrittenFilesMessage(out_, result.written),
            "Written into " + out_.string() +
                ":\r\n    BLDG.PSC: new, 2 plates\r\n    SHED.PSC: new, 1 plate\r\n");

  // A second import finds the files (also under another letter case) and adds the cards
  // after the old ones, with no second header.
  fs::rename(out_ / "SHED.PSC", out_ / "shed.psc");
  result = Import(list);
  EXPECT_EQ(result.status, "Found and created 0 new Scatterer Files");
  const auto header_end = [](const std::string& file) { return file.find("\r\n") + 2; };
  EXPECT_EQ(Bytes(out_ / "BLDG.PSC"), bldg + bldg.substr(header_end(bldg)));
  EXPECT_EQ(Bytes(out_ / "shed.psc"), shed + shed.substr(header_end(shed)));
  EXPECT_EQ(FilesIn(out_).size(), 2u);
  EXPECT_EQ(WrittenFilesMessage(out_, result.written),
            "Written into " + out_.string() +
                ":\r\n    BLDG.PSC: 2 plates added at its end\r\n    shed.psc: 1 plate added at "
                "its end\r\n");

  // The files a further import would add to, in the order of the rows; told to write them
  // anew, the import leaves each file holding its plates once.
  EXPECT_EQ(ExistingScatListFiles(root_ / "list.txt", out_, {}),
            (std::vector<std::string>{"BLDG.PSC", "shed.psc"}));
  ScatListImportOptions replace;
  replace.replace_existing = true;
  result = Import(list, replace);
  EXPECT_EQ(result.status, "Found and created 2 new Scatterer Files");
  EXPECT_EQ(Bytes(out_ / "BLDG.PSC"), bldg);
  EXPECT_EQ(Bytes(out_ / "shed.psc"), shed);
  EXPECT_EQ(FilesIn(out_).size(), 2u);
}

// Every line but an empty one must be a plate that can scatter. The first that is not
// refuses the list by its line number and name, and not one file of the list is written.
TEST_F(ScatListImportTest, AListWithALineThatMakesNoPlateIsRefusedWhole) {
  struct Case {
    const char* line;
    const char* refusal; // how the refusal begins
  };
  const Case kCases[] = {
      {"A,0,0,100,0", "Line 3 (A): the line ends after Y2. A plate needs X1, Y1, X2, Y2, Base "
                      "Elev and Height"},
      {"A,0,0,100,0,2", "Line 3 (A): the line ends after Base Elev."},
      {"A,0,0,100,0,2,", "Line 3 (A): Height is empty; it takes a number."},
      {"A,0,0,100,,2,30", "Line 3 (A): Y2 is empty; it takes a number."},
      {"A,0,0,100,0,0,0", "Line 3 (A): the height is 0, so the plate has no area"},
      {"A,0,0,100,0,0,-30", "Line 3 (A): the height is below 0."},
      {"B,5,5,5,5,0,30", "Line 3 (B): both ends are the same point"},
      {"C,1,x2,3,4,0,5", "Line 3 (C): Y1 holds \"x2\", which is not a number."},
      {"C,1,2,3,4,0,5,high", "Line 3 (C): Tilt holds \"high\", which is not a number."},
      // Cut to its column, 1e12 would be read back as 100000000000.
      {"D,1e12,2,3,4,0,5", "Line 3 (D): X1 \"1e12\" does not fit its column"},
      {"E,1,12345678,3,4,0,5", "Line 3 (E): Y1 \"12345678\" does not fit its column"},
      {",1,2,3,4,0,5", "Line 3: the line holds no name"},
      {"Name,X1,Y1,X2,Y2,Base Elev,Height", "Line 3 (Name): X1 holds \"X1\""},
      {"../evil,1,2,3,4,0,5", "Line 3 (../evil): the name cannot be a file name"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    // The empty line counts for the line numbers and is passed over.
    const auto result =
        Import("OK,0,0,100,0,0,30\n\n" + std::string(c.line) + "\nLAST,0,0,5,0,0,9\n");
    EXPECT_EQ(result.refusal.substr(0, std::string(c.refusal).size()), c.refusal);
    EXPECT_NE(result.refusal.find("Nothing was imported from the list."), std::string::npos);
    EXPECT_EQ(result.status, "Line 3 refused: nothing imported");
    EXPECT_TRUE(result.written.empty());
    EXPECT_TRUE(FilesIn(out_).empty());
    EXPECT_FALSE(fs::exists(root_ / "evil.PSC"));
    EXPECT_TRUE(ExistingScatListFiles(root_ / "list.txt", out_, {}).empty());
  }
}

TEST_F(ScatListImportTest, FileNamesFollowTheTwoBoxes) {
  struct Case {
    const char* list;
    bool combine;
    bool shorten;
    int imports;
    std::vector<std::string> files;
    const char* header_file;
    const char* header;
  };
  const std::vector<Case> cases = {
      {"BLDG,1,2,3,4,0,5\nBLDG,1,2,3,4,0,5\n",
       false,
       true,
       2,
       {"BLDG_1.PSC", "BLDG_2.PSC", "BLDG_3.PSC", "BLDG_4.PSC"},
       "BLDG_3.PSC",
       "CM  BLDG.PSC      (none)"},
      // 8.3 takes eight characters of a long name.
      {"WAREHOUSE12,1,2,3,4,0,5\n",
       true,
       true,
       1,
       {"WAREHOUS.PSC"},
       "WAREHOUS.PSC",
       "CM  WAREHOUSE12.PSC (none)"},
      {"hangarnorth,0,0,100,0,0,5\n",
       true,
       true,
       1,
       {"hangarno.PSC"},
       "hangarno.PSC",
       "CM  hangarnorth.PSC (none)"},
      // A numbered name that would pass eight characters is cut to make room for its digits.
      {"HANGAR12,1,2,3,4,0,5\n",
       false,
       true,
       1,
       {"HANGAR11.PSC"},
       "HANGAR11.PSC",
       "CM  HANGAR12.PSC  (none)"},
      {"SHED,1,2,3,4,0,5\n",
       false,
       true,
       1,
       {"SHED_1.PSC"},
       "SHED_1.PSC",
       "CM  SHED.PSC      (none)"},
      // Two names that shorten alike keep files of their own.
      {"HANGARNORTH,1,2,3,4,0,5\nHANGARNOSE,1,2,3,4,0,5\nHANGARNORTH,5,6,7,8,0,5\n",
       true,
       true,
       1,
       {"HANGARN2.PSC", "HANGARNO.PSC"},
       "HANGARN2.PSC",
       "CM  HANGARNOSE.PSC(none)"},
      {"WAREHOUSE12,1,2,3,4,0,5\n",
       true,
       false,
       1,
       {"WAREHOUSE12.PSC"},
       "WAREHOUSE12.PSC",
       "CM  WAREHOUSE12.PSC (none)"},
      // The blank-padded layout the window shows: the blanks around a name are no part of it.
      {"BLDG , 1 , 2 , 3 , 4 , 0 , 5\n",
       true,
       true,
       1,
       {"BLDG.PSC"},
       "BLDG.PSC",
       "CM  BLDG.PSC      (none)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    fs::remove_all(out_);
    fs::create_directories(out_);
    ScatListImportOptions options;
    options.combine = c.combine;
    options.shorten = c.shorten;
    for (int i = 0; i < c.imports; ++i)
      Import(c.list, options);
    EXPECT_EQ(FilesIn(out_), c.files);
    EXPECT_EQ(Bytes(out_ / c.header_file).substr(0, Bytes(out_ / c.header_file).find('\r')),
              c.header);
  }
}

TEST(ScatCardHeaderTest, EveryNameReadsBackWithTheDescriptionNone) {
  // Names around the 14 columns of the title: a title cut inside ".PSC" once read back as
  // the description "none)".
  for (const std::string name :
       {"A", "HANGAR", "hangarnort", "hangarnorth", "hangarnorth_12", "a hangar of many words"}) {
    SCOPED_TRACE(name);
    const ScatFileHeader header = ReadCardHeader(ScatCardHeader(name));
    EXPECT_EQ(header.name, name);
    EXPECT_EQ(header.description, "(none)");
  }
}

TEST_F(ScatListImportTest, NumberedShortNamesCountToTenAndStopAfter99) {
  EXPECT_EQ(ScatListFileName("WAREHOUSE12", 1, true, true), "WAREHOU1");
  EXPECT_EQ(ScatListFileName("WAREHOUSE12", 10, true, true), "WAREHO10");
  EXPECT_EQ(ScatListFileName("WAREHOUSE12", 99, true, true), "WAREHO99");
  EXPECT_EQ(ScatListFileName("WAREHOUSE12", 1, false, true), "WAREHOUS");
  EXPECT_EQ(ScatListFileName("WAREHOUSE12", 1, false, false), "WAREHOUSE12");

  std::string list;
  for (int i = 0; i < 99; ++i)
    list += "WAREHOUSE12,1,2,3,4,0,5\n";
  ScatListImportOptions options;
  options.combine = false;
  EXPECT_EQ(Import(list, options).created, 99);
  EXPECT_EQ(FilesIn(out_).size(), 99u);
  EXPECT_TRUE(fs::exists(out_ / "WAREHOU1.PSC"));
  EXPECT_TRUE(fs::exists(out_ / "WAREHO10.PSC"));
  // No number is left for a hundredth file: the list that needs one writes nothing.
  const auto result = Import("SHED,1,2,3,4,0,5\nWAREHOUSE12,1,2,3,4,0,5\n", options);
  EXPECT_EQ(result.status, "File Creation Error");
  EXPECT_EQ(result.refusal.substr(0, 26), "Line 2 (WAREHOUSE12): no f");
  EXPECT_TRUE(result.written.empty());
  EXPECT_EQ(FilesIn(out_).size(), 99u);
}

TEST_F(ScatListImportTest, CardLinesTakeWhatTheRowHolds) {
  struct Case {
    const char* row;
    int16_t delimiter;
    uint8_t units;
    const char* card;
  };
  const Case cases[] = {
      // Seven fields: tilt 0, no comment. Metres write "m"; other units "F".
      {"A,1,2,3,4,5,6", 1, 1,
       "SP  \r\n    m    0    0\r\n         1.0      2.0      3.0      4.0      5.0      6.0      "
       "0.0\r\n"},
      {"A,1,2,3,4,5,6", 1, 2,
       "SP  \r\n    F    0    0\r\n         1.0      2.0      3.0      4.0      5.0      6.0      "
       "0.0\r\n"},
      // An empty optional field is 0 and keeps the fields after it in their places.
      {"A,1,2,3,4,,10", 1, 0,
       "SP  \r\n    F    0    0\r\n         1.0      2.0      3.0      4.0      0.0     10.0      "
       "0.0\r\n"},
      {"A,0,0,100,0,0,30,,north side, east end", 1, 0,
       "SP  north side, east end\r\n    F    0    0\r\n         0.0      0.0    100.0      0.0"
       "      0.0     30.0      0.0\r\n"},
      {"A\t1\t2\t3\t4\t\t6\t\troof", 3, 0,
       "SP  roof\r\n    F    0    0\r\n         1.0      2.0      3.0      4.0      0.0      6.0"
       "      0.0\r\n"},
      // Blanks line columns up: a run of them is one separator.
      {"A   1  2   3 4  5 6 7   south face", 2, 0,
       "SP  south face\r\n    F    0    0\r\n         1.0      2.0      3.0      4.0      5.0"
       "      6.0      7.0\r\n"},
      {"A\t-1.25\t2\t3\t4\t5\t6\t7\tnorth wall", 3, 0,
       "SP  north wall\r\n    F    0    0\r\n        -1.3      2.0      3.0      4.0      5.0      "
       "6.0      7.0\r\n"},
      // Values as wide as their columns fill them.
      {"A,-1234567,1234567,-123456.7,4,,1234567", 1, 0,
       "SP  \r\n    F    0    0\r\n  -1234567.01234567.0-123456.7      4.0      0.01234567.0      "
       "0.0\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    fs::remove_all(out_);
    fs::create_directories(out_);
    ScatListImportOptions options;
    options.delimiter_code = c.delimiter;
    options.dist_units = c.units;
    EXPECT_EQ(Import(std::string(c.row) + "\r\n", options).created, 1);
    EXPECT_EQ(Bytes(out_ / "A.PSC"), "CM  A.PSC         (none)\r\n" + std::string(c.card));
  }
}

TEST_F(ScatListImportTest, ValuesAreReadAndWrittenInTheUsersLocale) {
  ScatListImportOptions options;
  options.delimiter_code = 3;
  {
    ScopedNumericLocale comma(ScopedNumericLocale::Comma());
    Import("A\t2,5\t1\t1\t1\t\t3\n", options);
    EXPECT_NE(Bytes(out_ / "A.PSC").find("         2,5      1,0"), std::string::npos);
  }
  fs::remove(out_ / "A.PSC");
  Import("A\t2.5\t1\t1\t1\t\t3\n", options);
  EXPECT_NE(Bytes(out_ / "A.PSC").find("         2.5      1.0"), std::string::npos);
}

TEST_F(ScatListImportTest, AutoDetectTakesTheDelimiterUnderWhichTheLinesAreRows) {
  struct Case {
    const char* list;
    int16_t code;
  };
  const Case cases[] = {
      {"wall1,0,0,100,0,0,30\nwall2,100,0,100,50,0,30\nroof,0,50,100,50,30,5\n", 1},
      {"A\t1\t2\t3\t4\nB\t1\t2\t3\t4\n", 3},
      {"A 1 2 3 4\nB  1  2  3  4\n", 2},
      {"Name , X1 , Y1 , X2 , Y2\nBLDG , 1 , 2 , 3 , 4\n", 1}, // a title line above
      {"A,1,2,3,4,,10,,comment with blanks\n", 1},
      {"A\t1\t2\t3\t4\t0\t30\t0\tnorth, east\n", 3}, // a comma in a tab list's comment
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    std::vector<std::string> lines;
    std::string text = c.list;
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = text.find('\n', at);
      lines.push_back(text.substr(at, end - at));
      at = end + 1;
    }
    EXPECT_EQ(DetectListDelimiter(lines), c.code);
  }
  // The three-line comma list of a new user, imported with AutoDetect.
  ScatListImportOptions options;
  options.delimiter_code = 0;
  const auto result = Import(cases[0].list, options);
  EXPECT_EQ(result.status, "Found and created 3 new Scatterer Files");
  EXPECT_TRUE(result.refusal.empty());
  EXPECT_EQ(FilesIn(out_), (std::vector<std::string>{"roof.PSC", "wall1.PSC", "wall2.PSC"}));
}

TEST_F(ScatListImportTest, NamesNeverLeaveTheFolder) {
  // A NUL byte would cut the file name, so that "N<NUL>1" wrote the file "N".
  for (const std::string& name :
       {std::string(".."), std::string("."), std::string("a\\b"), std::string("x/y"),
        std::string("N\0"
                    "1",
                    3)}) {
    SCOPED_TRACE(name);
    const auto result = Import("A,1,2,3,4,0,5\n" + name + ",1,2,3,4,0,5\n");
    EXPECT_NE(result.refusal.find("the name cannot be a file name"), std::string::npos);
    EXPECT_TRUE(FilesIn(out_).empty());
  }
}

TEST_F(ScatListImportTest, AFolderThatCannotBeWrittenEndsWithTheError) {
  std::ofstream(root_ / "list.txt") << "A,1,2,3,4,0,5\n";
  const auto result = ImportScatList(root_ / "list.txt", root_ / "missing" / "folder", {});
  EXPECT_EQ(result.status, "File Creation Error");
  EXPECT_EQ(result.created, 0);
}

// A file the rows go into that cannot be written ends the import with the file named and
// the system's reason; the file keeps what it held, and the rows before it stay written.
TEST_F(ScatListImportTest, AFileThatCannotBeWrittenIsNamedWithTheReason) {
  struct Case {
    const char* name;
    fs::perms mode;
    bool size_limited;
    const char* reason;
  };
  const Case cases[] = {
      {"read-only file", fs::perms::owner_read, false, "the file is read-only"},
      {"full disk", fs::perms::owner_read | fs::perms::owner_write, true, "File too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(out_);
    fs::create_directories(out_);
    // Longer than the size limit, so that its copy with one card more cannot be completed.
    const std::string old = ScatCardHeader("SHED") + "\r\n" + std::string(5000, ' ') + "\r\n";
    std::ofstream(out_ / "SHED.PSC", std::ios::binary) << old;
    fs::permissions(out_ / "SHED.PSC", c.mode);
    std::ofstream(root_ / "list.txt", std::ios::binary)
        << "A,1,2,3,4,0,5\nSHED,1,2,3,4,0,5\nB,1,2,3,4,0,5\n";
    ScatListImportResult result;
    {
      std::optional<testing::ScopedFileSizeLimit> limit;
      if (c.size_limited)
        limit.emplace(4096);
      result = ImportScatList(root_ / "list.txt", out_, {});
    }
    EXPECT_EQ(result.status, "File Creation Error");
    EXPECT_EQ(result.write_failure,
              std::string(c.size_limited ? "cannot write \"" : "cannot replace \"") +
                  (out_ / "SHED.PSC").string() + "\": " + c.reason);
    EXPECT_EQ(Bytes(out_ / "SHED.PSC"), old);
    EXPECT_EQ(FilesIn(out_), (std::vector<std::string>{"A.PSC", "SHED.PSC"}));
    // What went in before the failure is said.
    ASSERT_EQ(result.written.size(), 1u);
    EXPECT_EQ(result.written[0].file, "A.PSC");
    fs::permissions(out_ / "SHED.PSC", fs::perms::owner_all);
  }
}

} // namespace
} // namespace tessaly
