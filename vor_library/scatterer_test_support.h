// Helpers of the scatterer model tests: a station that radiates in free space, and one
// evaluation of a prepared scatterer at a point with a fresh observation record.
#pragma once

#include <cmath>

#include "complex.h"
#include "ground_medium.h"
#include "observation_record.h"
#include "scatterer.h"
#include "vec3.h"
#include "vor_site.h"

namespace orvest_test {

// A Mountain-Top VOR (no counterpoise edge in its field) with its antenna at
// `antenna_ft`; the reflecting plane is each scatterer's own ground.
inline orvest::VorSite mountain_top_site(const orvest::Vec3& antenna_ft,
                                         double frequency_mhz = 113.0) {
  return orvest::VorSite(3, frequency_mhz, {antenna_ft.x, antenna_ft.y, antenna_ft.z - 4.0}, 10.0,
                         4.0, 0.0);
}

// A record at `point_m` whose direct field is 1 (so the bearing sums show every change).
inline orvest::ObservationRecord fresh_record(const orvest::VorSite& site,
                                              const orvest::Vec3& point_m) {
  const orvest::Vec3& station = site.reference_point();
  return orvest::ObservationRecord({1.0, 0.0},
                                   std::atan2(point_m.y - station.y, point_m.x - station.x),
                                   site.wavenumber(), site.vor_type());
}

struct Evaluation {
  orvest::ElementGrid grid;
  orvest::Complex field;
  orvest::ObservationRecord record;
};

// Prepares `scatterer` for the site and evaluates it at one point.
inline Evaluation evaluate(orvest::Scatterer& scatterer, const orvest::VorSite& site,
                           const orvest::GroundMedium& ground, const orvest::Vec3& point_m) {
  Evaluation result{scatterer.prepare(site, ground), {}, fresh_record(site, point_m)};
  result.field = scatterer.ScatteredField(point_m, site, ground, result.record);
  return result;
}

// The record was never touched: no scattered field and no bearing sums.
inline bool untouched(const orvest::ObservationRecord& record) {
  return record.scattered_field() == orvest::Complex{0.0, 0.0} && record.bearing_error() == 0.0;
}

} // namespace orvest_test
