// A circular cylinder or a sector of one (a wind-turbine tower, a tank, a curved wall):
// facets that are chord-wide bands along the axis, each integrated over its true arc with
// the surface normal turning across it, and in closed form along the axis.
#pragma once

#include <array>
#include <vector>

#include "element_illumination.h"
#include "scatterer.h"
#include "slab_reflection.h"

namespace orvest {

// The cylinder's frame: X and Y span its cross-section, W is its axis. With tilt 0 the
// axis is vertical and the surface direction cos ψ·X + sin ψ·Y faces the compass azimuth
// rotation + 90° - ψ; a positive tilt leans the axis towards the compass azimuth of the
// rotation.
struct CylinderFrame {
  Vec3 x_axis;
  Vec3 y_axis;
  Vec3 axis;
};

CylinderFrame cylinder_frame(double rotation_deg, double tilt_deg);

// The sector ψ0 .. ψ0 + Φ from the compass sector start and end (degrees, before the
// rotation): clockwise from start to end. Equal start and end give the full circle.
struct CylinderSector {
  double origin_rad; // ψ0
  double span_rad;   // Φ, in (0, 2π]
};

CylinderSector cylinder_sector(double sector_start_deg, double sector_end_deg);

class CylinderScatterer final : public Scatterer {
public:
  // Reference point (the centre of the bottom end) and sizes in feet, angles in degrees.
  // Facets are sized 0.25 sqrt(λ (D - a)); a smaller `facet_zone_fraction` refines them.
  CylinderScatterer(const Vec3& reference_point_ft, double diameter_ft, double height_ft,
                    double rotation_deg, double tilt_deg, double sector_start_deg,
                    double sector_end_deg, int material_index, unsigned char negative,
                    unsigned char ground_plane, double ground_elevation_ft,
                    double facet_zone_fraction = 0.25);

  ElementGrid prepare(const VorSite& site, const GroundMedium& ground) override;
  Complex ScatteredField(const Vec3& point_m, const VorSite& site, const GroundMedium& ground,
                         ObservationRecord& record) const override;
  bool reaches(const Vec3& point_m) const override;

  const CylinderFrame& frame() const { return frame_; }
  const CylinderSector& sector() const { return sector_; }
  // After prepare: facets around the sector and rings along the axis (0 when no grid).
  int facets_around() const { return facets_around_; }
  int rings() const { return rings_; }
  // The outward direction of facet j of any ring.
  Vec3 facet_direction(int j) const;

private:
  // The Gauss-Legendre rule across a facet: 16 symmetric pairs of nodes.
  static constexpr int kArcNodes = 32;
  static constexpr std::size_t kArcPairs = kArcNodes / 2;

  // A node of the arc integral, the same on every facet: the tangential offset x from
  // the facet centre, the arc's radial offset from the chord sqrt(a² - x²) - ac, and
  // sqrt(a² - x²)/a, which turns the chord coordinate into arc length.
  struct ArcNode {
    double offset_m;
    double radial_offset_m;
    double arc_factor;
  };

  // The surface at one node of one facet as the station's wave meets it.
  struct NodeSurface {
    Vec3 normal; // inward
    double cos_theta;
    double sin_theta;
    SlabCoefficients slab;
  };

  struct Facet {
    Vec3 centre_m;
    Vec3 radial;  // ê
    Vec3 tangent; // t̂ = W × ê
    ElementIllumination wave;
    double reflected_axis_gradient; // 2 W.z h1 / ρ
    std::size_t first_node;         // into node_surfaces_: lower then upper node of each pair
  };

  ElementGrid form_grid(double distance_m, double wavelength_m);
  // Whether some lit node of the facet reflects along `towards` (any multiple of ŝ).
  bool reflects_along(const Facet& facet, const Vec3& towards) const;
  Complex facet_field(const Facet& facet, const Vec3& point_m, const GroundMedium& ground) const;
  Complex arc_integral(const Facet& facet, const Vec3& scattered, double q_tangent,
                       double q_radial) const;
  Complex node_value(const Facet& facet, const NodeSurface& surface, const ArcNode& node,
                     const Vec3& scattered, double q_tangent, double q_radial) const;

  Vec3 reference_point_m_;
  CylinderFrame frame_;
  double radius_m_;
  double height_m_;
  CylinderSector sector_;
  SlabMedium slab_;
  double field_sign_;
  double ground_level_m_;
  unsigned char ground_plane_;
  double facet_zone_fraction_;

  // Set by prepare.
  bool prepared_ = false;
  int facets_around_ = 0;
  int rings_ = 0;
  double ring_height_m_ = 0.0;
  double facet_angle_rad_ = 0.0;
  double facet_width_m_ = 0.0;
  double wavenumber_ = 0.0;
  double angular_frequency_ = 0.0;
  Complex prefactor_{0.0, 0.0};
  std::array<ArcNode, kArcNodes> arc_nodes_{};
  std::vector<Facet> facets_;
  std::vector<NodeSurface> node_surfaces_;
};

} // namespace orvest
