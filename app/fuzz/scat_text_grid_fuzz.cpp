// libFuzzer target: a plate list read into the text-file grid (its first line is the start
// row as typed), the rows written as card files (.PSC) and the files read back. Besides the
// sanitizers' findings it aborts when the rows taken and the lines not taken do not add up
// to the list, when a finished write leaves another number of files than names or of SP
// cards than named rows, or writes outside its folder, or when the cell editor leaves the
// grid. The first byte chooses the delimiter, the unit letter and the decimal comma.
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/locale_seam.h"
#include "common/text_basics.h"
#include "common/text_lines.h"
#include "fuzz/fuzz_support.h"
#include "tools/import/scat_text_grid.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessaly;
  namespace fs = std::filesystem;
  using fuzzing::Finding;
  if (size < 1 || size > 16 * 1024)
    return 0;
  const char* const delimiters[] = {",", " ", "\t", ";"};
  const std::string delimiter = delimiters[data[0] % 4];
  const char unit = data[0] / 4 % 2 == 0 ? 'F' : 'm';
  ScopedNumericLocale locale(data[0] / 8 % 2 == 0 ? ScopedNumericLocale::Point()
                                                  : ScopedNumericLocale::Comma());
  std::vector<std::string> lines = SplitTextLines(fuzzing::AsText(data + 1, size - 1));
  if (lines.empty())
    return 0;
  const int start = TextGridStartRow(lines.front());
  lines.erase(lines.begin());

  const TextGridRead read = ReadTextGridRows(lines, start, delimiter);
  const int total = static_cast<int>(lines.size());
  if (read.rows.size() > static_cast<std::size_t>(kTextGridRows) || read.lines_not_taken < 0)
    Finding("scat_text_grid", "the grid holds " + std::to_string(read.rows.size()) +
                                  " rows and leaves " + std::to_string(read.lines_not_taken));
  if (!read.rows.empty() &&
      start - 1 + static_cast<int>(read.rows.size()) + read.lines_not_taken != total)
    Finding("scat_text_grid", "rows taken and lines not taken do not add up to the list");

  const fs::path& work = fuzzing::WorkFolder("scat_text_grid");
  fs::remove_all(work);
  const fs::path folder = work / "plates";
  fs::create_directories(folder);
  const TextGridWrite written = WriteTextGridFiles(folder, read.rows, unit);
  for (const auto& entry : fs::directory_iterator(work))
    if (entry.path() != folder)
      Finding("scat_text_grid", "the write left a file outside its folder", entry.path().string());
  if (!written.complete)
    return 0;
  std::set<std::string> names;
  int named_rows = 0;
  for (const TextGridRow& row : read.rows) {
    const std::string name = TrimBlanks(row[0]);
    if (name.empty())
      break;
    names.insert(name);
    ++named_rows;
  }
  std::size_t files = 0;
  int cards = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    ++files;
    // Each card ends with CR LF; a comment may hold a lone CR, so only CR LF ends a line.
    const std::string bytes = fuzzing::ReadBytes(entry.path());
    if (bytes.rfind("CM  ", 0) != 0)
      Finding("scat_text_grid", "a written file has no CM header", entry.path().string());
    for (std::size_t at = 0; at < bytes.size();) {
      if (bytes.compare(at, 7, "SP     ") == 0)
        ++cards;
      const std::size_t end = bytes.find("\r\n", at);
      at = end == std::string::npos ? bytes.size() : end + 2;
    }
  }
  if (files != names.size() || cards != named_rows)
    Finding("scat_text_grid", std::to_string(files) + " files and " + std::to_string(cards) +
                                  " SP cards for " + std::to_string(names.size()) + " names and " +
                                  std::to_string(named_rows) + " rows");
  for (int row = 0; row <= kTextGridRows; ++row)
    for (int column = 0; column < kTextGridColumns; ++column) {
      const auto [to_row, to_column] = TextGridCellAfterEnter(row, column);
      if (to_row > kTextGridRows || to_column < 0 || to_column >= kTextGridColumns)
        Finding("scat_text_grid", "the cell editor leaves the grid");
    }
  return 0;
}
