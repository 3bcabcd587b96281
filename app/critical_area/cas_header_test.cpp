/*
 * Runs the header scan over table files and over rows built in place, then compares the range and
 * step of chosen parameters. Files go through ReadCASTable first, so a missing one reaches the
 * scan as an empty optional. A step of 0 is the sign used for a scan that stopped early, because
 * steps are set only after the last row.
 */
#include "critical_area/cas_header.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"

namespace tessaly {
namespace {

// An empty name is passed on without the folder prefix, so that it reaches the empty-path exit of
// ReadCASTable.
CASHeader Scan(const std::string& file, const std::string& delimiter = ",", int navaid = 0) {
  CASHeader header;
  ReadCASHeader(ReadCASTable(file.empty() ? file : "testdata/" + file), navaid, delimiter, header);
  return header;
}

struct Stat {
  int i;
  double min, max, inc;
};

// Checks only the parameters listed; the trace names the index, since the same three comparisons
// serve them all.
void ExpectStats(const CASHeader& h, std::initializer_list<Stat> stats) {
  for (const Stat& s : stats) {
    SCOPED_TRACE(s.i);
    EXPECT_DOUBLE_EQ(h.dblStatMin[s.i], s.min);
    EXPECT_DOUBLE_EQ(h.dblStatMax[s.i], s.max);
    EXPECT_DOUBLE_EQ(h.dblStatInc[s.i], s.inc);
  }
}

TEST(ReadCASHeaderTest, ApproachTableGathersNamesAndExchangesScattererAndArray) {
  const CASHeader h = Scan("approach_names.cas");
  ASSERT_EQ(h.intArrayNameCount, 2);
  EXPECT_EQ(h.strArrayNames[1], "A1");
  EXPECT_EQ(h.strArrayNames[2], "A2");
  ASSERT_EQ(h.intScatNameCount, 3);
  EXPECT_EQ(h.strScatNames[1], "S1");
  EXPECT_EQ(h.strScatNames[3], "S3");
  EXPECT_EQ(h.intAntPairNameCount, 1);
  // The block after "END" holds 900000 in the first columns; it must not widen the ranges.
  ExpectStats(h, {{1, -2000, 0, 1000},
                  {2, 100, 300, 100},
                  {3, 20.5, 40, 9.75},
                  {5, 1, 3, 1},    // scatterers
                  {6, 1, 2, 1},    // arrays
                  {10, 1, 1, 1},   // one antenna or pair
                  {11, 0, 0, 0}}); // a 29-column table reads parameters 1 to 10 only
}

TEST(ReadCASHeaderTest, StepFollowsRowCountAndSpan) {
  // Forty rows are over the limit of 30 for even spacing, so the span of 2000 selects 500.
  // Parameter 2 never changes, and its span of 0 falls to the smallest step, 1.
  ExpectStats(Scan("approach_40rows.cas"), {{1, -2000, 0, 500}, {2, 100, 100, 1}});
  // A single row: min = max and every numeric parameter steps by 1.
  ExpectStats(Scan("approach_single.cas"),
              {{1, -1500, -1500, 1}, {2, 120, 120, 1}, {7, -100, -100, 1}, {9, 0, 0, 1}});
}

TEST(ReadCASHeaderTest, MissingTableKeepsStartValuesAndNoSteps) {
  for (const std::string file : {"", "no_such_table.cas"}) {
    SCOPED_TRACE(file);
    const CASHeader h = Scan(file);
    EXPECT_FALSE(h.bytTableRead);
    // Entry 1 shows the untouched start values, while 5 and 11 are among those set to 0 for an ILS
    // scan even without a table.
    ExpectStats(h,
                {{1, 999999, -999999, 0}, {5, 0, 0, 0}, {11, 0, 0, 0}, {15, 999999, -999999, 0}});
    EXPECT_EQ(h.intArrayNameCount + h.intScatNameCount + h.intAntPairNameCount, 0);
  }
}

TEST(ReadCASHeaderTest, CommaLocaleReadsPointTablesAndDecimalCommaTables) {
  // The locale must be in place before the scans below, as it affects how their numbers are read.
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  ExpectStats(Scan("approach_names.cas", ","), {{1, -2000, 0, 1000}, {3, 20.5, 40, 9.75}});
  // Three values from 20.5 to 40.75 give a step of 20.25 / 2 = 10.125, which fails if the decimal
  // part is lost.
  ExpectStats(Scan("approach_semicolon.cas", ";"),
              {{1, -2000, 0, 1000}, {3, 20.5, 40.75, 10.125}, {5, 1, 3, 1}, {6, 1, 2, 1}});
}

TEST(ReadCASHeaderTest, EarlyEndsLeaveNoSteps) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    int navaid;
  };
  const Case cases[] = {
      {"ILS line 1 without a category digit", {"Localizer,x", "a,b,c", "1,2,3"}, 0},
      {"VOR field not a number", {"VOR", "h", "1,2,3,4,5,6,7,8,9,10,11,x,13,\"S1\""}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh header for each case keeps the steps of one scan from showing up in the next.
    CASHeader h;
    ReadCASHeader(c.lines, c.navaid, ",", h);
    EXPECT_DOUBLE_EQ(h.dblStatInc[1], 0);
  }
}

TEST(ReadCASHeaderTest, FullNameListEndsTheScan) {
  std::vector<std::string> lines{"Cat1", "a,b"};
  // One row more than the scatterer list can hold; array and pair names repeat, so only the
  // scatterer list fills up.
  for (int k = 1; k <= 101; ++k) {
    std::string row = "1,2";
    // Zeros pad the row to column 18, which puts the array name in column 19, the scatterer in 20
    // and the pair name in 25, where the scan looks for them.
    for (int col = 3; col <= 18; ++col) {
      row += ",0";
    }
    row += ",\"A\",\"S" + std::to_string(k) + "\",0,0,0,0,\"P\"";
    lines.push_back(row);
  }
  CASHeader h;
  ReadCASHeader(lines, 0, ",", h);
  EXPECT_EQ(h.intScatNameCount, 100);
  // The 101st name ended the scan, so the range was gathered but no step was formed.
  EXPECT_DOUBLE_EQ(h.dblStatInc[1], 0);
}

TEST(ReadCASHeaderTest, VORTableReadsCoordinatesFromItsOwnColumns) {
  const std::vector<std::string> lines{"VOR", "h", "10,20,0,0,0,0,0,0,0,0,0,3,45,\"S1\"",
                                       "30,40,0,0,0,0,0,0,0,0,0,5,90,\"S2\""};
  CASHeader h;
  ReadCASHeader(lines, 2, ",", h);
  EXPECT_EQ(h.intScatNameCount, 2);
  // Parameters 3 and 4 come from columns 12 and 13. With two rows the step equals the whole span,
  // such as 30 - 10 = 20.
  ExpectStats(h, {{1, 10, 30, 20}, {2, 20, 40, 20}, {3, 3, 5, 2}, {4, 45, 90, 45}});
}

// A case whose field was not computed carries the mark where its values stand: the scan goes
// on past it, its position and name count, the mark widens no range.
TEST(ReadCASHeaderTest, ACaseWithoutValuesNeitherEndsTheScanNorWidensARange) {
  const std::vector<std::string> vor{"VOR", "h", "10,20,0,0,0,0,0,0,0,0,0,3,45,\"S1\"",
                                     "20,30,0,0,0,0,0,0,NC,NC,NC,NC,NC,\"S2\"",
                                     "30,40,0,0,0,0,0,0,0,0,0,5,90,\"S3\""};
  CASHeader h;
  ReadCASHeader(vor, 2, ",", h);
  EXPECT_EQ(h.intScatNameCount, 3);
  // The middle row still counts for position, so 10 to 30 is split over three values into steps of
  // 10. Parameters 3 and 4 have only two values, so 3 to 5 gives a step of 2.
  ExpectStats(h, {{1, 10, 30, 10}, {2, 20, 40, 10}, {3, 3, 5, 2}, {4, 45, 90, 45}});
}

} // namespace
} // namespace tessaly
