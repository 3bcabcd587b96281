/*
 * Joins two critical-area tables, either into a composite matched by position or by appending
 * one's rows to the other, and answers small questions about a table's type and a plot's boxes.
 * For a composite, CombineTables checks the labels, ReadCompositeRows parses and matches the rows,
 * CompositeTableLines applies the threshold and formats them, and the result is written in one go.
 * AppendTables copies lines as they stand and parses no numbers. Errors travel as text, an empty
 * one meaning success, and the functions keep no state between calls.
 */
#include "studies/table_combine.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "common/case_not_computed.h"
#include "common/number_text.h"
#include "common/paths.h"
#include "common/plain_file_name.h"
#include "common/text_basics.h"
#include "common/text_lines.h"
#include "studies/crit_area_table.h"
#include "studies/iteration_list_file.h"

namespace tessaly {
namespace {

// Searching backwards from position 0 tests the start of the line only. "END" followed by more
// text counts too; a leading blank or lower case does not.
bool IsEndLine(const std::string& line) { return line.rfind("END", 0) == 0; }

// The error_code form reports a failed lookup as false instead of throwing. A folder is not a
// regular file and so counts as missing.
bool FileExists(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

// Fields count from 1. Trimming comes first so that blanks around the line do not end up in its
// first or last field.
std::string FieldOf(const std::string& line, std::size_t n, const std::string& delim) {
  return IterationListText(IterationListFields(TrimBlanks(line), delim), n);
}

// The zone percentages a row contributes: fields 5 and 8 (zones 2 and 3) for glide-slope
// tables and category I, one zone more for each higher category.
std::vector<std::size_t> ValueFields(const std::string& first_line, const std::string& delim) {
  // The kind is tested before the category, so "Cat2,Glideslope," still gives only fields 5 and 8,
  // while "Cat2,Localizer," gives 5, 8 and 11.
  const std::string kind = FieldOf(first_line, 2, delim);
  if (!kind.empty() && (kind[0] == 'G' || kind[0] == 'g'))
    return {5, 8};
  const std::string cat = FieldOf(first_line, 1, delim);
  // The category digit is the last character of field 1. An empty field counts as category I,
  // because back() must not be called on an empty string.
  const char digit = cat.empty() ? '1' : cat.back();
  if (digit == '2')
    return {5, 8, 11};
  if (digit == '3')
    return {5, 8, 11, 14};
  return {5, 8};
}

// One marked zone is enough to set not_computed. The value may then still hold the maximum of the
// other zones, so the flag has to be looked at first.
struct TableRow {
  float x = 0, y = 0, value = 0;
  bool not_computed = false;
};

// The rows of one table up to its "END" line; the error names the file and line.
std::string ReadTableRows(const std::string& path, const std::string& delim,
                          std::vector<TableRow>& rows) {
  const std::optional<std::vector<std::string>> lines = ReadTextLines(path);
  if (!lines)
    return "Cannot read " + path;
  // An empty file is no error: it adds no rows, and the lines below may rely on there being a
  // first line.
  if (lines->empty())
    return {};
  const std::vector<std::size_t> value_fields = ValueFields((*lines)[0], delim);
  // The number of title fields is compared with each row's own count, and the outcome decides how
  // all numbers of that row are read. A file with only one line gives 0.
  const std::size_t titles =
      lines->size() > 1 ? IterationListFields(TrimBlanks((*lines)[1]), delim).size() : 0;
  for (std::size_t n = 2; n < lines->size(); ++n) {
    const std::string& line = (*lines)[n];
    // What follows the end line can be text, which would otherwise be refused as not a number.
    if (IsEndLine(line))
      break;
    if (TrimBlanks(line).empty())
      continue;
    const std::vector<std::string> fields = IterationListFields(TrimBlanks(line), delim);
    const bool locale_form = fields.size() == titles;
    const auto number = [&](std::size_t i) { return IterationListNumber(fields, i, locale_form); };
    const std::string where = path + ", line " + std::to_string(n + 1);
    std::optional<double> x = number(1), y = number(2);
    if (!x || !y)
      return "Not a number in " + where;
    float value = 0;
    bool first = true;
    bool not_computed = false;
    for (const std::size_t i : value_fields) {
      // The mark has to be recognised before the number is parsed, or a case not computed would be
      // refused as a bad field.
      if (CritAreaFieldNotComputed(IterationListText(fields, i))) {
        not_computed = true;
        continue;
      }
      const std::optional<double> v = number(i);
      if (!v)
        return "Not a number in " + where;
      const auto single = static_cast<float>(*v);
      // The first number found starts the maximum, not the initial 0, so a row holding only
      // negative values would keep its largest one. Zones of 40 and 60 give 60.
      value = first ? single : std::max(value, single);
      first = false;
    }
    if (rows.size() >= kMaxCompositeRows)
      return "More than " + std::to_string(kMaxCompositeRows) + " rows in " + where;
    rows.push_back({static_cast<float>(*x), static_cast<float>(*y), value, not_computed});
  }
  return {};
}

// A number of the composite: a point, no zero before it, no leading blank.
std::string CompositeNumber(float value) { return TrimBlanks(WritePointSingle(value)); }

// Callers trim first, so only inner blanks become underscores: " My Area " ends as "My_Area". Tabs
// are left alone.
std::string Underscored(std::string text) {
  std::ranges::replace(text, ' ', '_');
  return text;
}

std::string MissingTable(int n, const std::string& path) {
  return "File #" + std::to_string(n) + " not found: " + path;
}

} // namespace

std::string TableTypeText(const std::string& first_line, const std::string& delim) {
  const std::string line = TrimBlanks(first_line);
  const std::string cat = FieldOf(line, 1, delim), kind = FieldOf(line, 2, delim);
  std::string text;
  // The size test guards the access to the fourth character. In the default case the whole line is
  // kept and the navaid still follows it, so "Cat,Glideslope" becomes "Cat,GlideslopeGS".
  switch (cat.size() >= 4 ? cat[3] : '\0') {
  case '1':
    text = "Cat I ";
    break;
  case '2':
    text = "Cat II ";
    break;
  case '3':
    text = "Cat III ";
    break;
  default:
    text = line;
  }
  if (!kind.empty() && kind[0] == 'L')
    text += "LLZ";
  else if (!kind.empty() && kind[0] == 'G')
    text += "GS";
  return text;
}

// Both files are looked up before either is read, so a missing second table is reported without
// reading the first or announcing any progress.
CompositeRows ReadCompositeRows(const CombineRequest& request) {
  CompositeRows result;
  if (!FileExists(request.path1)) {
    result.error = MissingTable(1, request.path1);
    return result;
  }
  if (!FileExists(request.path2)) {
    result.error = MissingTable(2, request.path2);
    return result;
  }
  std::vector<TableRow> table1, table2;
  // The callback is optional, and calling an empty std::function would throw.
  if (request.reading_table)
    request.reading_table(1);
  result.error = ReadTableRows(request.path1, request.delim, table1);
  if (result.error.empty()) {
    if (request.reading_table)
      request.reading_table(2);
    result.error = ReadTableRows(request.path2, request.delim, table2);
  }
  if (!result.error.empty())
    return result;

  for (const TableRow& row : table1)
    result.rows.push_back({row.x, row.y, row.value, 0, row.not_computed, false});
  // Marks where table 1's rows end. Rows added from table 2 lie beyond it and are not searched, so
  // two table 2 rows at the same unmatched position both stay.
  const std::size_t from_table1 = result.rows.size();
  for (TableRow row : table2) {
    if (request.opposite_system) {
      // Turns the position by half a circle and shifts it by the runway length: with 10000, (500,
      // -300) becomes (-10500, 300). The sum is made in double and rounded to float once, which
      // matters because positions are matched by exact equality.
      row.x = static_cast<float>(-(static_cast<double>(row.x) + request.runway_length));
      row.y = -row.y;
    }
    // The last row of table 1 at exactly this position takes the value.
    auto match = std::find_if(std::make_reverse_iterator(result.rows.begin() + from_table1),
                              result.rows.rend(), [&](const CompositeRow& candidate) {
                                return candidate.x == row.x && candidate.y == row.y;
                              });
    if (match != result.rows.rend()) {
      // If several rows of table 2 meet the same row of table 1, the last one read stays.
      match->second = row.value;
      match->second_not_computed = row.not_computed;
      continue;
    }
    // Only rows without a match make the composite longer, so two full tables with the same
    // positions still fit. The rows are cleared so that an error does not come with a partial
    // result.
    if (result.rows.size() >= kMaxCompositeRows) {
      result.rows.clear();
      result.error = "More than " + std::to_string(kMaxCompositeRows) + " rows in " +
                     request.path1 + " and " + request.path2;
      return result;
    }
    result.rows.push_back({row.x, row.y, 0, row.value, false, row.not_computed});
  }
  // Sorting has to wait until all matching is done, because the search relies on table 1's rows
  // standing first.
  std::ranges::stable_sort(result.rows, [](const CompositeRow& a, const CompositeRow& b) {
    return a.x < b.x || (a.x == b.x && a.y < b.y);
  });
  return result;
}

std::string CompositeFilePath(const CombineRequest& request) {
  const std::string name = Underscored(TrimBlanks(request.label1)) + "-" +
                           Underscored(TrimBlanks(request.label2)) + ".cmb";
  const std::string folder = FolderFromPath(request.path1);
  // Without a folder the bare name is used; a leading "/" would point to the root folder instead.
  return folder.empty() ? name : folder + "/" + name;
}

std::vector<std::string> CompositeTableLines(const CombineRequest& request,
                                             const std::vector<CompositeRow>& rows) {
  const std::string& d = request.delim;
  // The heading follows the request and not the tables: navaid types 0 and 4 give "Localizer", all
  // others "Glideslope".
  const bool localizer = request.NavaidType == 0 || request.NavaidType == 4;
  std::vector<std::string> lines;
  lines.reserve(rows.size() + 3);
  lines.push_back("Cat" + std::to_string(request.category) + d +
                  (localizer ? "Localizer" : "Glideslope"));
  lines.push_back(Underscored(TrimBlanks(request.label1)) + d +
                  Underscored(TrimBlanks(request.label2)) + d + CompositeNumber(request.threshold));
  for (const CompositeRow& row : rows) {
    // A value equal to the threshold is dropped too: at 100, a 100 becomes 0 and 101 stays. With
    // the threshold at 0, negative values become 0. The row itself is kept either way.
    const float first = row.first > request.threshold ? row.first : 0;
    const float second = row.second > request.threshold ? row.second : 0;
    const float larger = first >= second ? first : second;
    const auto value = [](bool not_computed, float v) {
      return not_computed ? std::string(kNotComputedField) : CompositeNumber(v);
    };
    // The mark overrides the threshold and the other table's figure: 30 in table 1 against a
    // marked row in table 2 gives 30, NC, NC.
    lines.push_back(CompositeNumber(row.x) + d + CompositeNumber(row.y) + d +
                    value(row.first_not_computed, first) + d +
                    value(row.second_not_computed, second) + d +
                    value(row.first_not_computed || row.second_not_computed, larger));
  }
  lines.push_back("END");
  return lines;
}

// All label checks come before any reading, so a refused label triggers no progress call and
// leaves an earlier composite as it was.
TableFileResult CombineTables(const CombineRequest& request) {
  TableFileResult result;
  // The labels name the composite beside table 1; neither may lead it into another folder.
  for (const std::string* label : {&request.label1, &request.label2}) {
    if (!IsPlainNamePart(*label)) {
      result.error = NotAPlainNameMessage(*label, "the composite file",
                                          "Type a label without them and combine again.");
      return result;
    }
  }
  // The labels stand as two fields of the composite's second line, where the plot reads them
  // back split at the delimiter, with quotes taken off: a label holding either would come
  // back as two labels, or cut.
  const std::string splitting = ",\"" + request.delim;
  for (int table = 1; table <= 2; ++table) {
    const std::string& label = table == 1 ? request.label1 : request.label2;
    if (label.find_first_of(splitting) != std::string::npos) {
      result.error = "The label \"" + label + "\" of table " + std::to_string(table) +
                     " cannot go into the composite: it holds a comma, a quote or the tables' "
                     "delimiter, and the composite's labels are read back split there. Type a "
                     "label without them and combine again.";
      return result;
    }
  }
  const CompositeRows rows = ReadCompositeRows(request);
  if (!rows.error.empty()) {
    result.error = rows.error;
    return result;
  }
  const std::string path = CompositeFilePath(request);
  const std::string failure = WriteTextLines(path, CompositeTableLines(request, rows.rows));
  if (!failure.empty())
    result.error = "Cannot write " + path + ": " + failure;
  else
    result.written = path;
  return result;
}

// Both tables are held in memory before anything is written, so the output may be one of the two
// input paths.
TableFileResult AppendTables(const std::string& path1, const std::string& path2,
                             const std::string& output) {
  TableFileResult result;
  if (!FileExists(path1)) {
    result.error = MissingTable(1, path1);
    return result;
  }
  if (!FileExists(path2)) {
    result.error = MissingTable(2, path2);
    return result;
  }
  const std::optional<std::vector<std::string>> table1 = ReadTextLines(path1);
  const std::optional<std::vector<std::string>> table2 = ReadTextLines(path2);
  if (!table1 || !table2) {
    // When neither table can be read, table 1 is the one named.
    result.error = "Cannot read " + (table1 ? path2 : path1);
    return result;
  }
  // Without an end line this is the end of the table, and the insert after the loop then adds
  // nothing.
  const auto end1 = std::ranges::find_if(*table1, IsEndLine);
  std::vector<std::string> lines(table1->begin(), end1);
  // Table 2's two heading lines, its end line and what follows are left out. A 42-line table 1
  // without an end line and 25 rows of table 2 give 67 lines.
  for (std::size_t n = 2; n < table2->size() && !IsEndLine((*table2)[n]); ++n)
    lines.push_back((*table2)[n]);
  lines.insert(lines.end(), end1, table1->end());
  const std::string failure = WriteTextLines(output, lines);
  if (!failure.empty())
    result.error = "Cannot write " + output + ": " + failure;
  else
    result.written = output;
  return result;
}

// A missing file gives 0, the same as a "WIDTH" table, while an unreadable or empty one gives 1. A
// caller who needs to tell these apart has to check the file itself.
uint8_t GetTableRunKind(const std::string& strTableFile) {
  if (!FileExists(strTableFile))
    return 0;
  const std::optional<std::vector<std::string>> lines = ReadTextLines(strTableFile);
  if (!lines || lines->empty())
    return 1;
  // Takes the second line, or the only one in a one-line file. The check for an empty file above
  // is needed, since 0 - 1 would wrap around to a huge index.
  const std::string titles = UpperCase1252((*lines)[std::min<std::size_t>(lines->size(), 2) - 1]);
  // The order decides when several words occur: a title line with both "STRUCTURE" and "WIDTH"
  // gives 2.
  if (titles.find("STRUCTURE") != std::string::npos)
    return 2;
  if (titles.find("WIDTH") != std::string::npos)
    return 0;
  if (titles.find("BEND") != std::string::npos)
    return 3;
  return 1;
}

int CountPlotParams(const std::array<bool, 15>& chkItParam) {
  // Indexes 12 and 13 are boxes 13 and 14. Either one, or both, gives 2 whatever else is ticked;
  // with neither, boxes 1 and 15 alone also count as 2.
  if (chkItParam[12] || chkItParam[13])
    return 2;
  int count = 0;
  for (std::size_t i = 0; i < 15; ++i)
    if (i != 12 && i != 13 && chkItParam[i])
      ++count;
  return count;
}

} // namespace tessaly
