/*
 * Turns the rows of the wire table into the lines of a card file and back. On saving, the caller
 * first runs the check and then composes the lines; both take the end of the table from
 * WrittenRowCount, so they agree on which rows are written. On reading, the header gives name and
 * description, and the lines after it are taken in groups of three: wire card, unit line, value
 * line. Nothing is kept between calls, but number texts are checked and formatted in the current
 * locale, so that has to be set beforehand.
 */
#include "scatterers/older_wire_file.h"

#include "common/number_text.h"
#include "common/text_basics.h"
#include "scatterers/scat_file_format.h"
#include "services/entry_numbers.h"

namespace tessaly {
namespace {

constexpr std::string_view kCardGap = "    ";
constexpr std::string_view kExtension = ".WSC";
constexpr const char* kValueColumns[] = {"X1", "Y1", "Z1", "X2", "Y2", "Z2", "Radius"};

// Either case of the letter is accepted. A letter that stands for none of the four units is
// returned unchanged, so the user sees what the file held.
std::string UnitOfLetter(char letter) {
  switch (LowerChar1252(letter)) {
  case 'f':
    return "ft";
  case 'm':
    return "m";
  case 'i':
    return "in";
  case 'w':
    return "wvl";
  default:
    return std::string(1, letter);
  }
}

// A run of blanks or tabs counts as one gap and no empty item is ever returned. A value left out
// of a line therefore moves the later ones forward: "1  3" gives two items, not three.
std::vector<std::string> BlankSeparatedItems(std::string_view line) {
  std::vector<std::string> items;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
      ++at;
    std::size_t end = at;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t')
      ++end;
    if (end > at)
      items.emplace_back(line.substr(at, end - at));
    at = end;
  }
  return items;
}

// Counts the leading rows with a unit; the first row without one ends the file, whatever stands
// below it.
std::size_t WrittenRowCount(const std::vector<OlderWireRow>& rows) {
  std::size_t count = 0;
  while (count < rows.size() && !TrimBlanks(rows[count].units).empty())
    ++count;
  return count;
}

bool HoldsLineBreak(std::string_view text) { return text.find_first_of("\r\n") != text.npos; }

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The writer puts ".WSC" straight behind the name, so a name of several words, or one
// longer than a field scan reaches, reads back whole from before it and the description from
// behind it. A header without it (another editor's file) is read by its second
// blank-separated field, cut before its first ".", and the text behind that "." and the
// three characters after it.
void ReadHeader(const std::string& line, OlderWireFileContent& content) {
  // The search starts behind "CM" and takes the first match in either case. The position comes
  // from the upper-cased copy but cuts `line` itself, so upper-casing must keep the length of the
  // text.
  const std::size_t marker = UpperCase1252(line).find(kExtension, 2);
  if (marker != std::string::npos) {
    content.name = TrimBlanks(line.substr(2, marker - 2));
    content.description = TrimBlanks(line.substr(marker + kExtension.size()));
    return;
  }
  const std::vector<std::string> items = BlankSeparatedItems(line);
  const std::string field = items.size() > 1 ? items[1] : std::string();
  const std::size_t name_dot = field.find('.');
  content.name = field.substr(0, name_dot);
  // A name without an extension has nothing of it to skip.
  const std::size_t field_at = field.empty() ? line.size() : line.find(field, 2);
  // In "CM  A.DAT  text" the "." is at 5, so the description is taken from 9. In "CM  NOEXT  two
  // words" the field starts at 4 and is five long, which also gives 9.
  const std::size_t after =
      name_dot == std::string::npos ? field_at + field.size() : line.find('.') + 4;
  // The four added characters can lead past the end, as in "CM  A.B" (9 in a line of 7), where
  // substr would throw.
  content.description = after < line.size() ? TrimBlanks(line.substr(after)) : "";
}

bool RowHoldsAnything(const OlderWireRow& row) {
  if (!TrimBlanks(row.units).empty() || !TrimBlanks(row.comment).empty())
    return true;
  for (const std::string& value : row.values)
    if (!TrimBlanks(value).empty())
      return true;
  return false;
}

// An item that is no number empties its own cell but keeps its place: "1 x 3" gives "1.00", "",
// "3.00" and four empty cells. Items after the seventh are ignored. Index 6 is the radius, which
// gets four decimals.
void ReadValueLine(const std::string& line, OlderWireRow& row) {
  const std::vector<std::string> items = BlankSeparatedItems(line);
  for (std::size_t i = 0; i < row.values.size(); ++i) {
    const std::optional<double> value =
        i < items.size() ? TryReadLocaleNumber(items[i]) : std::nullopt;
    row.values[i] = value ? FormatWithPattern(*value, i == 6 ? "0.0000" : "####0.00") : "";
  }
}

} // namespace

// Does no checking of its own: values are copied as trimmed text, whatever they hold.
std::vector<std::string> ComposeOlderWireFile(std::string_view name, std::string_view description,
                                              const std::vector<OlderWireRow>& rows) {
  std::vector<std::string> lines;
  lines.push_back("CM  " + TrimBlanks(name) + std::string(kExtension) + "       " +
                  TrimBlanks(description));
  const std::size_t count = WrittenRowCount(rows);
  for (std::size_t r = 0; r < count; ++r) {
    const OlderWireRow& row = rows[r];
    lines.push_back("SW" + std::string(kCardGap) + TrimBlanks(row.comment));
    const std::string letter = CardUnitsLetter(TrimBlanks(row.units));
    std::string unit_line(kCardGap);
    // With a letter the line reads "    m    0    0    0". Without one it begins with the 0, which
    // the reader takes as a row with no unit.
    if (!letter.empty())
      unit_line += letter + std::string(kCardGap);
    lines.push_back(unit_line + "0    0    0");
    std::string values(kCardGap);
    for (const std::string& value : row.values)
      values += std::string(kCardGap) + TrimBlanks(value);
    lines.push_back(values);
  }
  return lines;
}

// Looks in a fixed order and stops at the first problem: name, description, then row by row the
// unit, the values and the comment, and last the rows behind the end of the file.
std::optional<UnwritableWireCell>
FirstCellThatCannotBeWritten(std::string_view name, std::string_view description,
                             const std::vector<OlderWireRow>& rows) {
  const std::string trimmed_name = TrimBlanks(name);
  if (HoldsLineBreak(trimmed_name))
    return UnwritableWireCell{0, "File", trimmed_name, "a line break cannot stand in a file name"};
  // The reader cuts at the first ".WSC", so "a.wsc b" would come back as the name "a" with the
  // rest in the description.
  if (UpperCase1252(trimmed_name).find(kExtension) != std::string::npos)
    return UnwritableWireCell{0, "File", trimmed_name,
                              "the file would read back with its name cut before \".WSC\"; "
                              "choose a name without it"};
  if (HoldsLineBreak(description))
    return UnwritableWireCell{0, "Desc.", TrimBlanks(description),
                              "a line break cannot stand in the description"};
  const std::size_t count = WrittenRowCount(rows);
  for (std::size_t r = 0; r < count; ++r) {
    const int row = static_cast<int>(r) + 1;
    const std::string units = TrimBlanks(rows[r].units);
    if (CardUnitsLetter(units).empty())
      return UnwritableWireCell{row, "Units", units,
                                "the file holds only the units ft, m, in and wvl; a key in the "
                                "Units cell steps through them"};
    for (std::size_t i = 0; i < rows[r].values.size(); ++i) {
      const std::string text = TrimBlanks(rows[r].values[i]);
      // An empty value or one of two items would shift the values after it on reading.
      if (!TryReadLocaleNumber(text) || text.find_first_of(" \t") != std::string::npos)
        return UnwritableWireCell{row, kValueColumns[i], text,
                                  "which is not a number; enter a number there"};
    }
    if (HoldsLineBreak(rows[r].comment))
      return UnwritableWireCell{row, "Comment", TrimBlanks(rows[r].comment),
                                "a line break cannot stand in a comment"};
  }
  // Starts at the row that ends the file, so values or a comment in that row count too. The row
  // reported is the one with the empty Units cell, not the one holding the text: with wires in
  // rows 1 and 3 it is row 2.
  for (std::size_t r = count; r < rows.size(); ++r)
    if (RowHoldsAnything(rows[r]))
      return UnwritableWireCell{static_cast<int>(count) + 1, "Units", "",
                                "the file ends at the first empty Units cell, so the wires "
                                "from this row on would be lost; choose a unit there (a key in "
                                "the cell steps through ft, m, in and wvl)"};
  return std::nullopt;
}

OlderWireFileContent ReadOlderWireFile(const std::vector<std::string>& lines) {
  OlderWireFileContent content;
  if (lines.empty() || lines.front().rfind("CM", 0) != 0)
    return content;
  content.is_card_file = true;
  ReadHeader(lines.front(), content);
  // Blank lines behind the last wire are no cut-short wire.
  std::size_t end = lines.size();
  // The header line is kept even if all else is blank. A last wire whose value line is blank loses
  // that line here and then counts as cut short.
  while (end > 1 && TrimBlanks(lines[end - 1]).empty())
    --end;
  int wire_count = 0;
  std::size_t at = 1;
  // Steps by whole groups, so fewer than three lines are left when the loop ends.
  for (; at + 3 <= end; at += 3) {
    const std::string& first = lines[at];
    if (first.rfind("SW", 0) == 0)
      ++wire_count;
    if (wire_count == 0)
      continue; // values before any wire card belong to no row
    // Counting goes on past the table's last row, so 33 wires in the file end with 3 left out.
    if (wire_count > kOlderWireRows) {
      content.wires_left_out = wire_count - kOlderWireRows;
      continue;
    }
    // A row is added only when a new wire card was counted. A group without "SW" behind a wire
    // writes its unit and values over those of the same row and leaves the comment alone.
    if (static_cast<int>(content.rows.size()) < wire_count)
      content.rows.emplace_back();
    OlderWireRow& row = content.rows.back();
    if (first.rfind("SW", 0) == 0)
      row.comment = TrimBlanks(first.substr(2));
    const std::string unit_line = TrimBlanks(lines[at + 1]);
    if (!unit_line.empty() && IsAsciiLetter(unit_line.front())) {
      row.units = UnitOfLetter(unit_line.front());
    } else {
      row.units.clear();
      // Several groups can belong to one row; the comparison with the last entry keeps its number
      // from being listed twice in succession.
      if (content.rows_without_unit.empty() || content.rows_without_unit.back() != wire_count)
        content.rows_without_unit.push_back(wire_count);
    }
    ReadValueLine(lines[at + 2], row);
  }
  content.ends_inside_group = at < end;
  return content;
}

} // namespace tessaly
