/*
 * Holds the rules behind the site boxes: which keys a box accepts, how its text is rewritten,
 * where the focus goes next, and what runway bearing and length the four coordinates give. The
 * functions keep no state; box number, decimal sign and units come from the caller. Typed
 * positions become degrees through TextAfterLeaving, and GeodesicRunway later reads the boxes as
 * numbers through SiteCoordinateValue.
 */
#include "scatterers/scat_site_boxes.h"

#include <algorithm>
#include <string_view>

#include "common/geodesy.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "common/units.h"
#include "common/value_expressions.h"
#include "scatterers/coordinate_entry.h"
#include "scatterers/scat_editor_modes.h"
#include "services/entry_numbers.h"

namespace tessaly::site_boxes {
namespace {

constexpr int kEnter = 13;
constexpr int kBackspace = 8;
constexpr int kApostrophe = 39;

void ReplaceAll(std::string& text, char from, char to) {
  std::replace(text.begin(), text.end(), from, to);
}

bool IsHemisphereLetter(char c) {
  return std::string_view("NSEW").find(c) != std::string_view::npos;
}

// The four threshold and stop-end boxes as numbers, as far as they are numbers.
SiteRunway ReadCoordinates(const std::array<std::string, 4>& boxes) {
  SiteRunway runway;
  for (const std::string& text : boxes) {
    // Reading stops at the first box that is no number, so stored counts only the good values
    // before it: "40", "x", "41", "-75" leaves stored at 1. An empty box reads as 0 and does not
    // stop it.
    const std::optional<double> value = SiteCoordinateValue(text);
    if (!value)
      break;
    runway.coordinates[static_cast<std::size_t>(runway.stored++)] = *value;
  }
  return runway;
}

} // namespace

SiteRunway GeodesicRunway(const std::array<std::string, 4>& boxes) {
  SiteRunway runway = ReadCoordinates(boxes);
  // With fewer than four values no geometry is tried; the caller gets the coordinates read so far.
  if (runway.stored < 4)
    return runway;
  udtScatGeometry threshold;
  udtScatGeometry stop_end;
  threshold.Latitude = runway.coordinates[0];
  threshold.Longitude = runway.coordinates[1];
  stop_end.Latitude = runway.coordinates[2];
  stop_end.Longitude = runway.coordinates[3];
  // Ends that are one point, or nearly antipodal, have no direction between them.
  if (!LatLongToLocal(threshold, stop_end) || stop_end.CentreRange == 0) {
    // This mark is what RunwayBearingText later turns into an empty text.
    runway.bearing_deg = kNoRunwayBearing;
    return runway;
  }
  runway.bearing_deg = stop_end.CentreAzimuth;
  runway.length_ft = stop_end.CentreRange;
  return runway;
}

bool IsPositionBox(int box) { return box >= 2 && box <= 7; }

bool AcceptsCharacter(int box, int ascii) {
  if (ascii == kEnter)
    return false;
  if (box < kFirstNumberBox)
    return true;
  // In ASCII the span from ',' to '9' takes in the comma, minus, point, slash and the ten digits.
  if (ascii == kBackspace || (ascii >= ',' && ascii <= '9'))
    return true;
  return IsPositionBox(box) &&
         (ascii == kApostrophe || IsHemisphereLetter(static_cast<char>(ascii)));
}

std::string ConvertedPositionText(const std::string& text) {
  std::string strdat = text;
  std::optional<std::string> degrees;
  // The apostrophe is tested first, so a text with both an apostrophe and a leading letter goes to
  // ConvertCell. The converters work on a copy; when they give nothing, the typed text is returned
  // as it was.
  if (text.find('\'') != std::string::npos)
    degrees = coordinate_entry::ConvertCell(strdat);
  else if (!text.empty() && IsHemisphereLetter(text.front()))
    degrees = coordinate_entry::ConvertCell2(strdat);
  else
    return text;
  return degrees.value_or(text);
}

std::string ValidatedText(std::string text, bool decimal_is_point) {
  if (decimal_is_point)
    ReplaceAll(text, ',', '.');
  else
    ReplaceAll(text, '.', ',');
  return text;
}

std::string TextAfterLeaving(int box, std::string text, bool decimal_is_point) {
  if (!decimal_is_point)
    ReplaceAll(text, '.', ',');
  return ConvertedPositionText(FormatRefBoxText(box, text));
}

std::string ScaleLengthWithUnit(const std::string& text, char unit_letter, uint8_t dist_units) {
  std::string length = text + unit_letter;
  ConvertLengthText(length, dist_units);
  return length;
}

// Text without an inch mark passes through unchanged. An empty result means only that feet and
// inches could not be read.
std::optional<std::string> ImageUnitsInFeet(const std::string& text) {
  if (text.find('"') == std::string::npos)
    return text;
  try {
    return FeetInchesToFeet(text);
  } catch (const RunTimeError&) {
    return std::nullopt;
  }
}

FocusMove FocusMoveAfterKey(int box, bool vor_modes, bool complex_face_entry) {
  // Tested ahead of the VOR modes, so box 12 leads to the OK button in them too, while their other
  // boxes keep the focus.
  if (box == 12)
    return {FocusTarget::OkButton, 0};
  if (vor_modes)
    return {FocusTarget::Stay, 0};
  switch (box) {
  case 1:
    return {FocusTarget::Box, complex_face_entry ? kImageLengthBox : 2};
  case kImageLengthBox:
    return {FocusTarget::OkButton, 0};
  case kYImageLengthBox:
    return {FocusTarget::LockCheck, 0};
  default:
    return {FocusTarget::Box, box + 1};
  }
}

std::optional<double> SiteCoordinateValue(const std::string& text) {
  const std::string trimmed = TrimBlanks(text);
  if (trimmed.empty())
    return 0.0;
  return TryReadLocaleNumber(trimmed);
}

std::string RunwayBearingText(double bearing_deg) {
  if (bearing_deg >= kNoRunwayBearing)
    return "";
  return FormatWithPattern(bearing_deg, "##0.00");
}

// The divisor must not be 0. With 3.28084 feet per unit, 3280.84 feet gives "1000.0".
std::string RunwayLengthText(double length_ft, double feet_per_unit) {
  return FormatWithPattern(length_ft / feet_per_unit, "#####0.0");
}

} // namespace tessaly::site_boxes
