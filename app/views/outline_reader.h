// Reads one scatterer file into drawable outline records: one record per plate card, wire
// card or VOR record. Card-form lengths come out in feet; VOR-form lengths in the display
// length unit, since those files hold feet and the plan places them as they are.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "views/plan_view_state.h"

namespace tessaly {

struct OutlineUnits {
  double feet_per_display_unit = 1; // scales the VOR-form records
  float navaid_frequency_mhz = 0;   // for cards whose lengths are in wavelengths
};

struct OutlineReadResult {
  std::vector<udtScatOutline> records;
  // "'" + what failed + "' in GetScttererPositions", for a number that does not read followed
  // by the file, the line, the text and what to do; the records read before it stay, with the
  // one being read when it failed.
  std::string error;
  // A card-form file was named as a VOR plate file: nothing was read.
  bool not_vor_form = false;
};

// Offers the line-end repair first, then reads the file at strPath as outline kind
// bytScatKind (1 to 5); a missing file or another kind gives no records. Placement fields
// and the kind are left for the caller.
OutlineReadResult GetScttererPositions(const std::string& strPath, uint8_t bytScatKind,
                                       const OutlineUnits& units);

// Whether `message` about the file at `path` is news: not given before about the file as it
// stands on disk. The plan reads its files at every redraw, and a file that fails the same way
// each time is reported once, and again only once it changed.
bool FirstReportAboutFile(const std::string& path, const std::string& message);

} // namespace tessaly
