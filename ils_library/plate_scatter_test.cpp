/*
 * Checks the plate model against results known from optics and against its own rules. The tests
 * start from steel_plate and alter it where needed; field_at repeats the patch loop by hand with a
 * chosen cut, while plate_run goes through plate_fields with two arrays and a moving flight. The
 * first two tests judge accuracy, by a mirror image and by refinement; the others check the cut,
 * the illumination mode, the sign code, the stores and which side of the plate is served.
 */
#include "plate_scatter.h"

#include <cmath>

#include <gtest/gtest.h>

#include "constants.h"
#include "plate_fields.h"
#include "scatter_test_support.h"
#include "scatterer_card.h"
#include "system_record.h"

namespace lanvik {
namespace {

using test::ScatterRun;

// A steel plate 3000 x 2700 feet along the x axis, its reflecting face toward -y, high
// enough above the ground that the paths by way of the ground miss it.
ScattererCard steel_plate() {
  ScattererCard card;
  card.x1 = -1300.0;
  card.x2 = 1700.0;
  card.z1 = card.z2 = 3500.0;
  card.horizontal_length = 3000.0;
  card.plate_height = 2700.0;
  card.permeability = 2000.0 * MU_0;
  card.permittivity = EPS_0;
  card.conductivity = 2e6;
  card.two_sided = 1;
  return card;
}

// The element's height of 5000 lies between the plate's bottom at 3500 and its top at 6200, so the
// mirror reflection point (0, 0, 5000) falls well inside the plate.
const Vec3 SOURCE{0.0, -4000.0, 5000.0};

// One element radiating CSB 1 at SOURCE, lit as a whole.
void one_element(ScatterRun& run) {
  run.set_system('L', 'F', test::FREQUENCY_110_MHZ);
  run.add_element(0, SOURCE, {1.0, 0.0});
}

// The plate's field at one point with the plate cut into the given patches, the point at
// rest.
FieldBlock field_at(ScatterRun& run, const ScattererCard& card, const Vec3& point,
                    int patches_along, int patches_up) {
  const LibraryModel& model = run.model();
  PlateLayout layout;
  // plate_layout has to run first for the axes, mode and sign; cut_plate then replaces only the
  // patch counts, sizes, steps and first centre.
  EXPECT_TRUE(plate_layout(card, model.system, model.arrays, layout));
  cut_plate(card, patches_along, patches_up, layout);
  FieldBlock block;
  for (int row = 0; row < layout.patches_up; ++row)
    for (int column = 0; column < layout.patches_along; ++column) {
      const Vec3 centre = layout.patch_centre(row, column);
      const Vec3 source = plate_source(layout, model.arrays, 0, 0);
      const Incidence in = incidence(source, centre, layout.axes);
      // light_patch requires n_in > 0, so patches lit from behind are skipped.
      if (in.n_in > 0.0)
        add_lit_patch(light_patch(layout, card, model.arrays, 0, 0, source, centre, in), layout,
                      point, {}, 1.0, block);
    }
  return block;
}

TEST(PlateScatter, LargeSteelPlateGivesTheImageSourceInTheSpecularDirection) {
  ScatterRun run;
  one_element(run);
  const ScattererCard card = steel_plate();
  PlateLayout layout;
  ASSERT_TRUE(plate_layout(card, run.model().system, run.model().arrays, layout));
  // Seen from the source's side the plate mirrors it to (0, 4000, 5000); its edges are
  // many Fresnel zones from the reflection point (0, 0, 5000). Patches of the model's own
  // size (about half a Fresnel zone here) come within a few percent; finer ones closer.
  const Vec3 point{0.0, -6000.0, 5000.0};
  // The point is 6000 ft in front of the plate and the mirrored source 4000 ft behind it, so the
  // field should be that of a unit source at 10000 ft, times 0.9965 for steel. Multiplying the
  // field by the distance leaves just that factor to compare.
  const double image_distance = 10000.0, steel = 0.9965;
  struct Cut {
    int refinement;
    double tolerance;
  };
  for (const Cut cut : {Cut{1, 0.07}, Cut{4, 0.03}}) {
    SCOPED_TRACE(cut.refinement);
    const FieldBlock block = field_at(run, card, point, cut.refinement * layout.patches_along,
                                      cut.refinement * layout.patches_up);
    EXPECT_NEAR(magnitude(block.crs_csb) * image_distance, steel, cut.tolerance);
  }
}

// The plate is 120 by 80 ft, so 3n by 2n patches stay square: 40 ft at n = 1 down to 2.5 ft at n =
// 16. From n = 4 on, each halving must shrink the change to under half the one before, which shows
// the sums settling on a limit.
TEST(PlateScatter, FieldConvergesAsThePatchesShrink) {
  ScatterRun run;
  one_element(run);
  ScattererCard card = steel_plate();
  card.x1 = -60.0;
  card.x2 = 60.0;
  card.horizontal_length = 120.0;
  card.plate_height = 80.0;
  card.z1 = card.z2 = 4950.0;
  const Vec3 point{900.0, -3000.0, 4700.0};
  Complex previous;
  double previous_change = 0.0;
  for (int n = 1; n <= 16; n *= 2) {
    SCOPED_TRACE(n);
    const Complex field = field_at(run, card, point, 3 * n, 2 * n).crs_csb;
    if (n > 1) {
      const double change = magnitude(field - previous);
      if (n > 2) {
        EXPECT_LT(change, 0.5 * previous_change);
      }
      previous_change = change;
    }
    previous = field;
  }
  EXPECT_LT(previous_change, 1e-2 * magnitude(previous));
}

TEST(PlateScatter, PatchesFollowTheFresnelZone) {
  ScatterRun run;
  one_element(run);
  ScattererCard card = steel_plate();
  card.plate_height = 1.0;
  card.z1 = card.z2 = 3500.0;
  PlateLayout layout;
  ASSERT_TRUE(plate_layout(card, run.model().system, run.model().arrays, layout));
  // The bottom edge's midpoint (200, 0, 3500).
  const double nearest = std::sqrt(200.0 * 200.0 + 4000.0 * 4000.0 + 1500.0 * 1500.0);
  EXPECT_DOUBLE_EQ(layout.nearest_array_ft, nearest);
  EXPECT_DOUBLE_EQ(layout.patch_size_ft, std::sqrt(run.array(0).wavelength * nearest) / 2.5);
  // At 110 MHz the patch size comes to about 78.2 ft: 3000 / 78.2 truncates to 38, and adding 1
  // gives 39 patches of about 76.9 ft.
  EXPECT_EQ(layout.patches_along, static_cast<int>(3000.0 / layout.patch_size_ft) + 1);
  EXPECT_EQ(layout.patches_up, 1) << "a plate lower than a patch is one patch high";
  EXPECT_DOUBLE_EQ(layout.patch_length * layout.patches_along, 3000.0);
}

// The plate is more than 4000 ft from the elements, so with code A a far-field distance of 1e9
// gives N and one of 10 gives F. The G row carries code F to show that the system letter wins.
TEST(PlateScatter, IlluminationMode) {
  struct Case {
    char system, far_field;
    double far_field_distance;
    char mode;
  };
  const Case cases[] = {{'G', 'F', 0.0, 'N'},
                        {'L', 'F', 1e9, 'F'},
                        {'L', 'N', 0.0, 'N'},
                        {'L', 'A', 1e9, 'N'},
                        {'L', 'A', 10.0, 'F'}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.system) + c.far_field);
    ScatterRun run;
    run.set_system(c.system, c.far_field, test::FREQUENCY_110_MHZ);
    run.add_element(0, SOURCE, {1.0, 0.0});
    // A second element makes the source count tell the modes apart: 2 element by element, 1 from
    // the centroid.
    run.add_element(0, {10.0, -4000.0, 5000.0}, {1.0, 0.0});
    run.model().arrays.far_field_distance = c.far_field_distance;
    PlateLayout layout;
    ASSERT_TRUE(plate_layout(steel_plate(), run.model().system, run.model().arrays, layout));
    EXPECT_EQ(layout.mode, c.mode);
    EXPECT_EQ(layout.source_count[0], c.mode == 'F' ? 1 : 2);
  }
}

// plate_fields over a short level run in front of the plate.
std::vector<FieldBlock> plate_run(const ScattererCard& card, bool file_stores = false,
                                  std::string* listing = nullptr) {
  ScatterRun run("", 1, file_stores);
  run.set_two_frequency(test::FREQUENCY_110_MHZ, 8000.0);
  run.model().system.far_field_code = 'N';
  run.add_element(0, SOURCE, {1.0, 0.0}, {0.0, 0.3});
  run.add_element(0, {20.0, -4000.0, 5000.0}, {0.5, 0.5}, {0.0, -0.3});
  run.add_element(1, {-40.0, -4020.0, 5000.0}, {0.2, 0.0});
  run.set_flight(test::straight_flight({-800, -2500, 4900}, {100, 20, -5}, 17, {150, 30, -7}));
  EXPECT_EQ(plate_fields(run.context(), card, 1), 0);
  if (listing)
    *listing = run.listing();
  return run.blocks();
}

// The sign enters the field only as a factor in coef_im, so flipping it negates the first 12
// values exactly and no tolerance is needed.
TEST(PlateScatter, SignCodeOneSubtractsExactly) {
  ScattererCard card = steel_plate();
  card.x1 = -100.0;
  card.x2 = 100.0;
  card.horizontal_length = 200.0;
  card.plate_height = 100.0;
  const std::vector<FieldBlock> added = plate_run(card);
  card.sign_code = SIGN_SUBTRACT;
  const std::vector<FieldBlock> subtracted = plate_run(card);
  ASSERT_EQ(added.size(), subtracted.size());
  for (std::size_t i = 0; i < added.size(); ++i) {
    SCOPED_TRACE(i);
    const auto plus = field_block_values(added[i]);
    const auto minus = field_block_values(subtracted[i]);
    // Without these two checks a plate that scatters nothing would pass, since 0 equals -0.
    EXPECT_NE(plus[0], 0.0);
    EXPECT_NE(plus[2], 0.0) << "the clearance array is scattered too";
    for (int v = 0; v < 12; ++v)
      EXPECT_EQ(minus[static_cast<std::size_t>(v)], -plus[static_cast<std::size_t>(v)]);
    for (int v = 12; v < FIELD_BLOCK_DOUBLES; ++v)
      EXPECT_EQ(minus[static_cast<std::size_t>(v)], plus[static_cast<std::size_t>(v)])
          << "magnitudes add as magnitudes";
  }
}

TEST(PlateScatter, ScratchFileStoresGiveTheSameBlocks) {
  ScattererCard card = steel_plate();
  card.plate_height = 50.0;
  const std::vector<FieldBlock> memory = plate_run(card, false);
  const std::vector<FieldBlock> file = plate_run(card, true);
  ASSERT_EQ(memory.size(), file.size());
  for (std::size_t i = 0; i < memory.size(); ++i)
    EXPECT_EQ(field_block_values(memory[i]), field_block_values(file[i]));
}

// The end points and the azimuth are turned together so that the axes still fit the plate. It
// stays two-sided, yet nothing is added: that flag concerns the flight point's side, not the side
// the light comes from.
TEST(PlateScatter, PlateTurnedAwayFromTheArraysAddsNothingAndWarns) {
  ScattererCard card = steel_plate();
  std::swap(card.x1, card.x2); // the reflecting face now looks toward +y
  card.azimuth = PI_VALUE;
  std::string listing;
  for (const FieldBlock& block : plate_run(card, false, &listing))
    for (const double value : field_block_values(block))
      EXPECT_EQ(value, 0.0);
  EXPECT_EQ(listing, test::crlf("WARNING! 100.0 % of reflective plate 1 is not facing\n"
                                "the system.  Part or all of the field is not calculated.\n"));
}

TEST(PlateScatter, PointsBehindAOneSidedPlateGetNothing) {
  ScatterRun run;
  one_element(run);
  ScattererCard card = steel_plate();
  card.two_sided = 0x100; // only the low byte counts
  const Vec3 behind{0.0, 800.0, 5000.0};
  for (const double value : field_block_values(field_at(run, card, behind, 4, 4)))
    EXPECT_EQ(value, 0.0);
  // The same point gets a field once the flag is 1, so the zeros above come from the side test and
  // not from the geometry.
  card.two_sided = 1;
  EXPECT_NE(field_at(run, card, behind, 4, 4).crs_csb.re, 0.0);
}

} // namespace
} // namespace lanvik
