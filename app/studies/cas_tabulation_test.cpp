/*
 * Exercises the tabulating and combining of critical-area tables on real files in a temporary
 * folder. The fixture writes two VOR tables, one in each row layout, and one ILS table before a
 * test body runs, and removes the folder afterwards. The tests pass these paths, or tables they
 * write themselves, to the two commands, then compare the lines on disk with the expected text and
 * check the returned counts and messages. Expected rows are spelled out to the blank, so a change
 * of output format shows up here first.
 */
#include "studies/cas_tabulation.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "common/locale_seam.h"
#include "common/text_lines.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Fourteen titles, with the maximum range as the fifth. b.cas carries the same titles above rows
// of thirteen fields, so the layout of a row has to be told from the row and not from its title
// line.
constexpr const char* kVorTitles =
    "ScatNft,ScatEft,ScatZft,ScatRtft,ScatMaxRangeft,AlignUA,Align%,R/SuA,R/S%,R/Sloc,BendUA,"
    "Bend%,BendLoc,ScatName";

class CasTabulation : public ::testing::Test {
protected:
  void SetUp() override {
    // The process number keeps test programs running at the same time apart. Tests within one
    // process share the path, which is why it is emptied before use.
    folder_ = fs::temp_directory_path() / ("cas_tabulation_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    // Makes the parent folder as well. The scratch folder starts empty, which the tests on refused
    // rows rely on when they check that nothing was created.
    fs::create_directories(folder_ / "scratch");
    // The evaluation's layout: the same scatterer twice, equal alignment values.
    a_ = Write("a.cas", {"FlightType,VOR,\"/d/site.dat\"", kVorTitles,
                         "100,200,0,5,999999,0.50,20.00,0.30,10.00,45.0,0.70,20.00,90.0,12.5000x30",
                         "150,250,0,45,999999,-0.50,-20.00,0.60,20.00,135.0,-1.40,-40.00,180.0,"
                         "12.5000x30"});
    ils_ = Write("ils.cas", {"Cat1,Localizer,", "ScatSB,ScatOS,Z2ft,Z2uA,Z2%",
                             "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18"});
    // The older layout without the maximum range, its names quoted, a second scatterer, a
    // row whose value is no number, and the plotter's block after "END".
    b_ = Write("b.cas", {"FlightType,VOR,\"/d/site.dat\"", kVorTitles,
                         "300,400,0,15,1.00,40.00,0.90,30.00,270.0,0.35,10.00,10.0,\"12.5000x30\"",
                         "50,60,0,5,0.25,10.00,0.30,10.00,5.0,0.35,10.00,20.0,\"08.0000x10\"",
                         "50,60,0,5,abc,10.00,0.30,10.00,5.0,0.35,10.00,20.0,\"08.0000x10\"", "END",
                         "model,1,2,3,4,5,6,7,8,9,10,11,12,13"});
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Write(const std::string& name, const std::vector<std::string>& lines) const {
    const std::string path = (folder_ / name).string();
    // WriteTextLines returns an empty text on success. The expectation does not abort, so the path
    // is returned even when writing failed.
    EXPECT_EQ(WriteTextLines(path, lines), "");
    return path;
  }
  // A file that cannot be read gives the single line "<missing>", so a comparison fails with a
  // readable difference instead of reading an empty optional.
  std::vector<std::string> Lines(const fs::path& path) const {
    return ReadTextLines(path).value_or(std::vector<std::string>{"<missing>"});
  }

  fs::path folder_;
  std::string a_, b_, ils_;
};

TEST_F(CasTabulation, ResultsListEveryScatterBlockByBlock) {
  // Pins the decimal separator to a point, so the expected numbers do not depend on the settings
  // of the machine.
  const ScopedNumericLocale point(ScopedNumericLocale::Point());
  const fs::path results = folder_ / "scratch" / "results.txt";
  std::vector<int> shown;
  // Three tables give 33, 66 and 100: the share is cut to a whole percent, not rounded, as 2 of 3
  // would otherwise show 67.
  const CasTabulationResult result = TabulateCasResults(
      {a_, ils_, b_}, results.string(), ",", [&](int percent) { shown.push_back(percent); });
  EXPECT_EQ(result.error, "");
  // The skipped row is the one with "abc" in b.cas. Neither the ILS row nor the model line after
  // "END" adds to the count.
  EXPECT_EQ(result.skipped_rows, 1);
  EXPECT_EQ(shown, (std::vector<int>{33, 66, 100}));
  EXPECT_EQ(CasStatusText(100, 1), "100% complete, 1 rows skipped");
  EXPECT_EQ(CasStatusText(33, 0), "33% complete");
  EXPECT_EQ(result.other_tables, std::vector<std::string>{ils_});
  // The foreign table is shown by its file name, the output by its full path.
  EXPECT_EQ(CasDoneText(result),
            "100% complete, 1 rows skipped, ils.cas is not a VOR study table, written to " +
                results.string());

  // Each scatterer line has 30 fields: name and rotation split at the "x", then smallest and
  // largest alignment with N, E and Rot, then the same for roughness and bends with the location
  // put before N. Magnitudes are compared, so the bend of -40.00 in a.cas is the largest at 40. A
  // table without rows for a known scatterer shows the starting values 99999 and -99999.
  const std::vector<std::string> expected{
      TabulatedResultsTitles(), "\"a\"",
      // Equal alignment percentages: both extremes keep the first row's N, E, Rot.
      "12.5000,30, 20 , 100 , 200 , 5 , 20 , 100 , 200 , 5 , 10 , 45 , 100 , 200 , 5 , 20 , "
      "135 , 150 , 250 , 45 , 20 , 90 , 100 , 200 , 5 , 40 , 180 , 150 , 250 , 45 ",
      // An ILS table adds no row; the known scatterer keeps the places of earlier tables.
      "\"ils\"",
      "12.5000,30, 99999 , 100 , 200 , 5 ,-99999 , 100 , 200 , 5 , 99999 , 45 , 100 , 200 , 5 "
      ",-99999 , 135 , 150 , 250 , 45 , 99999 , 90 , 100 , 200 , 5 ,-99999 , 180 , 150 , 250 , "
      "45 ",
      "\"b\"",
      "12.5000,30, 40 , 300 , 400 , 15 , 40 , 300 , 400 , 15 , 30 , 270 , 300 , 400 , 15 , 30 , "
      "270 , 300 , 400 , 15 , 10 , 10 , 300 , 400 , 15 , 10 , 10 , 300 , 400 , 15 ",
      // The second table's new name follows the earlier one.
      "08.0000,10, 10 , 50 , 60 , 5 , 10 , 50 , 60 , 5 , 10 , 5 , 50 , 60 , 5 , 10 , 5 , 50 , "
      "60 , 5 , 10 , 20 , 50 , 60 , 5 , 10 , 20 , 50 , 60 , 5 "};
  EXPECT_EQ(Lines(results), expected);
  const std::string titles = TabulatedResultsTitles();
  // Twenty-nine commas separate thirty titles, the same number of fields as in a scatterer line.
  EXPECT_EQ(std::count(titles.begin(), titles.end(), ','), 29);
}

TEST_F(CasTabulation, MoreThanTwentyScatterersGrowTheList) {
  // The names name0 to name24 are all different and hold no "x", so a name without a rotation part
  // must still get its own line.
  std::vector<std::string> lines{"FlightType,VOR,\"x\"", kVorTitles};
  for (int i = 0; i < 25; ++i)
    lines.push_back("1,2,0,0,999999,0.5,20,0.3,10,1,0.7,20,2,name" + std::to_string(i));
  const fs::path results = folder_ / "results.txt";
  EXPECT_EQ(TabulateCasResults({Write("many.cas", lines)}, results.string(), ",").error, "");
  // One title line, one table name and 25 scatterers make 27 lines.
  EXPECT_EQ(Lines(results).size(), 27u);
}

TEST_F(CasTabulation, UnreadableTableKeepsTheResultsFile) {
  const std::string results = Write("results.txt", {"kept"});
  const std::string gone = (folder_ / "gone.cas").string();
  // The readable table comes first, so the test would fail if output were written while the tables
  // are still being read.
  EXPECT_EQ(TabulateCasResults({a_, gone}, results, ",").error, "Cannot read " + gone);
  EXPECT_EQ(Lines(results), std::vector<std::string>{"kept"});
}

TEST_F(CasTabulation, NothingTabulatedKeepsTheResultsFileAndSaysWhy) {
  const std::string results = Write("results.txt", {"kept"});
  const std::string ils2 = Write("ils2.cas", {"Cat2,Glideslope,", "ScatSB,ScatOS", "1,2"});
  // The first row has too few fields, and the second has the right number but "x" as its alignment
  // value; both count as skipped.
  const std::string unreadable = Write("bad.cas", {"FlightType,VOR,", kVorTitles, "1,2,3",
                                                   "1,2,0,0,999999,x,20,0.3,10,1,0.7,20,2,s"});
  // "END" directly after the titles leaves no row to skip, which leads to the other message, the
  // one without a reason in brackets of counts.
  const std::string empty = Write("empty.cas", {"FlightType,VOR,", kVorTitles, "END"});
  const std::string vor_only = "; only the rows of VOR study tables can be tabulated.";
  struct Case {
    std::vector<std::string> tables;
    std::string shown;
  };
  // Covers singular and plural of the foreign tables, skipped rows alone, both reasons together,
  // and no rows at all.
  const Case cases[] = {
      {{ils_}, "Nothing tabulated: ils.cas is not a VOR study table" + vor_only},
      {{ils_, ils2}, "Nothing tabulated: ils.cas, ils2.cas are not VOR study tables" + vor_only},
      {{unreadable}, "Nothing tabulated: 2 rows skipped" + vor_only},
      {{ils_, unreadable},
       "Nothing tabulated: ils.cas is not a VOR study table, 2 rows skipped" + vor_only},
      {{empty}, "Nothing tabulated: the tables hold no rows."},
  };
  for (const Case& c : cases) {
    // Names the failing case by its message, since the expectations in the loop are shared.
    SCOPED_TRACE(c.shown);
    const CasTabulationResult result = TabulateCasResults(c.tables, results, ",");
    EXPECT_EQ(result.error, c.shown);
    EXPECT_EQ(result.written, "");
    EXPECT_EQ(Lines(results), std::vector<std::string>{"kept"});
  }
}

TEST_F(CasTabulation, CombineGroupsRowsByNameAndRotationAndExtends) {
  const fs::path scratch = folder_ / "scratch";
  // The second run finds the files of the first and must append rows without repeating the two
  // title lines.
  for (int run = 1; run <= 2; ++run) {
    // Rows are copied as they stand; the level-run row of the ILS table has no such layout.
    const CasTabulationResult result = CombineCasResults({a_, ils_, b_}, scratch.string(), ",");
    EXPECT_EQ(result.error, "");
    // This is the ILS row. The "abc" row of b.cas is combined, because here the measured values
    // are copied and not read as numbers.
    EXPECT_EQ(result.skipped_rows, 1);
    EXPECT_EQ(CasDoneText(result), "100% complete, 1 rows skipped, written to " + scratch.string());
  }
  const std::string a_row1 =
      "100,200,0,5,999999,0.50,20.00,0.30,10.00,45.0,0.70,20.00,90.0,12.5000x30,\"a\"";
  EXPECT_EQ(
      Lines(scratch / "12.5000x30x05.cas"),
      (std::vector<std::string>{"FlightType,VOR,\"/d/site.dat\"", kVorTitles, a_row1, a_row1}));
  EXPECT_EQ(Lines(scratch / "12.5000x30x45.cas").size(), 4u);
  // The quotes around the name stay in the copied row but are left out of the file name.
  EXPECT_EQ(Lines(scratch / "12.5000x30x15.cas").back(),
            "300,400,0,15,1.00,40.00,0.90,30.00,270.0,0.35,10.00,10.0,\"12.5000x30\",\"b\"");
  // Two title lines plus two rows from each of the two runs make six. The rotation 5 is padded to
  // "05" in the name.
  EXPECT_EQ(Lines(scratch / "08.0000x10x05.cas").size(), 6u);
}

TEST_F(CasTabulation, CombinePassesOverNamesThatCannotBeFileNames) {
  const fs::path scratch = folder_ / "scratch";
  // Each name once reached past the chosen folder or wrote a file cut at the NUL byte.
  for (const std::string& name : {std::string("../up"), std::string("sub/mast"),
                                  std::string("a\\b"), std::string("N\0", 2)}) {
    SCOPED_TRACE(name);
    // The rotation field is 0, so a name that got through would end in "x00.cas".
    const std::string table = Write("c.cas", {"FlightType,VOR,", kVorTitles,
                                              "1,2,0,0,999999,0.5,20,0.3,10,45,0.7,20,90," + name});
    const CasTabulationResult result = CombineCasResults({table}, scratch.string(), ",");
    EXPECT_EQ(
        result.error,
        "Nothing combined: 1 rows skipped; only the rows of VOR study tables can be combined.");
    EXPECT_EQ(result.skipped_rows, 1);
    EXPECT_TRUE(fs::is_empty(scratch));
    // From the scratch folder "../up" would lead to this path, one level higher, where the check
    // for an empty scratch folder would not notice it.
    EXPECT_FALSE(fs::exists(folder_ / "upx00.cas"));
  }
}

TEST_F(CasTabulation, CombineOfTablesWithoutVorRowsSaysNothingWasCombined) {
  const fs::path scratch = folder_ / "scratch";
  const CasTabulationResult result = CombineCasResults({ils_}, scratch.string(), ",");
  EXPECT_EQ(result.error,
            "Nothing combined: 1 rows skipped; only the rows of VOR study tables can be combined.");
  // Not even a file holding just title lines may be left behind.
  EXPECT_TRUE(fs::is_empty(scratch));
}

} // namespace
} // namespace tessaly
