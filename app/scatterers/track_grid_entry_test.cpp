/*
 * Commits typed texts to a node grid and checks the cell moves, unit conversions, header text and
 * the reading of nodes for saving. Grids start out empty and are filled only where a test needs
 * it, so untouched rows show whether an operation went too far. Several tests fix the numeric
 * locale first, one of them to the comma, to show that the conversion follows it.
 */
#include "scatterers/track_grid_entry.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/number_text.h"

namespace tessaly {
namespace {

// Columns 1 to 3 take the length path, 4 and 5 the two-decimal path. "100f" with length unit 1 is
// 100 ft shown as 30.48 m, and "-40" must not be taken for a difference.
TEST(TrackGridEntryTest, TypedValuesByColumn) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  const struct {
    int col;
    const char* typed;
    int length_unit;
    const char* shown;
  } cases[] = {
      {3, "2*50", 0, "100.000"}, {1, " 12.5 ", 0, "12.5"}, {2, "100f", 1, "30.48"},
      {1, "-40", 0, "-40"},      {4, "45", 0, "45.00"},    {5, "12.345", 0, "12.35"},
      {5, "fast", 0, "fast"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    TrackGridCells cells;
    CommitTrackEntry(cells, c.typed, 2, 2, c.col, c.length_unit);
    EXPECT_EQ(cells[1][static_cast<std::size_t>(c.col - 1)], c.shown);
  }
}

// The selection runs upwards from row 7 to row 3. The length fills rows 3 to 7 and makes row 3
// current, while the speed goes into row 7 alone and leaves that row current.
TEST(TrackGridEntryTest, LengthsFillTheRowSelectionSpeedsOnlyTheCurrentCell) {
  TrackGridCells cells;
  EXPECT_EQ(CommitTrackEntry(cells, "7", 7, 3, 2, 0), 3);
  // All 50 rows are looked at, so a fill beyond either end is noticed.
  for (int r = 1; r <= kTrackGridRows; ++r)
    EXPECT_EQ(cells[static_cast<std::size_t>(r - 1)][1], r >= 3 && r <= 7 ? "7.0" : "") << r;
  EXPECT_EQ(CommitTrackEntry(cells, "9", 7, 3, 5, 0), 7);
  for (int r = 1; r <= kTrackGridRows; ++r)
    EXPECT_EQ(cells[static_cast<std::size_t>(r - 1)][4], r == 7 ? "9.00" : "") << r;
}

// The cases at rows 1 and 50 hold the edges: Up and Down stay where they are, and Enter in the
// last cell returns to the angle column.
TEST(TrackGridEntryTest, CommitKeysMoveTheCurrentCell) {
  const struct {
    TrackCell from;
    TrackCommitKey key;
    TrackCell to;
  } cases[] = {
      {{4, 2}, TrackCommitKey::EnterOrRight, {4, 3}},
      {{4, 5}, TrackCommitKey::EnterOrRight, {5, 1}},
      {{50, 5}, TrackCommitKey::EnterOrRight, {50, 4}},
      {{1, 3}, TrackCommitKey::Up, {1, 3}},
      {{9, 3}, TrackCommitKey::Up, {8, 3}},
      {{50, 1}, TrackCommitKey::Down, {50, 1}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CellAfterTrackCommit(c.from, c.key), c.to) << c.from.row << "," << c.from.col;
}

TEST(TrackGridEntryTest, SpeedsSurviveARoundTripThroughTheOtherUnit) {
  ScopedNumericLocale locale(ScopedNumericLocale::Comma());
  for (const int length_unit : {0, 1}) {
    SCOPED_TRACE(length_unit);
    const std::array<int, 2> pair = TrackSpeedUnitPair(length_unit);
    TrackGridCells cells;
    const float typed[] = {100.0f, 12.34f, 0.5f};
    for (std::size_t r = 0; r < 3; ++r)
      cells[r][4] = FormatSingleWithPattern(typed[r], "#####0.000####");
    ConvertTrackSpeeds(cells, pair[0], pair[1]);
    // Without this check a conversion that does nothing would pass the round trip as well.
    EXPECT_NE(cells[0][4], FormatSingleWithPattern(100.0f, "#####0.000####"));
    ConvertTrackSpeeds(cells, pair[1], pair[0]);
    for (std::size_t r = 0; r < 3; ++r)
      EXPECT_FLOAT_EQ(ReadLocaleSingle(cells[r][4]), typed[r]);
    // A blank speed stays blank instead of turning into a zero.
    EXPECT_EQ(cells[3][4], "");
  }
  // Saved in knots or in ft/s, the file holds the same feet per second.
  TrackGridCells feet, knots;
  // 168.78 ft/s is about 100 knots. One grid is converted and read as unit 2, the other read as
  // unit 0, and the tolerance leaves room for the rounding of the cell text.
  feet[0] = {"1", "2", "3", "4", "168,78"};
  knots[0] = feet[0];
  ConvertTrackSpeeds(knots, 0, 2);
  EXPECT_NEAR(TrackNodesFromGrid(knots, 0, 2).nodes.at(0).speed_ftps,
              TrackNodesFromGrid(feet, 0, 0).nodes.at(0).speed_ftps, 1e-3);
}

// Length units 0 and 2 share one pair. Knots with metres and km/h with feet belong to the other
// pair, so the first option is expected.
TEST(TrackGridEntryTest, SpeedOptionsFollowTheLengthUnitsFamily) {
  const struct {
    int length_unit, main_speed_unit, option;
  } cases[] = {{0, 0, 0}, {0, 2, 1}, {2, 2, 1}, {1, 1, 0}, {1, 3, 1}, {1, 2, 0}, {0, 3, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(TrackInitialSpeedOption(c.length_unit, c.main_speed_unit), c.option)
        << c.length_unit << " " << c.main_speed_unit;
}

TEST(TrackGridEntryTest, HeaderPadsCaptionsToTheirColumns) {
  const std::string header = TrackGridHeaderFormat(1, 3);
  EXPECT_EQ(header, "Num  |<X(m)" + std::string(21, ' ') + "|<Y(m)" + std::string(21, ' ') +
                        "|<Z(m)" + std::string(21, ' ') + "|<Angle(\xB0)" + std::string(10, ' ') +
                        "|<Speed(km/h)    ");
  const std::string knots = TrackGridHeaderFormat(2, 2);
  // Two characters of column mark and 15 of width make the 17 compared here.
  EXPECT_EQ(knots.substr(knots.size() - 17), "|<Speed(kts)     ");
  EXPECT_EQ(TrackSpeedCaption(2), "Speed(knots)");
}

// Rows 1, 2 and 4 have an X, so three rows are read and the gap at row 3 is the one named.
TEST(TrackGridEntryTest, SaveNamesTheFirstRowThatCannotBeWritten) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  TrackGridCells cells;
  cells[0] = {"1", "2", "3", "4", "5"};
  cells[1] = {"6", "7", "8", "9", "10"};
  cells[3] = {"11", "12", "13", "14", "15"};
  TrackGridNodes gap = TrackNodesFromGrid(cells, 0, 0);
  ASSERT_FALSE(gap.error.empty());
  EXPECT_EQ(gap.error[0], "File Save Error");
  // The blank after the number keeps rows 30 to 39 from matching.
  EXPECT_NE(gap.error[1].find("row 3 "), std::string::npos);
  EXPECT_TRUE(gap.nodes.empty());

  // Row 3 now has an X, so four rows are read; its Z is what fails.
  cells[2] = {"1", "2", "x", "4", "5"};
  EXPECT_NE(TrackNodesFromGrid(cells, 0, 0).error.at(1).find("row 3 "), std::string::npos);
  cells[2][2] = "3";
  const TrackGridNodes full = TrackNodesFromGrid(cells, 1, 0);
  ASSERT_TRUE(full.error.empty());
  ASSERT_EQ(full.nodes.size(), 4u);
  // With length unit 1 the cells are metres, and 11 m * 3.28084 gives about 36.09 ft.
  EXPECT_FLOAT_EQ(full.nodes[3].x_ft, 11.0f * 3.28084f);
  EXPECT_TRUE(TrackNodesFromGrid(TrackGridCells{}, 0, 0).nodes.empty());
}

// An empty current name is a mismatch too, and its message line ends after the equals sign.
TEST(TrackGridEntryTest, ReplacedScattererIsReported) {
  EXPECT_FALSE(AppliedRowMismatch({3, "mast.psc"}, " mast.psc").has_value());
  EXPECT_EQ(AppliedRowMismatch({3, "mast.psc"}, "crane.psc"),
            (std::vector<std::string>{"Scatterer #3 doesn't match", "File Scat = mast.psc",
                                      "Current Scat = crane.psc"}));
  EXPECT_EQ(AppliedRowMismatch({12, "mast.psc"}, "")->back(), "Current Scat = ");
}

} // namespace
} // namespace tessaly
