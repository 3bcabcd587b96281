// Construction of the three scatterer models from a stored record, as the factory calls
// it. Lengths arrive in feet and angles in degrees; the models convert them.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "scatterer.h"
#include "vec3.h"

namespace orvest {

// Raised when this build has no field model for a scatterer kind.
class ScattererModelUnavailable : public std::runtime_error {
public:
  explicit ScattererModelUnavailable(const std::string& kind_name)
      : std::runtime_error(kind_name), kind_name_(kind_name) {}
  const std::string& kind_name() const { return kind_name_; }

private:
  std::string kind_name_;
};

std::unique_ptr<Scatterer> make_rectangle_scatterer(const Vec3& reference_point_ft,
                                                    double length_ft, double height_ft,
                                                    double rotation_deg, double tilt_deg,
                                                    int material_index, unsigned char negative,
                                                    unsigned char ground_plane,
                                                    double ground_elevation_ft);

std::unique_ptr<Scatterer>
make_cylinder_scatterer(const Vec3& reference_point_ft, double diameter_ft, double height_ft,
                        double rotation_deg, double tilt_deg, double sector_start_deg,
                        double sector_end_deg, int material_index, unsigned char negative,
                        unsigned char ground_plane, double ground_elevation_ft);

std::unique_ptr<Scatterer> make_wire_scatterer(const Vec3& reference_point_ft, double length_ft,
                                               double diameter_ft, double rotation_deg,
                                               double tilt_deg, unsigned char ground_plane,
                                               double ground_elevation_ft);

} // namespace orvest
