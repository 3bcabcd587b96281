/*
 * Fills the plan's outline store from the rows of the scatterer table. StartOutlineRebuild must
 * come first, because the rows only widen the box; then ReadScatRow finds and reads a row's file
 * and StoreRowOutlines appends its records, places them and grows the box. The caller keeps
 * previous_kind between rows, since an unknown type code inherits it. Lengths end up in display
 * units: card files are scaled here, VOR files already by their reader.
 */
#include "views/outline_gathering.h"

#include <cmath>
#include <filesystem>

#include "common/file_resolver.h"
#include "common/geometry.h"
#include "common/number_text.h"
#include "common/text_basics.h"
#include "scenario/files/vor_scatterer_centre.h"

namespace tessaly {

namespace {

constexpr double kDegreesPerRadian = 57.29577951308238;
constexpr double kRadiansPerDegree = 0.017453292519943278;

double CellNumber(const std::string& cell) {
  const std::string text = TrimBlanks(cell);
  return text.empty() ? 0 : ReadLocaleNumber(text);
}

// A point of the file (display units) turned about the reference point by the row's angle
// and moved by the turned reference offset.
void TurnPoint(double& x, double& y, const PlanPoint& reference, const PlanPoint& turned,
               double angle_deg) {
  // The point is turned in polar form about the reference. With reference (0, 50) and 90 degrees,
  // (0, 0) lies 50 away at -90 degrees, turns to 0 degrees and becomes (50, 0) before the turned
  // offset is added.
  const double u = x - reference.x;
  const double v = y - reference.y;
  double alpha_deg = 0;
  if (u == 0 && v == 0)
    alpha_deg = 0;
  else if (u == 0)
    alpha_deg = v > 0 ? 90 : -90;
  else
    alpha_deg = AngleOfVector(v, u) * kDegreesPerRadian;
  alpha_deg += angle_deg;
  const double rho = std::sqrt(u * u + v * v);
  x = rho * std::cos(alpha_deg * kRadiansPerDegree) + turned.x;
  y = rho * std::sin(alpha_deg * kRadiansPerDegree) + turned.y;
}

void Widen(udtOutlineStore& store, double x, double y) {
  // Maxima are rounded to float before comparing because they are stored as floats; the minima
  // stay double. The four tests are independent, as the first point of a rebuild has to set both
  // ends.
  if (static_cast<float>(x) > store.sngMaxX)
    store.sngMaxX = static_cast<float>(x);
  if (x < store.dblMinX)
    store.dblMinX = x;
  if (static_cast<float>(y) > store.sngMaxY)
    store.sngMaxY = static_cast<float>(y);
  if (y < store.dblMinY)
    store.dblMinY = y;
}

// The point of the file's extent that the reference code names, in display units; the
// VOR centre reader also tells the kind by the file's extension.
PlanPoint ReferencePointOfFile(const GatherSettings& settings, const std::string& path,
                               uint8_t& kind, std::string& error) {
  // Code 0 is the file's own origin: the centre readers are not called, so kind and error stay as
  // they were.
  if (settings.reference_code == 0)
    return {0, 0};
  double centre_x = 0, centre_y = 0;
  double x_max = 0, x_min = 0, y_max = 0, y_min = 0;
  if (IsVorFamily(settings.scenario.NavaidType))
    error = GetScttererCenterVOR(path, centre_x, centre_y, kind, &x_max, &x_min, &y_max, &y_min);
  else
    GetScattererCenter(path, centre_x, centre_y, x_max, x_min, y_max, y_min, settings.scenario);
  const PlanExtent extent{x_min, centre_x, x_max, y_min, centre_y, y_max};
  // ReferencePointOf takes the code shifted up one bit, as in the stored bits that ReferenceCodeOf
  // halves.
  const PlanPoint point = ReferencePointOf(settings.reference_code * 2, extent);
  return {point.x / settings.feet_per_unit, point.y / settings.feet_per_unit};
}

} // namespace

bool IsVorFamily(uint8_t navaid_type) {
  // Values other than these three, unknown ones included, count as VOR family.
  return navaid_type != 0 && navaid_type != 1 && navaid_type != 4;
}

ScatKindChoice ScatKindOfCode(const std::string& code, uint8_t previous_kind) {
  struct Entry {
    const char* code;
    uint8_t kind;
    const char* extension;
  };
  static constexpr Entry kEntries[] = {
      {"P", kOutlineIlsPlate, ".PSC"},  {"SP", kOutlineIlsPlate, ".PSC"},
      {"IP", kOutlineIlsPlate, ".PSC"}, {"W", kOutlineIlsWire, ".WSC"},
      {"SW", kOutlineIlsWire, ".WSC"},  {"IW", kOutlineIlsWire, ".WSC"},
      {"VP", kOutlineVorPlate, ".PSC"}, {"VC", kOutlineVorCylinder, ".CSC"},
      {"VW", kOutlineVorWire, ".WSC"},
  };
  const std::string trimmed = TrimBlanks(code);
  for (const Entry& entry : kEntries)
    if (trimmed == entry.code)
      return {entry.kind, entry.extension};
  // Matching is exact in case, so "sp" lands here and later turns the name BLDG into BLDGsp, with
  // no dot.
  return {previous_kind, trimmed};
}

std::string ScatFilePathOf(const std::string& folder, const std::string& name,
                           const std::string& extension) {
  std::string file = TrimBlanks(name);
  const std::string upper = UpperCase1252(file);
  const std::string upper_extension = UpperCase1252(extension);
  // The length test comes first: without it the unsigned subtraction would wrap for a name shorter
  // than the extension.
  const bool has_extension = upper.size() >= upper_extension.size() &&
                             upper.compare(upper.size() - upper_extension.size(),
                                           upper_extension.size(), upper_extension) == 0;
  if (!has_extension)
    file += extension;
  return ResolveInFolder(folder, file).string();
}

RowPlacement ReadRowPlacement(const ScatRowCells& cells, bool vor_family) {
  RowPlacement row;
  // Neither trimmed nor case-folded: "x" or " X" leaves the row unused.
  row.use = cells.use == "X" ? 1 : 0;
  const double first = CellNumber(cells.first);
  const double second = CellNumber(cells.second);
  row.x = vor_family ? second : first;
  row.y = vor_family ? first : second;
  row.z = CellNumber(cells.z_offset);
  row.angle_deg = CellNumber(cells.angle);
  return row;
}

void PlaceOutline(udtScatOutline& record, uint8_t kind, const RowPlacement& row,
                  const PlanPoint& reference, bool vor_family, double feet_per_unit) {
  record.bytKind = kind;
  record.bytUse = row.use;
  record.dblOffsetZ = row.z;
  record.dblAngle = row.angle_deg;
  // The turned offset is subtracted from the offset here and added back by TurnPoint, so it
  // cancels in offset plus point, and the reference point lands on row.x, row.y.
  const PlanPoint turned = reference.x == 0 && reference.y == 0
                               ? PlanPoint{0, 0}
                               : TurnedReferenceOffset(reference, -row.angle_deg);
  record.dblOffsetX = row.x - turned.x;
  record.dblOffsetY = row.y - turned.y;
  // In an ILS scenario a cylinder gets its offsets but keeps its points and sector as read.
  if (kind == kOutlineVorCylinder && !vor_family)
    return;
  const double scale = vor_family ? 1 : 1 / feet_per_unit;
  record.dblX1 *= scale;
  record.dblY1 *= scale;
  record.dblX2 *= scale;
  record.dblY2 *= scale;
  TurnPoint(record.dblX1, record.dblY1, reference, turned, row.angle_deg);
  TurnPoint(record.dblX2, record.dblY2, reference, turned, row.angle_deg);
  if (kind == kOutlineVorCylinder) {
    // The sector end is needed before it is overwritten. Rotation 10, sector 0 to 90 and row angle
    // 30 give a turn of -10 and a sector from 20 to 110. Rotation is replaced too, so a record
    // must be placed only once.
    const double turn = 90 - (record.dblSectorEnd + record.dblRotation);
    const double start = record.dblSectorStart;
    const double end = record.dblSectorEnd;
    record.dblRotation = turn;
    record.dblSectorStart = turn + start + row.angle_deg;
    record.dblSectorEnd = end + turn + row.angle_deg;
  }
}

void GrowOutlineBox(udtOutlineStore& store, const udtScatOutline& record) {
  if (record.bytKind == kOutlineVorCylinder) {
    const double x = record.dblOffsetX + record.dblX1;
    const double y = record.dblY1 + record.dblOffsetY;
    Widen(store, x + record.dblRadius, y + record.dblRadius);
    Widen(store, x - record.dblRadius, y - record.dblRadius);
    return;
  }
  Widen(store, record.dblOffsetX + record.dblX1, record.dblOffsetY + record.dblY1);
  Widen(store, record.dblOffsetX + record.dblX2, record.dblOffsetY + record.dblY2);
}

void StartOutlineRebuild(udtOutlineStore& store) {
  store.udtOutlines.clear();
  store.bytOutlineRow.clear();
  store.dblMinX = store.dblMinY = 99999;
  store.sngMaxX = store.sngMaxY = -99999;
}

void EmptyOutlineStore(udtOutlineStore& store, double course_array_x) {
  store.udtOutlines.clear();
  store.bytOutlineRow.clear();
  if (course_array_x >= 0) {
    store.dblMinX = -100;
    store.sngMaxX = 100;
  } else {
    store.dblMinX = course_array_x;
    store.sngMaxX = 0;
  }
}

int ReferenceCodeOf(int16_t scat_ref_bits) { return (scat_ref_bits / 2) & 15; }

RowGathering ReadScatRow(const GatherSettings& settings, const ScatRowCells& cells,
                         uint8_t& previous_kind) {
  RowGathering gathered;
  const ScatKindChoice choice = ScatKindOfCode(cells.kind, previous_kind);
  // Stored even if the file turns out missing, so the next row can inherit it.
  previous_kind = choice.kind;
  gathered.kind = choice.kind;
  gathered.path = ScatFilePathOf(settings.scat_dir, cells.name, choice.extension);
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(gathered.path, ignored))
    return gathered;
  gathered.found = true;
  // Must run before the records are read: the VOR centre reader can change the kind, which then
  // selects how GetScttererPositions parses the file.
  gathered.reference =
      ReferencePointOfFile(settings, gathered.path, gathered.kind, gathered.centre_error);
  previous_kind = gathered.kind;
  const OutlineUnits units{settings.feet_per_unit, settings.scenario.NavaidFrequencyMHz};
  gathered.read = GetScttererPositions(gathered.path, gathered.kind, units);
  return gathered;
}

void StoreRowOutlines(const GatherSettings& settings, int16_t row, const ScatRowCells& cells,
                      const RowGathering& gathered, udtOutlineStore& store) {
  const std::vector<udtScatOutline>& records = gathered.read.records;
  // Returning before the cells are read means a bad number in such a row raises nothing.
  if (records.empty())
    return;
  const std::size_t first = store.udtOutlines.size();
  store.udtOutlines.insert(store.udtOutlines.end(), records.begin(), records.end());
  // One row entry per record keeps this list parallel to the outlines, which drawing relies on.
  store.bytOutlineRow.insert(store.bytOutlineRow.end(), records.size(), row);
  const bool vor_family = IsVorFamily(settings.scenario.NavaidType);
  const RowPlacement placement = ReadRowPlacement(cells, vor_family);
  for (std::size_t k = first; k < store.udtOutlines.size(); ++k) {
    // Sets the record's kind, which GrowOutlineBox needs to tell a cylinder from a segment.
    PlaceOutline(store.udtOutlines[k], gathered.kind, placement, gathered.reference, vor_family,
                 settings.feet_per_unit);
    GrowOutlineBox(store, store.udtOutlines[k]);
  }
}

} // namespace tessaly
