#include "run_loop.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "name_tables.h"
#include "result_listing.h"

namespace orvest {
namespace {

// Progress bookkeeping: one work unit is one scatterer field at one point; the direct
// phase of a segment counts as 2 x (n / 10) units. The percentage moves once per `step`
// units, about one per cent of the whole run.
struct SegmentProgress {
  std::int64_t units_done;
  std::int64_t step;
  std::int64_t steps_done;
};

SegmentProgress start_segment_progress(int point_count, int scatterer_count, int segment_count) {
  const auto direct_units = static_cast<std::int64_t>(0.1 * point_count);
  const double total_units =
      (static_cast<double>(point_count) * scatterer_count + 2.0 * direct_units) * segment_count;
  const auto step = std::max<std::int64_t>(1, static_cast<std::int64_t>(total_units * 0.01 + 0.5));
  return {direct_units, step, direct_units / step};
}

void publish_progress(RunSignals& signals, double percent) {
  signals.progress_percent.store(static_cast<int>(std::trunc(percent)));
}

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

void write_segment_block(TextFile& listing, int segment_number, const FlightSegment& segment,
                         const std::vector<SegmentPoint>& points,
                         const std::vector<ObservationRecord>& records) {
  write_segment_result_heading(listing, segment_number, segment.type(), segment.point_count());
  for (std::size_t p = 0; p < points.size(); ++p) {
    const ObservationRecord& record = records[p];
    write_value_row(listing,
                    {points[p].distance_value, record.bearing_error(), abs(record.direct_field()),
                     abs(record.scattered_field()), abs(record.total_field())});
  }
}

int run_segments(const VorModel& model, TextFile& listing, RunSignals& signals,
                 const ScattererFactory& make_scatterer) {
  const GroundMedium ground = model.make_ground();
  const VorSite site = model.make_site();
  const int segment_count = model.segment_count();
  const int scatterer_count = model.scatterer_count();
  double base_percent = 0.0;
  std::vector<SegmentPoint> points;
  std::vector<ObservationRecord> records;

  for (int i = 0; i < segment_count; ++i) {
    const std::optional<FlightSegment> segment = model.make_segment(i);
    if (!segment)
      return RESULT_NO_MEMORY;
    const int point_count = segment->point_count();
    points.resize(static_cast<std::size_t>(point_count));
    records.resize(static_cast<std::size_t>(point_count));
    SegmentProgress progress = start_segment_progress(point_count, scatterer_count, segment_count);

    for (int p = 0; p < point_count; ++p) {
      points[p] = segment->segment_point(p);
      records[p] = observe_site_field(site, ground, points[p].position_m);
    }
    publish_progress(signals, static_cast<double>(progress.steps_done) + base_percent);

    for (int j = 0; j < scatterer_count; ++j) {
      const std::unique_ptr<Scatterer> scatterer = make_scatterer(model, j);
      if (!scatterer)
        return RESULT_NO_MEMORY;
      const ElementGrid grid = scatterer->prepare(site, ground);
      if (grid != ElementGrid::Formed && i == 0)
        write_left_out_note(listing, j + 1, model.scatterer(j), grid);
      for (int p = 0; p < point_count; ++p) {
        if (signals.stop_requested.load())
          return RESULT_STOPPED;
        if (progress.units_done % progress.step == 0) {
          publish_progress(signals, static_cast<double>(progress.steps_done) + base_percent);
          ++progress.steps_done;
        }
        ++progress.units_done;
        scatterer->ScatteredField(points[p].position_m, site, ground, records[p]);
      }
    }

    write_segment_block(listing, i + 1, *segment, points, records);
    base_percent = (i + 1) * 100.0 / segment_count;
    publish_progress(signals, base_percent);
  }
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
                        const ScattererFactory& make_scatterer) {
  try {
    return run_segments(model, listing, signals, make_scatterer);
  } catch (const std::bad_alloc&) {
    return RESULT_NO_MEMORY;
  } catch (...) {
    return RESULT_RUNTIME_ERROR;
  }
}

} // namespace orvest
