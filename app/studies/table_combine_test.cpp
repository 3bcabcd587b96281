#include "studies/table_combine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "common/locale_seam.h"
#include "common/text_lines.h"
#include "studies/crit_area_table.h"
#include "studies/get_tolerance_logic.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(STUDIES_TESTDATA) / "combine";

class TableFiles : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("table_combine_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    fs::copy_file(kFixtures / "near.cas", folder_ / "near.cas");
    fs::copy_file(kFixtures / "far.cas", folder_ / "far.cas");
  }
  void TearDown() override { fs::remove_all(folder_); }

  CombineRequest Request() const {
    CombineRequest request;
    request.path1 = (folder_ / "near.cas").string();
    request.path2 = (folder_ / "far.cas").string();
    request.label1 = " My Area ";
    request.label2 = "Far End";
    request.opposite_system = true;
    request.runway_length = 10000;
    request.category = 2;
    request.NavaidType = 0;
    request.delim = ",";
    return request;
  }

  std::string Write(const std::string& name, const std::vector<std::string>& lines) const {
    const std::string path = (folder_ / name).string();
    EXPECT_EQ(WriteTextLines(path, lines), "");
    return path;
  }

  fs::path folder_;
};

// Table 1 carries "END" and a model block with text in it, which must not be read; zone 5 of
// its first row is beyond a Category II table; table 2 comes from the opposite end, so its
// (500, -300) meets table 1's (-10500, 300). Under a comma locale the numbers still carry a
// point and one half is ".5".
TEST_F(TableFiles, CompositeMatchesTheExpectedFileInBothLocales) {
  for (const NumericLocale& locale : {ScopedNumericLocale::Point(), ScopedNumericLocale::Comma()}) {
    SCOPED_TRACE(locale.DecimalSeparator);
    const ScopedNumericLocale scoped(locale);
    const TableFileResult result = CombineTables(Request());
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(fs::path(result.written), folder_ / "My_Area-Far_End.cmb");
    EXPECT_EQ(ReadWholeFile(result.written), ReadWholeFile(kFixtures / "expected.cmb"));
  }
}

TEST_F(TableFiles, CompositeThresholdScenarioLineAndSameSystem) {
  CombineRequest request = Request();
  request.threshold = 100;
  request.category = 1;
  request.NavaidType = 1;
  request.label2 = "Far";
  std::vector<std::string> lines = CompositeTableLines(request, ReadCompositeRows(request).rows);
  // The scenario names line 1, whatever the tables say; values up to 100 become 0 but every
  // position stays.
  EXPECT_EQ(lines,
            (std::vector<std::string>{"Cat1,Glideslope", "My_Area,Far,100", "-18000,-250,0,101,101",
                                      "-10500,300,120,0,120", "-2000,-250,0,0,0", "-2000,0,0,0,0",
                                      "2000,0,0,0,0", "END"}));

  // In the same system no position meets: table 2's rows stand on their own.
  request.opposite_system = false;
  request.threshold = 0;
  const CompositeRows rows = ReadCompositeRows(request);
  ASSERT_EQ(rows.rows.size(), 6u);
  EXPECT_EQ(rows.rows[0].x, -12000.0f);
  EXPECT_EQ(rows.rows[0].first, 0.0f);
  EXPECT_EQ(rows.rows[0].second, 30.0f);
}

TEST_F(TableFiles, GlideSlopeTablesReadZonesTwoAndThree) {
  CombineRequest request = Request();
  request.NavaidType = 1;
  request.opposite_system = false;
  const std::string row = ",12000.0,3.10,40.0,9000.0,2.00,60.0,3000.0,1.00,900.0,500.0,0.50,"
                          "950.0,3,0.00,0,15.0,\"GS\",\"Hangar\",0,0,0,0,\"\",0,0,0,1";
  request.path1 = Write("gs1.cas", {"Cat1,Glideslope,", "titles", "100.00,20.00" + row});
  request.path2 = Write("gs2.cas", {"Cat2,Glideslope,", "titles", "100.00,20.00" + row});
  const CompositeRows rows = ReadCompositeRows(request);
  ASSERT_EQ(rows.error, "");
  ASSERT_EQ(rows.rows.size(), 1u);
  EXPECT_EQ(rows.rows[0].first, 60.0f);
  EXPECT_EQ(rows.rows[0].second, 60.0f);
}

// A case not computed in full has no figure: the composite carries the mark for its table
// and for the larger value, where 0 would have drawn the position as clear.
TEST_F(TableFiles, NotComputedRowsKeepTheirMarkInTheComposite) {
  CombineRequest request = Request();
  request.opposite_system = false;
  const std::string nc = ",NC,NC,NC,NC,NC,NC,NC,NC,NC,NC,NC,NC,NC,NC,0,0,\"LOC\",\"Tail\",0,0,0,0,"
                         "\"\",0,0,0,NC";
  const std::string computed = ",0,0,12.0,0,0,30.0,0,0,5.0,0,0,1.0,3,0.00,0,0,\"LOC\",\"Tail\","
                               "0,0,0,0,\"\",0,0,0,1";
  request.path1 = Write("one.cas", {"Cat2,Localizer,", "titles", "-9000.00,-400.00" + nc,
                                    "-9000.00,400.00" + computed});
  request.path2 = Write("two.cas", {"Cat2,Localizer,", "titles", "-9000.00,400.00" + nc});
  const CompositeRows rows = ReadCompositeRows(request);
  ASSERT_EQ(rows.error, "");
  ASSERT_EQ(rows.rows.size(), 2u);
  const std::vector<std::string> lines = CompositeTableLines(request, rows.rows);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[2], "-9000,-400,NC,0,NC");
  EXPECT_EQ(lines[3], "-9000,400,30,NC,NC");
}

TEST_F(TableFiles, RefusedCombineSaysWhyAndWritesNothing) {
  CombineRequest request = Request();
  request.path1 = (folder_ / "gone.cas").string();
  EXPECT_EQ(CombineTables(request).error, "File #1 not found: " + request.path1);
  request = Request();
  request.path2 = "(none)";
  EXPECT_EQ(CombineTables(request).error, "File #2 not found: (none)");

  request = Request();
  request.path2 =
      Write("bad.cas", {"Cat2,Localizer,", "titles", "1.00,2.00,0,0,5.0,0,0,6.0,0,0,7.0",
                        "1.00,abc,0,0,5.0,0,0,6.0,0,0,7.0"});
  EXPECT_EQ(CombineTables(request).error, "Not a number in " + request.path2 + ", line 4");

  std::vector<std::string> many{"Cat1,Localizer,", "titles"};
  for (std::size_t i = 0; i <= kMaxCompositeRows; ++i)
    many.push_back(std::to_string(i) + ",0,0,0,1,0,0,1");
  request.path2 = Write("many.cas", many);
  EXPECT_EQ(CombineTables(request).error,
            "More than 50000 rows in " + request.path2 + ", line 50003");
  EXPECT_FALSE(fs::exists(folder_ / "My_Area-Far_End.cmb"));
}

// The composite stays in table 1's folder whatever is typed as a label: a label that would
// lead the file elsewhere is refused by name and nothing is written anywhere.
TEST_F(TableFiles, ALabelHoldingAFolderSeparatorIsRefusedByName) {
  const fs::path tables = folder_ / "a" / "b";
  fs::create_directories(tables);
  fs::copy_file(folder_ / "near.cas", tables / "near.cas");
  fs::copy_file(folder_ / "far.cas", tables / "far.cas");
  struct Case {
    std::string label1, label2;
    std::string refused;
  };
  const Case cases[] = {{"../../escape", "x", "../../escape"},
                        {"near", "../far", "../far"},
                        {"..\\..\\escape", "x", "..\\..\\escape"},
                        {"near", "/tmp/far", "/tmp/far"}};
  for (const Case& c : cases) {
    CombineRequest request = Request();
    request.path1 = (tables / "near.cas").string();
    request.path2 = (tables / "far.cas").string();
    request.label1 = c.label1;
    request.label2 = c.label2;
    const TableFileResult result = CombineTables(request);
    EXPECT_EQ(result.written, "") << c.refused;
    EXPECT_NE(result.error.find("\"" + c.refused + "\""), std::string::npos) << result.error;
  }
  for (const auto& entry : fs::recursive_directory_iterator(folder_))
    EXPECT_NE(entry.path().extension(), ".cmb") << entry.path();
  // Dots alone stay in the name: "..-x.cmb" is a file of the tables' folder.
  CombineRequest dots = Request();
  dots.label1 = "..";
  dots.label2 = "x";
  EXPECT_EQ(fs::path(CombineTables(dots).written), folder_ / "..-x.cmb");
}

// A label is a field of the composite's second line: one holding a comma, a quote or the
// delimiter would read back as two labels or cut, so it is refused by name and nothing is
// written.
TEST_F(TableFiles, ALabelThatWouldSplitTheCompositeLineIsRefusedByName) {
  struct Case {
    std::string label1, label2, delim;
    std::string refused;
  };
  const Case cases[] = {{"A,B", "far", ",", "\"A,B\" of table 1"},
                        {"near", "North \"Apron\"", ",", "\"North \"Apron\"\" of table 2"},
                        {"near", "far;end", ";", "\"far;end\" of table 2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refused);
    CombineRequest request = Request();
    request.label1 = c.label1;
    request.label2 = c.label2;
    request.delim = c.delim;
    const TableFileResult result = CombineTables(request);
    EXPECT_EQ(result.written, "");
    EXPECT_NE(result.error.find(c.refused), std::string::npos) << result.error;
  }
  for (const auto& entry : fs::recursive_directory_iterator(folder_))
    EXPECT_NE(entry.path().extension(), ".cmb") << entry.path();
}

// The progress display names each table as its reading starts; a table refused before any
// reading names none.
TEST_F(TableFiles, ProgressNamesEachTableAsItsReadingStarts) {
  struct Case {
    const char* what;
    std::string path1;
    std::vector<int> told;
  };
  const Case cases[] = {
      {"both tables", (folder_ / "near.cas").string(), {1, 2}},
      {"table 1 with a bad number",
       Write("bad1.cas", {"Cat2,Localizer,", "titles", "1.00,abc,0,0,5.0,0,0,6.0,0,0,7.0"}),
       {1}},
      {"table 1 missing", (folder_ / "gone.cas").string(), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CombineRequest request = Request();
    request.path1 = c.path1;
    std::vector<int> told;
    request.reading_table = [&told](int table) { told.push_back(table); };
    CombineTables(request);
    EXPECT_EQ(told, c.told);
  }
}

TEST_F(TableFiles, CompositeReplacesAnEarlierOne) {
  const std::string path = Write("My_Area-Far_End.cmb", {"old"});
  ASSERT_EQ(CombineTables(Request()).written, path);
  EXPECT_EQ(ReadWholeFile(path), ReadWholeFile(kFixtures / "expected.cmb"));
}

std::vector<std::string> Table(const std::string& tag, int rows) {
  std::vector<std::string> lines{"Cat1,Localizer,", "titles"};
  for (int i = 0; i < rows; ++i)
    lines.push_back(tag + std::to_string(i) + ",0");
  return lines;
}

TEST_F(TableFiles, AppendJoinsBothTablesRowsBeforeAnyEnd) {
  const std::string first = Write("a.cas", Table("a", 40));
  std::vector<std::string> second_lines = Table("b", 25);
  second_lines.insert(second_lines.end(), {"END", "model"});
  const std::string second = Write("b.cas", second_lines);
  const std::string output = (folder_ / "joined.cas").string();

  ASSERT_EQ(AppendTables(first, second, output).written, output);
  std::vector<std::string> lines = *ReadTextLines(output);
  ASSERT_EQ(lines.size(), 67u);
  EXPECT_EQ(lines[42], "b0,0");

  // Table 1 carries the plotter's "END" and model block: all 65 rows stand before the one
  // "END", and table 1's block follows it.
  std::vector<std::string> with_model = Table("a", 40);
  with_model.insert(with_model.end(), {"END", "model 1", "model 2"});
  const std::string modelled = Write("m.cas", with_model);
  ASSERT_EQ(AppendTables(modelled, second, output).error, "");
  lines = *ReadTextLines(output);
  ASSERT_EQ(lines.size(), 70u);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "END"), 1);
  EXPECT_EQ(lines[67], "END");
  EXPECT_EQ(lines[66], "b24,0");
  EXPECT_EQ(lines[69], "model 2");
}

TEST_F(TableFiles, RefusedAppendKeepsTheOutput) {
  const std::string output = Write("keep.cas", {"kept"});
  EXPECT_EQ(AppendTables((folder_ / "near.cas").string(), "(none)", output).error,
            "File #2 not found: (none)");
  EXPECT_EQ(AppendTables("", (folder_ / "far.cas").string(), output).error, "File #1 not found: ");
  EXPECT_EQ(*ReadTextLines(output), std::vector<std::string>{"kept"});
}

TEST(TableTypeText, CategoryAndNavaid) {
  const struct {
    const char* line;
    const char* text;
  } kCases[] = {
      {"Cat2,Localizer,", "Cat II LLZ"},  {"Cat1,Glideslope,", "Cat I GS"},
      {"Cat3,Localizer,", "Cat III LLZ"}, {" Cat,Glideslope ", "Cat,GlideslopeGS"},
      {"Cat9,VOR,", "Cat9,VOR,"},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(TableTypeText(c.line, ","), c.text) << c.line;
  EXPECT_EQ(TableTypeText("Cat2/\\Localizer/\\", "/\\"), "Cat II LLZ");
}

TEST_F(TableFiles, RunKindByTitles) {
  const struct {
    CritAreaKind kind;
    uint8_t run_kind;
  } kCases[] = {{CritAreaKind::LevelRun, 2},
                {CritAreaKind::Orbit, 0},
                {CritAreaKind::Vor, 3},
                {CritAreaKind::Approach, 1}};
  for (const auto& c : kCases) {
    const std::string path =
        Write("kind.cas", {"Cat1,Localizer,", CritAreaTitlesLine(c.kind, 1, ",")});
    EXPECT_EQ(GetTableRunKind(path), c.run_kind) << static_cast<int>(c.kind);
  }
  EXPECT_EQ(GetTableRunKind((folder_ / "gone.cas").string()), 0);
  EXPECT_EQ(GetTableRunKind(""), 0);
  EXPECT_EQ(GetTableRunKind(Write("empty.cas", {})), 1);
}

TEST(CountPlotParams, PresetCountsTwo) {
  std::array<bool, 15> boxes{};
  EXPECT_EQ(CountPlotParams(boxes), 0);
  boxes[12] = true; // box 13
  EXPECT_EQ(CountPlotParams(boxes), 2);
  boxes = {};
  boxes[0] = boxes[14] = true;
  EXPECT_EQ(CountPlotParams(boxes), 2);
  boxes = {};
  boxes[3] = true;
  EXPECT_EQ(CountPlotParams(boxes), 1);

  // The plotter reads the pair smaller first, whatever order the boxes filled it in.
  PlotParamPair pair;
  pair.slot = {13, 0};
  EXPECT_EQ(ParamSelectText(pair), "0;13");
}

} // namespace
} // namespace tessaly
