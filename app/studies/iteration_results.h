// One evaluation pass over an iteration list: every case that meets the chosen conditions
// is judged against its tolerances, reported line by line in colour, and becomes a row of
// the critical-area table (with its list line in the excess list when a zone is beyond
// the threshold). The Iteration Processing window and the tests drive the same pass.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/shared_state.h"
#include "studies/iteration_case_files.h"

namespace tessaly {

// A number the user typed or a list holds: with a point, or in the user's form; nothing for
// a text that is no number.
std::optional<double> ReadTypedNumber(const std::string& text);

struct ReportColour {
  uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const ReportColour&) const = default;
};

inline constexpr ReportColour kReportBlack{0, 0, 0};
inline constexpr ReportColour kReportAlternate{80, 112, 112}; // every second list line
inline constexpr ReportColour kReportHeader{66, 63, 122};     // bold, underlined, "TERMINAL"
inline constexpr ReportColour kReportPassing{0, 204, 0};      // beyond threshold, passes 95 %
inline constexpr ReportColour kReportFailing{255, 0, 0};      // beyond threshold, fails 95 %

// Where the report goes: the window's rich-text box, or a test's recorder.
class IterationReportSink {
public:
  virtual ~IterationReportSink() = default;
  virtual void Clear() {}
  // Disabled while rows are appended, so the box takes no mouse input meanwhile.
  virtual void SetEnabled(bool /*enabled*/) {}
  virtual void Append(const std::string& text, ReportColour colour, bool header) = 0;
};

// Judges an approach trace: the shared zone evaluation fills the alignment and the zone
// fields; the 95 % rule sets bytPass95. False with the reason when the trace cannot be
// judged.
using TraceJudge =
    std::function<bool(const CaseTrace&, AnalysisResult&, SharedState&, std::string&)>;
bool JudgeCourseStructure(const CaseTrace& trace, AnalysisResult& result, SharedState& state,
                          std::string& reason);
bool JudgeNinetyFivePercent(const CaseTrace& trace, AnalysisResult& result, SharedState& state,
                            std::string& reason);

// What a pass reads of the window, taken once when it starts.
struct IterationPassOptions {
  std::string strTableFile;     // the .cas to write
  std::string strDelim;         // the window's delimiter; blank: taken from the locale
  bool blnConditionsOn = false; // "Iteration Conditions"
  ConditionValues conditions;   // selected entries, trimmed
  std::string strThreshold;     // text of "Send values > "'s box; empty gives "100"
  bool blnAngleInDegrees = false;
  bool blnModifyWidth = false; // "Override width and apply to results"
  std::string strWidth;        // its width box
  bool blnSendResults = false; // "Send max tolerance to .CAS file"
  bool blnSendOverThreshold = false;
  // Cleared by Stop; the pass reads it before every list line. Null: no Begin run, which
  // stops before the first line.
  const uint8_t* bytRunning = nullptr;
  // Lets pending window events run after every list line.
  std::function<void()> LetEventsRun;
  // The approach judgements; empty: JudgeCourseStructure and JudgeNinetyFivePercent.
  TraceJudge JudgeZones, Judge95;
};

enum class IterationPassEnd { NoList, Completed, Stopped, Failed };

struct IterationPassOutcome {
  IterationPassEnd end = IterationPassEnd::NoList;
  bool bytTableReady = false;
  bool blnTableWritten = false; // the pass wrote its table (.cas) at strTableFile
  std::string strThreshold;     // the box's text as the pass left it ("100" for an empty box)
  std::string strDelim;         // the delimiter the pass used
  std::string strFailure;       // "<case>: <reason>; evaluation stopped" when it failed
  int32_t lngCasesEvaluated = 0;
  int32_t lngCaseLines = 0; // case lines read, whether or not they met the conditions
  // The cases whose field was not computed in full, by their plot file's name, each with the
  // warnings its run left beside it; their rows carry the not-computed mark.
  std::vector<std::pair<std::string, std::vector<std::string>>> not_computed;
  // What the user can do about them, once each in the order first met.
  std::vector<std::string> not_computed_advice;
  // A line that is no case line ended the list before later case lines: its number from 1.
  int32_t lngListEndedAtLine = 0;
};

// What the window tells the user after a pass that met cases not computed in full: their
// names and what it means for the table and the map; empty when there were none.
std::string NotComputedSummary(const IterationPassOutcome& outcome);

// Runs one pass over state.strItlFile. `strListScenario` receives the list's quoted
// first line (it keeps its value when the list has none). An empty delimiter of the
// iteration settings is set from the locale first. The table and the excess list are
// written only when the pass ends normally, or is stopped after it evaluated a case:
// until then an earlier table stays as it was.
IterationPassOutcome ProcessIterationResults(const IterationPassOptions& options,
                                             SharedState& state, std::string& strListScenario,
                                             IterationReportSink& report);

} // namespace tessaly
