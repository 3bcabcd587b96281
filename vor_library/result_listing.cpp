/*
 * Turns run data into listing text and appends it to a TextFile that the caller passes in. No
 * state is kept between calls, so the order of the calls is the order of the rows. Number rows go
 * through write_value_row, which formats each value with format_listing_number. Header names are
 * ten characters plus two quotes, the same twelve columns as a non-negative number.
 */
#include "result_listing.h"

#include <cstdio>

#include "name_tables.h"

namespace orvest {

std::string format_listing_number(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.5E", value);
  std::string text = buffer;
  // The C library writes at least two exponent digits; the listing always shows three.
  const std::size_t exponent = text.find('E');
  if (exponent != std::string::npos && exponent + 1 < text.size()) {
    // Skips the 'E' and the sign: "1.13000E+02" has its 'E' at 7, so the digits start at 9, two
    // are found and one zero goes in at 9.
    const std::size_t first_digit = exponent + 2;
    const std::size_t digits = text.size() - first_digit;
    if (digits < 3)
      text.insert(first_digit, 3 - digits, '0');
  }
  // Twelve is a minimum width: a negative number takes thirteen characters and is left whole.
  if (text.size() < 12)
    text.insert(0, 12 - text.size(), ' ');
  return text;
}

// Builds the whole row first and hands it over in one write; an empty list gives a bare line end.
void write_value_row(TextFile& listing, std::initializer_list<double> values) {
  std::string row;
  bool first = true;
  for (const double value : values) {
    if (!first)
      row += "; ";
    row += format_listing_number(value);
    first = false;
  }
  row += '\n';
  listing.write(row);
}

void write_site_header(TextFile& listing) {
  listing.write("\"  VOR Freq\"; \"  VOR Type\"; \" Ant Ht Ft\"; "
                "\" CP Rad Ft\"; \"  Ht CP Ft\"; \"  Pos N Ft\"; "
                "\"  Pos E Ft\"; \"Grnd El Ft\"; \" Grnd Type\"\n");
}

void write_segment_header(TextFile& listing) {
  listing.write("\" Test Type\"; \" St Radial\"; \"  St DME  \"; "
                "\" St Alt Ft\"; \"End Radial\"; \" End DME  \"; "
                "\"End Alt Ft\"; \"      Step\"\n");
}

void write_scatterer_header(TextFile& listing) {
  listing.write("\"  Sct Type\"; \"Sct Rng Ft\"; \" Sct Az Dg\"; "
                "\"Grnd El Ft\"; \"Base Ht Ft\"; \"Len/Dia Ft\"; "
                "\" Ht/Dia Ft\"; \"  Rotat Dg\"; \"   Tilt Dg\"; "
                "\"Cyl Beg Dg\"; \"Cyl End Dg\"; \"Matrl Type\"; "
                "\" Grnd Pres\"\n");
}

void write_segment_result_heading(TextFile& listing, int segment_number, int test_type,
                                  int point_count) {
  listing.write("\"   Segment\"; \" Test Type\"; \"   Obs Pts\"\n");
  write_value_row(listing, {static_cast<double>(segment_number), static_cast<double>(test_type),
                            static_cast<double>(point_count)});
  listing.write("\"  Distance\"; \" Brg Error\"; \" Dir Field\"; "
                "\" Sct Field\"; \" Tot Field\"\n");
}

// A stop is tested first because it has its own wording without the "ERROR:" prefix. A code with
// an empty message writes nothing.
void write_result_error_line(TextFile& listing, int result_code) {
  if (result_code == RESULT_STOPPED) {
    listing.write("\nCalculation interrupted.\n");
    return;
  }
  const std::string_view message = result_message(result_code);
  if (result_code == RESULT_DONE || message.empty())
    return;
  listing.write("\nERROR:  ");
  listing.write(message);
  listing.write("\n");
}

} // namespace orvest
