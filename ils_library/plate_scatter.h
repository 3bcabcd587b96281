// Physical-optics scattering by a reflecting plate: the plate is cut into patches of
// about a Fresnel zone, each patch is lit by the array (as a whole in the far field,
// element by element in the near field) directly and by way of the ground, weighted by
// the material's Fresnel coefficients, and integrated in closed form toward the flight
// point directly and by way of the ground (reflection -1 on both ground paths).
#pragma once

#include "array_record.h"
#include "complex_value.h"
#include "field_block.h"
#include "plate_reflection.h"
#include "scatter_geometry.h"

namespace lanvik {

struct ScattererCard;
struct SystemRecord;

// More patches than this means the plate nearly touches an antenna element, where the
// Fresnel-zone patch size tends to zero.
inline constexpr double MAX_PLATE_PATCHES = 1e8;

// Patch-source pairs handled between two looks at the stop flag: one plate can take up
// to 1e8 patches, many seconds of work.
inline constexpr int PAIRS_PER_STOP_CHECK = 4096;

// How one plate position is cut into patches and lit.
struct PlateLayout {
  ScattererAxes axes;
  char mode = 'F'; // 'F' each array lit from its centroid, 'N' element by element
  int array_count = 1;
  int source_count[2] = {1, 1};
  double nearest_array_ft = 0.0;
  double patch_size_ft = 0.0; // Delta, the Fresnel-zone patch size
  int patches_along = 1;      // N_L
  int patches_up = 1;         // N_H
  double patch_length = 0.0;  // dL, feet
  double patch_height = 0.0;  // dH, feet
  Vec3 step_along, step_up, first_centre;
  double sign = 1.0;
  bool two_sided = false;

  int sources() const { return source_count[0] + (array_count == 2 ? source_count[1] : 0); }
  Vec3 patch_centre(int row, int column) const;
};

// Cuts the plate of the card into patches; false (nothing else set) when that would take
// more than MAX_PLATE_PATCHES patches.
bool plate_layout(const ScattererCard& card, const SystemRecord& system, const ArraySet& arrays,
                  PlateLayout& layout);

// Cuts the plate into patches_along x patches_up patches (sets the counts, sizes, steps
// and the first centre).
void cut_plate(const ScattererCard& card, int patches_along, int patches_up, PlateLayout& layout);

// The radiating point of source `source` of array `array_index`.
Vec3 plate_source(const PlateLayout& layout, const ArraySet& arrays, int array_index, int source);

// One patch lit by one source: everything of the patch's field that does not depend on
// the flight point.
struct LitPatch {
  Vec3 source, centre;
  int array_index = 0;
  double wave_number = 0.0;
  double coef_im = 0.0; // the integral's factor j sign / (2 wavelength), imaginary part
  Incidence in;
  IncidenceAngle angle;
  ReflectionCoefficients gamma;
  double along = 0.0;       // A = c_in t_in
  double up = 0.0;          // B = c_in sin tau n_in + s_in cos tau
  double image_shift = 0.0; // 2 S.z cos tau / rho_in, the ground-lit patch's phase slope
  Complex i_csb, i_sbo;     // incident field, direct
  Complex j_csb, j_sbo;     // incident field by way of the ground
};

// Lights the patch at `centre` from the source with incidence `in` (already known to face
// the reflecting face, n_in > 0).
LitPatch light_patch(const PlateLayout& layout, const ScattererCard& card, const ArraySet& arrays,
                     int array_index, int source, const Vec3& source_point, const Vec3& centre,
                     const Incidence& in);

// The lit patch's field at flight point `point`, weighted for the receiver with `velocity`
// (of the point relative to the plate), added into the point's block. A point behind
// the reflecting face is left alone unless the plate is two-sided.
void add_lit_patch(const LitPatch& lit, const PlateLayout& layout, const Vec3& point,
                   const Vec3& velocity, double clearance_weight, FieldBlock& block);

} // namespace lanvik
