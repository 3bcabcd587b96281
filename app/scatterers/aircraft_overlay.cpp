/*
 * Turns the plates of a plate file into aircraft rows of the scatterer table.
 * ReadAircraftOverlayList supplies the number-to-file list, ReadAircraftPlates matches plates
 * against it and computes centre and heading, and WriteAircraftRows adds the plate row's own
 * placement and fills free rows. Placements are rounded as the table shows them before the offsets
 * are added. The table is reached solely through the cell access passed in.
 */
#include "scatterers/aircraft_overlay.h"

#include <optional>

#include "common/geometry.h"
#include "common/number_text.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "scatterers/scatterer_row.h"
#include "scenario/files/scatterer_centre.h"
#include "services/entry_numbers.h"

namespace tessaly {
namespace {

constexpr double kDegPerRad = 57.29577951308238;

// The value the table shows for a computed length or angle, read back.
double AsShown(double value) {
  // The text is read back in the same locale that wrote it; should it not read as a number, the
  // unrounded value is kept.
  return TryReadLocaleNumber(FormatWithPattern(value, "###0.00")).value_or(value);
}

// Fields count from 1, and a missing one gives an empty string, which matches the text of an
// absent word.
std::string Item(std::string line, int index) {
  return index <= CountFields(line, " ") ? GetField(line, index, " ") : std::string();
}

double FeetPerCardUnit(const std::string& parameter_line, float navaid_frequency_mhz) {
  const std::string letter = TrimBlanks(parameter_line).substr(0, 1);
  return CardUnitFeetOf(letter, navaid_frequency_mhz)
      .value_or(WavelengthFeet(navaid_frequency_mhz));
}

// Returns a pointer into the caller's list, or null when the number is not listed; it holds as
// long as that vector is unchanged.
const AircraftOverlayEntry* EntryFor(const std::vector<AircraftOverlayEntry>& entries,
                                     const std::string& key) {
  for (const AircraftOverlayEntry& entry : entries)
    if (entry.comment_number == key)
      return &entry;
  return nullptr;
}

double NumberOrZero(const std::string& cell) {
  return TryReadLocaleNumber(TrimBlanks(cell)).value_or(0);
}

bool IsFreeRow(const GridCellAccess& cells, int row) {
  return TrimBlanks(cells.read(row, kScatColUse)).empty() &&
         TrimBlanks(cells.read(row, kScatColName)).empty();
}

} // namespace

std::vector<AircraftOverlayEntry> ReadAircraftOverlayList(const std::vector<std::string>& lines) {
  std::vector<AircraftOverlayEntry> entries;
  for (std::string line : lines) {
    if (CountFields(line, ",") != 2)
      break;
    entries.push_back({TrimBlanks(GetField(line, 1, ",")), TrimBlanks(GetField(line, 2, ","))});
  }
  return entries;
}

double AircraftHeadingDeg(double x1, double y1, double x2, double y2) {
  // An end 1 due north of end 2 has bearing 0, and 0 - 90 wraps to 270.
  const double heading = AngleOfDelta(y1 - y2, x1 - x2) * kDegPerRad - 90;
  return heading < 0 ? heading + 360 : heading;
}

AircraftPlateReading ReadAircraftPlates(const std::vector<std::string>& plate_lines,
                                        const std::vector<AircraftOverlayEntry>& entries,
                                        double feet_per_display_unit, float navaid_frequency_mhz) {
  AircraftPlateReading reading;
  // A file that stops in the middle of a card reads as empty lines instead of indexing past the
  // end.
  const auto line_at = [&](std::size_t i) {
    return i < plate_lines.size() ? plate_lines[i] : std::string();
  };
  // Cards are three lines each (comment, parameters, values) after the header at index 0. A blank
  // comment line ends the reading.
  for (std::size_t card = 1; card < plate_lines.size(); card += 3) {
    std::string head = plate_lines[card];
    if (TrimBlanks(head).empty())
      break;
    const std::string key = Item(head, 2);
    const AircraftOverlayEntry* entry = EntryFor(entries, key);
    if (entry == nullptr)
      continue;
    // Display units per card unit: for a metre card in a feet table u is about 3.28, so a centre
    // at 100 m shows as 328.08.
    const double u =
        FeetPerCardUnit(line_at(card + 1), navaid_frequency_mhz) / feet_per_display_unit;
    const std::string values = line_at(card + 2);
    double ends[4] = {};
    for (int i = 0; i < 4; ++i) {
      const auto value = TryReadLocaleNumber(Item(values, i + 1));
      if (!value) {
        // One unreadable value drops the aircraft already collected too, so the caller gets either
        // all listed plates or none. The value line has index card + 2, which is line card + 3
        // counted from 1.
        reading.aircraft.clear();
        reading.error = "line " + std::to_string(card + 3) + " does not hold the four end point " +
                        "values of plate \"" + key + "\"";
        return reading;
      }
      ends[i] = *value * u;
    }
    // The ends are x1, y1, x2, y2. The heading comes from the unrounded ends and is rounded by
    // itself.
    reading.aircraft.push_back({entry->scat_file, AsShown((ends[0] + ends[2]) / 2),
                                AsShown((ends[1] + ends[3]) / 2),
                                AsShown(AircraftHeadingDeg(ends[0], ends[1], ends[2], ends[3]))});
  }
  return reading;
}

AircraftRowsOutcome WriteAircraftRows(const GridCellAccess& cells, int rows, int current_row,
                                      const std::vector<AircraftPlacement>& aircraft) {
  const double x0 = NumberOrZero(cells.read(current_row, kScatColFirstOffset));
  const double y0 = NumberOrZero(cells.read(current_row, kScatColSecondOffset));
  const double a0 = NumberOrZero(cells.read(current_row, kScatColAngle));
  AircraftRowsOutcome outcome;
  // The row carries over between aircraft, so each search starts below the last row written and
  // the rows keep the order of the plates. Stepping before testing keeps the plate row itself out.
  int row = current_row;
  for (const AircraftPlacement& placed : aircraft) {
    do
      ++row;
    while (row < rows && !IsFreeRow(cells, row));
    // Valid rows end at rows - 1. Once the table is full, the rest are counted as left over: two
    // aircraft with one placed give 1.
    if (row >= rows) {
      outcome.not_placed = static_cast<int>(aircraft.size()) - outcome.placed;
      break;
    }
    // The summed angle is not brought back below 360: heading 300 on a plate row turned by 80 is
    // written as 380.
    WriteScattererRow(cells, row,
                      {"X", "SP", placed.scat_file, "", WriteGeneralNumber(placed.x + x0),
                       WriteGeneralNumber(placed.y + y0), "0.00",
                       WriteGeneralNumber(placed.heading_deg + a0)});
    ++outcome.placed;
  }
  return outcome;
}

} // namespace tessaly
