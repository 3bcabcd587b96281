// VorModel::create_scatterer: one scatterer object from a stored record.
#include <cmath>

#include "constants.h"
#include "cylinder_scatterer.h"
#include "rectangle_scatterer.h"
#include "vor_model.h"
#include "wire_scatterer.h"

namespace orvest {

std::unique_ptr<Scatterer> VorModel::create_scatterer(int index) const {
  // An index outside 0 to scatterer_count() - 1 gives a null pointer, so callers check the result
  // before using it.
  if (index < 0 || index >= scatterer_count())
    return nullptr;
  const ScattererRecord& record = scatterers_[static_cast<std::size_t>(index)];
  // Range and compass azimuth from the site origin, in feet.
  const double angle_rad = (90.0 - record.azimuth_deg) * DEG_TO_RAD;
  // Compass azimuth runs clockwise from north, hence the 90 minus above: azimuth 90 becomes angle
  // 0 and lies on +x (east), azimuth 180 becomes -90 degrees and lies on -y (south). The height is
  // the base height added to the ground elevation, so 20 ft on ground at 100 ft gives z = 120 ft.
  const Vec3 reference_point_ft(record.range_ft * std::cos(angle_rad),
                                record.range_ft * std::sin(angle_rad),
                                record.base_height_ft + record.ground_elevation_ft);
  switch (record.kind) {
  case SCATTERER_RECTANGLE:
    return std::make_unique<RectangleScatterer>(
        reference_point_ft, record.length_or_diameter_ft, record.height_or_diameter_ft,
        record.rotation_deg, record.tilt_deg, record.material_index, record.negative,
        record.ground_plane, record.ground_elevation_ft);
  case SCATTERER_CYLINDER:
    return std::make_unique<CylinderScatterer>(
        reference_point_ft, record.length_or_diameter_ft, record.height_or_diameter_ft,
        record.rotation_deg, record.tilt_deg, record.sector_start_deg, record.sector_end_deg,
        record.material_index, record.negative, record.ground_plane, record.ground_elevation_ft);
  // Each kind other than rectangle and cylinder ends here as a wire, so a new kind needs its own
  // case above. The record's material and negative flag are not passed on.
  default:
    return std::make_unique<WireScatterer>(
        reference_point_ft, record.length_or_diameter_ft, record.height_or_diameter_ft,
        record.rotation_deg, record.tilt_deg, record.ground_plane, record.ground_elevation_ft);
  }
}

} // namespace orvest
