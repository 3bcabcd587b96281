// The settings of one VOR run as the input reader stores them: site, flight segments and
// scatterers, each checked by its setter.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flight_segment.h"
#include "ground_medium.h"
#include "vor_site.h"

namespace orvest {

class Scatterer;

enum ScattererKind : int { SCATTERER_RECTANGLE = 0, SCATTERER_CYLINDER = 1, SCATTERER_WIRE = 2 };

struct ScattererRecord {
  int kind = SCATTERER_RECTANGLE;
  double range_ft = 0.0; // from the site origin, to which the VOR offsets also refer
  double azimuth_deg = 0.0;
  double ground_elevation_ft = 0.0;
  double base_height_ft = 0.0;        // wire: its height
  double length_or_diameter_ft = 0.0; // rectangle and wire length, cylinder diameter
  double height_or_diameter_ft = 0.0; // rectangle and cylinder height, wire diameter
  double sector_start_deg = 0.0;      // cylinders only
  double sector_end_deg = 0.0;
  double rotation_deg = 0.0;
  double tilt_deg = 0.0;
  int material_index = 0; // 0-10; 0 for wires
  unsigned char negative = 0;
  unsigned char ground_plane = 0;
};

// "Rectangle", "Negative Rectangle", "Cylinder", "Negative Cylinder" or "Wire".
std::string_view scatterer_kind_name(const ScattererRecord& record);

struct SiteParameters {
  int vor_type = 1;
  double frequency_mhz = 113.0;
  double ground_elevation_ft = 0.0;
  double position_north_ft = 0.0;
  double position_east_ft = 0.0;
  double counterpoise_radius_ft = 26.0;
  double counterpoise_height_ft = 12.0;
  double antenna_height_ft = 4.0;
};

// The most scatterers one run takes: their table stays near a hundred megabytes, and every
// one of them adds its field at every observation point.
inline constexpr int MAX_RUN_SCATTERERS = 1000000;

// One input value with the name the user knows it by.
struct NamedValue {
  const char* name;
  double value;
};

// The setters return 0 or a result code; with code 3 the model keeps, in refusal(), the
// sentence that names the refused value, for the "ERROR! " line of the listing.
class VorModel {
public:
  VorModel();
  ~VorModel();
  VorModel(const VorModel&) = delete;
  VorModel& operator=(const VorModel&) = delete;

  // The folder keeps its trailing separator.
  void set_file_names(std::string folder, std::string input_file_name,
                      std::string result_file_name);
  const std::string& folder() const { return folder_; }
  const std::string& input_file_name() const { return input_file_name_; }
  const std::string& result_file_name() const { return result_file_name_; }

  int set_site_parameters(int vor_type, double frequency_mhz, double ground_elevation_ft,
                          double position_north_ft, double position_east_ft,
                          double counterpoise_radius_ft, double counterpoise_height_ft,
                          double antenna_height_ft);
  const SiteParameters& site_parameters() const { return site_; }

  int set_ground_type(int ground_type);
  int ground_type() const { return ground_type_; }

  // A count beyond MAX_RUN_OBSERVATION_POINTS is refused. No table is allocated here: it
  // grows as the segments are stored, so a count that the input does not back with lines
  // takes no memory.
  int set_segment_count(int count);
  int segment_count() const { return segment_count_; }
  int set_segment(int index, int type, double start_radial_deg, double start_dme_nmi,
                  double start_altitude_ft, double end_radial_deg, double end_dme_nmi,
                  double end_altitude_ft, double step);
  // Throws std::out_of_range for a segment that was never stored.
  const SegmentRecord& segment(int index) const { return segments_.at(index); }

  // A count beyond MAX_RUN_SCATTERERS is refused.
  int set_scatterer_count(int count);
  int scatterer_count() const { return static_cast<int>(scatterers_.size()); }
  int set_scatterer(int index, int type_code, double range_ft, double azimuth_deg,
                    double base_height_ft, double length_or_diameter_ft,
                    double height_or_diameter_ft, double sector_start_deg, double sector_end_deg,
                    double rotation_deg, double tilt_deg, int material_index,
                    double ground_elevation_ft, int ground_plane_value);
  const ScattererRecord& scatterer(int index) const { return scatterers_.at(index); }

  VorSite make_site() const;
  GroundMedium make_ground() const { return GroundMedium(ground_type_); }
  std::optional<FlightSegment> make_segment(int index) const;

  // One scatterer object for scatterer `index`, or null when the index is out of range.
  std::unique_ptr<Scatterer> create_scatterer(int index) const;

  // Why the last setter that returned 3 refused its value.
  const std::string& refusal() const { return refusal_; }

private:
  int refuse(std::string reason);
  int check_point_counts(int index, const SegmentRecord& record);
  // Refuses the first value that is not finite, naming it, `owner` and its number.
  int refuse_non_finite(const char* owner, int number, std::initializer_list<NamedValue> values);

  std::string folder_ = "DATA/";
  std::string input_file_name_ = "EXAMPLE.DAT";
  std::string result_file_name_ = "EXAMPLE.PRN";
  SiteParameters site_;
  int ground_type_ = 1;
  int segment_count_ = 0;
  std::vector<SegmentRecord> segments_;
  std::int64_t run_point_total_ = 0; // over the stored segments
  std::vector<ScattererRecord> scatterers_;
  std::string refusal_;
};

} // namespace orvest
