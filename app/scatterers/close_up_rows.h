// The scatterer editor's close-up rows: each complete table row read once into a record
// that the plan and 3-D views draw from, the plan extents they span, the drawing order and
// the views' colour scheme. The views read no cell themselves, so a row the table shows
// half typed cannot reach them in another form.
#pragma once

#include <cstdint>
#include <vector>

#include "services/grid_calculator.h"

namespace tessaly {

// One table row prepared for the close-up views. Lengths in the table's unit as typed,
// angles in degrees as typed; a field the row's kind does not fill stays 0.
struct CloseUpRowRecord {
  uint8_t bytKind = 0;      // the editor mode of the row, 1 to 5
  double dblSubtract = 0;   // 1 subtracted plate, 0 added
  double dblMaterial = 0;   // material index 0 (steel) to 10 (soil)
  uint8_t bytShow = 0;      // 0 hides the row from the plan, 2 from the 3-D view
  int16_t intGridRow = 0;   // the table row it came from, 1 to 100
  double dblGroundElev = 0; // "Gnd Elev" of a VOR plate or cylinder
  double dblBase = 0;
  double dblHeight = 0;
  double dblHeight2 = 0;
  double dblTilt = 0;
  double dblBottom = 0;      // height of the scatterer's foot
  double dblEyeDistance = 0; // ILS plate: plan distance of its midpoint from the eye
  double dblRadius = 0;
  double dblRotation = 0;
  double dblSectorStart = 0;
  double dblSectorEnd = 0;
  double dblX1 = 0, dblY1 = 0; // point 1, or a cylinder's centre
  double dblX2 = 0, dblY2 = 0;
};

// The plan box of the rows and the highest top; the start values lose to any row.
struct CloseUpExtents {
  double dblMinX = 9999999;
  double dblMaxX = -9999999;
  double dblMinY = 9999999;
  double dblMaxY = -9999999;
  double dblMaxTop = 0;
};

// The five colours of the close-up (colour values 0x00BBGGRR; the runway's normal colour
// is the system's button face, a system colour value).
struct CloseUpColours {
  uint32_t lngBackColour = 0;
  uint32_t lngForeColour = 0;
  uint32_t lngAccentColour = 0;
  uint32_t lngGridColour = 0;
  uint32_t lngRunwayColour = 0;
};

constexpr uint32_t kSystemButtonFace = 0x8000000F;

CloseUpColours CloseUpColourScheme(uint8_t bytDarkOnWhite);

// The eye point of the 3-D view in plan units; the eye distances of ILS plates are
// measured from it.
struct CloseUpEye {
  double x = 0;
  double y = 0;
};

// Fills the empty value cells of `row` as the views need them: "0.0" in the locale's form,
// "yes" under "Gnd Plane". Only the layouts of the scenario's navaid family are filled (VOR
// layouts in a VOR scenario, ILS layouts otherwise); a TACAN table keeps its empty cells.
void FillEmptyCloseUpCells(uint8_t mode, uint8_t navaid_type, int row, const GridCellAccess& cells);

// The record of one table row (cells read as they stand; empty or non-numeric cells 0).
CloseUpRowRecord ReadCloseUpRow(uint8_t mode, uint8_t navaid_type, int row,
                                const GridCellAccess& cells, CloseUpEye eye);

// Widens the extents with one record: a cylinder with its radius, other kinds with both
// end points. Strict comparisons: every record counts, a row of zeros too.
void WidenCloseUpExtents(CloseUpExtents& extents, const CloseUpRowRecord& record);

struct CloseUpRows {
  std::vector<CloseUpRowRecord> records; // in drawing order
  CloseUpExtents extents;
};

// The whole pre-pass over rows 1 to `count`: empty cells filled, rows read, extents taken,
// then the records sorted into drawing order (added rows farthest from the eye first,
// subtracted rows after them).
CloseUpRows ReadCloseUpRows(uint8_t mode, uint8_t navaid_type, uint8_t count,
                            const GridCellAccess& cells, CloseUpEye eye);

} // namespace tessaly
