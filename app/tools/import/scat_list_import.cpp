#include "tools/import/scat_list_import.h"

#include <array>
#include <optional>
#include <string_view>

#include "common/atomic_file.h"
#include "common/file_resolver.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_fields.h"
#include "common/text_lines.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

constexpr int kLastTry = 99;

std::optional<float> ListNumber(const std::string& field) {
  try {
    return ReadLocaleSingle(field);
  } catch (const RunTimeError&) {
    ProgramError().Clear();
    return std::nullopt;
  }
}

// The seven values of a row, or nothing when a required or present number is not one.
std::optional<std::array<float, 7>> RowValues(std::string& line, int fields,
                                              std::string_view delimiter) {
  std::array<float, 7> values{};
  for (int k = 2; k <= 8; ++k) {
    if (k > fields)
      break;
    const auto value = ListNumber(GetField(line, k, delimiter));
    if (!value)
      return std::nullopt;
    values[static_cast<std::size_t>(k - 2)] = *value;
  }
  return values;
}

// The card's columns: 12 characters for the first value, 9 for each other.
std::size_t CardColumnWidth(std::size_t value_index) { return value_index == 0 ? 12 : 9; }

std::string CardNumber(float value) { return FormatSingleWithPattern(value, "#####0.0"); }

// A value wider than its column would lose digits in the card and read back as another
// number, so such a row is not written at all.
bool FitsCardColumns(const std::array<float, 7>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (CardNumber(values[i]).size() > CardColumnWidth(i))
      return false;
  }
  return true;
}

std::string CardLines(const std::array<float, 7>& values, const std::string& comment,
                      uint8_t dist_units) {
  std::string card = "SP  " + comment + "\r\n";
  card += dist_units == 1 ? "    m    0    0\r\n" : "    F    0    0\r\n";
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string text = CardNumber(values[i]);
    card += std::string(CardColumnWidth(i) - text.size(), ' ') + text;
  }
  return card + "\r\n";
}

} // namespace

// Anything that could step out of the chosen folder or name the folder itself is refused,
// and so is a NUL byte: the system would cut the name there, and two names would share a file.
bool SafeFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

std::string ListDelimiter(int16_t code) {
  switch (code) {
  case 2:
    return " ";
  case 3:
    return "\t";
  default:
    return ",";
  }
}

std::string ScatListFileName(const std::string& name, int n, bool combine, bool shorten) {
  const std::string digits = std::to_string(n);
  if (name.size() > 8 && shorten) {
    std::string file = name.substr(0, 8 - digits.size());
    return combine ? file : file + digits;
  }
  return combine ? name : name + "_" + digits;
}

std::string ScatCardHeader(const std::string& name) {
  std::string title = name + ".PSC";
  title.resize(14, ' ');
  return "CM  " + title + "(none)";
}

ScatListImportResult ImportScatList(const fs::path& list, const fs::path& folder,
                                    const ScatListImportOptions& options) {
  ScatListImportResult result;
  const auto lines = ReadTextLines(list);
  const std::string delimiter = ListDelimiter(options.delimiter_code);
  int line_number = 0;
  for (std::string line : lines.value_or(std::vector<std::string>{})) {
    ++line_number;
    const int fields = CountFields(line, delimiter);
    const std::string name = GetField(line, 1, delimiter);
    const auto values = fields >= 5 ? RowValues(line, fields, delimiter) : std::nullopt;
    if (!values || !FitsCardColumns(*values)) {
      if (result.skipped_lines++ == 0)
        result.first_skipped_line = line_number;
      continue;
    }
    if (!SafeFileName(name)) {
      result.status = "File Creation Error";
      return result;
    }

    fs::path target;
    bool create = false;
    for (int n = 1; n <= kLastTry; ++n) {
      const std::string file = ScatListFileName(name, n, options.combine, options.shorten) + ".PSC";
      const fs::path existing = ResolveInFolder(folder, file);
      std::error_code error;
      if (!fs::exists(existing, error)) {
        target = folder / file;
        create = true;
        break;
      }
      if (options.combine) {
        target = existing;
        break;
      }
    }
    if (target.empty()) {
      result.status = "File Creation Error";
      return result;
    }

    // The old file is kept whole until its longer copy is complete.
    std::string bytes;
    if (create) {
      bytes = ScatCardHeader(name) + "\r\n";
    } else {
      const auto old = ReadWholeFile(target);
      if (!old) {
        result.status = "File Creation Error";
        return result;
      }
      bytes = *old;
    }
    bytes +=
        CardLines(*values, fields >= 9 ? GetField(line, 9, delimiter) : "", options.dist_units);
    std::string error_text;
    if (!WriteFileAtomically(target, bytes, error_text)) {
      result.status = "File Creation Error";
      return result;
    }
    if (create)
      ++result.created;
  }
  result.status = "Found and created " + std::to_string(result.created) + " new Scatterer Files";
  return result;
}

std::string SkippedLinesMessage(const ScatListImportResult& result) {
  if (result.skipped_lines == 0)
    return "";
  return std::to_string(result.skipped_lines) +
         (result.skipped_lines == 1 ? " line was" : " lines were") +
         " skipped: a line needs a name and at least four numbers, its optional values must "
         "be numbers, and each value must fit its column of the scatterer card (12 characters "
         "for the first, 9 for the others). The first skipped line is line " +
         std::to_string(result.first_skipped_line) + ".";
}

} // namespace tessaly
