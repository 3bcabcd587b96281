/*
 * Turns the lines of a scatterer file into table rows, in either of two forms: VOR records of two
 * lines or cards of three. ReadScatFile drops trailing blank lines, checks that the form suits the
 * scenario, reads the header and then steps through the records in fixed strides. VorRecords or
 * CardRecords makes the cells of a record, taking its numbers through LineValues. A line that
 * cannot be read is thrown as UnreadableLine and caught in ReadScatFile, which words the error and
 * keeps the rows already made.
 */
#include "scatterers/scat_file_reader.h"

#include <stdexcept>
#include <utility>

#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "scatterers/scat_editor_modes.h"
#include "scenario/files/scat_cards.h"

namespace tessaly {
namespace {

// Two decimals drop the finer digits, so 100.1234 becomes the cell 100.12. The VOR form therefore
// also hands its unrounded values back in as_read.
constexpr const char* kTableNumber = "####0.00";
constexpr const char* kWireNumber = "#####0.000";

// What stops a load; the text says what is wrong with the line.
class UnreadableLine : public std::runtime_error {
public:
  UnreadableLine(std::size_t line, const std::string& what)
      : std::runtime_error(what), line_number(line) {}
  // Counted from 1 for the message, while the readers index the lines from 0. A card that starts
  // at index first has its value line at first + 2, reported as line first + 3.
  std::size_t line_number;
};

bool IsVorScenario(uint8_t navaid_type) { return navaid_type == 2 || navaid_type == 3; }

bool StartsWith(std::string_view text, std::string_view head) {
  // substr clips at the end of the text, so a text shorter than head compares unequal instead of
  // throwing.
  return text.substr(0, head.size()) == head;
}

// Items of line `number` (1-based) of the file, read as numbers.
class LineValues {
public:
  LineValues(const std::string& line, std::size_t number)
      : items_(CardItems(line)), number_(number) {}

  std::size_t Count() const { return items_.size(); }

  double At(std::size_t item) const {
    // Items count from 1. Stopping here keeps the index below inside the vector and lets the
    // message give both the count found and the item needed.
    if (item > items_.size())
      throw UnreadableLine(number_, "it holds " + std::to_string(items_.size()) + " values where " +
                                        std::to_string(item) + " are needed");
    return Number(items_[item - 1]);
  }

  // A wire card's missing item counts as 0.
  double AtOrZero(std::size_t item) const {
    return item > items_.size() ? 0 : Number(items_[item - 1]);
  }

  double Number(const std::string& text) const {
    try {
      return ReadLocaleNumber(text);
    } catch (const RunTimeError&) {
      // The failure travels on as UnreadableLine, so the program's error state is cleared and not
      // left set for later code.
      ProgramError().Clear();
      throw UnreadableLine(number_, "\"" + text + "\" is not a number");
    }
  }

private:
  std::vector<std::string> items_;
  std::size_t number_;
};

std::string Table(double value) { return FormatWithPattern(value, kTableNumber); }

// Reads the records of the VOR form, two lines each, from `first` (0-based).
class VorRecords {
public:
  VorRecords(const ScatFileReadRequest& request, double table_per_foot)
      : request_(request), k_(table_per_foot) {}

  ScatTableRow Read(std::size_t first) const {
    const VorTypeLine type = ReadVorTypeLine(request_.lines[first]);
    const LineValues values(request_.lines[first + 1], first + 2);
    // An item missing from the type line comes back as empty text, so a short type line does not
    // stop the load by itself.
    const auto item = [&](std::size_t n) {
      return n <= type.items.size() ? type.items[n - 1] : std::string();
    };
    // Code 1 reads as yes and 2 as no. Any other code, such as 3, goes into the cell unchanged.
    const auto ground_plane = [&] {
      const std::string code = item(2);
      return code == "2" ? std::string("no") : code == "1" ? std::string("yes") : code;
    };
    // A missing material code counts as 0. LineValues is built here only for its Number, so that a
    // code that is no number is reported with the type line's own number.
    const auto material = [&] {
      return std::string(MaterialNameOfVorCode(
          LineValues(request_.lines[first], first + 1).Number(item(3).empty() ? "0" : item(3))));
    };
    switch (request_.mode) {
    case kEditorVorPlate: {
      // The file gives a plate as centre range and azimuth, length and rotation, while the table
      // wants its two ends. Ranges and lengths are scaled by k_; the angles in items 2 and 7 are
      // not.
      const PlateEnds ends =
          PlateEndsOfPolar({{values.At(1) * k_, values.At(2)}, values.At(5) * k_, values.At(7)});
      return {item(1) == "1" ? "add" : "sub",
              material(),
              Table(ends.end1.x),
              Table(ends.end1.y),
              Table(ends.end2.x),
              Table(ends.end2.y),
              ground_plane(),
              Table(values.At(3) * k_),
              Table(values.At(4) * k_),
              Table(values.At(6) * k_),
              Table(values.At(8)),
              type.comment};
    }
    case kEditorVorCylinder: {
      // Items 1 and 2 place the centre. The others do not follow the column order: item 5 goes to
      // column 4, and items 3 and 4 to columns 6 and 7.
      const PlanXY centre = PointOfPolar({values.At(1) * k_, values.At(2)});
      const CylinderSector sector =
          CylinderSectorForTable({values.At(7), values.At(9), values.At(10)});
      return {material(),
              Table(centre.x),
              Table(centre.y),
              Table(values.At(5) * k_),
              ground_plane(),
              Table(values.At(3) * k_),
              Table(values.At(4) * k_),
              Table(values.At(6) * k_),
              Table(sector.rotation_deg),
              Table(values.At(8)),
              Table(sector.start_deg),
              Table(sector.end_deg),
              type.comment};
    }
    // ReadScatFile turns away modes outside the three VOR ones before records are read, so what
    // arrives here is the wire form.
    default: {
      const PlanXY end1 = PointOfPolar({values.At(2) * k_, values.At(3)});
      const PlanXY end2 = PointOfPolar({values.At(5) * k_, values.At(6)});
      return {Table(end1.x),
              Table(end1.y),
              Table(end2.x),
              Table(end2.y),
              Table(values.At(1) * k_),
              Table(values.At(4) * k_),
              Table(values.At(7) * k_),
              Table(values.At(8) * k_),
              type.comment};
    }
    }
  }

  // The record as read, once Read has taken its row: every item of its value line that a
  // row is made of.
  ScatRecordAsRead AsRead(std::size_t first, ScatTableRow cells) const {
    // The values are taken unscaled, as they stand in the file. Read has already asked for each of
    // these items, so At finds them all here.
    const LineValues values(request_.lines[first + 1], first + 2);
    ScatRecordAsRead record{request_.mode, request_.dist_units, std::move(cells), {}};
    const std::size_t count = request_.mode == kEditorVorCylinder ? 10 : 8;
    for (std::size_t item = 1; item <= count; ++item)
      record.values.push_back(values.At(item));
    return record;
  }

private:
  // Held by reference: the request must outlive this reader, as it does inside ReadScatFile.
  const ScatFileReadRequest& request_;
  double k_;
};

// Reads the cards of the card form, three lines each, from `first` (0-based).
class CardRecords {
public:
  explicit CardRecords(const ScatFileReadRequest& request) : request_(request) {}

  ScatTableRow Read(std::size_t first) const {
    const std::string comment = CardComment(request_.lines[first]);
    const std::optional<CardParameters> parameters = ReadCardParameters(request_.lines[first + 1]);
    if (!parameters)
      throw UnreadableLine(first + 2, "the card's second line holds fewer than three items");
    // The wavelength unit depends on the navaid's frequency: at 110 MHz one wavelength is about
    // 8.94 feet.
    const std::optional<double> card_feet =
        ScatCardFeetPerUnit(parameters->units, request_.navaid_frequency_mhz);
    if (!card_feet)
      throw UnreadableLine(first + 2, "the units letter \"" + parameters->units +
                                          "\" is none of f, m, i, w, n");
    // Card units to feet, then feet to table units. A metre card in a feet table gives 3.28 / 1,
    // so 10 becomes 32.81.
    const double factor = *card_feet / ScatTableFeetPerUnit(request_.dist_units);
    const LineValues values(request_.lines[first + 2], first + 3);
    const LineValues line2(request_.lines[first + 1], first + 2);
    const std::string units = ScatTableUnitText(request_.dist_units);
    const bool plate_file = request_.mode == kEditorIlsPlate;

    if (request_.opened_mode == kEditorIlsPlate && plate_file) {
      ScatTableRow row{
          TrimBlanks(parameters->sign_code) == "1" ? "sub" : "add", units,
          std::string(MaterialNameOfCardCode(line2.Number(parameters->material_code)))};
      for (std::size_t item = 1; item <= 6; ++item)
        row.push_back(Table(values.At(item) * factor));
      // Item 7 is no length and keeps its value; only items 1 to 6 take the factor.
      row.push_back(Table(values.At(7)));
      row.push_back(comment);
      return row;
    }
    if (request_.opened_mode == kEditorIlsPlate) { // wire card into the plate table
      // A wire card has no sign or material to carry over, so these cells get fixed values, as
      // does column 10 below.
      ScatTableRow row{"add", units, "steel"};
      for (std::size_t item = 1; item <= 6; ++item)
        row.push_back(FormatWithPattern(values.AtOrZero(item) * factor, kWireNumber));
      row.push_back("0.00");
      row.push_back(comment);
      return row;
    }
    if (plate_file) { // a plate's top edge into the wire table
      const auto coordinate = [&](std::size_t item) {
        return FormatWithPattern(values.At(item) * factor, "######0.00##");
      };
      // Items 5 and 6 are added before scaling, and the sum serves both wire ends: 5 and 10 give
      // 15.00 in columns 3 and 6.
      const std::string top = Table((values.At(5) + values.At(6)) * factor);
      return {coordinate(1), coordinate(2), top,    coordinate(3),
              coordinate(4), top,           "0.05", comment};
    }
    ScatTableRow row(8);
    // Table column of each card item in turn: item 3 goes to column 4 and item 5 to column 3.
    // WriteIlsWire uses the same order to go back.
    const int columns[] = {1, 2, 4, 5, 3, 6, 7};
    for (std::size_t item = 1; item <= 7; ++item)
      row[columns[item - 1] - 1] = FormatWithPattern(values.AtOrZero(item) * factor, kWireNumber);
    row[7] = comment;
    return row;
  }

private:
  const ScatFileReadRequest& request_;
};

std::string StopMessage(const ScatFileReadRequest& request, std::size_t line,
                        const std::string& what) {
  return "The scatterer file " + request.file_name + " cannot be read on at line " +
         std::to_string(line) + ": " + what + ". The scatterers before it were loaded.";
}

} // namespace

ScatFileReadResult ReadScatFile(const ScatFileReadRequest& request) {
  ScatFileReadResult result;
  std::size_t line_count = request.lines.size();
  while (line_count > 0 && TrimBlanks(request.lines[line_count - 1]).empty())
    --line_count; // blank lines after the last record
  if (line_count == 0) {
    result.error = "The scatterer file " + request.file_name + " is empty.";
    return result;
  }
  const bool vor = IsVorScenario(request.navaid_type);
  // "CM" and a blank: a VOR cylinder or wire file may be named "CMT_MAST".
  const bool card_file = StartsWith(request.lines[0], "CM ");
  // Returns with neither error nor finished set. The test relies on the three VOR modes being
  // numbered in a row.
  if (vor && (request.mode < kEditorVorPlate || request.mode > kEditorVorWire))
    return result;
  // Equal flags mean a mismatch: a card file in a VOR scenario, or a VOR file in one that reads
  // cards.
  if (vor == card_file) {
    result.error = "The scatterer file " + request.file_name + " is in the " +
                   (card_file ? "ILS card form" : "VOR form") +
                   ", which this scenario does not read. Open a file made for a " +
                   (vor ? "VOR or TACAN" : "localizer or glide slope") + " scenario.";
    return result;
  }
  result.header = card_file ? ReadCardHeader(request.lines[0]) : ReadVorHeader(request.lines[0]);

  const std::size_t record_lines = vor ? 2 : 3;
  const std::string card_word = request.mode == kEditorIlsPlate ? "SP" : "SW";
  // Lengths in the VOR form are in feet, so the factor is table units per foot: 100 feet become
  // 30.48 in a metre table.
  const VorRecords vor_records(request, 1 / ScatTableFeetPerUnit(request.dist_units));
  const CardRecords card_records(request);
  try {
    for (std::size_t first = 1; first < line_count; first += record_lines) {
      if (first + record_lines > line_count)
        throw UnreadableLine(line_count, "the file ends inside a scatterer record");
      // Skipping comes before the free-row check, so cards of another kind do not make a full
      // table count as an unfinished load.
      if (!vor && !StartsWith(request.lines[first], card_word))
        continue; // a card of another kind
      if (static_cast<int>(result.rows.size()) >= request.free_rows)
        return result; // the table is full
      if (!vor) {
        result.rows.push_back(card_records.Read(first));
        continue;
      }
      ScatTableRow row = vor_records.Read(first);
      // The row is copied here and moved only afterwards. Both lists grow together, so as_read[i]
      // belongs to rows[i], which the writer depends on.
      result.as_read.push_back(vor_records.AsRead(first, row));
      result.rows.push_back(std::move(row));
    }
  } catch (const UnreadableLine& stop) {
    result.error = StopMessage(request, stop.line_number, stop.what());
    return result;
  }
  result.finished = true;
  return result;
}

} // namespace tessaly
