/*
 * Turns the boxes of an ellipse form into plate rows of the scatterer table. RunEllipsePreset
 * reads and checks the boxes, then picks one of three shapes: a plain ellipse, two circles joined
 * by tangent plates, or strips around a horizontal cylinder. Each shape cuts its curve into
 * straight pieces and hands them to one RowWriter, which fills consecutive rows through
 * AppendPlateRow and counts in the PresetRun what was written and what no longer fitted.
 * PresetStartRow stands apart from that run and finds a row where a block of plates can begin.
 */
#include "scatterers/ellipse_preset.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "common/geometry.h"
#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/vector_intersections.h"
#include "services/entry_numbers.h"

namespace tessaly {
namespace {

constexpr double kDegToRad = 0.017453292519943278;
constexpr double kRadToDeg = 57.29577951308238;
// CircleTangentPoints marks the absence of outer tangents by this value in both coordinates of its
// first point.
constexpr float kNoTangent = 999999.0F;

std::string NumberText(float value, PlateNumberForm form) {
  return form == PlateNumberForm::TwoDecimal ? FormatSingleWithPattern(value, "######0.00")
                                             : WriteGeneralSingle(value);
}

// Also holds points of the cylinder's X-Z section, where y is the height.
struct PlanPoint {
  float x = 0;
  float y = 0;
};

// Bearing in degrees, clockwise from +Y, of the offset (east, north).
float BearingDeg(double east, double north) {
  return static_cast<float>(AngleOfVector(east, north) * kRadToDeg);
}

// The point at parameter angle `theta_deg` of the ellipse about `centre`, turned clockwise
// by `turn_deg` about the centre.
PlanPoint EllipsePoint(PlanPoint centre, float a, float b, float theta_deg, float turn_deg) {
  // The parameter angle starts at +Y: 0 gives (0, b) and 90 gives (a, 0) from the centre. The turn
  // is made by converting the point to bearing and distance and adding to the bearing. With a =
  // 100, b = 50, theta 90 and turn 30, the offset (100, 0) has bearing 90, becomes 120 and ends at
  // (86.60, -50.00). One subtraction of 360 is enough, since sine and cosine repeat anyway.
  const double theta = static_cast<double>(theta_deg) * kDegToRad;
  const PlanPoint raw{static_cast<float>(centre.x + a * std::sin(theta)),
                      static_cast<float>(centre.y + b * std::cos(theta))};
  const double east = static_cast<double>(raw.x) - centre.x;
  const double north = static_cast<double>(raw.y) - centre.y;
  float beta = BearingDeg(east, north) + turn_deg;
  if (beta >= 360.0F)
    beta -= 360.0F;
  const float r = static_cast<float>(std::sqrt(north * north + east * east));
  const double beta_rad = static_cast<double>(beta) * kDegToRad;
  return {static_cast<float>(centre.x + r * std::sin(beta_rad)),
          static_cast<float>(centre.y + r * std::cos(beta_rad))};
}

// Boxes whose emptiness stops the run, with the names the message gives them.
struct BoxName {
  int box;
  const char* plan_name;
  const char* cylinder_name;
};
// The order is the order of checking, so the first box listed that fails is the one reported.
// Boxes 11 to 14 are not listed and so are never read. For a cylinder, boxes 0 and 1 are Z and X
// rather than X and Y, and boxes 8 and 9 are the two Y ends of the strips.
constexpr BoxName kBoxNames[] = {
    {0, "Origin X", "Origin Z"},
    {1, "Origin Y", "Origin X"},
    {2, "Axis A", "Axis A"},
    {3, "Axis B", "Axis B"},
    {4, "Start Angle", "Start Angle"},
    {5, "Stop Angle", "Stop Angle"},
    {6, "Rotation Angle", "Rotation Angle"},
    {7, "No. of Segs", "No. of Segs"},
    {8, "Base Elevation", "Y1"},
    {9, "Plate Height", "Y2"},
    {10, "Plate Tilt", "Plate Tilt"},
    {15, "Origin X2", "Origin X2"},
    {16, "Origin Y2", "Origin Y2"},
    {17, "Axis A2", "Axis A2"},
};

// Empty text and text of spaces alone are blank; a tab counts as content.
bool IsBlank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

// The zeros set here are what an optional box left blank counts as.
struct EllipseValues {
  std::array<float, 19> box{};
  int segments = 0;
};

// The boxes as numbers; boxes 0 to 7 must be filled, the others count 0 when empty. B2
// (box 18) takes no part and is not read.
std::string ReadBoxes(const EllipseRequest& request, EllipseValues& values) {
  // Returns an empty string on success, otherwise the message to show. After a failure the values
  // are only partly filled and must not be used.
  for (const BoxName& name : kBoxNames) {
    const std::string& text = request.boxes[static_cast<size_t>(name.box)];
    const char* shown = request.horizontal_cylinder ? name.cylinder_name : name.plan_name;
    if (IsBlank(text)) {
      if (name.box <= 7)
        return std::string("Please enter a value for ") + shown + ".";
      continue;
    }
    const std::optional<double> number = TryReadLocaleNumber(text);
    // The limit lies just under the largest float, so the cast below stays in range.
    if (!number || std::fabs(*number) > 3.4e38)
      return std::string(shown) + " is not a number: \"" + text + "\".";
    values.box[static_cast<size_t>(name.box)] = static_cast<float>(*number);
  }
  // Halves go to the even number: 2.5 gives 2 segments, and 0.5 gives 0 and is refused. Both
  // limits are checked before the cast to int, which a large box value would overflow.
  const double segments = RoundHalfEven(values.box[7], 0);
  if (segments < 1)
    return "The number of segments must be at least 1.";
  if (segments > 10000)
    return "The number of segments must not exceed 10000.";
  values.segments = static_cast<int>(segments);
  return {};
}

// Keeps references to the table and the run, so both must outlive it. Its counts land directly in
// the caller's PresetRun.
class RowWriter {
public:
  RowWriter(const PresetTable& table, int start_row, PresetRun& run)
      : table_(table), row_(start_row), run_(run) {}

  // Plates of the plain ellipse and the centre section: a negative height folds down.
  void Plate(PlanPoint from, PlanPoint to, bool exchange, float& base, float& height, float tilt) {
    // base and height belong to the caller, so the fold happens at the first plate and holds for
    // all that follow: base 100 with height -20 becomes 80 with 20, and later plates find a
    // positive height.
    if (height < 0) {
      base += height;
      height = -height;
    }
    // The illuminated face is on the right of the run from end 1 to end 2, so exchanging the ends
    // turns the plate to face the other way.
    if (exchange)
      std::swap(from, to);
    Write({from.x, from.y, to.x, to.y, base, height, tilt, std::nullopt});
  }

  void Write(const PresetPlate& plate) {
    // The row advances even when the plate is refused, so once the table is full every later plate
    // counts as dropped.
    if (AppendPlateRow(table_, row_++, plate, PlateNumberForm::TwoDecimal))
      ++run_.written;
    else
      ++run_.dropped;
  }

private:
  const PresetTable& table_;
  int row_;
  PresetRun& run_;
};

void PlainEllipse(const EllipseValues& v, bool outside, RowWriter& writer) {
  const PlanPoint centre{v.box[0], v.box[1]};
  const float start = v.box[4];
  const float delta = (v.box[5] - start) / static_cast<float>(v.segments);
  float base = v.box[8];
  float height = v.box[9];
  for (int i = 0; i < v.segments; ++i) {
    // Each angle is computed from the index instead of by repeated addition, so rounding does not
    // build up, and one plate's second angle uses the same formula as the next plate's first,
    // which keeps the joints closed.
    const float theta1 = delta * static_cast<float>(i) + start;
    const float theta2 = delta * static_cast<float>(i + 1) + start;
    const PlanPoint p1 = EllipsePoint(centre, v.box[2], v.box[3], theta1, v.box[6]);
    const PlanPoint p2 = EllipsePoint(centre, v.box[2], v.box[3], theta2, v.box[6]);
    writer.Plate(p1, p2, outside, base, height, v.box[10]);
  }
}

void Arc(PlanPoint centre, float radius, float start, float end, const EllipseValues& v,
         bool outside, float& base, float& height, RowWriter& writer) {
  // An arc that passes through north has its end below its start: from 300 to 60 the end becomes
  // 420, and four segments step by 30 degrees.
  if (start > end)
    end += 360.0F;
  const float step = std::fabs(end - start) / static_cast<float>(v.segments);
  PlanPoint previous = EllipsePoint(centre, radius, radius, start, v.box[6]);
  for (int i = 1; i <= v.segments; ++i) {
    const PlanPoint next =
        EllipsePoint(centre, radius, radius, start + step * static_cast<float>(i), v.box[6]);
    writer.Plate(previous, next, outside, base, height, v.box[10]);
    previous = next;
  }
}

std::string CentreSection(const EllipseValues& v, bool outside, RowWriter& writer) {
  // Boxes 2 and 17 are the two radii. Boxes 3, 4 and 5 have no part in the shape, though they
  // still have to pass the checks made before this call.
  const PlanPoint c1{v.box[0], v.box[1]};
  const PlanPoint c2{v.box[15], v.box[16]};
  const float r1 = v.box[2];
  const float r2 = v.box[17];
  udtVector p1{}, p2{}, p3{}, p4{};
  CircleTangentPoints(udtVector{c1.x, c1.y, 0}, r1, udtVector{c2.x, c2.y, 0}, r2, p1, p2, p3, p4);
  // This returns before the first plate, so a refusal here leaves the table untouched.
  if (p1.x == kNoTangent && p1.y == kNoTangent)
    return "The two circles have no outer tangents.";
  auto angle_from = [](PlanPoint centre, const udtVector& p) {
    return BearingDeg(static_cast<double>(p.x) - centre.x, static_cast<double>(p.y) - centre.y);
  };
  // Arc runs clockwise from start to end, so the order of the two tangent points decides which
  // part of the circle is drawn; exchanging them would draw the remaining part instead.
  const bool first_larger = r1 >= r2;
  const float arc1_start = angle_from(c1, first_larger ? p2 : p1);
  const float arc1_end = angle_from(c1, first_larger ? p1 : p2);
  const float arc2_start = angle_from(c2, first_larger ? p3 : p4);
  const float arc2_end = angle_from(c2, first_larger ? p4 : p3);
  float base = v.box[8];
  float height = v.box[9];
  // Each arc gets the full number of segments, so with the two tangents the outline takes 2 *
  // segments + 2 rows: 18 for 8 segments.
  Arc(c1, r1, arc1_start, arc1_end, v, outside, base, height, writer);
  Arc(c2, r2, arc2_start, arc2_end, v, outside, base, height, writer);
  // A plate's illuminated face is on the right of its run from end 1 to end 2. The arcs run
  // clockwise, so their faces look into the outline unless "Illuminate Outside" turns them;
  // each tangent plate is run the same way round the outline, so its face looks to the same
  // side as the arcs'.
  const auto tangent = [&](const udtVector& on_first, const udtVector& on_second) {
    const double along_x = static_cast<double>(c2.x) - c1.x;
    const double along_y = static_cast<double>(c2.y) - c1.y;
    // The cross product is negative when the tangent lies right of the line from c1 to c2. With c1
    // (0, 0) and c2 (100, 0), a point (0, 50) gives 5000 and its plate runs c1 to c2; (0, -50)
    // gives -5000 and its plate is run back from c2 to c1. Both then go clockwise round the
    // outline, until the outside choice reverses them.
    const double side = along_x * (static_cast<double>(on_first.y) - c1.y) -
                        along_y * (static_cast<double>(on_first.x) - c1.x);
    const bool on_right_of_centres = side < 0;
    writer.Plate({on_first.x, on_first.y}, {on_second.x, on_second.y},
                 outside != on_right_of_centres, base, height, v.box[10]);
  };
  tangent(p1, p3);
  tangent(p2, p4);
  return {};
}

// Strips parallel to Y around an elliptic section in the X-Z plane; box 0 is the axis
// height and box 1 its X.
void HorizontalCylinder(const EllipseValues& v, RowWriter& writer) {
  const float zc = v.box[0];
  const float xc = v.box[1];
  const float delta = (v.box[5] - v.box[4]) / static_cast<float>(v.segments);
  // Holds one point more than there are strips, so each strip ends exactly where the next begins.
  std::vector<PlanPoint> section; // x and z
  for (int i = 0; i <= v.segments; ++i) {
    const float theta = delta * static_cast<float>(i) + v.box[4] + v.box[6];
    const double rad = static_cast<double>(theta) * kDegToRad;
    section.push_back({static_cast<float>(xc + v.box[3] * std::cos(rad)),
                       static_cast<float>(zc + v.box[2] * std::sin(rad))});
  }
  for (int i = 0; i < v.segments; ++i) {
    const PlanPoint here = section[static_cast<size_t>(i)];
    const PlanPoint next = section[static_cast<size_t>(i) + 1];
    // Each strip stands at its first point, as wide as the chord to the next and tilted along it.
    // On a circle of radius 100 about (0, 0) with steps of 90, the points (100, 0) and (0, 100)
    // give dx = dz = 100, so width 141.42 and tilt 45.
    const double dx = static_cast<double>(here.x) - next.x;
    const double dz = static_cast<double>(next.y) - here.y;
    const float width = static_cast<float>(std::sqrt(dz * dz + dx * dx));
    writer.Write(
        {here.x, v.box[8], here.x, v.box[9], here.y, width, BearingDeg(dx, dz), std::nullopt});
  }
}

} // namespace

int PresetStartRow(const PresetTable& table, int current_row, int rows_needed) {
  const bool vor = table.navaid_type == 2 || table.navaid_type == 3;
  // The name column, 12 for VOR and 11 otherwise, is left out, so a row holding just a name counts
  // as free.
  const int last_plate_col = vor ? 11 : 10;
  const auto filled = [&](int row) {
    for (int col = 1; col <= last_plate_col; ++col)
      if (!IsBlank(table.cells.read(row, col)))
        return true;
    return false;
  };
  const int first = FirstPresetRow(current_row);
  bool clear = true;
  // The test ends at kLastPresetRow, so a block near the end can be called clear with fewer rows
  // than needed; the plates beyond are dropped when written.
  for (int row = first; row < first + rows_needed && row <= kLastPresetRow && clear; ++row)
    clear = !filled(row);
  if (clear)
    return first;
  // Gaps are passed over: with rows 1, 2 and 9 filled the answer is 10. It can be one past
  // kLastPresetRow, which AppendPlateRow refuses.
  int last_filled = 0;
  for (int row = 1; row <= kLastPresetRow; ++row)
    if (filled(row))
      last_filled = row;
  return last_filled + 1;
}

bool AppendPlateRow(const PresetTable& table, int row, const PresetPlate& plate,
                    PlateNumberForm form) {
  // Tested before the first cell is written, so a refused plate leaves no partial row.
  if (row > kLastPresetRow)
    return false;
  const auto put = [&](int col, const std::string& text) { table.cells.write(row, col, text); };
  const auto number = [&](float value) { return NumberText(value, form); };
  const bool vor = table.navaid_type == 2 || table.navaid_type == 3;
  int col = 1;
  put(col++, "add");
  // This extra column moves the coordinates: X1 is column 3 in a VOR table and column 4 in the
  // others.
  if (!vor)
    put(col++, table.dist_units == 0 ? "ft" : "m");
  put(col++, "steel");
  for (float value : {plate.x1, plate.y1, plate.x2, plate.y2})
    put(col++, number(value));
  if (vor) {
    put(col++, "yes");
    put(col++, "0");
  }
  for (float value : {plate.base, plate.height, plate.tilt})
    put(col++, number(value));
  // Without a name the cell is not written and keeps whatever it held.
  if (plate.name)
    put(col, *plate.name);
  return true;
}

PresetRun RunEllipsePreset(const EllipseRequest& request, const PresetTable& table, int start_row) {
  PresetRun run;
  EllipseValues values;
  run.refusal = ReadBoxes(request, values);
  if (!run.refusal.empty())
    return run;
  // Applies to all three shapes and refuses equal angles too, which would give steps of zero.
  if (!(values.box[5] - values.box[4] > 0)) {
    run.refusal = "Start Angle must be before Stop Angle";
    return run;
  }
  // B may be 0 when box 17 holds a second radius, since the two circles do not use B.
  if (values.box[2] == 0 || (values.box[3] == 0 && values.box[17] == 0)) {
    run.refusal = "A and B must be non-zero";
    return run;
  }
  RowWriter writer(table, FirstPresetRow(start_row), run);
  // The cylinder choice comes first, so a filled Axis A2 has no effect on it; otherwise any
  // non-zero A2 selects the two circles.
  if (request.horizontal_cylinder)
    HorizontalCylinder(values, writer);
  else if (values.box[17] != 0)
    run.refusal = CentreSection(values, request.illuminate_outside, writer);
  else
    PlainEllipse(values, request.illuminate_outside, writer);
  return run;
}

} // namespace tessaly
