/*
 * Checks the functions that turn mouse gestures on the plot into overlay grid rows. Small tables
 * of points and cells go through a press, a drag end, a chained line or a menu choice, and the
 * resulting cell text is compared whole, so a change to a neighbouring cell fails too. The rest
 * covers snapping to a line end, holding a drag to one axis and moving the current row. Rows are
 * edited in place, and some checks build on the row the previous call left.
 */
#include "critical_area/overlay_gestures.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace tessaly {
namespace {

OverlayGridRow Row(std::array<std::string, 8> cells) { return OverlayGridRow{std::move(cells)}; }

TEST(NearestLineEndTest, TakesTheStrictlyNearestEndOfLineRowsUpToTheFirstEmptyItem) {
  OverlayRows rows = EmptyOverlayRows();
  // From (97, 3) the end (100, 0) is about 4.2 away, while (95, 0) in the fifth row is only about
  // 3.6 away. The expected (100, 0) therefore shows that the scan ends at the row with the empty
  // kind.
  rows[0] = Row({"  L  ", "0.00", "0.00", "100.00", "0.00", "Normal", "Black", ""});
  rows[1] = Row({"  F  ", "90.00", "1.00", "90.00", "1.00", "Normal", "Black", ""}); // no line
  rows[2] = Row({" l ", "", "", "60,00", "40,00", "Normal", "Black", ""}); // blank start
  rows[3] = Row({"", "", "", "", "", "Normal", "Black", ""});
  rows[4] = Row({"  L  ", "95.00", "0.00", "95.00", "0.00", "Normal", "Black", ""}); // past the end
  struct Case {
    OverlayPoint at;
    std::optional<OverlayPoint> end;
  } const kCases[] = {
      {{10, 5}, OverlayPoint{0, 0}},
      {{97, 3}, OverlayPoint{100, 0}},   // the fill point and the row after the stop are no ends
      {{58, 39}, OverlayPoint{60, 40}},  // lower-case kind, decimal comma, its start left out
      {{50, -30}, OverlayPoint{0, 0}},   // equally near: the first end found stays
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
    const std::optional<OverlayPoint> end = NearestLineEnd(rows, c.at);
    // Must be an ASSERT: the next lines dereference both optionals, which is undefined when one is
    // empty.
    ASSERT_EQ(end.has_value(), c.end.has_value());
    EXPECT_DOUBLE_EQ(end->x, c.end->x);
    EXPECT_DOUBLE_EQ(end->y, c.end->y);
  }
  EXPECT_FALSE(NearestLineEnd(EmptyOverlayRows(), {1, 1})) << "no line: the press stays";
}

TEST(ConstrainToAxisTest, TheLongerDirectionWinsAndATieIsVertical) {
  struct Case {
    float x, y, wantX, wantY;
  } const kCases[] = {
      {30, 5, 30, 0},    // mostly across: horizontal
      {-4, -20, 0, -20}, // mostly up or down: vertical
      {7, 7, 0, 7},      // as far both ways: vertical
  };
  for (const Case& c : kCases) {
    float x = c.x, y = c.y;
    // The first two arguments are the fixed point; x and y are changed in place, hence the copies
    // of the const case.
    ConstrainToAxis(0, 0, x, y);
    EXPECT_EQ(x, c.wantX);
    EXPECT_EQ(y, c.wantY);
  }
}

TEST(OverlayPressTest, EmptyFillAndOtherRows) {
  OverlayGridRow empty = EmptyOverlayRows()[0];
  // An empty row becomes a line with only its start set. The end cells stay blank until a release
  // or a dialog fills them, and -0.001 must round to "0.00" without a minus sign.
  EXPECT_EQ(WriteOverlayPress(empty, {12.345, -0.001}), PreviewAfterPress::StartAtPress);
  EXPECT_EQ(empty.Cells, (std::array<std::string, 8>{"  L  ", "12.35", "0.00", "", "", "Normal",
                                                      "Black", ""}));

  OverlayGridRow fill = Row({" F ", "1.00", "1.00", "1.00", "1.00", "Dash", "Red", "pond"});
  // A fill has one point, so the press goes into both coordinate pairs and no preview line is
  // wanted. Kind padding, style, colour and note stay.
  EXPECT_EQ(WriteOverlayPress(fill, {5, 6}), PreviewAfterPress::Hidden);
  EXPECT_EQ(fill.Cells, (std::array<std::string, 8>{" F ", "5.00", "6.00", "5.00", "6.00", "Dash",
                                                     "Red", "pond"}));

  OverlayGridRow aircraft = Row({"  A  ", "1.00", "1.00", "9.00", "9.00", "Normal", "Blue", "747"});
  EXPECT_EQ(WriteOverlayPress(aircraft, {-5, 6}), PreviewAfterPress::RestartAtPress);
  EXPECT_EQ(aircraft.Cells, (std::array<std::string, 8>{"  A  ", "-5.00", "6.00", "", "", "Normal",
                                                         "Blue", "747"}));
  // Continues with the row the press has just restarted: its start (-5, 6) is kept and only the
  // kind and the end change.
  WriteLineEnd(aircraft, {20, 30});
  EXPECT_EQ(aircraft.Cells, (std::array<std::string, 8>{"  L  ", "-5.00", "6.00", "20.00", "30.00",
                                                         "Normal", "Blue", "747"}))
      << "a drag over an aircraft row makes it a line from the press to the release";

  OverlayGridRow chained = Row({"  T  ", "1.00", "1.00", "9.00", "9.00", "Normal", "Red", "x"});
  WriteChainedLine(chained, {100, 200}, {-1, -2});
  EXPECT_EQ(chained.Cells, (std::array<std::string, 8>{"  L  ", "100.00", "200.00", "-1.00",
                                                        "-2.00", "Normal", "Red", "x"}));
}

TEST(DrawChoiceTest, EachItemOfTheMenuWritesItsRow) {
  const OverlayPoint press{10, 20}, release{30, 40};
  struct Case {
    DrawChoice choice;
    bool click;
    std::array<std::string, 8> want;
  } const kCases[] = {
      {DrawChoice::Flyout, false,
       {"  T  ", "10.00", "20.00", "30.00", "40.00", "Normal", "Black", "old"}},
      {DrawChoice::Fill, true, {"  F  ", "10.00", "20.00", "10.00", "20.00", "Normal", "Black", "old"}},
      {DrawChoice::Aircraft747, false,
       {"  A  ", "10.00", "20.00", "30.00", "40.00", "Normal", "Black", "747"}},
      // After a click the angle and size dialog sets the end.
      {DrawChoice::Aircraft727, true, {"  A  ", "10.00", "20.00", "", "", "Normal", "Black", "727"}},
      {DrawChoice::Aircraft767, true, {"  A  ", "10.00", "20.00", "", "", "Normal", "Black", "767"}},
      {DrawChoice::None, false, {"  L  ", "10.00", "20.00", "", "", "Dot", "Red", "old"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.choice));
    // The row already starts at the press, as it would after WriteOverlayPress. The odd style,
    // colour and note show which cells a choice resets: the drawn kinds go back to Normal and
    // Black, None leaves the row alone, and only the aircraft replace the note.
    OverlayGridRow row = Row({"  L  ", "10.00", "20.00", "", "", "Dot", "Red", "old"});
    WriteDrawChoice(row, c.choice, press, release, c.click);
    EXPECT_EQ(row.Cells, c.want);
  }
  OverlayGridRow row = EmptyOverlayRows()[0];
  WriteFlyoutText(row, "  Hangar 3 ");
  EXPECT_EQ(row.Cells[7], "Hangar 3");
}

TEST(OverlayRowAdvanceTest, StopsAtTheLastRowAndScrollsTwoRowsBehind) {
  EXPECT_EQ(AdvanceOverlayRow(1, kOverlayRowCount), 2);
  EXPECT_EQ(AdvanceOverlayRow(499, kOverlayRowCount), 500);
  EXPECT_EQ(AdvanceOverlayRow(500, kOverlayRowCount), 500);
  // The second argument is the last row allowed, so a chained line stays on row 50 although the
  // grid goes on to 500.
  EXPECT_EQ(AdvanceOverlayRow(50, kChainedLineLastRow), 50);
  EXPECT_EQ(TopRowShowing(1, 3), 1);
  // Rows 1 to 3 fit under top row 1; row 4 needs top row 4 - 2 = 2, just as row 40 needs 38.
  EXPECT_EQ(TopRowShowing(1, 4), 2);
  EXPECT_EQ(TopRowShowing(10, 40), 38);
}

} // namespace
} // namespace tessaly
