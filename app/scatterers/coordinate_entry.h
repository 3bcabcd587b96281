// Surveyed positions typed into the scatterer table's coordinate cells: latitudes and
// longitudes in degrees, minutes and seconds, placed against the site reference; polar
// points given as range and bearing; and the two entry methods that give a scatterer by
// its centre, length and angle. The rules work on the edited row through cell functions
// and link no Qt; the editor window hands them its reference boxes as texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "services/grid_calculator.h"

namespace tessaly::coordinate_entry {

// Degrees, minutes and seconds separated by apostrophes ("38'52'30", "-0'30'", "38.5'")
// to decimal degrees: |D| + M/60 + S/3600, negative when the text begins with "-".
// `strdat` becomes the value with seven decimals; the result is the value as a
// single-precision text ("38.875"). A text of more than three fields comes back as it
// stands with `strdat` untouched. Nothing when a field is empty or no number ("38''30",
// "'x"): such a text names no position.
std::optional<std::string> ConvertCell(std::string& strdat);

// A hemisphere letter followed by degrees, minutes and seconds separated by dashes
// ("N38-52-30", "W77.5"): south and west are negative. `strdat` loses its first
// character. The result is cut to 10 characters; nothing when the rest cannot be read.
std::optional<std::string> ConvertCell2(std::string& strdat);

// The coordinate columns of an editor mode (1 ILS plate ... 5 VOR wire): the two points
// (X1, Y1) and (X2, Y2); the cylinder's diameter and ground-plane flag stand as the second
// point.
struct CoordinateColumns {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
};
std::optional<CoordinateColumns> CoordinateColumnsOf(uint8_t mode);

// The site reference as the coordinate rules read it: the editor's reference boxes as
// they are typed, and the choices of the window.
struct SiteReference {
  uint8_t mode = 1;
  uint8_t navaid_type = 1;
  double length_unit_factor = 1; // display length units per foot
  // Latitudes and longitudes go to runway axes with the threshold at the origin
  // (X along the centre line, -X towards the stop end, +Y right of it) instead of east
  // and north of the reference point. The VOR modes always use the reference point.
  bool runway_axes = false;
  std::string threshold_lat; // box 2
  std::string threshold_lon; // box 3
  std::string stop_end_lat;  // box 4
  std::string stop_end_lon;  // box 5
  std::string reference_lat; // box 6
  std::string reference_lon; // box 7
  // Box 8, degrees true. While it shows the bearing of the threshold and stop end (to its
  // two decimals), the placement takes that bearing whole, so a point typed at the stop end
  // lands on the centre line; a bearing typed over it counts as typed.
  std::string runway_bearing;
  double magnetic_variation_deg = 0; // box 9 as the commit reloaded it
};

// The reference values a latitude-longitude placement read; the editor keeps them as
// the site's current values.
struct SiteValuesRead {
  double reference_lat = 0;
  double reference_lon = 0;
  // ILS modes only.
  std::optional<double> threshold_lat;
  std::optional<double> threshold_lon;
  std::optional<double> runway_bearing_deg;
};

struct CoordinateOutcome {
  // Set when a text is no number: the commit stops there and the cell box stays open
  // with its text; cells written before keep their new text.
  std::optional<std::string> problem;
  std::optional<SiteValuesRead> site_read;
};

// A text holding an apostrophe committed into (row, col): the cell receives the decimal
// degrees and an apostrophe, the mark of a geographic cell. In a Y column the point's
// latitude (the X cell left of it) and longitude become X and Y against the site
// reference, in the display unit, through the geodesic of LatLongToLocal.
CoordinateOutcome EnterGeographic(const GridCellAccess& cells, int row, int col,
                                  const std::string& text, const SiteReference& site);

// A text holding "<" committed into (row, col). VOR modes: "r<b" is a polar point of
// range r and bearing b from the reference point, written into the X and Y cells of its
// point; "<a" in Y2 of the VOR plate and of both ILS modes gives the scatterer's two
// ends from its centre (X1, Y1) or from the centre's range (X1) and bearing ("<b" in
// Y1), its length (X2) and its angle a; "<b" in the cylinder's Ycenter places the centre
// at range Xcenter and bearing b. A missing input of an entry method writes nothing.
CoordinateOutcome EnterAngle(const GridCellAccess& cells, int row, int col, const std::string& text,
                             const SiteReference& site);

} // namespace tessaly::coordinate_entry
