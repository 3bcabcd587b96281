/*
 * Checks the plate row commands on a test table: a test fills rows with cell texts, runs a command
 * through the table's access object and compares the texts it finds afterwards. Comparing texts
 * pins the number form as well as the value: SysFlip, MoveAndRotate and the mirrored Y of Flip
 * come out with two decimals, Rotate and Translate without trailing zeros, and Reverse copies
 * cells untouched. The returned edit is checked for the rows left alone. The fixture fixes the
 * decimal point; the last test stands outside it and repeats some commands with the comma.
 */
#include "scatterers/scat_row_geometry.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/number_text.h"
#include "scatterers/scat_editor_modes.h"
#include "scatterers/scat_editor_test_support.h"

namespace tessaly {
namespace {

using Texts = std::vector<std::string>;

// An ILS plate row: Type, Units, Material, X1, Y1, X2, Y2, Base El, Height, Tilt, Comment.
Texts Plate(const std::string& x1, const std::string& y1, const std::string& x2,
            const std::string& y2, const std::string& units = "ft",
            const std::string& comment = "") {
  // The cells fill columns 1 to 11, so the end points land in columns 4 to 7, Z in 8 and the
  // comment in 11. Z, height and tilt are fixed; a test that needs another Z overwrites column 8
  // afterwards.
  return {"add", units, "steel", x1, y1, x2, y2, "0", "20", "0", comment};
}

// Both column bounds are included, so 4 to 7 gives four texts. Column 0 can be asked for too, as
// the Add Width test does.
Texts Cells(testing::EditorTable& table, int row, int first, int last) {
  Texts texts;
  for (int col = first; col <= last; ++col)
    texts.push_back(table.Cell(row, col));
  return texts;
}

// Fits the ILS layout; a VOR plate row has its ends in columns 3 to 6 and is read with Cells
// instead.
Texts EndPoints(testing::EditorTable& table, int row) { return Cells(table, row, 4, 7); }

// GoogleTest builds a new fixture per test, so no rows carry over between tests, but cases looped
// over inside one test share the table and must refill the rows they use. The locale is a member
// so that the point is in force before the test body handles a number.
class RowGeometry : public ::testing::Test {
protected:
  ScopedNumericLocale locale_{ScopedNumericLocale::Point()};
  testing::EditorTable table_;
};

TEST_F(RowGeometry, CompleteMarkedRowsAreCutToTheCompleteRows) {
  struct Case {
    GridSelection selection;
    int complete;
    std::optional<ScatRowRange> expected;
  };
  // The first and third numbers of a selection are its two row ends, in either order: 5 and 2 give
  // rows 2 to 5. A selection whose second end is 0, 0 counts as row 1, and with no complete row
  // there is no range at all.
  const std::vector<Case> cases = {
      {{5, 4, 2, 7}, 10, ScatRowRange{2, 5}}, // marked upward
      {{2, 4, 5, 7}, 3, ScatRowRange{2, 3}},  // cut to the complete rows
      {{4, 4, 6, 7}, 3, std::nullopt},        // starts below them: nothing, no dialog
      {{1, 1, 0, 0}, 1, ScatRowRange{1, 1}},  {{1, 1, 1, 1}, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.selection.row) + " to " + std::to_string(c.selection.row_sel));
    const auto range = CompleteMarkedRows(c.selection, c.complete);
    // Stops the test on a mismatch, so that the expected range is read below only when it exists.
    ASSERT_EQ(range.has_value(), c.expected.has_value());
    if (range) {
      EXPECT_EQ(range->first, c.expected->first);
      EXPECT_EQ(range->last, c.expected->last);
    }
  }
}

TEST_F(RowGeometry, FlipMirrorsAboutTheXAxisAndSwapsTheEnds) {
  table_.Row(1, Plate("100", "50", "200", "80"));
  // Both Y values come out as "0.00": mirroring 0 gives a negative zero, and mirroring -0.001
  // gives 0.001, which two decimals round away. The X texts are exchanged as they stand, so "1.5"
  // does not become "1.50".
  table_.Row(2, Plate("1.5", "0", "3", "-0.001"));
  table_.Row(3, {"", "", "", "7", "8", "9", "10"}); // no Type: passed over
  table_.Row(4, Plate("1", "", "3", "4"));          // an empty Y cannot be mirrored
  table_.Row(5, Plate("1", "2", "x", "4"));
  const RowEdit edit = FlipPlateRows(table_.Access(), {1, 5});
  EXPECT_EQ(EndPoints(table_, 1), (Texts{"200", "-80.00", "100", "-50.00"}));
  // A mirrored zero is written without a minus.
  EXPECT_EQ(EndPoints(table_, 2), (Texts{"3", "0.00", "1.5", "0.00"}));
  EXPECT_EQ(EndPoints(table_, 3), (Texts{"7", "8", "9", "10"}));
  EXPECT_EQ(EndPoints(table_, 4), (Texts{"1", "", "3", "4"}));
  EXPECT_EQ(EndPoints(table_, 5), (Texts{"1", "2", "x", "4"}));
  // One edit can both change cells and name rows: rows 1 and 2 were written while 4 and 5 were
  // left. Row 3 is in neither group, because a row without a type is not reported.
  EXPECT_TRUE(edit.changed);
  EXPECT_EQ(edit.unchanged, (std::vector<int>{4, 5}));
  const std::string notice = UnchangedEditorRowsNotice(edit);
  EXPECT_NE(notice.find(": 4, 5."), std::string::npos) << notice;
}

TEST_F(RowGeometry, SysFlipTurnsAboutTheMiddleOfTheRunwayInEachRowsUnit) {
  struct Case {
    const char* units;
    Texts expected;
  };
  // A half turn about (-L/2, 0) takes (x, y) to (-L - x, -y) and keeps the order of the ends. With
  // L = 10000 ft, -1000 becomes -9000 and -1500 becomes -8500. A row in metres uses L = 3048,
  // giving -2048, and one in inches 120000, giving -119000. Blanks and case in the unit do not
  // matter, as " M" shows.
  const std::vector<Case> cases = {
      {"ft", {"-9000.00", "-200.00", "-8500.00", "-200.00"}},
      {"", {"-9000.00", "-200.00", "-8500.00", "-200.00"}}, // the editor's default unit
      {"m", {"-2048.00", "-200.00", "-1548.00", "-200.00"}},
      {" M", {"-2048.00", "-200.00", "-1548.00", "-200.00"}},
      {"in", {"-119000.00", "-200.00", "-118500.00", "-200.00"}},
      // 110 MHz: a wavelength of 8.9415550584586 ft, 1118.37 of them on the runway.
      {"wvl", {"-118.37", "-200.00", "381.63", "-200.00"}},
      {"yd", {"-1000", "200", "-1500", "200"}}, // no such unit: left as it is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    table_.Row(1, Plate("-1000", "200", "-1500", "200", c.units));
    const RowEdit edit = SysFlipPlateRows(table_.Access(), {1, 1}, 10000, 110.0f);
    EXPECT_EQ(EndPoints(table_, 1), c.expected);
    // With a single row exactly one outcome is possible: either it was written, or it is listed as
    // unchanged.
    EXPECT_EQ(edit.changed, edit.unchanged.empty());
  }
}

// Without a frequency there is no wavelength to express the runway length in, so the row must stay
// whole, although its coordinates are readable.
TEST_F(RowGeometry, SysFlipLeavesWavelengthRowsWithoutAFrequency) {
  table_.Row(1, Plate("-1000", "200", "-1500", "200", "wvl"));
  const RowEdit edit = SysFlipPlateRows(table_.Access(), {1, 1}, 10000, 0.0f);
  EXPECT_EQ(edit.unchanged, std::vector<int>{1});
  EXPECT_EQ(EndPoints(table_, 1), (Texts{"-1000", "200", "-1500", "200"}));
  // The reason must point at the "Units" cell here; the default reason speaks of a coordinate cell
  // and would send the user to the wrong one.
  EXPECT_NE(UnchangedEditorRowsNotice(edit).find("Units"), std::string::npos);
}

TEST_F(RowGeometry, SysFlipRunwayLengthInFeet) {
  struct Case {
    const char* box;
    uint8_t units;
    std::optional<double> feet;
  };
  // The sign of the length is dropped, so "-10000" gives 10000. Unit 1 is metres and unit 2
  // nautical miles at 6076 ft, hence 2 gives 12152.
  const std::vector<Case> cases = {
      {"10000", 0, 10000.0}, {"-10000", 0, 10000.0}, {"3048", 1, 3048 * 3.280839895013123},
      {"2", 2, 12152.0},     {"3", 4, 3.0}, // km: taken as feet
      {"", 0, std::nullopt}, {"0", 1, std::nullopt}, {"abc", 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    const auto feet = SysFlipRunwayFeet(c.box, c.units);
    ASSERT_EQ(feet.has_value(), c.feet.has_value());
    if (feet) {
      EXPECT_DOUBLE_EQ(*feet, *c.feet);
    }
  }
}

TEST_F(RowGeometry, ReverseExchangesTheEndPointsOfEachLayout) {
  struct Case {
    uint8_t mode;
    Texts row;
    Texts expected;
  };
  // The VOR wire also exchanges columns 6 and 7, which belong to the two ends, while column 5
  // stays. The ILS wire has three coordinates per end, so columns 1 to 3 change places with 4 to
  // 6. "2.50" keeps its zero because the texts are copied and not read as numbers.
  const std::vector<Case> cases = {
      {kEditorVorWire,
       {"1", "2", "3", "4", "0", "10", "20"},
       {"3", "4", "1", "2", "0", "20", "10"}},
      {kEditorIlsWire, {"1", "2", "3", "4", "5", "6", "7"}, {"4", "5", "6", "1", "2", "3", "7"}},
      {kEditorIlsPlate,
       {"add", "ft", "steel", "1", "2.50", "3", "4"},
       {"add", "ft", "steel", "3", "4", "1", "2.50"}},
      {kEditorVorPlate,
       {"add", "f", "1", "2", "3", "4", "x"},
       {"add", "f", "3", "4", "1", "2", "x"}},
      {kEditorVorCylinder, {"steel", "1", "2", "3", "4", "5"}, {"steel", "1", "2", "3", "4", "5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    table_.Row(1, c.row);
    table_.Row(2, {"", "9", "8", "7"}); // no first cell: passed over
    ReversePlateRows(table_.Access(), {1, 2}, c.mode);
    // Compares just as many columns as the case lists, since the layouts differ in length and the
    // table is shared by the cases.
    EXPECT_EQ(Cells(table_, 1, 1, static_cast<int>(c.row.size())), c.expected);
    EXPECT_EQ(Cells(table_, 2, 1, 4), (Texts{"", "9", "8", "7"}));
  }
}

TEST_F(RowGeometry, RevSideWritesTheBackSidesBelowTheLastPlate) {
  // The back side in row 4 shows "100" for this "100.00": unlike Reverse, this command writes the
  // swapped coordinates anew as numbers.
  table_.Row(1, Plate("0", "0", "100.00", "0", "m", "front"));
  table_.Row(2, Plate("100", "0", "100", "50", "ft", "side"));
  table_.Row(3, {"add", "ft", "glass", "1", "2", "3", "4", "5", "6", "7", "top"});
  // Comments already standing in the target rows must survive: the copy covers columns 1 to 10, so
  // "front", "side" and "top" are not carried down.
  for (int row = 4; row <= 6; ++row)
    table_.Cell(row, 11) = "keep " + std::to_string(row);
  const BackSideEdit result = AddBackSideRows(table_.Access());
  EXPECT_TRUE(result.refusal.empty());
  EXPECT_EQ(Cells(table_, 4, 1, 11),
            (Texts{"add", "m", "steel", "100", "0", "0", "0", "0", "20", "0", "keep 4"}));
  EXPECT_EQ(EndPoints(table_, 5), (Texts{"100", "50", "100", "0"}));
  EXPECT_EQ(Cells(table_, 6, 1, 11),
            (Texts{"add", "ft", "glass", "3", "4", "1", "2", "5", "6", "7", "keep 6"}));
  EXPECT_TRUE(table_.Cell(7, 1).empty());
}

TEST_F(RowGeometry, RevSideRefusesWhenTheBackSidesPassTheTable) {
  // 51 plates need 51 copies below them, 102 rows in all, against a table of 100. The refusal
  // comes before any writing, so row 52 must still be empty.
  for (int row = 1; row <= 51; ++row)
    table_.Row(row, Plate("0", "0", "10", "0"));
  const BackSideEdit result = AddBackSideRows(table_.Access());
  EXPECT_NE(result.refusal.find("needs 102 rows"), std::string::npos) << result.refusal;
  EXPECT_FALSE(result.edit.changed);
  EXPECT_TRUE(table_.Cell(52, 1).empty());
}

// A copy keeps its distance from its source even across gaps. The last plate is in row 3, so row 1
// goes to row 4, the empty row 2 leaves row 5 empty, and the unreadable row 3 leaves row 6 empty.
// The row named is the source, 3, not the target.
TEST_F(RowGeometry, RevSidePassesOverGapsAndNamesUnreadablePlates) {
  table_.Row(1, Plate("0", "0", "10", "0"));
  table_.Row(3, Plate("0", "", "10", "0"));
  const BackSideEdit result = AddBackSideRows(table_.Access());
  EXPECT_EQ(EndPoints(table_, 4), (Texts{"10", "0", "0", "0"}));
  EXPECT_TRUE(table_.Cell(5, 1).empty());
  EXPECT_TRUE(table_.Cell(6, 1).empty());
  EXPECT_EQ(result.edit.unchanged, std::vector<int>{3});
}

TEST_F(RowGeometry, RotateTurnsClockwiseAboutTheCentreOrTheThreshold) {
  // The centre is (5, 0), and a clockwise quarter turn takes an offset (dx, dy) to (dy, -dx). The
  // first end, at (-5, 0) from the centre, goes to (0, 5), which is (5, 5) in the table; the
  // second goes to (5, -5).
  table_.Row(1, Plate("0", "0", "10", "0"));
  EXPECT_TRUE(RotatePlateRows(table_.Access(), {1, 1}, {}, 90, false).changed);
  EXPECT_EQ(EndPoints(table_, 1), (Texts{"5", "5", "5", "-5"}));

  // cos 90 degrees in floating point is not 0; what is left of it is no coordinate.
  struct Case {
    Texts before;
    float angle;
    bool about_origin;
    Texts after;
  };
  // The leftover of sine and cosine must vanish from 1000 turned by 180 degrees, yet a real
  // coordinate as small as 0.001 must survive, so clearing near-zero results too broadly would
  // fail here. In the 270 degree case the centre is (100, 150), and (100, 50) lands on (200, 150).
  const std::vector<Case> cases{
      {{"10", "0", "0", "10"}, 90, true, {"0", "-10", "10", "0"}},
      {{"10", "0", "0", "10"}, -90, true, {"0", "10", "-10", "0"}},
      {{"0.001", "0", "0", "0.001"}, 90, true, {"0", "-0.001", "0.001", "0"}},
      {{"1000", "0", "0", "1000"}, 180, true, {"-1000", "0", "0", "-1000"}},
      {{"0", "0", "0", "20"}, 90, false, {"-10", "10", "10", "10"}},
      {{"100", "50", "100", "250"}, 270, false, {"200", "150", "0", "150"}},
      // Off the axes the angle and distance carry no single-precision rounding either.
      {{"3", "4", "6", "8"}, -90, true, {"-4", "3", "-8", "6"}},
      {{"3", "4", "6", "8"}, 270, true, {"-4", "3", "-8", "6"}},
      {{"3", "4", "6", "8"}, -180, true, {"-3", "-4", "-6", "-8"}},
      {{"6", "8", "12", "16"}, 90, true, {"8", "-6", "16", "-12"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before[0] + "," + c.before[3] + " by " + std::to_string(c.angle));
    table_.Row(1, Plate(c.before[0], c.before[1], c.before[2], c.before[3]));
    RotatePlateRows(table_.Access(), {1, 1}, {}, c.angle, c.about_origin);
    EXPECT_EQ(EndPoints(table_, 1), c.after);
  }
}

// The trailing zeros are the proof: a rotation that ran with angle 0 would rewrite "100.00" as
// "100". This holds about the centre as well as about the origin.
TEST_F(RowGeometry, RotateByZeroChangesNothing) {
  for (const bool about_origin : {true, false}) {
    table_.Row(1, Plate("100.00", "50.00", "200.00", "0.00"));
    const RowEdit none = RotatePlateRows(table_.Access(), {1, 1}, {}, 0, about_origin);
    EXPECT_FALSE(none.changed);
    EXPECT_EQ(EndPoints(table_, 1), (Texts{"100.00", "50.00", "200.00", "0.00"}));
  }
}

TEST_F(RowGeometry, RotateUsesTheVorPlateColumnsAndNamesUnreadableRows) {
  table_.Row(1, {"add", "f", "0", "0", "10", "0", "4"});
  table_.Row(2, {"add", "f", "x", "0", "10", "0", "4"});
  // Navaid 2 selects the VOR columns 3 to 6. With the ILS columns the turn would have read and
  // overwritten column 7, which must keep its "4".
  const RowEdit edit =
      RotatePlateRows(table_.Access(), {1, 2}, NavaidEndPointColumns(2), 90, false);
  EXPECT_EQ(Cells(table_, 1, 3, 7), (Texts{"5", "5", "5", "-5", "4"}));
  EXPECT_EQ(Cells(table_, 2, 3, 6), (Texts{"x", "0", "10", "0"}));
  EXPECT_EQ(edit.unchanged, std::vector<int>{2});
}

TEST_F(RowGeometry, RotationAnswers) {
  struct Case {
    const char* answer;
    std::optional<float> angle;
    bool about_origin;
  };
  // Blanks around the number are ignored. A "T" with no number after it gives no answer, not a
  // turn by 0.
  const std::vector<Case> cases = {
      {"90", 90.0f, false},       {"T90", 90.0f, true},      {"T-12.5", -12.5f, true},
      {" 45 ", 45.0f, false},     {"", std::nullopt, false}, // an empty box
      {"N", std::nullopt, false},                            // the close box
      {"T", std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    const auto read = ReadRotationAnswer(c.answer);
    ASSERT_EQ(read.has_value(), c.angle.has_value());
    if (read) {
      EXPECT_EQ(read->angle_deg, *c.angle);
      EXPECT_EQ(read->about_origin, c.about_origin);
    }
  }
}

TEST_F(RowGeometry, MoveAndRotateShiftsThenTurnsCounterClockwiseAboutTheOrigin) {
  table_.Row(1, Plate("0", "0", "10", "0"));
  // A zero turn still rewrites the row, so the whole numbers come back with two decimals.
  MoveAndRotatePlateRows(table_.Access(), {1, 1}, {}, 10, 0, 0);
  EXPECT_EQ(EndPoints(table_, 1), (Texts{"10.00", "0.00", "20.00", "0.00"}));

  table_.Row(1, Plate("10", "0", "0", "10"));
  // This turn runs against the one in RotatePlateRows: 90 takes (10, 0) to (0, 10) here and to (0,
  // -10) there. Swapping the two routines would need a change of sign.
  MoveAndRotatePlateRows(table_.Access(), {1, 1}, {}, 0, 0, 90);
  EXPECT_EQ(EndPoints(table_, 1), (Texts{"0.00", "10.00", "-10.00", "0.00"}));
}

TEST_F(RowGeometry, MoveAndRotatePassesOverEmptyTypesAndNamesUnreadableRows) {
  table_.Row(1, {"", "", "", "1", "2", "3", "4"});
  table_.Row(2, Plate("1", "2", "", "4"));
  table_.Row(3, Plate("1", "2", "3", "4"));
  // One empty coordinate holds back the whole row: the other three cells of row 2 stay unshifted,
  // so a plate is never moved at one end alone. Row 1 has no type and is therefore not named.
  const RowEdit edit = MoveAndRotatePlateRows(table_.Access(), {1, 3}, {}, 1, 1, 0);
  EXPECT_EQ(EndPoints(table_, 1), (Texts{"1", "2", "3", "4"}));
  EXPECT_EQ(EndPoints(table_, 2), (Texts{"1", "2", "", "4"}));
  EXPECT_EQ(EndPoints(table_, 3), (Texts{"2.00", "3.00", "4.00", "5.00"}));
  EXPECT_EQ(edit.unchanged, std::vector<int>{2});
}

TEST_F(RowGeometry, TranslateShiftsAlongAnAxisOrToTheMiddle) {
  struct Case {
    int kind;
    float shift;
    Texts first;  // end points and Z of row 1
    Texts second; // of row 2
  };
  // To the middle means subtracting the mid of the box around both rows: 1.5 - 15.75 = -14.25 and
  // 20 - 15.75 = 4.25. The given shift is 0 for these kinds.
  const std::vector<Case> cases = {
      {1, 5, {"6.5", "2", "8", "4", "0"}, {"25", "5", "35", "5", "3.25"}},
      {2, -2, {"1.5", "0", "3", "2", "0"}, {"20", "3", "30", "3", "3.25"}},
      {3, 1, {"1.5", "2", "3", "4", "1"}, {"20", "5", "30", "5", "4.25"}},
      // Mids of the box (1.5 .. 30, 2 .. 5): 15.75 and 3.5.
      {4, 0, {"-14.25", "2", "-12.75", "4", "0"}, {"4.25", "5", "14.25", "5", "3.25"}},
      {5, 0, {"1.5", "-1.5", "3", "0.5", "0"}, {"20", "1.5", "30", "1.5", "3.25"}},
      {6, 0, {"-14.25", "-1.5", "-12.75", "0.5", "0"}, {"4.25", "1.5", "14.25", "1.5", "3.25"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    table_.Row(1, Plate("1.5", "2", "3", "4"));
    // The expected texts show "30" for this "30.00" even where X does not move, as in kinds 2 and
    // 3, because the end points are written anew together.
    table_.Row(2, Plate("20", "5", "30.00", "5"));
    table_.Cell(2, 8) = "3.25";
    EXPECT_TRUE(TranslatePlateRows(table_.Access(), {1, 2}, {}, c.kind, c.shift).changed);
    EXPECT_EQ(Cells(table_, 1, 4, 8), c.first);
    EXPECT_EQ(Cells(table_, 2, 4, 8), c.second);
  }
}

TEST_F(RowGeometry, TranslateToXMidCentresTheRows) {
  table_.Row(1, Plate("0", "0", "10", "0"));
  table_.Row(2, Plate("20", "5", "30", "5"));
  // Both rows move by the same 15, half of the box from 0 to 30, so the gap between them stays 10
  // wide. Centring each row by itself would lay them on top of each other.
  TranslatePlateRows(table_.Access(), {1, 2}, {}, 4, 0);
  EXPECT_EQ(Cells(table_, 1, 4, 7), (Texts{"-15", "0", "-5", "0"}));
  EXPECT_EQ(Cells(table_, 2, 4, 7), (Texts{"5", "5", "15", "5"}));
}

TEST_F(RowGeometry, TranslateByNothingOrWithoutAZ) {
  table_.Row(1, Plate("1.50", "2", "3", "4"));
  // A shift of 0 must not write at all; otherwise "1.50" would turn into "1.5" and the table would
  // count as changed.
  EXPECT_FALSE(TranslatePlateRows(table_.Access(), {1, 1}, {}, 1, 0).changed);
  EXPECT_EQ(table_.Cell(1, 4), "1.50");
  // A row whose Z is no number keeps that cell when X moves, and stays whole when Z should.
  table_.Cell(1, 8) = "";
  TranslatePlateRows(table_.Access(), {1, 1}, {}, 1, 1);
  EXPECT_EQ(Cells(table_, 1, 4, 8), (Texts{"2.5", "2", "4", "4", ""}));
  // Kind 3 needs the Z cell that kind 1 could do without, so the same row is now reported and left
  // whole.
  const RowEdit edit = TranslatePlateRows(table_.Access(), {1, 1}, {}, 3, 1);
  EXPECT_EQ(edit.unchanged, std::vector<int>{1});
  EXPECT_EQ(Cells(table_, 1, 4, 8), (Texts{"2.5", "2", "4", "4", ""}));
}

TEST_F(RowGeometry, AddWidthClosesEachPlateIntoABox) {
  table_.Row(1, Plate("0", "0", "100", "0", "m", "Wall"));
  table_.Cell(1, 0) = "hidden";
  // With one complete row, writing starts at row 2. Followed end to end the four plates close a
  // loop: the wall runs to (100, 0), Side1 to (100, 10), the back to (0, 10) and Side2 down to (0,
  // 0). Running one of them the other way would break the loop.
  const AddWidthEdit result = AddPlateWidth(table_.Access(), {1, 1}, 1, 10, 11);
  EXPECT_TRUE(result.refusal.empty());
  const auto row = [&](int r) { return Cells(table_, r, 0, 11); };
  // Column 0 is copied with the rest of the row, and the suffix is joined to the comment without a
  // blank.
  EXPECT_EQ(row(2), (Texts{"hidden", "add", "m", "steel", "100", "10", "0", "10", "0", "20", "0",
                           "WallBack"}));
  EXPECT_EQ(row(3), (Texts{"hidden", "add", "m", "steel", "100", "0", "100", "10", "0", "20", "0",
                           "WallSide1"}));
  EXPECT_EQ(row(4), (Texts{"hidden", "add", "m", "steel", "0", "10", "0", "0", "0", "20", "0",
                           "WallSide2"}));
  EXPECT_TRUE(table_.Cell(5, 1).empty());
}

TEST_F(RowGeometry, AddWidthZeroAddsTheBackAlone) {
  table_.Row(1, Plate("0", "0", "100", "5", "ft", "A"));
  table_.Row(2, Plate("7", "1", "9", "3", "ft", "B"));
  // Without a depth there are no sides, so two plates fill rows 3 and 4, one back each, in the
  // order of their sources.
  AddPlateWidth(table_.Access(), {1, 2}, 2, 0, 11);
  // The back is the plate run the other way, for a slanted plate too.
  EXPECT_EQ(Cells(table_, 3, 4, 11), (Texts{"100", "5", "0", "0", "0", "20", "0", "ABack"}));
  EXPECT_EQ(Cells(table_, 4, 4, 11), (Texts{"9", "3", "7", "1", "0", "20", "0", "BBack"}));
  EXPECT_TRUE(table_.Cell(5, 1).empty());
}

TEST_F(RowGeometry, AddWidthRefusesPastTheTableOrOverRowsInUse) {
  for (int row = 1; row <= 98; ++row)
    table_.Row(row, Plate("0", "0", "1", "0"));
  // Three new plates below row 98 would reach row 101. With width 0 a single back is written to
  // row 99, which fits.
  AddWidthEdit result = AddPlateWidth(table_.Access(), {98, 98}, 98, 10, 11);
  EXPECT_NE(result.refusal.find("rows 99 to 101"), std::string::npos) << result.refusal;
  EXPECT_TRUE(table_.Cell(99, 1).empty());
  // Back rows alone fit.
  result = AddPlateWidth(table_.Access(), {98, 98}, 98, 0, 11);
  EXPECT_TRUE(result.refusal.empty());
  EXPECT_EQ(table_.Cell(99, 11), "Back");

  testing::EditorTable other;
  other.Row(1, Plate("0", "0", "1", "0"));
  // This row has a type but no coordinates, so it is not counted among the complete rows and is
  // the first one Add Width would write to. It must be refused, not overwritten, and row 3 must
  // not be written either.
  other.Row(2, {"add", "ft", "steel", "", "", "", "", "", "", "", "unfinished"});
  result = AddPlateWidth(other.Access(), {1, 1}, 1, 10, 11);
  EXPECT_NE(result.refusal.find("row 2 is in use"), std::string::npos) << result.refusal;
  EXPECT_EQ(other.Cell(2, 11), "unfinished");
  EXPECT_TRUE(other.Cell(3, 11).empty());
}

TEST_F(RowGeometry, OnlyPlateTablesOfTheScenariosNavaidTakeEndPointCommands) {
  struct Case {
    uint8_t mode;
    int navaid;
    bool refused;
    const char* named;
  };
  // Navaids 0 and 1 go with the ILS layout, 2 and 3 with the VOR layout. A plate table of the
  // other layout is refused like a wire or cylinder table, since the columns would not match.
  const std::vector<Case> cases = {
      {kEditorIlsPlate, 0, false, ""},
      {kEditorVorPlate, 2, false, ""},
      {kEditorVorPlate, 3, false, ""},
      {kEditorIlsWire, 0, true, "ILS wire"},
      {kEditorVorCylinder, 2, true, "VOR cylinder"},
      {kEditorVorWire, 2, true, "VOR wire"},
      {kEditorIlsPlate, 2, true, "ILS plate"},
      {kEditorVorPlate, 1, true, "VOR plate"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.navaid);
    const std::string refusal = EndPointRefusal("Rotate", c.mode, c.navaid);
    EXPECT_EQ(!refusal.empty(), c.refused);
    // For the permitted cases the name is empty, and an empty text is found in every string, so
    // this check passes for them without a special case.
    EXPECT_NE(refusal.find(c.named), std::string::npos) << refusal;
  }
  EXPECT_TRUE(AddWidthRefusal(kEditorIlsPlate).empty());
  EXPECT_NE(AddWidthRefusal(kEditorVorPlate).find("VOR plate"), std::string::npos);
}

TEST_F(RowGeometry, UpdateMinMaxTakesTheFirstValueIntoBoth) {
  // The starting values lie the wrong way round, so the first value is below the minimum and above
  // the maximum and replaces both. The later 3 lies between -2 and 5 and moves neither.
  float minimum = 999999, maximum = -999999;
  UpdateMinMax(5, minimum, maximum);
  EXPECT_EQ(minimum, 5);
  EXPECT_EQ(maximum, 5);
  UpdateMinMax(-2, minimum, maximum);
  UpdateMinMax(3, minimum, maximum);
  EXPECT_EQ(minimum, -2);
  EXPECT_EQ(maximum, 5);
}

// Written without the fixture, which would set the decimal point. The flip works on the texts the
// translation has just written, so a cell written with the comma must also read back.
TEST(RowGeometryCommaLocale, CellsAreReadAndWrittenWithTheComma) {
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  testing::EditorTable table;
  table.Row(1, Plate("1,5", "2", "3", "4"));
  TranslatePlateRows(table.Access(), {1, 1}, {}, 1, 5);
  EXPECT_EQ(EndPoints(table, 1), (Texts{"6,5", "2", "8", "4"}));
  FlipPlateRows(table.Access(), {1, 1});
  EXPECT_EQ(EndPoints(table, 1), (Texts{"8", "-4,00", "6,5", "-2,00"}));
  const auto answer = ReadRotationAnswer("T12,5");
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->angle_deg, 12.5f);
}

} // namespace
} // namespace tessaly
