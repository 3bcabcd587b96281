// Lanvik against the NEC-2 reference set (reference/nec2): the scattered field of wires
// and of a steel plate over the ground, on the geometry each reference table describes.
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "array_fields.h"
#include "constants.h"
#include "materials.h"
#include "plate_fields.h"
#include "reference_table.h"
#include "scatter_test_support.h"
#include "scatterer_card.h"
#include "wire_fields.h"

namespace lanvik {
namespace {

using nec2_reference::Table;

// The object of a table, on the x axis at object_x_m, facing the source at the origin:
// a horizontal wire along the y axis, or a vertical plate whose reflecting face (to the
// right of end 1 -> end 2) looks back at the source.
ScattererCard reference_card(const Table& table) {
  ScattererCard card;
  const double x_ft = table.number("object_x_m") * FT_PER_M;
  const double half_ft = table.number("length_m") * FT_PER_M / 2.0;
  card.x1 = card.x2 = x_ft;
  card.y1 = half_ft;
  card.y2 = -half_ft;
  card.horizontal_length = 2.0 * half_ft;
  card.azimuth = std::atan2(card.y2 - card.y1, 0.0);
  if (table.text("kind") == "wire") {
    card.kind = ScattererKind::Wire;
    card.z1 = card.z2 = table.number("height_m") * FT_PER_M;
    card.wire_length = card.horizontal_length;
    card.diameter = 2.0 * table.number("radius_m") * FT_PER_M;
    card.tilt = HALF_PI;
    return card;
  }
  card.kind = ScattererKind::Plate;
  card.z1 = card.z2 = table.number("bottom_m") * FT_PER_M;
  card.plate_height = table.number("height_m") * FT_PER_M;
  const Material& steel = *find_material(0);
  card.permeability = steel.relative_permeability * MU_0;
  card.permittivity = steel.relative_permittivity * EPS_0;
  card.conductivity = steel.conductivity_s_per_m;
  card.two_sided = 1;
  return card;
}

// S/D of the object at every observer of the table: one isotropic element at the source,
// the ground a perfect conductor (as the models always take it for plates and wires).
std::vector<std::complex<double>> library_ratios(const Table& table) {
  test::ScatterRun run;
  run.set_system('L', 'F', table.number("frequency_mhz") * 1e6);
  run.add_element(COURSE_ARRAY, {0.0, 0.0, table.number("source_height_m") * FT_PER_M}, {1.0, 0.0});
  std::vector<FlightPoint> points;
  for (const nec2_reference::Observer& observer : table.observers)
    points.push_back(
        {observer.x_m * FT_PER_M, observer.y_m * FT_PER_M, observer.z_m * FT_PER_M, 0.0, 0.0, 0.0});
  run.set_flight(points);
  const ScattererCard card = reference_card(table);
  const int result = card.kind == ScattererKind::Wire ? wire_fields(run.context(), card, 1)
                                                      : plate_fields(run.context(), card, 1);
  EXPECT_EQ(result, 0);
  const std::vector<FieldBlock> blocks = run.blocks();
  std::vector<std::complex<double>> ratios;
  for (std::size_t i = 0; i < points.size(); ++i) {
    Complex csb[2], sbo[2];
    direct_fields(run.array(COURSE_ARRAY), run.model().arrays.pattern[COURSE_ARRAY], 'G',
                  {points[i].x, points[i].y, points[i].z}, csb, sbo);
    const Complex direct = csb[0] + csb[1];
    ratios.push_back(std::complex<double>(blocks[i].crs_csb.re, blocks[i].crs_csb.im) /
                     std::complex<double>(direct.re, direct.im));
  }
  return ratios;
}

TEST(ReferenceAgreement, ScatteredFieldsAgreeWithNec2InTheSpecularRegion) {
  struct Case {
    const char* table;
    double max_db;
    double max_phase_deg;
  };
  const Case cases[] = {
      {"wire_r5mm_obs50m", 0.5, 5.0},  {"wire_r10mm_obs25m", 0.5, 5.0},
      {"wire_r2mm_obs100m", 0.5, 5.0}, {"plate_steel_b3m", 1.0, 6.0},
      {"plate_steel_b10m", 1.0, 6.0},  {"plate_steel_b20m", 1.0, 6.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    const Table table = nec2_reference::read_table(c.table);
    const nec2_reference::Agreement agreement =
        nec2_reference::agreement(table, library_ratios(table));
    ASSERT_GT(agreement.points, 5);
    EXPECT_LT(std::fabs(agreement.mean_db), c.max_db);
    EXPECT_LT(std::fabs(agreement.mean_phase_deg), c.max_phase_deg);
    RecordProperty(c.table, testing::PrintToString(agreement.mean_db) + " dB, " +
                                testing::PrintToString(agreement.mean_phase_deg) + " deg");
  }
}

} // namespace
} // namespace lanvik
