// The scatterer editor's geometry on marked table rows: mirror, swap end points, turn,
// move and thicken plates. Every routine works on the cell texts alone, in the user
// locale's number form, and leaves a row as it is when a coordinate it needs is empty or
// no number, naming that row so the user can correct it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "scatterers/scat_row_transforms.h"
#include "services/grid_calculator.h"

namespace tessaly {

// The table holds scatterers in rows 1 to 100.
inline constexpr int kEditorLastScatRow = 100;

// The complete marked rows: from the smaller to the larger of Row and RowSel, cut to the
// `complete` leading rows whose key cells hold numbers; nothing when the first marked row
// lies below them.
std::optional<ScatRowRange> CompleteMarkedRows(const GridSelection& selection, int complete);

// The X1, Y1, X2, Y2 columns of the plate end points.
struct EndPointColumns {
  int x1 = 4;
  int y1 = 5;
  int x2 = 6;
  int y2 = 7;
};

// The end-point columns by navaid: VOR and TACAN scenarios keep plates in the VOR layout,
// every other navaid in the ILS layout.
EndPointColumns NavaidEndPointColumns(int navaid_type);
// Translate's Z: "Base El" of an ILS plate, "Gnd Elev" of a VOR plate.
inline constexpr int kTranslateZColumn = 8;

// Why a command that writes plate end points may not run on the editor's table: the
// columns it would write hold heights or diameters there. Empty when it may run.
std::string EndPointRefusal(const char* command, uint8_t editor_mode, int navaid_type);
// Add Width writes the ILS plate columns and copies whole rows: only that layout takes it.
std::string AddWidthRefusal(uint8_t editor_mode);

// What a command did: the rows it had to leave and why, and whether any cell changed.
struct RowEdit {
  std::vector<int> unchanged;
  bool changed = false;
  std::string reason = "a coordinate cell is empty or not a number";
};

// The notice naming the rows left as they were; empty when there are none.
std::string UnchangedEditorRowsNotice(const RowEdit& edit);

// Mirrors the ILS plates of the range about the X axis and reverses their end points.
// Rows with an empty "Type" are passed over.
RowEdit FlipPlateRows(const GridCellAccess& cells, ScatRowRange range);

// Turns the ILS plates of the range half round about the middle of the runway (-L/2, 0),
// L in feet, each row taking L in its own "Units". A row whose unit is none of feet,
// metres, inches or wavelengths is left as it is (an empty cell is feet).
RowEdit SysFlipPlateRows(const GridCellAccess& cells, ScatRowRange range, double runway_ft,
                         float frequency_mhz);
// The runway length box in feet: metres and nautical miles converted, any other display
// unit taken as feet; nothing when the box is empty, 0 or no number.
std::optional<double> SysFlipRunwayFeet(const std::string& box_text, uint8_t dist_units);

// Exchanges the two end points of each row of the range as copied text, in the columns of
// `editor_mode`; a cylinder has no end points and stays as it is.
RowEdit ReversePlateRows(const GridCellAccess& cells, ScatRowRange range, uint8_t editor_mode);

// Gives every plate of a complex face its back side: rows 1 to the last with a "Type"
// are copied below the last, end points swapped. Refused when the copies would not fit
// in the table.
struct BackSideEdit {
  RowEdit edit;
  std::string refusal; // empty when the rows were written
};
BackSideEdit AddBackSideRows(const GridCellAccess& cells);

// Rotation about the centre of the rows' end-point box, or about the origin: positive
// angles clockwise. A zero angle about the origin changes nothing.
RowEdit RotatePlateRows(const GridCellAccess& cells, ScatRowRange range, EndPointColumns columns,
                        float angle_deg, bool about_origin);

// The rotation dialog's answer: "T" and the angle for a turn about the threshold, the
// angle alone about the rows' centre; nothing when it holds no angle.
struct RotationAnswer {
  float angle_deg = 0;
  bool about_origin = false;
};
std::optional<RotationAnswer> ReadRotationAnswer(const std::string& answer);

// Shift by (dX, dY), then turn about the origin, positive counter-clockwise; rows with an
// empty "Type" are passed over.
RowEdit MoveAndRotatePlateRows(const GridCellAccess& cells, ScatRowRange range,
                               EndPointColumns columns, double dx, double dy, double rotation_deg);

// Translate kinds: 1 X, 2 Y, 3 Z by `shift`; 4 to the X mid, 5 to the Y mid, 6 both.
RowEdit TranslatePlateRows(const GridCellAccess& cells, ScatRowRange range, EndPointColumns columns,
                           int kind, float shift);

// The three new plates per marked ILS plate that give it a depth of `width` on its +Y side
// ("Back", "Side1", "Side2"; the back alone when the width is 0), written from row
// `complete` + 1 on. Refused when they would pass row 100 or cover rows in use.
struct AddWidthEdit {
  RowEdit edit;
  std::string refusal;
};
AddWidthEdit AddPlateWidth(const GridCellAccess& cells, ScatRowRange range, int complete,
                           float width, int last_col);

// Widens [minimum, maximum] to take `value`.
void UpdateMinMax(float value, float& minimum, float& maximum);

} // namespace tessaly
