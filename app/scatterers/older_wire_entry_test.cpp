/*
 * Checks the rules of the older wire table on a plain table of texts, with no window. A test fills
 * rows through Row, calls Enter or one of the row functions, and compares the cell texts together
 * with the outcome or return value. Cells are compared as strings where the written form matters,
 * and through CellNumber with a tolerance where a conversion rounds. The table, the boxes and the
 * shared values live in the fixture, so gtest builds them anew for each test, but the steps inside
 * one test build on each other.
 */
#include "scatterers/older_wire_entry.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"

namespace tessaly::older_wire {
namespace {

class OlderWireEntryTest : public ::testing::Test {
protected:
  OlderWireEntryTest() {
    boxes_ = {"(none)", "(none)", "", "", "", "", "0.00", "0.00", "0.00", "0.00", "1.00", "1.00"};
  }
  // cells[0] is the Units text and lands in column 1; column 0 of the table is left alone.
  void Row(int row, std::array<const char*, 9> cells) {
    for (int col = 1; col <= 9; ++col)
      table_[row][col] = cells[col - 1];
  }
  EntryOutcome Enter(int row, int col, const char* text, bool clicked = true) {
    return CommitWireEntry(table_, row, col, text, clicked, boxes_, shared_);
  }
  // Declared ahead of the other members, so it is built before them and destroyed after them;
  // expected texts such as "25.00" need the point form.
  ScopedNumericLocale locale_{ScopedNumericLocale::Point()};
  WireTable table_{};
  SiteBoxes boxes_;
  SharedState shared_;
};

TEST_F(OlderWireEntryTest, DegreeTextsAndPlainValues) {
  struct Case {
    int col;
    const char* typed;
    const char* cell;
    EntryEnd end;
  };
  // 39'12'30 is 39 + 12/60 + 30/3600 = 39.20833..., cut to ten characters and marked with a
  // closing "'". The S entry expects the same positive value as the N entry, since the letter
  // carries no sign. A text that converts to nothing leaves just the mark and holds the cursor,
  // while four parts pass through unconverted.
  const Case cases[] = {
      {kX1, "39'12'30", "39.2083333'", EntryEnd::Moves},
      {kX1, "N39-12-30", "39.2083333'", EntryEnd::Moves},
      {kX1, "S39-12-30", "39.2083333'", EntryEnd::Moves},
      {kX1, "N", "'", EntryEnd::Stays},
      {kX1, "-77'30", "-77.5'", EntryEnd::Moves}, // the minutes share the degree's sign
      {kX1, "39''30", "'", EntryEnd::Stays},
      {kX1, "1'2'3'4", "1'2'3'4'", EntryEnd::Moves},
      {kZ1, ",5", "0.5", EntryEnd::Moves},
      {kRadius, "", "0", EntryEnd::Moves},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    table_[1][c.col] = "old";
    const EntryOutcome outcome = Enter(1, c.col, c.typed);
    EXPECT_EQ(table_[1][c.col], c.cell);
    EXPECT_EQ(outcome.end, c.end);
  }
}

TEST_F(OlderWireEntryTest, NothingIsWrittenBeforeTheFirstClickOrOutsideTheValueColumns) {
  Row(1, {"ft", "1", "2", "3", "4", "5", "6", "0.1", "note"});
  // The first pair is held back by the missing click alone, the other two by their column alone.
  for (const auto& [col, clicked] : {std::pair{kX1, false}, {kComment, true}, {kUnits, true}}) {
    const EntryOutcome outcome = Enter(1, col, "99", clicked);
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(outcome.end, EntryEnd::Moves);
  }
  EXPECT_EQ(table_[1][kX1], "1");
  EXPECT_EQ(table_[1][kComment], "note");
}

TEST_F(OlderWireEntryTest, HeadingPlacesTheWireAroundItsCentre) {
  // The X2 cell holds the length here, and X1 and Y1 the centre. Half of 100 times sin 30 = 25.00
  // and cos 30 = 43.30 is added for end 1 and subtracted for end 2.
  Row(1, {"ft", "0", "0", "", "100", "", "", "", ""});
  EntryOutcome outcome = Enter(1, kY1, "<30");
  EXPECT_EQ(table_[1][kX1], "25.00");
  EXPECT_EQ(table_[1][kY1], "43.30");
  EXPECT_EQ(table_[1][kX2], "-25.00");
  EXPECT_EQ(table_[1][kY2], "-43.30");
  EXPECT_EQ(outcome.end, EntryEnd::Moves);
  EXPECT_EQ(outcome.cursor_col, kY2);

  // Without a length the cursor stays and Y1 keeps its text. A length of 0, as in row 3, writes
  // nothing either but lets the cursor move on.
  Row(2, {"ft", "0", "0", "", "", "", "", "", ""});
  outcome = Enter(2, kY1, "<30");
  EXPECT_EQ(outcome.end, EntryEnd::Stays);
  EXPECT_EQ(table_[2][kY1], "0");

  Row(3, {"ft", "0", "0", "", "0", "", "", "", ""});
  outcome = Enter(3, kY1, "<30");
  EXPECT_EQ(outcome.end, EntryEnd::Moves);
  EXPECT_EQ(outcome.cursor_col, kY1);
  EXPECT_FALSE(outcome.written);
}

TEST_F(OlderWireEntryTest, HeadingAroundARangeAndBearingFromTheReference) {
  // Reference and threshold coincide, runway heading 0: the centre lies at range 100 on
  // bearing 90, and heading 0 lays the wire along the plan's y.
  Row(1, {"ft", "100", "<90", "", "40", "", "", "", ""});
  // Half of the length 40 goes to either side of the centre at y = 100, hence 120 and 80.
  const EntryOutcome outcome = Enter(1, kY1, "<0");
  EXPECT_EQ(outcome.cursor_col, kY2);
  EXPECT_EQ(table_[1][kX1], "0.00");
  EXPECT_EQ(table_[1][kY1], "120.00");
  EXPECT_EQ(table_[1][kX2], "0.00");
  EXPECT_EQ(table_[1][kY2], "80.00");
}

TEST_F(OlderWireEntryTest, LatitudeAndLongitudeBecomePlanOffsets) {
  // The typed point is due south of this reference and the runway heads east, so the whole
  // distance falls on Y and X is zero.
  boxes_[6] = "38.875";
  boxes_[7] = "-77";
  boxes_[8] = "90";
  Enter(1, kX1, "38.865'");
  Enter(1, kY1, "-77'");
  // The reference lies 0.01 degree north of the typed point, 3642.1588 ft along the
  // meridian there (geographiclib 2.0, Geodesic.WGS84.Inverse).
  EXPECT_NEAR(CellNumber(table_[1][kX1]).value(), 0.0, 1e-6);
  EXPECT_NEAR(CellNumber(table_[1][kY1]).value(), 3642.15884864, 0.01);
  EXPECT_EQ(shared_.udtScenario.RunwayBearingDeg, 90);
  EXPECT_EQ(shared_.udtScenario.ReferenceLat, 38.875);

  boxes_[6] = ""; // an unknown reference leaves the degrees as typed
  Enter(2, kX1, "38.865'");
  Enter(2, kY1, "-77'");
  EXPECT_EQ(table_[2][kY1], "-77'");
}

TEST_F(OlderWireEntryTest, PictureUnitsNeedAScaleToDivideBy) {
  boxes_[10] = "2";
  boxes_[11] = "100";
  // The factor is box 11 over box 10, 100 / 2 = 50, so 12 picture units become 600.00. With box 10
  // empty or zero the cell keeps its text.
  EXPECT_EQ(Enter(1, kX1, "12u").end, EntryEnd::Moves);
  EXPECT_EQ(table_[1][kX1], "600.00");
  EXPECT_EQ(shared_.udtIterSettings.dblUserUnitScale, 50);
  for (const char* scale : {"", "0"}) {
    boxes_[10] = scale;
    EXPECT_EQ(Enter(1, kX1, "3u").end, EntryEnd::KeepOpen);
    EXPECT_EQ(table_[1][kX1], "600.00");
  }
}

TEST_F(OlderWireEntryTest, ToolsTwiceGiveTheRowBack) {
  const std::array<const char*, 9> row = {"ft",   "12.5", "-3.25", "1", "40",
                                          "7.75", "2",    "0.01",  "c"};
  Row(1, row);
  Row(2, {"", "1", "1", "1", "1", "1", "1", "1", ""});
  const WireTable before = table_;
  FlipRows(table_, 1, 2);
  // The ends are swapped and each Y changes sign, so the new Y1 is the old Y2 negated. "40" does
  // not become "40.00"; keeping the texts' form is what lets two flips restore the table exactly.
  EXPECT_EQ(table_[1][kX1], "40");
  EXPECT_EQ(table_[1][kY1], "-7.75");
  EXPECT_EQ(table_[1][kY2], "3.25");
  EXPECT_EQ(table_[2], before[2]);
  FlipRows(table_, 1, 2);
  EXPECT_EQ(table_, before);
  ReverseRows(table_, 1, 1);
  EXPECT_EQ(table_[1][kZ1], "2");
  ReverseRows(table_, 1, 1);
  EXPECT_EQ(table_, before);

  Row(1, {"ft", "500", "3.25", "1", "-40", "-7.75", "2", "0.01", ""});
  // Each X becomes -10000 - X: 500 gives -10500 and -40 gives -9960, while the ends and heights
  // keep their places. The second call passes -10000 and still undoes the first, -10000 + 10500 =
  // 500, so the sign of the length makes no difference here.
  SysFlipRows(table_, 1, 1, 10000);
  EXPECT_EQ(table_[1][kX1], "-10500.00");
  EXPECT_EQ(table_[1][kX2], "-9960.00");
  EXPECT_EQ(table_[1][kY1], "-3.25");
  EXPECT_EQ(table_[1][kZ1], "1");
  SysFlipRows(table_, 1, 1, -10000);
  EXPECT_EQ(table_[1][kX1], "500.00");
  EXPECT_EQ(table_[1][kY2], "-7.75");
  const WireTable unchanged = table_;
  SysFlipRows(table_, 1, 1, 0);
  EXPECT_EQ(table_, unchanged);
}

TEST_F(OlderWireEntryTest, ToolsSkipARowHoldingADegreeText) {
  Row(1, {"ft", "39.2'", "-77.1'", "", "40", "7.75", "", "", ""});
  const WireTable before = table_;
  FlipRows(table_, 1, 1);
  SysFlipRows(table_, 1, 1, 1000);
  EXPECT_EQ(table_, before);
  // 110 is a usable frequency, so the refusal comes from the degree texts.
  EXPECT_FALSE(CycleWireRowUnit(table_, 1, 110));
  EXPECT_EQ(table_, before);
}

TEST_F(OlderWireEntryTest, UnitCycleReturnsTheValues) {
  const float frequency_mhz = 110.1f;
  Row(1, {"ft", "12.5", "-3.25", "1", "40", "", "2", "0.01", "c"});
  const WireTable before = table_;
  for (const char* unit : {"m", "in", "wvl", "ft"}) {
    ASSERT_TRUE(CycleWireRowUnit(table_, 1, frequency_mhz));
    EXPECT_EQ(table_[1][kUnits], unit);
  }
  for (int col = kX1; col <= kZ2; ++col) {
    if (before[1][col].empty()) {
      EXPECT_EQ(table_[1][col], "");
      continue;
    }
    EXPECT_NEAR(CellNumber(table_[1][col]).value(), CellNumber(before[1][col]).value(), 0.005);
  }
  EXPECT_EQ(table_[1][kComment], "c");

  // An empty unit turns to ft, and the unit before ft in the cycle is wvl, so the 2 is taken as
  // wavelengths: at 110.1 MHz about 2 * 8.93 = 17.87 ft.
  Row(2, {"", "2", "", "", "", "", "", "", ""});
  ASSERT_TRUE(CycleWireRowUnit(table_, 2, frequency_mhz));
  EXPECT_EQ(table_[2][kUnits], "ft");
  const double feet_per_wavelength = 983571056.426512 / (frequency_mhz * 1e6);
  EXPECT_NEAR(CellNumber(table_[2][kX1]).value(), 2 * feet_per_wavelength, 0.005);

  Row(3, {"in", "2", "", "", "", "", "", "", ""});
  EXPECT_FALSE(CycleWireRowUnit(table_, 3, 0)); // no frequency, no wavelength
  EXPECT_EQ(table_[3][kUnits], "in");
}

TEST_F(OlderWireEntryTest, ChainingCopiesTheEndAbove) {
  Row(1, {"ft", "0", "0", "0", "120.456", "-5", "3.5", "", ""});
  Row(2, {"ft", "", "", "", "", "", "", "", ""});
  // X and Y are rewritten with two decimals, but Z is carried over as its text.
  EXPECT_TRUE(CopyPreviousWireEnd(table_, kX1, 2));
  EXPECT_EQ(table_[2][kX1], "120.46");
  EXPECT_EQ(table_[2][kY1], "-5.00");
  EXPECT_EQ(table_[2][kZ1], "3.5");
  EXPECT_FALSE(CopyPreviousWireEnd(table_, kX1, 1));
  EXPECT_FALSE(CopyPreviousWireEnd(table_, kZ1, 2));
  Row(3, {"ft", "", "", "", "", "", "", "", ""});
  EXPECT_TRUE(CopyPreviousWireEnd(table_, kY1, 3)); // empty cells above count as zero
  EXPECT_EQ(table_[3][kX1], "0.00");
  EXPECT_EQ(table_[3][kZ1], "0");
}

TEST_F(OlderWireEntryTest, CountStopsAtTheFirstIncompleteRow) {
  for (int row = 1; row <= kLastRow; ++row)
    Row(row, {"ft", "1", "2", "", "3", "4", "", "", ""});
  EXPECT_EQ(CountWires(table_), 30);
  // A blank counts as not filled, and the complete rows 4 to 30 behind the gap no longer count.
  table_[3][kY2] = " ";
  EXPECT_EQ(CountWires(table_), 2);
}

} // namespace
} // namespace tessaly::older_wire
