/*
 * Moves the segment grid to and from the flight file. Writing parses each typed row into a
 * VorSegmentLine, converts its ranges to nautical miles, checks the field widths, sorts by type
 * and only then builds one text for both files. Reading reverses this line by line and formats the
 * cells so that writing them again should give the same file text. Grid columns, file items and
 * the tables here share one numbering, 0 for the type and 1 to 7 for the values, so a change of
 * order must be made in all of them.
 */
#include "navaid/vor_segment_rows.h"

#include <algorithm>
#include <filesystem>

#include "common/atomic_file.h"
#include "common/number_text.h"
#include "common/text_basics.h"
#include "common/text_lines.h"
#include "navaid/vor_segment_file.h"

namespace tessaly {
namespace {

// The value range that keeps each item apart from the one before it, per item 1 to 7.
constexpr const char* kItemLimits[8] = {"",
                                        "-999.9 to 9999.9 degrees",
                                        "-99.99 to 999.99 nmi",
                                        "-9999.9 to 99999.9 ft",
                                        "-999.9 to 9999.9 degrees",
                                        "-99.99 to 999.99 nmi",
                                        "-9999.9 to 99999.9 ft",
                                        "-99.999 to 999.999"};

// Indexed by type code, with 0 for no type. Rows read from the file carry these words, so
// SegmentTypeOfWord must recognise each of them when the grid is written again.
constexpr const char* kTypeWords[5] = {"", "orbital", "radial", "RNAV", "fix"};

std::string Where(std::size_t row, int column) {
  return "Row " + std::to_string(row) + ", " + kSegmentColumnNames[column] + ": ";
}

struct NumberedSegment {
  std::size_t row;
  VorSegmentLine segment;
};

// The segment of a row in file units, or the reason it cannot be written.
std::optional<VorSegmentLine> RowSegment(const VorSegmentRow& row, std::size_t row_number,
                                         uint8_t type, double f, std::string& failure) {
  VorSegmentLine segment;
  segment.test_type = type;
  // Lets the loop store a parsed cell by its column number; slot 0 is null because the type is set
  // apart.
  double* values[8] = {nullptr,
                       &segment.start_radial,
                       &segment.start_dme,
                       &segment.start_altitude,
                       &segment.end_radial,
                       &segment.end_dme,
                       &segment.end_altitude,
                       &segment.step};
  for (int column = 1; column <= 7; ++column) {
    const std::string cell = TrimBlanks(row[column]);
    // Skipping leaves the field at its initial value, which is written as zero.
    if (cell.empty())
      continue;
    const std::optional<double> value = SegmentCellNumber(cell);
    if (!value) {
      failure = Where(row_number, column) + "\"" + cell +
                "\" is not a number. Enter a number, then press OK again.";
      return std::nullopt;
    }
    *values[column] = *value;
  }
  // Conversion comes before the width check because the limits apply to file units: 1000 km
  // becomes 539.97 nmi and fits, while 1900 km becomes 1025.94 and is refused.
  segment.start_dme *= f;
  segment.end_dme *= f;
  if (type == kSegmentRadial || type == kSegmentRnav)
    segment.step *= f;
  const std::vector<int> too_wide = VorSegmentItemsTooWide(segment);
  if (!too_wide.empty()) {
    // The first offending item is reported, quoted as typed in the display unit, while the limits
    // beside it are in file units.
    const int item = too_wide.front();
    failure = Where(row_number, item) + "\"" + TrimBlanks(row[item]) +
              "\" does not fit the flight file, which holds " + kItemLimits[item] +
              ". Enter a smaller value, then press OK again.";
    return std::nullopt;
  }
  return segment;
}

std::string FileText(const std::vector<NumberedSegment>& segments) {
  // An empty text, not a count of zero, marks a grid without segments; ReadVorFlightRows
  // recognises it and deletes the file.
  if (segments.empty())
    return {};
  std::string text = VorCountLine(static_cast<int>(segments.size())) + "\r\n";
  for (const NumberedSegment& s : segments)
    text += FormatVorSegmentLine(s.segment) + "\r\n";
  return text;
}

} // namespace

VorFlightWrite WriteVorFlightRows(const std::vector<VorSegmentRow>& rows, uint8_t bytDistUnits,
                                  const std::string& strAppPath,
                                  const std::string& strCurrentDatFile) {
  VorFlightWrite result;
  const double f = NmiPerRangeUnit(bytDistUnits);
  std::vector<NumberedSegment> segments;
  const std::size_t last = std::min<std::size_t>(rows.size(), kVorFileSegmentRows);
  for (std::size_t r = 0; r < last; ++r) {
    // The type is looked up before the cells are parsed, so a row without one may hold any text in
    // its other cells.
    const uint8_t type = SegmentTypeOfWord(rows[r][0]);
    if (type == 0)
      continue;
    const std::optional<VorSegmentLine> segment =
        RowSegment(rows[r], r + 1, type, f, result.failure);
    if (!segment)
      return result;
    segments.push_back({r + 1, *segment});
  }
  // The type codes ascend in the order the groups take in the file. The sort must be stable to
  // keep row order within a group: radial, orbital, RNAV, orbital in rows 1 to 4 come out as rows
  // 2, 4, 1, 3.
  std::stable_sort(segments.begin(), segments.end(),
                   [](const NumberedSegment& a, const NumberedSegment& b) {
                     return a.segment.test_type < b.segment.test_type;
                   });
  // A zero step is reported to the caller but does not stop the writing.
  result.zero_step = std::any_of(segments.begin(), segments.end(),
                                 [](const NumberedSegment& s) { return s.segment.step == 0; });

  const std::string text = FileText(segments);
  // The copy is written first, so a failure there returns before the flight file is touched.
  for (const std::filesystem::path& path :
       {VorFlightCopyPath(strAppPath, strCurrentDatFile), VorFlightFilePath(strAppPath)}) {
    std::string error;
    if (!WriteFileAtomically(path, text, error)) {
      result.failure = "The flight could not be written to " + path.string() + ": " + error +
                       ". Check that the folder exists and may be written, then press OK again.";
      return result;
    }
  }
  result.written = true;
  return result;
}

VorFlightRead ReadVorFlightRows(const std::string& strAppPath, uint8_t bytDistUnits, int max_rows) {
  VorFlightRead result;
  const std::filesystem::path path = VorFlightFilePath(strAppPath);
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error))
    return result;
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) {
    result.failure = "The flight file " + path.string() + " cannot be read.";
    return result;
  }
  // A grid without segments leaves the file empty: there is no flight to keep.
  if (TrimBlanks(*bytes).find_first_not_of("\r\n") == std::string::npos) {
    // With the error_code overload a failed removal does not throw, and the result is the same
    // empty one.
    std::filesystem::remove(path, error);
    return result;
  }
  const std::vector<std::string> lines = SplitTextLines(*bytes);
  const std::string where = "The flight file " + path.string() + ", line ";
  const std::string advice = " Correct the file, or delete it to start from one orbit.";
  // The check above guarantees text other than line breaks, so there is a first line to take.
  const std::optional<int> count = ReadVorCountLine(lines.front());
  if (!count) {
    result.failure = where + "1: \"" + lines.front() + "\" is not a segment count." + advice;
    return result;
  }
  const double f = NmiPerRangeUnit(bytDistUnits);
  for (int i = 1; i <= *count; ++i) {
    const std::string line_no = std::to_string(i + 1);
    if (i > max_rows) {
      result.failure = where + line_no + ": the window holds " + std::to_string(max_rows) +
                       " segments; the file announces " + std::to_string(*count) + "." + advice;
      return result;
    }
    // A count larger than the file is met here, after the lines present have become rows. The
    // count line is subtracted for the message.
    if (static_cast<std::size_t>(i) >= lines.size()) {
      result.failure = "The flight file " + path.string() + " announces " + std::to_string(*count) +
                       " segments but holds " + std::to_string(lines.size() - 1) + "." + advice;
      return result;
    }
    const std::optional<VorSegmentItems> split = SplitVorSegmentLine(lines[i]);
    // Type 0 stands for a line that did not split, so one range test refuses both that and a
    // well-formed line with an unknown type such as 7.
    const uint8_t type = split ? split->value.test_type : 0;
    if (type < kSegmentOrbital || type > kSegmentFix) {
      result.failure = where + line_no + ": \"" + lines[i] + "\" is not a segment line." + advice;
      return result;
    }
    const VorSegmentLine& s = split->value;
    auto single = [](double value) { return static_cast<double>(static_cast<float>(value)); };
    VorSegmentRow row;
    row[0] = kTypeWords[type];
    // The radials are taken over as text, so they keep the digits of the file.
    row[1] = split->items[1];
    // Three decimals, one more than the file holds, absorb the rounding of the conversion: 12 km
    // is stored as 6.48 nmi, shows as 12.001 and is stored as 6.48 again.
    row[2] = FormatWithPattern(single(s.start_dme) / f, "##0.000");
    row[3] = FormatSingleWithPattern(static_cast<float>(s.start_altitude), "####0.0");
    row[4] = split->items[4];
    row[5] = FormatWithPattern(single(s.end_dme) / f, "##0.000");
    row[6] = FormatSingleWithPattern(static_cast<float>(s.end_altitude), "####0.0");
    // Orbit and fix steps are degrees; radial and RNAV steps a range.
    row[7] = (type == kSegmentOrbital || type == kSegmentFix)
                 ? FormatSingleWithPattern(static_cast<float>(s.step), "####0.0##")
                 : FormatWithPattern(single(s.step) / f, "####0.000");
    result.rows.push_back(row);
  }
  return result;
}

} // namespace tessaly
