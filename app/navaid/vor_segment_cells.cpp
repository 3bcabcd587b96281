/*
 * Interprets and maintains the text cells of a segment grid row. The type word in column 0 steers
 * the rest: it decides which cells LinkSegmentCells copies after an edit and whether the step in
 * column 7 is a length that SegmentCellTip can convert. Lengths are brought to feet first, and Tip
 * then derives the other units from them.
 */
#include "navaid/vor_segment_cells.h"

#include "common/number_text.h"
#include "common/text_basics.h"
#include "common/units.h"
#include "navaid/vor_segment_file.h"
#include "services/entry_numbers.h"

namespace tessaly {
namespace {

// The shorter metre the scenario files use.
constexpr double kFeetPerScenarioMetre = 3.28083989501;

std::string Tip(double feet) {
  const char* pattern = "#####0.000";
  return FormatWithPattern(feet, pattern) + " ft, " +
         FormatWithPattern(feet / kFeetPerScenarioMetre, pattern) + " m, " +
         FormatWithPattern(feet / kFeetPerNauticalMile, pattern) + " nmi, " +
         FormatWithPattern(feet / kFeetPerScenarioMetre / 1000, pattern) + " km";
}

} // namespace

// Two letters suffice, and are needed, to tell Radial from RNAV; blanks around the word and its
// case do not matter. 0 means no known type.
uint8_t SegmentTypeOfWord(std::string_view word) {
  const std::string letters = UpperCase1252(TrimBlanks(word).substr(0, 2));
  if (letters == "OR")
    return kSegmentOrbital;
  if (letters == "RA")
    return kSegmentRadial;
  if (letters == "RN")
    return kSegmentRnav;
  if (letters == "FI")
    return kSegmentFix;
  return 0;
}

std::optional<double> SegmentCellNumber(std::string_view cell) {
  std::string text = TrimBlanks(cell);
  // One trailing apostrophe is dropped, so 45' reads as 45; a lone apostrophe is left as it is.
  if (text.size() > 1 && text.back() == '\'')
    text.pop_back();
  return TryReadLocaleNumber(text);
}

// The column is the one just edited. Orbits keep both ranges equal in either direction, but
// altitude is copied only from start to end; radials keep both radials equal. RNAV and unknown
// types link nothing.
void LinkSegmentCells(VorSegmentRow& row, int column) {
  switch (SegmentTypeOfWord(row[0])) {
  case kSegmentOrbital:
    if (column == 2)
      row[5] = row[2];
    else if (column == 5)
      row[2] = row[5];
    else if (column == 3)
      row[6] = row[3];
    break;
  case kSegmentRadial:
    if (column == 1)
      row[4] = row[1];
    else if (column == 4)
      row[1] = row[4];
    break;
  // A fix is a full circle on the spot: start radial 90 gives end radial 450. The start cells win,
  // so an edit of an end cell is overwritten, and the step is held at 10.
  case kSegmentFix:
    if (column == 1 || column == 4) {
      // A start radial that is no number leaves the end radial as it stands.
      if (const std::optional<double> start = SegmentCellNumber(row[1]))
        row[4] = FormatWithPattern(*start + 360, "###.000");
    } else if (column == 2 || column == 5) {
      row[5] = row[2];
    } else if (column == 3 || column == 6) {
      row[6] = row[3];
    } else if (column == 7) {
      row[7] = "10";
    }
    break;
  default:
    break;
  }
}

std::optional<std::string> SegmentCellTip(const VorSegmentRow& row, int column, bool km) {
  // Rejects the column before it is used as an index into the row.
  if (column < 0 || column > 7)
    return std::nullopt;
  // The type, the radials and empty cells give an empty tip, which differs from nullopt, the
  // result for cells that cannot be converted.
  if (column == 0 || column == 1 || column == 4 || row[column].empty())
    return std::string();
  const uint8_t type = SegmentTypeOfWord(row[0]);
  // Orbit and fix steps are degrees: no length to convert.
  if (column == 7 && (type == kSegmentOrbital || type == kSegmentFix))
    return std::nullopt;
  const std::optional<double> read = TryReadLocaleNumber(row[column]);
  if (!read)
    return std::nullopt;
  // The value is narrowed to single precision first, so the tip shows the digits of the float.
  const double v = static_cast<float>(*read);
  if (column == 3 || column == 6)
    return Tip(v);
  // Ranges follow the chosen unit, while the altitudes above are in feet either way: 10 km becomes
  // 10 * 1000 * 3.28083989501 = 32808.399 ft.
  return Tip(km ? v * 1000 * kFeetPerScenarioMetre : v * kFeetPerNauticalMile);
}

} // namespace tessaly
