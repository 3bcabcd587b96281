/*
 * Reads delimited study tables and either sums them up or regroups their rows. TabulateCasResults
 * expresses each figure as a percentage of its tolerance and writes, table by table, the smallest
 * and largest per row name with the place where they occurred. CombineCasResults copies the raw
 * rows into one file per row name and rotation, adding to files that exist. Both rely on ReadRows
 * and on the field positions from LayoutOf, count the rows they can't use and go on, but stop at
 * the first table they can't read.
 */
#include "studies/cas_tabulation.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string_view>

#include "common/number_text.h"
#include "common/paths.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/text_lines.h"
#include "studies/crit_area_table.h"
#include "studies/iteration_list_file.h"

namespace tessaly {
namespace {

// Field positions (from 1) of the two row layouts.
struct RowLayout {
  std::size_t n, e, rot, align, rough, rough_loc, bend, bend_loc, name;
};
// The older row lacks the fifth field, so everything after rot sits one place earlier: align is
// field 6 of 14 but field 5 of 13.
constexpr RowLayout kEvaluationRow{1, 2, 4, 6, 8, 10, 11, 13, 14};
constexpr RowLayout kOlderRow{1, 2, 4, 5, 7, 9, 10, 12, 13};

// The field count alone decides the layout. Any other count gives null, and the row ends up among
// the skipped ones.
const RowLayout* LayoutOf(std::size_t field_count) {
  if (field_count == 14)
    return &kEvaluationRow;
  if (field_count == 13)
    return &kOlderRow;
  return nullptr;
}

// A prefix test at the first character: a line starting with ENDING closes the table too, an
// indented END does not.
bool IsEndLine(const std::string& line) { return line.rfind("END", 0) == 0; }

std::string Unquoted(std::string text) { return StripQuotes(text); }

std::string Quoted(const std::string& text) {
  std::string quoted(1, '"');
  quoted.append(text).append(1, '"');
  return quoted;
}

// A field as a number: nothing when it is empty or carries the not-computed mark (a case
// without figures, which must not count as 0); `bad` when it holds something else.
std::optional<double> NumberField(const std::vector<std::string>& fields, std::size_t n,
                                  bool locale_form, bool& bad) {
  // `bad` is set here and never cleared, so ParseRow can pass one flag through its eight calls and
  // test it once.
  const std::string text = TrimBlanks(IterationListText(fields, n));
  if (text.empty() || CritAreaFieldNotComputed(text))
    return std::nullopt;
  std::optional<double> value = IterationListNumber(fields, n, locale_form);
  if (!value)
    bad = true;
  return value;
}

struct VorRow {
  std::string name;
  std::optional<double> n, e, rot, align, rough, rough_loc, bend, bend_loc;
};

// The data rows of a table (after its two title lines, up to "END").
struct TableRows {
  std::vector<std::string> titles; // lines 1 and 2
  // lines, rows and locale_form run in parallel: entry r of each belongs to the same data row.
  // lines keeps the text untrimmed, for CombineCasResults to copy.
  std::vector<std::string> lines;
  std::vector<std::vector<std::string>> rows;
  std::vector<bool> locale_form;
};

std::optional<TableRows> ReadRows(const std::string& path, const std::string& delim) {
  const std::optional<std::vector<std::string>> lines = ReadTextLines(path);
  if (!lines)
    return std::nullopt;
  TableRows table;
  for (std::size_t i = 0; i < 2 && i < lines->size(); ++i)
    table.titles.push_back((*lines)[i]);
  // A data row with as many fields as the second title line is flagged in locale_form, which
  // IterationListNumber takes with each number. A file of fewer than two lines has no data rows.
  const std::size_t titles =
      lines->size() > 1 ? IterationListFields(TrimBlanks((*lines)[1]), delim).size() : 0;
  for (std::size_t i = 2; i < lines->size() && !IsEndLine((*lines)[i]); ++i) {
    if (TrimBlanks((*lines)[i]).empty())
      continue;
    table.lines.push_back((*lines)[i]);
    table.rows.push_back(IterationListFields(TrimBlanks((*lines)[i]), delim));
    table.locale_form.push_back(table.rows.back().size() == titles);
  }
  return table;
}

std::optional<VorRow> ParseRow(const std::vector<std::string>& fields, bool locale_form) {
  const RowLayout* layout = LayoutOf(fields.size());
  if (layout == nullptr)
    return std::nullopt;
  bool bad = false;
  VorRow row;
  row.name = Unquoted(IterationListText(fields, layout->name));
  row.n = NumberField(fields, layout->n, locale_form, bad);
  row.e = NumberField(fields, layout->e, locale_form, bad);
  row.rot = NumberField(fields, layout->rot, locale_form, bad);
  row.align = NumberField(fields, layout->align, locale_form, bad);
  row.rough = NumberField(fields, layout->rough, locale_form, bad);
  row.rough_loc = NumberField(fields, layout->rough_loc, locale_form, bad);
  row.bend = NumberField(fields, layout->bend, locale_form, bad);
  row.bend_loc = NumberField(fields, layout->bend_loc, locale_form, bad);
  if (bad)
    return std::nullopt;
  return row;
}

// Where an extreme occurred.
struct Place {
  double n = 0, e = 0, rot = 0, loc = 0;
};
// Any percentage below 99999 replaces both starting values, so the first one becomes min and max
// alike. A group without a figure keeps 99999 and -99999, and these go into its line.
struct Extremes {
  double min = 99999, max = -99999;
  Place at_min, at_max;
};
struct Group {
  std::string name;
  Extremes align, rough, bend;
};

void Consider(Extremes& q, const std::optional<double>& value, double tolerance,
              const Place& place) {
  if (!value)
    return;
  // The sign is dropped: with a tolerance of 20, both 5 and -5 give 25. The comparisons are
  // strict, so on a tie the earlier place stays. The two tests are separate because a first value
  // must set both ends.
  const double p = std::fabs(*value) / tolerance * 100;
  if (p < q.min) {
    q.min = p;
    q.at_min = place;
  }
  if (p > q.max) {
    q.max = p;
    q.at_max = place;
  }
}

std::string GroupLine(const Group& g) {
  // Characters 1 to 7 and 9 to 10 of the name become the first two columns and character 8 is
  // dropped: ABCDEFGxHI gives ABCDEFG,HI. With 8 columns for align and 10 each for rough and bend
  // that makes 30, in the order of TabulatedResultsTitles; change the two together.
  std::string line = MidText(g.name, 1, 7);
  line += ',';
  line += MidText(g.name, 9, 2);
  const auto add = [&line](double value) {
    line += ',';
    line += WritePrintNumber(value);
  };
  const auto nerot = [&](const Place& p) {
    add(p.n);
    add(p.e);
    add(p.rot);
  };
  add(g.align.min);
  nerot(g.align.at_min);
  add(g.align.max);
  nerot(g.align.at_max);
  for (const Extremes* q : {&g.rough, &g.bend}) {
    add(q->min);
    add(q->at_min.loc);
    nerot(q->at_min);
    add(q->max);
    add(q->at_max.loc);
    nerot(q->at_max);
  }
  return line;
}

// i counts from 0, and n must not be 0, which holds inside the loops that call this. Three tables
// give 33, 66 and 100.
int Percent(std::size_t i, std::size_t n) { return static_cast<int>((i + 1) * 100 / n); }

std::string SkippedText(int skipped_rows) { return std::to_string(skipped_rows) + " rows skipped"; }

// The tables by the names the user picked them by in the file list.
std::string NotVorText(const std::vector<std::string>& tables) {
  std::string names;
  for (const std::string& table : tables)
    names.append(names.empty() ? "" : ", ").append(FileNameFromPath(table, 1));
  return names + (tables.size() == 1 ? " is not a VOR study table" : " are not VOR study tables");
}

// Why a command wrote nothing, `done` being what it would have done ("tabulated").
std::string NothingDoneText(const std::string& done, const CasTabulationResult& result) {
  std::string reasons;
  if (!result.other_tables.empty())
    reasons = NotVorText(result.other_tables);
  if (result.skipped_rows > 0)
    reasons.append(reasons.empty() ? "" : ", ").append(SkippedText(result.skipped_rows));
  if (reasons.empty())
    return "Nothing " + done + ": the tables hold no rows.";
  return "Nothing " + done + ": " + reasons + "; only the rows of VOR study tables can be " + done +
         ".";
}

} // namespace

std::string CasStatusText(int percent, int skipped_rows) {
  std::string text = FormatWithPattern(percent, "###") + "% complete";
  if (skipped_rows > 0)
    text.append(", ").append(SkippedText(skipped_rows));
  return text;
}

std::string CasDoneText(const CasTabulationResult& result) {
  std::string text = CasStatusText(100, result.skipped_rows);
  if (!result.other_tables.empty())
    text.append(", ").append(NotVorText(result.other_tables));
  return text.append(", written to ").append(result.written);
}

std::string TabulatedResultsTitles() {
  return "ScatWidth,ScatHeight,MinAlign%,MinAlnN,MinAlnE,MinAlnRot,MaxAlign%,MaxAlnN,MaxAlnE,"
         "MaxAlnRot,MinRS%,MinRSloc,MinRSN,MinRSE,MinRSRot,MaxRS%,MaxRSloc,MaxRSN,MaxRSE,"
         "MaxRSRot,MinBnd%,MinBndloc,MinBndN,MinBndE,MinBndRot,MaxBnd%,MaxBndloc,MaxBndN,"
         "MaxBndE,MaxBndRot";
}

CasTabulationResult TabulateCasResults(const std::vector<std::string>& tables,
                                       const std::string& results_file, const std::string& delim,
                                       const CasProgress& progress) {
  CasTabulationResult result;
  std::vector<std::string> lines{TabulatedResultsTitles()};
  std::vector<Group> groups;
  // An empty field keeps the previous row's value, across tables too.
  Place place;
  double rough_loc = 0, bend_loc = 0;
  bool tabulated = false;
  for (std::size_t i = 0; i < tables.size(); ++i) {
    // The groups outlive the table, but their extremes start afresh. A name seen in the first
    // table thus gets a line under every later one as well, in order of first appearance.
    for (Group& g : groups)
      for (Extremes* q : {&g.align, &g.rough, &g.bend}) {
        q->min = 99999;
        q->max = -99999;
      }
    const std::optional<TableRows> table = ReadRows(tables[i], delim);
    if (!table) {
      result.error = "Cannot read " + tables[i];
      return result;
    }
    // The second field of the first title line marks a VOR table. A table of another kind is
    // listed in the result and its rows are passed over, but it doesn't stop the run.
    const bool vor = !table->titles.empty() &&
                     IterationListText(IterationListFields(table->titles[0], delim), 2) == "VOR";
    if (!vor)
      result.other_tables.push_back(tables[i]);
    for (std::size_t r = 0; vor && r < table->rows.size(); ++r) {
      // Parsed before a carried value is touched, so a skipped row leaves place, rough_loc and
      // bend_loc as they were.
      const std::optional<VorRow> row = ParseRow(table->rows[r], table->locale_form[r]);
      if (!row) {
        ++result.skipped_rows;
        continue;
      }
      auto group = std::find_if(groups.begin(), groups.end(),
                                [&](const Group& g) { return g.name == row->name; });
      if (group == groups.end()) {
        groups.push_back({row->name, {}, {}, {}});
        // push_back may move the vector's storage, so the iterator is taken anew.
        group = groups.end() - 1;
      }
      // A row with n = 500 followed by one with an empty n places both at 500. The figures
      // themselves are not carried: Consider passes over an empty one.
      place.n = row->n.value_or(place.n);
      place.e = row->e.value_or(place.e);
      place.rot = row->rot.value_or(place.rot);
      Place rough_place = place, bend_place = place;
      rough_loc = row->rough_loc.value_or(rough_loc);
      bend_loc = row->bend_loc.value_or(bend_loc);
      rough_place.loc = rough_loc;
      bend_place.loc = bend_loc;
      Consider(group->align, row->align, kVorAlignTolerance, place);
      Consider(group->rough, row->rough, kVorRoughnessTolerance, rough_place);
      Consider(group->bend, row->bend, kVorBendTolerance, bend_place);
      tabulated = true;
    }
    lines.push_back(Quoted(FileNameFromPath(tables[i], 0)));
    for (const Group& g : groups)
      lines.push_back(GroupLine(g));
    if (progress)
      progress(Percent(i, tables.size()));
  }
  // A file of names without numbers would pass for a finished tabulation.
  if (!tables.empty() && !tabulated) {
    result.error = NothingDoneText("tabulated", result);
    return result;
  }
  // Written once, after all tables have been read, so an earlier failure leaves an existing
  // results file as it was. An empty list of tables also gets here and writes the titles alone.
  const std::string failure = WriteTextLines(results_file, lines);
  if (!failure.empty())
    result.error = "Cannot write " + results_file + ": " + failure;
  else
    result.written = results_file;
  return result;
}

CasTabulationResult CombineCasResults(const std::vector<std::string>& tables,
                                      const std::string& folder, const std::string& delim,
                                      const CasProgress& progress) {
  CasTabulationResult result;
  bool combined = false;
  for (std::size_t i = 0; i < tables.size(); ++i) {
    const std::optional<TableRows> table = ReadRows(tables[i], delim);
    if (!table) {
      result.error = "Cannot read " + tables[i];
      return result;
    }
    const std::string source = Quoted(FileNameFromPath(tables[i], 0));
    // Each target is written once per table, through a temporary file.
    std::map<std::string, std::vector<std::string>> added;
    for (std::size_t r = 0; r < table->rows.size(); ++r) {
      const std::vector<std::string>& fields = table->rows[r];
      const RowLayout* layout = LayoutOf(fields.size());
      // Unlike in the tabulation, no rotation is carried over from an earlier row: it is part of
      // the target's name, so a row without one is skipped.
      const std::optional<double> rot =
          layout ? IterationListNumber(fields, layout->rot, table->locale_form[r]) : std::nullopt;
      const std::string name = layout ? Unquoted(IterationListText(fields, layout->name)) : "";
      // The name becomes part of a file name in `folder`: one that would climb out of it, or
      // that the system would cut at a NUL byte, is no row.
      if (!rot || name.empty() ||
          name.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) {
        ++result.skipped_rows;
        continue;
      }
      // A row named ABC with rotation 5 goes to ABCx05.cas.
      std::string target = folder;
      target.append("/").append(name).append("x").append(FormatWithPattern(*rot, "00"));
      target.append(".cas");
      std::string line = table->lines[r];
      // The row keeps its own text and gains one field, the quoted name of the table it came from.
      line.append(",").append(source);
      added[target].push_back(std::move(line));
    }
    for (const auto& [target, rows] : added) {
      // A new target starts with this table's title lines; an existing one keeps its own and is
      // extended, so combining the same table twice adds its rows twice. If a later write fails,
      // the targets already written stay.
      std::vector<std::string> lines = ReadTextLines(target).value_or(table->titles);
      lines.insert(lines.end(), rows.begin(), rows.end());
      const std::string failure = WriteTextLines(target, lines);
      if (!failure.empty()) {
        result.error = "Cannot write " + target + ": " + failure;
        return result;
      }
      combined = true;
    }
    if (progress)
      progress(Percent(i, tables.size()));
  }
  if (!tables.empty() && !combined)
    result.error = NothingDoneText("combined", result);
  else
    result.written = folder;
  return result;
}

} // namespace tessaly
