/*
 * Turns the input text into a filled VorModel in three stages that share one LineReader, one
 * listing and one model. The stages must run in the order site, segments, scatterers, because each
 * starts at the line where the one before it stopped. Values are converted, echoed as a row and
 * then handed to the model, which judges their ranges; this code itself checks mainly that enough
 * items were present. The first result other than RESULT_DONE ends a stage and is returned to the
 * caller.
 */
#include "input_reader.h"

#include <climits>
#include <cstdint>

#include "name_tables.h"
#include "result_listing.h"

namespace orvest {
namespace {

// Reads a line that the input must hold. One that is missing or longer than the format
// allows is a format error; the previous line is never converted again in its place.
int read_required_line(LineReader& input, std::string& line) {
  // The end of the input counts as an error here. The group loops, for which it is the normal end,
  // call read_line themselves.
  switch (input.read_line(line)) {
  case LineStatus::Read:
    return RESULT_DONE;
  case LineStatus::Stopped:
    return RESULT_STOPPED;
  default:
    return RESULT_FORMAT_ERROR;
  }
}

// A refused value is named in the listing, after the echo row that shows it.
int report_refusal(int result, const VorModel& model, TextFile& listing) {
  // Other results, RESULT_DONE among them, pass through without a message, so callers can wrap a
  // model call in this function directly.
  if (result == RESULT_INVALID_DATA)
    listing.print("ERROR! %s\n", model.refusal().c_str());
  return result;
}

} // namespace

int read_vor_parameters(LineReader& input, TextFile& listing, VorModel& model) {
  // Written before the first read, so that even an empty input leaves the column titles in the
  // listing.
  write_site_header(listing);
  std::string line;
  if (const int result = read_required_line(input, line); result != RESULT_DONE)
    return result;
  // The zeros matter: an item that could not be converted is echoed with its initial value.
  double frequency_mhz = 0.0;
  int vor_type = 0;
  double antenna_height_ft = 0.0;
  double counterpoise_radius_ft = 0.0;
  double counterpoise_height_ft = 0.0;
  double position_north_ft = 0.0;
  double position_east_ft = 0.0;
  double ground_elevation_ft = 0.0;
  int ground_type = 0;
  ItemScanner items(line);
  items.read_all(frequency_mhz, vor_type, antenna_height_ft, counterpoise_radius_ft,
                 counterpoise_height_ft, position_north_ft, position_east_ft, ground_elevation_ft,
                 ground_type);
  write_value_row(listing,
                  {frequency_mhz, static_cast<double>(vor_type), antenna_height_ft,
                   counterpoise_radius_ft, counterpoise_height_ft, position_north_ft,
                   position_east_ft, ground_elevation_ft, static_cast<double>(ground_type)});
  // Tested after the echo, so the listing shows how far the line was understood. With eight items
  // the ninth column reads 0.
  if (items.converted() < 9)
    return RESULT_FORMAT_ERROR;
  const int result = model.set_site_parameters(
      vor_type, frequency_mhz, ground_elevation_ft, position_north_ft, position_east_ft,
      counterpoise_radius_ft, counterpoise_height_ft, antenna_height_ft);
  if (result != RESULT_DONE)
    return report_refusal(result, model, listing);
  // The ground type is set last, so a line with a bad frequency and a bad ground type reports the
  // frequency alone.
  return report_refusal(model.set_ground_type(ground_type), model, listing);
}

int read_flight_segments(LineReader& input, TextFile& listing, VorModel& model) {
  write_segment_header(listing);
  std::string line;
  if (const int result = read_required_line(input, line); result != RESULT_DONE)
    return result;
  int count = 0;
  ItemScanner count_item(line);
  if (!count_item.read(count))
    return RESULT_FORMAT_ERROR;
  // The model must know the count before set_segment is called with an index, and it refuses a
  // negative or excessive count before the loop starts.
  if (const int result = model.set_segment_count(count); result != RESULT_DONE)
    return report_refusal(result, model, listing);
  for (int index = 0; index < count; ++index) {
    if (const int result = read_required_line(input, line); result != RESULT_DONE)
      return result;
    int type = 0;
    double start_radial_deg = 0.0;
    double start_dme_nmi = 0.0;
    double start_altitude_ft = 0.0;
    double end_radial_deg = 0.0;
    double end_dme_nmi = 0.0;
    double end_altitude_ft = 0.0;
    double step = 0.0;
    ItemScanner items(line);
    items.read_all(type, start_radial_deg, start_dme_nmi, start_altitude_ft, end_radial_deg,
                   end_dme_nmi, end_altitude_ft, step);
    write_value_row(listing,
                    {static_cast<double>(type), start_radial_deg, start_dme_nmi, start_altitude_ft,
                     end_radial_deg, end_dme_nmi, end_altitude_ft, step});
    // A line without its step has seven items: it is echoed with step 0 and ends as a format
    // error, not as a refused step.
    if (items.converted() < 8)
      return RESULT_FORMAT_ERROR;
    const int result =
        model.set_segment(index, type, start_radial_deg, start_dme_nmi, start_altitude_ft,
                          end_radial_deg, end_dme_nmi, end_altitude_ft, step);
    if (result != RESULT_DONE)
      return report_refusal(result, model, listing);
  }
  return RESULT_DONE;
}

namespace {

// What a group line says about the records that follow it.
struct GroupLine {
  int record_count = 0;
  bool included = false;
};

// A group line: its record count and its included flag (only 1 includes the group).
bool convert_group_line(const std::string& line, GroupLine& group) {
  int record_count = 0;
  int included_flag = 0;
  ItemScanner items(line);
  items.read_all(record_count, included_flag);
  // Filled in even when the conversion falls short, so callers rely on the return value. Flags
  // such as 0 or 2 exclude the group.
  group = {record_count, included_flag == 1};
  return items.converted() >= 2;
}

// Counts the records of the included groups from the current position to the end of the
// input; a group whose records the input does not hold is a format error.
int count_included_records(LineReader& input, std::int64_t& total) {
  // Summed in 64 bits, since several int counts together can exceed an int.
  total = 0;
  std::string line;
  for (;;) {
    const LineStatus status = input.read_line(line);
    // The input may end only here, between groups.
    if (status == LineStatus::EndOfFile)
      return RESULT_DONE;
    if (status == LineStatus::Stopped)
      return RESULT_STOPPED;
    GroupLine group;
    // TooLong is tested first so that a line that was not read properly is never converted.
    if (status == LineStatus::TooLong || !convert_group_line(line, group))
      return RESULT_FORMAT_ERROR;
    if (group.included)
      total += group.record_count;
    // A record takes two lines, so a count of 2 skips four. The product is formed in 64 bits
    // because doubling a large int would overflow. The skipped lines are not converted, whatever
    // they hold.
    for (std::int64_t skipped = 0; skipped < 2 * static_cast<std::int64_t>(group.record_count);
         ++skipped) {
      if (const int result = read_required_line(input, line); result != RESULT_DONE)
        return result;
    }
  }
}

// Reads one included record (type line and value line), echoes it and stores it.
int read_scatterer_record(const std::string& type_line, const std::string& value_line,
                          TextFile& listing, VorModel& model, int record_index) {
  int type_code = 0;
  int ground_plane = 0;
  int material = 0;
  ItemScanner type_items(type_line);
  type_items.read_all(type_code, ground_plane, material);
  // Only type 6 may leave out the material. This check comes before the echo, so a short type line
  // leaves no row in the listing.
  if (type_items.converted() < 2 || (type_items.converted() < 3 && type_code != 6))
    return RESULT_FORMAT_ERROR;

  double range_ft = 0.0;
  double azimuth_deg = 0.0;
  double ground_elevation_ft = 0.0;
  double base_height_ft = 0.0;
  double length_or_diameter_ft = 0.0;
  double height_or_diameter_ft = 0.0;
  double rotation_deg = 0.0;
  double tilt_deg = 0.0;
  double sector_start_deg = 0.0;
  double sector_end_deg = 0.0;
  ItemScanner value_items(value_line);
  value_items.read_all(range_ft, azimuth_deg, ground_elevation_ft, base_height_ft,
                       length_or_diameter_ft, height_or_diameter_ft, rotation_deg, tilt_deg,
                       sector_start_deg, sector_end_deg);
  write_value_row(listing,
                  {static_cast<double>(type_code), range_ft, azimuth_deg, ground_elevation_ft,
                   base_height_ft, length_or_diameter_ft, height_or_diameter_ft, rotation_deg,
                   tilt_deg, sector_start_deg, sector_end_deg, static_cast<double>(material),
                   static_cast<double>(ground_plane)});
  // Types 3 and 4 need the two sector angles as items nine and ten. The other types may stop after
  // the tilt, and their sector then stays 0 to 0.
  const bool is_cylinder = type_code == 3 || type_code == 4;
  if (value_items.converted() < 8 || (is_cylinder && value_items.converted() < 10))
    return RESULT_FORMAT_ERROR;
  // The input numbers materials from 1; the lowest int has no index below it and is
  // refused like any other material outside the table.
  const int material_index = material > INT_MIN ? material - 1 : -1;
  // The argument order differs from the input order: the sector comes before rotation and tilt,
  // and the ground elevation near the end. Most are doubles, so the compiler would not notice a
  // swap.
  const int result = model.set_scatterer(
      record_index, type_code, range_ft, azimuth_deg, base_height_ft, length_or_diameter_ft,
      height_or_diameter_ft, sector_start_deg, sector_end_deg, rotation_deg, tilt_deg,
      material_index, ground_elevation_ft, ground_plane);
  return report_refusal(result, model, listing);
}

} // namespace

// Works in two passes: the first counts the included records and checks the group structure, so
// that the model gets its table size before the second pass converts and stores the records.
int read_scatterers(LineReader& input, TextFile& listing, VorModel& model) {
  write_scatterer_header(listing);
  const std::size_t first_group = input.position();
  std::int64_t total = 0;
  if (const int result = count_included_records(input, total); result != RESULT_DONE)
    return result;
  if (total <= 0)
    return RESULT_DONE;
  // Must come before the cast to int below, which could not hold a larger total.
  if (total > INT_MAX) {
    listing.print("ERROR! The scatterer groups hold %lld scatterers, more than a run can take.\n",
                  static_cast<long long>(total));
    return RESULT_INVALID_DATA;
  }
  if (const int result = model.set_scatterer_count(static_cast<int>(total)); result != RESULT_DONE)
    return report_refusal(result, model, listing);

  // The counting pass left the reader at the end of the input.
  input.seek(first_group);
  int record_index = 0;
  std::string group_line;
  std::string type_line;
  std::string value_line;
  LineStatus status = LineStatus::Read;
  while ((status = input.read_line(group_line)) == LineStatus::Read) {
    GroupLine group;
    // The result is not needed: the first pass already converted this same line successfully, or
    // it would have returned.
    convert_group_line(group_line, group);
    for (int record = 0; record < group.record_count; ++record) {
      // Both lines are read before the group's flag is looked at, so that excluded records still
      // move the reader on to the next group line.
      for (std::string* line : {&type_line, &value_line}) {
        if (const int result = read_required_line(input, *line); result != RESULT_DONE)
          return result;
      }
      if (!group.included)
        continue;
      const int result = read_scatterer_record(type_line, value_line, listing, model, record_index);
      if (result != RESULT_DONE)
        return result;
      // Advances for stored records only, so excluded ones leave no gap in the model's table.
      ++record_index;
    }
  }
  // The loop ends on any status but Read, so a stop request has to be told apart from the normal
  // end of the input.
  return status == LineStatus::Stopped ? RESULT_STOPPED : RESULT_DONE;
}

} // namespace orvest
