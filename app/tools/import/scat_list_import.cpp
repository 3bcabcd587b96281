#include "tools/import/scat_list_import.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "common/atomic_file.h"
#include "common/file_resolver.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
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

// The fields of a line, trimmed of blanks. Commas and tabs separate fields one by one, so an
// empty optional field keeps the fields after it in their places; blanks line columns up, so
// a run of them is one separator. The ninth field, the comment, runs to the end of the line.
std::vector<std::string> ListFields(const std::string& line, int16_t code) {
  const std::string text = TrimBlanks(line);
  std::vector<std::string> fields;
  if (text.empty())
    return fields;
  const char separator = code == 3 ? '\t' : code == 2 ? ' ' : ',';
  std::size_t at = 0;
  while (true) {
    if (fields.size() == 8) {
      fields.push_back(TrimBlanks(std::string_view(text).substr(at)));
      break;
    }
    const std::size_t end = text.find(separator, at);
    fields.push_back(TrimBlanks(std::string_view(text).substr(at, end - at)));
    if (end == std::string::npos)
      break;
    at = end + 1;
    if (code == 2)
      at = text.find_first_not_of(' ', at);
  }
  return fields;
}

struct ListRow {
  std::string name;
  std::array<float, 7> values{};
  std::string comment;
};

// A row: a name, four numbers, then base elevation, height and tilt, each a number or empty
// for 0, then the comment. Nothing for any other line (a title, an empty line).
std::optional<ListRow> ReadListRow(const std::string& line, int16_t code) {
  const std::vector<std::string> fields = ListFields(line, code);
  if (fields.size() < 5 || fields[0].empty())
    return std::nullopt;
  ListRow row;
  row.name = fields[0];
  for (std::size_t k = 1; k <= 7 && k < fields.size(); ++k) {
    if (k >= 5 && fields[k].empty())
      continue;
    const auto value = ListNumber(fields[k]);
    if (!value)
      return std::nullopt;
    row.values[k - 1] = *value;
  }
  if (fields.size() > 8)
    row.comment = fields[8];
  return row;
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

std::string ScatListFileName(const std::string& name, int n, bool numbered, bool shorten) {
  const std::string digits = std::to_string(n);
  if (!numbered)
    return shorten && name.size() > 8 ? name.substr(0, 8) : name;
  const std::string plain = name + "_" + digits;
  if (!shorten || plain.size() <= 8)
    return plain;
  return name.substr(0, 8 - digits.size()) + digits;
}

int16_t DetectListDelimiter(const std::vector<std::string>& lines) {
  int16_t best = 1;
  int best_rows = -1;
  for (const int16_t code : {int16_t{3}, int16_t{1}, int16_t{2}}) {
    int rows = 0;
    for (const std::string& line : lines)
      rows += ReadListRow(line, code) ? 1 : 0;
    if (rows > best_rows) {
      best = code;
      best_rows = rows;
    }
  }
  return best;
}

std::string ScatCardHeader(const std::string& name) {
  // Readers take the description from behind the extension's dot and its three letters: a
  // title cut inside ".PSC" would hand them part of "(none)". A longer title is kept whole,
  // with a blank before the description.
  std::string title = name + ".PSC";
  if (title.size() < 14)
    title.resize(14, ' ');
  else if (title.size() > 14)
    title += ' ';
  return "CM  " + title + "(none)";
}

namespace {

// A row and the file it goes into: created (or written anew) by it, or appended to.
struct PlannedRow {
  ListRow row;
  fs::path target;
  bool create = false;
};

struct ImportPlan {
  std::vector<PlannedRow> rows;
  ScatListImportResult result;       // skipped lines, and the status of a plan that failed
  std::vector<std::string> existing; // files of the folder the rows would be appended to
  bool failed = false;
};

// A row whose plate has no length, or hangs below its base, is no plate.
bool MakesPlate(const ListRow& row) {
  const auto& v = row.values;
  return !(v[0] == v[2] && v[1] == v[3]) && v[5] >= 0;
}

// Where each row of the list goes, decided before a file is touched: the file names follow
// from the names, the files already in the folder, and those the rows before made.
ImportPlan PlanImport(const std::vector<std::string>& lines, const fs::path& folder,
                      const ScatListImportOptions& options) {
  ImportPlan plan;
  ScatListImportResult& result = plan.result;
  const int16_t code =
      options.delimiter_code == 0 ? DetectListDelimiter(lines) : options.delimiter_code;
  // The file each name of this list went into: two names that shorten alike keep files of
  // their own.
  std::map<std::string, std::string> name_of_file;
  std::set<std::string> made; // files this import creates or writes anew
  int line_number = 0;
  for (const std::string& line : lines) {
    ++line_number;
    const std::optional<ListRow> row = ReadListRow(line, code);
    if (!row || !FitsCardColumns(row->values) || !MakesPlate(*row)) {
      if (result.skipped_lines++ == 0)
        result.first_skipped_line = line_number;
      continue;
    }
    const std::string& name = row->name;
    if (!SafeFileName(name)) {
      result.status = "File Creation Error";
      plan.failed = true;
      return plan;
    }
    PlannedRow planned{*row, {}, false};
    for (int n = 1; n <= kLastTry; ++n) {
      const bool numbered = !options.combine || n > 1;
      const std::string file = ScatListFileName(name, n, numbered, options.shorten) + ".PSC";
      const std::string key = UpperCase1252(file);
      const auto owner = name_of_file.find(key);
      if (owner != name_of_file.end() && owner->second != name)
        continue;
      const fs::path existing = ResolveInFolder(folder, file);
      std::error_code error;
      const bool on_disk = fs::exists(existing, error);
      if (made.count(key) != 0) {
        if (!options.combine)
          continue;
        planned.target = existing;
      } else if (!on_disk) {
        planned.target = folder / file;
        planned.create = true;
      } else if (!options.combine) {
        continue;
      } else if (options.replace_existing) {
        planned.target = existing;
        planned.create = true;
      } else {
        planned.target = existing;
        const std::string shown = existing.filename().string();
        if (std::find(plan.existing.begin(), plan.existing.end(), shown) == plan.existing.end())
          plan.existing.push_back(shown);
      }
      if (planned.create)
        made.insert(key);
      name_of_file[key] = name;
      break;
    }
    if (planned.target.empty()) {
      result.status = "File Creation Error";
      plan.failed = true;
      return plan;
    }
    plan.rows.push_back(std::move(planned));
  }
  return plan;
}

std::vector<std::string> ListLines(const fs::path& list) {
  return ReadTextLines(list).value_or(std::vector<std::string>{});
}

} // namespace

std::vector<std::string> ExistingScatListFiles(const fs::path& list, const fs::path& folder,
                                               const ScatListImportOptions& options) {
  return PlanImport(ListLines(list), folder, options).existing;
}

ScatListImportResult ImportScatList(const fs::path& list, const fs::path& folder,
                                    const ScatListImportOptions& options) {
  ImportPlan plan = PlanImport(ListLines(list), folder, options);
  ScatListImportResult& result = plan.result;
  // The rows before a failing one are still written, as a failing write ends the import.
  for (const PlannedRow& planned : plan.rows) {
    // The old file is kept whole until its longer copy is complete.
    std::string bytes;
    if (planned.create) {
      bytes = ScatCardHeader(planned.row.name) + "\r\n";
    } else {
      const auto old = ReadWholeFile(planned.target);
      if (!old) {
        result.status = "File Creation Error";
        result.write_failure = "cannot read \"" + planned.target.string() + "\" to add the row";
        return result;
      }
      bytes = *old;
    }
    bytes += CardLines(planned.row.values, planned.row.comment, options.dist_units);
    if (!WriteFileAtomically(planned.target, bytes, result.write_failure)) {
      result.status = "File Creation Error";
      return result;
    }
    if (planned.create)
      ++result.created;
  }
  if (!plan.failed)
    result.status = "Found and created " + std::to_string(result.created) + " new Scatterer Files";
  return result;
}

std::string SkippedLinesMessage(const ScatListImportResult& result) {
  if (result.skipped_lines == 0)
    return "";
  return std::to_string(result.skipped_lines) +
         (result.skipped_lines == 1 ? " line was" : " lines were") +
         " skipped: a line needs a name and at least four numbers, its optional values must "
         "be numbers or empty, and each value must fit its column of the scatterer card (12 "
         "characters "
         "for the first, 9 for the others); its plate needs two different ends and a height "
         "of 0 or more. The first skipped line is line " +
         std::to_string(result.first_skipped_line) + ".";
}

} // namespace tessaly
