// The header scan of a critical-area table (.cas) or a composite (.cmb): per study parameter
// the smallest and largest value and an axis step, and the distinct names that the name
// parameters take. Axis set-up falls back to these ranges; the marker plot places rows by
// the name lists.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/indexed_table.h"

namespace tessaly {

struct CASHeader {
  IndexedTable<double, 1, 15> dblStatMin, dblStatMax, dblStatInc;
  IndexedTable<std::string, 1, 50> strArrayNames;
  IndexedTable<std::string, 1, 100> strScatNames;
  IndexedTable<std::string, 1, 50> strAntPairNames;
  int intArrayNameCount = 0, intScatNameCount = 0, intAntPairNameCount = 0;
  // False when there was no table to read (missing or unreadable): the statistics then keep
  // their 999999 / -999999 start values and must not give an axis range.
  bool bytTableRead = false;
};

// Scans `table` (its lines; nothing when the file is missing) into `header`, whose names
// survive from an earlier scan beyond the new counts. `NavaidType` 2 reads a VOR table.
// Number fields are read with a point or the locale's separator, as the study writer puts a
// point in every locale.
void ReadCASHeader(const std::optional<std::vector<std::string>>& table, int NavaidType,
                   const std::string& strDelimiter, CASHeader& header);

// The lines of the table at `strPath` ("" or a missing file gives nothing).
std::optional<std::vector<std::string>> ReadCASTable(const std::string& strPath);

} // namespace tessaly
