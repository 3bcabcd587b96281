// A straight thin perfectly conducting wire (a power line, a guy wire, a mast): segments
// short against the Fresnel zone, each driven by the station's field along the wire
// through the thin-wire current factor, radiating together with its image in the ground.
#pragma once

#include <vector>

#include "element_illumination.h"
#include "scatterer.h"

namespace orvest {

// The wire's direction and the horizontal across its vertical plane. Tilt 0 stands the
// wire vertical; tilt 90 lays it along the compass azimuths rotation + 180° and rotation.
struct WireFrame {
  Vec3 axis;   // u: from end 1 to end 2
  Vec3 across; // g: horizontal, towards the compass azimuth rotation + 90°
};

WireFrame wire_frame(double rotation_deg, double tilt_deg);

class WireScatterer final : public Scatterer {
public:
  // Reference point (the wire's midpoint) and sizes in feet, angles in degrees. The wire
  // has no material and no sign; its ground-plane flag is kept but the ground image is
  // always part of its field.
  WireScatterer(const Vec3& reference_point_ft, double length_ft, double diameter_ft,
                double rotation_deg, double tilt_deg, unsigned char ground_plane,
                double ground_elevation_ft);

  ElementGrid prepare(const VorSite& site, const GroundMedium& ground) override;
  Complex ScatteredField(const Vec3& point_m, const VorSite& site, const GroundMedium& ground,
                         ObservationRecord& record) const override;

  const WireFrame& frame() const { return frame_; }
  const Vec3& end_1() const { return end_1_; }
  const Vec3& end_2() const { return end_2_; }
  // Wires over 200 ft carry no finite-length correction.
  bool long_wire() const { return long_wire_; }
  // After prepare: the segment count (0 when no grid formed or the wire is silent).
  int segment_count() const { return segment_count_; }

private:
  struct Segment {
    Vec3 centre_m;
    Complex direct_drive;      // Edir (ĥ·u): the direct wave along the wire
    Complex reflected_drive;   // the same of the ground-reflected wave
    double incidence_along;    // ci = î·u
    double reflected_gradient; // 2 u.z h1 / ρ
    Complex pi_hankel;         // π H0(1)(k r γ)
    double departure_azimuth_rad;
  };

  // The standing-wave terms of a wire of finite length, from the fields at its two ends.
  struct EndCorrection {
    Complex end_1_field;
    Complex end_2_field;
    double cos_plus, sin_plus;   // of β + α2
    double cos_minus, sin_minus; // of β - α2
  };

  Complex end_field(const VorSite& site, const GroundMedium& ground, const Vec3& end_m) const;
  Complex finite_length_correction(double cos_scattered) const;
  Complex image_factor(const Vec3& segment_m, const Vec3& point_m, double distance_m) const;
  Complex segment_field(const Segment& segment, const Vec3& point_m) const;

  Vec3 reference_point_m_;
  Vec3 end_1_;
  Vec3 end_2_;
  WireFrame frame_;
  double length_m_;
  double radius_m_;
  double ground_level_m_;
  [[maybe_unused]] unsigned char ground_plane_; // the record's flag; the wire model never reads it
  bool long_wire_;

  // Set by prepare.
  bool prepared_ = false;
  int segment_count_ = 0;
  double segment_length_m_ = 0.0;
  double half_segment_phase_ = 0.0; // α2 = k dl / 2
  double half_length_phase_ = 0.0;  // β = k L / 2
  double sin_kl_ = 0.0;
  double wavenumber_ = 0.0;
  EndCorrection ends_{};
  std::vector<Segment> segments_;
};

} // namespace orvest
