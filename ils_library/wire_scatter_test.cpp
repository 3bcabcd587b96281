/*
 * Exercises wire scattering at two levels. Most cases put a wire card and a flight through
 * `wire_fields` by way of `run_wire` and judge the returned code, the field blocks and the listing
 * text. The others call `wire_layout`, `wire_array_terms` and `light_segment` in that order, since
 * each works on what the one before filled in. Wire lengths are chosen around the 200-foot limit,
 * because a shorter wire takes extra end terms.
 */
#include "wire_scatter.h"

#include <cmath>

#include <gtest/gtest.h>

#include "constants.h"
#include "scatter_test_support.h"
#include "scatterer_card.h"
#include "wire_fields.h"

namespace lanvik {
namespace {

using test::crlf;
using test::ScatterRun;

// The angles and lengths are derived here from the two ends, so a card cannot disagree with its
// own coordinates. Tilt is measured from the vertical: a level wire gives atan2(L, 0), a right
// angle, and a wire rising straight up gives 0.
ScattererCard wire(const Vec3& end1, const Vec3& end2, double diameter_ft = 0.05) {
  ScattererCard card;
  card.kind = ScattererKind::Wire;
  card.x1 = end1.x;
  card.y1 = end1.y;
  card.z1 = end1.z;
  card.x2 = end2.x;
  card.y2 = end2.y;
  card.z2 = end2.z;
  const double dx = end2.x - end1.x, dy = end2.y - end1.y, dz = end2.z - end1.z;
  card.horizontal_length = std::sqrt(dx * dx + dy * dy);
  card.azimuth = std::atan2(dy, dx);
  card.tilt = std::atan2(card.horizontal_length, dz);
  card.wire_length = std::sqrt(card.horizontal_length * card.horizontal_length + dz * dz);
  card.diameter = diameter_ft;
  return card;
}

// Holds its results by value, so they outlive the `ScatterRun` that made them.
struct WireRun {
  int result = 0;
  std::vector<FieldBlock> blocks;
  std::string listing;
};

// Each call builds a new run with the same two elements, so two calls differ only by card and
// flight and their blocks can be compared value by value.
WireRun run_wire(const ScattererCard& card, const std::vector<FlightPoint>& flight) {
  ScatterRun run;
  run.add_element(0, {0.0, 0.0, 10.0}, {1.0, 0.0}, {0.0, 0.2});
  run.add_element(0, {0.0, 30.0, 10.0}, {1.0, 0.0}, {0.0, -0.2});
  run.set_flight(flight);
  WireRun out;
  out.result = wire_fields(run.context(), card, 1);
  out.blocks = run.blocks();
  out.listing = run.listing();
  return out;
}

const std::vector<FlightPoint> APPROACH =
    test::straight_flight({8000, -300, 400}, {-400, 10, -20}, 15, {-200, 5, -10});

TEST(WireScatter, HorizontalWireScattersAndSignCodeOneSubtractsExactly) {
  // One length on each side of the 200-foot limit, so the sign is checked with and without end
  // terms. The factors 0.6 and 0.8 keep the length: 150 gives a run of 90 by 120 feet.
  for (const double length : {150.0, 600.0}) {
    SCOPED_TRACE(length);
    ScattererCard card = wire({1000, -200, 40}, {1000 + length * 0.6, -200 + length * 0.8, 40});
    const WireRun added = run_wire(card, APPROACH);
    card.sign_code = SIGN_SUBTRACT;
    const WireRun subtracted = run_wire(card, APPROACH);
    ASSERT_EQ(added.result, 0);
    for (std::size_t i = 0; i < added.blocks.size(); ++i) {
      const auto plus = field_block_values(added.blocks[i]);
      const auto minus = field_block_values(subtracted.blocks[i]);
      EXPECT_GT(magnitude(added.blocks[i].crs_csb), 0.0);
      EXPECT_TRUE(std::isfinite(plus[0]));
      // The first 12 values carry the scattered field and must flip sign; the rest must not depend
      // on the sign code. Exact equality is fair because negating a double loses nothing.
      for (std::size_t v = 0; v < 12; ++v)
        EXPECT_EQ(minus[v], -plus[v]);
      for (std::size_t v = 12; v < plus.size(); ++v)
        EXPECT_EQ(minus[v], plus[v]);
    }
  }
}

// The exciting field is horizontally polarised, so it has no component along a vertical wire, and
// the result must be exactly zero.
TEST(WireScatter, VerticalWireAddsNothing) {
  const WireRun run = run_wire(wire({500, 300, 0}, {500, 300, 80}), APPROACH);
  EXPECT_EQ(run.result, 0);
  for (const FieldBlock& block : run.blocks)
    for (const double value : field_block_values(block))
      EXPECT_EQ(value, 0.0);
}

TEST(WireScatter, SegmentsAndEndTerms) {
  ScatterRun run;
  run.add_element(0, {0.0, 0.0, 10.0}, {1.0, 0.0});
  // The limit itself counts as long: 199 is short, 200 is long.
  for (const double length : {199.0, 200.0}) {
    SCOPED_TRACE(length);
    WireLayout layout;
    ASSERT_TRUE(wire_layout(wire({1000, 0, 30}, {1000, length, 30}), run.model().system,
                            run.model().arrays, layout));
    EXPECT_EQ(layout.long_wire, length >= 200.0);
    // The wire runs away from the array in y, so end 1 is its nearest point: 1000 feet out and 30
    // - 10 = 20 feet up.
    const double nearest = std::sqrt(1000.0 * 1000.0 + 20.0 * 20.0); // end 1
    EXPECT_DOUBLE_EQ(layout.segment_size_ft, std::sqrt(run.array(0).wavelength * nearest) / 5.0);
    // Truncating and adding one keeps a segment from exceeding Delta: a wire of 2.5 Delta gets 3
    // segments.
    EXPECT_EQ(layout.segment_count, static_cast<int>(length / layout.segment_size_ft) + 1);
    EXPECT_DOUBLE_EQ(layout.segment_length * layout.segment_count, length);
  }
}

TEST(WireScatter, FaultsEndTheRunWithTheirListingLine) {
  struct Case {
    const char* name;
    ScattererCard card;
    std::vector<FlightPoint> flight;
    const char* listing;
  };
  const ScattererCard short_wire = wire({0, 100, 50}, {10, 100, 50});
  const ScattererCard long_wire = wire({0, 100, 50}, {0, 400, 50});
  WireLayout layout;
  {
    ScatterRun run;
    run.add_element(0, {0.0, 0.0, 10.0}, {1.0, 0.0});
    ASSERT_TRUE(wire_layout(short_wire, run.model().system, run.model().arrays, layout));
  }
  // The point must hit the centre exactly, so it is taken from the layout. The expected 2.50 is
  // half of a 5-foot segment, the 10-foot wire being cut in two. The elements in `run_wire` must
  // lead to the same cut.
  const Vec3 centre = layout.segment_centre(0);
  // Listings number flight points from 1, so a bad point at index 1 is reported as point 2. The
  // points on the wires' lines lie well beyond the ends, at 490 and 600 feet, which separates that
  // fault from touching the wire.
  const Case cases[] = {
      {"wire of length 0", wire({0, 100, 50}, {0, 100, 50}), APPROACH,
       "ERROR! Resonant wire length.\n"},
      {"point on a short wire's line",
       short_wire,
       {APPROACH[0], {500.0, 100.0, 50.0, 1.0, 0.0, 0.0}},
       "ERROR! Flight point 2 (500.00, 100.00, 50.00) lies on the line of wire 1, where the end "
       "terms of a wire shorter than 200 feet are undefined. Move the wire or the flight "
       "path.\n"},
      {"point on a segment centre",
       short_wire,
       {{centre.x, centre.y, centre.z, 0, 0, 0}, APPROACH[1]},
       "ERROR! Flight point 1 (2.50, 100.00, 50.00) lies on wire 1, where its field is "
       "undefined. Move the wire or the flight path.\n"},
      {"a long wire's line is harmless",
       long_wire,
       {APPROACH[0], {0.0, 1000.0, 50.0, 0, 0, 0}},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WireRun run = run_wire(c.card, c.flight);
    // A case that expects listing text also expects result 1.
    EXPECT_EQ(run.result, *c.listing ? 1 : 0);
    EXPECT_EQ(run.listing, crlf(c.listing));
  }
}

TEST(WireScatter, PointLevelWithTheWireSeesItAndAWireOnTheGroundGivesNothing) {
  // The image of a segment is farther than the segment also from a point at the wire's own
  // height: the field passes through that height smoothly, without a null. A wire lying
  // on the ground is cancelled by its image.
  const ScattererCard raised = wire({1000, -200, 40}, {1300, 200, 40});
  // The second point is only 0.03 feet higher, so the field may change by less than 1 percent.
  const WireRun level = run_wire(raised, {{-3000, 500, 40, 0, 0, 0}, {-3000, 500, 40.03, 0, 0, 0}});
  ASSERT_EQ(level.result, 0);
  const Complex at_level = level.blocks[0].crs_csb;
  EXPECT_GT(magnitude(at_level), 0.0);
  EXPECT_LT(magnitude(level.blocks[1].crs_csb - at_level), 1e-2 * magnitude(at_level));
  const WireRun grounded = run_wire(wire({1000, -200, 0}, {1300, 200, 0}), APPROACH);
  for (const FieldBlock& block : grounded.blocks)
    EXPECT_EQ(magnitude(block.crs_csb), 0.0);
}

TEST(WireScatter, BroadsideSourceOnTheWiresLineDrivesNoCurrent) {
  ScatterRun run;
  run.add_element(0, {0.0, 0.0, 10.0}, {1.0, 0.0});
  WireLayout layout;
  // The element sits at the wire's own height and on its line, so the wave travels along the wire
  // and its field is square to it.
  const ScattererCard card = wire({100, 0, 10}, {300, 0, 10});
  ASSERT_TRUE(wire_layout(card, run.model().system, run.model().arrays, layout));
  const WireArrayTerms terms = wire_array_terms(layout, card, run.model().arrays, 0);
  const LitSegment lit = light_segment(layout, terms, run.model().arrays, layout.segment_centre(0));
  EXPECT_EQ(lit.coefficient.re, 0.0);
  EXPECT_EQ(lit.coefficient.im, 0.0);
  EXPECT_EQ(lit.direct_csb.re, 0.0);
}

} // namespace
} // namespace lanvik
