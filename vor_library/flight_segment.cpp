/*
 * Turns a segment record into evenly spaced observation points in metres. The point count comes
 * first, from the span and the step; the constructor then stores either the orbit's radius and
 * angular step or the leg's ends and increments. Each point is computed from its index alone, so
 * points can be asked for in any order.
 */
#include "flight_segment.h"

#include <climits>
#include <cmath>

#include "constants.h"

namespace orvest {
namespace {

struct LegEnds {
  double start_x_m, start_y_m, end_x_m, end_y_m;
};

LegEnds leg_ends(const SegmentRecord& record) {
  // Radials run clockwise from north, while cos and sin need angles counter-clockwise from east:
  // radial 90 becomes 0, due east.
  const double start_angle_rad = (90.0 - record.start_radial_deg) * DEG_TO_RAD;
  const double end_angle_rad = (90.0 - record.end_radial_deg) * DEG_TO_RAD;
  return {record.start_dme_nmi * M_PER_NMI * std::cos(start_angle_rad),
          record.start_dme_nmi * M_PER_NMI * std::sin(start_angle_rad),
          record.end_dme_nmi * M_PER_NMI * std::cos(end_angle_rad),
          record.end_dme_nmi * M_PER_NMI * std::sin(end_angle_rad)};
}

// An orbit ends on the first passage of the end radial after the start radial.
double orbit_end_radial_deg(const SegmentRecord& record) {
  // From 350 to 10 the end becomes 370; equal radials give a full turn.
  return record.end_radial_deg > record.start_radial_deg ? record.end_radial_deg
                                                         : record.end_radial_deg + 360.0;
}

} // namespace

double raw_flight_point_count(const SegmentRecord& record) {
  // The 1.5 rounds the step count to the nearest whole number and adds the starting point: 350 to
  // 370 by 5 gives 5.5, so 5 points.
  if (record.type == SEGMENT_ORBITAL)
    return std::trunc((orbit_end_radial_deg(record) - record.start_radial_deg) / record.step + 1.5);
  const LegEnds ends = leg_ends(record);
  return std::trunc(std::hypot(ends.end_x_m - ends.start_x_m, ends.end_y_m - ends.start_y_m) /
                        (record.step * M_PER_NMI) +
                    1.5);
}

int minimum_flight_point_count(int type) { return type == SEGMENT_ORBITAL ? 1 : 2; }

std::optional<int> flight_point_count(const SegmentRecord& record) {
  // An orbit from 400 to 10 ends at 370, so a step of 5 gives -4 and is refused.
  const double count = raw_flight_point_count(record);
  // Also false for NaN, so the conversion below is always defined.
  if (!(count >= minimum_flight_point_count(record.type)) || count > static_cast<double>(INT_MAX))
    return std::nullopt;
  return static_cast<int>(count);
}

FlightSegment::FlightSegment(const SegmentRecord& record, double vor_east_ft, double vor_north_ft)
    : type_(record.type), point_count_(flight_point_count(record).value_or(0)),
      start_altitude_m_(record.start_altitude_ft * M_PER_FT), vor_east_m_(vor_east_ft * M_PER_FT),
      vor_north_m_(vor_north_ft * M_PER_FT) {
  // An orbit keeps the start distance and altitude throughout; the record's end distance and
  // altitude are not read.
  if (type_ == SEGMENT_ORBITAL) {
    orbit_radius_m_ = record.start_dme_nmi * M_PER_NMI;
    start_radial_deg_ = record.start_radial_deg;
    orbit_step_deg_ = record.step;
    return;
  }
  const LegEnds ends = leg_ends(record);
  start_x_m_ = ends.start_x_m;
  start_y_m_ = ends.start_y_m;
  end_x_m_ = ends.end_x_m;
  end_y_m_ = ends.end_y_m;
  if (point_count_ > 1) {
    // The increments are refitted so that the last point lands on the leg's end: 14.14 NMi in 14
    // intervals gives steps of about 1.01 NMi, not the requested 1.
    const double intervals = point_count_ - 1;
    step_x_m_ = (end_x_m_ - start_x_m_) / intervals;
    step_y_m_ = (end_y_m_ - start_y_m_) / intervals;
    step_z_m_ =
        (record.end_altitude_ft * M_PER_FT - record.start_altitude_ft * M_PER_FT) / intervals;
  }
}

SegmentPoint FlightSegment::segment_point(int index) const {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  double distance_value = 0.0;
  if (type_ == SEGMENT_ORBITAL) {
    // Not wrapped at 360, so the radial keeps rising when an orbit passes north.
    const double radial_deg = index * orbit_step_deg_ + start_radial_deg_;
    const double angle_rad = (90.0 - radial_deg) * DEG_TO_RAD;
    x = orbit_radius_m_ * std::cos(angle_rad);
    y = orbit_radius_m_ * std::sin(angle_rad);
    z = start_altitude_m_;
    distance_value = radial_deg;
  } else {
    x = start_x_m_ + index * step_x_m_;
    y = start_y_m_ + index * step_y_m_;
    z = start_altitude_m_ + index * step_z_m_;
    // Measured before the VOR offset is added below, so x and y are still relative to the VOR.
    distance_value = type_ == SEGMENT_RADIAL ? std::hypot(x, y) / M_PER_NMI
                                             : std::hypot(end_x_m_ - x, end_y_m_ - y) / M_PER_NMI;
  }
  return {{x + vor_east_m_, y + vor_north_m_, z}, distance_value};
}

} // namespace orvest
