// Selecting the scatterers of the table by their distance from the facility: each listed
// row's file centre, moved by the row's offsets, is measured from the facility and the
// row's use flag set from the limit.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "common/records_scenario.h"
#include "scatterers/scatterer_row.h"
#include "services/grid_calculator.h"

namespace tessaly {

// The centre of a row's scatterer file in feet of the file's plan (x east, y north for
// the VOR family). `missing` when the row names no file that exists; `failed` when the
// file could not be measured (its message has then been shown).
struct ScatFileCentre {
  double x_ft = 0;
  double y_ft = 0;
  bool missing = false;
  bool failed = false;
};

// VOR-family rows ("V" codes) are measured as VOR-form files with their kind's extension;
// the others as card files of the scenario.
ScatFileCentre MeasureRowFileCentre(const std::filesystem::path& scat_dir,
                                    const ScattererRow& scatterer, const ScenarioRecord& scenario);

struct RangeSelection {
  double limit = 0;         // display units; negative selects the rows at |limit| or beyond
  double feet_per_unit = 1; // of the table's offsets
  // The facility in display units: the VOR station's north and east position, 0 for the
  // ILS kinds, whose offsets are already taken from the facility.
  double facility_north = 0;
  double facility_east = 0;
  bool vor_axes = false; // offsets are north (first) and east (second)
};

// Sets the use flag ("X" or a single blank) of every row of the list, from row 1 to the
// first empty Scatterer cell. A file that cannot be found counts as far away. Stops at the
// first failure and returns its message; rows done so far keep their new flags.
std::optional<std::string>
SelectScatsByDistance(const RangeSelection& selection, int rows, const GridCellAccess& cells,
                      const std::function<ScatFileCentre(const ScattererRow&)>& centre_of);

} // namespace tessaly
