/*
 * Plain functions over text lines and the shared state, with nothing remembered between calls. A
 * list file's lines pass FirstCaseLine, which skips the rows above the cases, and go on to the
 * condition scan, the kind check or the search for a case. The scan puts "(Any)" first and
 * "[Cycle]" last in a list, and StepConditionList and FindCycledCondition rely on those places. A
 * cycled value is built into a name by CycledConditionalName, and PassTableFile finds it there
 * again to name the table. SetAnalysisArea and SetCaseTitles write their results into the
 * SharedState they are given.
 */
#include "studies/get_tolerance_logic.h"

#include <algorithm>

#include "common/number_text.h"
#include "common/paths.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "studies/iteration_case_files.h"
#include "studies/iteration_list_file.h"

namespace tessaly {
namespace {

constexpr uint8_t kRestrictBit = 32;
// Nautical miles in feet, at 6076 ft each: 4 x 6076 = 24304 and 2 x 6076 = 12152.
constexpr double kFourMiles = 24304, kTwoMiles = 12152;

bool IsVor(uint8_t NavaidType) { return NavaidType == 2; }
bool IsLocalizer(uint8_t NavaidType) { return NavaidType == 0 || NavaidType == 4; }

// The search is linear so that the order first met is kept. Values are compared as text, so "0.0"
// and "0.00" are two entries.
void AppendOnce(std::vector<std::string>& list, const std::string& value) {
  if (std::find(list.begin(), list.end(), value) == list.end())
    list.push_back(value);
}

bool IsCycleEntry(const std::vector<std::string>& entries, int row) {
  return row >= 0 && static_cast<std::size_t>(row) < entries.size() &&
         entries[static_cast<std::size_t>(row)].starts_with("[");
}

} // namespace

std::string CategoryText(uint8_t NavaidType, uint8_t bytAnalysisCat) {
  if (IsVor(NavaidType))
    return "Brg Err";
  switch (bytAnalysisCat) {
  case 1:
    return "Cat I";
  case 2:
    return "Cat II";
  case 3:
    return "Cat III";
  default:
    return "";
  }
}

uint8_t NextCategory(uint8_t bytAnalysisCat) {
  // The sum is an int, so 255 gives 256 and then 1 instead of wrapping to 0.
  return bytAnalysisCat + 1 > 3 ? 1 : static_cast<uint8_t>(bytAnalysisCat + 1);
}

std::string ListBaseName(const std::string& strItlFile) { return FileNameFromPath(strItlFile, 0); }

std::string ConditionalFileName(const std::string& strItlFile, const std::string& category) {
  return ListBaseName(strItlFile) + "-" + TrimBlanks(category);
}

void SetAnalysisArea(int mode, SharedState& state) {
  IterSettings& it = state.udtIterSettings;
  // The bit is cleared before the category is checked, so the early return below leaves it off;
  // the other option bits stay as they were.
  it.bytAnalysisOptions = static_cast<uint8_t>(it.bytAnalysisOptions & ~kRestrictBit);
  const uint8_t category = state.udtRunSettings.bytAnalysisCat;
  // This check also guards the index category - 1 into the three near limits.
  if (category < 1 || category > 3)
    return;
  const ScenarioRecord& s = state.udtScenario;
  const bool localizer = IsLocalizer(s.NavaidType);
  // Negative distances lie past the threshold: a 10000 ft runway gives -(10000 - 2000) = -8000, a
  // 2500 ft one the fixed -5000.
  const double category3_near =
      localizer ? (s.RunwayLength >= 3000 ? -(s.RunwayLength - 2000) : -5000) : 0;
  const double near_by_category[] = {s.IlsPointCDistance, localizer ? -3000.0 : 0.0,
                                     category3_near};
  if (mode == 1) {
    it.bytAnalysisOptions |= kRestrictBit;
    it.dblRestrictFar = kFourMiles;
    it.dblRestrictNear = kTwoMiles;
    return;
  }
  // Mode 2 differs from mode 0 in the bit and the far limit; both take the near limit from the
  // category.
  if (mode == 2)
    it.bytAnalysisOptions |= kRestrictBit;
  it.dblRestrictFar = mode == 2 ? kTwoMiles : kFourMiles;
  it.dblRestrictNear = near_by_category[category - 1];
}

std::string ParamSelectText(const PlotParamPair& pair) {
  const int low = std::min(pair.slot[0], pair.slot[1]);
  const int high = std::max(pair.slot[0], pair.slot[1]);
  return std::to_string(low) + ";" + std::to_string(high);
}

std::vector<int> ChoosePlotParam(PlotParamPair& pair, int i) {
  std::vector<int> cleared;
  // A preset takes the whole pair. With slots 9 and 1, choosing 13 returns both and leaves 13 and
  // 0, and next_slot 0 makes the next box replace the preset.
  if (i == 13 || i == 14) {
    for (int box : pair.slot)
      if (box != 0 && box != i)
        cleared.push_back(box);
    pair.slot = {i, 0};
    pair.next_slot = 0;
    return cleared;
  }
  // Returning before next_slot moves keeps the turn order, so a repeated click does not change
  // which box goes next.
  if (pair.slot[0] == i || pair.slot[1] == i)
    return cleared;
  // The reference lets the assignment below reach the pair. The slots take turns, so the box
  // chosen longest ago is the one replaced.
  int& slot = pair.slot[static_cast<std::size_t>(pair.next_slot)];
  if (slot != 0)
    cleared.push_back(slot);
  slot = i;
  pair.next_slot = 1 - pair.next_slot;
  return cleared;
}

std::size_t FirstCaseLine(const std::vector<std::string>& lines) {
  // The result can lie at or past the end, as for an empty file (1), so callers compare it with
  // the size before they index.
  return !lines.empty() && !lines[0].empty() && lines[0][0] == '"' ? 2 : 1;
}

ConditionLists ScanListConditions(const std::vector<std::string>& lines, uint8_t NavaidType,
                                  const std::string& delimiter, double dblFeetPerUnit) {
  ConditionLists lists;
  for (auto& list : lists.entries)
    list.push_back("(Any)");
  const std::size_t first = FirstCaseLine(lines);
  const std::size_t names_count =
      first - 1 < lines.size() ? IterationListFields(lines[first - 1], delimiter).size() : 0;
  const bool vor = IsVor(NavaidType);
  for (std::size_t n = first; n < lines.size(); ++n) {
    const std::vector<std::string> fields = IterationListFields(lines[n], delimiter);
    if (vor) {
      // Fields count from 1: field 3, the scatterer, goes to list 4 and field 7 to list 8, the
      // lists that other navaids fill from fields 7 to 11.
      for (std::size_t j = 0; j <= 4; ++j) {
        const std::string value = TrimBlanks(IterationListText(fields, j + 3));
        if (!value.empty())
          AppendOnce(lists.entries[j + 4], value);
      }
      continue;
    }
    // A line that ends in an extra delimiter has one field more than the names line, so its
    // numbers are read with a point.
    const bool locale_form = fields.size() == names_count;
    // The second bound handles short lines: 11 fields fill lists 0 to 8, and lists 9 to 12 keep
    // "(Any)" alone. Unlike VOR, an empty value is listed.
    for (std::size_t i = 0; i <= 12 && i + 3 <= fields.size(); ++i) {
      const std::string value = TrimBlanks(IterationListText(fields, i + 3));
      AppendOnce(lists.entries[i],
                 ConditionEntryOfField(static_cast<int>(i), value, dblFeetPerUnit, locale_form));
    }
  }
  const std::size_t from = vor ? 4 : 0, to = vor ? 8 : 12;
  for (std::size_t i = from; i <= to; ++i) {
    // More than one entry means a value followed "(Any)". The cycle entry must stay last, since
    // its row and the pass count are worked out from the list's size.
    if (lists.entries[i].size() > 1)
      lists.entries[i].push_back("[Cycle]");
    lists.selected[i] = 0;
  }
  return lists;
}

void StepConditionList(ConditionLists& lists, int k, int row) {
  lists.selected[static_cast<std::size_t>(k)] = row;
  if (!IsCycleEntry(lists.entries[static_cast<std::size_t>(k)], row))
    return;
  for (std::size_t other = 0; other < lists.entries.size(); ++other) {
    const auto& entries = lists.entries[other];
    // An empty list is skipped because its size less 1 is -1, which equals "no selection" and
    // would wrongly become row 0.
    if (static_cast<int>(other) != k && !entries.empty() &&
        lists.selected[other] == static_cast<int>(entries.size()) - 1)
      lists.selected[other] = 0;
  }
}

CycledCondition FindCycledCondition(const ConditionLists& lists) {
  CycledCondition cycled;
  for (std::size_t k = 0; k < lists.entries.size(); ++k)
    if (IsCycleEntry(lists.entries[k], lists.selected[k])) {
      cycled.list = static_cast<int>(k);
      // "(Any)" and "[Cycle]" are not passes: five entries give three. The loop runs on, so a
      // later cycled list overwrites an earlier one.
      cycled.passes = static_cast<int>(lists.entries[k].size()) - 2;
    }
  return cycled;
}

std::string CycledConditionalName(const std::string& strItlFile, const std::string& value,
                                  const std::string& category) {
  return ListBaseName(strItlFile) + "-" + TrimBlanks(value) + "-" + TrimBlanks(category);
}

std::string PassTableFile(const std::string& folder_source, const std::string& name,
                          const std::optional<std::string>& cycled_value) {
  std::string stem = FileNameFromPath(name, 0);
  if (cycled_value) {
    // The value's decimal separator is the point or the user's comma.
    const std::string value = TrimBlanks(*cycled_value);
    // For "0.50" in "study-0.50-Cat II" the stem becomes "study-" plus "0", then "_50", and the
    // category is dropped. A value without a separator, such as "Bldg1", keeps the stem cut above.
    const std::size_t separator = value.find_first_of(".,");
    const std::size_t at = name.find(value);
    if (separator != std::string::npos && at != std::string::npos) {
      const std::string decimals = value.substr(separator + 1);
      stem = FileNameFromPath(name.substr(0, at) + value.substr(0, separator), 0);
      if (decimals.find_first_not_of('0') != std::string::npos)
        stem += "_" + decimals;
    }
  }
  return FolderFromPath(folder_source) + "/" + stem + ".cas";
}

ListKindCheck CheckListKind(const std::optional<std::vector<std::string>>& lines,
                            uint8_t NavaidType, const std::string& delimiter) {
  if (!lines)
    return ListKindCheck::Unreadable;
  const std::size_t first = FirstCaseLine(*lines);
  if (first >= lines->size())
    return ListKindCheck::Unreadable;
  std::string line = (*lines)[first];
  std::string kind = GetField(line, 2, delimiter);
  // Quotes go first so that the three letters are the kind's own: "ILS3" in quotes gives ILS, and
  // "orbital" gives ORB.
  kind = UpperCase1252(StripQuotes(kind).substr(0, 3));
  return kind == (IsVor(NavaidType) ? "ORB" : "ILS") ? ListKindCheck::Accepted
                                                     : ListKindCheck::Refused;
}

std::string ReportLineCase(const std::string& report_line) {
  const std::size_t blank = report_line.find(' ');
  return blank == std::string::npos ? report_line : report_line.substr(0, blank);
}

std::optional<std::string> FindListLineOfCase(const std::vector<std::string>& lines,
                                              const std::string& case_name,
                                              const std::string& delimiter) {
  // An empty name would match a line whose case file field is blank.
  if (case_name.empty())
    return std::nullopt;
  for (std::size_t n = FirstCaseLine(lines); n < lines.size(); ++n) {
    std::string line = lines[n];
    std::string path = GetFieldLong(line, 1, delimiter);
    if (FileNameFromPath(TrimBlanks(StripQuotes(path)), 0) == case_name)
      return lines[n];
  }
  return std::nullopt;
}

CaseTitleValues CaseTitleValuesOfLine(const std::string& line, const std::string& delimiter,
                                      const std::string& selected_scatterer,
                                      const ScenarioRecord& scenario) {
  std::string text = line;
  const auto field = [&](int index) { return GetFieldLong(text, index, delimiter); };
  CaseTitleValues values;
  values.strCaseScatName = field(7);
  // The list writes an empty name as "", which names no scatterer either.
  std::string name = values.strCaseScatName;
  // Only the copy is stripped for this test; the value keeps its quotes until SetCaseTitles
  // removes them.
  if (TrimBlanks(StripQuotes(name)).empty())
    values.strCaseScatName = selected_scatterer;
  values.strCaseScatRot = field(11);
  values.strCaseScatX = field(8);
  values.strCaseScatY = field(9);
  values.strCaseArray = field(6);
  values.strCaseCrsWidth = FormatWithPattern(scenario.CourseWidthDeg, "###0.00");
  values.strCaseClrCrsSep = FormatWithPattern(scenario.ClrCrsSeparation, "###0.00");
  return values;
}

void SetCaseTitles(const CaseTitleValues& values, const std::string& decimal_symbol,
                   SharedState& state) {
  // With a decimal comma, a comma between the values would run into the numbers, so blanks part
  // them.
  const std::string sep = decimal_symbol == "." ? "," : "  ";
  const uint8_t navaid = state.udtScenario.NavaidType;
  if (navaid == 2 || navaid == 3)
    return;
  std::string name = values.strCaseScatName, array = values.strCaseArray;
  state.udtPlotSettings.strPlotTitle1 =
      StripQuotes(name) + "(" + TrimBlanks(values.strCaseScatRot) + ")" + sep +
      TrimBlanks(values.strCaseScatX) + sep + TrimBlanks(values.strCaseScatY);
  // Quotes are removed before trimming because the array name can carry padding blanks inside
  // them.
  state.udtPlotSettings.strPlotTitle2 = TrimBlanks(StripQuotes(array)) + sep +
                                        TrimBlanks(values.strCaseCrsWidth) + sep +
                                        TrimBlanks(values.strCaseClrCrsSep);
}

std::string ReportFileName(const std::string& strItlFile) {
  const std::string path = TrimBlanks(strItlFile);
  // Three characters are cut whatever they are, so the path is trimmed first; one shorter than
  // three becomes just "txt".
  return (path.size() >= 3 ? path.substr(0, path.size() - 3) : std::string()) + "txt";
}

} // namespace tessaly
