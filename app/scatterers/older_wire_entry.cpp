/*
 * Turns text typed into a cell of the wire table into stored cell text, and changes whole rows for
 * the table's tools. CommitWireEntry looks for markers in the typed text and sends it to degree
 * conversion, placement by heading, picture scaling or plain storage. Geographic and heading
 * entries also put the site boxes into the shared scenario, and the heading entry reads the runway
 * bearing and threshold from there. Numbers are read through CellNumber, and an operation that
 * lacks a number it needs gives up before it changes the coordinates. Data rows run from 1 to
 * kLastRow.
 */
#include "scatterers/older_wire_entry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/angles.h"
#include "common/geodesy.h"
#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/text_basics.h"
#include "common/units.h"
#include "services/entry_numbers.h"

namespace tessaly::older_wire {
namespace {

constexpr std::size_t kDegreeTextWidth = 10;
constexpr const char* kPlanFormat = "#####0.00";
constexpr const char* kToolFormat = "####0.00";

// Cuts characters off the end without rounding.
std::string CutToDegreeWidth(std::string text) {
  if (text.size() > kDegreeTextWidth)
    text.resize(kDegreeTextWidth);
  return text;
}

// Reads up to three parts as degrees, minutes and seconds: 77'30'36 is 77 + 30/60 + 36/3600 =
// 77.51. Text without the separator passes through, cut to width. The result is empty when a part
// is blank or no number, or when there are more than six parts; callers take that as a failed
// conversion.
std::string DegreesOfParts(const std::string& text, char separator) {
  if (text.find(separator) == std::string::npos)
    return CutToDegreeWidth(text);
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string::npos) {
      // A separator at the very end adds no part, so 77'30' has two parts just like 77'30. An
      // empty part elsewhere is kept and fails below.
      if (start < text.size())
        parts.push_back(text.substr(start));
      break;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  if (parts.size() > 6)
    return "";
  std::vector<double> numbers;
  for (const std::string& part : parts) {
    const std::optional<double> number = CellNumber(part);
    if (!number)
      return "";
    numbers.push_back(*number);
  }
  // Four to six numbers are no degree reading; the text goes back whole, not cut to width.
  if (numbers.size() >= 4)
    return text;
  // Missing minutes or seconds count as zero.
  numbers.resize(3, 0.0);
  // Minutes and seconds belong to the degree's side of zero: -77'30 is 77.5 degrees west.
  const double sign = TrimBlanks(parts.front()).rfind('-', 0) == 0 ? -1.0 : 1.0;
  // The sign is taken from the text because the number -0 compares equal to 0: -0'30 must give
  // -0.5, not 0.5.
  return CutToDegreeWidth(
      WriteGeneralNumber(numbers[0] + sign * (numbers[1] / 60 + numbers[2] / 3600)));
}

// Only capitals count; "w77" falls through to the other forms of entry.
bool BeginsWithHemisphere(const std::string& text) {
  return !text.empty() && std::string_view("WESN").find(text.front()) != std::string_view::npos;
}

// Takes off the one mark CommitWireEntry puts after converted degrees, which would otherwise keep
// CellNumber from reading the cell.
std::string WithoutMark(std::string text) {
  if (!text.empty() && text.back() == '\'')
    text.pop_back();
  return text;
}

// Holds both ends as numbers until everything is computed, so that the four plan cells are written
// together.
struct WireEnds {
  double x1, y1, x2, y2;
};

void WriteEnds(WireTable::value_type& cells, const WireEnds& ends) {
  cells[kX1] = FormatWithPattern(ends.x1, kPlanFormat);
  cells[kY1] = FormatWithPattern(ends.y1, kPlanFormat);
  cells[kX2] = FormatWithPattern(ends.x2, kPlanFormat);
  cells[kY2] = FormatWithPattern(ends.y2, kPlanFormat);
}

// A latitude in the X cell and a longitude in the Y cell become the plan offsets of the
// reference location seen from that point, in runway axes. Left as typed when any of the
// values is unknown.
void PlaceGeographicPoint(WireTable::value_type& cells, int y_col, const SiteBoxes& boxes,
                          SharedState& shared) {
  const std::optional<double> variation = CellNumber(boxes[9]);
  const std::optional<double> bearing = CellNumber(boxes[8]);
  const std::optional<double> ref_lat = CellNumber(boxes[6]);
  const std::optional<double> ref_lon = CellNumber(boxes[7]);
  // The X cell is taken to be the column just before the Y cell. The latitude must already be
  // there, since only an entry in a Y cell leads here.
  const std::optional<double> lat = CellNumber(WithoutMark(cells[y_col - 1]));
  const std::optional<double> lon = CellNumber(WithoutMark(cells[y_col]));
  if (!variation || !bearing || !ref_lat || !ref_lon || !lat || !lon)
    return;
  // The scenario is updated only once all six numbers are known, but it keeps them even if the
  // conversion below fails.
  ScenarioRecord& site = shared.udtScenario;
  site.MagneticVariationDeg = *variation;
  site.RunwayBearingDeg = *bearing;
  site.ReferenceLat = *ref_lat;
  site.ReferenceLon = *ref_lon;
  udtScatGeometry typed;
  typed.Latitude = *lat;
  typed.Longitude = *lon;
  udtScatGeometry reference;
  reference.Latitude = *ref_lat;
  reference.Longitude = *ref_lon;
  if (!LatLongToLocal(typed, reference))
    return;
  // Turns the azimuth into an angle from the runway: with bearing 90, azimuth 60 and range 1000,
  // the turn is 30 degrees, so X becomes about 866 and Y becomes 500.
  const double turn_rad = (*bearing - reference.CentreAzimuth) * kDegToRad;
  cells[y_col] = WriteGeneralNumber(reference.CentreRange * std::sin(turn_rad));
  cells[y_col - 1] = WriteGeneralNumber(reference.CentreRange * std::cos(turn_rad));
}

// "<h" typed into Y1: a wire of the length in X2 at heading h, centred on (X1, Y1) or,
// when Y1 already holds "<b", on the point at range X1 and bearing b from the reference
// location.
EntryOutcome PlaceWireByHeading(WireTable::value_type& cells, const std::string& text,
                                const SiteBoxes& boxes, SharedState& shared) {
  // Missing numbers end as Stays; a zero length or range ends as Moves with the cells untouched.
  const EntryOutcome stays{EntryEnd::Stays, kY1, false};
  const EntryOutcome moves_unwritten{EntryEnd::Moves, kY1, false};
  const std::optional<double> heading = CellNumber(TrimBlanks(text.substr(1)));
  const std::optional<double> length = CellNumber(cells[kX2]);
  // The typed text has not been stored yet, so the cell still holds the previous Y1, which decides
  // how the centre is found.
  const std::string old_y1 = cells[kY1];
  if (!heading || !length)
    return stays;
  WireEnds ends{};
  if (old_y1.rfind('<', 0) != 0) {
    const std::optional<double> xc = CellNumber(cells[kX1]);
    const std::optional<double> yc = CellNumber(old_y1);
    if (!xc || !yc)
      return stays;
    if (*length == 0)
      return moves_unwritten;
    // Half the length goes to each side of the centre. For centre (100, 200), length 50 and
    // heading 90, dx is 25 and dy is 0, so the ends are (125, 200) and (75, 200).
    const double dx = *length / 2 * std::sin(*heading * kDegToRad);
    const double dy = *length / 2 * std::cos(*heading * kDegToRad);
    ends = {*xc + dx, *yc + dy, *xc - dx, *yc - dy};
  } else {
    const std::optional<double> bearing = CellNumber(TrimBlanks(old_y1.substr(1)));
    const std::optional<double> range = CellNumber(cells[kX1]);
    const std::optional<double> ref_lat = CellNumber(boxes[6]);
    const std::optional<double> ref_lon = CellNumber(boxes[7]);
    if (!bearing || !range || !ref_lat || !ref_lon)
      return stays;
    if (*range == 0)
      return moves_unwritten;
    ScenarioRecord& site = shared.udtScenario;
    site.ReferenceLat = *ref_lat;
    site.ReferenceLon = *ref_lon;
    // Measures the heading from the other axis, so the cosine below gives the X part. Heading 120
    // gives -30, then 330; the wrap does not alter sine or cosine.
    double u = 90 - *heading;
    if (u < 0)
      u += 360;
    udtScatGeometry threshold;
    threshold.Latitude = site.ThresholdLat;
    threshold.Longitude = site.ThresholdLon;
    udtScatGeometry reference;
    reference.Latitude = *ref_lat;
    reference.Longitude = *ref_lon;
    if (!LatLongToLocal(threshold, reference))
      return stays;
    const double runway = site.RunwayBearingDeg;
    const double rho = reference.CentreRange;
    const double alpha_rad = (reference.CentreAzimuth - runway) * kDegToRad;
    const double beta_rad = (*bearing - runway) * kDegToRad;
    // Adds two legs in runway axes: threshold to reference location, then reference location to
    // wire centre. With runway 90, a reference at azimuth 90 and range 1000, and a centre at
    // bearing 180 and range 200, the centre is (1000, 200).
    const double cx = rho * std::cos(alpha_rad) + *range * std::cos(beta_rad);
    const double cy = rho * std::sin(alpha_rad) + *range * std::sin(beta_rad);
    const double dx = *length / 2 * std::cos(u * kDegToRad);
    const double dy = *length / 2 * std::sin(u * kDegToRad);
    ends = {cx + dx, cy + dy, cx - dx, cy - dy};
  }
  WriteEnds(cells, ends);
  return {EntryEnd::Moves, kY2, true};
}

// "12u": picture units, turned into feet by the scale boxes (box 11 feet per box 10 units).
EntryOutcome ScalePictureUnits(std::string& cell, const std::string& text, int col,
                               const SiteBoxes& boxes, SharedState& shared) {
  const std::optional<double> units = CellNumber(text.substr(0, text.size() - 1));
  const std::optional<double> picture_units = CellNumber(boxes[10]);
  const std::optional<double> feet = CellNumber(boxes[11]);
  if (!units || !picture_units || *picture_units == 0 || !feet)
    return {EntryEnd::KeepOpen, col, false};
  // With 4 in box 10 and 100 in box 11 a unit is 25 feet, so "12u" is stored as 300 feet. The
  // scale also stays in the shared settings.
  const double feet_per_unit = *feet / *picture_units;
  shared.udtIterSettings.dblUserUnitScale = feet_per_unit;
  cell = FormatWithPattern(*units * feet_per_unit, kPlanFormat);
  return {EntryEnd::Moves, col, true};
}

// A unit in the row is what opens it to the reverse and flip tools. The bounds are tested first
// because the row indexes the table.
bool IsToolRow(const WireTable& table, int row) {
  return row >= 1 && row <= kLastRow && !TrimBlanks(table[row][kUnits]).empty();
}

// Every listed cell of the row is empty or a number.
bool CellsKnown(const WireTable::value_type& cells, std::initializer_list<int> columns) {
  return std::all_of(columns.begin(), columns.end(), [&](int col) {
    return TrimBlanks(cells[col]).empty() || CellNumber(cells[col]).has_value();
  });
}

// The cell's number changed by `change`, written for the tools; an empty cell stays empty.
template <typename Change> void ChangeNumberCell(std::string& cell, Change change) {
  // Text that is no number is left alone too, so the flips check the row with CellsKnown first;
  // otherwise one end could change without the other.
  if (const std::optional<double> value = CellNumber(cell))
    cell = FormatWithPattern(change(*value), kToolFormat);
}

} // namespace

// Blank text and unreadable text both give no value. Callers that treat an empty cell differently
// must test for it themselves, as CopyPreviousWireEnd and CellsKnown do.
std::optional<double> CellNumber(std::string_view text) {
  const std::string trimmed = TrimBlanks(text);
  if (trimmed.empty())
    return std::nullopt;
  return TryReadLocaleNumber(trimmed);
}

std::string ConvertCell(const std::string& strdat) { return DegreesOfParts(strdat, '\''); }

// Drops the first character from the caller's own string, then splits at "-": "N40-30" leaves
// "40-30" and returns 40.5. The test for empty text matters because substr(1) throws on an empty
// string.
std::string ConvertCell2(std::string& strdat) {
  strdat = strdat.empty() ? std::string() : strdat.substr(1);
  return DegreesOfParts(strdat, '-');
}

// The order of the tests decides the meaning: a leading hemisphere letter wins over a mark, a mark
// over "<", and "<" over "u". An entry outside the data cells, or without a grid click, changes
// nothing and ends as Moves.
EntryOutcome CommitWireEntry(WireTable& table, int row, int col, std::string text,
                             bool grid_clicked, const SiteBoxes& boxes, SharedState& shared) {
  EntryOutcome outcome{EntryEnd::Moves, col, false};
  if (!grid_clicked || row < 1 || row > kLastRow || col < kX1 || col > kRadius)
    return outcome;
  // Comes before every branch, so that the numbers taken from the text carry the decimal separator
  // the locale reader expects.
  NormalizeDecimal(text);
  WireTable::value_type& cells = table[row];
  std::string value;
  if (BeginsWithHemisphere(text)) {
    value = ConvertCell2(text);
    cells[col] = value + "'";
  } else if (text.find('\'') != std::string::npos) {
    value = ConvertCell(text);
    cells[col] = value + "'";
    // The point is placed only when its longitude arrives in a Y cell, because the latitude is
    // then expected in the X cell beside it.
    if (!value.empty() && (col == kY1 || col == kY2))
      PlaceGeographicPoint(cells, col, boxes, shared);
  } else if (col == kY1 && text.find('<') != std::string::npos) {
    return PlaceWireByHeading(cells, text, boxes, shared);
  } else if (text.find('u') != std::string::npos) {
    return ScalePictureUnits(cells[col], text, col, boxes, shared);
  } else {
    value = text;
    cells[col] = text;
  }
  // The cell has been changed by now even when the value is empty: a failed conversion leaves just
  // the mark there, and the entry ends as Stays.
  outcome.written = true;
  if (value.empty())
    outcome.end = EntryEnd::Stays;
  return outcome;
}

// Starts a wire where the one above ends. It answers only for X1 or Y1, and needs a row above, so
// row 1 is refused.
bool CopyPreviousWireEnd(WireTable& table, int col, int row) {
  if ((col != kX1 && col != kY1) || row <= 1 || row > kLastRow)
    return false;
  const WireTable::value_type& above = table[row - 1];
  // An empty cell above is a zero; a cell that holds no number stops the copy.
  const auto end2 = [&](int c) -> std::optional<double> {
    if (TrimBlanks(above[c]).empty())
      return 0.0;
    return CellNumber(above[c]);
  };
  // All three coordinates are read before any is written, so a bad cell above leaves the row as it
  // was.
  const std::optional<double> x2 = end2(kX2), y2 = end2(kY2), z2 = end2(kZ2);
  if (!x2 || !y2 || !z2)
    return false;
  WireTable::value_type& cells = table[row];
  cells[kX1] = FormatWithPattern(*x2, kPlanFormat);
  cells[kY1] = FormatWithPattern(*y2, kPlanFormat);
  // The height keeps its general form instead of the two decimals of the plan cells.
  cells[kZ1] = TrimBlanks(WriteGeneralNumber(*z2));
  return true;
}

// Steps through ft, m, in, wvl and back to ft; other text, including none, starts at ft. The
// factors in CycleWireRowUnit each convert from the unit before, so the two must change together.
std::string NextWireUnit(std::string_view units) {
  if (units == "ft")
    return "m";
  if (units == "m")
    return "in";
  if (units == "in")
    return "wvl";
  return "ft";
}

// Moves a row to its next unit and rescales its coordinates and radius. All checks come first, so
// a false return means the row is unchanged.
bool CycleWireRowUnit(WireTable& table, int row, float navaid_frequency_mhz) {
  if (row < 1 || row > kLastRow)
    return false;
  WireTable::value_type& cells = table[row];
  const std::string unit = NextWireUnit(TrimBlanks(cells[kUnits]));
  const bool needs_wavelength = unit == "wvl" || unit == "ft";
  // Written as a negated comparison so that a frequency that is not a number is refused along with
  // zero and negative ones.
  if (needs_wavelength && !(navaid_frequency_mhz > 0))
    return false;
  if (!CellsKnown(cells, {kX1, kY1, kZ1, kX2, kY2, kZ2, kRadius}))
    return false;
  const double wavelength_m =
      needs_wavelength ? kSpeedOfLightMetresPerSecond / (navaid_frequency_mhz * 1e6) : 0;
  double factor = 1;
  std::string format = "######0.00##";
  if (unit == "m") {
    factor = 1 / kFeetPerMetre;
  } else if (unit == "in") {
    factor = 39.370078740157474;
  } else if (unit == "wvl") {
    // The bracket is the metres in an inch, 0.0254; divided by the wavelength it gives wavelengths
    // per inch. At 100 MHz the wavelength is about 2.998 m, so 118 in is about 1 wvl.
    factor = (1 / kFeetPerMetre / 12) / wavelength_m;
  } else {
    // Feet per wavelength, about 9.84 at 100 MHz. Feet are written with two decimals, while the
    // other units may show up to four.
    factor = wavelength_m * kFeetPerMetre;
    format = "######0.00";
  }
  cells[kUnits] = unit;
  for (int col = kX1; col <= kRadius; ++col) {
    if (const std::optional<double> value = CellNumber(cells[col]))
      cells[col] =
          FormatWithPattern(static_cast<double>(static_cast<float>(*value)) * factor, format);
  }
  return true;
}

// Counts rows from the top until one lacks a plan coordinate; rows after such a gap do not count.
// The cells need only hold some text, and heights and units are not looked at.
int CountWires(const WireTable& table) {
  int count = 0;
  for (int row = 1; row <= kLastRow; ++row) {
    const WireTable::value_type& cells = table[row];
    for (int col : {kX1, kY1, kX2, kY2})
      if (TrimBlanks(cells[col]).empty())
        return count;
    ++count;
  }
  return count;
}

// Exchanges the two ends as text, so cells that hold no number move unchanged. The row range may
// reach past the table; it is clamped to the data rows.
void ReverseRows(WireTable& table, int first, int last) {
  for (int row = std::max(first, 1); row <= std::min(last, kLastRow); ++row) {
    if (!IsToolRow(table, row))
      continue;
    WireTable::value_type& cells = table[row];
    std::swap(cells[kX1], cells[kX2]);
    std::swap(cells[kY1], cells[kY2]);
    std::swap(cells[kZ1], cells[kZ2]);
  }
}

// Mirrors wires across the line Y = 0 and exchanges their ends: (10, 5) to (30, -8) becomes (30,
// 8) to (10, -5). Only the Y cells must be readable, since X and Z just change places.
void FlipRows(WireTable& table, int first, int last) {
  for (int row = std::max(first, 1); row <= std::min(last, kLastRow); ++row) {
    WireTable::value_type& cells = table[row];
    if (!IsToolRow(table, row) || !CellsKnown(cells, {kY1, kY2}))
      continue;
    std::swap(cells[kX1], cells[kX2]);
    std::swap(cells[kY1], cells[kY2]);
    std::swap(cells[kZ1], cells[kZ2]);
    for (int col : {kY1, kY2})
      ChangeNumberCell(cells[col], [](double y) { return -y; });
  }
}

// Re-expresses wires as seen from the other end of the runway, a half turn in plan. With length
// 8000, the point (-1000, 50) becomes (-7000, -50). Ends keep their order and heights stay. A
// second run brings the coordinates back, apart from rounding to the cell format.
void SysFlipRows(WireTable& table, int first, int last, double runway_length) {
  if (runway_length == 0)
    return;
  // The sign of the length is ignored.
  const double length = std::fabs(runway_length);
  for (int row = std::max(first, 1); row <= std::min(last, kLastRow); ++row) {
    WireTable::value_type& cells = table[row];
    if (!IsToolRow(table, row) || !CellsKnown(cells, {kX1, kY1, kX2, kY2}))
      continue;
    for (int col : {kX1, kX2})
      ChangeNumberCell(cells[col], [length](double x) { return -(x + length); });
    for (int col : {kY1, kY2})
      ChangeNumberCell(cells[col], [](double y) { return -y; });
  }
}

} // namespace tessaly::older_wire
