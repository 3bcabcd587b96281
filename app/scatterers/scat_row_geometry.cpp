/*
 * Edits plate end points and their companion cells directly in the scatterer table, reading and
 * writing cell text through GridCellAccess. A caller turns the grid selection into a row range,
 * asks the refusal functions whether the table layout suits the command, runs the edit and shows
 * the notice built from its RowEdit. Commands that work in doubles write two decimals, while those
 * that work in singles write the general number form. A row whose numbers do not read is listed as
 * unchanged and the remaining rows are still edited. The commands that append rows check the space
 * they need before the first write, so a refusal leaves the table as it was.
 */
#include "scatterers/scat_row_geometry.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <utility>

#include "common/geometry.h"
#include "common/number_text.h"
#include "common/text_basics.h"
#include "scatterers/scat_editor_modes.h"
#include "services/entry_numbers.h"

namespace tessaly {
namespace {

constexpr double kDegreesPerRadian = 57.29577951308238;
constexpr double kRadiansPerDegree = 0.017453292519943278;
constexpr double kFeetPerMetre = 3.280839895013123;
// The rounded mile of 6076 ft, not the exact 6076.115; a runway of 2 nautical miles becomes 12152
// ft.
constexpr double kFeetPerNauticalMile = 6076;
constexpr double kLightFeetPerSecond = 983571056.4304461;
constexpr int kUnitsColumn = 2;

// Blanks alone count as empty. Flip, system flip, reverse, back side and move-and-rotate pass over
// such rows silently; the commands that use ReadRange, and AddPlateWidth, do not make this test
// and list a blank row as unchanged.
bool TypeEmpty(const GridCellAccess& cells, int row) {
  return TrimBlanks(cells.read(row, 1)).empty();
}

std::optional<double> CellDouble(const GridCellAccess& cells, int row, int col) {
  return TryReadLocaleNumber(cells.read(row, col));
}

// The range test comes before the cast because converting a double beyond the range of float is
// undefined in C++.
std::optional<float> CellSingle(const GridCellAccess& cells, int row, int col) {
  const auto value = CellDouble(cells, row, col);
  if (!value || std::fabs(*value) > FLT_MAX)
    return std::nullopt;
  return static_cast<float>(*value);
}

// A value that rounds to zero is written without a minus: a mirrored 0 reads "0.00".
std::string TwoDecimals(double value) {
  return FormatWithPattern(std::fabs(value) < 0.005 ? 0.0 : value, "####0.00");
}

// Negative zero compares equal to 0, so it too is replaced by plain zero and no "-0" reaches a
// cell.
std::string GeneralSingle(float value) { return WriteGeneralSingle(value == 0 ? 0.0f : value); }

template <typename T> struct EndPoints { T x1, y1, x2, y2; };

// All four cells must read or the row yields nothing, so a command never writes a half-converted
// plate.
std::optional<EndPoints<double>> ReadDoubles(const GridCellAccess& cells, int row,
                                             EndPointColumns c) {
  const auto x1 = CellDouble(cells, row, c.x1);
  const auto y1 = CellDouble(cells, row, c.y1);
  const auto x2 = CellDouble(cells, row, c.x2);
  const auto y2 = CellDouble(cells, row, c.y2);
  if (!x1 || !y1 || !x2 || !y2)
    return std::nullopt;
  return EndPoints<double>{*x1, *y1, *x2, *y2};
}

std::optional<EndPoints<float>> ReadSingles(const GridCellAccess& cells, int row,
                                            EndPointColumns c) {
  const auto x1 = CellSingle(cells, row, c.x1);
  const auto y1 = CellSingle(cells, row, c.y1);
  const auto x2 = CellSingle(cells, row, c.x2);
  const auto y2 = CellSingle(cells, row, c.y2);
  if (!x1 || !y1 || !x2 || !y2)
    return std::nullopt;
  return EndPoints<float>{*x1, *y1, *x2, *y2};
}

// The caller must have read all it needs from these four cells first, since their old text is lost
// here.
void WriteSingles(const GridCellAccess& cells, int row, EndPointColumns c,
                  const EndPoints<float>& p) {
  cells.write(row, c.x1, GeneralSingle(p.x1));
  cells.write(row, c.y1, GeneralSingle(p.y1));
  cells.write(row, c.x2, GeneralSingle(p.x2));
  cells.write(row, c.y2, GeneralSingle(p.y2));
}

// The middle of the box around every end point of the rows that read.
struct Centre {
  float x = 0;
  float y = 0;
};
// This is the middle of the extremes, not the mean: plates (0,0)-(10,0) and (0,4)-(2,4) give
// (5,2), although their x values average 3. The starting limits are opposite in sign, so an empty
// list would give (0,0).
Centre CentreOf(const std::vector<EndPoints<float>>& rows) {
  float x_min = 999999, x_max = -999999, y_min = 999999, y_max = -999999;
  for (const EndPoints<float>& p : rows) {
    UpdateMinMax(p.x1, x_min, x_max);
    UpdateMinMax(p.x2, x_min, x_max);
    UpdateMinMax(p.y1, y_min, y_max);
    UpdateMinMax(p.y2, y_min, y_max);
  }
  return {(x_max + x_min) / 2, (y_max + y_min) / 2};
}

// The rows of the range whose end points read, and the others.
struct ReadRows {
  std::vector<std::pair<int, EndPoints<float>>> rows;
  std::vector<int> unreadable;
};
// Reads the whole range before anything is written, so that a centre taken from the result rests
// on the old positions of all the rows. The row number travels with its points because unreadable
// rows leave gaps.
ReadRows ReadRange(const GridCellAccess& cells, ScatRowRange range, EndPointColumns columns) {
  ReadRows read;
  for (int row = range.first; row <= range.last; ++row) {
    if (const auto points = ReadSingles(cells, row, columns))
      read.rows.emplace_back(row, *points);
    else
      read.unreadable.push_back(row);
  }
  return read;
}

std::vector<EndPoints<float>> PointsOf(const ReadRows& read) {
  std::vector<EndPoints<float>> points;
  for (const auto& [row, p] : read.rows)
    points.push_back(p);
  return points;
}

std::string LayoutName(uint8_t editor_mode) {
  switch (editor_mode) {
  case kEditorIlsPlate:
    return "ILS plate";
  case kEditorIlsWire:
    return "ILS wire";
  case kEditorVorPlate:
    return "VOR plate";
  case kEditorVorCylinder:
    return "VOR cylinder";
  case kEditorVorWire:
    return "VOR wire";
  default:
    return "this";
  }
}

bool IsVorFamily(int navaid_type) { return navaid_type == 2 || navaid_type == 3; }

// The row's runway length in its own unit; nothing for a unit the rows cannot hold.
std::optional<double> RunwayInRowUnit(const std::string& units, double runway_ft,
                                      float frequency_mhz) {
  const std::string text = TrimBlanks(units);
  // Only the first letter decides, in either case, and a blank cell means feet. The cast to
  // unsigned char is needed because toupper is undefined for negative char values.
  const char letter =
      text.empty() ? 'F' : static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  switch (letter) {
  case 'F':
    return runway_ft;
  case 'M':
    return runway_ft / kFeetPerMetre;
  case 'I':
    return runway_ft * 12;
  case 'W':
    // Written as a negated test so that NaN is turned away along with zero and negative
    // frequencies; the wavelength below divides by this value.
    if (!(frequency_mhz > 0))
      return std::nullopt;
    // The divisor is the wavelength in feet: at 100 MHz it is about 9.836 ft, so a 1000 ft runway
    // is about 101.67 wavelengths.
    return runway_ft / (kLightFeetPerSecond / (static_cast<double>(frequency_mhz) * 1000000));
  default:
    return std::nullopt;
  }
}

} // namespace

// The selection may have been dragged either way, and row 0 is kept out. Row 7 with row_sel 3 and
// complete 5 gives 3 to 5. A selection wholly on row 0 gives 1 to 0, an empty range over which the
// row loops do nothing.
std::optional<ScatRowRange> CompleteMarkedRows(const GridSelection& selection, int complete) {
  const int first = std::max(1, std::min(selection.row, selection.row_sel));
  const int last = std::max(selection.row, selection.row_sel);
  if (complete < first)
    return std::nullopt;
  return ScatRowRange{first, std::min(complete, last)};
}

EndPointColumns NavaidEndPointColumns(int navaid_type) {
  if (IsVorFamily(navaid_type))
    return {3, 4, 5, 6};
  return {4, 5, 6, 7};
}

// An empty string means the command may go ahead. The layout is tested first, so the second
// message is reached only by a plate table whose family differs from the navaid's, such as ILS
// plates with navaid type 2.
std::string EndPointRefusal(const char* command, uint8_t editor_mode, int navaid_type) {
  const bool plate = editor_mode == kEditorIlsPlate || editor_mode == kEditorVorPlate;
  if (!plate)
    return std::string(command) + " works on plate end points; the " + LayoutName(editor_mode) +
           " table keeps heights and diameters in those columns. Nothing was changed.";
  if ((editor_mode == kEditorVorPlate) != IsVorFamily(navaid_type))
    return std::string(command) + " works on the plate columns of the scenario's navaid; the " +
           LayoutName(editor_mode) +
           " table does not belong to this scenario's navaid. Nothing was changed.";
  return {};
}

std::string AddWidthRefusal(uint8_t editor_mode) {
  if (editor_mode == kEditorIlsPlate)
    return {};
  return "Add Width works on ILS plates only; the " + LayoutName(editor_mode) +
         " table has other columns. Nothing was changed.";
}

// Gives an empty string when no row was left out, so the caller can tell whether there is anything
// to show. The reason is the one the command left in the edit.
std::string UnchangedEditorRowsNotice(const RowEdit& edit) {
  if (edit.unchanged.empty())
    return {};
  std::string list;
  for (int row : edit.unchanged)
    list += (list.empty() ? "" : ", ") + std::to_string(row);
  return "These rows were left unchanged because " + edit.reason + ": " + list +
         ". Correct those cells and repeat the command for these rows.";
}

// Mirrors each plate across the x axis and exchanges its ends: (100,5)-(200,8) becomes
// (200,-8)-(100,-5). A mirror image alone would turn the reflecting side, which lies to the right
// of the run from end 1 to end 2, to the wrong face; the exchange puts it back.
RowEdit FlipPlateRows(const GridCellAccess& cells, ScatRowRange range) {
  RowEdit edit;
  const EndPointColumns c;
  for (int row = range.first; row <= range.last; ++row) {
    if (TypeEmpty(cells, row))
      continue;
    const auto p = ReadDoubles(cells, row, c);
    if (!p) {
      edit.unchanged.push_back(row);
      continue;
    }
    // Both x texts are fetched before the first write, which overwrites one of them. They move as
    // text, so x keeps its digits while y is rounded to two decimals.
    const std::string x1 = cells.read(row, c.x1);
    const std::string x2 = cells.read(row, c.x2);
    cells.write(row, c.x1, x2);
    cells.write(row, c.y1, TwoDecimals(-p->y2));
    cells.write(row, c.x2, x1);
    cells.write(row, c.y2, TwoDecimals(-p->y1));
    edit.changed = true;
  }
  return edit;
}

// The result is in feet whatever the box's unit: 1 is metres, 2 is nautical miles and other values
// are taken as feet. Nothing comes back when the text gives no length.
std::optional<double> SysFlipRunwayFeet(const std::string& box_text, uint8_t dist_units) {
  const auto length = FlipRunwayLength(box_text);
  if (!length)
    return std::nullopt;
  if (dist_units == 1)
    return *length * kFeetPerMetre;
  if (dist_units == 2)
    return *length * kFeetPerNauticalMile;
  return *length;
}

// Turns each plate half a turn about the point (-length/2, 0). With a length of 8000, the point
// (1000,50) goes to (-9000,-50), and a second run brings it back apart from rounding. A turn,
// unlike a mirror, keeps the reflecting side, so the ends are not exchanged here.
RowEdit SysFlipPlateRows(const GridCellAccess& cells, ScatRowRange range, double runway_ft,
                         float frequency_mhz) {
  RowEdit edit;
  edit.reason = "a coordinate cell is empty or not a number, or the Units cell is none of ft, "
                "m, in and wvl";
  const EndPointColumns c;
  for (int row = range.first; row <= range.last; ++row) {
    if (TypeEmpty(cells, row))
      continue;
    // Converted anew for each row, since rows may be in different units and the length is added to
    // coordinates in the row's own unit.
    const auto length = RunwayInRowUnit(cells.read(row, kUnitsColumn), runway_ft, frequency_mhz);
    const auto p = ReadDoubles(cells, row, c);
    if (!length || !p) {
      edit.unchanged.push_back(row);
      continue;
    }
    cells.write(row, c.x1, TwoDecimals(-(p->x1 + *length)));
    cells.write(row, c.y1, TwoDecimals(-p->y1));
    cells.write(row, c.x2, TwoDecimals(-(p->x2 + *length)));
    cells.write(row, c.y2, TwoDecimals(-p->y2));
    edit.changed = true;
  }
  return edit;
}

// Exchanges the two ends as cell text, without reading numbers, so nothing is rounded and no row
// is reported as unreadable. A layout without pairs, such as the VOR cylinder, comes back with
// changed not set by this function.
RowEdit ReversePlateRows(const GridCellAccess& cells, ScatRowRange range, uint8_t editor_mode) {
  // The cells of end point 1 and their partners of end point 2.
  std::vector<std::pair<int, int>> swaps;
  switch (editor_mode) {
  case kEditorIlsPlate:
    swaps = {{4, 6}, {5, 7}};
    break;
  case kEditorVorPlate:
    swaps = {{3, 5}, {4, 6}};
    break;
  case kEditorVorWire:
    swaps = {{1, 3}, {2, 4}, {6, 7}};
    break;
  case kEditorIlsWire:
    swaps = {{1, 4}, {2, 5}, {3, 6}};
    break;
  default:
    break;
  }
  RowEdit edit;
  if (swaps.empty())
    return edit;
  for (int row = range.first; row <= range.last; ++row) {
    if (TypeEmpty(cells, row))
      continue;
    for (const auto& [one, two] : swaps) {
      const std::string first = cells.read(row, one);
      cells.write(row, one, cells.read(row, two));
      cells.write(row, two, first);
    }
    edit.changed = true;
  }
  return edit;
}

// Works on the whole table, not on a selection. Each back side goes to its source row plus the
// last used row: with 3 as the last, row 1 pairs with row 4 and row 3 with row 6. A gap in the
// first block is therefore repeated in the second.
BackSideEdit AddBackSideRows(const GridCellAccess& cells) {
  BackSideEdit result;
  int last = 0;
  for (int row = 1; row <= kEditorLastScatRow; ++row)
    if (!TypeEmpty(cells, row))
      last = row;
  if (last == 0)
    return result;
  // Tested before any write, on the last used row and not on the number of filled rows, because
  // gaps take up room in the second block too.
  if (2 * last > kEditorLastScatRow) {
    result.refusal = "Rev Side needs " + std::to_string(2 * last) + " rows for " +
                     std::to_string(last) + " rows of plates and their back sides, but the " +
                     "table holds " + std::to_string(kEditorLastScatRow) + ". Nothing was written.";
    return result;
  }
  const EndPointColumns c;
  for (int row = 1; row <= last; ++row) {
    if (TypeEmpty(cells, row))
      continue;
    const auto p = ReadSingles(cells, row, c);
    if (!p) {
      result.edit.unchanged.push_back(row);
      continue;
    }
    const int back = row + last;
    // The end point cells are left out of this copy; WriteSingles fills them with the ends
    // exchanged, which makes the new plate reflect from the other face.
    for (int col : {1, 2, 3, 8, 9, 10})
      cells.write(back, col, cells.read(row, col));
    WriteSingles(cells, back, c, {p->x2, p->y2, p->x1, p->y1});
    result.edit.changed = true;
  }
  if (!result.edit.unchanged.empty())
    result.edit.reason = "a coordinate cell is empty or not a number (their back sides were not "
                         "written)";
  return result;
}

// The two tests are independent on purpose: the first value must be able to replace both starting
// limits. With an else, a single value would set the maximum and leave the minimum at its start.
void UpdateMinMax(float value, float& minimum, float& maximum) {
  if (value > maximum)
    maximum = value;
  if (value < minimum)
    minimum = value;
}

// A leading capital T asks for a turn about the origin and is removed before the number is read:
// "T30" is 30 degrees about (0,0). Text that is no number, or one too large for a single, gives
// nothing.
std::optional<RotationAnswer> ReadRotationAnswer(const std::string& answer) {
  std::string text = TrimBlanks(answer);
  RotationAnswer read;
  if (!text.empty() && text.front() == 'T') {
    read.about_origin = true;
    text.erase(0, 1);
  }
  const auto angle = TryReadLocaleNumber(text);
  if (!angle || std::fabs(*angle) > FLT_MAX)
    return std::nullopt;
  read.angle_deg = static_cast<float>(*angle);
  return read;
}

// A positive angle is subtracted from each point's direction, so with x to the right and y up the
// turn is clockwise: (10,0) turned by 90 about the origin becomes (0,-10). Unreadable rows are
// reported even when the angle is 0, and they take no part in the centre.
RowEdit RotatePlateRows(const GridCellAccess& cells, ScatRowRange range, EndPointColumns columns,
                        float angle_deg, bool about_origin) {
  const ReadRows read = ReadRange(cells, range, columns);
  RowEdit edit;
  edit.unchanged = read.unreadable;
  if (read.rows.empty())
    return edit;
  // A turn by nothing leaves the rows as they are, not as the formulas would give them back.
  if (angle_deg == 0)
    return edit;
  const Centre centre = about_origin ? Centre{} : CentreOf(PointsOf(read));
  // What single precision leaves of a 0: a result within the rounding of the point's distance
  // from the centre, and of the centre, is 0 (cos 90 degrees is not 0 in floating point).
  const auto without_noise = [](double value, double scale) {
    return static_cast<float>(std::fabs(value) <= 1e-6 * scale ? 0.0 : value);
  };
  // The angle and the distance stay in double precision up to the written single: held as
  // singles they leave rounding in the last digit (6 turned about the threshold came back
  // 6.000001, -10 as -9.999999).
  const auto turn = [&](float x, float y, float& x_out, float& y_out) {
    const double dx = static_cast<double>(x) - centre.x;
    const double dy = static_cast<double>(y) - centre.y;
    const double a = AngleOfVector(dy, dx) * kDegreesPerRadian - angle_deg;
    const double r = std::sqrt(dx * dx + dy * dy);
    // For a point 10 from a centre at 0 the limit is 1e-5, so 10 times the cosine of -90 degrees,
    // about 6e-16, is written as 0. The centre belongs in the scale because adding it brings
    // rounding of its own size.
    x_out = without_noise(r * std::cos(a * kRadiansPerDegree) + centre.x, r + std::fabs(centre.x));
    y_out = without_noise(centre.y + r * std::sin(a * kRadiansPerDegree), r + std::fabs(centre.y));
  };
  for (const auto& [row, p] : read.rows) {
    EndPoints<float> turned{};
    turn(p.x1, p.y1, turned.x1, turned.y1);
    turn(p.x2, p.y2, turned.x2, turned.y2);
    WriteSingles(cells, row, columns, turned);
    edit.changed = true;
  }
  return edit;
}

// The shift comes first and the turn is then about the origin of the shifted system, so swapping
// the two steps would give other positions. Each end keeps its shifted distance from that origin.
RowEdit MoveAndRotatePlateRows(const GridCellAccess& cells, ScatRowRange range,
                               EndPointColumns columns, double dx, double dy, double rotation_deg) {
  RowEdit edit;
  const auto move = [&](double x_in, double y_in) {
    const double x = x_in + dx;
    const double y = y_in + dy;
    const double r = std::sqrt(x * x + y * y);
    double b = AngleOfDelta(y, x) * kDegreesPerRadian - rotation_deg;
    // A negative rotation can carry the angle past a full circle, as 300 - (-90) = 390, which
    // becomes 30. Sine and cosine repeat every 360 degrees, so the point is the same.
    if (b >= 360)
      b -= 360;
    // Sine gives x and cosine gives y, so b counts from the y axis: 0 yields (0,r) and 90 yields
    // (r,0).
    return std::pair{r * std::sin(b * kRadiansPerDegree), r * std::cos(b * kRadiansPerDegree)};
  };
  for (int row = range.first; row <= range.last; ++row) {
    if (TypeEmpty(cells, row))
      continue;
    const auto p = ReadDoubles(cells, row, columns);
    if (!p) {
      edit.unchanged.push_back(row);
      continue;
    }
    const auto [x1, y1] = move(p->x1, p->y1);
    const auto [x2, y2] = move(p->x2, p->y2);
    cells.write(row, columns.x1, TwoDecimals(x1));
    cells.write(row, columns.y1, TwoDecimals(y1));
    cells.write(row, columns.x2, TwoDecimals(x2));
    cells.write(row, columns.y2, TwoDecimals(y2));
    edit.changed = true;
  }
  return edit;
}

// Kinds 1, 2 and 3 add the shift to x, y or Z. Kinds 4, 5 and 6 ignore the shift and bring the
// middle of the rows to zero in x, in y or in both: x values from 10 to 30 have their middle at 20
// and end up from -10 to 10.
RowEdit TranslatePlateRows(const GridCellAccess& cells, ScatRowRange range, EndPointColumns columns,
                           int kind, float shift) {
  ReadRows read = ReadRange(cells, range, columns);
  // A Z shift needs the row's Z; the other kinds write back a Z only when it is a number.
  std::vector<std::optional<float>> z;
  for (auto it = read.rows.begin(); it != read.rows.end();) {
    const auto row_z = CellSingle(cells, it->first, kTranslateZColumn);
    if (kind == 3 && !row_z) {
      read.unreadable.push_back(it->first);
      // A rejected row leaves read.rows and gets no entry in z, which keeps the two lists in step
      // for the shared index below. It also stays out of the centre.
      it = read.rows.erase(it);
      continue;
    }
    z.push_back(row_z);
    ++it;
  }
  // Rows rejected for their Z were appended after those rejected for their end points, so the list
  // may run 5, 3 until it is sorted for the notice.
  std::sort(read.unreadable.begin(), read.unreadable.end());
  RowEdit edit;
  edit.unchanged = read.unreadable;
  if (read.rows.empty())
    return edit;
  const Centre mid = kind >= 4 ? CentreOf(PointsOf(read)) : Centre{};
  const float d = kind <= 3 ? shift : 0.0f;
  if (d == 0 && mid.x == 0 && mid.y == 0)
    return edit;
  const bool to_x_mid = kind == 4 || kind == 6;
  const bool to_y_mid = kind == 5 || kind == 6;
  for (std::size_t i = 0; i < read.rows.size(); ++i) {
    const auto& [row, p] = read.rows[i];
    EndPoints<float> moved = p;
    if (kind == 1) {
      moved.x1 += d;
      moved.x2 += d;
    } else if (kind == 2) {
      moved.y1 += d;
      moved.y2 += d;
    }
    if (to_x_mid) {
      moved.x1 -= mid.x;
      moved.x2 -= mid.x;
    }
    if (to_y_mid) {
      moved.y1 -= mid.y;
      moved.y2 -= mid.y;
    }
    WriteSingles(cells, row, columns, moved);
    if (z[i])
      cells.write(row, kTranslateZColumn, GeneralSingle(kind == 3 ? *z[i] + d : *z[i]));
    edit.changed = true;
  }
  return edit;
}

namespace {

// The shift from a plate to its back face: `width` to the left of its run from end 1 to
// end 2. Nothing for a plate whose two ends coincide, which has no side.
std::optional<std::pair<float, float>> BehindPlate(const EndPoints<float>& p, float width) {
  const double along_x = static_cast<double>(p.x2) - p.x1;
  const double along_y = static_cast<double>(p.y2) - p.y1;
  const double length = std::sqrt(along_x * along_x + along_y * along_y);
  if (length == 0)
    return std::nullopt;
  return std::pair{static_cast<float>(-along_y / length * width),
                   static_cast<float>(along_x / length * width)};
}

} // namespace

// Expects complete to be no less than range.last, as CompleteMarkedRows ensures, so that the new
// rows land below every source row and never overwrite one still to be read.
AddWidthEdit AddPlateWidth(const GridCellAccess& cells, ScatRowRange range, int complete,
                           float width, int last_col) {
  AddWidthEdit result;
  // The negated form refuses NaN as well as negative widths.
  if (!(width >= 0)) {
    result.refusal = "Enter Scatterer Width takes a width of 0 or more (the depth of the box "
                     "behind each plate). Nothing was written.";
    return result;
  }
  // At width 0 the two side faces would have no length, so only the back face is added.
  const int per_row = width != 0 ? 3 : 1;
  // Counts every row of the range, including any that later prove unreadable, so the space tested
  // is the most that can be used. With complete 5, range 2 to 3 and a width above 0, rows 6 to 11
  // must be free.
  const int needed_last = complete + per_row * (range.last - range.first + 1);
  const auto refuse = [&](const std::string& why) {
    result.refusal = "Add Width needs rows " + std::to_string(complete + 1) + " to " +
                     std::to_string(needed_last) + " for its " +
                     std::to_string(needed_last - complete) + " new plates, but " + why +
                     ". Nothing was written.";
  };
  if (needed_last > kEditorLastScatRow) {
    refuse("the table ends at row " + std::to_string(kEditorLastScatRow));
    return result;
  }
  for (int row = complete + 1; row <= needed_last; ++row)
    for (int col = 1; col <= last_col; ++col)
      if (!TrimBlanks(cells.read(row, col)).empty()) {
        refuse("row " + std::to_string(row) + " is in use");
        return result;
      }
  const EndPointColumns c;
  int next = complete + 1;
  // The order matters: the full copy comes first, then the end points and the suffixed last column
  // replace what it brought. The row counter moves only here, so a skipped plate leaves no gap
  // among the new rows.
  const auto add = [&](int source, const EndPoints<float>& p, const char* suffix) {
    for (int col = 0; col <= last_col; ++col)
      cells.write(next, col, cells.read(source, col));
    WriteSingles(cells, next, c, p);
    cells.write(next, last_col, cells.read(source, last_col) + suffix);
    ++next;
  };
  for (int row = range.first; row <= range.last; ++row) {
    const auto p = ReadSingles(cells, row, c);
    const auto behind = p ? BehindPlate(*p, width) : std::nullopt;
    if (!behind) {
      result.edit.unchanged.push_back(row);
      continue;
    }
    // The plate reflects on the right of its run from end 1 to end 2: the box stands on its
    // left, and each new face runs on round the box in the plate's own sense, so that it too
    // reflects outward.
    const float bx1 = p->x1 + behind->first;
    const float by1 = p->y1 + behind->second;
    const float bx2 = p->x2 + behind->first;
    const float by2 = p->y2 + behind->second;
    // For (0,0)-(10,0) and width 2 the faces are Back (10,2)-(0,2), Side1 (10,0)-(10,2) and Side2
    // (0,2)-(0,0). With the plate itself they close a counterclockwise loop, whose right-hand side
    // is the outside.
    add(row, {bx2, by2, bx1, by1}, "Back");
    if (width != 0) {
      add(row, {p->x2, p->y2, bx2, by2}, "Side1");
      add(row, {bx1, by1, p->x1, p->y1}, "Side2");
    }
    result.edit.changed = true;
  }
  if (!result.edit.unchanged.empty())
    result.edit.reason = "a coordinate cell is empty or not a number, or the plate has no length";
  return result;
}

} // namespace tessaly
