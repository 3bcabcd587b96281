/*
 * Composes the lines of a scatterer file from the editor's table, and words the question to ask
 * when rows would be left out. ComposeScatFile checks mode, name and description, writes the
 * header and hands each row, wrapped in RowCells, to the writer for its mode. RowCells checks
 * cells as they are read and throws UnwritableCell, which ends the save without any lines. The VOR
 * writers compute a record's values from the cells, then let KeepValuesAsRead put back loaded
 * values whose cells are unchanged. FindRowsLeftOut and RowsLeftOutQuestion work apart from this,
 * on the same rule that a blank first cell ends the list.
 */
#include "scatterers/scat_file_writer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "scatterers/scat_editor_modes.h"
#include "scatterers/scat_file_format.h"

namespace tessaly {
namespace {

// Card lengths are written in feet with two decimals, whatever unit the table uses.
constexpr const char* kCardNumber = "#####0.00";
// The largest size of a cell in feet (or degrees) that the file stores. A VOR field is 13
// characters wide with four decimals: "-999999.0000" keeps a blank before it, and plate
// lengths and ranges made from two such coordinates still fit.
constexpr double kLargestFileValue = 999999;

// A cell that stops the save; the text names its row and column.
class UnwritableCell : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads the cells of one table row; row and column numbers are the table's, from 1.
class RowCells {
public:
  // `feet` is the table's feet per length unit: a length cell's limit is in feet.
  RowCells(const ScatTableRow& row, int row_number, double feet)
      : row_(row), row_number_(row_number), largest_(kLargestFileValue / feet) {}
  // Lets KeepValuesAsRead find the load record that stands at the same position as this row.
  int RowNumber() const { return row_number_; }

  // A row may be shorter than its table is wide: a column past its end reads as empty text, which
  // Number then takes as 0.
  std::string Text(int column) const {
    return column <= static_cast<int>(row_.size()) ? TrimBlanks(row_[column - 1]) : std::string();
  }

  // An empty cell counts as 0.
  double Number(int column) const {
    const std::string text = Text(column);
    if (text.empty())
      return 0;
    double value = 0;
    try {
      value = ReadLocaleNumber(text);
    } catch (const RunTimeError&) {
      // The failure is reported through UnwritableCell, so the program's error state is not left
      // set.
      ProgramError().Clear();
      throw UnwritableCell(Where(column) + " holds \"" + text + "\", which is not a number.");
    }
    // Written as a negated comparison so that a value that is not a number fails as well. In a
    // metre table the limit is 999999 / 3.28, about 304799.7, and the message rounds it down to
    // 304799 so that the figure it gives does fit.
    if (!(std::fabs(value) <= largest_))
      throw UnwritableCell(Where(column) + " holds \"" + text +
                           "\", which is larger than the file can store (" +
                           WriteGeneralNumber(std::floor(largest_)) + " at most).");
    return value;
  }

  // Returns the index that a card stores directly and that VorMaterialCode turns into the code of
  // the VOR form.
  int Material(int column) const {
    if (const std::optional<int> index = ScatMaterialIndex(Text(column)))
      return *index;
    throw UnwritableCell(Where(column) + " holds \"" + Text(column) +
                         "\", which is none of the materials steel, aluminum, concrete, brick, "
                         "vinyl, glass, plexiglas, wood, trees, rock, soil.");
  }

private:
  std::string Where(int column) const {
    return "Row " + std::to_string(row_number_) + ", column " + std::to_string(column);
  }

  // Only a reference: the row must outlive this object.
  const ScatTableRow& row_;
  int row_number_;
  double largest_;
};

// Each value brings its own four blanks, so the first one stands after eight.
std::string CardValues(const std::vector<double>& values) {
  std::string line = "    ";
  for (const double value : values)
    line += "    " + FormatWithPattern(value, kCardNumber);
  return line;
}

// The reader takes sign code 1 as sub, so add in any letter case gives 0 and any other text gives
// 1. Columns 4 to 9 are lengths and go out in feet; column 10 is written unscaled.
void WriteIlsPlate(const RowCells& row, double feet, std::vector<std::string>& lines) {
  const std::string sign = EqualsIgnoringCase(row.Text(1), "add") ? "0    " : "1    ";
  const int material = row.Material(3);
  std::vector<double> values;
  for (int column = 4; column <= 9; ++column)
    values.push_back(row.Number(column) * feet);
  values.push_back(row.Number(10));
  lines.push_back("SP    " + row.Text(11));
  // The letter f tells the reader that the lengths are in feet. An added plate of material 2 gives
  // the items f, 0, 1, 2.
  lines.push_back("    f    " + sign + "1    " + std::to_string(material));
  lines.push_back(CardValues(values));
}

void WriteIlsWire(const RowCells& row, double feet, std::vector<std::string>& lines) {
  std::vector<double> values;
  // Card items in file order: the third value comes from column 4 and the fifth from column 3.
  // CardRecords::Read undoes this, so the two lists must change together.
  for (const int column : {1, 2, 4, 5, 3, 6, 7})
    values.push_back(row.Number(column) * feet);
  lines.push_back("SW    " + row.Text(8));
  lines.push_back("    f    0    0    0");
  lines.push_back(CardValues(values));
}

// The value-line items of a VOR record (from 1) and the table columns they are made of.
struct ValueSource {
  std::vector<std::size_t> items;
  std::vector<int> columns;
};

// Items and columns are grouped where one conversion mixes them. A plate's range, azimuth, length
// and rotation all come from the two ends in columns 3 to 6, so a change to one of these cells
// makes all four be computed anew. The groups must match the order of values in the VOR writers
// and in VorRecords::Read.
const std::vector<ValueSource>& ValueSourcesOf(uint8_t mode) {
  static const std::vector<ValueSource> plate{
      {{1, 2, 5, 7}, {3, 4, 5, 6}}, {{3}, {8}}, {{4}, {9}}, {{6}, {10}}, {{8}, {11}}};
  // A cylinder's sector is always written as the editor writes it (start 0, end the span),
  // which its cells give back unchanged.
  static const std::vector<ValueSource> cylinder{{{1, 2}, {2, 3}}, {{3}, {6}}, {{4}, {7}},
                                                 {{5}, {4}},       {{6}, {8}}, {{8}, {10}}};
  static const std::vector<ValueSource> wire{{{1}, {5}},       {{2, 3}, {1, 2}}, {{4}, {6}},
                                             {{5, 6}, {3, 4}}, {{7}, {7}},       {{8}, {8}}};
  // Other modes have no sources, so nothing is put back for them.
  static const std::vector<ValueSource> none;
  switch (mode) {
  case kEditorVorPlate:
    return plate;
  case kEditorVorCylinder:
    return cylinder;
  case kEditorVorWire:
    return wire;
  default:
    return none;
  }
}

// Compares trimmed text, not numbers: 12 typed over 12.00 counts as a change. A column that the
// record lacks also counts as changed.
bool SameCells(const RowCells& row, const ScatRecordAsRead& record, const ValueSource& source) {
  return std::all_of(source.columns.begin(), source.columns.end(), [&](int column) {
    return column <= static_cast<int>(record.cells.size()) &&
           TrimBlanks(record.cells[static_cast<std::size_t>(column) - 1]) == row.Text(column);
  });
}

// The values whose cells still hold what a load put there are written as that load read
// them; the others as the cells give them.
void KeepValuesAsRead(const RowCells& row, const ScatFileWriteRequest& request,
                      std::vector<double>& values) {
  // The record this row was loaded from, while the rows stand where the load put them: two
  // rows of the same cells may hold values that differ below the cells' rounding.
  const auto index = static_cast<std::size_t>(row.RowNumber() - 1);
  // Rows past the loaded ones have no record, so their values come from the cells.
  if (index >= request.as_read.size())
    return;
  const ScatRecordAsRead& record = request.as_read[index];
  // The same text means another length in another unit: 10.00 is not the same in feet and metres.
  // The size check keeps the item numbers below within the record.
  if (record.mode != request.mode || record.dist_units != request.dist_units ||
      record.values.size() < values.size())
    return;
  for (const ValueSource& source : ValueSourcesOf(request.mode)) {
    if (!SameCells(row, record, source))
      continue;
    for (const std::size_t item : source.items) {
      // A value as read that would fill its field up to the one before it is written as
      // the cells give it, which the table check has already held to the field.
      const double read = record.values[item - 1];
      if (FitsVorValueField(read))
        values[item - 1] = read;
    }
  }
}

// Only the exact text yes gives code 1; any other text, or an empty cell, gives 2. The leading
// blanks are part of the type line's layout.
std::string GroundPlaneCode(const RowCells& row, int column) {
  return row.Text(column) == "yes" ? "  1" : "  2";
}

void WriteVorPlate(const RowCells& row, double feet, const ScatFileWriteRequest& request,
                   std::vector<std::string>& lines) {
  // Only sub, in any letter case, gives type 2; all other text is written as 1, which the reader
  // shows as add.
  const std::string type = LowerCase1252(row.Text(1)) == "sub" ? " 2" : " 1";
  const std::string material = VorMaterialCode(row.Material(2));
  // The ends are turned into feet first, so that range and length come out in the file's unit.
  // PlateEndsOfPolar goes the other way in the reader.
  const PlatePolar plate = PlatePolarOfEnds(
      {{row.Number(3) * feet, row.Number(4) * feet}, {row.Number(5) * feet, row.Number(6) * feet}});
  std::vector<double> values{
      plate.centre.range, plate.centre.azimuth_deg, row.Number(8) * feet, row.Number(9) * feet,
      plate.length,       row.Number(10) * feet,    plate.rotation_deg,   row.Number(11)};
  // Runs after the cells were read and checked, so a bad cell stops the save even where a loaded
  // value would replace it.
  KeepValuesAsRead(row, request, values);
  lines.push_back(type + GroundPlaneCode(row, 7) + material + "  " + row.Text(12));
  lines.push_back(VorValueLine(values));
}

void WriteVorCylinder(const RowCells& row, double feet, const ScatFileWriteRequest& request,
                      std::vector<std::string>& lines, std::string& caption) {
  const std::string material = VorMaterialCode(row.Material(1));
  const PolarPoint centre = PolarOfPoint({row.Number(2) * feet, row.Number(3) * feet});
  const CylinderSector sector =
      CylinderSectorForFile({row.Number(9), row.Number(11), row.Number(12)});
  // Ten values, in the order in which VorRecords::Read takes them: item 5 comes from column 4, and
  // items 3 and 4 from columns 6 and 7.
  std::vector<double> values{centre.range,         centre.azimuth_deg,   row.Number(6) * feet,
                             row.Number(7) * feet, row.Number(4) * feet, row.Number(8) * feet,
                             sector.rotation_deg,  row.Number(10),       sector.start_deg,
                             sector.end_deg};
  KeepValuesAsRead(row, request, values);
  // ValueSourcesOf lists no source for the sector items, so the caption agrees with the start and
  // end just put into values. Each cylinder overwrites it, which leaves the last one's.
  caption = WritePointNumber(sector.start_deg) + WritePointNumber(sector.end_deg);
  lines.push_back(" 3" + GroundPlaneCode(row, 5) + material + "  " + row.Text(13));
  lines.push_back(VorValueLine(values));
}

void WriteVorWire(const RowCells& row, double feet, const ScatFileWriteRequest& request,
                  std::vector<std::string>& lines) {
  const PolarPoint end1 = PolarOfPoint({row.Number(1) * feet, row.Number(2) * feet});
  const PolarPoint end2 = PolarOfPoint({row.Number(3) * feet, row.Number(4) * feet});
  // Item 1 goes with the end in items 2 and 3, item 4 with the end in items 5 and 6. They come
  // from columns 5 and 6 of the table.
  std::vector<double> values{row.Number(5) * feet, end1.range,          end1.azimuth_deg,
                             row.Number(6) * feet, end2.range,          end2.azimuth_deg,
                             row.Number(7) * feet, row.Number(8) * feet};
  KeepValuesAsRead(row, request, values);
  // Type, ground plane and material are fixed for a wire, since its table has no columns for them.
  lines.push_back(" 6  2  1  " + row.Text(9));
  lines.push_back(VorValueLine(values));
}

// Both card kinds share one header layout, while the VOR form has two: quoted for plates, fixed
// for cylinders and wires. ComposeScatFile has rejected modes without a layout before this is
// called.
std::string HeaderLine(const ScatFileWriteRequest& request) {
  const std::string extension = ScatExtensionOfMode(request.mode);
  switch (request.mode) {
  case kEditorIlsPlate:
  case kEditorIlsWire:
    return CardHeaderLine(request.name, extension, request.description);
  case kEditorVorPlate:
    return VorQuotedHeaderLine(request.name, extension, request.description);
  default:
    return VorFixedHeaderLine(request.name, extension, request.description);
  }
}

} // namespace

std::string ScatExtensionOfMode(uint8_t mode) {
  switch (mode) {
  case kEditorIlsPlate:
  case kEditorVorPlate:
    return ".PSC";
  case kEditorVorCylinder:
    return ".CSC";
  case kEditorIlsWire:
  case kEditorVorWire:
    return ".WSC";
  default:
    return "";
  }
}

// Either the whole file is composed or error is set and lines stays empty, so a caller never gets
// part of a file.
ScatFileWriteResult ComposeScatFile(const ScatFileWriteRequest& request) {
  ScatFileWriteResult result;
  // Comes first because the switches further down treat a mode they do not name as a VOR wire.
  if (LayoutOfMode(request.mode) == nullptr) {
    result.error = "The editor mode " + std::to_string(request.mode) + " writes no file.";
    return result;
  }
  // A header without a name reads back as the extension's name.
  if (request.name.empty()) {
    result.error = "The scatterer file needs a name.";
    return result;
  }
  if (request.mode >= kEditorVorPlate) {
    // The VOR header tells its forms apart by four double quotes.
    for (const auto& [box, text] :
         {std::pair<const char*, const std::string&>{"name", request.name},
          {"description", request.description}})
      if (text.find('"') != std::string::npos) {
        result.error = std::string("The ") + box + " \"" + text +
                       "\" holds a double quote, which the file's header cannot store.";
        return result;
      }
    // ReadScatFile tells a card file by these three characters at the start, and the fixed VOR
    // header starts with the name. A name such as CMT_MAST passes, as its third character is no
    // blank.
    if (request.name.rfind("CM ", 0) == 0) {
      result.error = "The name \"" + request.name +
                     "\" starts with \"CM \", which marks the header of the ILS card form.";
      return result;
    }
  }
  const double feet = ScatTableFeetPerUnit(request.dist_units);
  std::vector<std::string> lines{HeaderLine(request)};
  try {
    for (std::size_t index = 0; index < request.rows.size() && index < kScatEditorMaxScatterers;
         ++index) {
      const RowCells row(request.rows[index], static_cast<int>(index) + 1, feet);
      // A blank first cell ends the list even if later rows are filled. FindRowsLeftOut uses the
      // same test to find the rows lost this way.
      if (row.Text(1).empty())
        break;
      switch (request.mode) {
      case kEditorIlsPlate:
        WriteIlsPlate(row, feet, lines);
        break;
      case kEditorIlsWire:
        WriteIlsWire(row, feet, lines);
        break;
      case kEditorVorPlate:
        WriteVorPlate(row, feet, request, lines);
        break;
      case kEditorVorCylinder:
        WriteVorCylinder(row, feet, request, lines, result.cylinder_caption);
        break;
      default:
        WriteVorWire(row, feet, request, lines);
        break;
      }
    }
  } catch (const UnwritableCell& stop) {
    result.error = stop.what();
    // An earlier cylinder may already have set the caption, which must not outlast a failed save.
    result.cylinder_caption.clear();
    return result;
  }
  result.lines = std::move(lines);
  return result;
}

// Finds the first row with a blank first cell and the last row below or at it that holds anything;
// no value means that nothing would be lost. With rows 1, 2 and 4 filled and row 3 blank, list_end
// is 3, list_end_blank is true and last is 4.
std::optional<RowsLeftOut> FindRowsLeftOut(const std::vector<ScatTableRow>& rows) {
  const auto blank = [](const std::string& cell) { return TrimBlanks(cell).empty(); };
  const auto row_blank = [&](const ScatTableRow& row) {
    return std::all_of(row.begin(), row.end(), blank);
  };
  const auto end = std::find_if(rows.begin(), rows.end(), [&](const ScatTableRow& row) {
    return row.empty() || blank(row.front());
  });
  // Searches upwards from the bottom of the table and stops at end, so rows that are saved are not
  // looked at.
  const auto last = std::find_if_not(rows.rbegin(), std::make_reverse_iterator(end), row_blank);
  if (end == rows.end() || last.base() == end)
    return std::nullopt;
  RowsLeftOut left_out;
  left_out.list_end = static_cast<int>(end - rows.begin()) + 1;
  left_out.list_end_blank = row_blank(*end);
  // base() points one past the row found, so its distance from the start is already the row number
  // counted from 1.
  left_out.last = static_cast<int>(last.base() - rows.begin());
  return left_out;
}

// In the example of rows 1, 2 and 4, row 4 is named as lost and the question offers to save rows 1
// to 2.
std::string RowsLeftOutQuestion(const RowsLeftOut& rows, std::string_view first_column) {
  // A blank end row loses nothing, so the count starts below it. If that row has other cells
  // filled, it is itself the first one lost.
  const int first_lost = rows.list_end_blank ? rows.list_end + 1 : rows.list_end;
  const std::string lost = first_lost == rows.last ? "row " + std::to_string(first_lost) + " is"
                                                   : "rows " + std::to_string(first_lost) + " to " +
                                                         std::to_string(rows.last) + " are";
  const std::string end = "Row " + std::to_string(rows.list_end);
  const std::string why = rows.list_end_blank
                              ? end + " is empty and ends the list of scatterers, so "
                              : end + " has no " + std::string(first_column) +
                                    ", which ends the list of scatterers there, so ";
  // The rows above the end are kept: none if the list ends at row 1, which needs its own wording.
  const int kept = rows.list_end - 1;
  const std::string keep = kept == 0   ? "Save the file without any scatterer?"
                           : kept == 1 ? "Save row 1 only?"
                                       : "Save rows 1 to " + std::to_string(kept) + " only?";
  return why + lost + " not saved.\n\n" + keep + " (No saves nothing, so that you can fill in " +
         "row " + std::to_string(rows.list_end) + ".)";
}

} // namespace tessaly
