/*
 * Computes a wire's field by cutting the wire into segments, lighting them from the arrays in
 * batches and adding each batch at the flight points. The layout and per-array terms are settled
 * first, so a wire that cannot be computed is refused before any field block is touched. Both
 * halves of a pass run on the run's threads: light_each fills the shared list of lit segments,
 * which the point loop then reads. Threads note undefined points in their own fault slots, and
 * these are merged once the loop is over.
 */
#include "wire_fields.h"

#include <cstddef>
#include <limits>
#include <vector>

#include "field_pass.h"
#include "model_progress.h"
#include "run_context.h"
#include "run_listing.h"
#include "scatterer_card.h"
#include "system_record.h"
#include "wire_scatter.h"

namespace lanvik {
namespace {

// Each pass walks the flight points once, so a larger batch means fewer walks for more memory.
// With 300 segments and two arrays the 600 entries go in passes of 256, 256 and 88, the second
// mixing both arrays.
constexpr std::size_t LIT_SEGMENTS_PER_PASS = 256;
// The largest index, so that a real point compares below it and an untouched fault loses the
// merge.
constexpr std::size_t NO_POINT = std::numeric_limits<std::size_t>::max();

// A segment lit by one array, in the order the passes add them.
struct SegmentToLight {
  int array_index = 0;
  int segment = 0;
};

// The first flight point at which the wire's field is undefined, and why.
struct WireFault {
  std::size_t index = NO_POINT;
  FlightPoint point;
  WirePointStatus status = WirePointStatus::Added;
};

// Points are numbered from 1 for the reader, while the index starts at 0.
void report_fault(RunListing& listing, const WireFault& fault, int wire_number) {
  const FlightPoint& p = fault.point;
  if (fault.status == WirePointStatus::OnWire)
    listing.print("ERROR! Flight point %zu (%.2f, %.2f, %.2f) lies on wire %d, where its "
                  "field is undefined. Move the wire or the flight path.\n",
                  fault.index + 1, p.x, p.y, p.z, wire_number);
  else
    listing.print("ERROR! Flight point %zu (%.2f, %.2f, %.2f) lies on the line of wire %d, "
                  "where the end terms of a wire shorter than %.0f feet are undefined. Move "
                  "the wire or the flight path.\n",
                  fault.index + 1, p.x, p.y, p.z, wire_number, LONG_WIRE_FT);
}

} // namespace

int wire_fields(RunContext& run, const ScattererCard& card, int wire_number) {
  const SystemRecord& system = run.model.system;
  const ArraySet& arrays = run.model.arrays;
  WireLayout layout;
  // A refused layout still has nearest_array_ft filled in, which the choice of message relies on.
  if (!wire_layout(card, system, arrays, layout)) {
    // Segments shrink toward an element; a wavelength away a wire that still needs too
    // many is simply too long.
    if (layout.nearest_array_ft < arrays.record[COURSE_ARRAY].wavelength)
      run.listing.print("ERROR! Wire %d is %g feet from an antenna element, too close to be cut "
                        "into Fresnel-zone segments. Move the wire away from the antennas.\n",
                        wire_number, layout.nearest_array_ft);
    else
      run.listing.print("ERROR! Wire %d, %g feet long, would need more than %g Fresnel-zone "
                        "segments. Make the wire shorter or split it into several cards.\n",
                        wire_number, card.wire_length, MAX_WIRE_SEGMENTS);
    return 1;
  }
  WireArrayTerms terms[2];
  for (int a = 0; a < layout.array_count; ++a) {
    terms[a] = wire_array_terms(layout, card, arrays, a);
    // sin_kl is a divisor in the end terms of short wires. Long wires are held to the same test,
    // and a wire of zero length is caught here too.
    if (terms[a].sin_kl == 0.0) {
      run.listing.write("ERROR! Resonant wire length.\n");
      return 1;
    }
  }

  // Held as a double so that the product of points, segments and arrays is not formed in int,
  // where it could overflow.
  const double point_count = run.flight.flight_point_count;
  ModelProgress progress(run.progress, point_count * layout.segment_count * layout.array_count);
  const PointPass point_pass{run.workers, run.stop_requested, progress};
  const double clearance_weight = system.clearance_weight;
  std::vector<SegmentToLight> to_light;
  to_light.reserve(LIT_SEGMENTS_PER_PASS);
  std::vector<LitSegment> lit;
  lit.reserve(LIT_SEGMENTS_PER_PASS);
  // Each thread keeps the first fault among its own points; the run reports the first of
  // all, the same point whatever the number of threads.
  std::vector<WireFault> faults(static_cast<std::size_t>(run.workers.thread_count()));
  WireFault fault;
  // Lights the waiting segments on the run's threads, then adds them at every point; false
  // when a stop cut either short.
  auto pass = [&] {
    {
      const PhaseClock clock(phase_seconds(run.options.phase_times, &RunPhaseTimes::preparation_s));
      const bool lit_all = light_each(point_pass, to_light.size(), lit, [&](std::size_t i) {
        const SegmentToLight& s = to_light[i];
        return light_segment(layout, terms[s.array_index], arrays,
                             layout.segment_centre(s.segment));
      });
      // Emptied before the stop is looked at; the lit list is emptied at the end of the pass, so
      // the next batch starts with both empty.
      to_light.clear();
      if (!lit_all)
        return false;
    }
    const PhaseClock clock(phase_seconds(run.options.phase_times, &RunPhaseTimes::point_loop_s));
    const bool finished = add_to_every_field_block(
        point_pass, run.stores.flight_points, run.stores.field_blocks,
        static_cast<double>(lit.size()),
        [&](int worker, std::size_t index, const FlightPoint& p, FieldBlock& block) {
          const Vec3 point{p.x, p.y, p.z};
          const Vec3 velocity{p.vx, p.vy, p.vz};
          // A point takes its segments in list order on one thread, so the order of its sums does
          // not depend on how points are shared out.
          for (const LitSegment& segment : lit) {
            const WirePointStatus status =
                add_lit_segment(segment, terms[segment.array_index], layout, point, velocity,
                                clearance_weight, block);
            // The first undefined segment ends the work on this point. Segments added before it
            // stay in the block, but the run then ends with the error.
            if (status != WirePointStatus::Added) {
              WireFault& first = faults[static_cast<std::size_t>(worker)];
              // Keeps the lowest index in whatever order this thread meets its points.
              if (index < first.index)
                first = {index, p, status};
              return;
            }
          }
        });
    for (const WireFault& found : faults)
      if (found.index < fault.index)
        fault = found;
    lit.clear();
    return finished;
  };

  // A fault ends both loops, since a later batch could not make the field defined.
  for (int a = 0; a < layout.array_count && fault.index == NO_POINT; ++a) {
    for (int s = 0; s < layout.segment_count && fault.index == NO_POINT; ++s) {
      to_light.push_back({a, s});
      if (to_light.size() == LIT_SEGMENTS_PER_PASS && !pass())
        return report_interrupted(run.listing);
    }
  }
  // Handles the last, partly filled batch. A stop seen during a pass is reported as an
  // interruption even if that pass also found a fault.
  if (!to_light.empty() && fault.index == NO_POINT && !pass())
    return report_interrupted(run.listing);
  if (fault.index != NO_POINT) {
    report_fault(run.listing, fault, wire_number);
    return 1;
  }
  return 0;
}

} // namespace lanvik
