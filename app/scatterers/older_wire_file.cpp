#include "scatterers/older_wire_file.h"

#include "common/number_text.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "scatterers/scat_file_format.h"
#include "services/entry_numbers.h"

namespace tessaly {
namespace {

constexpr std::string_view kCardGap = "    ";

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

std::size_t WrittenRowCount(const std::vector<OlderWireRow>& rows) {
  std::size_t count = 0;
  while (count < rows.size() && !TrimBlanks(rows[count].units).empty())
    ++count;
  return count;
}

void ReadHeader(const std::string& line, OlderWireFileContent& content) {
  std::string text = line;
  const std::string field = TrimBlanks(GetField(text, 2, " "));
  const std::size_t name_dot = field.find('.');
  content.name = field.substr(0, name_dot);
  // The description stands behind the extension's dot and its three letters; a name
  // without an extension has nothing of it to skip.
  const std::size_t field_at = line.find(field);
  const std::size_t after =
      name_dot == std::string::npos ? field_at + field.size() : line.find('.') + 4;
  content.description = after < line.size() ? TrimBlanks(line.substr(after)) : "";
}

void ReadValueLine(const std::string& line, OlderWireRow& row) {
  const std::vector<std::string> items = BlankSeparatedItems(line);
  for (std::size_t i = 0; i < row.values.size(); ++i) {
    const std::optional<double> value =
        i < items.size() ? TryReadLocaleNumber(items[i]) : std::nullopt;
    row.values[i] = value ? FormatWithPattern(*value, i == 6 ? "0.0000" : "####0.00") : "";
  }
}

} // namespace

std::vector<std::string> ComposeOlderWireFile(std::string_view name, std::string_view description,
                                              const std::vector<OlderWireRow>& rows) {
  std::vector<std::string> lines;
  lines.push_back("CM  " + TrimBlanks(name) + ".WSC       " + TrimBlanks(description));
  const std::size_t count = WrittenRowCount(rows);
  for (std::size_t r = 0; r < count; ++r) {
    const OlderWireRow& row = rows[r];
    lines.push_back("SW" + std::string(kCardGap) + TrimBlanks(row.comment));
    const std::string letter = CardUnitsLetter(TrimBlanks(row.units));
    std::string unit_line(kCardGap);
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

std::optional<BadWireCell> FirstValueThatIsNoNumber(const std::vector<OlderWireRow>& rows) {
  const std::size_t count = WrittenRowCount(rows);
  for (std::size_t r = 0; r < count; ++r) {
    for (std::size_t i = 0; i < rows[r].values.size(); ++i) {
      const std::string text = TrimBlanks(rows[r].values[i]);
      if (!TryReadLocaleNumber(text) || text.find(' ') != std::string::npos)
        return BadWireCell{static_cast<int>(r) + 1, static_cast<int>(i), text};
    }
  }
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
  while (end > 1 && TrimBlanks(lines[end - 1]).empty())
    --end;
  int wire_count = 0;
  std::size_t at = 1;
  for (; at + 3 <= end; at += 3) {
    const std::string& first = lines[at];
    if (first.rfind("SW", 0) == 0)
      ++wire_count;
    if (wire_count == 0)
      continue; // values before any wire card belong to no row
    if (wire_count > kOlderWireRows) {
      content.wires_left_out = wire_count - kOlderWireRows;
      continue;
    }
    if (static_cast<int>(content.rows.size()) < wire_count)
      content.rows.emplace_back();
    OlderWireRow& row = content.rows.back();
    if (first.rfind("SW", 0) == 0)
      row.comment = TrimBlanks(first.substr(2));
    const std::string unit_line = TrimBlanks(lines[at + 1]);
    if (!unit_line.empty())
      row.units = UnitOfLetter(unit_line.front());
    ReadValueLine(lines[at + 2], row);
  }
  content.ends_inside_group = at < end;
  return content;
}

} // namespace tessaly
