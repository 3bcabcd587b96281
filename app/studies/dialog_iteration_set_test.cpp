/*
 * Checks the set of cases formed from a small table, along with the helpers for scatterer rows and
 * file names. The fixture holds a complete input for one localizer array; a test fills column 1,
 * changes the few inputs it is about and forms the set, sometimes several times over the same
 * table. Expected list lines are written out in full, so a change in rounding, padding or
 * delimiters shows here.
 */
#include "studies/dialog_iteration_set.h"

#include <map>
#include <utility>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/number_helpers.h"
#include "common/process_locale_test_support.h"
#include "common/records_scenario.h"
#include "studies/iteration_list_file.h"

namespace tessaly {
namespace {

// The first line of the list in the tests, delimited by commas.
const char* const kNames = "Filename,ILS_Cat,Fac_dX,Fac_dY,Fac_dT,Array,Scat_Name,Scat_dX,Scat_dY,"
                           "Scat_dZ,Scat_dRot";

// A cell never written and one written as "" read the same.
struct Grid {
  std::map<std::pair<int, int>, std::string> text;
  GridCellAccess Cells() {
    return {[this](int row, int col) {
              auto it = text.find({row, col});
              return it == text.end() ? std::string() : it->second;
            },
            [this](int row, int col, const std::string& value) {
              text[{row, col}] = value;
            }};
  }
};

class DialogIterationSetTest : public testing::Test {
protected:
  // Under a point locale, so that texts like "12.5" read alike on each machine.
  DialogIterationSetTest() : point_(ScopedNumericLocale::Point()) {
    // All four column groups of the list; tests that want fewer, or batch lines, set `options`
    // again.
    input_.options = 1 | 2 | 4 | 8;
    input_.delimiter = ",";
    input_.run_type = 1;
    input_.array_code = 1;
    input_.study_file = "/data/RUNWAY.dat";
    input_.list_folder = "/data";
    input_.case_folder = "/scratch/";
    input_.use_text = "all";
    loc_[1] = "LOC-A";
    loc_[2] = "LOC-B";
    // Points into the fixture itself, so `loc_` may be changed by a test but must live as long as
    // `input_`.
    input_.loc_arrays = &loc_;
  }
  // Writes from row 1 down and removes nothing, so a second call with fewer values would leave the
  // old rows below.
  void Rows(std::initializer_list<const char*> values, const char* header = "XFac") {
    grid_.text[{0, 1}] = header;
    int row = 1;
    for (const char* value : values)
      grid_.text[{row++, 1}] = value;
  }
  DialogIterationSet Form() { return FormDialogIterationSet(grid_.Cells(), input_); }
  static std::vector<std::string> Paths(const DialogIterationSet& set) {
    std::vector<std::string> paths;
    for (const DialogIterationCase& item : set.cases)
      paths.push_back(item.path);
    return paths;
  }

  // Declared first, so the locale is set before the other members are built and restored after
  // they are gone.
  ScopedNumericLocale point_;
  Grid grid_;
  DialogIterationInput input_;
  NameCatalogue loc_;
};

// With column 1 blank in row 1 no case is formed. The list still gets its path, in the list folder
// and not the case folder.
TEST_F(DialogIterationSetTest, EmptyGridWritesTheNamesOnly) {
  const DialogIterationSet set = Form();
  EXPECT_EQ(set.refusal, "");
  EXPECT_EQ(set.list_path, "/data/RUNWAY.itl");
  EXPECT_EQ(set.list_lines, std::vector<std::string>{kNames});
  EXPECT_TRUE(set.cases.empty());
}

TEST_F(DialogIterationSetTest, ListLinesNameEveryCase) {
  Rows({"0", "12.5", "-3"});
  const DialogIterationSet set = Form();
  EXPECT_EQ(Paths(set), (std::vector<std::string>{"/scratch/RUNWAY_1.dat", "/scratch/RUNWAY_2.dat",
                                                  "/scratch/RUNWAY_3.dat"}));
  ASSERT_EQ(set.list_lines.size(), 4u);
  // The names line is entry 0, so entry 2 is the case of row 2. Its 12.5 appears as 13, and the
  // array is the scenario's own, padded with blanks.
  EXPECT_EQ(set.list_lines[2],
            "\"/scratch/RUNWAY_2.dat\",\"ILS3\",13,0,0,\"LOC-A               \",\"\",0,0,0,0,");
  // The list rounds, the case file keeps the value.
  EXPECT_EQ(set.cases[1].steps.dblItFacX, 12.5f);
  EXPECT_EQ(set.cases[1].steps.bytWritingIterative, 0);
  // No type was chosen, so the case carries no array of its own although the list line names one.
  EXPECT_EQ(set.cases[1].steps.strItArray, "");

  input_.options = 8;
  // Only the scatterer columns are left; the line opens with a delimiter where the dropped columns
  // stood.
  const DialogIterationSet scat_only = Form();
  EXPECT_EQ(scat_only.list_lines[1], ",\"\",0,0,0,0,");
  // No column bits, so each case turns into commands instead of a table line.
  input_.options = 0;
  const DialogIterationSet batch = Form();
  EXPECT_EQ(batch.list_lines[1], "ILSCALC /scratch/RUNWAY_1.dat /scratch/RUNWAY_1.out");
  EXPECT_EQ(batch.list_lines[2], "ILSPOST SCRATCH\\ILSPOST.TMP");

  // A VOR has no array: the name is empty although `array_code` is still 1.
  input_.navaid_type = kNavaidVor;
  input_.options = 4;
  EXPECT_EQ(Form().list_lines[1], ",0,0,0,\"\",\"\"");
}

TEST_F(DialogIterationSetTest, EveryRowRunsEveryListedScatterer) {
  // One type only, so both numbers are table rows and the scatterer's name keeps the files apart.
  Rows({"1", "2"}, "XScat");
  input_.scat_count = 3;
  input_.scat_list = "\"mast\",0,0,0,0\r\n\"hut\",0,0,0,0\r\n\"van\",0,0,0,0\r\n";
  input_.feet_per_unit = 3.280839895;
  const DialogIterationSet set = Form();
  EXPECT_EQ(Paths(set),
            (std::vector<std::string>{"/scratch/RUNWAY_1_mast.dat", "/scratch/RUNWAY_1_hut.dat",
                                      "/scratch/RUNWAY_1_van.dat", "/scratch/RUNWAY_2_mast.dat",
                                      "/scratch/RUNWAY_2_hut.dat", "/scratch/RUNWAY_2_van.dat"}));
  EXPECT_EQ(set.cases[3].steps.bytWritingIterative, 1);
  EXPECT_EQ(set.cases[3].steps.strScatterer, "mast");
  // Case 3 is row 2 with the first scatterer: 2 units times 3.280839895 is 6.5617 ft.
  EXPECT_NEAR(set.cases[3].steps.dblItX, 6.5617, 1e-3);
}

TEST_F(DialogIterationSetTest, AListedScattererNameLeavingTheFolderIsRefusedByName) {
  Rows({"1"}, "XScat");
  input_.scat_count = 2;
  input_.scat_list = "\"mast\",0,0,0,0\r\n\"..\\..\\hut\",0,0,0,0\r\n";
  const DialogIterationSet set = Form();
  // Even "mast", listed first and a plain name, gets no case, because the names are checked before
  // any row is read.
  EXPECT_TRUE(set.cases.empty());
  EXPECT_NE(set.refusal.find("\"..\\..\\hut\""), std::string::npos) << set.refusal;
}

TEST_F(DialogIterationSetTest, TwoFacilityTypesGetFilesOfTheirOwn) {
  Rows({"0", "10"});
  // Two rows by two types make four cases. The type changes fastest, so cases 1 and 3 are LOC-A, 2
  // and 4 LOC-B.
  input_.facility_types = {1, 2};
  const DialogIterationSet set = Form();
  EXPECT_EQ(Paths(set),
            (std::vector<std::string>{"/scratch/RUNWAY_1.dat", "/scratch/RUNWAY_2.dat",
                                      "/scratch/RUNWAY_3.dat", "/scratch/RUNWAY_4.dat"}));
  EXPECT_EQ(set.cases[0].steps.strItArray, "\"LOC-A               \"");
  EXPECT_EQ(set.cases[1].steps.strItArray, "\"LOC-B               \"");
  EXPECT_EQ(set.cases[3].steps.strItArray, "\"LOC-B               \"");
  EXPECT_NE(set.list_lines[4].find("\"LOC-B               \""), std::string::npos);
}

TEST_F(DialogIterationSetTest, CaseBasesKeepEightCharacters) {
  // The cut is the digits plus the underscore: three letters for 12, two for 3. "ABCDEF" with 3
  // comes to exactly eight and stays whole, while "ABCDEFG" comes to nine and drops to five
  // letters. "AB" is shorter than its cut of ten, so it is kept.
  EXPECT_EQ(DialogCaseBase("ABCDEFGH", 12), "ABCDE");
  EXPECT_EQ(DialogCaseBase("ABC", 4), "ABC");
  EXPECT_EQ(DialogCaseBase("ABCDEF", 3), "ABCDEF");
  EXPECT_EQ(DialogCaseBase("ABCDEFG", 3), "ABCDE");
  EXPECT_EQ(DialogCaseBase("AB", 123456789), "AB");
}

TEST_F(DialogIterationSetTest, ScattererRowsReadAlikeUnderAPointAndACommaProcessLocale) {
  for (const auto kind : {ScopedProcessLocale::Kind::Point, ScopedProcessLocale::Kind::Comma}) {
    ScopedProcessLocale locale(kind);
    const std::string delimiter = LocaleListDelimiter();
    std::string refusal;
    // The point in "2.0" must be read under both locales, and the blanks around 7 ignored. The
    // delimiter is taken anew for each locale.
    const auto flags = ScattererRowFlags("2.0" + delimiter + " 7 ", delimiter, refusal);
    ASSERT_TRUE(flags) << refusal;
    EXPECT_EQ((*flags)[2], 1);
    EXPECT_EQ((*flags)[7], 1);
    // Exactly two, so no other row was flagged along the way.
    EXPECT_EQ(std::count(flags->begin(), flags->end(), 1), 2);
  }
}

TEST_F(DialogIterationSetTest, ScattererRowsAsTyped) {
  const struct {
    const char* text;
    // Also empty for the two spellings of "all", which the loop picks out by their text before it
    // takes empty as refused.
    std::vector<int> rows; // empty: refused
  } cases[] = {{" ALL ", {}}, {"3", {3}},     {"1,2,4,", {1, 2, 4}}, {"101", {}},
               {"0", {}},     {"(none)", {}}, {"1,x", {}},           {"all", {}}};
  for (const auto& c : cases) {
    std::string refusal;
    const auto flags = ScattererRowFlags(c.text, ",", refusal);
    const std::string text = c.text;
    if (text == " ALL " || text == "all") {
      ASSERT_TRUE(flags) << text;
      EXPECT_EQ(std::count(flags->begin(), flags->end(), 1), 100) << text;
    } else if (c.rows.empty()) {
      EXPECT_FALSE(flags) << text;
      EXPECT_NE(refusal.find("are not row numbers 1 to 100"), std::string::npos) << refusal;
    } else {
      ASSERT_TRUE(flags) << text;
      std::vector<int> rows;
      // The index in the flags is the row number itself, so entry 0 would show up here as row 0.
      for (std::size_t k = 0; k < flags->size(); ++k)
        if ((*flags)[k] == 1)
          rows.push_back(static_cast<int>(k));
      EXPECT_EQ(rows, c.rows) << text;
    }
  }
  Rows({"1"});
  // The same refusal has to come through unchanged when the whole set is formed.
  input_.use_text = "(none)";
  const DialogIterationSet set = Form();
  EXPECT_EQ(set.refusal, "Scatterer rows '(none)' are not row numbers 1 to 100.");
  EXPECT_TRUE(set.cases.empty());
}

TEST_F(DialogIterationSetTest, ACellThatIsNoNumberIsNamed) {
  Rows({"1", "2"});
  grid_.text[{0, 2}] = "AScat";
  grid_.text[{1, 2}] = "5";
  // Column 1 of row 2 is filled, so the row belongs to the table and its blank second cell is an
  // error, not the table's end.
  grid_.text[{2, 2}] = "";
  const DialogIterationSet set = Form();
  EXPECT_EQ(set.refusal, "\"\" in row 2, column \"AScat\" is not a number.");
  EXPECT_TRUE(set.cases.empty());
  // Row 1 had already given a case and a line; both are gone, and the names line with them.
  EXPECT_TRUE(set.list_lines.empty());
}

} // namespace
} // namespace tessaly
