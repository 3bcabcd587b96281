// Scattering by a thin straight wire: the wire is cut into segments of a fifth of a
// Fresnel zone; each segment picks up the component along the wire of the array's
// horizontally polarised field (direct and by way of the ground), carries the current
// that a wire of its thickness takes from it, and reradiates toward the flight point with
// a two-ray ground factor. Wires shorter than 200 feet add two terms from their ends.
#pragma once

#include "array_record.h"
#include "complex_value.h"
#include "field_block.h"
#include "scatter_geometry.h"

namespace lanvik {

struct ScattererCard;
struct SystemRecord;

inline constexpr double LONG_WIRE_FT = 200.0;
inline constexpr double MAX_WIRE_SEGMENTS = 1e8;

struct WireLayout {
  ScattererAxes axes;
  bool long_wire = false;
  int array_count = 1;
  double nearest_array_ft = 0.0;
  double segment_size_ft = 0.0; // Delta, a fifth of the Fresnel zone
  int segment_count = 1;
  double segment_length = 0.0; // dS, feet
  Vec3 step, first_centre;
  double radius_ft = 0.0;
  double sign = 1.0;

  Vec3 segment_centre(int segment) const;
};

// Cuts the wire into segments; false when that would take more than MAX_WIRE_SEGMENTS.
bool wire_layout(const ScattererCard& card, const SystemRecord& system, const ArraySet& arrays,
                 WireLayout& layout);

// What one array gives every segment of the wire alike.
struct WireArrayTerms {
  int array_index = 0;
  double wave_number = 0.0;
  Vec3 source; // the array's centroid
  double sin_kl = 0.0;
  double half_segment_phase = 0.0; // h_s = k dS / 2
  // End terms of a short wire: the excitation at end 1 and end 2, and the phases of the
  // standing wave at the segment ends.
  Complex end1_csb, end1_sbo, end2_csb, end2_sbo;
  double cos_plus = 0.0, sin_plus = 0.0, cos_minus = 0.0, sin_minus = 0.0;
};

WireArrayTerms wire_array_terms(const WireLayout& layout, const ScattererCard& card,
                                const ArraySet& arrays, int array_index);

// One segment lit by one array: everything that does not depend on the flight point.
struct LitSegment {
  Vec3 centre;
  int array_index = 0;
  Incidence in;
  double cb_in = 0.0;  // cosine between the wire and the incidence direction
  Complex coefficient; // the segment's current per unit field, Z
  Complex direct_csb, image_csb, direct_sbo, image_sbo; // along the wire
};

LitSegment light_segment(const WireLayout& layout, const WireArrayTerms& terms,
                         const ArraySet& arrays, const Vec3& centre);

enum class WirePointStatus {
  Added,
  OnWireLine, // a short wire's end terms are undefined on the wire's own line
  OnWire,     // the point is the segment's centre
};

// The lit segment's field at flight point `point`, weighted for the receiver with the
// point's `velocity`, added into the point's block. Nothing is added unless Added.
WirePointStatus add_lit_segment(const LitSegment& lit, const WireArrayTerms& terms,
                                const WireLayout& layout, const Vec3& point, const Vec3& velocity,
                                double clearance_weight, FieldBlock& block);

} // namespace lanvik
