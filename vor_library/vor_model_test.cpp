/*
 * Tests the setters of VorModel, the records they store and the objects built from them, and a few
 * lookups in the name tables. Most checks compare result codes as plain numbers: 0 for accepted, 3
 * for a refused value and 5 for an index outside the table. The table-driven tests build a new
 * model for each case, so no case sees what another stored, and name the case in the trace of a
 * failure.
 */
#include "vor_model.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "name_tables.h"
#include "scatterer.h"

namespace orvest {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The exact comparisons are sound because the defaults are literals that no calculation has
// touched.
TEST(VorModel, Defaults) {
  const VorModel model;
  EXPECT_EQ(model.site_parameters().vor_type, 1);
  EXPECT_EQ(model.site_parameters().frequency_mhz, 113.0);
  EXPECT_EQ(model.site_parameters().counterpoise_radius_ft, 26.0);
  EXPECT_EQ(model.site_parameters().counterpoise_height_ft, 12.0);
  EXPECT_EQ(model.site_parameters().antenna_height_ft, 4.0);
  EXPECT_EQ(model.ground_type(), 1);
  EXPECT_EQ(model.segment_count(), 0);
  EXPECT_EQ(model.scatterer_count(), 0);
}

// Each refused case has one bad value among valid ones, so the code can come only from that
// value's check. The `north` column stands for the position values; the east offset is fixed at 0.
TEST(VorModel, SiteParametersAreCheckedAndStoredTogether) {
  struct Case {
    const char* name;
    int vor_type;
    double frequency, radius, cp_height, antenna, north;
    int result;
  };
  const Case kCases[] = {
      {"valid", 2, 108.5, 20.0, 10.0, 3.0, 50.0, 0},
      {"radius 0 is accepted", 1, 113.0, 0.0, 10.0, 3.0, 0.0, 0},
      {"VOR type 4", 4, 113.0, 20.0, 10.0, 3.0, 0.0, 3},
      {"VOR type 0", 0, 113.0, 20.0, 10.0, 3.0, 0.0, 3},
      {"negative radius", 1, 113.0, -0.1, 10.0, 3.0, 0.0, 3},
      {"negative counterpoise height", 1, 113.0, 20.0, -1.0, 3.0, 0.0, 3},
      {"NaN antenna height", 1, 113.0, 20.0, 10.0, kNaN, 0.0, 3},
      {"infinite radius", 1, 113.0, kInf, 10.0, 3.0, 0.0, 3},
      {"frequency 0", 1, 0.0, 20.0, 10.0, 3.0, 0.0, 3},
      {"negative frequency", 1, -113.0, 20.0, 10.0, 3.0, 0.0, 3},
      {"NaN frequency", 1, kNaN, 20.0, 10.0, 3.0, 0.0, 3},
      {"infinite frequency", 1, kInf, 20.0, 10.0, 3.0, 0.0, 3},
      {"NaN position", 1, 113.0, 20.0, 10.0, 3.0, kNaN, 3},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    VorModel model;
    // The ground elevation of 7 differs from the default of 0, so reading it back shows whether
    // the call stored anything.
    EXPECT_EQ(model.set_site_parameters(c.vor_type, c.frequency, 7.0, c.north, 0.0, c.radius,
                                        c.cp_height, c.antenna),
              c.result);
    const SiteParameters& site = model.site_parameters();
    if (c.result == 0) {
      EXPECT_EQ(site.vor_type, c.vor_type);
      EXPECT_EQ(site.frequency_mhz, c.frequency);
      EXPECT_EQ(site.ground_elevation_ft, 7.0);
      EXPECT_EQ(site.counterpoise_radius_ft, c.radius);
    } else {
      EXPECT_EQ(site.vor_type, 1); // nothing stored
      EXPECT_EQ(site.ground_elevation_ft, 0.0);
    }
  }
}

// 7 is the highest type accepted. The last line shows that the two refusals did not disturb the
// stored 7.
TEST(VorModel, GroundTypeRange) {
  VorModel model;
  EXPECT_EQ(model.set_ground_type(7), 0);
  EXPECT_EQ(model.ground_type(), 7);
  EXPECT_EQ(model.set_ground_type(8), 3);
  EXPECT_EQ(model.set_ground_type(-1), 3);
  EXPECT_EQ(model.ground_type(), 7);
}

// The calls share one model, so their order matters: the refused ones come first, and the final
// count of 0 empties the path.
TEST(VorModel, SegmentTable) {
  VorModel model;
  EXPECT_EQ(model.set_segment_count(-1), 3);
  ASSERT_EQ(model.set_segment_count(2), 0);
  // With a count of 2 the valid indices are 0 and 1. The other arguments describe a valid orbit,
  // so the index alone gives code 5.
  EXPECT_EQ(model.set_segment(2, 1, 0, 5, 3000, 90, 5, 3000, 5), 5);
  EXPECT_EQ(model.set_segment(-1, 1, 0, 5, 3000, 90, 5, 3000, 5), 5);
  EXPECT_EQ(model.set_segment(0, 4, 0, 5, 3000, 90, 5, 3000, 5), 3);
  EXPECT_EQ(model.set_segment(0, 2, 0, 1, 3000, 0, 5, 3000, 0), 3);
  // The leg from 1 to 1.1 NMi is 0.1 long, less than half of the 0.5 step (0.25), and cannot have
  // two points.
  EXPECT_EQ(model.set_segment(0, 2, 0, 1, 3000, 0, 1.1, 3000, 0.5), 3);
  EXPECT_EQ(model.set_segment(0, 2, 0, 1, kNaN, 0, 5, 3000, 0.5), 3);
  ASSERT_EQ(model.set_segment(1, 2, 45, 1, 2000, 45, 3, 2500, 0.5), 0);
  EXPECT_EQ(model.segment(1).end_altitude_ft, 2500.0);
  // From 1 to 3 NMi in steps of 0.5 there are 4 intervals and so 5 points, both ends included.
  EXPECT_EQ(model.make_segment(1)->point_count(), 5);
  EXPECT_FALSE(model.make_segment(2).has_value());
  ASSERT_EQ(model.set_segment_count(0), 0);
  EXPECT_EQ(model.segment_count(), 0);
}

// Tries each limit at its last accepted value and one above it. The full sentence is compared,
// since it is what the user gets to read; a new model that accepts its count still has an empty
// one.
TEST(VorModel, TableSizesAreBoundedBeforeMemoryIsTaken) {
  struct Case {
    const char* name;
    int (VorModel::*set_count)(int);
    int count;
    int result;
    const char* refusal;
  };
  // The lowest int is written as a subtraction because 2147483648 does not fit an int, so negating
  // it would not give an int constant.
  const Case kCases[] = {
      {"ten million segments", &VorModel::set_segment_count, 10000000, 0, ""},
      {"one segment more", &VorModel::set_segment_count, 10000001, 3,
       "The flight path has 10000001 segments; a run computes at most 10000000 observation "
       "points, one or more per segment."},
      {"lowest int of segments", &VorModel::set_segment_count, -2147483647 - 1, 3,
       "The flight path has -2147483648 segments; the count cannot be negative."},
      {"a million scatterers", &VorModel::set_scatterer_count, 1000000, 0, ""},
      {"one scatterer more", &VorModel::set_scatterer_count, 1000001, 3,
       "The input has 1000001 scatterers; a run takes at most 1000000."},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    VorModel model;
    EXPECT_EQ((model.*c.set_count)(c.count), c.result);
    EXPECT_EQ(model.refusal(), c.refusal);
  }
}

// Besides the limits, this fixes two rules of order and scope: the index is judged before anything
// else, and a wire's material is not judged at all.
TEST(VorModel, ScattererChecksInTheirOrder) {
  struct Case {
    const char* name;
    int index, type_code;
    double range, base, length, height;
    int material;
    int result;
  };
  // In the second case every value in the row is bad, yet code 5 is expected, because the index
  // check returns before the others run.
  const Case kCases[] = {
      {"valid rectangle", 0, 1, 100, 0, 10, 10, 2, 0},
      {"index out of range wins", 1, 5, -1, -1, 0, 0, 99, 5},
      {"type code 5", 0, 5, 100, 0, 10, 10, 2, 3},
      {"type code 7", 0, 7, 100, 0, 10, 10, 2, 3},
      {"material 11 on a rectangle", 0, 2, 100, 0, 10, 10, 11, 3},
      {"material 11 on a wire is ignored", 0, 6, 100, 0, 10, 0.1, 11, 0},
      {"zero length", 0, 3, 100, 0, 0, 10, 2, 3},
      {"zero height", 0, 1, 100, 0, 10, 0, 2, 3},
      {"negative base height", 0, 1, 100, -1, 10, 10, 2, 3},
      {"negative range", 0, 1, -1, 0, 10, 10, 2, 3},
      {"NaN range", 0, 1, kNaN, 0, 10, 10, 2, 3},
      {"infinite length", 0, 1, 100, 0, kInf, 10, 2, 3},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    VorModel model;
    ASSERT_EQ(model.set_scatterer_count(1), 0);
    // The arguments not taken from the table are valid and the same for each case: azimuth 45,
    // sector 10 to 20, no rotation or tilt, ground elevation 5 and ground plane 1.
    EXPECT_EQ(model.set_scatterer(c.index, c.type_code, c.range, 45, c.base, c.length, c.height, 10,
                                  20, 0, 0, c.material, 5, 1),
              c.result);
  }
}

// The three calls pass the same sector of 30 to 90 and material 3, so differences between the
// stored records come from the type code, apart from the ground plane value of 2 given to the
// rectangle.
TEST(VorModel, ScattererRecordByTypeCode) {
  VorModel model;
  ASSERT_EQ(model.set_scatterer_count(3), 0);
  ASSERT_EQ(model.set_scatterer(0, 4, 100, 45, 0, 10, 20, 30, 90, 5, 1, 3, 7, 1), 0);
  ASSERT_EQ(model.set_scatterer(1, 2, 100, 45, 0, 10, 20, 30, 90, 5, 1, 3, 7, 2), 0);
  ASSERT_EQ(model.set_scatterer(2, 6, 100, 45, 25, 150, 0.05, 30, 90, 5, 1, 3, 7, 1), 0);

  const ScattererRecord& cylinder = model.scatterer(0);
  EXPECT_EQ(cylinder.kind, SCATTERER_CYLINDER);
  EXPECT_EQ(cylinder.negative, 1);
  EXPECT_EQ(cylinder.sector_start_deg, 30.0);
  EXPECT_EQ(cylinder.sector_end_deg, 90.0);
  EXPECT_EQ(cylinder.material_index, 3);
  EXPECT_EQ(cylinder.ground_plane, 1);

  const ScattererRecord& rectangle = model.scatterer(1);
  EXPECT_EQ(rectangle.kind, SCATTERER_RECTANGLE);
  EXPECT_EQ(rectangle.negative, 1);
  EXPECT_EQ(rectangle.sector_start_deg, 0.0); // cylinders only
  EXPECT_EQ(rectangle.ground_plane, 0);       // only the value 1 means present

  // The wire was given material 3 and must store 0. Its height arrives as the base height, and its
  // diameter of 0.05 in the last size argument.
  const ScattererRecord& wire = model.scatterer(2);
  EXPECT_EQ(wire.kind, SCATTERER_WIRE);
  EXPECT_EQ(wire.negative, 0);
  EXPECT_EQ(wire.material_index, 0);
  EXPECT_EQ(wire.base_height_ft, 25.0);
}

// The table holds one record, so -1 and 1 lie just outside it on either side. Index 0 shows that
// null is not simply the answer to everything.
TEST(VorModel, FactoryRefusesIndicesOutsideTheTable) {
  VorModel model;
  ASSERT_EQ(model.set_scatterer_count(1), 0);
  ASSERT_EQ(model.set_scatterer(0, 6, 100, 90, 25, 150, 0.05, 0, 0, 0, 0, 0, 0, 1), 0);
  EXPECT_EQ(model.create_scatterer(-1), nullptr);
  EXPECT_EQ(model.create_scatterer(1), nullptr);
  EXPECT_NE(model.create_scatterer(0), nullptr);
}

// The setter takes feet, north before east, and the site gives metres with east as x. The height
// is 100 ft of ground plus 12 ft of counterpoise; the antenna height of 4 ft is not part of it.
TEST(VorModel, SiteIsBuiltFromTheOffsetAndCounterpoiseHeight) {
  VorModel model;
  ASSERT_EQ(model.set_site_parameters(1, 113.0, 100.0, 20.0, -30.0, 26.0, 12.0, 4.0), 0);
  const VorSite site = model.make_site();
  EXPECT_DOUBLE_EQ(site.reference_point().x, -30.0 * 0.3048);
  EXPECT_DOUBLE_EQ(site.reference_point().y, 20.0 * 0.3048);
  EXPECT_DOUBLE_EQ(site.reference_point().z, 112.0 * 0.3048);
}

// The lookups take the first and last ground types and, for materials and results, an index
// outside the table, which gives an empty text. Material 11 is just past the highest index, 10,
// that a scatterer may have.
TEST(NameTables, TextsByIndex) {
  EXPECT_EQ(vor_type_name(3), "Mountain-Top VOR");
  EXPECT_EQ(ground_name(0), "Not Considered");
  EXPECT_EQ(ground_name(7), "Sea Water");
  EXPECT_EQ(material_name(6), "Plexiglas");
  EXPECT_EQ(material_name(11), "");
  EXPECT_EQ(result_message(4), "Insufficient memory.");
  EXPECT_EQ(result_message(-1), "");
}

} // namespace
} // namespace orvest
