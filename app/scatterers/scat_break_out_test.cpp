/*
 * Checks Break Out from table rows to the bytes on disk, or on the composed plan alone where
 * nothing needs writing. The fixture gives each test an empty folder of its own, Request builds a
 * request with a name and description for the form, and Run composes, writes and gathers the
 * problems of both steps. Tests that compare written files with the stored fixtures set the
 * numeric locale first, because number text depends on it.
 */
#include "scatterers/scat_break_out.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "common/locale_seam.h"
#include "common/text_lines.h"
#include "scatterers/scat_file_format.h"
#include "scenario/files/scat_cards.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

const fs::path kTestData = SCATTERERS_TESTDATA;
// A foot is exactly 0.3048 m, so the factor is about 3.2808 and 30.48 m comes out as 100 feet.
constexpr double kFeetPerMetre = 1 / 0.3048;

// Type, Units, Material, X1, Y1, X2, Y2, Base El, Height, Tilt Angle, Comment.
const ScatTableRow kIlsFeetRow{"add", "ft", "steel", "10", "20", "30", "40", "", "25", "0", ""};
// Mixes "1.5" with whole numbers, so a card that reformatted its cells would differ from the
// fixture.
const ScatTableRow kIlsMetreRow{"sub", "m", "concrete", "1.5", "2", "3", "4", "1", "12", "5", ""};
const ScatTableRow kIlsInchRow{"add", "in", "glass", "-10", "0", "10", "0", "0", "100", "0", ""};

// Type, Material, X1, Y1, X2, Y2, Gnd Plane, Gnd Elev, Base Ht, Height, Tilt Ang, Comment.
ScatTableRow VorRow(const std::string& comment) {
  // The longer prefix has to be tested first, since "Hangar 1" also starts with "Hangar". The
  // match respects case, so "HANGAR 2" gets the brick plate at the end.
  if (comment.starts_with("Hangar 1"))
    return {"add", "steel", "100", "0", "100", "50", "yes", "10", "0", "30", "0", comment};
  if (comment.starts_with("Hangar"))
    return {"sub", "concrete", "-200", "-100", "-100", "-100", "no", "5", "2", "20", "10", comment};
  return {"add", "brick", "0", "1000", "10", "1000", "yes", "0", "0", "150.25", "0", comment};
}

class BreakOutTest : public ::testing::Test {
protected:
  BreakOutTest() {
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folders.
    folder_ = fs::temp_directory_path() /
              ("breakout_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // An earlier run that was cut short may have left a folder of this name, and WrittenFiles
    // would list its files too.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  ~BreakOutTest() override { fs::remove_all(folder_); }

  // `first_row` sets only the number in the table; positions start at 1 regardless. With 3, the
  // first row is "Row 3" in a problem but 001 in a file name.
  BreakOutRequest Request(BreakOutForm form, const std::vector<ScatTableRow>& rows,
                          int first_row = 1) {
    BreakOutRequest request;
    request.form = form;
    request.folder = folder_;
    request.name = form == BreakOutForm::IlsCard ? "Apron" : "Field";
    request.description = form == BreakOutForm::IlsCard ? "North apron" : "VOR site";
    for (std::size_t i = 0; i < rows.size(); ++i)
      request.rows.push_back({first_row + static_cast<int>(i), static_cast<int>(i) + 1, rows[i]});
    return request;
  }

  // Composes and writes; the problems of both steps.
  std::vector<std::string> Run(const BreakOutRequest& request) {
    BreakOutPlan plan = ComposeBreakOut(request);
    for (std::string& failure : WriteBreakOutFiles(plan.files))
      plan.problems.push_back(failure);
    return plan.problems;
  }

  std::vector<std::string> WrittenFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_))
      names.push_back(entry.path().filename().string());
    // directory_iterator gives no fixed order, so the names are sorted and the expected lists must
    // be in sorted order too.
    std::sort(names.begin(), names.end());
    return names;
  }

  // Compares whole files, so line ends count as well, which a check on the plan's lines cannot
  // show.
  void ExpectSameBytes(const std::string& written, const std::string& fixture) const {
    EXPECT_EQ(ReadWholeFile(folder_ / written), ReadWholeFile(kTestData / fixture))
        << written << " against " << fixture;
  }

  fs::path folder_;
};

TEST_F(BreakOutTest, IlsRowsGiveOneCardFileEachWithTheirOwnUnitsAndTypedValues) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  // Table rows 3 to 5 give files 001 to 003: the counter follows the selection, not the table.
  EXPECT_TRUE(
      Run(Request(BreakOutForm::IlsCard, {kIlsFeetRow, kIlsMetreRow, kIlsInchRow}, 3)).empty());
  EXPECT_EQ(WrittenFiles(), (std::vector<std::string>{"Apron_Plate001.PSC", "Apron_Plate002.PSC",
                                                      "Apron_Plate003.PSC"}));
  ExpectSameBytes("Apron_Plate001.PSC", "breakout_ils_plate001.PSC");
  ExpectSameBytes("Apron_Plate002.PSC", "breakout_ils_plate002.PSC");
  ExpectSameBytes("Apron_Plate003.PSC", "breakout_ils_plate003.PSC");
}

TEST_F(BreakOutTest, IlsCommaLocaleWritesTheEmptyCellsWithAComma) {
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  // Y1 and the base elevation are the empty cells that must come out with a comma; "1,5" and
  // "12,25" are copied as typed.
  BreakOutRequest request =
      Request(BreakOutForm::IlsCard,
              {{"sub", "wvl", "soil", "1,5", "", "3", "4", "", "12,25", "5", "Mast"}});
  // The literal is split because a hex escape takes in every hex digit that follows, and the "d"
  // would become part of it.
  request.description = "S\xFC"
                        "d";
  EXPECT_TRUE(Run(request).empty());
  EXPECT_EQ(WrittenFiles(), std::vector<std::string>{"Apron_Mast.PSC"});
  ExpectSameBytes("Apron_Mast.PSC", "breakout_ils_comma.PSC");
}

TEST_F(BreakOutTest, RowsWithAnEmptyFirstColumnArePassedButKeepTheirPosition) {
  // Eleven empty cells, the full width of an ILS row, so the row is passed over for its empty type
  // and not for having no cells.
  ScatTableRow empty(11);
  ScatTableRow blanks = kIlsFeetRow;
  blanks[0] = "  ";
  const BreakOutPlan plan =
      ComposeBreakOut(Request(BreakOutForm::IlsCard, {kIlsFeetRow, empty, kIlsInchRow, blanks}));
  // Four rows give three files: the empty row gives none, the row of blanks does.
  ASSERT_EQ(plan.files.size(), 3u);
  EXPECT_EQ(plan.files[0].path.filename(), "Apron_Plate001.PSC");
  EXPECT_EQ(plan.files[1].path.filename(), "Apron_Plate003.PSC");
  EXPECT_EQ(plan.files[1].lines[2], "    I    0    1    5");
  // A type of blanks only is no plate: the file holds the header alone.
  EXPECT_EQ(plan.files[2].lines, std::vector<std::string>{"CM  Apron.PSC       North apron"});
}

TEST_F(BreakOutTest, VorRowsOfOneShortNameShareAFileWhereverTheyStand) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  // A file from an earlier Break Out is replaced, not appended to.
  ASSERT_EQ(WriteTextLines(folder_ / "Field_Hangar.PSC", {"old"}), "");
  struct Case {
    const char* what;
    std::vector<std::string> comments;
  };
  // Both orders must give the same bytes, because a record joins its file wherever its row stands.
  // The folder is not cleared in between, so the second pass would also fail if it appended to the
  // files of the first.
  for (const Case& c : {Case{"consecutive", {"Hangar 1", "Hangar 2", "Tower"}},
                        Case{"apart", {"Hangar 1", "Tower", "Hangar 2"}}}) {
    std::vector<ScatTableRow> rows;
    for (const std::string& comment : c.comments)
      rows.push_back(VorRow(comment));
    EXPECT_TRUE(Run(Request(BreakOutForm::Vor, rows)).empty()) << c.what;
    EXPECT_EQ(WrittenFiles(), (std::vector<std::string>{"Field_Hangar.PSC", "Field_Tower.PSC"}))
        << c.what;
    ExpectSameBytes("Field_Hangar.PSC", "breakout_vor_hangar.PSC");
    ExpectSameBytes("Field_Tower.PSC", "breakout_vor_tower.PSC");
  }
  // Short names that differ in case only name one file.
  const BreakOutPlan plan =
      ComposeBreakOut(Request(BreakOutForm::Vor, {VorRow("Hangar 1"), VorRow("HANGAR 2")}));
  ASSERT_EQ(plan.files.size(), 1u);
  // One header and two lines for each of the two plates make five.
  EXPECT_EQ(plan.files[0].lines.size(), 5u);
  // The first line of the second plate. It keeps its own spelling of the short name although the
  // file is shared, and the 4 is the code for brick.
  EXPECT_EQ(plan.files[0].lines[3], " 1  1  4  HANGAR");
}

TEST_F(BreakOutTest, VorCommaLocaleFixture) {
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  ScatTableRow tower = VorRow("Tower");
  // Column 10, the height, is the only cell of this row with a decimal, so it alone is retyped for
  // the comma locale.
  tower[9] = "150,25";
  EXPECT_TRUE(Run(Request(BreakOutForm::Vor, {tower})).empty());
  ExpectSameBytes("Field_Tower.PSC", "breakout_vor_comma_tower.PSC");
}

TEST_F(BreakOutTest, VorLengthsAreConvertedToFeetAndWideValuesStaySeparated) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  // The plate runs from (0, 0) to (0, 30.48) m, so it is 100 feet long and its centre lies 50 feet
  // out at azimuth 0. The elevation of 3.048 m becomes 10 feet, the base 2 and the height 30,
  // while the tilt of 7.5 is no length and stays. The empty comment makes the counter the short
  // name.
  BreakOutRequest metres = Request(
      BreakOutForm::Vor,
      {{"add", "steel", "0", "0", "0", "30.48", "yes", "3.048", "0.6096", "9.144", "7.5", ""}});
  metres.feet_per_table_unit = kFeetPerMetre;
  const BreakOutPlan plan = ComposeBreakOut(metres);
  ASSERT_EQ(plan.files.size(), 1u);
  EXPECT_EQ(plan.files[0].path.filename(), "Field_001.PSC");
  EXPECT_EQ(plan.files[0].lines[1], " 1  1  1  001");
  EXPECT_EQ(
      CardItems(plan.files[0].lines[2]),
      (std::vector<std::string>{"50.0", "0.0", "10.0", "2.0", "100.0", "30.0", "180.0", "7.5"}));

  // The centre is (-1234567, -10000000), at a range of 10075919.6, which fills its field of 10
  // exactly; the elevation, base, length and height overrun theirs. Without the blank put before
  // each, neighbours would run together and CardItems would find fewer items.
  const BreakOutPlan wide = ComposeBreakOut(
      Request(BreakOutForm::Vor, {{"add", "steel", "-1234567", "0", "-1234567", "-20000000", "yes",
                                   "-123456", "-1234567", "123456", "0", "Far"}}));
  ASSERT_EQ(wide.files.size(), 1u);
  EXPECT_EQ(CardItems(wide.files[0].lines[2]),
            (std::vector<std::string>{"10075919.6", "187.0", "-123456.0", "-1234567.0",
                                      "20000000.0", "123456.0", "0.0", "0"}));
}

TEST_F(BreakOutTest, RowsThatCannotBeWrittenAreReportedAndTheOthersStillWritten) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  // `reported` is a piece of the message to look for, such as the cell's text in quotes.
  struct Case {
    BreakOutForm form;
    int column; // from 1
    std::string text;
    std::string reported;
  };
  // Covers each kind of check: name part, material, units and number. The last case is the tilt,
  // which is copied as typed but must still be a number.
  const std::vector<Case> cases{
      {BreakOutForm::IlsCard, 11, "../x", "\"../x\""},
      {BreakOutForm::IlsCard, 11, "a:b", "\"a:b\""},
      {BreakOutForm::IlsCard, 11, "C:\\temp\\x", "one of /"},
      {BreakOutForm::IlsCard, 3, "granite", "\"granite\""},
      {BreakOutForm::IlsCard, 2, "yd", "\"yd\""},
      {BreakOutForm::IlsCard, 6, "12m", "\"12m\""},
      {BreakOutForm::Vor, 12, "up/dn", "\"up/dn\""},
      {BreakOutForm::Vor, 12, "a*b", "\"a*b\""},
      {BreakOutForm::Vor, 2, "granite", "\"granite\""},
      {BreakOutForm::Vor, 10, "tall", "\"tall\""},
      {BreakOutForm::Vor, 11, "x", "\"x\""},
  };
  for (const Case& c : cases) {
    // Cleared for each case, or the good row's file from the case before would hide that this one
    // wrote none.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    const bool ils = c.form == BreakOutForm::IlsCard;
    ScatTableRow bad = ils ? kIlsFeetRow : VorRow("Tower");
    bad[static_cast<std::size_t>(c.column - 1)] = c.text;
    // The bad row comes first, as table row 7. The good row is at position 2, hence Plate002 for
    // the ILS card.
    const std::vector<std::string> problems =
        Run(Request(c.form, {bad, ils ? kIlsMetreRow : VorRow("Hangar 1")}, 7));
    ASSERT_EQ(problems.size(), 1u) << c.text;
    EXPECT_TRUE(problems[0].starts_with("Row 7: ")) << problems[0];
    EXPECT_NE(problems[0].find(c.reported), std::string::npos) << problems[0];
    EXPECT_EQ(WrittenFiles(),
              std::vector<std::string>{ils ? "Apron_Plate002.PSC" : "Field_Hangar.PSC"})
        << c.text;
    EXPECT_FALSE(fs::exists(folder_.parent_path() / "x.PSC"));
  }
}

TEST_F(BreakOutTest, NoFolderOrAnUnusableNameWritesNothingAndSaysWhy) {
  BreakOutRequest no_folder = Request(BreakOutForm::IlsCard, {kIlsFeetRow});
  no_folder.folder.clear();
  BreakOutPlan plan = ComposeBreakOut(no_folder);
  EXPECT_TRUE(plan.files.empty());
  ASSERT_EQ(plan.problems.size(), 1u);
  // The advice depends on the form: an ILS card lacks a folder until the scenario is saved,
  // whereas a VOR request would be told to choose the scatterer folder.
  EXPECT_NE(plan.problems[0].find("Save the scenario"), std::string::npos);

  BreakOutRequest bad_name = Request(BreakOutForm::Vor, {VorRow("Tower")});
  // The folder and the row are usable here, so the name alone has to empty the plan.
  bad_name.name = "../up";
  plan = ComposeBreakOut(bad_name);
  EXPECT_TRUE(plan.files.empty());
  ASSERT_EQ(plan.problems.size(), 1u);
  EXPECT_NE(plan.problems[0].find("\"../up\""), std::string::npos);
}

TEST_F(BreakOutTest, AFileThatCannotBeWrittenIsReportedWithItsPath) {
  BreakOutRequest request = Request(BreakOutForm::IlsCard, {kIlsFeetRow, kIlsMetreRow});
  // This folder is never created. Composing does not look for it, so both files are planned and
  // fail only when written, each with its own problem.
  request.folder = folder_ / "missing";
  const std::vector<std::string> problems = Run(request);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find((folder_ / "missing" / "Apron_Plate001.PSC").string()),
            std::string::npos);
  EXPECT_NE(problems[1].find("Apron_Plate002.PSC"), std::string::npos);
}

} // namespace
} // namespace tessaly
