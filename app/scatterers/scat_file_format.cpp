/*
 * Translates headers, parameter lines, values and angles between the editor's table and the two
 * file forms. The functions keep no state and touch no file: readers take one line apart and
 * writers build one. Each writer has to agree with its reader on quotes, widths and the place of
 * the dot, so change them in pairs. Point and plate conversions fill a local udtScatGeometry, let
 * ScatCentreFromEnds or ScatPointsFromHeading complete it, and read the result out.
 */
#include "scatterers/scat_file_format.h"

#include <cmath>

#include "common/geometry.h"
#include "common/number_text.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/units.h"
#include "scenario/files/scat_cards.h"
#include "scenario/files/scatterer_centre.h"

namespace tessaly {
namespace {

constexpr int kVorValueWidth = 13;
constexpr std::size_t kVorNameWidth = 14;
// Feet per second of light as the card readers have always scaled wavelengths by it.
constexpr double kCardWavelengthFeetMHz = 983571056.426512;

std::string_view MaterialNameAt(double index) {
  // The range is tested before the cast, so only whole numbers from 0 to 9 become an index. Values
  // such as 2.5, -1, 10 or NaN fall through to the last entry.
  if (index >= 0 && index <= 9 && index == std::floor(index))
    return kScatMaterialNames[static_cast<std::size_t>(index)];
  return kScatMaterialNames[10];
}

// The description after a header's first "." and its three extension characters.
std::string DescriptionAfterDot(std::string_view line, std::size_t dot) {
  // Counted from the dot itself: in "a.PSC text" the dot is at 1, so the description starts at 5,
  // where its leading blank is trimmed.
  const std::size_t start = dot + 4;
  return start >= line.size() ? std::string() : TrimBlanks(line.substr(start));
}

// An angle in degrees brought into [0, 360).
double WithinOneTurn(double degrees) {
  // fmod keeps the sign of its argument, so -30 stays -30 and needs a turn added to become 330,
  // while 400 gives 40 directly.
  const double turned = std::fmod(degrees, 360.0);
  return turned < 0 ? turned + 360 : turned + 0.0; // + 0.0: no "-0" in the table
}

} // namespace

std::optional<int> ScatMaterialIndex(std::string_view name) {
  const std::string trimmed = TrimBlanks(name);
  for (std::size_t i = 0; i < kScatMaterialNames.size(); ++i)
    if (EqualsIgnoringCase(trimmed, kScatMaterialNames[i]))
      return static_cast<int>(i);
  return std::nullopt;
}

std::string_view MaterialNameOfCardCode(double code) { return MaterialNameAt(code); }
// VOR codes start at 1, so code 3 becomes index 2, concrete. Code 11 becomes 10 and reaches soil
// through the fallback.
std::string_view MaterialNameOfVorCode(double code) { return MaterialNameAt(code - 1); }

std::string VorMaterialCode(int index) { return PadToWidth(std::to_string(index + 1), 3); }

double ScatTableFeetPerUnit(uint8_t bytDistUnits) {
  return bytDistUnits == 0 ? 1.0 : kFeetPerMetre;
}
std::string ScatTableUnitText(uint8_t bytDistUnits) { return bytDistUnits == 0 ? "ft" : "m"; }

std::optional<double> ScatCardFeetPerUnit(std::string_view letter, float navaid_frequency_mhz) {
  if (EqualsIgnoringCase(letter, "n"))
    return kFeetPerNauticalMile;
  // At 110 MHz this is 983571056.426512 / 110000000, about 8.94 ft to the wavelength.
  if (EqualsIgnoringCase(letter, "w"))
    return kCardWavelengthFeetMHz / (1e6 * static_cast<double>(navaid_frequency_mhz));
  return CardUnitFeetOf(std::string(letter), navaid_frequency_mhz);
}

// The comparison is exact, unlike the one for card letters: "FT" or " ft" gives an empty letter.
std::string CardUnitsLetter(std::string_view units) {
  if (units == "ft")
    return "f";
  if (units == "m")
    return "m";
  if (units == "in")
    return "i";
  if (units == "wvl")
    return "w";
  return "";
}

std::string CardHeaderLine(std::string_view name, std::string_view extension,
                           std::string_view description) {
  std::string line = "CM  ";
  line.append(name).append(extension).append("       ").append(description);
  return line;
}

ScatFileHeader ReadCardHeader(std::string_view line) {
  // The first two characters are dropped without checking that they are "CM"; a line of two or
  // fewer leaves an empty name and description.
  const std::string_view rest = line.size() > 2 ? line.substr(2) : std::string_view();
  const std::size_t dot = rest.find('.');
  if (dot == std::string_view::npos)
    return {TrimBlanks(rest), std::string()};
  // The dot's position counts within rest, not line. "CM  my hall.psc   East" gives the name "my
  // hall" and the description "East".
  return {TrimBlanks(rest.substr(0, dot)), DescriptionAfterDot(rest, dot)};
}

// As long as the texts hold no quotes themselves, the line has exactly four, which is how
// ReadVorHeader recognises this form.
std::string VorQuotedHeaderLine(std::string_view name, std::string_view extension,
                                std::string_view description) {
  std::string line = "\"";
  line.append(name).append(extension).append("\" \"").append(description).append("\"");
  return line;
}

std::string VorFixedHeaderLine(std::string_view name, std::string_view extension,
                               std::string_view description) {
  std::string name_and_extension(name);
  name_and_extension.append(extension);
  // A name and extension of 14 characters or more get no blank before the description. The reader
  // still parts them, because it goes by the dot and not by the column.
  if (name_and_extension.size() < kVorNameWidth)
    name_and_extension = PadLeftToWidth(name_and_extension, kVorNameWidth);
  return name_and_extension.append(description);
}

ScatFileHeader ReadVorHeader(std::string_view line) {
  // Exactly four quotes mean the quoted form; with any other number the line is read as the fixed
  // form.
  if (CountOccurrences(line, "\"", true) == 4) {
    const std::string first = TrimBlanks(GetQuotedField(line, 1));
    const std::string second = TrimBlanks(GetQuotedField(line, 2));
    const std::size_t dot = first.find('.', 1);
    return {dot != std::string::npos ? TrimBlanks(first.substr(0, dot)) : first + ".PSC",
            second.empty() ? "(none)" : second};
  }
  // A name may start with "."; its extension's dot comes after it.
  const std::size_t dot = line.find('.', 1);
  if (dot == std::string_view::npos)
    return {TrimBlanks(line) + ".PSC", "(none)"};
  const std::string description = DescriptionAfterDot(line, dot);
  return {TrimBlanks(line.substr(0, dot)),
          dot + 4 >= line.size() ? std::string("(none)") : description};
}

std::optional<CardParameters> ReadCardParameters(std::string_view line) {
  const std::vector<std::string> items = CardItems(line);
  if (items.size() < 3)
    return std::nullopt;
  // The material is taken from the end, so items between it and the sign code do not matter: "f 0
  // 1 3" gives units f, sign code 0 and material 3.
  return CardParameters{items[0], items[1], items.back()};
}

std::string CardComment(std::string_view line) {
  return line.size() > 4 ? TrimBlanks(line.substr(4)) : std::string();
}

VorTypeLine ReadVorTypeLine(std::string_view line) {
  VorTypeLine type;
  // Only the first eight characters are split into items, so words of the comment cannot be taken
  // for codes.
  type.items = CardItems(line.substr(0, std::min<std::size_t>(line.size(), 8)));
  if (line.size() > 8)
    type.comment = TrimBlanks(line.substr(8));
  return type;
}

bool FitsVorValueField(double value) {
  // Strictly less than 13 leaves room for a blank: 1234567 prints as 12 characters and fits,
  // 12345678 prints as 13 and does not.
  return FormatWithPattern(value, "#####0.0000").size() < static_cast<std::size_t>(kVorValueWidth);
}

std::string VorValueLine(const std::vector<double>& values) {
  std::string line = " ";
  // Cutting to the field width keeps a wide value from shifting those after it. Callers can ask
  // FitsVorValueField beforehand whether a value keeps its separating blank.
  for (const double value : values)
    line += PadToWidth(FormatWithPattern(value, "#####0.0000"), kVorValueWidth)
                .substr(0, kVorValueWidth);
  return line;
}

PolarPoint PolarOfPoint(PlanXY point) {
  udtScatGeometry geometry;
  // With both ends on the same point, the centre worked out from them is the point itself.
  geometry.End1X = geometry.End2X = point.x;
  geometry.End1Y = geometry.End2Y = point.y;
  ScatCentreFromEnds(geometry);
  return {geometry.CentreRange, geometry.CentreAzimuth};
}

PlanXY PointOfPolar(PolarPoint polar) {
  udtScatGeometry geometry;
  geometry.CentreRange = polar.range;
  geometry.CentreAzimuth = polar.azimuth_deg;
  ScatPointsFromHeading(geometry);
  // End 1 can stand for the point because only the centre is set here; this relies on a new
  // geometry having no length.
  return {geometry.End1X, geometry.End1Y};
}

PlatePolar PlatePolarOfEnds(const PlateEnds& ends) {
  udtScatGeometry geometry;
  geometry.End1X = ends.end1.x;
  geometry.End1Y = ends.end1.y;
  geometry.End2X = ends.end2.x;
  geometry.End2Y = ends.end2.y;
  ScatCentreFromEnds(geometry);
  // The heading runs from end 1 to end 2 and the rotation the other way: a heading of 90 gives -90
  // and so 270, a heading of 270 gives 90.
  double rotation = geometry.Heading - 180;
  if (rotation < 0)
    rotation += 360;
  return {{geometry.CentreRange, geometry.CentreAzimuth}, geometry.Length, rotation};
}

PlateEnds PlateEndsOfPolar(const PlatePolar& polar) {
  // The file's rotation points from end 2 to end 1; the heading runs from end 1 to end 2.
  udtScatGeometry geometry;
  geometry.CentreRange = polar.centre.range;
  geometry.CentreAzimuth = polar.centre.azimuth_deg;
  geometry.Length = polar.length;
  // The sum may pass a full turn: a rotation of 270 gives 450, the same direction as the heading
  // of 90 it came from.
  geometry.Heading = polar.rotation_deg + 180;
  ScatPointsFromHeading(geometry);
  return {{geometry.End1X, geometry.End1Y}, {geometry.End2X, geometry.End2Y}};
}

CylinderSector CylinderSectorForFile(const CylinderSector& table) {
  // Angles of any size come back into one turn, so a sector saved again writes the same
  // numbers however many turns its table angles held.
  double rotation = WithinOneTurn(90 - table.end_deg - table.rotation_deg);
  // The file's rotation lies above -180 and up to 180. With rotation 0 and end 180, 90 - 180 gives
  // -90, which becomes 270 and then -90 again.
  if (rotation > 180)
    rotation -= 360;
  // A sector from 0 to 360 comes out of the reduction as 0, so a zero span is written as a full
  // 360. Equal start and end angles are therefore a full cylinder too.
  const double span = WithinOneTurn(table.end_deg - table.start_deg);
  return {rotation, 0, span == 0 ? 360 : span};
}

// Table values rotation 0, start 30, end 90 are filed as 0, 0, 60 and come back as 90 - 60 = 30,
// 0, 60, the same arc. Only the rotation is brought into one turn; start and end pass unchanged.
CylinderSector CylinderSectorForTable(const CylinderSector& file) {
  return {WithinOneTurn(90 - (file.end_deg + file.rotation_deg)), file.start_deg, file.end_deg};
}

} // namespace tessaly
