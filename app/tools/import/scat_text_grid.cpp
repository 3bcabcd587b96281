/*
 * Turns lines of a delimited plate list into rows of an editable text grid, and grid rows into
 * card files, one per name. ReadTextGridRows fills the cells as text. TextGridRowsProblem checks
 * the edited cells, and ExistingTextGridFiles finds the files that ReplaceFilesQuestion asks
 * about. WriteTextGridFiles then builds every file in memory before it writes the first. The
 * check, the lookup and the write end at the first row without a name or after kTextGridRows rows,
 * and these limits must stay alike.
 */
#include "tools/import/scat_text_grid.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <set>

#include "common/atomic_file.h"
#include "common/file_resolver.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "tools/import/scat_list_import.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// The cell holds the value rounded to two decimals, and the card is later built from that cell
// text: 1.257 in the list goes into the file as 1.26.
std::string GridNumber(const std::string& field) {
  try {
    return FormatSingleWithPattern(ReadLocaleSingle(field), "#####0.00");
  } catch (const RunTimeError&) {
    // The user sees the text as it stood in the list and corrects it in the grid.
    ProgramError().Clear();
    return field;
  }
}

constexpr const char* kColumnTitles[kTextGridColumns] = {
    "Name", "X1", "Y1", "X2", "Y2", "Gnd Elev", "Height", "Tilt", "Comment"};

// Gnd Elev and Tilt pass the check when left empty, so the card needs a number in their place to
// keep the values after them in position.
std::string CellOrZero(const std::string& cell) {
  const std::string text = TrimBlanks(cell);
  return text.empty() ? "0" : text;
}

} // namespace

// The whole trimmed text must be one integer that fits an int, or the start is row 1: "12" gives
// 12, while "12a", "+5", an empty text and an overflowing number give 1. "-3" does parse, and
// ReadTextGridRows then returns no rows for it.
int TextGridStartRow(const std::string& text) {
  const std::string trimmed = TrimBlanks(text);
  int value = 0;
  const char* end = trimmed.data() + trimmed.size();
  const auto [at, error] = std::from_chars(trimmed.data(), end, value);
  return error == std::errc() && at == end && !trimmed.empty() ? value : 1;
}

TextGridRead ReadTextGridRows(const std::vector<std::string>& lines, int start_row,
                              const std::string& delimiter) {
  TextGridRead read;
  const int total = static_cast<int>(lines.size());
  const int table = std::min(total, kTextGridListLines);
  // start_row counts from 1. A start outside the table is no error; it gives no rows.
  if (start_row < 1 || start_row > table)
    return read;
  const int last = std::min(table, start_row + kTextGridRows - 1);
  for (int n = start_row; n <= last; ++n) {
    std::string line = lines[static_cast<std::size_t>(n - 1)];
    // Each line fills the fields it holds: the optional tilt and comment of a line are kept
    // whatever the line above held, and a shorter line leaves its missing cells empty.
    const int count = CountFields(line, delimiter);
    TextGridRow row;
    for (int k = 1; k <= std::min(count, kTextGridColumns); ++k) {
      std::string field = GetField(line, k, delimiter);
      // The comment runs to the end of the line, blanks and all.
      for (int more = kTextGridColumns + 1; k == kTextGridColumns && more <= count; ++more)
        field += delimiter + GetField(line, more, delimiter);
      // A field the line holds but leaves empty becomes zero, unlike a field past the line's end,
      // whose cell stays empty. So "A,1,2,3,4,,10" gets a zero Gnd Elev, and its missing Tilt
      // stays blank.
      if (field.empty())
        field.push_back('0');
      // k counts fields from 1 and the row's cells count from 0. Fields 2 to 8 are the numbers;
      // name and comment stay as text.
      row[static_cast<std::size_t>(k - 1)] = (k >= 2 && k <= 8) ? GridNumber(field) : field;
    }
    read.rows.push_back(row);
  }
  // Counts only lines below the last row taken, not those skipped above the start: 50 lines, start
  // 3 and 10 rows taken give 50 - 2 - 10 = 38.
  read.lines_not_taken = total - (start_row - 1) - static_cast<int>(read.rows.size());
  return read;
}

// The header goes only before a file's first card; later cards of the same name are appended
// without it. SHED gives "SHED.PSC" padded to 12 columns, two blanks, then SHED again as the
// description.
std::string TextGridCard(const TextGridRow& row, char unit_letter, bool header) {
  const std::string name = TrimBlanks(row[0]);
  std::string card;
  if (header) {
    // Never cut inside ".PSC": readers take the description from behind it.
    std::string title = name + ".PSC";
    title.resize(std::max<std::size_t>(title.size(), 12), ' ');
    card += "CM  " + title + "  " + name + "\r\n";
  }
  std::string comment = row[8];
  if (TrimBlanks(comment).empty())
    comment = "none";
  card += "SP     " + comment.substr(0, 15) + "\r\n";
  card += std::string("    ") + unit_letter + "    0    1    0\r\n";
  card += "     ";
  for (std::size_t column = 1; column <= 6; ++column)
    card += CellOrZero(row[column]) + "     ";
  return card + CellOrZero(row[7]) + "\r\n";
}

// Returns the first problem found, or an empty text when the rows can be written.
std::string TextGridRowsProblem(const std::vector<TextGridRow>& rows) {
  for (std::size_t i = 0; i < rows.size() && i < static_cast<std::size_t>(kTextGridRows); ++i) {
    const TextGridRow& row = rows[i];
    const std::string name = TrimBlanks(row[0]);
    if (name.empty())
      break;
    const std::string where = "Row " + std::to_string(i + 1) + " (" + name + "): ";
    const std::string again = " Correct the row and press Go again; nothing was written.";
    std::array<double, 7> value{};
    for (std::size_t column = 1; column <= 7; ++column) {
      const std::string text = TrimBlanks(row[column]);
      // Gnd Elev and Tilt left empty are 0; the ends and the height make the plate and are
      // never guessed.
      const bool may_be_empty = column == 5 || column == 7;
      if (text.empty() && !may_be_empty)
        return where + kColumnTitles[column] + " is empty; it takes a number." + again;
      const std::optional<double> number = text.empty() ? 0.0 : TryReadLocaleSingle(text);
      if (!number)
        return where + kColumnTitles[column] + " holds \"" + text + "\", which is not a number." +
               again;
      value[column - 1] = *number;
    }
    // value is shifted by one against the columns, so value[5] is Height. Gnd Elev, value[4], has
    // no part in whether a plate can scatter.
    if (const std::string problem = PlateProblem(value[0], value[1], value[2], value[3], value[5]);
        !problem.empty())
      return where + problem + again;
    if (!SafeFileName(name))
      return where + "the name cannot be a file name (it is . or .., or holds a / or \\)." + again;
  }
  return {};
}

TextGridWrite WriteTextGridFiles(const fs::path& folder, const std::vector<TextGridRow>& rows,
                                 char unit_letter) {
  // Files in the order of their names' first rows; a name that comes back after another
  // name adds its cards to its own file instead of losing the earlier ones.
  std::vector<std::pair<fs::path, std::string>> files;
  // Holds an index into files and plates, not a reference, because files may move its elements as
  // it grows. Rows SHED, BLDG, SHED give two files: SHED with one header and two cards, and BLDG
  // with one card.
  std::map<std::string, std::size_t> file_of_name;
  std::vector<int> plates; // the rows of each file
  TextGridWrite result;
  std::size_t row_number = 0;
  for (const auto& row : rows) {
    ++row_number;
    const std::string name = TrimBlanks(row[0]);
    if (name.empty() || row_number > static_cast<std::size_t>(kTextGridRows))
      break;
    if (!SafeFileName(name)) {
      result.error = "Row " + std::to_string(row_number) + ": the name \"" + name +
                     "\" cannot be a file name. Nothing was written.";
      // Nothing has touched the disk yet, since writing starts only after all rows are collected.
      return result;
    }
    const auto known = file_of_name.find(name);
    if (known == file_of_name.end()) {
      file_of_name[name] = files.size();
      files.emplace_back(ResolveInFolder(folder, name + ".PSC"),
                         TextGridCard(row, unit_letter, true));
      plates.push_back(1);
    } else {
      files[known->second].second += TextGridCard(row, unit_letter, false);
      ++plates[known->second];
    }
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    const auto& [path, bytes] = files[i];
    std::string why;
    if (!WriteFileAtomically(path, bytes, why)) {
      result.error = "Could not write " + path.string() + ": " + why;
      // Files written before the failure stay on disk and are listed in written; complete is set
      // only once all of them are written.
      return result;
    }
    result.written.push_back({path.filename().string(), plates[i], true});
  }
  result.complete = true;
  return result;
}

std::vector<std::string> ExistingTextGridFiles(const fs::path& folder,
                                               const std::vector<TextGridRow>& rows) {
  std::vector<std::string> existing;
  std::set<std::string> names;
  std::size_t row_number = 0;
  for (const auto& row : rows) {
    ++row_number;
    const std::string name = TrimBlanks(row[0]);
    // A name that cannot be a file name also ends the search, as WriteTextGridFiles refuses all
    // the rows for it.
    if (name.empty() || row_number > static_cast<std::size_t>(kTextGridRows) || !SafeFileName(name))
      break;
    if (!names.insert(name).second)
      continue;
    const fs::path path = ResolveInFolder(folder, name + ".PSC");
    // With the error code, a failed lookup counts as no such file instead of throwing.
    std::error_code error;
    if (fs::exists(path, error))
      existing.push_back(path.filename().string());
  }
  return existing;
}

std::string ReplaceFilesQuestion(const fs::path& folder, const std::vector<std::string>& files) {
  std::string text =
      files.size() == 1 ? "This scatterer file exists in " : "These scatterer files exist in ";
  text += folder.string() + " and would be replaced:\r\n";
  for (const std::string& file : files)
    text += "    " + file + "\r\n";
  return text + (files.size() == 1 ? "Replace it?" : "Replace them?");
}

// Enter moves right up to column 7, then to column 0 of the next row: (3, 6) gives (3, 7), and (3,
// 7) gives (4, 0). In the last row it returns to that row's column 0.
std::pair<int, int> TextGridCellAfterEnter(int row, int column) {
  if (column < 7)
    return {row, column + 1};
  return {std::min(row + 1, kTextGridRows), 0};
}

} // namespace tessaly
