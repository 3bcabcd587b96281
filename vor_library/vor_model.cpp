#include "vor_model.h"

#include <cmath>

#include "name_tables.h"
#include "scatterer.h"

namespace orvest {

std::string_view scatterer_kind_name(const ScattererRecord& record) {
  switch (record.kind) {
  case SCATTERER_RECTANGLE:
    return record.negative == 1 ? "Negative Rectangle" : "Rectangle";
  case SCATTERER_CYLINDER:
    return record.negative == 1 ? "Negative Cylinder" : "Cylinder";
  default:
    return "Wire";
  }
}

namespace {

// Negative or undefined lengths are refused; so are infinite ones, which would turn every
// field of the run into NaN.
bool is_non_negative_length(double value) { return std::isfinite(value) && value >= 0.0; }

bool all_finite(std::initializer_list<double> values) {
  for (const double value : values)
    if (!std::isfinite(value))
      return false;
  return true;
}

} // namespace

VorModel::VorModel() = default;
VorModel::~VorModel() = default;

void VorModel::set_file_names(std::string folder, std::string input_file_name,
                              std::string result_file_name) {
  folder_ = std::move(folder);
  input_file_name_ = std::move(input_file_name);
  result_file_name_ = std::move(result_file_name);
}

int VorModel::set_site_parameters(int vor_type, double frequency_mhz, double ground_elevation_ft,
                                  double position_north_ft, double position_east_ft,
                                  double counterpoise_radius_ft, double counterpoise_height_ft,
                                  double antenna_height_ft) {
  if (vor_type < 1 || vor_type > 3)
    return RESULT_INVALID_DATA;
  if (!is_non_negative_length(counterpoise_radius_ft) ||
      !is_non_negative_length(counterpoise_height_ft) || !is_non_negative_length(antenna_height_ft))
    return RESULT_INVALID_DATA;
  // The wavelength divides by the frequency.
  if (!std::isfinite(frequency_mhz) || !(frequency_mhz > 0.0))
    return RESULT_INVALID_DATA;
  if (!all_finite({ground_elevation_ft, position_north_ft, position_east_ft}))
    return RESULT_INVALID_DATA;
  site_ = {vor_type,         frequency_mhz,          ground_elevation_ft,    position_north_ft,
           position_east_ft, counterpoise_radius_ft, counterpoise_height_ft, antenna_height_ft};
  return RESULT_DONE;
}

int VorModel::set_ground_type(int ground_type) {
  if (ground_type < 0 || ground_type > 7)
    return RESULT_INVALID_DATA;
  ground_type_ = ground_type;
  return RESULT_DONE;
}

int VorModel::set_segment_count(int count) {
  if (count < 0)
    return RESULT_INVALID_DATA;
  segments_.clear();
  segments_.shrink_to_fit();
  segments_.resize(static_cast<std::size_t>(count));
  return RESULT_DONE;
}

int VorModel::set_segment(int index, int type, double start_radial_deg, double start_dme_nmi,
                          double start_altitude_ft, double end_radial_deg, double end_dme_nmi,
                          double end_altitude_ft, double step) {
  if (index < 0 || index >= segment_count())
    return RESULT_INDEX_OUT_OF_RANGE;
  if (type < SEGMENT_ORBITAL || type > SEGMENT_RNAV)
    return RESULT_INVALID_DATA;
  const SegmentRecord record{type,           start_radial_deg, start_dme_nmi,   start_altitude_ft,
                             end_radial_deg, end_dme_nmi,      end_altitude_ft, step};
  // A step that is not positive, a leg too short for two points, or an undefined value
  // would give a runaway or undefined point count or NaN positions.
  if (!all_finite({start_radial_deg, start_dme_nmi, start_altitude_ft, end_radial_deg, end_dme_nmi,
                   end_altitude_ft, step}) ||
      !(step > 0.0) || !flight_point_count(record))
    return RESULT_INVALID_DATA;
  segments_[static_cast<std::size_t>(index)] = record;
  return RESULT_DONE;
}

int VorModel::set_scatterer_count(int count) {
  if (count < 0)
    return RESULT_INVALID_DATA;
  scatterers_.clear();
  scatterers_.shrink_to_fit();
  scatterers_.resize(static_cast<std::size_t>(count));
  return RESULT_DONE;
}

int VorModel::set_scatterer(int index, int type_code, double range_ft, double azimuth_deg,
                            double base_height_ft, double length_or_diameter_ft,
                            double height_or_diameter_ft, double sector_start_deg,
                            double sector_end_deg, double rotation_deg, double tilt_deg,
                            int material_index, double ground_elevation_ft,
                            int ground_plane_value) {
  if (index < 0 || index >= scatterer_count())
    return RESULT_INDEX_OUT_OF_RANGE;
  if (type_code < 1 || type_code > 6 || type_code == 5)
    return RESULT_INVALID_DATA;
  const bool is_wire = type_code == 6;
  const bool is_cylinder = type_code == 3 || type_code == 4;
  if (!is_wire && (material_index < 0 || material_index > 10))
    return RESULT_INVALID_DATA;
  if (!(length_or_diameter_ft > 0.0) || !(height_or_diameter_ft > 0.0) ||
      !(base_height_ft >= 0.0) || !(range_ft >= 0.0))
    return RESULT_INVALID_DATA;
  if (!all_finite({range_ft, azimuth_deg, base_height_ft, length_or_diameter_ft,
                   height_or_diameter_ft, rotation_deg, tilt_deg, ground_elevation_ft}) ||
      (is_cylinder && !all_finite({sector_start_deg, sector_end_deg})))
    return RESULT_INVALID_DATA;

  ScattererRecord record;
  record.kind = is_wire ? SCATTERER_WIRE : (is_cylinder ? SCATTERER_CYLINDER : SCATTERER_RECTANGLE);
  record.range_ft = range_ft;
  record.azimuth_deg = azimuth_deg;
  record.ground_elevation_ft = ground_elevation_ft;
  record.base_height_ft = base_height_ft;
  record.length_or_diameter_ft = length_or_diameter_ft;
  record.height_or_diameter_ft = height_or_diameter_ft;
  if (is_cylinder) {
    record.sector_start_deg = sector_start_deg;
    record.sector_end_deg = sector_end_deg;
  }
  record.rotation_deg = rotation_deg;
  record.tilt_deg = tilt_deg;
  record.material_index = is_wire ? 0 : material_index;
  record.negative = (type_code == 2 || type_code == 4) ? 1 : 0;
  record.ground_plane = ground_plane_value == 1 ? 1 : 0;
  scatterers_[static_cast<std::size_t>(index)] = record;
  return RESULT_DONE;
}

VorSite VorModel::make_site() const {
  return VorSite(site_.vor_type, site_.frequency_mhz,
                 Vec3(site_.position_east_ft, site_.position_north_ft,
                      site_.counterpoise_height_ft + site_.ground_elevation_ft),
                 site_.counterpoise_radius_ft, site_.antenna_height_ft, site_.ground_elevation_ft);
}

std::optional<FlightSegment> VorModel::make_segment(int index) const {
  if (index < 0 || index >= segment_count())
    return std::nullopt;
  return FlightSegment(segments_[static_cast<std::size_t>(index)], site_.position_east_ft,
                       site_.position_north_ft);
}

} // namespace orvest
