/*
 * Turns degree and angle texts typed into a scatterer table cell into plain X and Y values.
 * EnterGeographic and EnterAngle each build a short-lived RowRules for the edited row and run it
 * inside RunRule, where a RuleStop thrown at any depth becomes the outcome's problem text. The
 * rules take their other inputs from neighbouring cells and write the final results over them, so
 * the latitude, range, centre or length has to stand in the row before the cell that triggers the
 * placement is committed. CoordinateColumnsOf decides which columns take part.
 */
#include "scatterers/coordinate_entry.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "common/angles.h"
#include "common/geodesy.h"
#include "common/geometry.h"
#include "common/number_text.h"
#include "common/text_basics.h"
#include "services/entry_numbers.h"

namespace tessaly::coordinate_entry {
namespace {

// Results go into the row as rounded text: ends and polar points keep two decimals here, a
// cylinder centre up to four with the pattern below.
constexpr const char* kEndFormat = "#####0.00";
constexpr const char* kCentreFormat = "#####0.00##";
constexpr std::size_t kMaxDegreeFields = 3;
constexpr std::size_t kDashDegreesWidth = 10;
// The runway bearing box holds two decimals.
constexpr double kHalfShownBearingDigit = 0.005 + 1e-9;

// Ends a rule where it stands; the commit keeps the box open.
struct RuleStop {
  std::string why;
};

// Lets the rules use a number without checking it: a text that cannot be read leaves the whole
// rule through RuleStop, and `what` names the input in the message.
double NumberOrStop(std::string_view text, std::string_view what) {
  if (const std::optional<double> value = TryReadLocaleNumber(text))
    return *value;
  throw RuleStop{std::string(what) + " is no number: " + std::string(text)};
}

// Drops one trailing apostrophe at most, the mark Geographic appends, so that a marked cell can be
// read back as a number.
std::string WithoutMark(std::string text) {
  if (!text.empty() && text.back() == '\'')
    text.pop_back();
  return text;
}

bool IsVorMode(uint8_t mode) { return mode >= 3 && mode <= 5; }

// Keeps empty fields, so n separators give n + 1 fields: "38''30" yields "38", "" and "30", and
// the empty one makes SumOfDegreeFields refuse the text.
std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
    fields.push_back(text.substr(start, at - start));
  fields.push_back(text.substr(start));
  return fields;
}

// D + M/60 + S/3600 of up to three fields; nothing when a field is empty or no number.
std::optional<double> SumOfDegreeFields(const std::vector<std::string>& fields) {
  const double weights[kMaxDegreeFields] = {1, 60, 3600};
  double sum = 0;
  // The weights are indexed by field, so callers must refuse more than kMaxDegreeFields fields
  // beforehand; both converters do.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::optional<double> value =
        fields[i].empty() ? std::nullopt : TryReadLocaleNumber(fields[i]);
    if (!value)
      return std::nullopt;
    // The degrees lose their sign here, so that minutes and seconds add to the magnitude; the
    // caller puts the sign back on the whole sum.
    sum += (i == 0 ? std::fabs(*value) : *value) / weights[i];
  }
  return sum;
}

struct Point {
  double x = 0;
  double y = 0;
};

struct Ends {
  Point end1;
  Point end2;
};

// The ends at half the length on either side of the centre; `first_behind` puts end 1
// against the direction.
Ends EndsAbout(Point centre, double length, Point direction, bool first_behind) {
  // With centre (100, 20), length 40 and direction (1, 0), end 1 is (120, 20) and end 2 is (80,
  // 20); `first_behind` swaps the two.
  const double half = length / 2 * (first_behind ? -1 : 1);
  return {{centre.x + half * direction.x, centre.y + half * direction.y},
          {centre.x - half * direction.x, centre.y - half * direction.y}};
}

// The direction of a scatterer's angle as the centre-length-angle entry reads it, and
// whether end 1 lies behind the centre.
struct AngleConvention {
  Point direction;
  bool first_behind = false;
};

// The ILS plate's angle is counted from the runway's X axis towards Y; the ILS wire and
// the VOR table with a VOR or TACAN read it as a bearing; a VOR table kept for another
// navaid counts it from X away from Y.
AngleConvention CentreEntryConvention(uint8_t mode, uint8_t navaid_type, double angle_deg) {
  // For 30 degrees the three directions are (0.866, 0.5) for the plate, (0.5, 0.866) for a bearing
  // and (0.866, -0.5) for the rest. Mode 1 is tested first, so the navaid type has no say there.
  const double s = std::sin(angle_deg * kDegToRad);
  const double c = std::cos(angle_deg * kDegToRad);
  if (mode == 1)
    return {{c, s}, true};
  if (mode == 2 || navaid_type == 2 || navaid_type == 3)
    return {{s, c}, false};
  return {{c, -s}, false};
}

// Rules for one committed cell. It holds references to the cell functions and the site, so an
// object must not outlive the call that made it.
class RowRules {
public:
  RowRules(const GridCellAccess& cells, int row, int col, const SiteReference& site)
      : cells_(cells), row_(row), col_(col), site_(site) {}

  void Geographic(const std::string& text, CoordinateOutcome& outcome) {
    std::string strdat = text;
    const std::optional<std::string> degrees = ConvertCell(strdat);
    if (!degrees)
      throw RuleStop{"no degrees, minutes and seconds: " + text};
    // The degrees must be in the cell before PlaceLatLong runs, because it reads the longitude
    // back from there. In an X column the work ends here, and the latitude waits for its Y cell.
    Write(col_, *degrees + "'");
    const std::optional<CoordinateColumns> columns = CoordinateColumnsOf(site_.mode);
    if (columns && (col_ == columns->y1 || col_ == columns->y2))
      outcome.site_read = PlaceLatLong();
  }

  void Angle(const std::string& text) {
    const std::size_t angle_at = text.find('<');
    const std::optional<CoordinateColumns> columns = CoordinateColumnsOf(site_.mode);
    if (angle_at == std::string::npos || !columns)
      return;
    // Mode 3 fits this test and the `<= 3` test below. A text with a range before the mark is
    // taken as a polar point first, so a VOR plate reaches the centre entry only with a leading
    // "<".
    if (IsVorMode(site_.mode) && angle_at != 0) {
      PlacePolarPoint(text, angle_at, *columns);
    } else if (site_.mode <= 3 && col_ == columns->y2) {
      // Y1 selects the method: a leading "<" there means that X1 and Y1 hold range and bearing,
      // otherwise they hold the centre itself.
      if (TrimBlanks(Read(columns->y1)).rfind('<', 0) == 0)
        PlaceFromCentreBearing(text, *columns);
      else
        PlaceFromCentre(text, *columns);
    } else if (site_.mode == 4 && col_ == columns->y1) {
      PlaceCylinderCentre(text, *columns);
    } else if (IsVorMode(site_.mode)) {
      // Keeps the text as typed, so a "<b" in Y1 of a VOR plate is still there when the angle is
      // later committed in Y2.
      Write(col_, text);
    }
  }

private:
  std::string Read(int col) const { return cells_.read(row_, col); }
  void Write(int col, const std::string& text) const { cells_.write(row_, col, text); }

  // An input cell of an entry method: nothing when empty (or 0 where zero is no value).
  std::optional<double> InputCell(int col, std::string_view what, bool zero_missing) const {
    // Empty and unreadable differ: an empty cell gives nothing and the entry quietly waits, while
    // a text that is no number stops the rule.
    const std::string text = TrimBlanks(Read(col));
    if (text.empty())
      return std::nullopt;
    const double value = NumberOrStop(text, what);
    if (zero_missing && value == 0)
      return std::nullopt;
    return value;
  }

  double AngleAfterMark(const std::string& text, std::string_view what) const {
    return NumberOrStop(TrimBlanks(std::string_view(text).substr(1)), what);
  }

  SiteValuesRead PlaceLatLong() const {
    SiteValuesRead site;
    site.reference_lat = NumberOrStop(TrimBlanks(site_.reference_lat), "the reference latitude");
    site.reference_lon = NumberOrStop(TrimBlanks(site_.reference_lon), "the reference longitude");
    const bool vor = IsVorMode(site_.mode);
    if (!vor) {
      // The ILS modes need a readable bearing and threshold even when the axes are those of the
      // reference point, since the values are also returned as the site's current ones.
      site.runway_bearing_deg =
          NumberOrStop(TrimBlanks(site_.runway_bearing), "the runway bearing");
      site.threshold_lat = NumberOrStop(TrimBlanks(site_.threshold_lat), "the threshold latitude");
      site.threshold_lon = NumberOrStop(TrimBlanks(site_.threshold_lon), "the threshold longitude");
      // Has to follow the two threshold reads, because WholeRunwayBearing dereferences both.
      site.runway_bearing_deg = WholeRunwayBearing(site);
    }
    // Relies on every Y column in CoordinateColumnsOf standing directly right of its X column.
    const int x_col = col_ - 1;
    udtScatGeometry point;
    point.Longitude = NumberOrStop(TrimBlanks(WithoutMark(Read(col_))), "the longitude");
    const std::string latitude = TrimBlanks(WithoutMark(Read(x_col)));
    if (latitude.empty() && vor) {
      // This zero remains only if the placement stops further down; otherwise the computed X
      // replaces it.
      Write(x_col, FormatWithPattern(0, "##0.00"));
    } else if (latitude.empty()) {
      throw RuleStop{"the latitude of the point is missing: type it into the X cell first"};
    } else {
      point.Latitude = NumberOrStop(latitude, "the latitude");
    }

    udtScatGeometry origin;
    double x_ft = 0;
    double y_ft = 0;
    // The threshold optionals are dereferenced only when this is false, which takes an ILS mode,
    // where they have been filled above.
    const bool reference_axes = vor || !site_.runway_axes;
    origin.Latitude = reference_axes ? site.reference_lat : *site.threshold_lat;
    origin.Longitude = reference_axes ? site.reference_lon : *site.threshold_lon;
    if (!LatLongToLocal(origin, point))
      throw RuleStop{"the point lies too far round the earth to be placed"};
    if (reference_axes) {
      x_ft = point.End1X;
      y_ft = point.End1Y;
    } else {
      // Turns the true azimuth into runway axes. A point on the runway bearing gets 270 degrees,
      // so x = -range and y = 0; one 90 degrees to the right gets 360, so x = 0 and y = +range.
      const double t_rad = (270 - *site.runway_bearing_deg + point.CentreAzimuth) * kDegToRad;
      x_ft = point.CentreRange * std::sin(t_rad);
      y_ft = point.CentreRange * std::cos(t_rad);
    }
    // Written after the last possible stop, so a failed placement leaves the degrees in the Y
    // cell. Distances are in feet until here: with a factor of 0.3048, 1000 ft is written as
    // 304.8.
    Write(col_, WriteGeneralNumber(y_ft * site_.length_unit_factor));
    Write(x_col, WriteGeneralNumber(x_ft * site_.length_unit_factor));
    return site;
  }

  // Box 8 shows the bearing from the threshold to the stop end to two decimals, which
  // alone would put a point at the stop end up to 0.7 ft off a 7700 ft centre line; while
  // the box shows that bearing the bearing itself is taken.
  double WholeRunwayBearing(const SiteValuesRead& site) const {
    // The stop end is optional: if it is missing, unreadable or at the threshold itself, where no
    // direction exists, the bearing counts as typed.
    const std::optional<double> stop_lat = TryReadLocaleNumber(TrimBlanks(site_.stop_end_lat));
    const std::optional<double> stop_lon = TryReadLocaleNumber(TrimBlanks(site_.stop_end_lon));
    if (!stop_lat || !stop_lon)
      return *site.runway_bearing_deg;
    udtScatGeometry threshold;
    threshold.Latitude = *site.threshold_lat;
    threshold.Longitude = *site.threshold_lon;
    udtScatGeometry stop_end;
    stop_end.Latitude = *stop_lat;
    stop_end.Longitude = *stop_lon;
    if (!LatLongToLocal(threshold, stop_end) || stop_end.CentreRange == 0)
      return *site.runway_bearing_deg;
    const double shown = *site.runway_bearing_deg;
    const double whole = stop_end.CentreAzimuth;
    // Measured round the circle: 359.999 is shown as 360.00, and 0.00 means it as well.
    const double apart = std::fabs(std::remainder(whole - shown, 360.0));
    // With 0.00 shown and 359.998 computed, the remainder is -0.002, so 359.998 is taken. With
    // 90.00 shown and 90.02 computed, the shown value stands.
    return apart <= kHalfShownBearingDigit ? whole : shown;
  }

  void PlacePolarPoint(const std::string& text, std::size_t angle_at,
                       const CoordinateColumns& columns) const {
    const std::string range = TrimBlanks(std::string_view(text).substr(0, angle_at));
    const std::string bearing = TrimBlanks(std::string_view(text).substr(angle_at + 1));
    udtScatGeometry polar;
    polar.CentreRange = static_cast<float>(NumberOrStop(range, "the range"));
    polar.CentreAzimuth = static_cast<float>(NumberOrStop(bearing, "the bearing"));
    // Fills End1X and End1Y from the range and azimuth set above.
    ScatPointsFromHeading(polar);
    int x_col = 0;
    int y_col = 0;
    // Either cell of a point accepts the polar text, and both cells are then written. Another
    // column writes nothing, though its numbers have already been checked.
    if (col_ == columns.x1 || col_ == columns.y1) {
      x_col = columns.x1;
      y_col = columns.y1;
    } else if (col_ == columns.x2 || col_ == columns.y2) {
      x_col = columns.x2;
      y_col = columns.y2;
    } else {
      return;
    }
    const std::string x_text = FormatWithPattern(polar.End1X, kEndFormat);
    const std::string y_text = FormatWithPattern(polar.End1Y, kEndFormat);
    Write(col_, col_ == x_col ? x_text : y_text);
    Write(col_ == x_col ? y_col : x_col, col_ == x_col ? y_text : x_text);
  }

  void PlaceFromCentre(const std::string& text, const CoordinateColumns& columns) const {
    const double angle_deg = AngleAfterMark(text, "the angle");
    // A length of 0 counts as missing here, whereas PlaceFromCentreBearing accepts it and puts
    // both ends on the centre.
    const std::optional<double> length = InputCell(columns.x2, "the length", true);
    if (!length)
      return;
    Point centre;
    if (site_.mode == 3) {
      const std::optional<double> x = InputCell(columns.x1, "the centre X", false);
      // Y is not looked at while X is empty, so a bad Y text is reported only once X is there. The
      // ILS branch checks in the opposite order.
      const std::optional<double> y = x ? InputCell(columns.y1, "the centre Y", false) : x;
      if (!x || !y)
        return;
      centre = {*x, *y};
    } else {
      const std::optional<double> y = InputCell(columns.y1, "the centre Y", false);
      const std::optional<double> x = y ? InputCell(columns.x1, "the centre X", false) : y;
      if (!x || !y)
        return;
      centre = {*x, *y};
    }
    const AngleConvention convention =
        CentreEntryConvention(site_.mode, site_.navaid_type, angle_deg);
    WriteEnds(columns, EndsAbout(centre, *length, convention.direction, convention.first_behind));
  }

  void PlaceFromCentreBearing(const std::string& text, const CoordinateColumns& columns) const {
    double angle_deg = AngleAfterMark(text, "the angle");
    // Adds a single turn, which leaves the sine and cosine as they were: -10 becomes 350.
    if (angle_deg < 0)
      angle_deg += 360;
    const double bearing_deg = AngleAfterMark(TrimBlanks(Read(columns.y1)), "the bearing");
    const std::optional<double> range = InputCell(columns.x1, "the range", true);
    const std::optional<double> length = range ? InputCell(columns.x2, "the length", false) : range;
    if (!range || !length)
      return;
    Point centre;
    AngleConvention convention;
    if (site_.mode == 3) {
      // The magnetic variation corrects the bearing of the centre only; the scatterer's own angle
      // is used as typed. Bearing 95 with variation 5 and range 100 puts the centre at (100, 0).
      const double b_rad = (bearing_deg - site_.magnetic_variation_deg) * kDegToRad;
      centre = {*range * std::sin(b_rad), *range * std::cos(b_rad)};
      convention = CentreEntryConvention(site_.mode, site_.navaid_type, angle_deg);
    } else {
      // Both ILS tables take the plate's convention here, the wire's own included.
      const double b_rad = bearing_deg * kDegToRad;
      // Here the bearing is counted from X towards Y without variation: range 1000 and bearing 90
      // give (0, 1000).
      centre = {*range * std::cos(b_rad), *range * std::sin(b_rad)};
      convention = CentreEntryConvention(1, site_.navaid_type, angle_deg);
    }
    WriteEnds(columns, EndsAbout(centre, *length, convention.direction, convention.first_behind));
  }

  void PlaceCylinderCentre(const std::string& text, const CoordinateColumns& columns) const {
    const std::string range_text = TrimBlanks(Read(columns.x1));
    // Unlike the centre-length-angle entries, a missing range is reported as a problem instead of
    // being passed over.
    if (range_text.empty())
      throw RuleStop{"the range of the centre is missing: type it into Xcenter first"};
    const double range = NumberOrStop(range_text, "the range");
    double bearing_deg = AngleAfterMark(text, "the bearing");
    if (bearing_deg < 0)
      bearing_deg += 360;
    const double b_rad = (bearing_deg - site_.magnetic_variation_deg) * kDegToRad;
    // Replaces the range in Xcenter with the centre's X, so the range has to be read before this,
    // and another "<b" needs the range typed again.
    Write(columns.x1, FormatWithPattern(range * std::sin(b_rad), kCentreFormat));
    Write(columns.y1, FormatWithPattern(range * std::cos(b_rad), kCentreFormat));
  }

  // Overwrites all four input cells of the entry, the length and any "<b" in Y1 included; callers
  // must have read them all by now.
  void WriteEnds(const CoordinateColumns& columns, const Ends& ends) const {
    Write(columns.x1, FormatWithPattern(ends.end1.x, kEndFormat));
    Write(columns.y1, FormatWithPattern(ends.end1.y, kEndFormat));
    Write(columns.x2, FormatWithPattern(ends.end2.x, kEndFormat));
    Write(columns.y2, FormatWithPattern(ends.end2.y, kEndFormat));
  }

  const GridCellAccess& cells_;
  int row_;
  int col_;
  const SiteReference& site_;
};

// Catches RuleStop alone; other exceptions pass through. Because `outcome` lives outside the try
// block, whatever the rule had set in it survives a stop.
template <typename Rule> CoordinateOutcome RunRule(Rule rule) {
  CoordinateOutcome outcome;
  try {
    rule(outcome);
  } catch (const RuleStop& stop) {
    outcome.problem = stop.why;
  }
  return outcome;
}

} // namespace

std::optional<std::string> ConvertCell(std::string& strdat) {
  std::string text = strdat;
  if (text.find('\'') != std::string::npos) {
    std::vector<std::string> fields = SplitAt(text, '\'');
    // A closing apostrophe leaves an empty last field, which is dropped: "38.5'" becomes the
    // single field "38.5". A lone "'" still leaves one empty field and gives nothing.
    if (fields.back().empty())
      fields.pop_back();
    if (fields.size() > kMaxDegreeFields)
      return text;
    const std::optional<double> magnitude = SumOfDegreeFields(fields);
    if (!magnitude)
      return std::nullopt;
    // The sign comes from the text, not from the number, because "-0" has no magnitude to carry
    // it: "-0'30'" sums to 0.5 and becomes -0.5.
    text = WriteGeneralNumber(text.front() == '-' ? -*magnitude : *magnitude);
  }
  const std::optional<double> value = TryReadLocaleNumber(text);
  if (!value)
    return std::nullopt;
  // The result is read back from this rounded text, so both outputs stem from the same
  // seven-decimal value.
  strdat = FormatWithPattern(*value, "###0.0000000");
  return WriteGeneralSingle(static_cast<float>(ReadLocaleNumber(strdat)));
}

std::optional<std::string> ConvertCell2(std::string& strdat) {
  if (strdat.empty())
    return std::nullopt;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(strdat.front())));
  const double sign = letter == 'S' || letter == 'W' ? -1 : 1;
  // The first character goes whether or not it is a hemisphere letter, and `strdat` stays
  // shortened even when nothing is returned.
  strdat.erase(0, 1);
  // A minus sign counts as a separator too, so "N-5" splits into an empty field and "5" and is
  // refused; the sign can come only from the letter.
  const std::vector<std::string> fields = SplitAt(strdat, '-');
  if (fields.size() > kMaxDegreeFields)
    return std::nullopt;
  std::optional<double> value;
  if (fields.size() == 1)
    value = TryReadLocaleNumber(strdat);
  else
    value = SumOfDegreeFields(fields);
  if (!value)
    return std::nullopt;
  // Cuts without rounding, and the minus sign takes one of the ten places: "W77-30-30" gives
  // "-77.508333".
  return WriteGeneralNumber(sign * *value).substr(0, kDashDegreesWidth);
}

// Each Y column must stay one to the right of its X column, as PlaceLatLong counts on it. The
// second point need not follow the first directly: mode 2 skips column 3.
std::optional<CoordinateColumns> CoordinateColumnsOf(uint8_t mode) {
  switch (mode) {
  case 1:
    return CoordinateColumns{4, 5, 6, 7};
  case 2:
    return CoordinateColumns{1, 2, 4, 5};
  case 3:
    return CoordinateColumns{3, 4, 5, 6};
  case 4:
    return CoordinateColumns{2, 3, 4, 5};
  case 5:
    return CoordinateColumns{1, 2, 3, 4};
  default:
    return std::nullopt;
  }
}

CoordinateOutcome EnterGeographic(const GridCellAccess& cells, int row, int col,
                                  const std::string& text, const SiteReference& site) {
  // `site_read` is set only when a placement runs to its end, so a stopped entry hands the editor
  // no site values.
  return RunRule([&](CoordinateOutcome& outcome) {
    RowRules(cells, row, col, site).Geographic(text, outcome);
  });
}

CoordinateOutcome EnterAngle(const GridCellAccess& cells, int row, int col, const std::string& text,
                             const SiteReference& site) {
  return RunRule([&](CoordinateOutcome&) { RowRules(cells, row, col, site).Angle(text); });
}

} // namespace tessaly::coordinate_entry
