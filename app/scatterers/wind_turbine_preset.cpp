/*
 * Writes a wind turbine into the preset table as upright plates: a tower of two stacked boxes or
 * two ten-sided rings, a box for the nacelle, and a rotor. AppendWindTurbine checks the typed
 * boxes first, so a refused request writes no row. It then works out the turn, and the Append
 * functions lay out the parts in a frame with the rotor plane at u = 0. TurbineWriter turns and
 * shifts frame points into site coordinates and keeps the next row and the counts of written and
 * dropped plates. Slanted blades are approximated by the steps of BuildStaircase.
 */
#include "scatterers/wind_turbine_preset.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>

#include "common/geometry.h"
#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/text_basics.h"
#include "common/vector_intersections.h"
#include "services/entry_numbers.h"

namespace tessaly {
namespace {

constexpr double kDegToRad = 0.017453292519943278;
constexpr double kRadToDeg = 57.29577951308238;
// TurbineTurnAngle takes an x of exactly this value to mean that the two lines do not meet.
constexpr float kNoIntersection = 999999.0F;
constexpr int kMostBlades = 254;

double Sign(double value) { return value > 0 ? 1.0 : (value < 0 ? -1.0 : 0.0); }

// The nearest integer (halves to even), then the remainder of 360 with the dividend's sign.
double RoundedModulo360(double value) { return std::fmod(RoundHalfEven(value, 0), 360.0); }

// An empty text counts as blank too. Only spaces are skipped, so a tab goes on to the number
// reader.
bool IsBlank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

// The boxes as the window names them, for the refusal message.
constexpr const char* kBoxNames[15] = {
    "Height",  "Base Elev",      "Base Width",  "Base Ofst",    "Top Width",
    "Heading", "Nacelle-Radius", "# of Blades", "Blade Length", "Blade Width",
    "Rev/min", "Nac. Len",       "Rot. Ang",    "X Offset",     "Y Offset"};

// ReadBoxes fills everything except `turn`, which needs the offsets and the site and is set
// afterwards by AppendWindTurbine. The default heading_turn of 90 is what HeadingTurnAngle gives
// for heading 0.
struct TurbineValues {
  float tower_height = 0;   // H
  float base_elev = 0;      // E
  float base_width = 0;     // Wb
  float base_offset = 0;    // d
  float top_width = 0;      // Wt
  float heading_turn = 90;  // the heading box as a turn
  float nacelle_radius = 0; // r
  float blade_count = 0;
  float blade_length = 0;
  float blade_width = 0;
  float nacelle_length = 0;
  float rotor_angle = 0;
  float offset_x = 0;
  float offset_y = 0;
  float turn = 0; // φ
};

// Returns the first refusal as text, or an empty string when all boxes pass. A blank box keeps the
// value 0, which the size check below still refuses where a length is needed. "Rev/min" must be a
// number like the others, but its value is not carried into TurbineValues.
std::string ReadBoxes(const WindTurbineRequest& request, TurbineValues& values) {
  std::array<float, 15> box{};
  for (size_t i = 0; i < box.size(); ++i) {
    const std::string& text = request.boxes[i];
    if (IsBlank(text))
      continue;
    // A larger magnitude would not fit the float it is cast to.
    const std::optional<double> number = TryReadLocaleNumber(text);
    if (!number || std::fabs(*number) > 3.4e38)
      return std::string(kBoxNames[i]) + " is not a number: \"" + text + "\".";
    box[i] = static_cast<float>(*number);
  }
  values.tower_height = box[0];
  values.base_elev = box[1];
  values.base_width = box[2];
  values.base_offset = box[3];
  values.top_width = box[4];
  values.heading_turn = HeadingTurnAngle(box[5]);
  values.nacelle_radius = box[6];
  values.blade_count = box[7];
  values.blade_length = box[8];
  values.blade_width = box[9];
  values.nacelle_length = box[11];
  values.rotor_angle = box[12];
  values.offset_x = box[13];
  values.offset_y = box[14];
  // The sign is tested before rounding, so -0.3 is refused although it rounds to 0. The upper
  // limit is tested after it: 254.4 passes and 254.6 does not.
  if (values.blade_count < 0 || RoundHalfEven(values.blade_count, 0) > kMostBlades)
    return std::string(kBoxNames[7]) + " must be between 0 and " + std::to_string(kMostBlades) +
           ".";
  // A size of 0 or less makes plates of no extent, or plates turned inside out (a negative
  // height puts the tower under its foot): each is refused before a row is written.
  std::vector<int> sizes{0, 2, 4, 6, 11};
  // Blade length and width need to be positive only when the count rounds to at least 1.
  if (RoundHalfEven(values.blade_count, 0) >= 1)
    sizes.insert(sizes.end(), {8, 9});
  for (const int size : sizes) {
    if (box[static_cast<size_t>(size)] > 0)
      continue;
    const std::string typed = TrimBlanks(request.boxes[static_cast<size_t>(size)]);
    return std::string(kBoxNames[size]) + " takes a length greater than 0" +
           (typed.empty() ? "; the box is empty." : ", not \"" + typed + "\".");
  }
  return {};
}

// Holds the table, the values and the run by reference, so all three must outlive it. The
// reference to the values also lets the caller set `turn` after construction, as long as that
// happens before the first call of Site.
class TurbineWriter {
public:
  TurbineWriter(const PresetTable& table, const TurbineValues& values, int row, PresetRun& run)
      : table_(table), v_(values), row_(row), run_(run) {}

  // The site point of the frame point (u, v): turned by φ about the origin, then shifted.
  udtVector Site(float u, float v) const {
    udtVector point{u, v, 0};
    RotatePoint({}, point, v_.turn);
    point.x += v_.offset_x;
    point.y += v_.offset_y;
    return point;
  }

  // The row moves on whether or not the plate was written, so a plate that finds no place is
  // counted as dropped and the next one does not take its row.
  void Plate(udtVector from, udtVector to, float base, float height, std::string name,
             PlateNumberForm form = PlateNumberForm::General) {
    Count(
        AppendPlateRow(table_, row_++, {from.x, from.y, to.x, to.y, base, height, 0, name}, form));
  }

  // The ring plates: two-decimal ends; in the VOR layout base and height in the general form.
  void RingPlate(udtVector from, udtVector to, float base, float height, std::string name) {
    // Plate advances row_, so the row is remembered first for the cells rewritten below. A row
    // past the last one holds no plate and must not be touched.
    const int row = row_;
    Plate(from, to, base, height, std::move(name), PlateNumberForm::TwoDecimal);
    if (row > kLastPresetRow || !IsVor())
      return;
    table_.cells.write(row, 9, WriteGeneralSingle(base));
    table_.cells.write(row, 10, WriteGeneralSingle(height));
    table_.cells.write(row, 11, "0");
  }

  // The kind, unit and material cells of the rows the tower and nacelle are about to take.
  void PreWrite(int count) const {
    // Writes ahead without advancing row_, and stops at the table's last row. Outside the VOR
    // layout the unit takes column 2 and moves the material to column 3.
    for (int row = row_; row < row_ + count && row <= kLastPresetRow; ++row) {
      int col = 1;
      table_.cells.write(row, col++, "add");
      if (!IsVor())
        table_.cells.write(row, col++, table_.dist_units == 0 ? "ft" : "m");
      table_.cells.write(row, col, "steel");
    }
  }

  const TurbineValues& v() const { return v_; }

private:
  bool IsVor() const { return table_.navaid_type == 2 || table_.navaid_type == 3; }
  void Count(bool written) {
    if (written)
      ++run_.written;
    else
      ++run_.dropped;
  }

  const PresetTable& table_;
  const TurbineValues& v_;
  int row_;
  PresetRun& run_;
};

// Each of the two boxes is half the tower high and has four plates. Their ends run the same way
// round the box (F, then the side at negative v, then R, then the other side), so a changed end
// order would turn a plate's face.
void AppendPlateTower(TurbineWriter& out) {
  const TurbineValues& v = out.v();
  const float d = v.base_offset;
  const float wb = v.base_width;
  const float wt = v.top_width;
  const float half = v.tower_height / 2;
  const float top_base = v.base_elev + half;
  const float hb = wb / 2;
  const float ht = wt / 2;
  // Centres the upper box over the lower one: with d = 2, wb = 10 and wt = 6 the base reaches from
  // 2 to 12 and the top from 4 to 10.
  const float top_front = d + (wb - wt) / 2;
  const float top_rear = d + (wb + wt) / 2;
  const auto plate = [&](const char* name, float u1, float v1, float u2, float v2, float base) {
    out.Plate(out.Site(u1, v1), out.Site(u2, v2), base, half, name);
  };
  plate("Base F", d, hb, d, -hb, v.base_elev);
  plate("Base R", d + wb, -hb, d + wb, hb, v.base_elev);
  plate("Base S1", d + wb, hb, d, hb, v.base_elev);
  plate("Base S2", d, -hb, d + wb, -hb, v.base_elev);
  plate("Top F", top_front, ht, top_front, -ht, top_base);
  plate("Top R", top_rear, -ht, top_rear, ht, top_base);
  plate("Top S1", top_front, -ht, top_rear, -ht, top_base);
  plate("Top S2", top_rear, ht, top_front, ht, top_base);
}

// A ring vertex at `bearing_deg` from the centre, placed again from its own bearing so that
// the vertex at 360 degrees is exactly the one at 0.
udtVector RingVertex(udtVector centre, float radius, float bearing_deg) {
  const double alpha = static_cast<double>(bearing_deg) * kDegToRad;
  const float x = static_cast<float>(centre.x + radius * std::sin(alpha));
  const float y = static_cast<float>(centre.y + radius * std::cos(alpha));
  const double east = static_cast<double>(x) - centre.x;
  const double north = static_cast<double>(y) - centre.y;
  float beta = static_cast<float>(AngleOfDelta(north, east) * kRadToDeg);
  // The cast to float can round a bearing just under 360 up to 360. Folding it to 0 gives the
  // closing vertex the same sine and cosine as the first.
  if (beta >= 360.0F)
    beta -= 360.0F;
  const float distance = static_cast<float>(std::sqrt(north * north + east * east));
  const double beta_rad = static_cast<double>(beta) * kDegToRad;
  return {static_cast<float>(centre.x + distance * std::sin(beta_rad)),
          static_cast<float>(centre.y + distance * std::cos(beta_rad)), 0};
}

// Each ring has ten plates of 36 degrees and is half the tower high, which makes 20 rows. The base
// offset leads to the tower's axis here, whereas in AppendPlateTower it leads to the front face.
// The turn moves the centre only; the vertices keep their bearings from it.
void AppendCylindricalBase(TurbineWriter& out) {
  const TurbineValues& v = out.v();
  const udtVector centre = out.Site(v.base_offset, 0);
  const float half = v.tower_height / 2;
  const auto ring = [&](const char* name, float radius, float base) {
    for (int i = 0; i < 10; ++i) {
      const float step = 360.0F / 10.0F;
      // The plate runs from the later vertex back to the earlier one, against the rising bearing,
      // which is the same way round as the box plates.
      const udtVector earlier = RingVertex(centre, radius, step * static_cast<float>(i));
      const udtVector later = RingVertex(centre, radius, step * static_cast<float>(i + 1));
      out.RingPlate(later, earlier, base, half, name + std::to_string(i + 1));
    }
  };
  ring("BaseTop", v.top_width / 2, v.base_elev + half);
  ring("BaseBot", v.base_width / 2, v.base_elev);
}

// A box 2r wide and 2r high on top of the tower, reaching from the rotor plane back to u = l. With
// elevation 100, tower 80 and radius 2 it stands at 180 and is 4 high, so its axis is at 182, the
// hub height used for the blades.
void AppendNacelle(TurbineWriter& out) {
  const TurbineValues& v = out.v();
  const float r = v.nacelle_radius;
  const float l = v.nacelle_length;
  const float base = v.base_elev + v.tower_height;
  const float height = 2 * r;
  out.Plate(out.Site(0, r), out.Site(0, -r), base, height, "Nac F");
  out.Plate(out.Site(l, -r), out.Site(l, r), base, height, "Nac R");
  out.Plate(out.Site(0, -r), out.Site(l, -r), base, height, "Nac S1");
  out.Plate(out.Site(l, r), out.Site(0, r), base, height, "Nac S2");
}

// Blade 1, plate 3, side F gives "B01 P03F". Two digits are a minimum, so blade 120 is written in
// full, and the buffer has room for it.
std::string BladePlateName(int blade, int plate, char side) {
  char text[40];
  std::snprintf(text, sizeof text, "B%02d P%02d%c", blade, plate, side);
  return text;
}

// All rotor plates lie in the plane u = 0. With both_sides each plate is written a second time
// with its ends swapped, so that it faces the other way.
void AppendRotorBlades(TurbineWriter& out, bool both_sides) {
  const TurbineValues& v = out.v();
  const float hub = v.base_elev + v.tower_height + v.nacelle_radius;
  if (v.blade_count == 0) {
    // A count of 0 stands for the whole swept area as one plate. With the tower top at 180, radius
    // 2 and blade length 40, it starts at 140 and is 84 high, which centres it on the hub at 182.
    const float reach = v.nacelle_radius + v.blade_length;
    const udtVector right = out.Site(0, reach);
    const udtVector left = out.Site(0, -reach);
    const float base = v.base_elev + v.tower_height - v.blade_length;
    const float height = 2 * v.nacelle_radius + 2 * v.blade_length;
    out.Plate(right, left, base, height, "Blade");
    if (both_sides)
      out.Plate(left, right, base, height, "Blade back");
    return;
  }
  const int blades = static_cast<int>(RoundHalfEven(v.blade_count, 0));
  for (int blade = 1; blade <= blades; ++blade) {
    // Blades are spread evenly from the rotor angle on: three blades at rotor angle 10 stand at
    // 10, 130 and 250 degrees. The angle may pass 360, which BuildStaircase accepts.
    const float theta = static_cast<float>(360.0 / static_cast<double>(v.blade_count) *
                                               static_cast<double>(blade - 1) +
                                           static_cast<double>(v.rotor_angle));
    const std::vector<StaircasePlate> steps =
        BuildStaircase(theta, v.blade_length, v.blade_width, 8);
    for (size_t j = 0; j < steps.size(); ++j) {
      const StaircasePlate& step = steps[j];
      const udtVector a = out.Site(0, step.xa);
      const udtVector b = out.Site(0, step.xb);
      // The staircase is measured from the hub, so its heights are raised by the hub's height
      // here, and its x becomes the frame's v.
      const float base = hub + step.za;
      const int plate = static_cast<int>(j) + 1;
      out.Plate(a, b, base, step.h, BladePlateName(blade, plate, 'F'));
      if (both_sides)
        out.Plate(b, a, base, step.h, BladePlateName(blade, plate, 'R'));
    }
  }
}

} // namespace

// Replaces a blade at theta_deg from upright by equal upright plates set in steps from the hub
// outwards. In each plate xa and xb are the ends across the rotor, za is the lower edge and h the
// height. An upright blade of length 40 and width 2 becomes one plate from -1 to 1, with za 0 and
// h 40; at 90 degrees it reaches from 0 to 40, with za -1 and h 2.
std::vector<StaircasePlate> BuildStaircase(float theta_deg, float length, float width,
                                           int fineness) {
  // A whole turn is the upright blade: sin(360°) comes out slightly negative and would put
  // the plate one width beside the axis.
  if (std::fmod(theta_deg, 360.0F) == 0)
    theta_deg = 0;
  const double theta = static_cast<double>(theta_deg);
  const double s = std::sin(theta * kDegToRad);
  const double c = std::cos(theta * kDegToRad);
  // This equals fineness * |sin 2θ|, so a slanted blade gets the most steps: with fineness 8, 45
  // degrees gives 8 and 30 degrees gives 7. Upright and level blades come out at 0 and need the
  // minimum of 1.
  int count = static_cast<int>(RoundHalfEven(2.0 * fineness * std::fabs(s * c), 0));
  if (count == 0)
    count = 1;
  float dx = static_cast<float>(length * s);
  float dz = static_cast<float>(length * c);
  // A blade near the vertical is thinner across than its own width, so it is widened to that. At 0
  // the sine has no sign and would leave no width, and at 180 rounding would decide the sign, so
  // both angles are set explicitly.
  if (std::fabs(dx) < width) {
    if (theta_deg == 180)
      dx = -width;
    else if (theta_deg == 0)
      dx = width;
    else
      dx = static_cast<float>(width * Sign(dx));
  }
  if (std::fabs(dz) < width)
    dz = static_cast<float>(width * Sign(dz));
  // Each plate covers an equal share of the blade; size and direction are kept apart, since the
  // start offsets below scale with the size alone.
  const float ex = dx / static_cast<float>(count);
  const float ez = dz / static_cast<float>(count);
  const float sx = static_cast<float>(Sign(ex));
  const float sz = static_cast<float>(Sign(ez));
  const float ax = std::fabs(ex);
  const float az = std::fabs(ez);

  // Whole degrees serve only to choose the start offsets: -30 becomes 330, and 44.6 is treated as
  // 45.
  const double a = RoundedModulo360(theta + 360.0);
  double kx = 0;
  // kx shifts the start by a part of one plate's width. It is half a width when the blade is
  // vertical, which centres the plate on the hub, and shrinks to 0 towards 45 degrees from the
  // vertical, so the branches join there without a jump.
  if ((a >= 45 && a <= 135) || (a >= 225 && a <= 315))
    kx = 0;
  else if (a < 45)
    kx = 0.5 * std::sin(2 * a * kDegToRad) - 0.5;
  else if (a < 180)
    kx = 0.5 * std::sin(2 * (180 - a) * kDegToRad) - 0.5;
  else if (a < 225)
    kx = 0.5 - 0.5 * std::sin(2 * (a - 180) * kDegToRad);
  else
    kx = 0.5 * std::sin(-2 * (360 - a) * kDegToRad) + 0.5;
  double kz = 0;
  // kz does the same for the height. za is a lower edge, so an upward blade starts at the hub (0),
  // a downward one a full plate below it (-1), and a level one half a plate below it (-0.5).
  if (a <= 45 || a >= 315)
    kz = 0;
  else if (a >= 135 && a <= 225)
    kz = -1;
  else if (a < 135)
    kz = 0.5 * std::sin(2 * a * kDegToRad) - 0.5;
  else
    kz = 0.5 * std::sin(2 * (360 - a) * kDegToRad) - 0.5;
  const float x0 = static_cast<float>(ax * kx);
  const float z0 = static_cast<float>(az * kz);

  std::vector<StaircasePlate> plates;
  for (int j = 1; j <= count; ++j) {
    StaircasePlate plate;
    // Each plate begins where the one before it ended, both across and in height.
    plate.xa = sx * ax * static_cast<float>(j - 1) + x0;
    plate.xb = plate.xa + sx * ax;
    plate.za = sz * az * static_cast<float>(j - 1) + z0;
    plate.h = az;
    if (theta_deg < 180 && plate.xa > plate.xb)
      std::swap(plate.xa, plate.xb);
    plates.push_back(plate);
  }
  return plates;
}

// The heading is rounded to whole degrees. 300 gives 390 and so 30, while -100 gives -10, because
// the remainder keeps the sign.
float HeadingTurnAngle(float heading) {
  return static_cast<float>(RoundedModulo360(static_cast<double>(heading) + 90.0));
}

// The flight option is looked at first and wins over facing_array; with neither set, the typed
// heading decides. xo and yo are the turbine's offsets.
float TurbineTurnAngle(const WindTurbineRequest& request, const TurbineSite& site,
                       float heading_turn, float xo, float yo) {
  if (request.parallel_to_flight) {
    const double az = site.flight_azimuth;
    // Here the angle is not rounded and the added whole turn stays in: azimuth 30 gives 420, the
    // same direction as 60.
    if (site.run_type == 2)
      return static_cast<float>(90.0 - az + 360.0);
    if (site.run_type != 1)
      return 0;
    // First guess at the turn: azimuth 30 gives 420 and so 60. It stands as the result if the line
    // drawn from the turbine in that direction does not meet the flight line.
    float turn = static_cast<float>(RoundedModulo360(90.0 - az + 360.0));
    const double turn_rad = static_cast<double>(turn) * kDegToRad;
    const udtVector t{xo, yo, 0};
    const udtVector t_far{static_cast<float>(xo + 1000 * std::cos(turn_rad)),
                          static_cast<float>(yo + 1000 * std::sin(turn_rad)), 0};
    // The flight line goes through the course array for navaid types 0 and 4, and through the
    // origin for the others.
    const bool localizer = site.navaid_type == 0 || site.navaid_type == 4;
    const udtVector a =
        localizer ? udtVector{site.course_array_x, site.course_array_y, 0} : udtVector{};
    const udtVector a_far{static_cast<float>(a.x + 1000 * std::cos(az * kDegToRad)),
                          static_cast<float>(a.y + 1000 * std::sin(az * kDegToRad)), 0};
    const udtVector p = LineIntersection(t, t_far, a, a_far);
    // The turn is taken again from the point where the lines meet, which gives back the decimals
    // lost by rounding the first guess.
    if (p.x != kNoIntersection) {
      const double bearing =
          AngleOfDelta(static_cast<double>(p.y) - yo, static_cast<double>(p.x) - xo) * kRadToDeg;
      turn = static_cast<float>(90.0 - bearing);
    }
    return turn;
  }
  if (request.facing_array) {
    // The difference runs from the array to the turbine, and the result is rounded to whole
    // degrees.
    const float dx = xo - site.course_array_x;
    const float dy = yo - site.course_array_y;
    return static_cast<float>(RoundedModulo360(AngleOfDelta(dy, dx) * kRadToDeg + 270.0));
  }
  return heading_turn;
}

// On a refusal both counts stay at their defaults and the table is untouched. Otherwise the tower,
// nacelle and rotor are appended in that order, each starting at the row where the one before it
// stopped.
PresetRun AppendWindTurbine(const WindTurbineRequest& request, const TurbineSite& site,
                            const PresetTable& table, int current_row) {
  PresetRun run;
  TurbineValues values;
  run.refusal = ReadBoxes(request, values);
  if (!run.refusal.empty())
    return run;
  TurbineWriter out(table, values, FirstPresetRow(current_row), run);
  // The cylinder takes 20 rows and the box tower 8, and the nacelle adds 4. A change to the number
  // of plates in those parts has to be followed here. Blade rows are not written ahead.
  out.PreWrite(request.cylindrical_base ? 24 : 12);
  // The writer sees this through its reference; it must be set before any part is appended, or the
  // parts would be placed with a turn of 0.
  values.turn =
      TurbineTurnAngle(request, site, values.heading_turn, values.offset_x, values.offset_y);
  if (request.cylindrical_base)
    AppendCylindricalBase(out);
  else
    AppendPlateTower(out);
  AppendNacelle(out);
  AppendRotorBlades(out, request.both_sides);
  return run;
}

} // namespace tessaly
