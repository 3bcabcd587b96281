/*
 * Decides for each listed row whether its scatterer lies within a distance of the facility, and
 * writes the use flag. The scan reads a row, turns its offsets into numbers, asks the given
 * function for the centre of the row's file and compares the resulting distance with the limit.
 * MeasureRowFileCentre is such a function; passing it in keeps the scan itself free of file
 * access.
 */
#include "scatterers/scat_table_range.h"

#include <cmath>
#include <limits>

#include "common/platform_hooks.h"
#include "common/text_basics.h"
#include "scatterers/scat_table_edits.h"
#include "scenario/files/scatterer_centre.h"
#include "scenario/files/vor_scatterer_centre.h"

namespace tessaly {
namespace {

// An offset cell: empty is 0; anything else must be a number.
std::optional<double> OffsetOf(const std::string& cell) {
  if (TrimBlanks(cell).empty())
    return 0.0;
  return CellNumber(cell);
}

} // namespace

ScatFileCentre MeasureRowFileCentre(const std::filesystem::path& scat_dir,
                                    const ScattererRow& scatterer, const ScenarioRecord& scenario) {
  ScatFileCentre centre;
  const std::optional<ScatKindCode> kind = KindOfCode(scatterer.kind);
  const std::optional<std::filesystem::path> file = ScattererRowFile(scat_dir, scatterer);
  std::error_code ignored;
  // The error_code form keeps an unreadable path from throwing; such a file counts as missing.
  if (!kind || !file || !std::filesystem::is_regular_file(*file, ignored)) {
    centre.missing = true;
    return centre;
  }
  if (kind->family == ScatFamily::Vor) {
    uint8_t vor_kind = 0;
    const std::string failure =
        GetScttererCenterVOR(file->string(), centre.x_ft, centre.y_ft, vor_kind);
    if (!failure.empty()) {
      ShowPlatformMessageBox(failure);
      centre.failed = true;
    }
    return centre;
  }
  // The reader leaves the centre as given when it fails, after showing why.
  centre.x_ft = std::numeric_limits<double>::quiet_NaN();
  // The four extremes are only there because the reader asks for them; nothing here uses them
  // afterwards.
  double x_max = -999999, x_min = 999999, y_max = -999999, y_min = 999999;
  GetScattererCenter(file->string(), centre.x_ft, centre.y_ft, x_max, x_min, y_max, y_min,
                     scenario);
  // A NaN still in place means the reader never set a centre.
  centre.failed = std::isnan(centre.x_ft);
  return centre;
}

std::optional<std::string>
SelectScatsByDistance(const RangeSelection& selection, int rows, const GridCellAccess& cells,
                      const std::function<ScatFileCentre(const ScattererRow&)>& centre_of) {
  // A factor of zero or less is taken as 1, which also keeps the divisions below from dividing by
  // zero.
  const double feet_per_unit = selection.feet_per_unit > 0 ? selection.feet_per_unit : 1;
  for (int row = 1; row < rows; ++row) {
    const ScattererRow scatterer = ReadScattererRow(cells, row);
    if (TrimBlanks(scatterer.name).empty())
      break;
    const std::optional<double> first = OffsetOf(scatterer.first_offset);
    const std::optional<double> second = OffsetOf(scatterer.second_offset);
    if (!first || !second)
      return "'Type mismatch' in FindScatsInRange";
    const ScatFileCentre centre = centre_of(scatterer);
    // The measurement has already shown its message, so none is returned for the caller to show
    // again.
    if (centre.failed)
      return std::nullopt;
    // Infinity puts a missing file outside any finite positive limit and beyond any finite
    // negative one.
    double distance = std::numeric_limits<double>::infinity();
    if (!centre.missing) {
      // The file's plan is in feet; the offsets and the limit in display units.
      const double centre_x = centre.x_ft / feet_per_unit;
      const double centre_y = centre.y_ft / feet_per_unit;
      // A VOR row with its centre 1000 north, an offset of 2000 and the station at 500 gives 1000
      // + 2000 - 500 = 2500.
      const double along_first =
          selection.vor_axes ? centre_y + *first - selection.facility_north : centre_x + *first;
      const double along_second =
          selection.vor_axes ? centre_x + *second - selection.facility_east : centre_y + *second;
      distance = std::hypot(along_first, along_second);
    }
    // The limit itself counts as chosen on both sides, and a limit of 0 chooses every measured
    // row.
    const bool chosen =
        selection.limit > 0 ? distance <= selection.limit : distance >= std::abs(selection.limit);
    cells.write(row, kScatColUse, chosen ? "X" : " ");
  }
  return std::nullopt;
}

} // namespace tessaly
