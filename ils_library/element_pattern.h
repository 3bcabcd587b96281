// Element radiation patterns: the built-in tables and formulas, completion of a table to
// the full circle, and the pattern value in a direction.
#pragma once

#include "array_record.h"

namespace lanvik {

// Copies the built-in table 'F' or 'M' into the pattern (angles and values only).
void load_builtin_table(char code, ElementPattern& pattern);

// Completes the first `count` points of a table to a full circle from -180 to 180
// degrees (appends 180, inserts -180, mirrors a half pattern); returns the new count.
int complete_pattern(ElementPattern& pattern, int count);

// Relative field magnitude at azimuth `azimuth_rad` from the boresight and elevation
// `elevation_rad`.
double element_pattern(const ElementPattern& pattern, double azimuth_rad, double elevation_rad);

} // namespace lanvik
