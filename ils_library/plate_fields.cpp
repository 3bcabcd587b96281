#include "plate_fields.h"

#include <vector>

#include "field_pass.h"
#include "model_progress.h"
#include "plate_scatter.h"
#include "run_context.h"
#include "run_listing.h"
#include "scatterer_card.h"
#include "system_record.h"

namespace lanvik {
namespace {

// Lit patches computed per pass over the flight points: a bounded working set, and few
// enough passes that a block store kept in a scratch file is rewritten rarely.
constexpr std::size_t LIT_PATCHES_PER_PASS = 256;

// A patch and a source that lights its reflecting face, in the order the passes add them.
struct PatchToLight {
  Vec3 centre, source_point;
  Incidence in;
  int array_index = 0;
  int source = 0;
};

} // namespace

void report_plate_too_close(RunContext& run, int plate_number, double nearest_array_ft) {
  run.listing.print("ERROR! Reflective plate %d is %g feet from an antenna element, too close "
                    "to be cut into Fresnel-zone patches. Move the plate away from the "
                    "antennas.\n",
                    plate_number, nearest_array_ft);
}

int plate_fields(RunContext& run, const ScattererCard& card, int plate_number) {
  const SystemRecord& system = run.model.system;
  const ArraySet& arrays = run.model.arrays;
  PlateLayout layout;
  if (!plate_layout(card, system, arrays, layout)) {
    const double nearest_ft = nearest_array_distance(card, arrays, system.two_frequency == 1);
    // Patches shrink toward an element; a wavelength away they are a few feet, so a plate
    // that still needs too many is simply too large.
    if (nearest_ft < arrays.record[COURSE_ARRAY].wavelength)
      report_plate_too_close(run, plate_number, nearest_ft);
    else
      run.listing.print("ERROR! Reflective plate %d, %g feet long and %g feet high, would need "
                        "more than %g Fresnel-zone patches. Make the plate smaller or split it "
                        "into several cards.\n",
                        plate_number, card.horizontal_length, card.plate_height, MAX_PLATE_PATCHES);
    return -1;
  }
  const double point_count = run.flight.flight_point_count;
  const double pairs =
      static_cast<double>(layout.patches_up) * layout.patches_along * layout.sources();
  ModelProgress progress(run.progress, pairs * point_count);
  const PointPass point_pass{run.workers, run.stop_requested, progress};
  const double clearance_weight = system.clearance_weight;

  std::vector<PatchToLight> to_light;
  to_light.reserve(LIT_PATCHES_PER_PASS);
  std::vector<LitPatch> lit;
  lit.reserve(LIT_PATCHES_PER_PASS);
  // Lights the waiting patches on the run's threads, then adds them at every point; false
  // when a stop cut either short.
  auto pass = [&] {
    {
      const PhaseClock clock(phase_seconds(run.options.phase_times, &RunPhaseTimes::preparation_s));
      const bool lit_all = light_each(point_pass, to_light.size(), lit, [&](std::size_t i) {
        const PatchToLight& p = to_light[i];
        return light_patch(layout, card, arrays, p.array_index, p.source, p.source_point, p.centre,
                           p.in);
      });
      to_light.clear();
      if (!lit_all)
        return false;
    }
    const PhaseClock clock(phase_seconds(run.options.phase_times, &RunPhaseTimes::point_loop_s));
    const bool finished = add_to_every_field_block(
        point_pass, run.stores.flight_points, run.stores.field_blocks,
        static_cast<double>(lit.size()),
        [&](int, std::size_t, const FlightPoint& p, FieldBlock& block) {
          const Vec3 point{p.x, p.y, p.z};
          const Vec3 velocity{p.vx, p.vy, p.vz};
          for (const LitPatch& patch : lit)
            add_lit_patch(patch, layout, point, velocity, clearance_weight, block);
        });
    lit.clear();
    return finished;
  };

  double not_facing = 0.0;
  // Patches facing away add nothing and start no pass, so the stop is also looked at here.
  int pairs_to_check = PAIRS_PER_STOP_CHECK;
  for (int row = 0; row < layout.patches_up; ++row) {
    for (int column = 0; column < layout.patches_along; ++column) {
      const Vec3 centre = layout.patch_centre(row, column);
      for (int a = 0; a < layout.array_count; ++a) {
        for (int source = 0; source < layout.source_count[a]; ++source) {
          if (--pairs_to_check == 0) {
            pairs_to_check = PAIRS_PER_STOP_CHECK;
            if (run.stop_requested.load())
              return report_interrupted(run.listing);
          }
          const Vec3 source_point = plate_source(layout, arrays, a, source);
          const Incidence in = incidence(source_point, centre, layout.axes);
          if (in.n_in <= 0.0) {
            not_facing += 1.0;
            continue;
          }
          to_light.push_back({centre, source_point, in, a, source});
          if (to_light.size() == LIT_PATCHES_PER_PASS && !pass())
            return report_interrupted(run.listing);
        }
      }
    }
  }
  if (!to_light.empty() && !pass())
    return report_interrupted(run.listing);

  if (not_facing > 0.0 && pairs > 0.0) {
    run.listing.print("WARNING! %1.1f %% of reflective plate %1d is not facing\n",
                      not_facing * 100.0 / pairs, plate_number);
    run.listing.write("the system.  Part or all of the field is not calculated.\n");
  }
  return 0;
}

} // namespace lanvik
