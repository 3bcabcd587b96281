/*
 * Adds the field of a plate that follows a track into the block of each flight point.
 * read_dynamic_group comes first: it samples the track into one record per flight point and looks
 * ahead in the input for the point the group turns about. moving_plate_fields then reads points,
 * blocks and records in step, chunk by chunk, and shares each chunk among the workers, which place
 * the plate anew for each point. Workers write only to their own points' blocks and tallies; the
 * calling thread does the listing output once they are done.
 */
#include "moving_plates.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "line_scan.h"
#include "model_progress.h"
#include "plate_scatter.h"
#include "point_workers.h"
#include "run_context.h"
#include "run_listing.h"
#include "scatterer_card.h"
#include "system_record.h"
#include "text_input.h"
#include "track_file.h"
#include "work_stores.h"

namespace lanvik {
namespace {

constexpr std::size_t MOVING_SLICE_POINTS = 4;

} // namespace

int read_dynamic_group(RunContext& run, std::string_view path_text, MovingGroup& group) {
  const std::string path = trim(path_text);
  TextLineReader track;
  if (!track.open(path)) {
    run.listing.print("ERROR! Could not open file %s\n", path.c_str());
    return -1;
  }
  const int point_count = run.flight.flight_point_count;
  // A negative count would become a huge size in the conversion, so it is held at 0.
  group.records.prepare(static_cast<std::size_t>(std::max(point_count, 0)), run.stores.scratch_dir,
                        run.stores.options.force_file_form);
  const TrackSampling sampling{point_count, run.flight.flight_sample_time};
  if (sample_track(track, path, sampling, group.records, run.listing, &run.stop_requested) != 0)
    return -1;
  group.centre = find_group_centre(run.input, run.model.system.centre_wavelength);
  return 0;
}

GroupCentre find_group_centre(TextLineReader& input, double centre_wavelength) {
  const long start = input.tell();
  // The limits start inside out, so the first edge within 1e6 feet of the origin replaces them.
  // Without a card they cancel: (1e6 - 1e6) / 2 gives the centre (0, 0).
  double x_min = 1e6, y_min = 1e6, x_max = -1e6, y_max = -1e6;
  while (input.read_line()) {
    const std::string word = command_word(input.line());
    if (is_command(word, "EN") || is_command(word, "SG"))
      break;
    if (!is_command(word, "SP"))
      continue;
    input.read_line();
    std::string units;
    scan_items(input.line(), units);
    // A unit letter without a factor leaves the coordinates as they are written.
    const double factor = card_unit_factor(first_letter(units), centre_wavelength).value_or(1.0);
    input.read_line();
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    if (scan_items(input.line(), x1, y1, x2, y2) < 4)
      continue; // such a card ends the run when it is read, unless it is omitted
    x1 *= factor;
    y1 *= factor;
    x2 *= factor;
    y2 *= factor;
    x_min = std::min({x_min, x1, x2});
    x_max = std::max({x_max, x1, x2});
    y_min = std::min({y_min, y1, y2});
    y_max = std::max({y_max, y1, y2});
  }
  // The scan has consumed cards that still have to be read one by one, so the input goes back to
  // where it stood.
  input.seek(start);
  return {(x_min + x_max) / 2.0, (y_min + y_max) / 2.0};
}

// Turns first and shifts afterwards: the centre belongs to the group's place on the cards, so a
// turn after the shift would swing the plate about the wrong point. Heights are only shifted.
ScattererCard moved_plate(const ScattererCard& card, const GroupCentre& centre,
                          const DynamicRecord& record) {
  ScattererCard moved = card;
  const double theta = record.rotation;
  if (theta != 0.0) {
    const double c = std::cos(theta), s = std::sin(theta);
    auto turn = [&](double& x, double& y) {
      const double dx = x - centre.x, dy = y - centre.y;
      x = centre.x + c * dx - s * dy;
      y = centre.y + s * dx + c * dy;
    };
    turn(moved.x1, moved.y1);
    turn(moved.x2, moved.y2);
    // The azimuth turns with the bottom edge; otherwise the face would no longer match the
    // corners.
    moved.azimuth += theta;
  }
  moved.x1 += record.offset_x;
  moved.y1 += record.offset_y;
  moved.z1 += record.offset_z;
  moved.x2 += record.offset_x;
  moved.y2 += record.offset_y;
  moved.z2 += record.offset_z;
  return moved;
}

// Goes through the pairs of patch and source, and adds those whose source is in front of the plate
// and whose patch can reach the aircraft. A plate that cannot be cut into patches returns at once
// with nothing added.
MovingPlateTally add_moving_plate(const ScattererCard& card, const GroupCentre& centre,
                                  const DynamicRecord& record, const FlightPoint& point,
                                  const SystemRecord& system, const ArraySet& arrays,
                                  FieldBlock& block, const std::atomic<bool>* stop) {
  MovingPlateTally tally;
  // The countdown is over pairs and runs on across patches, so the delay before a stop is noticed
  // does not grow with the number of sources.
  int pairs_to_check = PAIRS_PER_STOP_CHECK;
  const ScattererCard moved = moved_plate(card, centre, record);
  PlateLayout layout;
  if (!plate_layout(moved, system, arrays, layout)) {
    tally.too_close = true;
    return tally;
  }
  const Vec3 position{point.x, point.y, point.z};
  // Aircraft velocity minus group velocity: a group moving exactly like the aircraft gives zero.
  const Vec3 relative_velocity{point.vx - record.velocity_x, point.vy - record.velocity_y,
                               point.vz - record.velocity_z};
  for (int row = 0; row < layout.patches_up; ++row) {
    for (int column = 0; column < layout.patches_along; ++column) {
      const Vec3 patch = layout.patch_centre(row, column);
      // This depends on the patch and the aircraft but not on the source, so it is worked out once
      // per patch.
      const bool seen = observation(patch, position, layout.axes).n_out > 0.0;
      for (int a = 0; a < layout.array_count; ++a) {
        for (int source = 0; source < layout.source_count[a]; ++source) {
          if (--pairs_to_check == 0) {
            pairs_to_check = PAIRS_PER_STOP_CHECK;
            if (stop != nullptr && stop->load(std::memory_order_relaxed)) {
              tally.interrupted = true;
              return tally;
            }
          }
          // Counted before any pair is skipped, so the not-facing count can never exceed it.
          tally.examined += 1.0;
          const Vec3 source_point = plate_source(layout, arrays, a, source);
          const Incidence in = incidence(source_point, patch, layout.axes);
          // A source exactly in the plane of the plate counts as behind it.
          if (in.n_in <= 0.0) {
            tally.not_facing += 1.0;
            continue;
          }
          // Tested after the not-facing count, so that the warning's percentage depends on the
          // sources and the plate, not on where the aircraft is.
          if (!seen && !layout.two_sided)
            continue;
          const LitPatch lit =
              light_patch(layout, moved, arrays, a, source, source_point, patch, in);
          add_lit_patch(lit, layout, position, relative_velocity, system.clearance_weight, block);
        }
      }
    }
  }
  return tally;
}

int moving_plate_fields(RunContext& run, const ScattererCard& card, int plate_number,
                        const MovingGroup& group) {
  const int point_count = run.flight.flight_point_count;
  // Points and records are paired by their position in the two stores, so a track sampled for
  // another number of points would put the plate in the wrong places.
  if (group.records.size() != static_cast<std::size_t>(point_count)) {
    run.listing.print("ERROR! The moving group's track was sampled for %zu flight points but "
                      "the flight path has %d; put the FP record before the SG line.\n",
                      group.records.size(), point_count);
    return -1;
  }
  ModelProgress progress(run.progress, point_count);
  // Each point re-places, re-cuts and re-lights the plate: all of it is the point loop.
  const PhaseClock clock(phase_seconds(run.options.phase_times, &RunPhaseTimes::point_loop_s));
  FlightPointStore::Reader point_reader(run.stores.flight_points);
  FieldBlockStore::Update block_update(run.stores.field_blocks);
  DynamicRecordStore::Reader record_reader(group.records);
  std::vector<FlightPoint> points(WORK_CHUNK_POINTS);
  std::vector<FieldBlock> blocks(WORK_CHUNK_POINTS);
  std::vector<DynamicRecord> records(WORK_CHUNK_POINTS);
  // One tally per point lets the workers run without a shared sum or a lock.
  std::vector<MovingPlateTally> tallies(WORK_CHUNK_POINTS);
  MovingPlateTally total;
  for (std::size_t first = 0;;) {
    const std::size_t count = point_reader.read(points);
    if (count == 0)
      break;
    // The last chunk can be shorter than the buffers, so the spans are cut to the points actually
    // read.
    const std::span<FieldBlock> block_chunk = std::span(blocks).first(count);
    block_update.read(block_chunk);
    record_reader.read(std::span(records).first(count));
    // Every point re-places and re-cuts the plate: a heavy unit, so short slices.
    const bool finished = run.workers.for_each_slice(
        count, MOVING_SLICE_POINTS, run.stop_requested,
        [&](int, std::size_t begin, std::size_t end) {
          for (std::size_t i = begin; i < end; ++i)
            tallies[i] =
                add_moving_plate(card, group.centre, records[i], points[i], run.model.system,
                                 run.model.arrays, block_chunk[i], &run.stop_requested);
          progress.advance(static_cast<double>(end - begin));
        });
    // A stop inside a point's patches leaves its block incomplete even when every slice
    // was handed out.
    if (!finished || run.stop_requested.load())
      return report_interrupted(run.listing);
    // The tallies are summed, and a plate too close found, in point order.
    for (std::size_t i = 0; i < count; ++i) {
      const MovingPlateTally& tally = tallies[i];
      // Going through the tallies in point order reports the earliest such point, whichever worker
      // met one first.
      if (tally.too_close) {
        // The tally holds only a flag, so the plate is placed again to get the distance for the
        // message.
        const ScattererCard moved = moved_plate(card, group.centre, records[i]);
        run.listing.print(
            "ERROR! At flight point %zu the moving group brings reflective plate "
            "%d within %g feet of an antenna element, too close to be cut into "
            "Fresnel-zone patches. Move the group's track away from the "
            "antennas.\n",
            first + i + 1, plate_number,
            nearest_array_distance(moved, run.model.arrays, run.model.system.two_frequency == 1));
        return -1;
      }
      total.examined += tally.examined;
      total.not_facing += tally.not_facing;
    }
    // Reached only when the whole chunk is complete and free of errors. An error or a stop in any
    // chunk also returns before the commit below.
    block_update.write(block_chunk);
    first += count;
  }
  block_update.commit();
  // This also guards the division, since a pair not facing is always an examined one. With 50 such
  // pairs out of 200 the line shows 25.0 %.
  if (total.not_facing > 0.0) {
    run.listing.print("WARNING! Reflective plate %1d is not facing the system %1.1f %%\n",
                      plate_number, total.not_facing * 100.0 / total.examined);
    run.listing.write("of the time.  Part or all of the field is not calculated.\n");
  }
  return 0;
}

} // namespace lanvik
