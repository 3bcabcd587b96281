/*
 * Checks the settings of a run and turns accepted ones into site and flight segment objects. A
 * setter stores its arguments only after the last check, so a refused call leaves the previous
 * settings in place. Refused values go through refuse(), which keeps the sentence and supplies the
 * result code; an index outside the table returns its own code and leaves that sentence untouched.
 * A count must be set before its records, since setting it discards those already stored. The
 * flight segments also share a running total of observation points, which bounds the run as a
 * whole.
 */
#include "vor_model.h"

#include <cmath>

#include "name_tables.h"
#include "scatterer.h"
#include "text_file.h"

namespace orvest {

std::string_view scatterer_kind_name(const ScattererRecord& record) {
  // Only rectangles and cylinders have a negative form; the default case takes wires and any other
  // value of kind.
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

// The first value that is not a finite number, if any. An infinity or a NaN anywhere in
// the input can only turn the run's fields into NaN.
std::optional<NamedValue> first_non_finite(std::initializer_list<NamedValue> values) {
  // The order of the list decides which value is named when several are not finite.
  for (const NamedValue& named : values)
    if (!std::isfinite(named.value))
      return named;
  return std::nullopt;
}

// Infinity would pass the comparison with 0, so the finite test is needed to stop it; NaN fails
// both.
bool is_non_negative_length(double value) { return std::isfinite(value) && value >= 0.0; }
bool is_positive_length(double value) { return std::isfinite(value) && value > 0.0; }

} // namespace

VorModel::VorModel() = default;
VorModel::~VorModel() = default;

int VorModel::refuse(std::string reason) {
  refusal_ = std::move(reason);
  return RESULT_INVALID_DATA;
}

// `number` counts from 1, as the user does. RESULT_DONE means that every value was finite and
// refusal_ is unchanged, so a caller returns early only on another result.
int VorModel::refuse_non_finite(const char* owner, int number,
                                std::initializer_list<NamedValue> values) {
  if (const std::optional<NamedValue> bad = first_non_finite(values))
    return refuse(format_text("The %s of %s %d (%g) is not a finite number.", bad->name, owner,
                              number, bad->value));
  return RESULT_DONE;
}

void VorModel::set_file_names(std::string folder, std::string input_file_name,
                              std::string result_file_name) {
  folder_ = std::move(folder);
  input_file_name_ = std::move(input_file_name);
  result_file_name_ = std::move(result_file_name);
}

// Checks run in the order type, lengths, frequency, then elevation and offsets; with several bad
// values only the first one met is reported. The offsets may be negative, the three lengths may
// not.
int VorModel::set_site_parameters(int vor_type, double frequency_mhz, double ground_elevation_ft,
                                  double position_north_ft, double position_east_ft,
                                  double counterpoise_radius_ft, double counterpoise_height_ft,
                                  double antenna_height_ft) {
  if (vor_type < 1 || vor_type > 3)
    return refuse(format_text("VOR type %d is not 1 (conventional), 2 (Doppler) or 3 "
                              "(Mountain-Top).",
                              vor_type));
  for (const NamedValue& length : {NamedValue{"counterpoise radius", counterpoise_radius_ft},
                                   NamedValue{"counterpoise height", counterpoise_height_ft},
                                   NamedValue{"antenna height", antenna_height_ft}}) {
    if (!is_non_negative_length(length.value))
      return refuse(
          format_text("The %s of %g ft is not a length of 0 or more.", length.name, length.value));
  }
  // The wavelength divides by the frequency.
  if (!std::isfinite(frequency_mhz) || !(frequency_mhz > 0.0))
    return refuse(format_text("The frequency of %g MHz is not a positive number.", frequency_mhz));
  if (const std::optional<NamedValue> bad =
          first_non_finite({{"ground elevation", ground_elevation_ft},
                            {"VOR offset north", position_north_ft},
                            {"VOR offset east", position_east_ft}}))
    return refuse(format_text("The %s of %g ft is not a finite number.", bad->name, bad->value));
  // The values are matched to the members of SiteParameters by position. North comes before east,
  // and since nearly all of them are doubles, a swap would compile without notice.
  site_ = {vor_type,         frequency_mhz,          ground_elevation_ft,    position_north_ft,
           position_east_ft, counterpoise_radius_ft, counterpoise_height_ft, antenna_height_ft};
  return RESULT_DONE;
}

int VorModel::set_ground_type(int ground_type) {
  if (ground_type < 0 || ground_type > 7)
    return refuse(format_text("Ground type %d is not one of 0 to 7.", ground_type));
  ground_type_ = ground_type;
  return RESULT_DONE;
}

// Starts a new flight path: the stored segments and their point total go together, because the
// total must match the table. Only the count is kept here, so until set_segment() fills the table,
// segment_count() can be larger than the number of stored records.
int VorModel::set_segment_count(int count) {
  if (count < 0)
    return refuse(
        format_text("The flight path has %d segments; the count cannot be negative.", count));
  if (count > MAX_RUN_OBSERVATION_POINTS)
    return refuse(format_text("The flight path has %d segments; a run computes at most %d "
                              "observation points, one or more per segment.",
                              count, MAX_RUN_OBSERVATION_POINTS));
  segments_.clear();
  segments_.shrink_to_fit();
  segment_count_ = count;
  run_point_total_ = 0;
  return RESULT_DONE;
}

// A step that is not positive, a leg too short for two points, or a count beyond what a
// run computes would give no points, NaN positions or a runaway allocation.
int VorModel::check_point_counts(int index, const SegmentRecord& record) {
  const int number = index + 1;
  // Written as a negation so that NaN, for which each comparison is false, would be refused as
  // well.
  if (!(record.step > 0.0))
    return refuse(
        format_text("The step of flight segment %d (%g) is not positive.", number, record.step));
  // The count stays a double until it has passed the upper limit: converting a value too large for
  // the integer type is undefined behaviour.
  const double count = raw_flight_point_count(record);
  if (!(count >= minimum_flight_point_count(record.type))) {
    if (record.type == SEGMENT_ORBITAL)
      return refuse(format_text("Flight segment %d ends before it starts: give an end radial "
                                "within 360 degrees after the start radial.",
                                number));
    return refuse(format_text("Flight segment %d is shorter than half a step of %g NMi: a leg "
                              "needs two points or more. Use a smaller step.",
                              number, record.step));
  }
  if (count > MAX_RUN_OBSERVATION_POINTS)
    return refuse(format_text("Flight segment %d would have %.0f observation points; a run "
                              "computes at most %d. Use a larger step.",
                              number, count, MAX_RUN_OBSERVATION_POINTS));
  // The total must not contain an earlier record of this same segment; set_segment() takes it out
  // before the call. With 9,999,990 points stored, a segment of 20 points gives 10,000,010 and is
  // refused, although it is small by itself.
  const std::int64_t total = run_point_total_ + static_cast<std::int64_t>(count);
  if (total > MAX_RUN_OBSERVATION_POINTS)
    return refuse(format_text("Flight segments 1 to %d would have %lld observation points; a "
                              "run computes at most %d. Use larger steps or fewer segments.",
                              number, static_cast<long long>(total), MAX_RUN_OBSERVATION_POINTS));
  return RESULT_DONE;
}

// Replaces or adds one segment while keeping run_point_total_ in step with the table. The index is
// checked against the announced count, not against the records stored so far. The finite check
// comes before the point counts, which are calculated from these values.
int VorModel::set_segment(int index, int type, double start_radial_deg, double start_dme_nmi,
                          double start_altitude_ft, double end_radial_deg, double end_dme_nmi,
                          double end_altitude_ft, double step) {
  if (index < 0 || index >= segment_count())
    return RESULT_INDEX_OUT_OF_RANGE;
  const int number = index + 1;
  if (type < SEGMENT_ORBITAL || type > SEGMENT_RNAV)
    return refuse(format_text("Flight segment %d has type %d; only 1 (orbit), 2 (radial) and "
                              "3 (RNAV) exist.",
                              number, type));
  if (const int result = refuse_non_finite("flight segment", number,
                                           {{"start radial", start_radial_deg},
                                            {"start DME", start_dme_nmi},
                                            {"start altitude", start_altitude_ft},
                                            {"end radial", end_radial_deg},
                                            {"end DME", end_dme_nmi},
                                            {"end altitude", end_altitude_ft},
                                            {"step", step}});
      result != RESULT_DONE)
    return result;
  const SegmentRecord record{type,           start_radial_deg, start_dme_nmi,   start_altitude_ft,
                             end_radial_deg, end_dme_nmi,      end_altitude_ft, step};
  const auto slot = static_cast<std::size_t>(index);
  // A segment set again must not count twice. If it had 100 points and now gets 60, the total
  // first drops by 100 and then rises by 60.
  if (slot < segments_.size())
    run_point_total_ -= flight_point_count(segments_[slot]).value_or(0);
  if (const int result = check_point_counts(index, record); result != RESULT_DONE) {
    // The old record stays in the table after a refusal, so its points go back into the total.
    if (slot < segments_.size())
      run_point_total_ += flight_point_count(segments_[slot]).value_or(0);
    return result;
  }
  // The table grows just far enough to hold this index: storing index 1 first makes it two records
  // long.
  if (slot >= segments_.size())
    segments_.resize(slot + 1);
  segments_[slot] = record;
  // Dereferenced without a test, so this relies on flight_point_count() giving a value for every
  // record that check_point_counts() accepts.
  run_point_total_ += *flight_point_count(record);
  return RESULT_DONE;
}

// Unlike the segments, the scatterers get their whole table here, filled with default records that
// set_scatterer() overwrites. The limit is therefore checked before the resize. A refused count
// leaves the old table as it was.
int VorModel::set_scatterer_count(int count) {
  if (count < 0)
    return refuse(format_text("The input has %d scatterers; the count cannot be negative.", count));
  if (count > MAX_RUN_SCATTERERS)
    return refuse(format_text("The input has %d scatterers; a run takes at most %d.", count,
                              MAX_RUN_SCATTERERS));
  scatterers_.clear();
  scatterers_.shrink_to_fit();
  scatterers_.resize(static_cast<std::size_t>(count));
  return RESULT_DONE;
}

// The index is checked first, then type, material, sizes, heights and range, and last the angles
// and the ground elevation. The type must come before the material, because a wire has no material
// to check.
int VorModel::set_scatterer(int index, int type_code, double range_ft, double azimuth_deg,
                            double base_height_ft, double length_or_diameter_ft,
                            double height_or_diameter_ft, double sector_start_deg,
                            double sector_end_deg, double rotation_deg, double tilt_deg,
                            int material_index, double ground_elevation_ft,
                            int ground_plane_value) {
  if (index < 0 || index >= scatterer_count())
    return RESULT_INDEX_OUT_OF_RANGE;
  const int number = index + 1;
  // The accepted codes are 1 rectangle, 2 negative rectangle, 3 cylinder, 4 negative cylinder and
  // 6 wire; 5 is a hole in the range and needs its own test.
  if (type_code < 1 || type_code > 6 || type_code == 5)
    return refuse(format_text("Scatterer %d has type %d; only 1 to 4 (rectangles and "
                              "cylinders) and 6 (wire) exist.",
                              number, type_code));
  const bool is_wire = type_code == 6;
  const bool is_cylinder = type_code == 3 || type_code == 4;
  // The index counts from 0, while the sentence gives the range as the user counts it, from 1.
  if (!is_wire && (material_index < 0 || material_index > 10))
    return refuse(format_text("The material of scatterer %d is not one of 1 to 11.", number));
  for (const NamedValue& size : {NamedValue{"length or diameter", length_or_diameter_ft},
                                 NamedValue{"height or diameter", height_or_diameter_ft}}) {
    if (!is_positive_length(size.value))
      return refuse(format_text("The %s of scatterer %d (%g ft) is not a positive length.",
                                size.name, number, size.value));
  }
  for (const NamedValue& length :
       {NamedValue{"base height", base_height_ft}, NamedValue{"range", range_ft}}) {
    if (!is_non_negative_length(length.value))
      return refuse(format_text("The %s of scatterer %d (%g ft) is not a length of 0 or more.",
                                length.name, number, length.value));
  }
  // The sector of a rectangle or a wire is not used, but a NaN there is still a broken
  // record.
  if (const int result = refuse_non_finite("scatterer", number,
                                           {{"azimuth", azimuth_deg},
                                            {"ground elevation", ground_elevation_ft},
                                            {"rotation", rotation_deg},
                                            {"tilt", tilt_deg},
                                            {"sector start", sector_start_deg},
                                            {"sector end", sector_end_deg}});
      result != RESULT_DONE)
    return result;

  ScattererRecord record;
  record.kind = is_wire ? SCATTERER_WIRE : (is_cylinder ? SCATTERER_CYLINDER : SCATTERER_RECTANGLE);
  record.range_ft = range_ft;
  record.azimuth_deg = azimuth_deg;
  record.ground_elevation_ft = ground_elevation_ft;
  record.base_height_ft = base_height_ft;
  record.length_or_diameter_ft = length_or_diameter_ft;
  record.height_or_diameter_ft = height_or_diameter_ft;
  // For the other kinds the sector keeps its default of 0, whatever the caller passed.
  if (is_cylinder) {
    record.sector_start_deg = sector_start_deg;
    record.sector_end_deg = sector_end_deg;
  }
  record.rotation_deg = rotation_deg;
  record.tilt_deg = tilt_deg;
  record.material_index = is_wire ? 0 : material_index;
  record.negative = (type_code == 2 || type_code == 4) ? 1 : 0;
  // Any value other than 1 means no ground plane, and none is refused.
  record.ground_plane = ground_plane_value == 1 ? 1 : 0;
  scatterers_[static_cast<std::size_t>(index)] = record;
  return RESULT_DONE;
}

// East goes to x and north to y, the reverse of the setter's argument order. The height is the sum
// of counterpoise height and ground elevation: 12 ft over ground at 100 ft gives 112 ft.
VorSite VorModel::make_site() const {
  return VorSite(site_.vor_type, site_.frequency_mhz,
                 Vec3(site_.position_east_ft, site_.position_north_ft,
                      site_.counterpoise_height_ft + site_.ground_elevation_ft),
                 site_.counterpoise_radius_ft, site_.antenna_height_ft, site_.ground_elevation_ft);
}

std::optional<FlightSegment> VorModel::make_segment(int index) const {
  // Tested against the stored records and not segment_count(), so an announced segment that the
  // table does not reach yet gives no value instead of a read past the end.
  if (index < 0 || static_cast<std::size_t>(index) >= segments_.size())
    return std::nullopt;
  return FlightSegment(segments_[static_cast<std::size_t>(index)], site_.position_east_ft,
                       site_.position_north_ft);
}

} // namespace orvest
