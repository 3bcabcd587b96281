// One flight segment of a VOR run: an orbit, a radial or an RNAV leg, and the
// observation points along it.
#pragma once

#include <optional>

#include "vec3.h"

namespace orvest {

enum SegmentType : int { SEGMENT_ORBITAL = 1, SEGMENT_RADIAL = 2, SEGMENT_RNAV = 3 };

// The most observation points one run computes, over all its segments. A segment's points
// and their field records take about 112 bytes each, so a run stays near a gigabyte; no
// plot of the listing needs more points.
inline constexpr int MAX_RUN_OBSERVATION_POINTS = 10000000;

struct SegmentRecord {
  int type = SEGMENT_ORBITAL;
  double start_radial_deg = 0.0;
  double start_dme_nmi = 0.0;
  double start_altitude_ft = 0.0;
  double end_radial_deg = 0.0;
  double end_dme_nmi = 0.0;
  double end_altitude_ft = 0.0;
  double step = 0.0; // degrees for orbits, nautical miles otherwise
};

// The number of observation points the segment's start, end and step give, before any
// check: trunc(span / step + 1.5), which may be below 1, beyond an int or NaN.
double raw_flight_point_count(const SegmentRecord& record);

// The smallest point count a segment can have: radial and RNAV legs need two, since their
// increments divide by the count less one.
int minimum_flight_point_count(int type);

// The number of observation points of a segment, or nothing when the segment has no
// finite count of at least minimum_flight_point_count points that fits an int.
std::optional<int> flight_point_count(const SegmentRecord& record);

struct SegmentPoint {
  Vec3 position_m;       // site coordinates, the VOR offset included
  double distance_value; // orbit: radial in degrees; radial: NMi from the VOR; RNAV: NMi to go
};

class FlightSegment {
public:
  // The record must have a point count (flight_point_count).
  FlightSegment(const SegmentRecord& record, double vor_east_ft, double vor_north_ft);

  int type() const { return type_; }
  int point_count() const { return point_count_; }
  SegmentPoint segment_point(int index) const;

private:
  int type_;
  int point_count_;
  double orbit_radius_m_ = 0.0;
  double start_radial_deg_ = 0.0;
  double orbit_step_deg_ = 0.0;
  double start_x_m_ = 0.0;
  double start_y_m_ = 0.0;
  double start_altitude_m_ = 0.0;
  double step_x_m_ = 0.0;
  double step_y_m_ = 0.0;
  double step_z_m_ = 0.0;
  double end_x_m_ = 0.0;
  double end_y_m_ = 0.0;
  double vor_east_m_;
  double vor_north_m_;
};

} // namespace orvest
