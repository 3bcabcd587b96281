// The trace cache beside a flight-inspection recording: the points already converted,
// oriented, sorted and shifted, so a later import needs no converter run. Text with CR LF:
// line 1 run type, declared count, quoted X unit name, the three ILS III distances in that
// unit and the threshold-reference flag; then one "X,Y" line per point.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessaly {

struct InspectionCache {
  uint8_t run_type = 0;
  int32_t declared_points = 0;
  std::string unit_name;
  // Threshold to glide slope, glide slope to localizer, threshold to localizer: in the
  // X-axis unit in memory, in the named unit in the file.
  float th_to_gs = 0, gs_to_loc = 0, th_to_loc = 0;
  bool has_distances = false; // the file's line 1 went on past the unit name
  uint8_t ref_threshold = 0;
  std::vector<float> x, y; // 1-based: element 0 unused
  int32_t points = 0;
};

// Writes the cache; `unit_factor` turns X-axis units back into the named unit. Returns an
// empty text on success, else what went wrong (a first line that would not read back is
// not written).
std::string WriteInspectionCache(const std::string& path, const InspectionCache& cache,
                                 float unit_factor);

// Line 1 of a cache; the distances are multiplied by `dblXUnitFactor`. Nothing when the
// file cannot be read or line 1 is not numbers where numbers belong.
std::optional<InspectionCache> ReadInspectionCacheHeader(const std::vector<std::string>& lines,
                                                         double dblXUnitFactor);
// The points after line 1, at most the declared count; false on a number that cannot be
// read.
bool ReadInspectionCachePoints(const std::vector<std::string>& lines, InspectionCache& cache);

// Whether a cached unit name is one the cache road accepts.
bool IsCachedUnitKnown(const std::string& unit_name);

} // namespace tessaly
