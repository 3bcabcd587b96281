/*
 * Checks the division of a row into segments, from the geometry of the chain to the list it ends
 * up in. Tables of named cases run through the functions, and the name is added to a failure's
 * message. Small helpers supply a line of 100 along +Y, a readable plate row and a numbered list,
 * and a test changes the parts it is about. Expected segment coordinates are compared within 1e-9
 * because the points come from sines and cosines, expected texts exactly.
 */
#include "scatterers/plate_division.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "scatterers/scat_editor_modes.h"

namespace tessaly {
namespace {

struct Seg {
  double x1, y1, x2, y2;
};

void ExpectSegments(const DivisionResult& result, const std::vector<Seg>& expected) {
  // ASSERT leaves this helper on a wrong count, before the loop could index past a shorter result;
  // the calling test goes on.
  ASSERT_EQ(result.segments.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    SCOPED_TRACE("segment " + std::to_string(k + 1));
    EXPECT_NEAR(result.segments[k].x1, expected[k].x1, 1e-9);
    EXPECT_NEAR(result.segments[k].y1, expected[k].y1, 1e-9);
    EXPECT_NEAR(result.segments[k].x2, expected[k].x2, 1e-9);
    EXPECT_NEAR(result.segments[k].y2, expected[k].y2, 1e-9);
  }
}

// From (0, 0) to (0, 100), so y is the distance along the line and x shows only an offset. Type
// and remainders keep their defaults: plain division, remainders on.
DivisionRequest AlongY(long n, double length, double start = 0) {
  DivisionRequest request;
  request.x2 = 0;
  request.y2 = 100;
  request.num_segs = n;
  request.seg_length = length;
  request.start = start;
  return request;
}

TEST(PlateDivision, ChainsAlongTheLineAndCoversWhatItLeaves) {
  struct Case {
    const char* name;
    DivisionRequest request;
    long num_segs;
    std::vector<Seg> segments;
  };
  DivisionRequest toward_minus_x = AlongY(4, 25);
  toward_minus_x.x1 = 100;
  toward_minus_x.x2 = 0;
  toward_minus_x.y2 = 0;
  DivisionRequest no_remainders = AlongY(2, 25, 10);
  no_remainders.add_remainders = false;
  // AlongY(9, 60) would put its second point at 120; it is cut to 100 and N drops to 2. AlongY(3,
  // 50) is already at 100 when its third point would be at 150, so that step is dropped. AlongY(4,
  // 25, 10) passes 35, 60 and 85 and is cut from 110 to 100, which leaves just the start to cover.
  const Case cases[] = {
      {"exact fit",
       AlongY(4, 25),
       4,
       {{0, 0, 0, 25}, {0, 25, 0, 50}, {0, 50, 0, 75}, {0, 75, 0, 100}}},
      {"last point cut to point 2",
       AlongY(4, 30),
       4,
       {{0, 0, 0, 30}, {0, 30, 0, 60}, {0, 60, 0, 90}, {0, 90, 0, 100}}},
      {"cut early lowers N", AlongY(9, 60), 2, {{0, 0, 0, 60}, {0, 60, 0, 100}}},
      {"no step of no length past point 2", AlongY(3, 50), 2, {{0, 0, 0, 50}, {0, 50, 0, 100}}},
      {"start and end remainders after the chain",
       AlongY(2, 25, 10),
       2,
       {{0, 10, 0, 35}, {0, 35, 0, 60}, {0, 0, 0, 10}, {0, 60, 0, 100}}},
      {"late start reaching point 2 leaves no zero-length end",
       AlongY(4, 25, 10),
       4,
       {{0, 10, 0, 35}, {0, 35, 0, 60}, {0, 60, 0, 85}, {0, 85, 0, 100}, {0, 0, 0, 10}}},
      {"remainders off", no_remainders, 2, {{0, 10, 0, 35}, {0, 35, 0, 60}}},
      // The y residue of a line toward -X must not end the chain after one segment.
      {"line toward -X",
       toward_minus_x,
       4,
       {{100, 0, 75, 0}, {75, 0, 50, 0}, {50, 0, 25, 0}, {25, 0, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DivisionResult result = DivideLine(c.request);
    EXPECT_EQ(result.num_segs, c.num_segs);
    ExpectSegments(result, c.segments);
  }
}

TEST(PlateDivision, OffsetTypesLaySegmentsToEitherSideOfTheLine) {
  struct Case {
    const char* name;
    DivisionType type;
    bool reverse;
    double illum;
    double non_illum;
    std::vector<Seg> segments;
  };
  const Case cases[] = {
      {"back and forth zigzags",
       DivisionType::BackAndForth,
       false,
       5,
       5,
       {{5, 0, -5, 50}, {-5, 50, 5, 100}}},
      {"reverse swaps the sides",
       DivisionType::BackAndForth,
       true,
       5,
       5,
       {{-5, 0, 5, 50}, {5, 50, -5, 100}}},
      {"back and forth, unequal offsets",
       DivisionType::BackAndForth,
       false,
       2,
       5,
       {{2, 0, -5, 50}, {-5, 50, 2, 100}}},
      {"saw-tooth starts at the non-illuminated offset",
       DivisionType::SawTooth,
       false,
       2,
       5,
       {{5, 0, -2, 50}, {5, 50, -2, 100}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DivisionRequest request = AlongY(2, 50);
    request.type = c.type;
    request.reverse = c.reverse;
    request.offset_illum = c.illum;
    request.offset_non_illum = c.non_illum;
    ExpectSegments(DivideLine(request), c.segments);
  }
}

TEST(PlateDivision, SegmentCountRoundsHalfToEven) {
  struct Case {
    double typed;
    long n;
  };
  // The halves must go to the even neighbour both ways, 2.5 down and 3.5 up. The huge values show
  // the clamp at 1e12 in front of the conversion to long, which could not hold them.
  for (const Case c : {Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{3.5, 4}, Case{4.4, 4},
                       Case{4.6, 5}, Case{1e300, 1000000000000}, Case{-1e300, -1000000000000}}) {
    EXPECT_EQ(RoundSegmentCount(c.typed), c.n) << c.typed;
  }
}

// Lock shows length / N with two decimals; N of those shown lengths fall short of point 2
// by up to N half-hundredths, which must not come back as a sliver plate.
TEST(PlateDivision, ALockedLengthAsShownDividesTheLineIntoNEqualPlates) {
  struct Case {
    const char* what;
    double x1, y1, x2, y2;
    long n;
    double box; // Length of Segs as the box holds it
    std::size_t segments;
  };
  // Taken as typed, 27.95 four times reaches 111.8 and leaves 0.0034, enough for a fifth segment;
  // 37.27 three times passes the end, so the last plate would be cut shorter than the others. The
  // user's own 27.94 leaves 0.043 and 25 leaves 11.8, so both expect five segments for an N of 4.
  const Case cases[] = {
      {"shown rounded down", 100, 0, 0, 50, 4, 27.95, 4},   // 111.803399 / 4 = 27.950850
      {"shown rounded up", 100, 0, 0, 50, 3, 37.27, 3},     // 111.803399 / 3 = 37.267800
      {"a third along an axis", 0, 0, 0, 100, 3, 33.33, 3}, // 33.333333
      {"a length of the user's own", 100, 0, 0, 50, 4, 27.94, 5},
      {"a length that does not divide the plate", 100, 0, 0, 50, 4, 25, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DivisionRequest request;
    request.x1 = c.x1;
    request.y1 = c.y1;
    request.x2 = c.x2;
    request.y2 = c.y2;
    request.num_segs = c.n;
    const double length = std::hypot(c.x2 - c.x1, c.y2 - c.y1);
    request.seg_length = LockedSegmentLength(c.box, length, c.n);
    const DivisionResult result = DivideLine(request);
    ASSERT_EQ(result.segments.size(), c.segments);
    EXPECT_NEAR(result.segments.back().x2, c.x2, 1e-9);
    EXPECT_NEAR(result.segments.back().y2, c.y2, 1e-9);
    // A remainder has a length of its own, so equal lengths are checked just where the count
    // matches N.
    if (c.segments != static_cast<std::size_t>(c.n))
      continue;
    for (const DivisionSegment& segment : result.segments) {
      EXPECT_NEAR(std::hypot(segment.x2 - segment.x1, segment.y2 - segment.y1),
                  length / static_cast<double>(c.n), 1e-9);
    }
  }
}

TEST(PlateDivision, OnlyPlatesAndVorWiresAreDivided) {
  EXPECT_EQ(DivisionKindOfMode(kEditorIlsPlate), DivisionKind::IlsPlate);
  EXPECT_EQ(DivisionKindOfMode(kEditorVorPlate), DivisionKind::VorPlate);
  EXPECT_EQ(DivisionKindOfMode(kEditorVorWire), DivisionKind::VorWire);
  for (const uint8_t mode : {uint8_t{0}, kEditorIlsWire, kEditorVorCylinder}) {
    // The conversion prints the mode as a number; a uint8_t would come out as a character.
    EXPECT_FALSE(DivisionKindOfMode(mode).has_value()) << int{mode};
    EXPECT_FALSE(DivisionRefusalText(mode).empty());
  }
}

// The padded texts in columns 1 to 3 and in the comment let a test see that the former are trimmed
// and the latter is not. Height is 20, in column 9.
RowTexts IlsPlateRow() {
  return {"", " add ", "ft ", " steel", "0", "0", "0", "100", "1.5", "20", "0", " wall A "};
}

TEST(PlateDivision, ReadsEveryRequiredCellOfTheKind) {
  struct Case {
    const char* name;
    DivisionKind kind;
    RowTexts row;
    bool readable;
  };
  RowTexts no_material = IlsPlateRow();
  no_material[3] = "  ";
  RowTexts no_comment = IlsPlateRow();
  no_comment[11] = "";
  RowTexts word_for_x2 = IlsPlateRow();
  word_for_x2[6] = "east";
  RowTexts no_tilt = IlsPlateRow();
  no_tilt[10] = "";
  const RowTexts vor_plate{"", "add", "steel", "1", "2", "3", "4", "", "0", "0", "30", "0", ""};
  const RowTexts vor_wire{"", "1", "2", "3", "4", "0", "30", "40", "0.5", ""};
  RowTexts wire_without_diameter = vor_wire;
  wire_without_diameter[8] = "";
  // The blank material shows that spaces count as empty, and the short row that absent cells do:
  // it is refused at column 3.
  const Case cases[] = {
      {"ILS plate", DivisionKind::IlsPlate, IlsPlateRow(), true},
      {"empty material", DivisionKind::IlsPlate, no_material, false},
      {"empty comment", DivisionKind::IlsPlate, no_comment, true},
      {"a word for X2", DivisionKind::IlsPlate, word_for_x2, false},
      {"empty tilt", DivisionKind::IlsPlate, no_tilt, false},
      {"VOR plate without ground plane", DivisionKind::VorPlate, vor_plate, true},
      {"VOR wire", DivisionKind::VorWire, vor_wire, true},
      {"VOR wire without diameter", DivisionKind::VorWire, wire_without_diameter, false},
      {"short row", DivisionKind::IlsPlate, RowTexts{"", "add", "ft"}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadDividedRow(c.kind, c.row).has_value(), c.readable) << c.name;
  }
  // Different values in the cells show that each coordinate reaches its own member and that the
  // height comes from column 6, not from the 40 beside it.
  const std::optional<DividedRow> wire = ReadDividedRow(DivisionKind::VorWire, vor_wire);
  ASSERT_TRUE(wire);
  EXPECT_EQ((std::vector<double>{wire->x1, wire->y1, wire->x2, wire->y2, wire->height}),
            (std::vector<double>{1, 2, 3, 4, 30}));
  const std::optional<DividedRow> vor = ReadDividedRow(DivisionKind::VorPlate, vor_plate);
  ASSERT_TRUE(vor);
  EXPECT_EQ(vor->height, 30);
}

TEST(PlateDivision, LineLengthAndBearingFromPoint1) {
  DividedRow row;
  row.x2 = -30;
  row.y2 = -40;
  EXPECT_DOUBLE_EQ(LineLength(row), 50);
  // Both deltas are negative, so the bearing is half a turn plus atan(30/40), about 216.87; a
  // negative angle would fail here.
  EXPECT_NEAR(LineBearingDeg(row), 180 + 36.86989764584402, 1e-9);
}

TEST(PlateDivision, SegmentRowsRepeatTheRowInItsColumnFormats) {
  for (const bool comma : {false, true}) {
    // Lives for one pass of the loop, so each pass reads and writes with its own decimal sign; the
    // wire after the loop uses the locale the test began with.
    ScopedNumericLocale locale(comma ? ScopedNumericLocale::Comma() : ScopedNumericLocale::Point());
    RowTexts texts = IlsPlateRow();
    texts[8] = comma ? "1,5" : "1.5";
    const std::optional<DividedRow> row = ReadDividedRow(DivisionKind::IlsPlate, texts);
    ASSERT_TRUE(row);
    const std::vector<RowTexts> rows =
        SegmentRows(*row, {{0, 0, 0, 25}, {-1.23456, 25, 0.00004, 50}});
    const RowTexts point_first{"",       "add",     "ft",   "steel", "0.0000", "0.0000",
                               "0.0000", "25.0000", "1.50", "20.00", "0.00",   " wall A "};
    const RowTexts point_second{"",       "add",     "ft",   "steel", "-1.2346", "25.0000",
                                "0.0000", "50.0000", "1.50", "20.00", "0.00",    " wall A "};
    ASSERT_EQ(rows.size(), 2u);
    if (!comma) {
      EXPECT_EQ(rows[0], point_first);
      EXPECT_EQ(rows[1], point_second);
    } else {
      EXPECT_EQ(rows[0][7], "25,0000");
      EXPECT_EQ(rows[1][4], "-1,2346");
      EXPECT_EQ(rows[1][8], "1,50");
    }
  }
  const RowTexts wire{"", "1", "2", "3", "4", "0", "30", "40", "0.5", "mast"};
  const std::optional<DividedRow> row = ReadDividedRow(DivisionKind::VorWire, wire);
  ASSERT_TRUE(row);
  // Columns 1 to 4 take the segment's ends with four decimals in place of the row's own; the
  // numbers after them get two.
  EXPECT_EQ(SegmentRows(*row, {{1, 2, 2, 3}})[0],
            (RowTexts{"", "1.0000", "2.0000", "2.0000", "3.0000", "0.00", "30.00", "40.00", "0.50",
                      "mast"}));
}

// Each filled cell names its origin, such as r51c1, so a cell that moved can be traced. Rows after
// the filled ones are empty, up to 100.
std::vector<RowTexts> ListOf(int filled, int columns = 11) {
  std::vector<RowTexts> list(100, RowTexts(static_cast<std::size_t>(columns) + 1));
  for (int row = 1; row <= filled; ++row)
    for (int col = 1; col <= columns; ++col)
      list[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col)] =
          "r" + std::to_string(row) + "c" + std::to_string(col);
  return list;
}

RowTexts SegmentRow(const std::string& tag, int columns = 11) {
  RowTexts row(static_cast<std::size_t>(columns) + 1);
  for (int col = 1; col <= columns; ++col)
    row[static_cast<std::size_t>(col)] = tag + std::to_string(col);
  return row;
}

TEST(PlateDivision, TheListClosesUpOverTheDividedRowAndTheSegmentsFollowIt) {
  struct Case {
    const char* name;
    int filled;
    int divided;
    std::vector<std::string> first_cells; // column 1 of rows 1 on, up to the first empty
  };
  // With 3 rows filled and row 2 divided, row 3 moves up to 2 and the segments take rows 3 and 4.
  const Case cases[] = {
      {"middle row", 3, 2, {"r1c1", "r3c1", "s1", "t1"}},
      {"last row", 3, 3, {"r1c1", "r2c1", "s1", "t1"}},
      {"only row", 1, 1, {"s1", "t1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ListAfterDivision after =
        ReplaceDividedRow(ListOf(c.filled), c.divided, 11, {SegmentRow("s"), SegmentRow("t")});
    ASSERT_TRUE(after.fits);
    std::vector<std::string> first_cells;
    for (const RowTexts& row : after.rows) {
      if (row[1].empty())
        break;
      first_cells.push_back(row[1]);
    }
    EXPECT_EQ(first_cells, c.first_cells);
    // One row goes and two come, so t is in row filled + 1, which is index filled; its column 11
    // shows that the whole width was copied.
    EXPECT_EQ(after.rows[static_cast<std::size_t>(c.filled)][11], "t11");
    for (std::size_t row = first_cells.size(); row < after.rows.size(); ++row)
      EXPECT_EQ(after.rows[row], RowTexts(12)) << "row " << row + 1;
  }
}

TEST(PlateDivision, SegmentsThatDoNotFitChangeNothing) {
  const std::vector<RowTexts> list = ListOf(98);
  const std::vector<RowTexts> three(3, SegmentRow("s"));
  // Rows 99 and 100 plus the divided one's place make 3, so three segments just fit and the last
  // lands in row 100.
  const ListAfterDivision fits = ReplaceDividedRow(list, 50, 11, three);
  EXPECT_TRUE(fits.fits);
  EXPECT_EQ(fits.rows[99][1], "s1");
  EXPECT_EQ(fits.rows[49][1], "r51c1");

  const ListAfterDivision refused =
      ReplaceDividedRow(list, 50, 11, std::vector<RowTexts>(4, SegmentRow("s")));
  EXPECT_FALSE(refused.fits);
  EXPECT_EQ(refused.free_rows, 3);
  EXPECT_EQ(refused.rows, list);
  EXPECT_EQ(SegmentsDoNotFitText(4, 3), "The division makes 4 scatterers, but only 3 rows of the "
                                        "list are free (it holds at most 100). Nothing was "
                                        "changed.");
}

} // namespace
} // namespace tessaly
