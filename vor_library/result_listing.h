// The layout of the result listing <name>.prn: quoted header rows and rows of numbers in
// "%12.5E" with a three-digit exponent, separated by "; ".
#pragma once

#include <initializer_list>
#include <string>

#include "text_file.h"

namespace orvest {

// "%12.5E" as the listing shows it: 113 gives "1.13000E+002", -0.5 "-5.00000E-001"; the
// decimal separator is the calling thread's locale's.
std::string format_listing_number(double value);

// One row of values, "; " between them, the line end after the last.
void write_value_row(TextFile& listing, std::initializer_list<double> values);

void write_site_header(TextFile& listing);
void write_segment_header(TextFile& listing);
void write_scatterer_header(TextFile& listing);
// The segment row header, its row (number from 1, test type, point count) and the header
// of the point rows.
void write_segment_result_heading(TextFile& listing, int segment_number, int test_type,
                                  int point_count);

// The line that ends a run that did not succeed: "Calculation interrupted." for a stop,
// "ERROR:  <text>" for a result code 1-5; nothing for success.
void write_result_error_line(TextFile& listing, int result_code);

} // namespace orvest
