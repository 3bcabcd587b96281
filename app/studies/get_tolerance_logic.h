// The rules of the Iteration Processing window that need no widget: the tolerance category
// and the conditional file name, the analysed part of the approach, the condition lists
// read from an iteration list, the cycled condition and the tables of its passes, the pair
// of plot parameters, the check of a chosen list and the titles of an inspected case.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/shared_state.h"

namespace tessaly {

// "Brg Err" for VOR; else "Cat I", "Cat II", "Cat III" for category 1 to 3, "" otherwise.
std::string CategoryText(uint8_t NavaidType, uint8_t bytAnalysisCat);
// The category after `bytAnalysisCat`: 1, 2, 3 and then 1 again.
uint8_t NextCategory(uint8_t bytAnalysisCat);

// The list's base name: the name after the last folder separator, cut before its first dot.
std::string ListBaseName(const std::string& strItlFile);
// "<base>-<category>", the conditional file name of a list without a cycled condition.
std::string ConditionalFileName(const std::string& strItlFile, const std::string& category);

// Sets bit 32 of bytAnalysisOptions and the restriction limits for mode 0 (normal analysis),
// 1 (critical areas, 4 nmi to 2 nmi) or 2 (sensitive areas, 2 nmi to the threshold). A
// category outside 1 to 3 clears the bit and keeps the limits.
void SetAnalysisArea(int mode, SharedState& state);

// The two plot parameters of the study plot and the slot the next chosen box replaces.
struct PlotParamPair {
  std::array<int, 2> slot{1, 2};
  int next_slot = 0; // index into slot: 0 or 1
};
// lblParamSelect's caption: the smaller number, ";", the larger ("1;9", "0;13").
std::string ParamSelectText(const PlotParamPair& pair);
// The user chose box i (1 to 15). Returns the boxes to clear; box i is ticked afterwards,
// except a VOR preset (13, 14), which keeps the state its click gave it.
std::vector<int> ChoosePlotParam(PlotParamPair& pair, int i);

// The thirteen condition lists as the frame shows them: entries and the selected row (-1
// for none).
struct ConditionLists {
  std::array<std::vector<std::string>, 13> entries;
  std::array<int, 13> selected{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};
// Fills the lists from the lines of a list file: "(Any)", every distinct value in the order
// first met, and "[Cycle]" for a list that received any. VOR fills lists 4 to 8 from
// fields 3 to 7 and never lists an empty value; other navaids fill list i from field i + 3
// as ConditionEntryOfField forms it. A number is read with a point, or with the user's
// separator where the line has as many fields as its names line (lists written before the
// point was fixed).
ConditionLists ScanListConditions(const std::vector<std::string>& lines, uint8_t NavaidType,
                                  const std::string& delimiter, double dblFeetPerUnit);
// The user stepped list k to row `row`: only one list stands at "[Cycle]" at a time.
void StepConditionList(ConditionLists& lists, int k, int row);

// The cycled list of Begin (the last list whose selected entry begins with "[") and the
// number of its values; nothing when no list is cycled.
struct CycledCondition {
  int list = -1;
  int passes = 1;
};
CycledCondition FindCycledCondition(const ConditionLists& lists);

// The conditional file name of pass value `value`: "<base>-<value>-<category>".
std::string CycledConditionalName(const std::string& strItlFile, const std::string& value,
                                  const std::string& category);
// The critical-area table of a pass: `folder_source`'s folder and the conditional name up
// to its first dot, with ".cas". A cycled value with decimals names its own table: a
// decimal part of zeros is dropped ("0.00" gives study-0.cas) and any other is kept after
// "_" ("0.50" gives study-0_50.cas), so two values never share a table; the user's decimal
// comma is taken as the point is.
std::string PassTableFile(const std::string& folder_source, const std::string& name,
                          const std::optional<std::string>& cycled_value = std::nullopt);

// What New Iteration List finds in the chosen file.
enum class ListKindCheck { Accepted, Refused, Unreadable };
// A quoted first line is the title and the header follows it; the first case line's field 2
// names the kind: "ORB..." for a VOR study, "ILS..." for any other navaid.
ListKindCheck CheckListKind(const std::optional<std::vector<std::string>>& lines,
                            uint8_t NavaidType, const std::string& delimiter);

// The first line of a list's case lines (1 past the header, 2 past a title and header).
std::size_t FirstCaseLine(const std::vector<std::string>& lines);

// The report line's first blank-separated word: the case's scenario file base name.
std::string ReportLineCase(const std::string& report_line);
// The list line whose case file (field 1) names `case_name` (exact letter case); nothing
// when none does.
std::optional<std::string> FindListLineOfCase(const std::vector<std::string>& lines,
                                              const std::string& case_name,
                                              const std::string& delimiter);

// Plot titles of an inspected ILS case; VOR and TACAN keep the titles they have.
struct CaseTitleValues {
  std::string strCaseScatName, strCaseScatRot, strCaseScatX, strCaseScatY;
  std::string strCaseArray, strCaseCrsWidth, strCaseClrCrsSep;
};
// The case values of list line `line`; the scatterer name falls back on `selected_scatterer`.
CaseTitleValues CaseTitleValuesOfLine(const std::string& line, const std::string& delimiter,
                                      const std::string& selected_scatterer,
                                      const ScenarioRecord& scenario);
// The separator is "," where the decimal symbol is a point, else two blanks.
void SetCaseTitles(const CaseTitleValues& values, const std::string& decimal_symbol,
                   SharedState& state);

// The report's proposed file: the list's name with its last three characters "txt".
std::string ReportFileName(const std::string& strItlFile);

} // namespace tessaly
