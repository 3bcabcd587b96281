/*
 * Turns the editor's table rows into the records and extents behind the close-up views. For each
 * row in turn, empty cells are filled in the table itself, the cells are parsed into a record, and
 * the record widens the extents; the sort comes last, once the records are in. Filling takes its
 * column range from one table and reading has its own column numbers, so a change of layout must
 * touch both.
 */
#include "scatterers/close_up_rows.h"

#include <cmath>
#include <span>
#include <string>

#include "common/close_up_order.h"
#include "common/number_text.h"
#include "common/text_basics.h"
#include "scatterers/scat_editor_modes.h"
#include "scatterers/scat_file_format.h"
#include "services/entry_numbers.h"

namespace tessaly {
namespace {

constexpr uint8_t kVorNavaid = 2;

bool IsIlsGeometryNavaid(uint8_t navaid_type) {
  return navaid_type == 0 || navaid_type == 1 || navaid_type == 4;
}

// The value cells a layout fills, from column 3 to the one before "Comment", and its
// "Gnd Plane" column (0 when it has none).
struct FilledColumns {
  int last = 0; // 0: the layout is not filled for this navaid
  int ground_plane = 0;
};

// A VOR layout outside a VOR scenario, or an ILS layout inside one, falls to a default whose last
// of 0 keeps the fill loop from running.
FilledColumns FilledColumnsOf(uint8_t mode, uint8_t navaid_type) {
  if (navaid_type == kVorNavaid) {
    switch (mode) {
    case kEditorVorPlate:
      return {11, 7};
    case kEditorVorCylinder:
      return {12, 5};
    case kEditorVorWire:
      return {8, 0};
    default:
      return {};
    }
  }
  switch (mode) {
  case kEditorIlsPlate:
    return {10, 0};
  case kEditorIlsWire:
    return {7, 0};
  default:
    return {};
  }
}

} // namespace

CloseUpColours CloseUpColourScheme(uint8_t bytDarkOnWhite) {
  // Only the value 1 selects the white scheme; 2, for example, still gives the black background.
  if (bytDarkOnWhite == 1)
    return {0xFFFFFF, 0x000000, 0x8080FF, 0xE0E0E0, 0x808080};
  return {0x000000, 0xFFFFFF, 0x00FFFF, 0x808000, kSystemButtonFace};
}

void FillEmptyCloseUpCells(uint8_t mode, uint8_t navaid_type, int row,
                           const GridCellAccess& cells) {
  const FilledColumns filled = FilledColumnsOf(mode, navaid_type);
  // Columns 1 and 2 are never filled, although wires and cylinders read coordinates there; an
  // empty one stays empty and reads as 0.
  for (int col = 3; col <= filled.last; ++col) {
    // A cell holding only blanks is not empty and stays as typed.
    if (!cells.read(row, col).empty())
      continue;
    // A ground_plane of 0 matches no column, since col starts at 3, so such layouts get the number
    // everywhere.
    cells.write(row, col, col == filled.ground_plane ? "yes" : FormatWithPattern(0, "##0.0"));
  }
}

CloseUpRowRecord ReadCloseUpRow(uint8_t mode, uint8_t navaid_type, int row,
                                const GridCellAccess& cells, CloseUpEye eye) {
  // Text that is no number in the current locale gives 0, so a half-typed cell cannot stop the
  // read.
  const auto value = [&](int col) {
    return TryReadLocaleNumber(cells.read(row, col)).value_or(0.0);
  };
  CloseUpRowRecord record;
  record.bytKind = mode;
  record.bytShow = 1;
  record.intGridRow = static_cast<int16_t>(row);
  const std::string type = TrimBlanks(cells.read(row, 1));
  const bool always_added = mode == kEditorVorCylinder || mode == kEditorVorWire;
  // Blanks are trimmed first and case counts: " add" gives 0, "Add" gives 1. An ILS wire has a
  // coordinate in column 1 and so gets 1 here; CloseUpSceneItems clears it later.
  record.dblSubtract = (!type.empty() && type[0] == 'a') || always_added ? 0 : 1;
  if (navaid_type != kVorNavaid)
    record.dblMaterial = ScatMaterialIndex(cells.read(row, 3)).value_or(0);

  switch (mode) {
  case kEditorIlsPlate:
    // For other navaid types the coordinates stay 0, and the distance below is then that of the
    // origin from the eye.
    if (IsIlsGeometryNavaid(navaid_type)) {
      record.dblX1 = value(4);
      record.dblY1 = value(5);
      record.dblX2 = value(6);
      record.dblY2 = value(7);
      record.dblBase = value(8);
      record.dblHeight = value(9);
      record.dblTilt = value(10);
    }
    record.dblBottom = record.dblBase;
    // A plate from (0, 0) to (60, 80) seen from (0, -500) has its midpoint at (30, 40), so the
    // distance is sqrt(30² + 540²), about 540.8.
    record.dblEyeDistance = std::sqrt(std::pow((record.dblX1 + record.dblX2) / 2 - eye.x, 2) +
                                      std::pow((record.dblY1 + record.dblY2) / 2 - eye.y, 2));
    break;
  case kEditorIlsWire:
    record.dblX1 = value(1);
    record.dblY1 = value(2);
    record.dblHeight = value(3);
    record.dblX2 = value(4);
    record.dblY2 = value(5);
    record.dblHeight2 = value(6);
    break;
  case kEditorVorPlate:
    record.dblX1 = value(3);
    record.dblY1 = value(4);
    record.dblX2 = value(5);
    record.dblY2 = value(6);
    // Column 7 is skipped because it holds the "Gnd Plane" text, not a number.
    record.dblGroundElev = value(8);
    record.dblBase = value(9);
    record.dblHeight = value(10);
    record.dblTilt = value(11);
    record.dblBottom = record.dblGroundElev + record.dblBase;
    break;
  case kEditorVorCylinder:
    record.dblX1 = value(2);
    record.dblY1 = value(3);
    // The table holds the diameter: 40 gives a radius of 20.
    record.dblRadius = value(4) / 2;
    record.dblGroundElev = value(6);
    record.dblBase = value(7);
    record.dblHeight = value(8);
    record.dblRotation = value(9);
    record.dblSectorStart = value(11);
    record.dblSectorEnd = value(12);
    record.dblBottom = record.dblGroundElev + record.dblBase;
    break;
  case kEditorVorWire:
    record.dblX1 = value(1);
    record.dblY1 = value(2);
    record.dblX2 = value(3);
    record.dblY2 = value(4);
    record.dblBase = value(5);
    record.dblHeight = value(6);
    record.dblHeight2 = value(7);
    record.dblBottom = record.dblBase;
    break;
  default:
    break;
  }
  return record;
}

void WidenCloseUpExtents(CloseUpExtents& extents, const CloseUpRowRecord& record) {
  // Two separate tests, because the first value must replace both start values: 200 becomes the
  // minimum and the maximum. With an else, the minimum could stay at 9999999.
  const auto widen = [](double& low, double& high, double value) {
    if (value > high)
      high = value;
    if (value < low)
      low = value;
  };
  const auto raise = [](double& high, double value) {
    if (value > high)
      high = value;
  };
  const auto lower = [](double& low, double value) {
    if (value < low)
      low = value;
  };
  // A cylinder's second point stays at 0, so widening with it would pull the box to the origin.
  if (record.bytKind == kEditorVorCylinder) {
    raise(extents.dblMaxX, record.dblX1 + record.dblRadius);
    lower(extents.dblMinX, record.dblX1 - record.dblRadius);
    raise(extents.dblMaxY, record.dblY1 + record.dblRadius);
    lower(extents.dblMinY, record.dblY1 - record.dblRadius);
  } else {
    widen(extents.dblMinX, extents.dblMaxX, record.dblX1);
    widen(extents.dblMinX, extents.dblMaxX, record.dblX2);
    widen(extents.dblMinY, extents.dblMaxY, record.dblY1);
    widen(extents.dblMinY, extents.dblMaxY, record.dblY2);
  }
  raise(extents.dblMaxTop, record.dblBase + record.dblHeight);
}

CloseUpRows ReadCloseUpRows(uint8_t mode, uint8_t navaid_type, uint8_t count,
                            const GridCellAccess& cells, CloseUpEye eye) {
  CloseUpRows rows;
  rows.records.reserve(count);
  // The int counter lets the loop end even for a count of 255.
  for (int row = 1; row <= count; ++row) {
    FillEmptyCloseUpCells(mode, navaid_type, row, cells);
    rows.records.push_back(ReadCloseUpRow(mode, navaid_type, row, cells, eye));
    WidenCloseUpExtents(rows.extents, rows.records.back());
  }
  // Equal keys need not keep table order: six VOR plates with rows 2 and 4 subtracted come out as
  // 3, 1, 5, 6, 2, 4.
  SortRecordArray(
      std::span<CloseUpRowRecord>(rows.records), count, 0,
      [](const CloseUpRowRecord& record) { return record.dblEyeDistance; },
      [](const CloseUpRowRecord& record) { return record.dblSubtract; });
  return rows;
}

} // namespace tessaly
