// The scatterer editor's site reference boxes apart from any window: which characters
// each box takes, the texts a box gets when it is left or a key converts it, where the
// focus goes after Enter, and the runway that the threshold and stop-end boxes give.
//
// Boxes: 0 file name, 1 description, 2/3 threshold latitude/longitude, 4/5 stop end,
// 6/7 reference point, 8 runway bearing, 9 magnetic variation, 10/11 image scale (image
// units and the real length), 12/13 the second (Y) image scale.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tessaly::site_boxes {

constexpr int kBoxCount = 14;
constexpr int kFirstNumberBox = 2;
constexpr int kRunwayBearingBox = 8;
constexpr int kImageUnitsBox = 10;
constexpr int kImageLengthBox = 11;
constexpr int kYImageLengthBox = 13;

// True for the latitude and longitude boxes 2 to 7.
bool IsPositionBox(int box);

// The typing filter: Enter never; the name and description take every other character;
// the number boxes Backspace, "," "-" "." "/" and digits, the position boxes also the
// apostrophe and the hemisphere letters N, S, E and W of the letter-first form.
bool AcceptsCharacter(int box, int ascii);

// A position text in the apostrophe form ("38'52'30") or the letter-first form
// ("N38-52-30", capital letter) as decimal degrees; any other text, or one that cannot
// be read, as it stands.
std::string ConvertedPositionText(const std::string& text);

// Before the focus leaves a number box: every decimal separator of the other convention
// becomes the locale's.
std::string ValidatedText(std::string text, bool decimal_is_point);

// The text a number box keeps when it is left: the locale's separator, the box's number
// format (an empty box reads 0), then a position form converted to degrees.
std::string TextAfterLeaving(int box, std::string text, bool decimal_is_point);

// Box 11 or 13 with a unit letter pressed (M metres, N nautical miles, F feet): the
// length converted into the display length unit (0 ft, 1 m, 2 nmi).
std::string ScaleLengthWithUnit(const std::string& text, char unit_letter, uint8_t dist_units);

// Box 10 with Enter: a text holding a double quote is a length in feet and inches
// ("12'6\"") and becomes decimal feet; any other text stays. Nothing when the feet and
// inches cannot be read.
std::optional<std::string> ImageUnitsInFeet(const std::string& text);

// Where Enter (or a unit letter in boxes 11 and 13) sends the focus.
enum class FocusTarget { Stay, Box, OkButton, LockCheck };
struct FocusMove {
  FocusTarget target = FocusTarget::Stay;
  int box = 0;
};
FocusMove FocusMoveAfterKey(int box, bool vor_modes, bool complex_face_entry);

// A number of a threshold or stop-end box: an empty box reads 0; nothing for a text
// that is no number (a position not converted yet).
std::optional<double> SiteCoordinateValue(const std::string& text);

// The runway from the threshold (boxes 2, 3) to the stop end (boxes 4, 5). `stored`
// counts the leading coordinates that were numbers; the runway is set only when all four
// were.
struct SiteRunway {
  std::array<double, 4> coordinates{}; // threshold lat, lon, stop-end lat, lon, degrees
  int stored = 0;
  double bearing_deg = 0; // azimuth at the threshold; kNoRunwayBearing for equal ends
  double length_ft = 0;
};
// The ends' geodesic (LatLongToLocal), the same whether Enter is pressed or the box is left,
// and the same that places the points typed against the runway.
SiteRunway GeodesicRunway(const std::array<std::string, 4>& boxes);

// The bearing of a runway whose ends coincide: there is none.
inline constexpr double kNoRunwayBearing = 99999;

// Box 8's text for a runway bearing (empty when there is none), and the runway length
// label in the display unit.
std::string RunwayBearingText(double bearing_deg);
std::string RunwayLengthText(double length_ft, double feet_per_unit);

} // namespace tessaly::site_boxes
