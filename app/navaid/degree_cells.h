// Angles typed into waypoint and segment cells as degrees, minutes and seconds, turned into
// decimal degrees: "45'30" or, behind a compass letter, "N45-30". The flight editor and the
// VOR/TACAN segment editor share these conversions.
#pragma once

#include <string>

namespace tessaly {

// Parts separated by apostrophes: one part d gives d, two d + m / 60, three
// d + m / 60 + s / 3600, written with up to 15 significant digits and cut to 10
// characters. Minutes and seconds are added as they stand, so "-45'30" gives -44.5. A text
// without an apostrophe comes back as its first 10 characters; four to six parts come back
// unchanged; an empty or non-numeric part, or more than six parts, give "". An empty part
// after the last apostrophe does not count.
std::string ConvertCell(const std::string& strdat);

// Drops the first character of `strdat` in place (a compass letter, which gives no sign:
// "W45-30" and "E45-30" both give 45.5), then converts the rest as ConvertCell does with
// "-" separating the parts.
std::string ConvertCell2(std::string& strdat);

} // namespace tessaly
