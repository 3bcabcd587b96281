/*
 * Turns one pattern line of the computation input into a filled ElementPattern. The line's first
 * word decides the path: a word that scans as an integer sends control to the table reader, which
 * takes further numbers from the same input, while another word is matched by its first letter
 * against the built-in codes. Patterns that hold points are then completed and checked again for
 * repeated angles. Failures write one message to the listing and travel up as -1, and the
 * boresight is set last.
 */
#include "pattern_reader.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "constants.h"
#include "element_pattern.h"
#include "line_scan.h"
#include "run_listing.h"
#include "text_input.h"

namespace lanvik {
namespace {

// A pattern word that starts with an integer makes a tabulated pattern of that many points.
bool word_as_integer(const std::string& word, long long& count) {
  int value = 0;
  if (scan_items(word, value) != 1)
    return false;
  count = value;
  return true;
}

// Codes D and G carry no table, so their zero point count makes read_pattern() skip the completion
// step.
int read_builtin(RunListing& listing, const std::string& word, ElementPattern& pattern) {
  pattern.code = first_letter(word);
  switch (pattern.code) {
  case 'D':
  case 'G':
    pattern.point_count = 0;
    return 0;
  case 'F':
  case 'M':
    load_builtin_table(pattern.code, pattern);
    return 0;
  default:
    listing.print("ERROR! Unrecognized antenna code: %s\n", word.c_str());
    return -1;
  }
}

// Reads `count` numbers in free format into `out`, then skips the rest of the line.
int read_numbers(FreeFormatReader& numbers, RunListing& listing, int count, const char* what,
                 std::array<double, MAX_PATTERN_POINTS>& out) {
  for (int i = 0; i < count; ++i) {
    if (!numbers.next_double(out[static_cast<std::size_t>(i)])) {
      // The index equals the count already read: failing on the third of 5 angles reports "after 2
      // of its 5 angles".
      listing.print("ERROR! Radiation pattern table ends after %d of its %d %s.\n", i, count, what);
      return -1;
    }
  }
  // The values that follow a list of angles therefore have to start on a new line.
  numbers.skip_rest_of_line();
  return 0;
}

// Interpolation between two points at the same angle would divide by zero. The given
// table is checked so the message names the user's angle, the completed one for safety.
int check_no_repeated_angle(RunListing& listing, const ElementPattern& pattern) {
  // Only neighbours are compared, with exact equality; a single point has no pair and passes.
  for (int i = 1; i < pattern.point_count; ++i) {
    const double angle = pattern.angle[static_cast<std::size_t>(i)];
    if (angle == pattern.angle[static_cast<std::size_t>(i - 1)]) {
      listing.print("ERROR! Radiation pattern angle %g degrees is given twice.\n", angle);
      return -1;
    }
  }
  return 0;
}

// The sign of the count selects the layout: -3 reads three angles and then three values, while 3
// reads values only and places them at 0, 10 and 20 degrees.
int read_table(TextLineReader& input, RunListing& listing, long long signed_count,
               const std::string& units, ElementPattern& pattern) {
  pattern.code = 'I';
  const char unit = first_letter(units);
  if (unit != 'D' && unit != 'M') {
    listing.print("ERROR! Unknown radiation pattern units code: %s\n", units.c_str());
    return -1;
  }
  // The limit and zero checks must precede the reads, because the count bounds the writes into
  // fixed-size arrays.
  const long long count = std::llabs(signed_count);
  if (count > MAX_GIVEN_PATTERN_POINTS) {
    listing.print("ERROR! %d is too many radiation pattern points. Limit: %d\n",
                  static_cast<int>(count), MAX_GIVEN_PATTERN_POINTS + 1);
    return -1;
  }
  if (count == 0) {
    listing.print("ERROR! Number of radiation pattern points is 0.\n");
    return -1;
  }
  const int n = static_cast<int>(count);
  FreeFormatReader numbers(input);
  if (signed_count < 0) {
    if (read_numbers(numbers, listing, n, "angles", pattern.angle) != 0)
      return -1;
  } else {
    for (int i = 0; i < n; ++i)
      pattern.angle[static_cast<std::size_t>(i)] = 10.0 * i;
  }
  if (read_numbers(numbers, listing, n, "values", pattern.value) != 0)
    return -1;
  // Set before the angle check, which loops up to this count.
  pattern.point_count = n;
  if (check_no_repeated_angle(listing, pattern) != 0)
    return -1;
  // Decibels become amplitude ratios: 0 gives 1, -20 gives 0.1. Values under M are kept as read.
  if (unit == 'D')
    for (int i = 0; i < n; ++i)
      pattern.value[static_cast<std::size_t>(i)] =
          std::pow(10.0, pattern.value[static_cast<std::size_t>(i)] / 20.0);
  // A value above about 6000 dB is a finite number whose amplitude is not.
  for (int i = 0; i < n; ++i) {
    if (!std::isfinite(pattern.value[static_cast<std::size_t>(i)])) {
      listing.print("ERROR! Radiation pattern value %d is too large to compute; check the "
                    "table's values and units.\n",
                    i + 1);
      return -1;
    }
  }
  return 0;
}

} // namespace

int read_pattern(TextLineReader& input, RunListing& listing, int line_number,
                 std::string_view command, double rotation_rad, ElementPattern& pattern) {
  input.read_line();
  std::string word, units;
  double boresight_deg = 0.0;
  const int items = scan_items(input.line(), word, boresight_deg, units);
  long long count = 0;
  if (word_as_integer(word, count)) {
    // A table needs its units word as the third item; a built-in code needs only the word and the
    // boresight.
    if (items != 3) {
      listing.input_error(command, line_number, 3, input);
      return -1;
    }
    if (read_table(input, listing, count, units, pattern) != 0)
      return -1;
  } else {
    if (items < 2) {
      listing.input_error(command, line_number, 2, input);
      return -1;
    }
    if (read_builtin(listing, word, pattern) != 0)
      return -1;
  }
  if (pattern.point_count > 0) {
    // Completion can change the number of points, so the returned count replaces the given one
    // before the second check.
    pattern.point_count = complete_pattern(pattern, pattern.point_count);
    if (check_no_repeated_angle(listing, pattern) != 0)
      return -1;
  }
  pattern.boresight = boresight_deg * DEG_TO_RAD + rotation_rad;
  return 0;
}

} // namespace lanvik
