/*
 * Stores plot titles and model labels inside a table file, behind its "END" line, and reads them
 * back. Writing turns the file into lines, exchanges or inserts the block, and saves the result
 * after a backup. Reading finds the same "END" and walks the lines in the order in which they were
 * written. The block has no closing mark of its own: both directions rely on its fixed length and
 * on the "MODEL" line in fifth place.
 */
#include "critical_area/plot_params_block.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <sstream>

#include "common/atomic_file.h"
#include "common/paths.h"
#include "common/text_fields.h"
#include "common/text_lines.h"

namespace tessaly {
namespace {

constexpr std::size_t kLabelLines = 14;
// Four titles, the "MODEL PARAMETERS" line and the labels.
constexpr std::size_t kBlockLines = 4 + 1 + kLabelLines;

bool IsEndLine(const std::string& line) {
  // The length test keeps the loop below inside the string. Only the first three characters count,
  // so a row such as "endfire,1,2" ends the table too.
  if (line.size() < 3) {
    return false;
  }
  for (std::size_t i = 0; i < 3; ++i) {
    if (std::toupper(static_cast<unsigned char>(line[i])) != "END"[i]) {
      return false;
    }
  }
  return true;
}

// The first match wins, so an appended table with its own "END" further down does not move the
// block.
std::optional<std::size_t> FindEndLine(const std::vector<std::string>& table) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (IsEndLine(table[i])) {
      return i;
    }
  }
  return std::nullopt;
}

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) {
    return {};
  }
  // A character other than a blank is known to exist here, so the search from the back finds one
  // too. Tabs are not trimmed.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Quoted(const std::string& text) {
  std::string quoted(1, '"');
  quoted += Trim(text);
  quoted += '"';
  return quoted;
}

bool IsModelLine(std::string line) { return StripQuotes(line).starts_with("MODEL"); }

std::vector<std::string> BlankFields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream words(line);
  for (std::string word; words >> word;) {
    fields.push_back(word);
  }
  return fields;
}

std::string BackupPath(const std::string& strCRTFile) {
  const std::string folder = FolderFromPath(strCRTFile);
  const std::string base = FileNameFromPath(strCRTFile, 0) + ".bak";
  // A path without a folder must not gain a leading slash, which would put the backup in the root
  // folder.
  return folder.empty() ? base : folder + "/" + base;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) {
    bytes += line;
    // The last line gets its line end too, and a table that came with bare line feeds is saved
    // with CR LF.
    bytes += "\r\n";
  }
  return bytes;
}

} // namespace

std::vector<std::string> TableWithParamsBlock(const std::vector<std::string>& table,
                                              const PlotSettings& plot, int editTitles,
                                              const std::string& strDelimiter) {
  std::vector<std::string> block{
      Quoted(plot.strPlotTitle1.Trimmed()), Quoted(plot.strPlotTitle2.Trimmed()),
      Quoted(plot.strCritXTitle.Trimmed()), Quoted(plot.strCritYTitle.Trimmed()),
      "MODEL PARAMETERS " + std::to_string(editTitles)};
  // The label arrays are counted from 1 here, while bytCritManLabel is counted from 0 when the
  // block is read.
  for (int i = 1; i <= static_cast<int>(kLabelLines); ++i) {
    block.push_back(Quoted(plot.strCritStdLabel[i]) + strDelimiter +
                    Quoted(plot.strCritUserLabel[i]));
  }

  std::vector<std::string> lines = table;
  const auto end = FindEndLine(lines);
  std::size_t at = 0;
  // A table without an "END" gets one, and the block then goes to the very end; otherwise it goes
  // right behind the line found.
  if (!end) {
    lines.push_back("END");
    at = lines.size();
  } else {
    at = *end + 1;
    // Only a block of our own is replaced: whatever else follows "END" is the user's.
    if (at + 4 < lines.size() && IsModelLine(lines[at + 4])) {
      // An older block may be cut short. With at = 4 and 11 lines in all, 4 + 19 would lie past
      // the end, so the erase stops at 11.
      const std::size_t old_end = std::min(lines.size(), at + kBlockLines);
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at),
                  lines.begin() + static_cast<std::ptrdiff_t>(old_end));
    }
  }
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), block.begin(), block.end());
  return lines;
}

bool AddCAParamsToCASFile(const std::string& strCRTFile, const PlotSettings& plot, int editTitles,
                          const std::string& strDelimiter, std::string& errorText) {
  const auto bytes = ReadWholeFile(strCRTFile);
  if (!bytes) {
    errorText = "The table " + strCRTFile + " could not be read.";
    return false;
  }
  std::string why;
  // The backup takes the bytes as read, line ends included, and has to succeed before the table is
  // touched.
  if (!WriteFileAtomically(BackupPath(strCRTFile), *bytes, why)) {
    errorText = "The backup of " + strCRTFile + " could not be written: " + why;
    return false;
  }
  const auto lines = TableWithParamsBlock(SplitTextLines(*bytes), plot, editTitles, strDelimiter);
  if (!WriteFileAtomically(strCRTFile, JoinLines(lines), why)) {
    errorText = "The table " + strCRTFile + " could not be written: " + why;
    return false;
  }
  errorText.clear();
  return true;
}

int ReadCAParamsBlock(const std::vector<std::string>& table, PlotSettings& plot, int& editTitles) {
  const auto end = FindEndLine(table);
  // An "END" that is the last line has no block behind it, and plot and editTitles stay as they
  // are.
  if (!end || *end + 1 >= table.size()) {
    return 0;
  }
  std::size_t next = *end + 1;
  // Hands out the next line and moves on; at the end of the table it returns false, and the caller
  // stops with what it has restored so far.
  auto read_line = [&](std::string& line) {
    if (next >= table.size()) {
      return false;
    }
    line = table[next++];
    return true;
  };

  std::string line;
  for (FixedText<101>* title :
       {&plot.strPlotTitle1, &plot.strPlotTitle2, &plot.strCritXTitle, &plot.strCritYTitle}) {
    if (!read_line(line)) {
      return 1;
    }
    *title = StripQuotes(line);
  }
  if (!read_line(line)) {
    return 1;
  }
  const std::string model = StripQuotes(line);
  // The four titles have been replaced by now, even if this line shows that no block of this kind
  // follows.
  if (!model.starts_with("MODEL")) {
    return 1;
  }
  const auto fields = BlankFields(model);
  // "MODEL PARAMETERS 1" has three words, the third being the state. With another number of words
  // the state is 0.
  if (fields.size() == 3) {
    int state = 0;
    const auto& text = fields[2];
    const auto [rest, fault] = std::from_chars(text.data(), text.data() + text.size(), state);
    // The number must use up the whole word: "1x" parses as 1 but leaves rest before the end, so
    // it is refused.
    if (fault != std::errc{} || rest != text.data() + text.size()) {
      return 1; // a state that is no number ends the block there
    }
    editTitles = state;
  } else {
    editTitles = 0;
  }
  for (int i = 1; i <= static_cast<int>(kLabelLines); ++i) {
    if (!read_line(line)) {
      return 1;
    }
    // A line that is not marked has still been read, which keeps line i matched to label i.
    if (plot.bytCritManLabel[i - 1] == 1) {
      // By the quotes, so a value holding the delimiter comes back whole; trimmed, as the
      // block is written, so that a table kept again holds the labels it was read with.
      plot.strCritStdLabel[i] = Trim(GetQuotedField(line, 1));
      plot.strCritUserLabel[i] = Trim(GetQuotedField(line, 2));
    }
  }
  return 1;
}

int ReadCAParamsFromCASFile(const std::string& strCRTFile, PlotSettings& plot, int& editTitles) {
  const auto table = ReadTextLines(strCRTFile);
  if (!table) {
    return 0;
  }
  return ReadCAParamsBlock(*table, plot, editTitles);
}

} // namespace tessaly
