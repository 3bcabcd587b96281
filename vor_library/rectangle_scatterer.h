// A flat rectangular plate (a building wall, a hangar door): physical-optics patches no
// larger than a fraction of the first Fresnel zone, each reflecting the station's direct
// and ground-reflected waves as a slab of the plate's material.
#pragma once

#include <vector>

#include "element_illumination.h"
#include "scatterer.h"
#include "slab_reflection.h"

namespace orvest {

// The plate's unit vectors. Rotation 0 and tilt 0: a vertical plate running north-south,
// its normal east and its length axis south; a positive rotation turns it clockwise seen
// from above, a positive tilt leans its top towards the side the normal points to.
struct PlateFrame {
  Vec3 normal;      // n: the wave reaches the reflecting face travelling along +n
  Vec3 length_axis; // u: along the bottom edge
  Vec3 height_axis; // v: from the bottom edge up the plate
};

PlateFrame plate_frame(double rotation_deg, double tilt_deg);

class RectangleScatterer final : public Scatterer {
public:
  // Reference point (the middle of the bottom edge) and sizes in feet, angles in degrees.
  // Only negative == 1 subtracts the plate's field.
  RectangleScatterer(const Vec3& reference_point_ft, double length_ft, double height_ft,
                     double rotation_deg, double tilt_deg, int material_index,
                     unsigned char negative, unsigned char ground_plane,
                     double ground_elevation_ft);

  ElementGrid prepare(const VorSite& site, const GroundMedium& ground) override;
  Complex ScatteredField(const Vec3& point_m, const VorSite& site, const GroundMedium& ground,
                         ObservationRecord& record) const override;
  bool reaches(const Vec3& point_m) const override;

  const PlateFrame& frame() const { return frame_; }
  const Vec3& corner_1() const { return corner_1_; }
  const Vec3& corner_2() const { return corner_2_; }
  // Patches along the length and up the height after prepare (0 when no grid formed).
  int patch_columns() const { return columns_; }
  int patch_rows() const { return rows_; }

private:
  struct Patch {
    Vec3 centre_m;
    ElementIllumination wave;
    double cos_theta;
    double sin_theta;
    SlabCoefficients slab;
    // Phase gradient up the plate of the ground-reflected wave, which comes from the
    // station's image below its reflecting plane: 2 v.z h1 / ρ.
    double reflected_height_gradient;
  };

  Complex patch_field(const Patch& patch, const Vec3& point_m, const GroundMedium& ground) const;

  Vec3 reference_point_m_;
  Vec3 corner_1_;
  Vec3 corner_2_;
  PlateFrame frame_;
  double length_m_;
  double height_m_;
  SlabMedium slab_;
  double field_sign_;
  double ground_level_m_;
  unsigned char ground_plane_;

  // Set by prepare.
  bool prepared_ = false;
  int columns_ = 0;
  int rows_ = 0;
  double patch_length_m_ = 0.0;
  double patch_height_m_ = 0.0;
  double wavenumber_ = 0.0;
  double angular_frequency_ = 0.0;
  Complex prefactor_{0.0, 0.0};
  std::vector<Patch> patches_;
};

} // namespace orvest
