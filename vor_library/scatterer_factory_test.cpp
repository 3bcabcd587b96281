/*
 * Checks that a stored scatterer record becomes the right kind of object, stands at the right
 * place and yields a usable field. Each test fills a model with one record, asks it for the
 * scatterer and either inspects the object's geometry through a cast or runs it through evaluate,
 * which prepares it before asking for the field. Site and ground come from the model too, so the
 * model's setters are exercised along with the factory.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "constants.h"
#include "cylinder_scatterer.h"
#include "rectangle_scatterer.h"
#include "scatterer_test_support.h"
#include "vor_model.h"
#include "wire_scatterer.h"

namespace orvest {
namespace {

using orvest_test::evaluate;

// A conventional VOR at the site origin and one scatterer record; a plate faces the VOR.
struct OneScatterer {
  explicit OneScatterer(int type_code, double range_ft = 600.0, double azimuth_deg = 200.0,
                        int ground_plane = 1) {
    // Each setter must return 0. EXPECT is used because the ASSERT macros return from the
    // enclosing function, which a constructor does not allow.
    EXPECT_EQ(model.set_site_parameters(1, 113.0, 100.0, 0.0, 0.0, 26.0, 12.0, 4.0), 0);
    EXPECT_EQ(model.set_ground_type(2), 0);
    EXPECT_EQ(model.set_scatterer_count(1), 0);
    // Type code 6, the wire, gets a thin 0.05 ft in the place where the other kinds get 40 ft. The
    // 20 and the 100 are the base height and ground elevation that add up to the 120 ft expected
    // below.
    EXPECT_EQ(model.set_scatterer(0, type_code, range_ft, azimuth_deg, 20.0, 60.0,
                                  type_code == 6 ? 0.05 : 40.0, 0.0, 0.0, 60.0,
                                  type_code == 6 ? 80.0 : 0.0, 2, 100.0, ground_plane),
              0);
  }
  VorModel model;
};

TEST(ScattererFactory, PlacesTheReferencePointByRangeAndCompassAzimuth) {
  // Azimuth 90, range 100 ft: due east of the origin, at base height + ground elevation.
  OneScatterer east(1, 100.0, 90.0);
  const std::unique_ptr<Scatterer> made = east.model.create_scatterer(0);
  const auto* plate = dynamic_cast<const RectangleScatterer*>(made.get());
  ASSERT_NE(plate, nullptr);
  // The middle of these two corners is expected at the reference point itself, at 120 ft, with
  // none of the plate's 40 ft height added.
  const Vec3 middle = (plate->corner_1() + plate->corner_2()) * 0.5;
  EXPECT_NEAR(middle.x, 100.0 * M_PER_FT, 1e-12);
  EXPECT_NEAR(middle.y, 0.0, 1e-12);
  EXPECT_NEAR(middle.z, 120.0 * M_PER_FT, 1e-12);

  OneScatterer south(6, 100.0, 180.0);
  const std::unique_ptr<Scatterer> wire_made = south.model.create_scatterer(0);
  const auto* wire = dynamic_cast<const WireScatterer*>(wire_made.get());
  ASSERT_NE(wire, nullptr);
  const Vec3 wire_middle = (wire->end_1() + wire->end_2()) * 0.5;
  // A tolerance is needed: the cosine of -90 degrees computed from a rounded pi is tiny but not
  // exactly zero.
  EXPECT_NEAR(wire_middle.x, 0.0, 1e-12);
  EXPECT_NEAR(wire_middle.y, -100.0 * M_PER_FT, 1e-12);
}

TEST(ScattererFactory, EveryScattererKindComputesItsField) {
  struct Case {
    int type_code;
    bool is_rectangle, is_cylinder, is_wire;
  };
  // Codes 1 and 2 both make a rectangle, 3 and 4 both a cylinder; the second of each pair is the
  // negative form compared in the next test.
  const Case cases[] = {
      {1, true, false, false}, {2, true, false, false}, {3, false, true, false},
      {4, false, true, false}, {6, false, false, true},
  };
  const Vec3 point_m(-1500.0, 2500.0, 300.0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type_code);
    OneScatterer one(c.type_code);
    const std::unique_ptr<Scatterer> scatterer = one.model.create_scatterer(0);
    // Stops the test here on null, since evaluate below dereferences the pointer.
    ASSERT_NE(scatterer, nullptr);
    EXPECT_EQ(dynamic_cast<RectangleScatterer*>(scatterer.get()) != nullptr, c.is_rectangle);
    EXPECT_EQ(dynamic_cast<CylinderScatterer*>(scatterer.get()) != nullptr, c.is_cylinder);
    EXPECT_EQ(dynamic_cast<WireScatterer*>(scatterer.get()) != nullptr, c.is_wire);
    const VorSite site = one.model.make_site();
    const auto result = evaluate(*scatterer, site, one.model.make_ground(), point_m);
    EXPECT_EQ(result.grid, ElementGrid::Formed);
    EXPECT_GT(abs(result.field), 0.0);
    EXPECT_TRUE(std::isfinite(result.field.re) && std::isfinite(result.field.im));
    // The returned sum alone would not show that the contributions were also handed to the record;
    // a bearing error other than zero does.
    EXPECT_NE(result.record.bearing_error(), 0.0);
  }
}

TEST(ScattererFactory, NegativeTypesSubtractTheSameShape) {
  const Vec3 point_m(-1500.0, 2500.0, 300.0);
  for (int positive_code : {1, 3}) {
    SCOPED_TRACE(positive_code);
    OneScatterer positive(positive_code);
    // The code after a positive one is its negative: 1 pairs with 2 and 3 with 4.
    OneScatterer negative(positive_code + 1);
    const auto plus_object = positive.model.create_scatterer(0);
    const auto minus_object = negative.model.create_scatterer(0);
    const VorSite site = positive.model.make_site();
    const GroundMedium ground = positive.model.make_ground();
    const Complex plus = evaluate(*plus_object, site, ground, point_m).field;
    // The comparison is exact, without tolerance, so the negative form must follow the same
    // arithmetic with only the sign changed. Both objects get the same site, ground and point, and
    // evaluate gives each a fresh record.
    EXPECT_EQ(evaluate(*minus_object, site, ground, point_m).field, -plus);
  }
}

} // namespace
} // namespace orvest
