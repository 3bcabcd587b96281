/*
 * Runs DrawIterationCells against a recording canvas and checks the segments and circles it asks
 * for. Grid builds settings that pass the switches, and each test then varies spans, increments,
 * angle, facility type or switches. Corner positions are compared as sets, which ignore drawing
 * order and repeats, so the counts and the edge order of a cell are checked separately.
 */
#include "views/plan_iteration_grid.h"

#include <cmath>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "common/records_scenario.h"
#include "views/plan_layer_recorder.h"

namespace tessaly {
namespace {

using testing::PlanCall;
using testing::PlanLayerRecorder;
using Corner = std::pair<double, double>;

// Negative as in a window whose y grows upward; the drawing code takes the absolute value before
// dividing by 100.
constexpr double kWindowHeight = -300; // corner circles of radius 3

struct Axis {
  double start, stop, inc;
};

// Sets the view bit and both mask bits that DrawIterationCells tests first; with one of them clear
// it returns before looking at the spans.
IterSettings Grid(Axis x, Axis y, double angle_deg = 0) {
  IterSettings it;
  it.lngViewBits = 2;
  it.bytItParamMask = 16 | 32;
  it.dblItScatXStart = x.start;
  it.dblItScatXStop = x.stop;
  it.dblItScatXInc = x.inc;
  it.dblItScatYStart = y.start;
  it.dblItScatYStop = y.stop;
  it.dblItScatYInc = y.inc;
  it.dblItGridAngle = angle_deg;
  return it;
}

// Corners rounded to millionths, so turned corners compare with whole numbers.
std::set<Corner> CornersOf(const PlanLayerRecorder& recorder) {
  // Neighbouring cells each draw their own circle at a shared corner, and the set merges them: 16
  // cells make 64 circles but 25 corners. Without the rounding, tiny differences from the sine and
  // cosine would keep such corners apart.
  std::set<Corner> corners;
  for (const auto& circle : recorder.Of(PlanCall::Circle))
    corners.insert(
        {std::round(circle.x1 * 1e6) / 1e6 + 0.0, std::round(circle.y1 * 1e6) / 1e6 + 0.0});
  return corners;
}

// Pairs every x with every y, so it can describe turned grids only at right angles.
std::set<Corner> Lattice(std::initializer_list<double> xs, std::initializer_list<double> ys) {
  std::set<Corner> corners;
  for (double x : xs)
    for (double y : ys)
      corners.insert({x, y});
  return corners;
}

TEST(PlanIterationGrid, CellsAndCornersOfTheGrid) {
  struct Case {
    const char* what;
    IterSettings it;
    uint8_t navaid;
    double offset_x, offset_y;
    size_t cells;
    std::set<Corner> corners;
  };
  // Columns and rows treat a fraction differently. For 100 by 40 the ratio is 2.5: the column
  // count drops to 1, while the row loop runs for j = 0 and 1, up to 1.5, and reaches y = 80. In
  // the turned localizer case the step along y, (0, 10), lands on (10, 0), and the step along x,
  // (10, 0), lands on (0, -10).
  const Case kCases[] = {
      {"whole ratios", Grid({0, 100, 25}, {0, 100, 25}), kNavaidLocalizer, 0, 0, 16,
       Lattice({0, 25, 50, 75, 100}, {0, 25, 50, 75, 100})},
      // Ends read back from three-decimal boxes: 4.000000000000001 and 3.9999999999999996
      // steps in double, four columns and four rows as typed.
      {"three-decimal ends a hair off whole steps",
       Grid({17.4, 67.4, 12.5}, {14.112, 64.112, 12.5}), kNavaidLocalizer, 0, 0, 16,
       Lattice({17.4, 29.9, 42.4, 54.9, 67.4}, {14.112, 26.612, 39.112, 51.612, 64.112})},
      {"ratio 2.5: one column, two rows", Grid({0, 100, 40}, {0, 100, 40}), kNavaidGlideSlope, 0, 0,
       2, Lattice({0, 40}, {0, 40, 80})},
      {"placement of the first outline", Grid({0, 10, 10}, {0, 10, 10}), kNavaidLocalizer, 5, 7, 1,
       Lattice({5, 15}, {7, 17})},
      {"turned 90 degrees clockwise", Grid({0, 10, 10}, {0, 10, 10}, 90), kNavaidLocalizer, 0, 0, 1,
       Lattice({0, 10}, {0, -10})},
      {"VOR: X along north", Grid({0, 10, 10}, {0, 20, 20}), kNavaidVor, 0, 0, 1,
       Lattice({0, 20}, {0, 10})},
      {"TACAN turned 90: clockwise about the start", Grid({0, 10, 10}, {0, 20, 20}, 90),
       kNavaidTacan, 0, 0, 1, Lattice({0, 10}, {0, -20})},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    PlanLayerRecorder recorder;
    DrawIterationCells(recorder, c.it, c.navaid, c.offset_x, c.offset_y, kWindowHeight);
    const auto segments = recorder.Of(PlanCall::Segment);
    const auto circles = recorder.Of(PlanCall::Circle);
    // Edges and circles shared by neighbours are drawn once per cell, so both totals are exactly
    // four times the cell count.
    EXPECT_EQ(segments.size(), 4 * c.cells);
    EXPECT_EQ(circles.size(), 4 * c.cells);
    EXPECT_EQ(CornersOf(recorder), c.corners);
    for (const auto& segment : segments) {
      EXPECT_EQ(segment.colour, kIterationCellColour);
      // The recorder starts with pen style 3, so a solid style here shows that the pen was set
      // before the first edge.
      EXPECT_EQ(segment.style, kPlanDrawSolid);
    }
    for (const auto& circle : circles) {
      EXPECT_EQ(circle.x2, 3);
      EXPECT_EQ(circle.colour, 0x123456u); // the ForeColor the layer before left
    }
    EXPECT_EQ(recorder.fore_changes, 0);
    EXPECT_EQ(recorder.style, kPlanDrawSolid);
  }
}

// Fixes the order of the edges as well as their ends: up the Y iteration, across X, back down,
// then home to the first corner.
TEST(PlanIterationGrid, EachCellIsClosedByItsFourEdges) {
  PlanLayerRecorder recorder;
  DrawIterationCells(recorder, Grid({0, 10, 10}, {0, 20, 20}), kNavaidLocalizer, 0, 0,
                     kWindowHeight);
  const auto segments = recorder.Of(PlanCall::Segment);
  ASSERT_EQ(segments.size(), 4u);
  const double expected[4][4] = {{0, 0, 0, 20}, {0, 20, 10, 20}, {10, 20, 10, 0}, {10, 0, 0, 0}};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    // The corners pass through an angle and back, so they are compared with a tolerance even where
    // the grid is not turned.
    EXPECT_NEAR(segments[k].x1, expected[k][0], 1e-9);
    EXPECT_NEAR(segments[k].y1, expected[k][1], 1e-9);
    EXPECT_NEAR(segments[k].x2, expected[k][2], 1e-9);
    EXPECT_NEAR(segments[k].y2, expected[k][3], 1e-9);
  }
}

TEST(PlanIterationGrid, NothingForDegenerateOrHugeGridsOrWhenSwitchedOff) {
  auto without = [](IterSettings it, int32_t view_bits, uint8_t mask) {
    it.lngViewBits = view_bits;
    it.bytItParamMask = mask;
    return it;
  };
  // The same settings draw 16 cells in the first test, so an empty result below comes from the one
  // switch that was changed.
  const IterSettings plain = Grid({0, 100, 25}, {0, 100, 25});
  struct Case {
    const char* what;
    IterSettings it;
  };
  // Each entry stops at a different guard or side of one. A decreasing span gives a ratio of -4,
  // 10 by 25 gives 0.4, and 500 fails because the limit is strict. The ratios of a million, of
  // either sign, must be turned away before LowerBoundInt is called.
  const Case kCases[] = {
      {"X stop equal to start", Grid({50, 50, 25}, {0, 100, 25})},
      {"Y stop equal to start", Grid({0, 100, 25}, {50, 50, 25})},
      {"zero X increment", Grid({0, 100, 0}, {0, 100, 25})},
      {"zero Y increment", Grid({0, 100, 25}, {0, 100, 0})},
      {"X decreasing", Grid({100, 0, 25}, {0, 100, 25})},
      {"Y decreasing", Grid({0, 100, 25}, {100, 0, 25})},
      {"ratio below one", Grid({0, 10, 25}, {0, 100, 25})},
      {"X ratio 500", Grid({0, 500, 1}, {0, 100, 25})},
      {"Y ratio 500", Grid({0, 100, 25}, {0, 500, 1})},
      {"X ratio beyond a 16-bit count", Grid({0, 1e6, 1}, {0, 100, 25})},
      {"X ratio far below a 16-bit count", Grid({0, -1e6, 1}, {0, 100, 25})},
      {"view bit off", without(plain, 1 | 4, 16 | 32)},
      {"only scatterer X iterated", without(plain, 2, 16)},
      {"only scatterer Y iterated", without(plain, 2, 32 | 64)},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    PlanLayerRecorder recorder;
    DrawIterationCells(recorder, c.it, kNavaidLocalizer, 0, 0, kWindowHeight);
    // The list holds drawing requests only; the recorder keeps pen changes in separate fields,
    // which this does not check.
    EXPECT_TRUE(recorder.calls.empty());
  }
}

TEST(PlanIterationGrid, RatioJustAboveTheLimitKeepsOneColumnFewer) {
  // 500.5 columns count as 499, which is drawn.
  PlanLayerRecorder recorder;
  // The limit applies to the column count, not to its ratio, so 1001 / 2 = 500.5 passes. Rows are
  // compared by the ratio itself, and 500.5 of them would draw nothing. Here 2 / 2 gives a single
  // row.
  DrawIterationCells(recorder, Grid({0, 1001, 2}, {0, 2, 2}), kNavaidLocalizer, 0, 0,
                     kWindowHeight);
  EXPECT_EQ(recorder.Of(PlanCall::Segment).size(), 4u * 499);
}

} // namespace
} // namespace tessaly
