#include "scenario/files/vor_scatterer_centre.h"

#include <gtest/gtest.h>

#include <string>

#include "scenario/testdata_path_test_support.h"

namespace tessaly {
namespace {

constexpr double kUnset = -1;

TEST(GetScttererCenterVOR, CentresAndExtentsOfEachKind) {
  struct Case {
    const char* file;
    uint8_t kind_before;
    uint8_t kind;
    double x0, y0, x_min, x_max, y_min, y_max;
  };
  constexpr Case kCases[] = {
      // A plate at range 100, azimuth 90, length 20, rotation 0 runs north-south.
      {"vor_centre_plate.psc", 0, kVorScatPlates, 100, 0, 100, 100, -10, 10},
      // A cylinder's extents are the bounding square of its circle.
      {"vor_centre_tank.csc", 0, kVorScatCylinders, 0, 100, -5, 5, 95, 105},
      // No records: the centre lies between the unset extents.
      {"vor_centre_empty.psc", 0, kVorScatPlates, 0, 0, 9999999, -9999999, 9999999, -9999999},
      // An unknown extension keeps the caller's kind; kind 0 counts every record as (0, 0).
      {"vor_centre_other.scx", 0, 0, 0, 0, 0, 0, 0, 0},
      // A missing file sets only the east value of the centre; the kind comes from the name.
      {"vor_centre_missing.wsc", 0, kVorScatWires, kNoVorScatFile, kUnset, kUnset, kUnset, kUnset,
       kUnset},
      {"", 7, 7, kNoVorScatFile, kUnset, kUnset, kUnset, kUnset, kUnset},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.file);
    double x0 = kUnset, y0 = kUnset, x_max = kUnset, x_min = kUnset, y_max = kUnset, y_min = kUnset;
    uint8_t kind = c.kind_before;
    const std::string path = testing::FixturePath(c.file).string(); // "" names the folder
    EXPECT_EQ(GetScttererCenterVOR(path, x0, y0, kind, &x_max, &x_min, &y_max, &y_min), "");
    EXPECT_EQ(kind, c.kind);
    EXPECT_NEAR(x0, c.x0, 1e-9);
    EXPECT_NEAR(y0, c.y0, 1e-9);
    EXPECT_NEAR(x_min, c.x_min, 1e-6);
    EXPECT_NEAR(x_max, c.x_max, 1e-6);
    EXPECT_NEAR(y_min, c.y_min, 1e-6);
    EXPECT_NEAR(y_max, c.y_max, 1e-6);
  }
}

TEST(GetScttererCenterVOR, ExtentsOnlyForPairsGivenWhole) {
  double x0 = 0, y0 = 0, x_max = kUnset, y_max = kUnset, y_min = kUnset;
  uint8_t kind = 0;
  EXPECT_EQ(GetScttererCenterVOR(testing::FixturePath("vor_centre_plate.psc").string(), x0, y0,
                                 kind, &x_max, nullptr, &y_max, &y_min),
            "");
  EXPECT_EQ(x_max, kUnset);
  EXPECT_FLOAT_EQ(y_max, 10);
  EXPECT_FLOAT_EQ(y_min, -10);
}

TEST(GetScttererCenterVOR, AnUnreadableRecordReportsAndKeepsTheCentre) {
  double x0 = kUnset, y0 = kUnset;
  uint8_t kind = 0;
  const std::string message =
      GetScttererCenterVOR(testing::FixturePath("vor_odd.psc").string(), x0, y0, kind);
  EXPECT_TRUE(message.starts_with("'")) << message;
  EXPECT_TRUE(message.ends_with("' in GetScttererCenterVOR")) << message;
  EXPECT_NE(message.find("vor_odd.psc"), std::string::npos) << message;
  EXPECT_EQ(x0, kUnset);
  EXPECT_EQ(y0, kUnset);
}

} // namespace
} // namespace tessaly
