// Orvest against the NEC-2 reference set (reference/nec2): the scattered field of wires,
// plates and a cylinder, the bearing error of a wire, and the two-ray field over lossy
// ground, each on the geometry the reference table describes.
#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "constants.h"
#include "cylinder_scatterer.h"
#include "ground_medium.h"
#include "observation_record.h"
#include "rectangle_scatterer.h"
#include "reference_table.h"
#include "vor_site.h"
#include "wire_scatterer.h"

namespace orvest {
namespace {

using nec2_reference::Table;

constexpr double FT_PER_M = 1.0 / M_PER_FT;

std::complex<double> to_std(const Complex& value) { return {value.re, value.im}; }

// A Mountain-Top VOR: its antenna radiates cos(elevation) in free space, as the reference's
// small horizontal loop, at the source height above the ground plane z = 0.
VorSite reference_site(const Table& table) {
  return VorSite(3, table.number("frequency_mhz"), {0.0, 0.0, 0.0}, 0.0,
                 table.number("source_height_m") * FT_PER_M, 0.0);
}

int material_index(const std::string& name) {
  if (name == "concrete")
    return 2;
  if (name == "wood")
    return 7;
  return 0; // steel
}

// The object of a scatterer table, on the x axis, facing the station at the origin.
std::unique_ptr<Scatterer> reference_object(const Table& table) {
  const std::string kind = table.text("kind");
  const double x_ft = table.number("object_x_m") * FT_PER_M;
  const unsigned char ground_plane = table.text("ground") == "perfect" ? 1 : 0;
  if (kind == "wire") // horizontal, along the y axis
    return std::make_unique<WireScatterer>(
        Vec3(x_ft, 0.0, table.number("height_m") * FT_PER_M), table.number("length_m") * FT_PER_M,
        2.0 * table.number("radius_m") * FT_PER_M, 0.0, 90.0, ground_plane, 0.0);
  if (kind == "plate") // vertical, its west face lit
    return std::make_unique<RectangleScatterer>(
        Vec3(x_ft, 0.0, table.number("bottom_m") * FT_PER_M), table.number("length_m") * FT_PER_M,
        table.number("height_m") * FT_PER_M, 0.0, 0.0, material_index(table.text("material")), 0,
        ground_plane, 0.0);
  return std::make_unique<CylinderScatterer>(
      Vec3(x_ft, 0.0, 0.0), 2.0 * table.number("radius_m") * FT_PER_M,
      table.number("height_m") * FT_PER_M, 0.0, 0.0, 0.0, 0.0,
      material_index(table.text("material")), 0, ground_plane, 0.0);
}

GroundMedium reference_ground(const Table& table) {
  const std::string ground = table.text("ground");
  if (ground == "perfect")
    return GroundMedium(1);
  if (ground == "free")
    return GroundMedium(0);
  return GroundMedium(static_cast<int>(table.number("ground_type")));
}

struct ScatterRun {
  std::vector<std::complex<double>> ratio; // S/D at every observer of the table
  std::vector<double> bearing_error_deg;
};

ScatterRun run_scatterer(const Table& table) {
  const VorSite site = reference_site(table);
  const GroundMedium ground = reference_ground(table);
  std::unique_ptr<Scatterer> object = reference_object(table);
  EXPECT_EQ(object->prepare(site, ground), ElementGrid::Formed);
  ScatterRun run;
  for (const nec2_reference::Observer& observer : table.observers) {
    const Vec3 point_m(observer.x_m, observer.y_m, observer.z_m);
    const SiteField direct = site.observation_field(point_m, ground);
    const Complex d = direct.direct + direct.reflected;
    ObservationRecord record(d, std::atan2(point_m.y, point_m.x), site.wavenumber(),
                             site.vor_type());
    const Complex s = object->ScatteredField(point_m, site, ground, record);
    run.ratio.push_back(to_std(s) / to_std(d));
    run.bearing_error_deg.push_back(record.bearing_error());
  }
  return run;
}

struct ScatterCase {
  const char* table;
  double max_db; // a negative value: the magnitude is not compared
  double max_phase_deg;
};

TEST(ReferenceAgreement, ScatteredFieldsAgreeWithNec2InTheSpecularRegion) {
  const ScatterCase cases[] = {
      {"wire_r5mm_obs50m", 0.5, 5.0},
      {"wire_r10mm_obs25m", 0.5, 5.0},
      {"wire_r2mm_obs100m", 0.5, 5.0},
      {"plate_steel_b3m", 1.0, 6.0},
      {"plate_steel_b10m", 1.0, 6.0},
      {"plate_steel_b20m", 1.0, 6.0},
      {"plate_steel_free", 1.0, 6.0},
      {"cylinder_steel", 1.0, 6.0},
      // The thin-sheet grid stands for the slab's phase; its magnitude is a model of its own.
      {"plate_concrete_free", -1.0, 6.0},
      {"plate_wood_free", -1.0, 6.0},
  };
  for (const ScatterCase& c : cases) {
    SCOPED_TRACE(c.table);
    const Table table = nec2_reference::read_table(c.table);
    const nec2_reference::Agreement agreement =
        nec2_reference::agreement(table, run_scatterer(table).ratio);
    ASSERT_GT(agreement.points, 5);
    if (c.max_db >= 0.0) {
      EXPECT_LT(std::fabs(agreement.mean_db), c.max_db);
    }
    EXPECT_LT(std::fabs(agreement.mean_phase_deg), c.max_phase_deg);
    RecordProperty(c.table, testing::PrintToString(agreement.mean_db) + " dB, " +
                                testing::PrintToString(agreement.mean_phase_deg) + " deg");
  }
}

TEST(ReferenceAgreement, WireBearingErrorFollowsTheNec2BasedOne) {
  for (const char* name : {"wire_r5mm_obs50m", "wire_r10mm_obs25m", "wire_r2mm_obs100m"}) {
    SCOPED_TRACE(name);
    const Table table = nec2_reference::read_table(name);
    const ScatterRun run = run_scatterer(table);
    const double source_to_wire_m = table.number("object_x_m");
    std::vector<double> library, reference;
    for (std::size_t i = 0; i < table.observers.size(); ++i) {
      const nec2_reference::Observer& observer = table.observers[i];
      if (!observer.specular)
        continue;
      // The wave leaves the station toward the wire's specular point, which divides the
      // observer's offset along the wire in the ratio of the horizontal distances.
      const double wire_to_observer_m = source_to_wire_m - observer.x_m;
      const double specular_y_m =
          observer.y_m * source_to_wire_m / (source_to_wire_m + wire_to_observer_m);
      reference.push_back(nec2_reference::single_scatterer_bearing_error_deg(
          observer.scattered_over_direct, std::atan2(observer.y_m, observer.x_m),
          std::atan2(specular_y_m, source_to_wire_m)));
      library.push_back(run.bearing_error_deg[i]);
    }
    const double correlation = nec2_reference::correlation(library, reference);
    EXPECT_GT(correlation, 0.9);
    RecordProperty(name, testing::PrintToString(correlation));
  }
}

TEST(ReferenceAgreement, TwoRayFieldOverLossyGroundAgreesWithNec2) {
  for (const char* name :
       {"tworay_average_1000ft", "tworay_average_100ft", "tworay_sea_1000ft", "tworay_sea_100ft"}) {
    SCOPED_TRACE(name);
    const Table table = nec2_reference::read_table(name);
    const VorSite site = reference_site(table);
    const GroundMedium ground = reference_ground(table);
    double largest_difference_db = 0.0;
    for (const nec2_reference::Observer& observer : table.observers) {
      const SiteField field =
          site.observation_field({observer.x_m, observer.y_m, observer.z_m}, ground);
      const double factor_db =
          20.0 * std::log10(abs(field.direct + field.reflected) / abs(field.direct));
      EXPECT_NEAR(factor_db, observer.ground_factor_db, 0.1) << "at x = " << observer.x_m << " m";
      largest_difference_db =
          std::max(largest_difference_db, std::fabs(factor_db - observer.ground_factor_db));
    }
    RecordProperty(name, testing::PrintToString(largest_difference_db) + " dB");
  }
}

} // namespace
} // namespace orvest
