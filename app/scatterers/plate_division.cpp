/*
 * Splits one row with two end points into a chain of shorter rows. ReadDividedRow turns the texts
 * into numbers, DivideLine works out the segments from a request holding the end points,
 * SegmentRows writes the segments back as texts, and ReplaceDividedRow puts them into a copy of
 * the list. The column tables drive both reading and writing. A row that cannot be read gives an
 * empty optional and segments that do not fit a false flag, and the input is left unchanged.
 */
#include "scatterers/plate_division.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "common/geometry.h"
#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "scatterers/scat_editor_modes.h"

namespace tessaly {
namespace {

constexpr double kDegToRad = 0.017453292519943278;
constexpr double kRadToDeg = 57.29577951308238;
// Remainders shorter than this are floating residue of a chain that reached its end.
constexpr double kRemainderTolerance = 1e-6;
// A point on a line parallel to an axis carries a cross residue of about 1e-16 of the
// line's length; the cut test must not take that for a step beyond point 2.
constexpr double kCutToleranceFactor = 1e-9;

constexpr const char* kCoordinatePattern = "#####0.0000";
constexpr const char* kNumberPattern = "#####0.00";

// Text must not be blank and OptionalText may be; both are trimmed when written back, while
// Comment is copied as it stands. Number is only checked, Height is also kept as a value.
enum class CellRole { Text, OptionalText, Comment, X1, Y1, X2, Y2, Number, Height };

// One column of a divided row's layout and what its cell holds.
struct RowColumn {
  int column;
  CellRole role;
};

// The highest column here must equal DivisionColumnCount for the same kind, because cells and
// texts are sized from that count and indexed by these numbers.
constexpr RowColumn kIlsPlateColumns[] = {
    {1, CellRole::Text},   {2, CellRole::Text},    {3, CellRole::Text},    {4, CellRole::X1},
    {5, CellRole::Y1},     {6, CellRole::X2},      {7, CellRole::Y2},      {8, CellRole::Number},
    {9, CellRole::Height}, {10, CellRole::Number}, {11, CellRole::Comment}};
constexpr RowColumn kVorPlateColumns[] = {
    {1, CellRole::Text},         {2, CellRole::Text},    {3, CellRole::X1},
    {4, CellRole::Y1},           {5, CellRole::X2},      {6, CellRole::Y2},
    {7, CellRole::OptionalText}, {8, CellRole::Number},  {9, CellRole::Number},
    {10, CellRole::Height},      {11, CellRole::Number}, {12, CellRole::Comment}};
constexpr RowColumn kVorWireColumns[] = {
    {1, CellRole::X1},     {2, CellRole::Y1},     {3, CellRole::X2},
    {4, CellRole::Y2},     {5, CellRole::Number}, {6, CellRole::Height},
    {7, CellRole::Number}, {8, CellRole::Number}, {9, CellRole::Comment}};

std::span<const RowColumn> ColumnsOf(DivisionKind kind) {
  switch (kind) {
  case DivisionKind::IlsPlate:
    return kIlsPlateColumns;
  case DivisionKind::VorPlate:
    return kVorPlateColumns;
  case DivisionKind::VorWire:
    return kVorWireColumns;
  }
  return {};
}

bool IsNumberRole(CellRole role) {
  return role != CellRole::Text && role != CellRole::OptionalText && role != CellRole::Comment;
}

std::optional<double> CellNumber(const std::string& text) {
  try {
    return ReadLocaleNumber(text);
  } catch (const RunTimeError&) {
    // ReadLocaleNumber fails by throwing; clearing the program's error as well keeps a cell
    // without a number from leaving one behind.
    ProgramError().Clear();
    return std::nullopt;
  }
}

struct Point {
  double x;
  double y;
};

// The bearing runs clockwise from +Y, hence sine for x: bearing 90 moves along +X. A negative
// distance moves the opposite way, which DivideLine uses for the far side.
Point Along(Point from, double distance, double bearing_deg) {
  const double a = bearing_deg * kDegToRad;
  return {from.x + distance * std::sin(a), from.y + distance * std::cos(a)};
}

double Distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// A division point beyond point 2 along either axis ends the chain there.
bool BeyondEnd(Point p, const DivisionRequest& r, double tolerance) {
  // Beyond depends on the way the line runs: toward -X it means a smaller x than point 2's. On an
  // axis where the ends are equal, only the tolerance separates residue from a real step.
  const bool beyond_x = r.x2 > r.x1 ? p.x > r.x2 + tolerance : p.x < r.x2 - tolerance;
  const bool beyond_y = r.y2 > r.y1 ? p.y > r.y2 + tolerance : p.y < r.y2 - tolerance;
  return beyond_x || beyond_y;
}

} // namespace

std::optional<DivisionKind> DivisionKindOfMode(uint8_t editor_mode) {
  switch (editor_mode) {
  case kEditorIlsPlate:
    return DivisionKind::IlsPlate;
  case kEditorVorPlate:
    return DivisionKind::VorPlate;
  case kEditorVorWire:
    return DivisionKind::VorWire;
  default:
    return std::nullopt;
  }
}

std::string DivisionRefusalText(uint8_t editor_mode) {
  switch (editor_mode) {
  case kEditorIlsWire:
    return "ILS wire rows cannot be divided: only plates and VOR wires can.";
  case kEditorVorCylinder:
    return "A cylinder cannot be divided: its row gives a centre and no second end point.";
  default:
    return "The rows of this editor cannot be divided.";
  }
}

int DivisionColumnCount(DivisionKind kind) {
  switch (kind) {
  case DivisionKind::IlsPlate:
    return 11;
  case DivisionKind::VorPlate:
    return 12;
  case DivisionKind::VorWire:
    return 9;
  }
  return 0;
}

std::optional<DividedRow> ReadDividedRow(DivisionKind kind, const RowTexts& row) {
  DividedRow divided;
  divided.kind = kind;
  divided.cells.assign(static_cast<std::size_t>(DivisionColumnCount(kind)) + 1, "");
  for (const RowColumn& layout : ColumnsOf(kind)) {
    const auto at = static_cast<std::size_t>(layout.column);
    // A row shorter than the layout reads as having empty cells, so it is refused for a required
    // column but not for a comment.
    const std::string text = at < row.size() ? row[at] : std::string();
    divided.cells[at] = text;
    if (layout.role == CellRole::Comment || layout.role == CellRole::OptionalText)
      continue;
    if (TrimBlanks(text).empty())
      return std::nullopt;
    if (!IsNumberRole(layout.role))
      continue;
    const std::optional<double> value = CellNumber(text);
    if (!value)
      return std::nullopt;
    switch (layout.role) {
    case CellRole::X1:
      divided.x1 = *value;
      break;
    case CellRole::Y1:
      divided.y1 = *value;
      break;
    case CellRole::X2:
      divided.x2 = *value;
      break;
    case CellRole::Y2:
      divided.y2 = *value;
      break;
    case CellRole::Height:
      divided.height = *value;
      break;
    default:
      break;
    }
  }
  return divided;
}

double LineLength(const DividedRow& row) {
  return std::sqrt((row.y1 - row.y2) * (row.y1 - row.y2) + (row.x2 - row.x1) * (row.x2 - row.x1));
}

double LineBearingDeg(const DividedRow& row) {
  // Passing dy first measures the angle from +Y toward +X, so a line from the origin to (100, 0)
  // has bearing 90.
  return AngleOfDelta(row.y2 - row.y1, row.x2 - row.x1) * kRadToDeg;
}

long RoundSegmentCount(double value) {
  // Far beyond any count the list can hold, but inside the range of a long.
  constexpr double kLimit = 1e12;
  return std::lround(RoundHalfEven(std::clamp(value, -kLimit, kLimit), 0));
}

double LockedSegmentLength(double box_value, double line_length, long num_segs) {
  // Half the step of the shown two decimals, with room for the box's own reading error.
  constexpr double kShownRounding = 0.005 + 1e-9;
  if (num_segs <= 0)
    return box_value;
  // A line of 111.8034 in 4 segments has a share of 27.95085: a box value of 27.95 returns the
  // share, while 27.94 is off by 0.01085 and stays.
  const double share = line_length / static_cast<double>(num_segs);
  return std::fabs(box_value - share) <= kShownRounding ? share : box_value;
}

DivisionResult DivideLine(const DivisionRequest& r) {
  const Point p1{r.x1, r.y1};
  const Point p2{r.x2, r.y2};
  const double theta = AngleOfDelta(r.y2 - r.y1, r.x2 - r.x1) * kRadToDeg;
  const double length = Distance(p1, p2);
  const double tolerance = kCutToleranceFactor * length;

  // points[0] starts the chain and points[k] ends segment k, so after the loop there are n + 1
  // points. The indexing below relies on that and on num_segs not being negative.
  std::vector<Point> points{Along(p1, r.start, theta)};
  long n = r.num_segs;
  for (long k = 1; k <= r.num_segs; ++k) {
    // Measured from point 1 each time, not from the previous point, so that rounding does not add
    // up along the chain.
    Point next = Along(p1, r.start + static_cast<double>(k) * r.seg_length, theta);
    const bool beyond = BeyondEnd(next, r, tolerance);
    if (beyond && Distance(points.back(), p2) <= kRemainderTolerance) {
      // The chain already ends on point 2: a further step would be a segment of no length.
      n = k - 1;
      break;
    }
    // A point beyond the end is pulled back to point 2: L 30 and N 4 on a line of 100 give a last
    // segment of 10.
    if (beyond)
      next = p2;
    points.push_back(next);
    if (beyond) {
      n = k;
      break;
    }
  }

  DivisionResult result;
  result.num_segs = n;
  // Seen from point 1, sigma points to the right of the line, or to the left with reverse.
  const double sigma = r.reverse ? theta - 90 : theta + 90;
  const double i = r.offset_illum;
  const double j = r.offset_non_illum;
  for (long k = 1; k <= n; ++k) {
    const Point from = points[static_cast<std::size_t>(k - 1)];
    const Point to = points[static_cast<std::size_t>(k)];
    Point a = from;
    Point b = to;
    switch (r.type) {
    case DivisionType::JustDivide:
      break;
    case DivisionType::BackAndForth:
      // Consecutive segments share their ends: a zigzag between the two sides.
      if (k % 2 == 1) {
        // On a line along +Y with I 2 and J 5, odd segments go from x 2 to -5 and even ones from
        // -5 back to 2.
        a = Along(from, i, sigma);
        b = Along(to, -j, sigma);
      } else {
        a = Along(from, -j, sigma);
        b = Along(to, i, sigma);
      }
      break;
    case DivisionType::SawTooth:
      // Each tooth starts anew on sigma's side: with I 2 and J 5 on a line along +Y, every segment
      // goes from x 5 to -2 and neighbours do not meet.
      a = Along(from, j, sigma);
      b = Along(to, -i, sigma);
      break;
    }
    result.segments.push_back({a.x, a.y, b.x, b.y});
  }

  // Remainders lie on the line itself without offsets, follow the chain in the list and are not
  // counted in num_segs.
  if (r.add_remainders) {
    const Point first = points.front();
    const Point last = points[static_cast<std::size_t>(n)];
    if (std::fabs(r.start) > kRemainderTolerance)
      result.segments.push_back({p1.x, p1.y, first.x, first.y});
    // Measured to point 2 itself: a chain that started late but reached point 2 leaves
    // nothing to cover.
    if (Distance(last, p2) > kRemainderTolerance)
      result.segments.push_back({last.x, last.y, p2.x, p2.y});
  }
  return result;
}

std::vector<RowTexts> SegmentRows(const DividedRow& row,
                                  const std::vector<DivisionSegment>& segments) {
  std::vector<RowTexts> rows;
  const auto columns = static_cast<std::size_t>(DivisionColumnCount(row.kind));
  for (const DivisionSegment& segment : segments) {
    RowTexts texts(columns + 1);
    for (const RowColumn& layout : ColumnsOf(row.kind)) {
      const auto at = static_cast<std::size_t>(layout.column);
      const std::string& cell = row.cells[at];
      switch (layout.role) {
      case CellRole::Text:
      case CellRole::OptionalText:
        texts[at] = TrimBlanks(cell);
        break;
      case CellRole::Comment:
        texts[at] = cell;
        break;
      case CellRole::X1:
        texts[at] = FormatWithPattern(segment.x1, kCoordinatePattern);
        break;
      case CellRole::Y1:
        texts[at] = FormatWithPattern(segment.y1, kCoordinatePattern);
        break;
      case CellRole::X2:
        texts[at] = FormatWithPattern(segment.x2, kCoordinatePattern);
        break;
      case CellRole::Y2:
        texts[at] = FormatWithPattern(segment.y2, kCoordinatePattern);
        break;
      case CellRole::Number:
      case CellRole::Height:
        // ReadDividedRow has already refused rows with an unreadable number, so the 0 does not
        // arise for a row it returned under the same locale.
        texts[at] = FormatWithPattern(CellNumber(cell).value_or(0), kNumberPattern);
        break;
      }
    }
    rows.push_back(std::move(texts));
  }
  return rows;
}

ListAfterDivision ReplaceDividedRow(const std::vector<RowTexts>& list, int divided_row, int columns,
                                    const std::vector<RowTexts>& segment_rows) {
  ListAfterDivision after;
  after.rows = list;
  const int capacity = static_cast<int>(list.size());
  int last = 0;
  for (int row = 1; row <= capacity; ++row) {
    const RowTexts& texts = list[static_cast<std::size_t>(row - 1)];
    // Column 1 alone tells whether a row is used, and the scan goes to the end, so empty rows
    // between used ones count as used.
    if (texts.size() > 1 && !texts[1].empty())
      last = row;
  }
  last = std::max(last, divided_row);
  // The divided row gives up its place, hence the plus one: 98 used rows of 100 leave 3.
  after.free_rows = capacity - last + 1;
  if (divided_row < 1 || divided_row > capacity ||
      static_cast<int>(segment_rows.size()) > after.free_rows) {
    after.rows = list;
    return after;
  }
  const auto cell = [&](int row, int col) -> std::string& {
    RowTexts& texts = after.rows[static_cast<std::size_t>(row - 1)];
    if (texts.size() <= static_cast<std::size_t>(col))
      texts.resize(static_cast<std::size_t>(col) + 1);
    return texts[static_cast<std::size_t>(col)];
  };
  // The order from top to bottom matters: each row takes the next one's texts before that one is
  // overwritten.
  for (int row = divided_row; row < last; ++row)
    for (int col = 1; col <= columns; ++col)
      cell(row, col) = cell(row + 1, col);
  // Row last still holds its old texts; without this they would stay when there are no segments.
  for (int col = 1; col <= columns; ++col)
    cell(last, col).clear();
  int row = last;
  for (const RowTexts& segment : segment_rows) {
    for (int col = 1; col <= columns; ++col)
      cell(row, col) = static_cast<std::size_t>(col) < segment.size()
                           ? segment[static_cast<std::size_t>(col)]
                           : std::string();
    ++row;
  }
  after.fits = true;
  return after;
}

std::string SegmentsDoNotFitText(std::size_t segments, int free_rows) {
  return "The division makes " + std::to_string(segments) + " scatterers, but only " +
         std::to_string(free_rows) + (free_rows == 1 ? " row" : " rows") + " of the list " +
         (free_rows == 1 ? "is" : "are") + " free (it holds at most 100). Nothing was changed.";
}

} // namespace tessaly
