#include "total_fields.h"

#include <cmath>
#include <span>
#include <vector>

#include "array_fields.h"
#include "field_file.h"
#include "field_pass.h"
#include "point_workers.h"
#include "run_listing.h"
#include "system_record.h"
#include "work_stores.h"

namespace lanvik {
namespace {

bool all_finite(const FieldBlock& block) {
  for (const double value : field_block_values(block))
    if (!std::isfinite(value))
      return false;
  return true;
}

// The listing's magnitudes of one point: |CSB| and |SBO| of each array's total field.
struct TotalMagnitudes {
  double value[4] = {};
};

// The incident block of one point, and the listing's magnitudes of the total fields (the
// scattered field as the receiver weights it plus the incident field) for each array.
FieldBlock incident_block(const SystemRecord& system, const ArraySet& arrays, int array_count,
                          const FlightPoint& point, const FieldBlock& scattered,
                          double total_magnitudes[4]) {
  static constexpr ReceiverWeights INCIDENT_WEIGHTS{0.0, 0.0, 0.0, 1.0};
  const Vec3 position{point.x, point.y, point.z};
  FieldBlock incident;
  for (int a = 0; a < array_count; ++a) {
    const Complex sum = a == 0 ? scattered.crs_sum : scattered.clr_sum;
    const Complex difference = a == 0 ? scattered.crs_diff : scattered.clr_diff;
    const Complex scattered_csb = (sum + difference) / 2.0;
    const Complex scattered_sbo = (sum - difference) / 2.0;
    Complex csb[2], sbo[2];
    direct_fields(arrays.record[static_cast<std::size_t>(a)],
                  arrays.pattern[static_cast<std::size_t>(a)], system.ground_code, position, csb,
                  sbo);
    Complex direct_csb = csb[0] + csb[1];
    Complex direct_sbo = sbo[0] + sbo[1];
    add_to_field_block(a, direct_csb, direct_sbo, INCIDENT_WEIGHTS, system.clearance_weight,
                       incident);
    total_magnitudes[2 * a] = magnitude(scattered_csb + direct_csb);
    total_magnitudes[2 * a + 1] = magnitude(scattered_sbo + direct_sbo);
  }
  return incident;
}

// Whether the point is an element of a used array or that element's ground image, where
// the field of a point source has no value.
bool on_element_or_image(const FlightPoint& point, const ArraySet& arrays, int array_count) {
  for (int a = 0; a < array_count; ++a) {
    const ArrayRecord& array = arrays.record[static_cast<std::size_t>(a)];
    for (int e = 0; e < array.element_count; ++e) {
      const Vec3& element = array.element_position[static_cast<std::size_t>(e)];
      if (point.x == element.x && point.y == element.y &&
          (point.z == element.z || point.z == -element.z))
        return true;
    }
  }
  return false;
}

// The cause the user can mend: the flight path through an antenna, the scatterer cards, or
// array values so large that the field overflows.
void report_non_finite_field(RunListing& listing, std::size_t index, const FlightPoint& point,
                             const ArraySet& arrays, int array_count, bool scattered) {
  listing.print("ERROR! The %s field at flight point %zu (%.2f, %.2f, %.2f) is not finite: ",
                scattered ? "scattered" : "direct", index + 1, point.x, point.y, point.z);
  if (scattered)
    listing.write("check the positions and dimensions of the SP and SW cards.\n");
  else if (on_element_or_image(point, arrays, array_count))
    listing.write("the point lies on an antenna element or its image.\n");
  else
    listing.write("check the element positions and amplitudes of the CO and CL records.\n");
}

} // namespace

int total_fields(const SystemRecord& system, const ArraySet& arrays, const FlightResults& flight,
                 WorkStores& stores, FieldFileWriter& field_file, RunListing& listing,
                 PointWorkers& workers, const std::atomic<bool>& stop_requested) {
  const bool two_frequency = system.two_frequency == 1;
  const int array_count = two_frequency ? 2 : 1;
  field_file.write_header(flight.flight_point_count, flight.flight_sample_time,
                          flight.flight_time_constant);
  listing.write("\nTotal Fields\n");
  listing.write("   Feet       Feet       Feet   ");
  listing.write("  Magnitude  Magnitude");
  listing.write(two_frequency ? "  Magnitude  Magnitude\n" : "\n");

  FlightPointStore::Reader point_reader(stores.flight_points);
  FieldBlockStore::Reader block_reader(stores.field_blocks);
  std::vector<FlightPoint> points(WORK_CHUNK_POINTS);
  std::vector<FieldBlock> blocks(WORK_CHUNK_POINTS);
  std::vector<FieldBlock> incident_blocks(WORK_CHUNK_POINTS);
  std::vector<TotalMagnitudes> magnitudes(WORK_CHUNK_POINTS);
  std::size_t index = 0;
  for (;;) {
    // A long table stops promptly: the stop is tested before every chunk and work unit.
    if (stop_requested.load())
      return report_interrupted(listing);
    const std::size_t count = point_reader.read(points);
    if (count == 0)
      break;
    block_reader.read(std::span(blocks).first(count));
    const bool finished = workers.for_each_slice(
        count, PASS_SLICE_POINTS, stop_requested, [&](int, std::size_t begin, std::size_t end) {
          for (std::size_t i = begin; i < end; ++i)
            incident_blocks[i] = incident_block(system, arrays, array_count, points[i], blocks[i],
                                                magnitudes[i].value);
        });
    if (!finished)
      return report_interrupted(listing);
    for (std::size_t i = 0; i < count; ++i, ++index) {
      const FlightPoint& point = points[i];
      const FieldBlock& incident = incident_blocks[i];
      if (!all_finite(incident) || !all_finite(blocks[i])) {
        report_non_finite_field(listing, index, point, arrays, array_count, !all_finite(blocks[i]));
        return -1;
      }
      field_file.write_point(point, blocks[i], incident);
      listing.print("%10.2f %10.2f %10.2f", point.x, point.y, point.z);
      for (int a = 0; a < array_count; ++a)
        listing.print(" %10.4e %10.4e", magnitudes[i].value[2 * a], magnitudes[i].value[2 * a + 1]);
      listing.write("\n");
    }
  }
  field_file.finish();
  listing.write("End of Run.\n");
  return 0;
}

} // namespace lanvik
