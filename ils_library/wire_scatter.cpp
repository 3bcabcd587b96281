/*
 * Models a wire as a row of equal segments that carry a thin-wire current and radiate to a point
 * directly and by way of the ground. The work is split by what it depends on: wire_layout fixes
 * the geometry, wire_array_terms what is constant for one array, light_segment what is constant
 * for one segment, and add_lit_segment the rest for a single point. They must be called in that
 * order, as each takes the results of those before. Wires below LONG_WIRE_FT also get terms for
 * the waves from their two ends.
 */
#include "wire_scatter.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "array_fields.h"
#include "constants.h"
#include "hankel.h"
#include "scalloping_weights.h"
#include "scatterer_card.h"
#include "system_record.h"

namespace lanvik {
namespace {

Complex conjugate(Complex a) { return {a.re, -a.im}; }

// The horizontal direction from the source to `point` on the wire's normal n_h.
double normal_direction(const Vec3& source, const Vec3& point, const ScattererAxes& axes) {
  const double dx = point.x - source.x, dy = point.y - source.y;
  // The floor keeps the division defined for a point straight above or below the source.
  const double rho = std::max(std::sqrt(dx * dx + dy * dy), MIN_HORIZONTAL_FT);
  return (dx * axes.n_x + dy * axes.n_y) / rho;
}

// The array's field at `point` with its ground image: (direct, image) for CSB and SBO.
void ground_fields(const ArraySet& arrays, int array_index, const Vec3& point, Complex csb[2],
                   Complex sbo[2]) {
  const std::size_t a = static_cast<std::size_t>(array_index);
  direct_fields(arrays.record[a], arrays.pattern[a], 'G', point, csb, sbo);
}

} // namespace

Vec3 WireLayout::segment_centre(int segment) const {
  return {first_centre.x + segment * step.x, first_centre.y + segment * step.y,
          first_centre.z + segment * step.z};
}

bool wire_layout(const ScattererCard& card, const SystemRecord& system, const ArraySet& arrays,
                 WireLayout& layout) {
  layout.axes = scatterer_axes(card.azimuth, card.tilt);
  layout.long_wire = card.wire_length >= LONG_WIRE_FT;
  layout.array_count = system.two_frequency == 1 ? 2 : 1;
  layout.sign = card.sign();
  layout.radius_ft = card.diameter / 2.0;
  layout.nearest_array_ft = nearest_array_distance(card, arrays, system.two_frequency == 1);
  // A fifth of the square root of wavelength times nearest distance: 3 and 1200 feet give 60 / 5 =
  // 12 feet. A 100-foot wire then has trunc(8.33) + 1 = 9 segments of 11.11 feet, so none is
  // longer than this size.
  layout.segment_size_ft =
      std::sqrt(arrays.record[COURSE_ARRAY].wavelength * layout.nearest_array_ft) / 5.0;
  const double count = std::trunc(card.wire_length / layout.segment_size_ft) + 1.0;
  // The count stays a double until its range is known, because converting an oversized value to
  // int is undefined. The test is phrased so that NaN fails it, and infinity from a zero distance
  // fails the upper limit.
  if (!(count >= 1.0 && count <= MAX_WIRE_SEGMENTS))
    return false;
  layout.segment_count = static_cast<int>(count);
  layout.segment_length = card.wire_length / layout.segment_count;
  layout.step = {(card.x2 - card.x1) / layout.segment_count,
                 (card.y2 - card.y1) / layout.segment_count,
                 (card.z2 - card.z1) / layout.segment_count};
  // Half a step in from end 1, so that the centres, not the edges, are stepped along the wire.
  layout.first_centre = {card.x1 + layout.step.x / 2.0, card.y1 + layout.step.y / 2.0,
                         card.z1 + layout.step.z / 2.0};
  return true;
}

WireArrayTerms wire_array_terms(const WireLayout& layout, const ScattererCard& card,
                                const ArraySet& arrays, int array_index) {
  const ArrayRecord& array = arrays.record[static_cast<std::size_t>(array_index)];
  WireArrayTerms terms;
  terms.array_index = array_index;
  terms.wave_number = array.wave_number;
  terms.source = {array.centroid_x, array.centroid_y, array.centroid_z};
  const double k = array.wave_number;
  terms.sin_kl = std::sin(k * card.wire_length);
  const double h_l = k * card.wire_length / 2.0;
  terms.half_segment_phase = k * layout.segment_length / 2.0;
  // A long wire leaves its end terms at their defaults; add_lit_segment tests the same flag and
  // does not read them.
  if (layout.long_wire)
    return terms;
  const Vec3 ends[2] = {{card.x1, card.y1, card.z1}, {card.x2, card.y2, card.z2}};
  // Indexed by end, then by CSB or SBO, so one loop fills the four fields.
  Complex* excitation[2][2] = {{&terms.end1_csb, &terms.end1_sbo},
                               {&terms.end2_csb, &terms.end2_sbo}};
  for (int end = 0; end < 2; ++end) {
    Complex csb[2], sbo[2];
    ground_fields(arrays, array_index, ends[end], csb, sbo);
    const double along =
        layout.axes.sin_tau * normal_direction(terms.source, ends[end], layout.axes);
    *excitation[end][0] = (csb[0] + csb[1]) * along;
    *excitation[end][1] = (sbo[0] + sbo[1]) * along;
  }
  // The sums and differences of the half wire's and half segment's phases are the same for all
  // segments and points, so their sines and cosines are taken once here.
  const double h_s = terms.half_segment_phase;
  terms.cos_plus = std::cos(h_l + h_s);
  terms.sin_plus = std::sin(h_l + h_s);
  terms.cos_minus = std::cos(h_l - h_s);
  terms.sin_minus = std::sin(h_l - h_s);
  return terms;
}

LitSegment light_segment(const WireLayout& layout, const WireArrayTerms& terms,
                         const ArraySet& arrays, const Vec3& centre) {
  const ScattererAxes& axes = layout.axes;
  LitSegment lit;
  lit.centre = centre;
  lit.array_index = terms.array_index;
  // Taken at the segment's centre and used for its whole length; the phase change along the
  // segment comes in later through sinc.
  lit.in = incidence(terms.source, centre, axes);
  Complex csb[2], sbo[2];
  ground_fields(arrays, terms.array_index, centre, csb, sbo);
  // Only the horizontally polarised field's component along the wire drives it.
  const double along = axes.sin_tau * lit.in.n_in;
  lit.direct_csb = csb[0] * along;
  lit.image_csb = csb[1] * along;
  lit.direct_sbo = sbo[0] * along;
  lit.image_sbo = sbo[1] * along;
  // The incoming direction's component along the wire, to be compared with cb_out, which is built
  // the same way for the outgoing direction.
  lit.cb_in = axes.sin_tau * lit.in.c_in * lit.in.t_in + axes.cos_tau * lit.in.s_in;
  // The thin-wire current follows the wave across the wire's surface, k a cos(incidence).
  const double argument = terms.wave_number * (lit.in.c_in * lit.in.n_in) * layout.radius_ft;
  // Broadside-on from the wire's own line, or an infinitely thin wire: no current.
  if (argument != 0.0) {
    // -j / (π H0(1)(x)) for the outgoing wave exp(+jkR).
    const Complex h = hankel1_0(argument);
    // std::complex is used for the complex division, and the result is then copied back into the
    // plain Complex.
    const std::complex<double> z =
        std::complex<double>(0.0, -1.0) / (PI_VALUE * std::complex<double>(h.re, h.im));
    lit.coefficient = {z.real(), z.imag()};
  }
  return lit;
}

WirePointStatus add_lit_segment(const LitSegment& lit, const WireArrayTerms& terms,
                                const WireLayout& layout, const Vec3& point, const Vec3& velocity,
                                double clearance_weight, FieldBlock& block) {
  const ScattererAxes& axes = layout.axes;
  // At the centre itself r_out would be zero, and it is a divisor further down.
  if (point.x == lit.centre.x && point.y == lit.centre.y && point.z == lit.centre.z)
    return WirePointStatus::OnWire;
  const Observation out = observation(lit.centre, point, axes);
  const double k = terms.wave_number;
  const double h_s = terms.half_segment_phase;
  const double cb_out = axes.sin_tau * out.c_out * out.t_out + axes.cos_tau * out.s_out;

  Complex end_csb, end_sbo;
  if (!layout.long_wire) {
    // Zero when the point is in line with the wire, where cb_out is 1 or -1. The other cause, a
    // zero sin_kl, is refused by wire_fields before it gets here.
    const double d0 = k * terms.sin_kl * (1.0 - cb_out * cb_out);
    if (d0 == 0.0)
      return WirePointStatus::OnWireLine;
    const Complex e1 = phasor(cb_out * h_s);
    const Complex e2 = conjugate(e1);
    const Complex c1{terms.cos_plus, cb_out * terms.sin_plus};
    const Complex c2{terms.cos_minus, cb_out * terms.sin_minus};
    // t weighs end 2 and its conjugate end 1. Broadside, with cb_out = 0, it reduces to -sin(h_s)
    // / (k cos(h_l)), h_l being half the wire's phase length; that is real, so both ends count
    // alike.
    const Complex t = (e2 * c1 - e1 * c2) / d0;
    end_csb = conjugate(t) * terms.end1_csb + t * terms.end2_csb;
    end_sbo = conjugate(t) * terms.end1_sbo + t * terms.end2_sbo;
  }

  // The mismatch between incoming and outgoing phase along the wire. At b = 0 the whole segment
  // adds in phase and f1 equals the segment length.
  const double b = lit.cb_in - cb_out;
  // The image source lies as far below ground as the source is above, which adds twice its height
  // to the vertical leg. For a source 10 feet high, rho_in 1000 and cos_tau 0.5, b2 exceeds b by
  // 0.01; for a horizontal wire the two are equal.
  const double b2 = b + 2.0 * terms.source.z * axes.cos_tau / lit.in.rho_in;
  const double f1 = sinc(b * h_s) * layout.segment_length;
  const double f2 = sinc(b2 * h_s) * layout.segment_length;
  const Complex u_csb = lit.direct_csb * f1 + lit.image_csb * f2;
  const Complex u_sbo = lit.direct_sbo * f1 + lit.image_sbo * f2;

  // Spherical spreading, scaled by how far the outgoing direction lies along the wire's normal.
  const Complex g = phasor(k * out.r_out) * (axes.sin_tau * out.n_out) / out.r_out;
  // The scattered wave and its ground image, reflection -1, over the exact path to the
  // segment's image (right also when the point is level with the segment).
  const double image_dz = point.z + lit.centre.z;
  const double image_r = std::sqrt(out.rho_out * out.rho_out + image_dz * image_dz);
  // Just the phase of the longer path is applied; the image keeps the direct wave's 1 / r_out. For
  // a point at ground level both paths are equal and the factor vanishes.
  const Complex ground = Complex{1.0, 0.0} - phasor(k * (image_r - out.r_out));
  const Complex radiated = ((lit.coefficient * g) * ground) * layout.sign;
  Complex csb = radiated * (u_csb + end_csb);
  Complex sbo = radiated * (u_sbo + end_sbo);
  // The weights depend on the receiver's velocity as well as on the geometry, so they are worked
  // out anew for each segment and point.
  const ReceiverWeights weights =
      scalloping_weights(terms.source, lit.centre, point, velocity, terms.wave_number);
  add_to_field_block(terms.array_index, csb, sbo, weights, clearance_weight, block);
  return WirePointStatus::Added;
}

} // namespace lanvik
