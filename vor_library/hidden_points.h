// The observation points of a flight segment at which a reflecting scatterer computed
// nothing (the point lies behind all of its lit face, or no face is lit), and their warning in
// the result listing. Such a point shows the field without that scatterer as though it were
// clean; the warning and its point stretches let the reader tell "not calculated" from "no
// effect".
#pragma once

#include <vector>

#include "text_file.h"

namespace orvest {

// Points `first` to `last` of a segment, numbered from 1 as the segment's rows are.
struct PointStretch {
  int first;
  int last;
};

struct HiddenPointReport {
  int segment_number = 0;
  int scatterer_number = 0;
  const char* scatterer_word = "plate"; // "plate" or "cylinder"
  int point_count = 0;
  int hidden_count = 0;
  std::vector<PointStretch> stretches;
};

// The stretches of consecutive non-zero flags of `hidden` (one flag a point, in point order).
std::vector<PointStretch> hidden_stretches(const std::vector<unsigned char>& hidden);

// Appends the warning of every report, in the order given, after the last segment's block:
//   WARNING! 49.9 % of reflective plate 1 is not facing
//   the system on segment 1.  Part or all of the field is not calculated.
//      Points 105 to 284
// with one "Points" line per stretch.
void write_hidden_point_warnings(TextFile& listing, const std::vector<HiddenPointReport>& reports);

} // namespace orvest
