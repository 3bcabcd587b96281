/*
 * Checks the ellipse preset by running it against an in-memory table and comparing the cells it
 * leaves behind. Cases start from one default request with a few boxes changed, run it on a
 * PlainTable, then read plates or single cells back as text or numbers. The start row search and
 * the single row writer are also called directly. Cell text depends on the numeric locale, so the
 * fixture holds a point locale for the length of each test. Angles are read as on a compass, with
 * 0 at north (+Y) and growing clockwise, which the expected coordinates rely on.
 */
#include "scatterers/ellipse_preset.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "scatterers/preset_table_test_support.h"

namespace tessaly {
namespace {

using testing::PlainTable;

// The default is centre (0, 0), A 100, B 50, 0 to 360 degrees and 4 segments, with the second
// circle's boxes at 0. A change pairs a box index with its text, and a later pair for the same box
// wins. The index is not checked here, so it must lie in 0 to 18.
EllipseRequest Ellipse(std::vector<std::pair<int, const char*>> changes = {}) {
  EllipseRequest request;
  request.boxes = {"0", "0", "100", "50", "0", "360", "0", "4", "0", "0",
                   "0", "0", "0",   "0",  "0", "0",   "0", "0", "0"};
  for (const auto& [box, text] : changes)
    request.boxes[static_cast<size_t>(box)] = text;
  return request;
}

class EllipsePresetTest : public ::testing::Test {
protected:
  // Held for the whole test, since expected texts such as "50.00" need the point.
  ScopedNumericLocale point_{ScopedNumericLocale::Point()};
  PlainTable table;
};

TEST_F(EllipsePresetTest, PlainEllipseFollowsTheParameterAngleClockwise) {
  const PresetRun run = RunEllipsePreset(Ellipse(), table.Target(), 3);
  EXPECT_EQ(run.refusal, "");
  EXPECT_EQ(run.written, 4);
  using Row = std::vector<std::string>;
  // The ends are (A sin t, B cos t) with t stepping by 360 / 4 = 90 degrees: t = 0 gives (0, 50)
  // and t = 90 gives (100, 0). Each plate starts where the one before it ended, and the fourth
  // closes on (0, 50).
  EXPECT_EQ(table.Plate(3), (Row{"0.00", "50.00", "100.00", "0.00", "0.00", "0.00", "0.00"}));
  EXPECT_EQ(table.Plate(4), (Row{"100.00", "0.00", "0.00", "-50.00", "0.00", "0.00", "0.00"}));
  EXPECT_EQ(table.Plate(5), (Row{"0.00", "-50.00", "-100.00", "0.00", "0.00", "0.00", "0.00"}));
  EXPECT_EQ(table.Plate(6), (Row{"-100.00", "0.00", "0.00", "50.00", "0.00", "0.00", "0.00"}));
  EXPECT_EQ(table.cells[3][1], "add");
  EXPECT_EQ(table.cells[3][2], "ft");
  EXPECT_EQ(table.cells[3][3], "steel");
  EXPECT_EQ(table.cells[7][1], "");
}

// With no current row (-1) or the header current (0), the plates start on row 1; the
// header row is never written over.
TEST_F(EllipsePresetTest, NoCurrentRowStartsOnTheFirstPlateRow) {
  for (int current_row : {-1, 0}) {
    SCOPED_TRACE(current_row);
    // A new table per value, so that rows written for -1 cannot satisfy the checks for 0.
    PlainTable fresh;
    fresh.cells[0][1] = "header";
    EXPECT_EQ(RunEllipsePreset(Ellipse(), fresh.Target(), current_row).written, 4);
    EXPECT_EQ(fresh.cells[0][1], "header");
    EXPECT_EQ(fresh.cells[1][1], "add");
    EXPECT_EQ(fresh.cells[4][1], "add");
    EXPECT_EQ(fresh.cells[5][1], "");
  }
}

TEST_F(EllipsePresetTest, OutsideExchangesTheEndsAndRotationTurnsClockwise) {
  EllipseRequest outside = Ellipse();
  outside.illuminate_outside = true;
  RunEllipsePreset(outside, table.Target(), 1);
  // The first plate of the plain ellipse runs from (0, 50) to (100, 0); with its ends exchanged it
  // runs back. The direction of the run is what selects the lit side.
  EXPECT_EQ(table.Plate(1)[0], "100.00");
  EXPECT_EQ(table.Plate(1)[1], "0.00");
  EXPECT_EQ(table.Plate(1)[2], "0.00");
  EXPECT_EQ(table.Plate(1)[3], "50.00");

  // A clockwise quarter turn maps (x, y) to (y, -x), so (0, 50) becomes (50, 0) and (100, 0)
  // becomes (0, -100). RunEllipsePreset does not look for empty rows itself, so this run replaces
  // the plates already in rows 1 to 4.
  RunEllipsePreset(Ellipse({{6, "90"}}), table.Target(), 1);
  EXPECT_EQ(table.Plate(1)[0], "50.00");
  EXPECT_EQ(table.Plate(1)[1], "0.00");
  EXPECT_EQ(table.Plate(1)[2], "0.00");
  EXPECT_EQ(table.Plate(1)[3], "-100.00");
}

// The start row keeps the preset off rows it did not write: the current row when the rows
// the shape needs are empty from there on, else the row after the last filled one. A name
// alone does not fill a row; the VOR layout's plate runs one column further.
TEST_F(EllipsePresetTest, ThePresetStartsWhereItMixesWithNoRow) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> filled; // row, column
    int navaid;
    int current_row;
    int needed;
    int start;
  };
  // Rows 1 to 8 get text in column 4, which is a coordinate cell in both the ILS and the VOR
  // layout, so they count as filled in either.
  std::vector<std::pair<int, int>> octagon;
  for (int row = 1; row <= 8; ++row)
    octagon.push_back({row, 4});
  // Takes the list by value, so a case adds its one cell to a copy and the octagon stays as built.
  auto with = [](std::vector<std::pair<int, int>> cells, std::pair<int, int> more) {
    cells.push_back(more);
    return cells;
  };
  // Four plates from row 6 would take rows 6 to 9, and 6 to 8 are filled, so the start moves to 9.
  // From row 9 they need 9 to 12, so a filled row 12 pushes the start to 13. Column 11 is the name
  // in the ILS layout but the tilt in the VOR layout, so the same cell in row 10 leaves the start
  // at 9 in one and moves it to 11 in the other.
  const Case cases[] = {
      {"an empty table, no current row", {}, 0, 0, 4, 1},
      {"over the octagon", octagon, 0, 1, 4, 9},
      {"into the octagon's last rows", octagon, 0, 6, 4, 9},
      {"empty rows below it", octagon, 0, 20, 4, 20},
      {"running into a row further down", with(octagon, {12, 1}), 0, 9, 4, 13},
      {"a name alone is kept under a plate", with(octagon, {10, 11}), 0, 9, 4, 9},
      {"a VOR tilt fills its row", with(octagon, {10, 11}), 2, 9, 4, 11},
      {"a VOR name alone does not", with(octagon, {10, 12}), 2, 9, 4, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlainTable fresh;
    for (const auto& [row, col] : c.filled)
      fresh.cells[static_cast<size_t>(row)][static_cast<size_t>(col)] = "5";
    EXPECT_EQ(PresetStartRow(fresh.Target(c.navaid), c.current_row, c.needed), c.start);
  }
}

TEST_F(EllipsePresetTest, RefusalsWriteNothing) {
  struct Case {
    std::vector<std::pair<int, const char*>> changes;
    const char* refusal;
  };
  // Equal angles are refused like reversed ones, so an arc across north cannot be given as 350 to
  // 10. A box holding just a space counts as missing, not as 0, and 0.4 segments round to 0. In
  // the last case circle 2 has radius 10 and its centre is 5 from that of circle 1, so it reaches
  // no further than 15 inside a radius of 50.
  const Case cases[] = {
      {{{4, "90"}, {5, "90"}}, "Start Angle must be before Stop Angle"},
      {{{4, "350"}, {5, "10"}}, "Start Angle must be before Stop Angle"},
      {{{2, "50"}, {3, "0"}}, "A and B must be non-zero"},
      {{{2, "0"}}, "A and B must be non-zero"},
      {{{3, ""}}, "Please enter a value for Axis B."},
      {{{7, " "}}, "Please enter a value for No. of Segs."},
      {{{1, "1-2"}}, "Origin Y is not a number: \"1-2\"."},
      {{{9, "3/4"}}, "Plate Height is not a number: \"3/4\"."},
      {{{15, "1,2,3"}}, "Origin X2 is not a number: \"1,2,3\"."},
      {{{7, "0.4"}}, "The number of segments must be at least 1."},
      {{{7, "-2"}}, "The number of segments must be at least 1."},
      // Circle 2 lies inside circle 1: no outer tangents.
      {{{2, "50"}, {15, "5"}, {17, "10"}}, "The two circles have no outer tangents."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    PlainTable fresh;
    const PresetRun run = RunEllipsePreset(Ellipse(c.changes), fresh.Target(), 1);
    EXPECT_EQ(run.refusal, c.refusal);
    EXPECT_EQ(run.written, 0);
    EXPECT_EQ(fresh.cells[1][1], "");
  }
}

TEST_F(EllipsePresetTest, OptionalBoxesCountZeroAndB2IsIgnored) {
  // Boxes 8 to 10 may be empty and then count as 0, unlike the axis and segment boxes, which are
  // refused when blank. Junk in box 18 does not stop the run.
  const PresetRun run =
      RunEllipsePreset(Ellipse({{8, ""}, {9, ""}, {10, ""}, {18, "junk"}}), table.Target(), 1);
  EXPECT_EQ(run.refusal, "");
  EXPECT_EQ(run.written, 4);
  // Halves of the segment count go to the even neighbour.
  PlainTable halves;
  // Rounding halves up would give 3 here, so 2.5 is the value that tells the two rules apart; 3.5
  // gives 4 either way.
  EXPECT_EQ(RunEllipsePreset(Ellipse({{7, "2.5"}}), halves.Target(), 1).written, 2);
  EXPECT_EQ(RunEllipsePreset(Ellipse({{7, "3.5"}}), halves.Target(), 1).written, 4);
}

TEST_F(EllipsePresetTest, ZeroBWithASecondCircleIsACentreSection) {
  const PresetRun run =
      RunEllipsePreset(Ellipse({{2, "50"}, {3, "0"}, {15, "200"}, {17, "20"}}), table.Target(), 1);
  EXPECT_EQ(run.refusal, "");
  // Four plates for each arc and two joining plates make 4 + 4 + 2 = 10. Without a second circle
  // the same B of 0 is refused.
  EXPECT_EQ(run.written, 10);
}

TEST_F(EllipsePresetTest, NegativeHeightFoldsBelowTheBaseOnEveryRow) {
  // A plate from base 10 with height -4 covers 6 to 10, so it is stored with base 10 - 4 = 6 and
  // height 4.
  RunEllipsePreset(Ellipse({{8, "10"}, {9, "-4"}}), table.Target(), 1);
  for (int row = 1; row <= 4; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(table.Plate(row)[4], "6.00");
    EXPECT_EQ(table.Plate(row)[5], "4.00");
  }
}

TEST_F(EllipsePresetTest, CentreSectionWrapsTheOuterSidesAndJoinsThemByTangents) {
  const auto run_section = [](PlainTable& t, const char* a, const char* a2, bool outside) {
    EllipseRequest request = Ellipse({{2, a}, {15, "20"}, {17, a2}});
    request.illuminate_outside = outside;
    return RunEllipsePreset(request, t.Target(), 1);
  };
  // The tangents lean by asin((5 - 3) / 20) = 5.74 degrees. Arc 1 therefore runs from 174.26 to
  // 365.74 degrees in four steps of 47.87, and arc 2 from 5.74 to 174.26 in four steps of 42.13.
  // Rows 1 to 4 hold arc 1, rows 5 to 8 arc 2, and rows 9 and 10 the joining plates.
  const PresetRun run = run_section(table, "5", "3", false);
  EXPECT_EQ(run.written, 10);
  // Arc 1 from the south-west round the west to the north of circle 1.
  EXPECT_NEAR(std::stod(table.Plate(1)[0]), 5 * std::sin(174.26 * 0.0174533), 0.02);
  EXPECT_LT(std::stod(table.Plate(1)[1]), -4.9);
  EXPECT_NEAR(std::stod(table.Plate(2)[2]), -5.0, 0.02); // 270 degrees, due west
  EXPECT_GT(std::stod(table.Plate(4)[3]), 4.9);
  // Arc 2 round the east side of circle 2.
  EXPECT_NEAR(std::stod(table.Plate(6)[2]), 23.0, 0.02);
  // The northern tangent first, then the southern.
  EXPECT_GT(std::stod(table.Plate(9)[1]), 0);
  EXPECT_LT(std::stod(table.Plate(10)[1]), 0);
  EXPECT_EQ(table.cells[11][1], "");

  PlainTable swapped;
  run_section(swapped, "3", "5", false);
  // With the smaller circle first the joining plates change places, so row 9 is now the southern
  // one.
  EXPECT_LT(std::stod(swapped.Plate(9)[1]), 0);
}

// A plate's face is on the right of its run from end 1 to end 2. Every plate of the outline,
// the two joining plates included, faces out of it with "Illuminate Outside" and into it
// without: a plate facing the other way has its field left out of the run.
TEST_F(EllipsePresetTest, EveryPlateOfACentreSectionFacesTheChosenSide) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, const char*>> boxes;
    double inside_x, inside_y; // a point inside the outline
  };
  // The inside points lie halfway between the two centres, for example (-15, 20) between (0, 0)
  // and (-30, 40).
  const std::vector<Case> cases{
      {"equal circles 100 apart", {{2, "20"}, {15, "100"}, {17, "20"}}, 50, 0},
      {"larger first", {{2, "5"}, {15, "20"}, {17, "3"}}, 10, 0},
      {"larger second", {{2, "3"}, {15, "20"}, {17, "5"}}, 10, 0},
      {"along a slant, turned", {{2, "8"}, {15, "-30"}, {16, "40"}, {17, "4"}, {6, "15"}}, -15, 20},
  };
  for (const Case& c : cases) {
    for (const bool outside : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (outside ? ", outside" : ", inside"));
      EllipseRequest request = Ellipse(c.boxes);
      request.illuminate_outside = outside;
      PlainTable t;
      const PresetRun run = RunEllipsePreset(request, t.Target(), 1);
      // An ASSERT, because with fewer rows the loop below would read cells that hold no plate.
      ASSERT_EQ(run.written, 10);
      for (int row = 1; row <= 10; ++row) {
        SCOPED_TRACE(row);
        const double x1 = t.Number(row, 4), y1 = t.Number(row, 5);
        const double x2 = t.Number(row, 6), y2 = t.Number(row, 7);
        // The right-hand side of a run (dx, dy) is (dy, -dx). Its dot product with the vector from
        // the inside point to the plate's middle is positive when the face looks outward. A
        // northern plate running (-100, 0) has the face (0, 100), which points north and so out of
        // the outline.
        const double face_x = y2 - y1, face_y = -(x2 - x1);
        const double away_x = (x1 + x2) / 2 - c.inside_x, away_y = (y1 + y2) / 2 - c.inside_y;
        const double facing = face_x * away_x + face_y * away_y;
        if (outside)
          EXPECT_GT(facing, 0);
        else
          EXPECT_LT(facing, 0);
      }
    }
  }
  // Radius 20 at (0, 0) and (100, 0), lit from outside: the northern joining plate runs east
  // to west, the southern west to east.
  EllipseRequest pair = Ellipse({{2, "20"}, {15, "100"}, {17, "20"}});
  pair.illuminate_outside = true;
  PlainTable t;
  RunEllipsePreset(pair, t.Target(), 1);
  using Row = std::vector<std::string>;
  EXPECT_EQ(t.Plate(9), (Row{"100.00", "20.00", "0.00", "20.00", "0.00", "0.00", "0.00"}));
  EXPECT_EQ(t.Plate(10), (Row{"0.00", "-20.00", "100.00", "-20.00", "0.00", "0.00", "0.00"}));
}

TEST_F(EllipsePresetTest, HorizontalCylinderStripsRunAlongY) {
  // The cross-section lies in X and height here: box 0 supplies the centre's height of 20, and box
  // 9 the length of 100 along Y.
  EllipseRequest request =
      Ellipse({{0, "20"}, {1, "0"}, {2, "10"}, {3, "10"}, {8, "0"}, {9, "100"}});
  request.horizontal_cylinder = true;
  request.illuminate_outside = true; // no effect on the strips
  const PresetRun run = RunEllipsePreset(request, table.Target(0, 1), 1);
  EXPECT_EQ(run.written, 4);
  using Row = std::vector<std::string>;
  // A strip spans 90 degrees of radius 10, so its height cell is the chord 10 * sqrt(2) = 14.14.
  // The tilt counts from the vertical: 45 leads from X 10, height 20 up to X 0, height 30, and 135
  // from there down to X -10, height 20. The base is thus the height of the strip's first edge,
  // which need not be its lowest.
  EXPECT_EQ(table.Plate(1), (Row{"10.00", "0.00", "10.00", "100.00", "20.00", "14.14", "45.00"}));
  EXPECT_EQ(table.Plate(2), (Row{"0.00", "0.00", "0.00", "100.00", "30.00", "14.14", "135.00"}));
  EXPECT_EQ(table.Plate(3),
            (Row{"-10.00", "0.00", "-10.00", "100.00", "20.00", "14.14", "225.00"}));
  EXPECT_EQ(table.Plate(4), (Row{"0.00", "0.00", "0.00", "100.00", "10.00", "14.14", "315.00"}));
  EXPECT_EQ(table.cells[1][2], "m");
}

TEST_F(EllipsePresetTest, RowsBeyondTheLastAreDroppedAndCommentsKept) {
  table.cells[96][11] = "north wall";
  // Ten plates from row 95 would need rows 95 to 104. Rows 95 to 100 take six and the other four
  // are counted as dropped. The plates carry no name, so the comment in row 96 survives although
  // its plate is written.
  const PresetRun run = RunEllipsePreset(Ellipse({{7, "10"}}), table.Target(), 95);
  EXPECT_EQ(run.written, 6);
  EXPECT_EQ(run.dropped, 4);
  EXPECT_EQ(table.cells[100][1], "add");
  EXPECT_EQ(table.cells[96][11], "north wall");
}

TEST_F(EllipsePresetTest, AppendPlateRowLayoutsAndNumberForms) {
  const PresetPlate plate{1.5F, -2.25F, 3, 4, 0, 12.3F, 0, std::string("Tower")};
  EXPECT_TRUE(AppendPlateRow(table.Target(2), 1, plate, PlateNumberForm::General));
  // Leaves out column 0. The VOR row has no unit cell, so its coordinates start in column 3
  // instead of 4, and the name falls in column 12 instead of 11.
  const std::vector<std::string> vor(table.cells[1].begin() + 1, table.cells[1].end());
  EXPECT_EQ(vor, (std::vector<std::string>{"add", "steel", "1.5", "-2.25", "3", "4", "yes", "0",
                                           "0", "12.3", "0", "Tower"}));
  EXPECT_TRUE(AppendPlateRow(table.Target(4, 0), 2, plate, PlateNumberForm::TwoDecimal));
  EXPECT_EQ(table.cells[2][9], "12.30");
  EXPECT_EQ(table.cells[2][11], "Tower");
  EXPECT_FALSE(AppendPlateRow(table.Target(), 101, plate, PlateNumberForm::General));

  // Takes the place of the fixture's point locale until the test ends; the cells' decimal sign
  // follows it.
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  AppendPlateRow(table.Target(), 3, plate, PlateNumberForm::TwoDecimal);
  EXPECT_EQ(table.cells[3][4], "1,50");
}

} // namespace
} // namespace tessaly
