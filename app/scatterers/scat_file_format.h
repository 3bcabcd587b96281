// The scatterer file format shared by the editor's writer and reader: the ILS card form
// (header "CM  ...", three-line "SP"/"SW" cards, each card in its own length unit) and
// the VOR form (one header line, then a type line and a value line per scatterer, every
// length in feet). Plan coordinates are X east and Y north; bearings are degrees
// clockwise from north.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// The eleven materials in their file order: card codes 0 to 10, VOR codes 1 to 11.
inline constexpr std::array<std::string_view, 11> kScatMaterialNames{
    "steel",     "aluminum", "concrete", "brick", "vinyl", "glass",
    "plexiglas", "wood",     "trees",    "rock",  "soil"};

// Index 0 to 10 of a table's material text, trimmed and compared ignoring case.
std::optional<int> ScatMaterialIndex(std::string_view name);
// The table's name of a card code (0 to 9; any other number soil) and of a VOR code
// (1 to 10; any other number soil).
std::string_view MaterialNameOfCardCode(double code);
std::string_view MaterialNameOfVorCode(double code);
// The three-character VOR code ("  1" to " 11") of material index 0 to 10.
std::string VorMaterialCode(int index);

// Feet per length unit of the editor's table: feet for distance unit 0, metres for every
// other unit (as the table's headers say), and its Units text "ft" or "m".
double ScatTableFeetPerUnit(uint8_t bytDistUnits);
std::string ScatTableUnitText(uint8_t bytDistUnits);

// Feet per unit of a card's units letter in either case: f, m, i, w (one wavelength at
// the navaid frequency) and n (nautical mile of 6076 ft); nothing for any other letter.
std::optional<double> ScatCardFeetPerUnit(std::string_view letter, float navaid_frequency_mhz);

// The card's units letter of a table's Units text: "ft" f, "m" m, "in" i, "wvl" w; empty
// for any other text.
std::string CardUnitsLetter(std::string_view units);

// The header line's name and description as the editor's boxes show them.
struct ScatFileHeader {
  std::string name;
  std::string description;
};

// "CM  " + name + extension + seven blanks + description.
std::string CardHeaderLine(std::string_view name, std::string_view extension,
                           std::string_view description);
// The name is the text between "CM" and the first ".", trimmed (names may hold blanks);
// the description the text after the "." and the three extension characters, trimmed.
// A line without "." is all name.
ScatFileHeader ReadCardHeader(std::string_view line);

// "\"NAME.PSC\" \"description\"".
std::string VorQuotedHeaderLine(std::string_view name, std::string_view extension,
                                std::string_view description);
// Name and extension left-aligned in at least 14 characters (never cut, so a long name
// keeps its extension), then the description.
std::string VorFixedHeaderLine(std::string_view name, std::string_view extension,
                               std::string_view description);
// Either header form; an empty description reads "(none)". The extension's "." is the
// first one after the name's first character (a name may start with "."); a line without
// one names the whole line with ".PSC".
ScatFileHeader ReadVorHeader(std::string_view line);

// Card line 2: units letter first, sign code second, material code last; nothing when the
// line holds fewer than three items.
struct CardParameters {
  std::string units;
  std::string sign_code;
  std::string material_code;
};
std::optional<CardParameters> ReadCardParameters(std::string_view line);

// The text of a card's first line from its fifth character, trimmed.
std::string CardComment(std::string_view line);

// VOR type line: type, ground plane and material items, and the comment (the text after
// the eighth character, trimmed).
struct VorTypeLine {
  std::vector<std::string> items;
  std::string comment;
};
VorTypeLine ReadVorTypeLine(std::string_view line);

// One blank, then each value "#####0.0000" right-aligned in 13 characters (cut to 13).
// Whether a value's text leaves a blank before it in its field of a VOR value line.
bool FitsVorValueField(double value);
std::string VorValueLine(const std::vector<double>& values);

// A point's range (feet) and bearing (0 to 360) from the file's origin, and back.
struct PolarPoint {
  double range = 0;
  double azimuth_deg = 0;
};
struct PlanXY {
  double x = 0;
  double y = 0;
};
PolarPoint PolarOfPoint(PlanXY point);
PlanXY PointOfPolar(PolarPoint polar);

// A plate by its ends, and by the range and bearing of its centre, its length and its
// rotation (the bearing from end 2 to end 1, 0 to 360). The two convert into each other
// keeping the ends in their order.
struct PlateEnds {
  PlanXY end1;
  PlanXY end2;
};
struct PlatePolar {
  PolarPoint centre;
  double length = 0;
  double rotation_deg = 0;
};
PlatePolar PlatePolarOfEnds(const PlateEnds& ends);
PlateEnds PlateEndsOfPolar(const PlatePolar& polar);

// A cylinder's sector in the table (rotation R, start S, end E) and in the file (file
// rotation, start 0, end = span, 360 for a full cylinder). Reading back gives the same arc
// as (R + S, 0, E - S).
struct CylinderSector {
  double rotation_deg = 0;
  double start_deg = 0;
  double end_deg = 0;
};
CylinderSector CylinderSectorForFile(const CylinderSector& table);
CylinderSector CylinderSectorForTable(const CylinderSector& file);

} // namespace tessaly
