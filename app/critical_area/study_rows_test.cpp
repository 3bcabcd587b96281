/*
 * Checks how rows of study tables are split, read as numbers and turned into plot coordinates.
 * Most tests start from one made-up row whose numbers tell their own column, so a value taken from
 * the wrong column shows in the result. Name lookups run against a small header with known lists.
 * The remaining tests cover the marks that stop or exclude rows, and the recognition of a table
 * and its unit from the header line.
 */
#include "critical_area/study_rows.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"

namespace tessaly {
namespace {

// A 29-field approach row whose column n holds n * 10 feet, or a name where a name belongs.
std::vector<std::string> ApproachRow() {
  std::vector<std::string> fields;
  for (int n = 1; n <= 29; ++n) {
    fields.push_back(std::to_string(n * 10));
  }
  // Indices are one less than the column: 18, 19 and 24 are columns 19, 20 and 25, which hold the
  // array, scatterer and antenna pair names.
  fields[18] = "\"Arr B\"";
  fields[19] = "\"Hangar\"";
  fields[24] = "\"Pair 2\"";
  return fields;
}

// The lists count from 1, so slot 0 stays unused. Each count must cover the filled slots, because
// the lookup stops there.
CASHeader Names() {
  CASHeader h;
  h.intScatNameCount = 2;
  h.strScatNames[1] = "Tower";
  h.strScatNames[2] = "Hangar";
  h.intArrayNameCount = 2;
  h.strArrayNames[1] = "Arr A";
  h.strArrayNames[2] = "Arr B";
  h.intAntPairNameCount = 3;
  h.strAntPairNames[1] = "Pair 1";
  // Stored with its quotes, so finding "Pair 2" proves that list entries are stripped before they
  // are compared.
  h.strAntPairNames[2] = "\"Pair 2\"";
  h.strAntPairNames[3] = "Pair 3";
  return h;
}

TEST(StudyCoordinateTest, ColumnOfEveryStudyParameter) {
  const CASHeader names = Names();
  struct Case {
    bool vor;
    int param;
    bool y_axis;
    int x_param;
    double expected; // 7 stands for "left as it was"
  };
  // Column n holds 10n, so parameter 3 reads column 17 as 170 and halves it to 85, while parameter
  // 4 reads column 18 and keeps 180. Names give their place in the list: "Hangar" is scatterer 2.
  const Case kCases[] = {
      // Approach tables, 2 feet per unit: lengths halved, angles and levels as written.
      {false, 1, false, 1, 5},
      {false, 2, false, 1, 10},
      {false, 3, false, 1, 85},
      {false, 4, false, 1, 180},
      {false, 5, false, 1, 2},
      {false, 6, false, 1, 2},
      {false, 7, false, 1, 105},
      {false, 8, false, 1, 110},
      {false, 9, false, 1, 240},
      {false, 10, false, 1, 2},
      {false, 11, false, 1, 260},
      {false, 12, false, 1, 270},
      {false, 15, false, 1, 280},
      {false, 13, false, 1, 7},
      {false, 14, false, 1, 7},
      // VOR tables: east is column 2, north column 1; 13 and 14 only on X.
      {true, 1, false, 1, 10},
      {true, 2, false, 1, 5},
      {true, 3, false, 1, 15},
      {true, 4, false, 1, 40},
      {true, 13, false, 13, 40},
      {true, 13, true, 13, 7},
      {true, 14, false, 14, 50},
      {true, 0, true, 14, 90},
      {true, 0, true, 1, 7},
      {true, 6, false, 1, 7},
  };
  std::vector<std::string> vor_row(14);
  for (int n = 1; n <= 14; ++n) {
    vor_row[static_cast<std::size_t>(n - 1)] = std::to_string(n * 10);
  }
  // Parameter 14 must give 50 from this, which only the absolute value does.
  vor_row[4] = "-50"; // a minimum-range study writes negative ranges
  vor_row[13] = "\"Hangar\"";
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << (c.vor ? "VOR " : "ILS ") << c.param);
    StudyRowContext context;
    context.vor = c.vor;
    // A factor other than 1 tells divided lengths apart from values that must not be divided.
    context.dblFeetPerUnit = 2;
    context.header = &names;
    // Set anew for each case. No column gives 7 here, so a 7 afterwards means that the parameter
    // did not touch the coordinate.
    double coord = 7, ref = 0;
    StudyCoordinate(c.param, c.y_axis, c.x_param, c.vor ? vor_row : ApproachRow(), context, coord,
                    ref);
    EXPECT_DOUBLE_EQ(coord, c.expected);
  }
}

TEST(StudyCoordinateTest, FacilityRotationIsFacRtAndGivesTheReferenceAngle) {
  StudyRowContext context;
  // The base is added to the reference angle only: the coordinate stays 240 and the angle becomes
  // 240 + 3 = 243.
  context.dblRefAngleBase = 3;
  double coord = 0, ref = 0;
  StudyCoordinate(9, true, 1, ApproachRow(), context, coord, ref);
  EXPECT_DOUBLE_EQ(coord, 240); // column 24, "FacRt"
  EXPECT_DOUBLE_EQ(ref, 243);
}

TEST(StudyCoordinateTest, AFieldThatIsNoNumberIsAFault) {
  std::vector<std::string> row = ApproachRow();
  row[0] = "abc";
  StudyRowContext context;
  double coord = 0, ref = 0;
  EXPECT_THROW(StudyCoordinate(1, false, 1, row, context, coord, ref), PlotDataFault);
  // An empty field takes another path than "abc": it is refused before any number is read, yet
  // must end in the same fault.
  row[0] = "";
  EXPECT_THROW(StudyCoordinate(1, false, 1, row, context, coord, ref), PlotDataFault);
}

TEST(GetNameIndexTest, LastEqualEntryWinsQuotesStrippedZeroWhenAbsent) {
  CASHeader h = Names();
  h.intScatNameCount = 3;
  // The trailing blank goes when the entry is stripped, so entries 1 and 3 both equal "Tower" and
  // the later one wins.
  h.strScatNames[3] = "Tower ";
  EXPECT_EQ(GetNameIndex(h, "Tower", 1), 3);
  EXPECT_EQ(GetNameIndex(h, "Hangar", 1), 2);
  EXPECT_EQ(GetNameIndex(h, "tower", 1), 0) << "case counts";
  EXPECT_EQ(GetNameIndex(h, "Pair 2", 3), 2);
  EXPECT_EQ(GetNameIndex(h, "Arr A", 2), 1);
  // "Arr A" does exist in list 2; the 0 comes from the unknown list number 4.
  EXPECT_EQ(GetNameIndex(h, "Arr A", 4), 0);
}

TEST(SplitRowTest, AnEmptyFieldKeepsTheColumnsAfterIt) {
  // Blanks at the ends of the line go, the empty second field stays, and the quoted empty field
  // keeps its two quote characters, since splitting does not unquote.
  const std::vector<std::string> fields = SplitRow("  1,,\"\",4  ", ",");
  EXPECT_EQ(fields, (std::vector<std::string>{"1", "", "\"\"", "4"}));
  EXPECT_EQ(RowField(fields, 5), "");
  // A delimiter of two characters is skipped as a whole; stepping by one would leave a stray ";"
  // in the second field.
  EXPECT_EQ(SplitRow("1;;2", ";;"), (std::vector<std::string>{"1", "2"}));
}

TEST(ReadTableNumberTest, PointOrTheLocalesSeparatorUnderACommaLocale) {
  // Held in a named variable so that the comma locale lasts for all the reads below.
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  EXPECT_DOUBLE_EQ(*ReadTableNumber("-12.5"), -12.5);
  EXPECT_DOUBLE_EQ(*ReadTableNumber("-12,5"), -12.5);
  EXPECT_FALSE(ReadTableNumber("x1").has_value());
}

TEST(TableFeetPerUnitTest, TheUnitComesFromField3OfTheHeader) {
  EXPECT_EQ(TableFeetPerUnit("ScatSB,ScatOS,Z2ft,Z2uA", ","), 1);
  EXPECT_EQ(TableFeetPerUnit("ScatSB;ScatOS;Z2m;Z2uA", ";"), 3.28083989501);
  // Splitting leaves " Z2nmi" with its leading blank, so this passes only if the field is trimmed
  // before it is compared.
  EXPECT_EQ(TableFeetPerUnit("ScatSB , ScatOS , Z2nmi", ","), 6076);
  // A third field that names no known unit gives nothing rather than 1, so a caller can tell it
  // from a table in feet.
  EXPECT_FALSE(TableFeetPerUnit("ScatNft,ScatEft,ScatZft", ",").has_value());
}

// A case whose field was not computed carries the mark in its result fields; its
// positions and names stay. A name that reads like the mark is a quoted name.
TEST(NotComputedRowTest, TheMarkInAnUnquotedFieldAndNowhereElse) {
  std::vector<std::string> row = ApproachRow();
  EXPECT_FALSE(RowNotComputed(row));
  row[19] = "\"NC\""; // a scatterer named NC
  EXPECT_FALSE(RowNotComputed(row));
  row[4] = "NC";
  EXPECT_TRUE(RowNotComputed(row));
  row[4] = " NC ";
  EXPECT_TRUE(RowNotComputed(row));
  row[4] = "NCX";
  EXPECT_FALSE(RowNotComputed(row));

  // The mark stands only after "END", where the scan has already stopped. Moving it to the third
  // line, the first row, must turn the answer to true.
  const std::vector<std::string> table{"Cat1,Localizer,", "ScatSB,ScatOS,Z2%",
                                       "-10000.00,-800.00,1.0", "END", "-8500.00,0.00,NC"};
  EXPECT_FALSE(TableHasNotComputedRows(table, ",")) << "the block after END is no row";
  std::vector<std::string> marked = table;
  marked[2] = "-10000.00,-800.00,NC";
  EXPECT_TRUE(TableHasNotComputedRows(marked, ","));
  EXPECT_FALSE(TableHasNotComputedRows({"Cat1,Localizer,", "ScatSB,NC"}, ",")) << "header only";
}

TEST(StudyResultTableTest, ResultTablesAgainstComposites) {
  EXPECT_TRUE(IsStudyResultTable({"Cat1,Localizer,", "ScatSB,ScatOS,Z2ft"}));
  EXPECT_FALSE(IsStudyResultTable({"Cat1,Localizer", "near,far,0"}));
  // With one line there is no header to look at, so the answer is false and no second line is
  // read.
  EXPECT_FALSE(IsStudyResultTable({"Cat1,Localizer,"}));
}

} // namespace
} // namespace tessaly
