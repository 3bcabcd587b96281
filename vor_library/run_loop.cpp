#include "run_loop.h"

#include <cmath>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "block_array.h"
#include "hidden_points.h"
#include "name_tables.h"
#include "point_sweep.h"
#include "result_listing.h"
#include "run_progress.h"
#include "worker_pool.h"

namespace orvest {
namespace {

using PointArray = BlockArray<SegmentPoint>;
using RecordArray = BlockArray<ObservationRecord>;

// The elements a scatterer kind is cut into, as the listing names them.
const char* element_name(int kind) {
  switch (kind) {
  case SCATTERER_RECTANGLE:
    return "patches";
  case SCATTERER_CYLINDER:
    return "facets";
  default:
    return "segments";
  }
}

// A scatterer left out of the run is named in the listing, before the first segment's
// block, so that its missing field is not mistaken for a small one.
void write_left_out_note(TextFile& listing, int number, const ScattererRecord& record,
                         ElementGrid grid) {
  const std::string kind(scatterer_kind_name(record));
  if (grid == ElementGrid::NoGrid)
    listing.print("NOTE: Scatterer %d (%s) adds no field: it cannot be cut into %s, as it "
                  "touches the VOR or a size is not usable. Check its range, azimuth and size.\n",
                  number, kind.c_str(), element_name(record.kind));
  else
    listing.print("NOTE: Scatterer %d (%s) adds no field: it would need more than %.0f %s. "
                  "Check its size and its distance from the VOR.\n",
                  number, kind.c_str(), MAX_SCATTERING_ELEMENTS, element_name(record.kind));
}

// A scatterer whose field could not be computed at a point is named in the listing with
// the point, before the result line, so that the user knows what to move.
void write_point_failure(TextFile& listing, int scatterer_number, int segment_number,
                         const SweepOutcome& outcome) {
  if (outcome.message.empty())
    return;
  listing.print("ERROR! Scatterer %d, observation point %d of flight segment %d: %s. Move the "
                "scatterer or the flight segment.\n",
                scatterer_number, outcome.failed_point + 1, segment_number,
                outcome.message.c_str());
}

// The first point whose listed values are not all finite numbers, or -1. A NaN or an
// infinity in a finished listing would pass for a result.
int first_non_finite_point(const PointArray& points, const RecordArray& records) {
  for (std::size_t p = 0; p < points.size(); ++p) {
    const ObservationRecord& record = records[p];
    for (const double value :
         {points[p].distance_value, record.bearing_error(), abs(record.direct_field()),
          abs(record.scattered_field()), abs(record.total_field())}) {
      if (!std::isfinite(value))
        return static_cast<int>(p);
    }
  }
  return -1;
}

// Names what the user can move when a point's values are not finite: the flight segment
// when the VOR's own field is already undefined there, else the scatterers near it.
void write_non_finite_point(TextFile& listing, int point, int segment_number,
                            const ObservationRecord& record) {
  if (!std::isfinite(abs(record.direct_field())))
    listing.print("ERROR! The VOR's own field at observation point %d of flight segment %d is "
                  "not a finite number: the point lies on the antenna or too far away. Move "
                  "the flight segment.\n",
                  point + 1, segment_number);
  else
    listing.print("ERROR! The field at observation point %d of flight segment %d is not a "
                  "finite number. Check the scatterers close to that point.\n",
                  point + 1, segment_number);
}

// Rows written between two looks at the stop request: a few hundred kilobytes of text.
constexpr std::size_t kRowsBetweenStopTests = 4096;

// Writes the segment's block; false when the stop request came first, and then the block
// is taken out of the listing again, so that only complete blocks remain.
bool write_segment_block(TextFile& listing, int segment_number, const FlightSegment& segment,
                         const PointArray& points, const RecordArray& records,
                         const std::atomic<bool>& stop_requested) {
  const std::int64_t block_start = listing.size();
  write_segment_result_heading(listing, segment_number, segment.type(), segment.point_count());
  for (std::size_t p = 0; p < points.size(); ++p) {
    if (p % kRowsBetweenStopTests == 0 && stop_requested.load(std::memory_order_relaxed)) {
      if (block_start >= 0)
        listing.truncate(block_start);
      return false;
    }
    const ObservationRecord& record = records[p];
    write_value_row(listing,
                    {points[p].distance_value, record.bearing_error(), abs(record.direct_field()),
                     abs(record.scattered_field()), abs(record.total_field())});
  }
  return true;
}

// The direct and ground-reflected field of the site at every point of the segment, as the
// points' records before any scatterer adds to them; the stop request is tested before
// each point.
SweepOutcome compute_site_fields(WorkerPool& pool, const FlightSegment& segment,
                                 const VorSite& site, const GroundMedium& ground,
                                 PointArray& points, RecordArray& records,
                                 const std::atomic<bool>& stop_requested) {
  PointSweep sweep(segment.point_count(), pool.worker_count());
  auto visit = [&](int p) {
    points[p] = segment.segment_point(p);
    records[p] = observe_site_field(site, ground, points[p].position_m);
  };
  auto job = [&](int) { sweep.work(visit, &stop_requested, nullptr); };
  pool.run_on_all(job);
  return sweep.outcome();
}

// One scatterer's field added to the record of every point, the stop request tested
// before each point. With `hidden` (one flag a point) each point's flag is set when the
// scatterer could not reach it.
SweepOutcome add_scattered_fields(WorkerPool& pool, const Scatterer& scatterer, const VorSite& site,
                                  const GroundMedium& ground, const PointArray& points,
                                  RecordArray& records, unsigned char* hidden,
                                  const std::atomic<bool>& stop_requested, RunProgress& progress) {
  PointSweep sweep(static_cast<int>(points.size()), pool.worker_count());
  auto visit = [&](int p) {
    scatterer.ScatteredField(points[p].position_m, site, ground, records[p]);
    if (hidden != nullptr)
      hidden[p] = scatterer.reaches(points[p].position_m) ? 0 : 1;
  };
  auto job = [&](int) { sweep.work(visit, &stop_requested, &progress); };
  pool.run_on_all(job);
  return sweep.outcome();
}

// Keeps the report of a scatterer that missed points of the segment.
void note_hidden_points(std::vector<HiddenPointReport>& reports,
                        const std::vector<unsigned char>& hidden, int segment_number,
                        int scatterer_number, int kind) {
  HiddenPointReport report;
  report.stretches = hidden_stretches(hidden);
  if (report.stretches.empty())
    return;
  report.segment_number = segment_number;
  report.scatterer_number = scatterer_number;
  report.scatterer_word = kind == SCATTERER_CYLINDER ? "cylinder" : "plate";
  report.point_count = static_cast<int>(hidden.size());
  for (const PointStretch& stretch : report.stretches)
    report.hidden_count += stretch.last - stretch.first + 1;
  reports.push_back(std::move(report));
}

int run_segments(const VorModel& model, TextFile& listing, RunSignals& signals,
                 const ScattererFactory& make_scatterer, int thread_count) {
  const GroundMedium ground = model.make_ground();
  const VorSite site = model.make_site();
  const int segment_count = model.segment_count();
  const int scatterer_count = model.scatterer_count();
  WorkerPool pool(thread_count);
  RunProgress progress(signals, segment_count);
  PointArray points;
  RecordArray records;
  std::vector<unsigned char> hidden;
  std::vector<HiddenPointReport> hidden_reports;

  for (int i = 0; i < segment_count; ++i) {
    const std::optional<FlightSegment> segment = model.make_segment(i);
    if (!segment)
      return RESULT_NO_MEMORY;
    const int point_count = segment->point_count();
    const auto storage_size = static_cast<std::size_t>(point_count);
    if (!points.resize(storage_size, signals.stop_requested) ||
        !records.resize(storage_size, signals.stop_requested))
      return RESULT_STOPPED;

    const SweepOutcome site_outcome =
        compute_site_fields(pool, *segment, site, ground, points, records, signals.stop_requested);
    if (site_outcome.failure != RESULT_DONE)
      return site_outcome.failure;
    if (site_outcome.stopped)
      return RESULT_STOPPED;
    progress.start_segment(i, point_count, scatterer_count);

    for (int j = 0; j < scatterer_count; ++j) {
      const std::unique_ptr<Scatterer> scatterer = make_scatterer(model, j);
      if (!scatterer)
        return RESULT_NO_MEMORY;
      const ElementGrid grid = scatterer->prepare(site, ground);
      if (grid != ElementGrid::Formed && i == 0)
        write_left_out_note(listing, j + 1, model.scatterer(j), grid);
      // A scatterer left out altogether has its note; only a formed grid can miss points.
      const bool look_for_hidden = grid == ElementGrid::Formed;
      if (look_for_hidden)
        hidden.assign(storage_size, 0);
      const SweepOutcome outcome = add_scattered_fields(
          pool, *scatterer, site, ground, points, records,
          look_for_hidden ? hidden.data() : nullptr, signals.stop_requested, progress);
      // A failure outranks a stop that came at the same time: the listing names it.
      if (outcome.failure != RESULT_DONE) {
        write_point_failure(listing, j + 1, i + 1, outcome);
        return outcome.failure;
      }
      if (outcome.stopped)
        return RESULT_STOPPED;
      if (look_for_hidden)
        note_hidden_points(hidden_reports, hidden, i + 1, j + 1, model.scatterer(j).kind);
    }

    // Values that are not finite come from input that can only give nonsense.
    if (const int point = first_non_finite_point(points, records); point >= 0) {
      write_non_finite_point(listing, point, i + 1, records[static_cast<std::size_t>(point)]);
      return RESULT_INVALID_DATA;
    }
    if (!write_segment_block(listing, i + 1, *segment, points, records, signals.stop_requested))
      return RESULT_STOPPED;
    progress.finish_segment(i);
  }
  // After the last block: the readers of the listing take the blocks one after the other.
  write_hidden_point_warnings(listing, hidden_reports);
  return RESULT_DONE;
}

} // namespace

std::unique_ptr<Scatterer> model_scatterer(const VorModel& model, int index) {
  return model.create_scatterer(index);
}

ObservationRecord observe_site_field(const VorSite& site, const GroundMedium& ground,
                                     const Vec3& point_m) {
  const SiteField field = site.observation_field(point_m, ground);
  const Vec3& reference = site.reference_point();
  const double observer_azimuth_rad = std::atan2(point_m.y - reference.y, point_m.x - reference.x);
  return ObservationRecord(field.direct + field.reflected, observer_azimuth_rad, site.wavenumber(),
                           site.vor_type());
}

int run_flight_segments(const VorModel& model, TextFile& listing, RunSignals signals,
                        const ScattererFactory& make_scatterer, int thread_count) {
  try {
    return run_segments(model, listing, signals, make_scatterer, thread_count);
  } catch (const std::bad_alloc&) {
    return RESULT_NO_MEMORY;
  } catch (...) {
    return RESULT_RUNTIME_ERROR;
  }
}

} // namespace orvest
