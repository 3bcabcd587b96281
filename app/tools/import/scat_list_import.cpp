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

constexpr const char* kListValueNames[7] = {"X1", "Y1", "X2", "Y2", "Base Elev", "Height", "Tilt"};

// The card's columns: 12 characters for the first value, 9 for each other.
std::size_t CardColumnWidth(std::size_t value_index) { return value_index == 0 ? 12 : 9; }

std::string CardNumber(float value) { return FormatSingleWithPattern(value, "#####0.0"); }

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

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A line read as a row, or why it is none.
struct ListRowRead {
  std::optional<ListRow> row;
  std::string name; // the first field, also of a line that is refused
  std::string problem;
};

// A row: a name, X1 to Y2, the base elevation (empty for 0), the height, the tilt (empty or
// left out for 0), then the comment. What a plate needs and the line does not give is named,
// never taken as 0: a plate without height is no scatterer.
ListRowRead ReadListRow(const std::string& line, int16_t code) {
  const std::vector<std::string> fields = ListFields(line, code);
  ListRowRead read;
  read.name = fields.empty() ? std::string() : fields[0];
  if (read.name.empty()) {
    read.problem = "the line holds no name in its first field.";
    return read;
  }
  if (fields.size() < 7) {
    const std::string last =
        fields.size() == 1 ? std::string("the name") : kListValueNames[fields.size() - 2];
    read.problem = "the line ends after " + last +
                   ". A plate needs X1, Y1, X2, Y2, Base Elev and Height after its name (Base "
                   "Elev may be left empty for 0; Tilt and Comment may be left out).";
    return read;
  }
  ListRow row;
  row.name = read.name;
  for (std::size_t k = 1; k <= 7 && k < fields.size(); ++k) {
    const std::string what = kListValueNames[k - 1];
    if (fields[k].empty()) {
      if (k == 5 || k == 7)
        continue; // Base Elev and Tilt: 0
      read.problem = what + " is empty; it takes a number.";
      return read;
    }
    const auto value = ListNumber(fields[k]);
    if (!value) {
      read.problem = what + " holds " + Quoted(fields[k]) + ", which is not a number.";
      return read;
    }
    row.values[k - 1] = *value;
  }
  if (fields.size() > 8)
    row.comment = fields[8];
  // A value wider than its column would lose digits in the card and read back as another
  // number.
  for (std::size_t i = 0; i < row.values.size(); ++i) {
    if (CardNumber(row.values[i]).size() > CardColumnWidth(i)) {
      read.problem = std::string(kListValueNames[i]) + " " + Quoted(fields[i + 1]) +
                     " does not fit its column of the scatterer card (12 characters for X1, 9 "
                     "for the others) and would read back as another number.";
      return read;
    }
  }
  const auto& v = row.values;
  read.problem = PlateProblem(v[0], v[1], v[2], v[3], v[5]);
  if (read.problem.empty() && !SafeFileName(row.name))
    read.problem = "the name cannot be a file name in the chosen folder (it is . or .., or holds "
                   "a / or \\).";
  if (read.problem.empty())
    read.row = std::move(row);
  return read;
}

// The start of a plate row, enough to tell the delimiter by: a name and four numbers.
bool BeginsListRow(const std::string& line, int16_t code) {
  const std::vector<std::string> fields = ListFields(line, code);
  if (fields.size() < 5 || fields[0].empty())
    return false;
  for (std::size_t k = 1; k <= 4; ++k)
    if (!ListNumber(fields[k]))
      return false;
  return true;
}

std::string Plates(int count) {
  return std::to_string(count) + (count == 1 ? " plate" : " plates");
}

} // namespace

std::string PlateProblem(double x1, double y1, double x2, double y2, double height) {
  if (x1 == x2 && y1 == y2)
    return "both ends are the same point, so the plate has no length and cannot scatter.";
  if (height < 0)
    return "the height is below 0. Enter the height upward from the base elevation.";
  if (height == 0)
    return "the height is 0, so the plate has no area and cannot scatter. Enter its height.";
  return {};
}

std::string WrittenFilesMessage(const fs::path& folder, const std::vector<WrittenScatFile>& files) {
  if (files.empty())
    return "Nothing was written.";
  constexpr std::size_t kShown = 15;
  std::string text = "Written into " + folder.string() + ":\r\n";
  for (std::size_t i = 0; i < files.size() && i < kShown; ++i) {
    const WrittenScatFile& file = files[i];
    text +=
        "    " + file.file + ": " +
        (file.created ? "new, " + Plates(file.plates) : Plates(file.plates) + " added at its end") +
        "\r\n";
  }
  if (files.size() > kShown)
    text += "    and " + std::to_string(files.size() - kShown) + " more files\r\n";
  return text;
}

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
      rows += BeginsListRow(line, code) ? 1 : 0;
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
  ScatListImportResult result;       // the refusal and status of a plan that failed
  std::vector<std::string> existing; // files of the folder the rows would be appended to
  bool failed = false;
};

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
  // Nothing of a list with a line that makes no plate is written: the user corrects the line
  // and imports the whole list again, instead of hunting for the rows that went in.
  const auto refuse = [&](const std::string& name, const std::string& problem) {
    result.refusal = "Line " + std::to_string(line_number) +
                     (name.empty() ? std::string() : " (" + name + ")") + ": " + problem +
                     "\r\n\r\nNothing was imported from the list. Correct the line and press Go "
                     "again.";
    plan.failed = true;
    plan.rows.clear();
    plan.existing.clear();
  };
  for (const std::string& line : lines) {
    ++line_number;
    if (TrimBlanks(line).empty())
      continue;
    ListRowRead read = ReadListRow(line, code);
    if (!read.row) {
      result.status = "Line " + std::to_string(line_number) + " refused: nothing imported";
      refuse(read.name, read.problem);
      return plan;
    }
    PlannedRow planned{std::move(*read.row), {}, false};
    const std::string& name = planned.row.name;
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
      refuse(name, "no free file name is left for the name: the numbers 1 to " +
                       std::to_string(kLastTry) + " are taken in the folder.");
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
  if (plan.failed)
    return result;
  // A write that fails ends the import; the rows before it stay written and are reported.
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
    const std::string file = planned.target.filename().string();
    const auto known =
        std::find_if(result.written.begin(), result.written.end(),
                     [&file](const WrittenScatFile& written) { return written.file == file; });
    if (known == result.written.end())
      result.written.push_back({file, 1, planned.create});
    else
      ++known->plates;
  }
  result.status = "Found and created " + std::to_string(result.created) + " new Scatterer Files";
  return result;
}

} // namespace tessaly
