/*
 * Runs ScanScatFiles on real files in a folder made afresh for each test and compares the list
 * lines, tables and count it returns. A test puts files into the folder, queues the dialog answers
 * it needs, calls Scan, and then looks at the lines, the recorded questions and what is left on
 * disk. The output members stay in the fixture between calls, so a test that scans twice also
 * shows that the second result replaces the first.
 */
#include "common/scat_file_scan.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/service_dialog_script.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::ServiceDialogScript;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is destroyed at the end of the statement, so the bytes are flushed and the
// file is closed before a scan reads it.
void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Builds an expected list entry of 85 characters: two for the tag, a blank, 30 for the name, two
// blanks and 50 for the description. The tag must be exactly two characters, padded as in "W ", or
// the later columns shift.
std::string Line(const std::string& tag, const std::string& name, const std::string& description) {
  std::string line = tag + " " + name;
  line.resize(3 + 30, ' ');
  line += "  " + description;
  line.resize(3 + 30 + 2 + 50, ' ');
  return line;
}

class ScanScatFilesTest : public ::testing::Test {
protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test's name keeps the folders of different tests apart. Nothing is removed after a test,
    // so leftovers of an earlier run are cleared here first.
    folder_ = fs::path(::testing::TempDir()) / (std::string("scat_scan_") + test->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    state_.strScatDir = folder_.string();
  }
  // The copy throws if the folder already holds a file of the same name, so a test can copy a
  // given fixture folder only once.
  void CopyFixtures(const char* fixture_folder) {
    for (const auto& entry : fs::directory_iterator(fs::path("testdata") / fixture_folder))
      fs::copy_file(entry.path(), folder_ / entry.path().filename());
  }
  // Returns a copy of the lines; the names, descriptions and count of the same scan stay in the
  // members for further checks.
  std::vector<std::string> Scan(uint8_t kind, uint8_t all) {
    ScanScatFiles(lines_, names_, descriptions_, count_, kind, all, state_);
    return lines_;
  }

  fs::path folder_;
  SharedState state_;
  ServiceDialogScript script_;
  std::vector<std::string> lines_;
  ScatNameTable names_;
  ScatDescriptionTable descriptions_;
  // Starts at a value no scan result has, so a count the scan failed to set cannot pass for 0.
  int16_t count_ = -1;
};

TEST_F(ScanScatFilesTest, ListsTheFilesOfEachKindSortedByNameIgnoringCase) {
  CopyFixtures("scat_folder");
  struct Case {
    const char* what;
    uint8_t navaid_type;
    uint8_t kind;
    uint8_t all;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"ILS: card-form plates and wires",
       kNavaidLocalizer,
       6,
       0,
       {Line("W ", "A", "Alpha wire"), Line("IP", "b", "Bravo plate")}},
      {"VOR: positional plates, wires and cylinders",
       kNavaidVor,
       7,
       0,
       {Line("VW", "mast", "Mast stay"), Line("VP", "roof", "Hangar roof"),
        Line("VC", "tank", "Fuel tank")}},
      {"every file",
       kNavaidLocalizer,
       6,
       1,
       {Line("W ", "A", "Alpha wire"), Line("IP", "b", "Bravo plate"),
        Line("VW", "mast", "Mast stay"), Line("VP", "roof", "Hangar roof"),
        Line("VC", "tank", "Fuel tank")}},
      {"VOR kind with every file: card plates get P",
       kNavaidVor,
       7,
       1,
       {Line("W ", "A", "Alpha wire"), Line("P ", "b", "Bravo plate"),
        Line("VW", "mast", "Mast stay"), Line("VP", "roof", "Hangar roof"),
        Line("VC", "tank", "Fuel tank")}},
      {"cylinders only", kNavaidVor, 4, 0, {Line("VC", "tank", "Fuel tank")}},
      {"wires of an ILS scenario", kNavaidGlideSlope, 2, 0, {Line("W ", "A", "Alpha wire")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    state_.udtScenario.NavaidType = c.navaid_type;
    EXPECT_EQ(Scan(c.kind, c.all), c.expected);
    // Stops the test on a wrong count, because the loop below uses it to index the expected lines.
    ASSERT_EQ(count_, static_cast<int16_t>(c.expected.size()));
    for (int16_t i = 1; i <= count_; ++i) {
      // Table entries start at 1 and the expected lines at 0. In a line the name fills columns 3
      // to 32 and the description starts at column 35.
      EXPECT_EQ(names_[i].Padded(), c.expected[static_cast<std::size_t>(i - 1)].substr(3, 30));
      EXPECT_EQ(descriptions_[i].Padded(), c.expected[static_cast<std::size_t>(i - 1)].substr(35));
    }
  }
  EXPECT_TRUE(script_.requests.empty());
  EXPECT_TRUE(script_.boxes.empty());
}

// The expected tags match the second line without its first character: "SP" leaves P, listed as
// "IP"; "XAB" leaves "AB", which stands as it is; "S" leaves nothing, listed as "I ". A name with
// a dot is followed by the whole description, later dots included, while "NODOT" yields just the
// third field, "third".
TEST_F(ScanScatFilesTest, CardTagsAndDescriptionsFromTheFirstTwoLines) {
  WriteBytes(folder_ / "dots.psc", "CM  DOTS.PSC       Dotted. name\r\nSP\r\n");
  WriteBytes(folder_ / "nodot.psc", "CM  NODOT third field\r\nXAB 1\r\n");
  WriteBytes(folder_ / "short.psc", "CM  SHORT.PSC\r\nS\r\n");
  EXPECT_EQ(Scan(6, 0),
            (std::vector<std::string>{Line("IP", "dots", "Dotted. name"),
                                      Line("AB", "nodot", "third"), Line("I ", "short", "")}));
}

// A sound card plate is passed over for kind 7 unless `all` is 1. The count stays 0 although the
// list has one line, so the count and not the list's length tells whether there are scatterers.
TEST_F(ScanScatFilesTest, OnlyCardPlatesForAVorKindGiveNoEntry) {
  WriteBytes(folder_ / "a.psc", "CM  A.PSC       plate\r\nSP\r\n");
  EXPECT_EQ(Scan(7, 0), std::vector<std::string>{"[none found in directory]"});
  EXPECT_EQ(count_, 0);
}

TEST_F(ScanScatFilesTest, AnEmptyFolderOrNoFolderGivesTheNoneEntry) {
  EXPECT_EQ(Scan(6, 1), std::vector<std::string>{"[none found in directory]"});
  state_.strScatDir = (folder_ / "missing").string();
  EXPECT_EQ(Scan(6, 1), std::vector<std::string>{"[none found in directory]"});
}

TEST_F(ScanScatFilesTest, ACardPlateWithoutSecondLineIsReportedAndNotListed) {
  WriteBytes(folder_ / "a.psc", "CM  A.PSC       no second line");
  WriteBytes(folder_ / "c.psc", "CM  C.PSC       good\r\nSP\r\n");
  // The answer is the mailbox text the dialog leaves behind. The question shows the name part in
  // capitals, "A.psc" for a.psc.
  script_.answers = {"N"};
  EXPECT_EQ(Scan(6, 0), std::vector<std::string>{Line("IP", "c", "good")});
  ASSERT_EQ(script_.requests.size(), 1u);
  const MessageDialogRequest& asked = script_.requests[0];
  EXPECT_EQ(asked.mailbox, "Not a valid scat file... Ignoring");
  EXPECT_TRUE(asked.lay_out_for_mailbox);
  EXPECT_EQ(asked.title, "Scatterer File Error");
  EXPECT_EQ(asked.lines[0], "A.psc");
  EXPECT_EQ(asked.lines[2], "Erase the invalid file?");
  EXPECT_EQ(asked.ok_caption, "Yes");
  EXPECT_EQ(asked.cancel_caption, "No");
  EXPECT_TRUE(fs::exists(folder_ / "a.psc")); // "No" keeps it
}

TEST_F(ScanScatFilesTest, EraseRemovesExactlyTheScannedFile) {
  // Two names that differ only in case: erasing "Odd.PSC" must not touch "odd.psc".
  WriteBytes(folder_ / "Odd.PSC", "CM  ODD.PSC       broken");
  // The two names are separate files only where the file system respects case. This one has its
  // second line, so just its sibling is asked about.
  WriteBytes(folder_ / "odd.psc", "CM  ODD.PSC       sound\r\nSP\r\n");
  script_.answers = {"Y"};
  EXPECT_EQ(Scan(6, 0), std::vector<std::string>{Line("IP", "odd", "sound")});
  EXPECT_FALSE(fs::exists(folder_ / "Odd.PSC"));
  EXPECT_EQ(ReadBytes(folder_ / "odd.psc"), "CM  ODD.PSC       sound\r\nSP\r\n");
}

// c1.csc gets its C from the letter after the first dot of "TANK.CSC", though it is listed under
// its file name. c2.csc has no dot and is read after it, so a tag carried over from c1.csc would
// list it wrongly. No answer is queued, so each question returns its own mailbox text, which must
// not count as consent to erase.
TEST_F(ScanScatFilesTest, FilesThatCannotServeAreReportedAndNeverLendATag) {
  WriteBytes(folder_ / "empty.psc", "");
  WriteBytes(folder_ / "w1.wsc", "CM  W1.WSC       no second line");
  WriteBytes(folder_ / "c1.csc", "TANK.CSC  tagged tank\r\n");
  WriteBytes(folder_ / "c2.csc", "no dot in this line\r\n");
  EXPECT_EQ(Scan(6, 1), std::vector<std::string>{Line("VC", "c1", "tagged tank")});
  ASSERT_EQ(script_.requests.size(), 3u);
  EXPECT_EQ(script_.requests[0].lines[0], "EMPTY.psc");
  EXPECT_EQ(script_.requests[1].lines[0], "W1.wsc");
  EXPECT_EQ(script_.requests[2].lines[0], "C2.csc");
  EXPECT_TRUE(fs::exists(folder_ / "c2.csc"));
}

TEST_F(ScanScatFilesTest, StopsAtTwoHundredFilesAndSaysSoOnce) {
  // Writes p249 down to p000, so the expected p000 to p199 cannot result from the order of
  // creation. The 50 files beyond the limit must give one message box, not one each.
  for (int i = 249; i >= 0; --i) {
    char name[16];
    std::snprintf(name, sizeof name, "p%03d.psc", i);
    WriteBytes(folder_ / name, std::string("CM  ") + name + " x\r\nSP\r\n");
  }
  const std::vector<std::string> lines = Scan(6, 0);
  ASSERT_EQ(lines.size(), 200u);
  EXPECT_EQ(count_, 200);
  EXPECT_EQ(lines.front().substr(0, 7), "IP p000");
  EXPECT_EQ(lines.back().substr(0, 7), "IP p199");
  ASSERT_EQ(script_.boxes.size(), 1u);
  EXPECT_EQ(script_.boxes[0].first,
            "Scatterer Limit of 200 Reached!\nSome Scatterers May Not Appear in List");
  EXPECT_EQ(script_.boxes[0].second, MessageBoxIcon::Critical);
}

TEST_F(ScanScatFilesTest, ADamagedPlateIsRepairedBeforeItIsRead) {
  CopyFixtures("damaged");
  const std::string old_bytes = ReadBytes(folder_ / "bent.psc");
  // The only queued answer accepts the line-end repair. The old bytes must then be in bent.bak,
  // and the list line must come from the repaired file.
  script_.answers = {"Y"};
  EXPECT_EQ(Scan(6, 0), std::vector<std::string>{Line("IP", "bent", "Bent plate")});
  EXPECT_EQ(ReadBytes(folder_ / "bent.bak"), old_bytes);
  EXPECT_EQ(ReadBytes(folder_ / "bent.psc"), "CM  BENT.PSC       Bent plate\r\nSP 1 2 3\r\n");
}

TEST_F(ScanScatFilesTest, ADeclinedRepairStillListsTheFile) {
  CopyFixtures("damaged");
  script_.answers = {"N"};
  EXPECT_EQ(Scan(6, 0), std::vector<std::string>{Line("IP", "bent", "Bent plate")});
  EXPECT_FALSE(fs::exists(folder_ / "bent.bak"));
}

} // namespace
} // namespace tessaly
