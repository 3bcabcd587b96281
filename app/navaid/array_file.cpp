/*
 * Converts array files between lines of text and blocks of cells, in both directions. Reading
 * scans for block headers, hands each to a block reader and continues at the line that reader
 * reports as next; the first fault ends the parse and names its line. Writing builds the lines in
 * order and gives up at the first cell that does not fit, naming block, row and column. Cells stay
 * text throughout: numbers are parsed on reading only to check them, and on writing to scale and
 * format them. Both directions rely on the same column positions and on blanks between fields.
 */
#include "navaid/array_file.h"

#include <cmath>
#include <string_view>

#include "common/number_text.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "navaid/array_units.h"
#include "services/entry_numbers.h"

namespace tessaly {
namespace {

// Shared by reader and writer, so a description that is written comes back from the same columns.
constexpr std::size_t kDescriptionWidth = 36;

std::string Columns5To40(const std::string& line) {
  // The size test comes first because substr throws when its start lies beyond the end of the
  // line.
  return line.size() > 4 ? TrimBlanks(std::string_view(line).substr(4, kDescriptionWidth)) : "";
}

// Only two characters count, so a line beginning with "Course" is taken as a "CO" header too.
std::string HeadOf(const std::string& line) { return UpperCase1252(line.substr(0, 2)); }

struct BlockRead {
  ArrayBlock block;
  std::size_t next_line = 0; // index of the line after the block
};

ArrayFileFault FaultAt(std::size_t index, std::string reason) {
  return {index + 1, std::move(reason)};
}

// Reads the block whose header is lines[header].
std::variant<BlockRead, ArrayFileFault> ReadBlock(const std::vector<std::string>& lines,
                                                  std::size_t header, bool clearance) {
  BlockRead read;
  read.block.description = Columns5To40(lines[header]);
  const std::size_t count_line = header + 1;
  if (count_line >= lines.size())
    return FaultAt(count_line, "the file ends before the block's count line");
  const std::vector<std::string> words = SplitAtBlankRuns(lines[count_line]);
  // A clearance block's count line carries two more values, its width and its separation.
  const std::size_t needed = clearance ? 6 : 4;
  if (words.size() < needed)
    return FaultAt(count_line,
                   "the count line has fewer than " + std::to_string(needed) + " fields");
  const std::optional<double> count = TryReadLocaleNumber(words[0]);
  // Whole and non-negative is checked here, and the upper limit below, before the value is
  // converted to an unsigned count.
  if (!count || *count != std::floor(*count) || *count < 0)
    return FaultAt(count_line,
                   "the element count \"" + words[0] + "\" is not a whole number from 0 up");
  if (*count > kMaxArrayElements)
    return FaultAt(count_line, "the block has " + words[0] + " elements, more than the " +
                                   std::to_string(kMaxArrayElements) + " rows of a grid");
  const std::optional<uint8_t> unit = SpacingUnitFromWord(words[1]);
  if (!unit)
    return FaultAt(count_line,
                   "the spacing unit \"" + words[1] + "\" is none of feet, wavelengths, metres");
  read.block.spacing_unit = *unit;
  read.block.amp_units = UpperCase1252(words[2]) == "MAG" ? kAmpMagnitude : kAmpDecibels;
  read.block.phase_units = UpperCase1252(words[3]) == "DEG" ? kPhaseDegrees : kPhaseRadians;
  if (clearance) {
    // Kept as text without a number check; the writer checks both when it formats them.
    read.block.clearance_width_deg = words[4];
    read.block.separation_db = words[5];
  }
  const auto elements = static_cast<std::size_t>(*count);
  for (std::size_t j = 1; j <= elements; ++j) {
    const std::size_t index = count_line + j;
    if (index >= lines.size())
      return FaultAt(index, "the file ends before element " + std::to_string(j) + " of " +
                                std::to_string(elements));
    const std::vector<std::string> fields = SplitAtBlankRuns(lines[index]);
    // Further fields on the line are ignored.
    if (fields.size() < 9)
      return FaultAt(index, "the element line has fewer than nine fields");
    ArrayElementFields element;
    for (std::size_t k = 0; k < element.size(); ++k) {
      // Num and Side, the first two fields, may be any text; the other seven must be numbers.
      if (k >= 2 && !TryReadLocaleNumber(fields[k]))
        return FaultAt(index,
                       "field " + std::to_string(k + 1) + " \"" + fields[k] + "\" is not a number");
      element[k] = fields[k];
    }
    read.block.elements.push_back(std::move(element));
  }
  // With the count line at index 2 and 3 elements, the elements are at 3 to 5 and the next line is
  // 6.
  read.next_line = count_line + elements + 1;
  return read;
}

// A cell right-aligned in its column, or why it would not read back.
std::optional<std::string> NumberInColumn(const std::string& cell, double factor,
                                          const char* pattern, int width, std::string& reason) {
  if (TrimBlanks(cell).empty()) {
    reason = "the cell is empty";
    return std::nullopt;
  }
  const std::optional<double> value = TryReadLocaleNumber(cell);
  if (!value) {
    reason = "\"" + cell + "\" is not a number";
    return std::nullopt;
  }
  const std::string text = FormatWithPattern(*value * factor, pattern);
  // A text as wide as its column would run into the field before it, and splitting at blanks would
  // read the two as one. In a column of 10, 9 characters pass and 10 are refused.
  if (text.size() >= static_cast<std::size_t>(width)) {
    reason = "\"" + text + "\" is too wide for its column";
    return std::nullopt;
  }
  return PadToWidth(text, width);
}

// Num and Side are never cut: the reader finds them by blanks, the ILS library by column.
std::string NeverCut(const std::string& text) {
  return text.size() >= 2 ? text : PadToWidth(text, 2);
}

struct ColumnFormat {
  const char* pattern;
  int width;
  // Set for X, Y and Z, the columns that are multiplied by the coordinate factor.
  bool coordinate;
};
constexpr ColumnFormat kNumberColumns[7] = {{"#####0.000", 12, true}, {"###0.000", 10, true},
                                            {"###0.000", 10, true},   {"##0.0000", 10, false},
                                            {"####0.00", 10, false},  {"##0.0000", 10, false},
                                            {"####0.00", 10, false}};

std::variant<std::string, ArrayCellFault> ElementLine(const ArrayElementFields& cells,
                                                      double factor, int block, int row) {
  const std::string num = TrimBlanks(cells[0]);
  const std::string side = TrimBlanks(cells[1]);
  // One letter in two columns leaves the blank that separates Side from Num.
  if (side.size() != 1)
    return ArrayCellFault{block, row, 2,
                          side.empty() ? "the side letter is empty"
                                       : "the side \"" + side + "\" is wider than one letter"};
  std::string line = NeverCut(num) + NeverCut(side);
  for (int k = 0; k < 7; ++k) {
    const ColumnFormat& column = kNumberColumns[k];
    std::string reason;
    const std::optional<std::string> text =
        NumberInColumn(cells[static_cast<std::size_t>(k) + 2], column.coordinate ? factor : 1.0,
                       column.pattern, column.width, reason);
    // k counts from X, which is field 3 of an element, hence the + 3.
    if (!text)
      return ArrayCellFault{block, row, k + 3, reason};
    line += *text;
  }
  return line;
}

std::string HeaderLine(const char* tag, const std::string& description, const char* title) {
  // Cut first, then filled with blanks, so the title begins at column 41 whatever the
  // description's length: 2 for the tag, 2 blanks and 36. The reader stops at column 40 and does
  // not take the title into the description.
  std::string padded = TrimBlanks(description).substr(0, kDescriptionWidth);
  padded.resize(kDescriptionWidth, ' ');
  return std::string(tag) + "  " + padded + title;
}

// Lines are appended as they are made, so after a fault the list holds part of a block and must be
// dropped, as FormatArrayFile does.
std::optional<ArrayCellFault> AppendBlock(std::vector<std::string>& lines, const ArrayBlock& block,
                                          bool clearance, double factor) {
  const int block_number = clearance ? 2 : 1;
  lines.push_back(clearance ? HeaderLine("CL", block.description, "Clearance Array")
                            : HeaderLine("CO", block.description, "Course Array"));
  std::string count_line =
      FormatArrayCountLine(block.elements.size(), block.amp_units, block.phase_units);
  if (clearance) {
    // Written in this order because the reader takes them as the fifth and sixth fields of the
    // count line.
    const std::pair<const std::string*, const char*> values[] = {
        {&block.clearance_width_deg, "the clearance width"},
        {&block.separation_db, "the CLR/CRS separation"}};
    for (const auto& [value, what] : values) {
      std::string reason;
      const std::optional<std::string> text = NumberInColumn(*value, 1.0, "##0.00", 10, reason);
      if (!text)
        return ArrayCellFault{block_number, 0, 0, std::string(what) + ": " + reason};
      count_line += *text;
    }
  }
  lines.push_back(count_line);
  for (std::size_t row = 0; row < block.elements.size(); ++row) {
    auto line = ElementLine(block.elements[row], factor, block_number, static_cast<int>(row) + 1);
    if (auto* fault = std::get_if<ArrayCellFault>(&line))
      return *fault;
    lines.push_back(std::get<std::string>(line));
  }
  return std::nullopt;
}

} // namespace

std::vector<std::string> SplitAtBlankRuns(const std::string& line) {
  std::vector<std::string> fields;
  // A blank line has no fields, so the callers' field counts refuse it.
  if (TrimBlanks(line).empty())
    return fields;
  std::string text = line;
  const int count = CountFields(text, " ");
  for (int index = 1; index <= count; ++index) {
    // Each GetField call gets its own copy of the whole line, so the index, which starts at 1,
    // counts from the line's start each time.
    std::string copy = line;
    fields.push_back(GetField(copy, index, " "));
  }
  return fields;
}

std::variant<ArrayFileContents, ArrayFileFault>
ParseArrayFile(const std::vector<std::string>& lines) {
  if (lines.empty() || lines[0].compare(0, 2, "CM") != 0)
    return ArrayFileFault{1, "the first line is not a comment line beginning with \"CM\""};
  ArrayFileContents contents;
  const std::vector<std::string> comment = SplitAtBlankRuns(lines[0]);
  // "CM  Normal.ldu" gives "Normal": the second word up to its first dot, or all of it without
  // one. With no second word the name stays empty.
  if (comment.size() >= 2)
    contents.name = comment[1].substr(0, comment[1].find('.'));
  std::size_t index = 1;
  while (index < lines.size()) {
    const std::string head = HeadOf(lines[index]);
    if (head != "CO" && head != "CL") {
      ++index;
      continue;
    }
    const bool clearance = head == "CL";
    auto read = ReadBlock(lines, index, clearance);
    if (auto* fault = std::get_if<ArrayFileFault>(&read))
      return *fault;
    BlockRead& block = std::get<BlockRead>(read);
    (clearance ? contents.clearance : contents.course) = std::move(block.block);
    // Jumping past the block keeps its element lines from being tested as headers.
    index = block.next_line;
  }
  return contents;
}

std::string FormatArrayCountLine(std::size_t count, uint8_t amp_units, uint8_t phase_units) {
  // The unit word is fixed because coordinates are converted to wavelengths on writing; the
  // block's own spacing unit is not consulted.
  return PadToWidth(std::to_string(count), 6) + PadToWidth("wavelengths", 15) +
         PadToWidth(amp_units == kAmpDecibels ? "dB" : "mag", 7) +
         PadToWidth(phase_units == kPhaseRadians ? "rad" : "deg", 7);
}

std::variant<std::vector<std::string>, ArrayCellFault>
FormatArrayFile(const ArrayFileToWrite& file) {
  std::vector<std::string> lines{"CM  " + file.name + file.extension};
  // The course block is written even without elements, with a count of 0.
  if (auto fault = AppendBlock(lines, file.course, false, file.coordinate_factor))
    return *fault;
  if (file.clearance && !file.clearance->elements.empty())
    if (auto fault = AppendBlock(lines, *file.clearance, true, file.coordinate_factor))
      return *fault;
  return lines;
}

} // namespace tessaly
