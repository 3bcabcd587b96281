/*
 * Parses the FP record in the fixed order of its lines: pattern code, units and course, then
 * runway length and origin, then the pattern's own numbers or profile name, then the speed.
 * Distances and speeds are stored as typed, with the factors to feet and feet per second kept
 * beside them and not applied here. The first bad line writes an error into the listing and
 * returns -1, so after a failure the record can hold a mix of new and earlier values.
 */
#include "flight_reader.h"

#include <cmath>
#include <string>

#include "constants.h"
#include "file_resolver.h"
#include "line_scan.h"
#include "run_listing.h"
#include "text_input.h"

namespace lanvik {
namespace {

// Equals 6076 / 3600, so a knot is one NMI_FT per hour; change the two constants together.
constexpr double KNOT_FT_PER_S = 1.6877777777777778;
constexpr double NMI_FT = 6076.0;

bool distance_factor_for(char letter, double& factor) {
  switch (letter) {
  case 'F':
    factor = 1.0;
    return true;
  case 'M':
    factor = FT_PER_M;
    return true;
  case 'N':
    factor = NMI_FT;
    return true;
  default:
    return false;
  }
}

bool velocity_factor_for(char letter, double& factor) {
  switch (letter) {
  case 'F':
    factor = 1.0;
    return true;
  case 'K':
  case 'N':
    factor = KNOT_FT_PER_S;
    return true;
  case 'M':
    factor = FT_PER_M;
    return true;
  default:
    return false;
  }
}

// The profile file, found case-insensitively when its exact name does not exist.
bool open_profile(const std::string& path_text, TextLineReader& profile) {
  const std::filesystem::path path(path_text);
  if (profile.open(path))
    return true;
  // A path that ends in a separator names no file to look for in its folder.
  if (!path.has_filename())
    return false;
  // A bare file name has an empty parent path, so the search falls back to the current folder.
  const std::filesystem::path folder =
      path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  return profile.open(resolve_case_insensitive(folder, path.filename().string()));
}

int read_pattern_line(TextLineReader& input, RunListing& listing, FlightRecord& fp_record,
                      TextLineReader& profile) {
  const std::string& line = input.line();
  switch (fp_record.pattern_code) {
  case 'A': {
    double minimum_height = 0.0;
    const int items = scan_items(line, fp_record.start, fp_record.stop, fp_record.step,
                                 fp_record.azimuth_deg, fp_record.path_angle_deg,
                                 fp_record.level_distance, fp_record.height_ft, minimum_height);
    if (items < 7) {
      listing.input_error("FP", 3, 7, input);
      return -1;
    }
    // The eighth item is optional; with seven the minimum height is the height just read, not 0.
    fp_record.minimum_height_ft = items == 8 ? minimum_height : fp_record.height_ft;
    return 0;
  }
  case 'B':
    if (scan_items(line, fp_record.start, fp_record.stop, fp_record.step, fp_record.azimuth_deg,
                   fp_record.height_ft) < 5) {
      listing.input_error("FP", 3, 5, input);
      return -1;
    }
    return 0;
  case 'C':
  // The fourth number is a radius here, where pattern B has an azimuth: "0 90 10 5000 1000" gives
  // start 0, stop 90, step 10, radius 5000 and height 1000.
  case 'D':
    if (scan_items(line, fp_record.start, fp_record.stop, fp_record.step, fp_record.radius,
                   fp_record.height_ft) < 5) {
      listing.input_error("FP", 3, 5, input);
      return -1;
    }
    return 0;
  default: { // 'U'
    // The whole line is the path, not its first item, so a name may contain spaces.
    const std::string path = trim(line);
    if (path.empty()) {
      listing.input_error("FP", 3, 1, input);
      return -1;
    }
    if (!open_profile(path, profile)) {
      listing.print("ERROR! Could not open file %s\n", path.c_str());
      return -1;
    }
    return 0;
  }
  }
}

} // namespace

int read_flight_record(TextLineReader& input, RunListing& listing, FlightRecord& fp_record,
                       TextLineReader& profile) {
  input.read_line();
  std::string pattern, distance_units, velocity_units, direction;
  if (scan_items(input.line(), pattern, distance_units, velocity_units, direction) < 4) {
    listing.input_error("FP", 1, 4, input);
    return -1;
  }
  fp_record.pattern_code = first_letter(pattern);
  if (!distance_factor_for(first_letter(distance_units), fp_record.distance_factor)) {
    listing.print("ERROR! Unrecognized flight pattern distance units: %s.\n",
                  distance_units.c_str());
    return -1;
  }
  if (!velocity_factor_for(first_letter(velocity_units), fp_record.velocity_factor)) {
    listing.print("ERROR! Unrecognized flight pattern velocity units: %s.\n",
                  velocity_units.c_str());
    return -1;
  }
  fp_record.course_direction = first_letter(direction);
  if (fp_record.course_direction != 'B' && fp_record.course_direction != 'F') {
    listing.print("ERROR! Invalid value for backcourse flag: %s\n", direction.c_str());
    return -1;
  }

  input.read_line();
  if (scan_items(input.line(), fp_record.runway_length, fp_record.origin_x, fp_record.origin_y) <
      3) {
    listing.input_error("FP", 2, 3, input);
    return -1;
  }
  fp_record.runway_length = std::fabs(fp_record.runway_length);

  input.read_line();
  const char code = fp_record.pattern_code;
  // This test must stay ahead of read_pattern_line, whose default branch takes whatever code is
  // left as 'U' and would open the line as a profile file.
  if (code != 'A' && code != 'B' && code != 'C' && code != 'D' && code != 'U') {
    listing.print("ERROR! Unrecognized flight pattern code: %s\n", pattern.c_str());
    return -1;
  }
  if (read_pattern_line(input, listing, fp_record, profile) != 0)
    return -1;
  // A profile record ends with its file name, so no speed line is read and the speed field stays
  // untouched.
  if (code == 'U')
    return 0;

  input.read_line();
  if (scan_items(input.line(), fp_record.speed) < 1) {
    listing.input_error("FP", 4, 1, input);
    return -1;
  }
  return 0;
}

} // namespace lanvik
