/*
 * Reads the history file into entries of eight text fields and builds from them the list texts,
 * the grid rows and the keyboard search of the list. ReadFlightHistory keeps every well-formed
 * line it reaches as an entry, but lists only those for which FlightHistoryText yields a text.
 * List positions and entry positions can therefore differ, and each item carries the index of its
 * entry. TypeCode decides for both the list text and the grid row which types are known.
 */
#include "navaid/vor_flight_history.h"

#include <algorithm>
#include <cmath>

#include "common/file_resolver.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/text_lines.h"
#include "services/entry_numbers.h"

namespace tessaly {
namespace {

// The degree sign as one Windows-1252 byte, the encoding of the list texts.
constexpr char kDegree = '\xB0';
const char* const kTypeWords[3] = {"Orbital", "Radial", "RNAV"};

// The type code 1 to 3 of an entry; nothing for any other field.
std::optional<int> TypeCode(const std::string& field) {
  if (field.empty())
    return std::nullopt;
  const std::optional<double> value = TryReadLocaleNumber(field);
  if (!value)
    return std::nullopt;
  // The field is rounded before the range check, so 1.6 counts as type 2; a value such as 1e9
  // gives no code.
  const std::optional<int16_t> code = RoundToInteger(*value);
  if (!code || *code < 1 || *code > 3)
    return std::nullopt;
  return *code;
}

// How many entry lines the count item announces, bounded by the table's room; a count
// too large for any whole number reads as the full table.
std::optional<int> AnnouncedEntries(std::string first_line) {
  // Without a comma, find returns npos and substr takes the whole line.
  const std::string item = TrimBlanks(first_line.substr(0, first_line.find(',')));
  if (item.empty())
    return std::nullopt;
  const std::optional<double> count = TryReadLocaleNumber(item);
  // NaN has to be turned away here: clamp would pass it on, and converting it to int is undefined.
  if (!count || std::isnan(*count))
    return std::nullopt;
  const double rounded = std::nearbyint(*count);
  // Clamping happens while the value is still a double, so the conversion cannot overflow: 1e300
  // becomes 100 and -70000 becomes 0.
  return static_cast<int>(std::clamp(rounded, 0.0, double{kFlightHistoryEntries}));
}

} // namespace

std::filesystem::path FlightHistoryPath(const std::string& strAppPath) {
  return ResolveCaseInsensitive(
      (std::filesystem::path(strAppPath) / "scratch" / "VORFlightHistory.tmp").string());
}

FlightHistory ReadFlightHistory(const std::filesystem::path& path, bool km) {
  FlightHistory history;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error))
    return history;
  const std::optional<std::vector<std::string>> lines = ReadTextLines(path);
  if (!lines || lines->empty())
    return history;
  const std::optional<int> count = AnnouncedEntries((*lines)[0]);
  if (!count)
    return history;
  // The count line is not an entry, so an announced 5 with two lines after it reads two.
  const int available = static_cast<int>(lines->size()) - 1;
  for (int i = 1; i <= std::min(*count, available); ++i) {
    std::string line = (*lines)[static_cast<std::size_t>(i)];
    if (CountFields(line, " ") != 8)
      break;
    FlightHistoryEntry entry;
    for (int f = 0; f < 8; ++f)
      entry[static_cast<std::size_t>(f)] = GetField(line, f + 1, " ");
    // Taken before the push, so it is the position the entry is about to get. An entry of unknown
    // type uses up an index without being listed.
    const int index = static_cast<int>(history.entries.size());
    history.entries.push_back(entry);
    if (std::optional<std::string> text = FlightHistoryText(entry, km))
      history.items.push_back({std::move(*text), index});
  }
  return history;
}

std::optional<std::string> FlightHistoryText(const FlightHistoryEntry& e, bool km) {
  const std::optional<int> code = TypeCode(e[0]);
  if (!code)
    return std::nullopt;
  const std::string deg(1, kDegree);
  const std::string unit = km ? " km" : " nmi";
  std::string text = std::string(kTypeWords[*code - 1]) + "\t";
  switch (*code) {
  case 1:
    // An orbit is described by its start range and end altitude only; the start altitude and end
    // range do not appear in the text.
    return text + e[2] + unit + " radius from " + e[1] + deg + (km ? "  to " : " to ") + e[4] +
           deg + " at " + e[6] + " ft";
  case 2:
    return text + e[1] + deg + " radial from " + e[2] + unit + " and " + e[3] + " ft, to " + e[5] +
           unit + " and " + e[6] + " ft";
  default:
    return text + e[2] + unit + " and " + e[1] + deg + " at " + e[3] +
           (km ? " ft, to" : " ft, to ") + e[5] + unit + " and " + e[4] + deg + " at " + e[6] +
           " ft";
  }
}

VorSegmentRow FlightHistoryRow(const FlightHistoryEntry& entry) {
  VorSegmentRow row;
  const std::optional<int> code = TypeCode(entry[0]);
  // An unknown type leaves the type cell empty, while the other seven fields are still copied.
  row[0] = code ? kTypeWords[*code - 1] : "";
  for (std::size_t col = 1; col < 8; ++col)
    row[col] = entry[col];
  return row;
}

// Tries each text once, beginning after the current one. With 5 texts and current 4, the start is
// 5, which wraps to 0.
int16_t NextListTextByFourthCharacter(const std::vector<std::string>& texts, int current,
                                      char key) {
  const int n = static_cast<int>(texts.size());
  const int start = current < 0 ? 0 : current + 1;
  const char wanted = LowerChar1252(key);
  for (int i = 0; i < n; ++i) {
    int candidate = start + i;
    if (candidate > n - 1)
      candidate -= n;
    const std::string& text = texts[static_cast<std::size_t>(candidate)];
    // The last step of the round comes back to the current text, which must not be its own answer.
    // The length test keeps text[3] within the string.
    if (candidate != current && text.size() >= 4 && LowerChar1252(text[3]) == wanted)
      return static_cast<int16_t>(candidate);
  }
  return -1;
}

} // namespace tessaly
