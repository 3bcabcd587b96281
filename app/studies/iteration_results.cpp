/*
 * Runs one pass over a list of simulated cases and turns it into a coloured report, a table of
 * rows and a list of the cases beyond a threshold. Run settles the delimiter and threshold, reads
 * the list's heading lines, then hands the accepted case lines to ProcessCase, which branches to
 * VorCase or IlsCase by the scenario's navaid type. Report text goes out while the pass runs, but
 * table and excess rows collect in memory and reach disk in WriteFiles after the loop. A case that
 * cannot be read ends the pass through CaseFailure, while one that cannot be judged costs just its
 * own row. The column titles are settled by the first accepted case, so the later rows rely on the
 * list holding one kind of run.
 */
#include "studies/iteration_results.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "common/atomic_file.h"
#include "common/case_not_computed.h"
#include "common/file_resolver.h"
#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/text_lines.h"
#include "plots/tolerance_95_percent.h"
#include "plots/tolerance_course_structure.h"
#include "scenario/iteration/iteration_list.h"
#include "scenario/run/field_warnings.h"
#include "studies/crit_area_table.h"
#include "studies/iteration_list_file.h"
#include "studies/study_run_analyses.h"

namespace tessaly {

// The point form is tried first, so "1.5" reads the same under any locale; a text such as "1,5"
// gets its chance in the locale reading.
std::optional<double> ReadTypedNumber(const std::string& text) {
  if (const std::optional<double> value = ReadPointNumber(text))
    return value;
  try {
    return ReadLocaleNumber(text);
  } catch (const RunTimeError&) {
    // The failed reading is an expected answer here, so the program-wide error is cleared before
    // the empty result goes back; otherwise a later check could take it for a real failure.
    ProgramError().Clear();
    return std::nullopt;
  }
}

namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr uint8_t kPlotOwnXUnit = 255;

// Types 0 and 4 share the four zone columns (2 to 5) and the localizer form of the angle; the
// other types get zones 2 and 3.
bool IsLocalizer(uint8_t navaid) { return navaid == 0 || navaid == 4; }

std::string Fmt(float value, const char* pattern) {
  return FormatSingleWithPattern(value, pattern);
}

// The part of a path after its last separator ("/" here, "\\" in lists made on Windows).
std::string NameInPath(const std::string& path) {
  // Searching for both separators lets a list made on one platform be read on another. A path
  // without a separator is returned whole.
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A case that cannot go on: the pass ends with this reason.
struct CaseFailure {
  std::string reason;
};

// The unit the zone distances are read in: the plot's X unit (feet, metres, nautical miles,
// degrees, kilometres), not the display length unit, which labelled distances in nautical
// miles or kilometres as feet or metres.
std::string ZoneUnitTitle(uint8_t bytXUnits) {
  switch (bytXUnits) {
  case 1:
    return "m";
  case 2:
    return "nm";
  case 3:
    return "deg";
  case 4:
    return "km";
  default:
    return "f";
  }
}

// The pass over one list, with what it has formed so far.
class IterationPass {
public:
  // The four arguments are kept as references, so they must outlive the pass. Changes to the state
  // and to the list scenario are seen by the caller at once.
  IterationPass(const IterationPassOptions& options, SharedState& state, std::string& list_scenario,
                IterationReportSink& report)
      : options_(options), state_(state), list_scenario_(list_scenario), report_(report) {}

  IterationPassOutcome Run();

private:
  void Append(const std::string& text, ReportColour colour, bool header = false) {
    if (text.empty())
      return;
    report_.Append(text, colour, header);
    // Remembers whether the report stands in the middle of a line, so that a message can begin on
    // a fresh one. The length test comes first because size() - 2 would wrap round for a text of
    // one character.
    line_open_ = text.size() < 2 || text.compare(text.size() - 2, 2, kLineEnd) != 0;
  }
  void ProcessCase(const std::string& line);
  void WriteHeaders(const std::vector<std::string>& fields, const std::string& run_type);
  void VorCase(const std::vector<std::string>& fields, const std::string& plot);
  void IlsCase(const std::vector<std::string>& fields, const std::string& run_type,
               const std::string& plot, const std::string& line);
  void ApproachCase(const CaseTrace& trace, CritAreaRowTexts& texts, const std::string& line);
  CritAreaRowTexts IlsRowTexts(const std::vector<std::string>& fields, const std::string& plot,
                               bool approach) const;
  bool NotComputedCase(const std::vector<std::string>& fields, const std::string& plot,
                       CritAreaKind kind);
  CritAreaRowTexts VorRowTexts(const std::vector<std::string>& fields,
                               const std::string& plot) const;
  void AnalysisFailed(const std::string& reason) { Append(reason + kLineEnd, kReportFailing); }
  bool WriteFiles(std::string& error) const;
  // The case's scenario file name, as a failure names the case.
  std::string CaseName(const std::string& line) const {
    // IterationListText counts fields from 1, whereas the vector that IterationListFields returns
    // is indexed from 0.
    return NameInPath(IterationListText(IterationListFields(line, delim_), 1));
  }

  const IterationPassOptions& options_;
  SharedState& state_;
  std::string& list_scenario_;
  IterationReportSink& report_;
  IterationPassOutcome outcome_;
  std::string delim_;
  float threshold_ = 100;
  bool headers_written_ = false;
  bool line_open_ = false;
  // Belongs to the current case: Run resets it, zone_text in ApproachCase sets it, and the end of
  // ApproachCase reads it to choose the excess lines.
  bool over_threshold_ = false;
  ReportColour row_colour_ = kReportBlack;
  std::string list_type_title_;
  std::size_t names_count_ = 0; // fields of the names line
  std::vector<std::string> table_, excess_;
};

IterationPassOutcome IterationPass::Run() {
  outcome_.strDelim = options_.strDelim;
  IterSettings& it = state_.udtIterSettings;
  // Blank delimiter settings override even a delimiter given in the options, since
  // outcome_.strDelim is replaced here as well. A comma serves when the decimal sign is a point;
  // otherwise the two-character text of slash and backslash is used, as a comma could stand inside
  // a number.
  if (it.strSecondaryDelimiter.Trimmed().empty()) {
    const std::string delimiter = DecimalIsPoint() ? "," : "/\\";
    it.strSecondaryDelimiter = delimiter;
    it.strPrimaryDelimiter = delimiter;
    outcome_.strDelim = delimiter;
  }
  delim_ = outcome_.strDelim;
  // With the settings filled, an empty option falls back on the secondary delimiter. From here on
  // delim_ both splits the list and joins the table rows.
  if (delim_.empty()) {
    delim_ = it.strSecondaryDelimiter.Trimmed();
    outcome_.strDelim = delim_;
  }

  outcome_.strThreshold = options_.strThreshold;
  if (options_.strThreshold.empty()) {
    outcome_.strThreshold = "100";
  } else {
    const std::optional<double> value = ReadTypedNumber(options_.strThreshold);
    // This return comes before the report is cleared or a list is read, so a mistyped threshold
    // leaves the earlier report and table untouched.
    if (!value) {
      outcome_.end = IterationPassEnd::Failed;
      outcome_.strFailure = "Threshold \"" + options_.strThreshold + "\" is not a number";
      return outcome_;
    }
    threshold_ = static_cast<float>(*value);
  }

  // Without a list name, or with a list that cannot be read, the outcome keeps its initial NoList
  // end and the report is not cleared.
  if (state_.strItlFile.empty())
    return outcome_;
  const auto lines = ReadTextLines(ResolveCaseInsensitive(state_.strItlFile));
  if (!lines)
    return outcome_;

  std::size_t next = 0;
  if (next < lines->size()) {
    std::string first = (*lines)[next++];
    // The heading takes one or two lines. A quoted first line is the scenario and the names line
    // follows it; an unquoted first line is itself the names line, and list_scenario_ keeps its
    // old value.
    if (!first.empty() && first[0] == '"') {
      list_scenario_ = StripQuotes(first);
      if (next < lines->size())
        list_type_title_ = (*lines)[next++];
    } else {
      list_type_title_ = first;
    }
  }
  // The count must be taken before the next statement, which replaces the whole names line with
  // its second field.
  names_count_ = IterationListFields(list_type_title_, delim_).size();
  list_type_title_ = IterationListText(IterationListFields(list_type_title_, delim_), 2);

  report_.Clear();
  // The widths 20 and 10 match the name and type columns that ProcessCase writes. The line stays
  // open, because the remaining titles depend on the first case's run type and come from
  // WriteHeaders.
  Append(PadLeftToWidth("Filename", 20) + PadLeftToWidth("Patt.", 10), kReportHeader, true);
  if (options_.blnSendResults)
    table_.push_back(CritAreaIdentificationLine(state_, list_type_title_, list_scenario_, delim_));
  if (options_.blnSendOverThreshold)
    excess_ = CritAreaExcessHeader(state_, threshold_, delim_);
  report_.SetEnabled(false);

  for (;;) {
    // The end of the list is tested before the running flag, so a stop requested during the last
    // line still counts as a completed pass.
    if (next >= lines->size()) {
      outcome_.end = IterationPassEnd::Completed;
      break;
    }
    if (options_.bytRunning == nullptr || *options_.bytRunning == 0) {
      outcome_.end = IterationPassEnd::Stopped;
      break;
    }
    const std::string line = (*lines)[next++];
    // A blank line inside the list is no case: the cases after it are still evaluated.
    if (BlankListLine(line))
      continue;
    if (line[0] != '"') {
      // Any other line ends the list; when case lines follow it, the report says so.
      for (std::size_t later = next; later < lines->size(); ++later)
        if (!(*lines)[later].empty() && (*lines)[later][0] == '"') {
          // next has already moved past the offending line, so it equals that line's number
          // counted from 1: for the third line, index 2, next is 3.
          outcome_.lngListEndedAtLine = static_cast<int32_t>(next);
          Append((line_open_ ? std::string(kLineEnd) : std::string()) + "Line " +
                     std::to_string(next) +
                     " of the list is no case line (it does not begin with a quoted file "
                     "name); the cases after it were not evaluated." +
                     kLineEnd,
                 kReportFailing);
          break;
        }
      outcome_.end = IterationPassEnd::Completed;
      break;
    }
    // zone_text can set this flag but does not clear it, so without the reset one case beyond the
    // threshold would send the following cases to the excess list too.
    over_threshold_ = false;
    ++outcome_.lngCaseLines;
    const bool vor = state_.udtScenario.NavaidType == 2;
    // With conditions off, all case lines are evaluated. With them on, a result of exactly 1 is
    // needed; the last argument tells the matcher whether this line has as many fields as the
    // names line.
    if (!options_.blnConditionsOn ||
        CaseMatchesConditions(line, options_.conditions, vor, delim_,
                              state_.udtRunSettings.dblFeetPerUnit,
                              IterationListFields(line, delim_).size() == names_count_) == 1) {
      try {
        ProcessCase(line);
      } catch (const CaseFailure& failure) {
        // Leaving the loop here keeps the rows gathered so far in memory only: a failed end makes
        // keep_rows false, so no file is touched.
        const std::string name = CaseName(line);
        outcome_.end = IterationPassEnd::Failed;
        outcome_.strFailure = name + ": " + failure.reason + "; evaluation stopped";
        break;
      } catch (const RunTimeError& error) {
        // The error has been turned into the outcome's text, so the program-wide record is cleared
        // to keep it from being reported again.
        ProgramError().Clear();
        outcome_.end = IterationPassEnd::Failed;
        outcome_.strFailure = CaseName(line) + ": " + error.what() + "; evaluation stopped";
        break;
      }
    }
    // This is where a press of Stop can be handled: the flag it clears is read at the top of the
    // next round. Cases that the conditions left out come through here as well.
    if (options_.LetEventsRun)
      options_.LetEventsRun();
    // The colour turns with the case lines read, not with the rows shown. If the second of three
    // cases is left out, the first and third are both black.
    row_colour_ = row_colour_ == kReportBlack ? kReportAlternate : kReportBlack;
  }

  // A list without a case line gives no table: a file of the headers alone would stand for a
  // study that has none.
  const bool keep_rows =
      (outcome_.end == IterationPassEnd::Completed && outcome_.lngCaseLines > 0) ||
      (outcome_.end == IterationPassEnd::Stopped && outcome_.lngCasesEvaluated > 0);
  std::string error;
  // WriteFiles runs only when there are rows worth keeping, and its failure turns a completed or
  // stopped pass into a failed one.
  if (keep_rows && !WriteFiles(error)) {
    outcome_.end = IterationPassEnd::Failed;
    outcome_.strFailure = error + "; evaluation stopped";
  } else if (keep_rows) {
    outcome_.blnTableWritten = options_.blnSendResults;
  }
  // A case that failed after its name and type were written leaves the report line open, so a line
  // end goes first. The ready flag is for completed passes alone and does not depend on
  // blnSendResults; a stopped pass may write its table but is not marked ready.
  if (outcome_.end == IterationPassEnd::Failed)
    Append((line_open_ ? kLineEnd : "") + outcome_.strFailure + kLineEnd, kReportFailing);
  else if (outcome_.end == IterationPassEnd::Completed && keep_rows)
    outcome_.bytTableReady = true;
  report_.SetEnabled(true);
  return outcome_;
}

// The table and its excess list, each through a temporary file renamed over the old one.
bool IterationPass::WriteFiles(std::string& error) const {
  if (options_.blnSendResults &&
      !WriteFileAtomically(options_.strTableFile, IterationListBytes(table_), error)) {
    error = options_.strTableFile + ": " + error;
    return false;
  }
  // The excess list is written even if no case went beyond the threshold; it then holds just the
  // header lines that Run put in.
  if (options_.blnSendOverThreshold) {
    const std::string path = CritAreaExcessPath(options_.strTableFile);
    if (!WriteFileAtomically(path, IterationListBytes(excess_), error)) {
      error = path + ": " + error;
      return false;
    }
  }
  return true;
}

void IterationPass::ProcessCase(const std::string& line) {
  const std::vector<std::string> fields = IterationListFields(line, delim_);
  // Drops the first and last character, which are the quotes in a list's text fields. A field of
  // fewer than two characters gives an empty text.
  auto inner = [](const std::string& field) {
    return field.size() >= 2 ? field.substr(1, field.size() - 2) : std::string();
  };
  const std::string case_file = inner(fields[0]);
  const std::string run_type = fields.size() > 1 ? inner(fields[1]) : std::string();
  const bool vor = state_.udtScenario.NavaidType == 2;
  // Done at the first case that passed the conditions, because the run type that decides the
  // columns is known only then.
  if (!headers_written_) {
    WriteHeaders(fields, run_type);
    headers_written_ = true;
  }
  // The last three characters are exchanged for the plot extension, so "CASE1.OUT" becomes
  // "CASE1.PTS". The replaced extension must therefore be three characters long.
  const std::string plot =
      (case_file.size() >= 3 ? case_file.substr(0, case_file.size() - 3) : std::string()) + "PTS";
  std::string shown_type = run_type;
  if (!vor && UpperCase1252(run_type) == "ILS4")
    shown_type = "USER";
  const std::string plot_name = NameInPath(plot);
  // The name is cut at its first dot, and a name without one is shown whole. No line end is
  // written, since VorCase or IlsCase completes the same report line.
  Append(PadLeftToWidth(plot_name.substr(0, plot_name.find('.')), 20) +
             PadLeftToWidth(shown_type, 10),
         row_colour_);
  if (vor)
    VorCase(fields, plot);
  else
    IlsCase(fields, run_type, plot, line);
}

// The run kind of an ILS run type: its last character's digit; `fallback` without one.
int RunKindOf(const std::string& run_type, int fallback) {
  // Only the last character counts: "ILS3" gives 3 and "ILS12" gives 2. The cast is needed because
  // isdigit is undefined for negative char values.
  if (run_type.empty() || !std::isdigit(static_cast<unsigned char>(run_type.back())))
    return fallback;
  return run_type.back() - '0';
}

void IterationPass::WriteHeaders(const std::vector<std::string>& /*fields*/,
                                 const std::string& run_type) {
  const uint8_t navaid = state_.udtScenario.NavaidType;
  CritAreaKind kind = CritAreaKind::Vor;
  std::string headers;
  if (navaid == 2) {
    headers = PadLeftToWidth("Align(uA/%)", 30) + PadLeftToWidth("R/S(uA/%/loc)", 30) +
              PadLeftToWidth("Bend(uA/%/loc)", 30);
  } else {
    // The fallback of -1 separates a missing digit from a real 0. A missing one ends the pass, as
    // no column titles can be chosen; kinds other than 1 and 2 get the approach titles.
    const int run_kind = RunKindOf(run_type, -1);
    if (run_kind < 0)
      throw CaseFailure{"run type \"" + run_type + "\" has no kind digit"};
    if (run_kind == 1) {
      kind = CritAreaKind::Orbit;
      headers = PadLeftToWidth("Ang. / Wid. / Symm.", 30) + PadLeftToWidth("Min CLR(90/150)", 30);
    } else if (run_kind == 2) {
      kind = CritAreaKind::LevelRun;
      headers = PadLeftToWidth("Ang. / Wid. / Symm. / Structure", 35);
    } else {
      kind = CritAreaKind::Approach;
      const std::string unit = ZoneUnitTitle(state_.udtPlotSettings.bytXUnits);
      // The widths 7 and 25 are those ApproachCase uses for the angle and for a zone, and must
      // change together with them. With a unit of nm the first zone's title is "Z2[uA(%)/nm]".
      headers = PadLeftToWidth(options_.blnAngleInDegrees ? "Ang(d)" : "Ang(u)", 7);
      const int last_zone = IsLocalizer(navaid) ? 5 : 3;
      for (int zone = 2; zone <= last_zone; ++zone) {
        std::string title = "Z";
        title += std::to_string(zone) + "[uA(%)/" + unit + "]";
        headers += PadLeftToWidth(title, 25);
      }
    }
  }
  // The titles follow the identification line that Run stored, and come before any row because
  // ProcessCase calls this method first.
  if (options_.blnSendResults)
    table_.push_back(CritAreaTitlesLine(kind, state_.udtRunSettings.bytDistUnits, delim_));
  Append(headers + kLineEnd, kReportHeader, true);
}

void IterationPass::VorCase(const std::vector<std::string>& fields, const std::string& plot) {
  // A case with an incomplete field is finished entirely by NotComputedCase, so the figures below
  // are never formed from it.
  if (NotComputedCase(fields, plot, CritAreaKind::Vor))
    return;
  AnalysisResult result;
  std::string reason;
  // A failed analysis ends the open report line in red, adds no row and is not counted as
  // evaluated; the pass then takes the next case.
  if (!AnalyzeVorOrbitFile(plot, result, state_, list_scenario_, reason)) {
    AnalysisFailed(reason);
    return;
  }
  // Shows a value with its share of the tolerance: 1.5 against a tolerance of 3 reads
  // "1.50(50.00%)".
  auto percent_text = [](float value, double tolerance, const char* pattern) {
    return Fmt(value, pattern) + "(" + Fmt(static_cast<float>(value / tolerance * 100), "#0.00") +
           "%)";
  };
  Append(PadLeftToWidth(percent_text(result.sngVorAlign, kVorAlignTolerance, "#0.00"), 30) +
             PadLeftToWidth(percent_text(result.sngVorOrbitRS, kVorRoughnessTolerance, "#0.00") +
                                "@" + Fmt(result.sngVorOrbitRSAt, "##0.0") + "deg",
                            30) +
             PadLeftToWidth(percent_text(result.sngVorBend, kVorBendTolerance, "#0.00") + "@" +
                                Fmt(result.sngVorBendAt, "##0.0") + "deg",
                            30) +
             kLineEnd,
         row_colour_);
  ++outcome_.lngCasesEvaluated;
  if (!options_.blnSendResults)
    return;
  table_.push_back(CritAreaVorRow(VorRowTexts(fields, plot), result, delim_));
}

CritAreaRowTexts IterationPass::VorRowTexts(const std::vector<std::string>& fields,
                                            const std::string& plot) const {
  CaseScenarioValues values;
  ReadCaseScenarioValues(plot, true, values);
  CritAreaRowTexts texts;
  texts.position1 = values.position1;
  texts.position2 = values.position2;
  // Height change and rotation come from the list line, while the two positions come from the
  // case's own files. A line of seven fields or fewer has no range field, and "999999" stands in
  // for it.
  texts.height_change = IterationListText(fields, 6);
  texts.rotation = IterationListText(fields, 7);
  texts.max_range = fields.size() > 7 ? IterationListText(fields, 8) : "999999";
  texts.scatterer_name = IterationListText(fields, 3);
  return texts;
}

CritAreaRowTexts IterationPass::IlsRowTexts(const std::vector<std::string>& fields,
                                            const std::string& plot, bool approach) const {
  // The list's names go in before the struct is handed to ReadCaseScenarioValues. Setting them
  // afterwards would overwrite whatever that call put there.
  CaseScenarioValues values;
  values.array_name = IterationListText(fields, 6);
  values.scatterer_name = IterationListText(fields, 7);
  ReadCaseScenarioValues(plot, false, values);
  CritAreaRowTexts t;
  t.position1 = values.position1;
  t.position2 = values.position2;
  t.height_change = values.height_change;
  t.rotation = values.rotation;
  // Approach rows bring both positions to one number pattern, so "12.5" becomes "12.50". A text
  // that is no number becomes zero rather than failing the case.
  if (approach) {
    auto position = [](const std::string& text) {
      return FormatPointPattern(ReadTypedNumber(text).value_or(0), "######0.00#");
    };
    t.position1 = position(t.position1);
    t.position2 = position(t.position2);
  }
  // "Mark Iteration Point": the iteration step, not where the scatterer ended up.
  if ((state_.udtIterSettings.lngViewBits & 4) != 0) {
    t.position1 = IterationListText(fields, 8);
    t.position2 = IterationListText(fields, 9);
    t.height_change = IterationListText(fields, 10);
    t.rotation = IterationListText(fields, 11);
  }
  t.array_name = values.array_name;
  t.scatterer_name = values.scatterer_name;
  t.array_x = values.array_x;
  t.array_y = values.array_y;
  t.array_height = values.array_height;
  t.array_rotation = values.array_rotation;
  t.du_name = IterationListText(fields, 12);
  t.du_amplitude = IterationListText(fields, 13);
  t.du_phase = IterationListText(fields, 14);
  // Lines of fourteen fields or fewer lack this last value and count as 0.
  t.du_antenna_x = fields.size() > 14 ? IterationListText(fields, 15) : "0";
  return t;
}

void IterationPass::IlsCase(const std::vector<std::string>& fields, const std::string& run_type,
                            const std::string& plot, const std::string& line) {
  // A missing digit and a digit of 0 both end up as kind 4, judged as an approach. WriteHeaders
  // has already refused a first case without a digit, so that fallback serves the later ones.
  int kind = RunKindOf(run_type, 0);
  if (kind == 0)
    kind = 4;
  const uint8_t navaid = state_.udtScenario.NavaidType;
  double width_factor = 1;
  // The factor is the plot's course width divided by the typed width: 5 over 4 gives 1.25. It
  // stays 1 for navaid types other than 0 and 1, and for a width that is blank, unreadable or
  // zero, which also avoids a division by zero.
  if (options_.blnModifyWidth && (navaid == 0 || navaid == 1) && !options_.strWidth.empty()) {
    const std::optional<double> w = ReadTypedNumber(options_.strWidth);
    if (w && *w != 0)
      width_factor = state_.udtPlotSettings.dblTraceCrsWidth[1] / *w;
  }
  CaseTrace trace;
  std::string reason;
  // The trace is read for all ILS kinds, before the check for an incomplete field. An unreadable
  // file therefore ends the whole pass, unlike the failed analysis in VorCase.
  if (!ReadOutputFile(plot, width_factor, state_.udtPlotSettings.bytXUnits, trace, reason))
    throw CaseFailure{reason};
  const CritAreaKind table_kind = kind == 1   ? CritAreaKind::Orbit
                                  : kind == 2 ? CritAreaKind::LevelRun
                                              : CritAreaKind::Approach;
  // Kinds outside 1 to 4 skip this check and reach the last branch below, which writes a remark
  // but neither counts the case nor adds a row.
  if (kind >= 1 && kind <= 4 && NotComputedCase(fields, plot, table_kind))
    return;
  AnalysisResult result;
  if (kind == 1) {
    // Orbit and level runs treat a failed analysis as the end of the pass, whereas ApproachCase
    // reports it and lets the pass go on.
    if (!AnalyzeOrbitRunFile(plot, result, reason))
      throw CaseFailure{reason};
    Append(PadLeftToWidth(Fmt(result.sngAngle, "#0.00") + " / " + Fmt(result.sngWidth, "##0.00") +
                              " / " + Fmt(result.sngSymmetry, "##0.00"),
                          30) +
               PadLeftToWidth(Fmt(result.sngClr90, "#00") + "@" + Fmt(result.sngClr90At, "##0.0") +
                                  " / " + Fmt(result.sngClr150, "#00") + "@" +
                                  Fmt(result.sngClr150At, "##0.0"),
                              30) +
               kLineEnd,
           row_colour_);
    ++outcome_.lngCasesEvaluated;
    if (options_.blnSendResults)
      table_.push_back(CritAreaOrbitRow(IlsRowTexts(fields, plot, false), result, delim_));
  } else if (kind == 2) {
    if (!AnalyzeLevelRunFile(plot, result, reason))
      throw CaseFailure{reason};
    Append(Fmt(result.sngAngle, "#0.00") + " / " + Fmt(result.sngWidth, "##0.00") + " / " +
               Fmt(result.sngSymmetry, "##0.00") + " / " + Fmt(result.sngStructure, "#0.00") +
               kLineEnd,
           row_colour_);
    ++outcome_.lngCasesEvaluated;
    if (options_.blnSendResults)
      table_.push_back(CritAreaLevelRunRow(IlsRowTexts(fields, plot, false), result, delim_));
  } else if (kind == 3 || kind == 4) {
    CritAreaRowTexts texts = IlsRowTexts(fields, plot, true);
    ApproachCase(trace, texts, line);
  } else {
    Append(std::string("(run type not evaluated)") + kLineEnd, row_colour_);
  }
}

// A case whose run left part of its field out is judged on nothing: its report line says so in
// the listing's words, and its row carries the mark in place of the figures.
bool IterationPass::NotComputedCase(const std::vector<std::string>& fields, const std::string& plot,
                                    CritAreaKind kind) {
  // The warnings decide everything: with none the method returns false without side effects and
  // the caller goes on to judge the case.
  const std::vector<std::string> warnings = ReadNotComputedNote(plot);
  if (warnings.empty())
    return false;
  std::string text = "NOT COMPUTED IN FULL:";
  for (const std::string& warning : warnings)
    text += " " + warning;
  Append(text + kLineEnd, kReportFailing);
  // Counting the case as evaluated means that a pass stopped after it still writes its table, with
  // the marked row in it.
  ++outcome_.lngCasesEvaluated;
  const std::string name = NameInPath(plot);
  outcome_.not_computed.emplace_back(name.substr(0, name.find('.')), warnings);
  // Several cases often share one piece of advice, so a text is added only if it is not there yet;
  // the search keeps the order in which they were first met.
  const std::string advice = NotComputedAdviceFor(plot, warnings);
  std::vector<std::string>& advised = outcome_.not_computed_advice;
  if (std::find(advised.begin(), advised.end(), advice) == advised.end())
    advised.push_back(advice);
  // The row takes the same kind as the normal row would, so that its columns agree with the
  // table's titles.
  if (options_.blnSendResults)
    table_.push_back(CritAreaNotComputedRow(
        kind,
        kind == CritAreaKind::Vor ? VorRowTexts(fields, plot)
                                  : IlsRowTexts(fields, plot, kind == CritAreaKind::Approach),
        delim_));
  return true;
}

void IterationPass::ApproachCase(const CaseTrace& trace, CritAreaRowTexts& texts,
                                 const std::string& line) {
  AnalysisResult result;
  std::string reason;
  const uint8_t navaid = state_.udtScenario.NavaidType;
  const uint8_t category = state_.udtRunSettings.bytAnalysisCat;
  const bool icao = (state_.udtIterSettings.bytAnalysisOptions & 128) != 0;
  // The choice between a function object and a plain function yields a temporary TraceJudge, and
  // binding it to a const reference keeps it alive until the method ends.
  const TraceJudge& zones = options_.JudgeZones ? options_.JudgeZones : JudgeCourseStructure;
  const TraceJudge& rule = options_.Judge95 ? options_.Judge95 : JudgeNinetyFivePercent;
  // The 95 % rule belongs to localizers under the national tolerances; elsewhere the
  // column stays 0.
  if (!zones(trace, result, state_, reason) ||
      (!icao && navaid != 1 && !rule(trace, result, state_, reason))) {
    AnalysisFailed(reason);
    return;
  }
  const double width = state_.udtPlotSettings.dblTraceCrsWidth[1];
  // In degrees, an alignment of 15 with a width of 5 gives 15 * 5 / 300 = 0.25 for a localizer.
  // Otherwise 15 with a width of 1.4 gives 15 * 1.4 / 150 = 0.14, added to the glide path angle:
  // 3.14 for a path of 3.
  float angle = result.sngAlignment;
  if (options_.blnAngleInDegrees && IsLocalizer(navaid))
    angle = static_cast<float>(result.sngAlignment * width / 300);
  else if (options_.blnAngleInDegrees)
    angle = static_cast<float>(result.sngAlignment * width / 150 +
                               state_.udtScenario.GlidePathAngleDeg);
  Append(PadLeftToWidth(Fmt(angle, "##0.00"), 7), row_colour_);

  auto zone_text = [&](float dev, float pct, float pos) {
    ReportColour colour = row_colour_;
    // The comparison is strict, so exactly 100 % at a threshold of 100 keeps the row colour. A
    // zone beyond it marks the case for the excess list even when the 95 % rule passes it; the
    // rule changes only the colour.
    if (pct > threshold_) {
      colour = result.bytPass95 != 0 ? kReportPassing : kReportFailing;
      over_threshold_ = true;
    }
    Append(
        PadLeftToWidth(Fmt(dev, "##0.0") + "(" + Fmt(pct, "##0.0") + ")/" + Fmt(pos, "#0.00"), 25),
        colour);
  };
  zone_text(result.sngZone2Dev, result.sngZone2Pct, result.sngZone2Pos);
  zone_text(result.sngZone3Dev, result.sngZone3Pct, result.sngZone3Pos);
  // Zone 4 is shown for navaid type 0 from category 2 up, except category 2 with the ICAO option,
  // and zone 5 from category 3 up. Zones not shown here cannot mark the case as beyond the
  // threshold.
  if (category <= 1 || navaid != 0 || (category == 2 && icao)) {
    Append(kLineEnd, row_colour_);
  } else {
    zone_text(result.sngZone4Dev, result.sngZone4Pct, result.sngZone4Pos);
    if (category >= 3)
      zone_text(result.sngZone5Dev, result.sngZone5Pct, result.sngZone5Pos);
    Append(kLineEnd, row_colour_);
  }
  ++outcome_.lngCasesEvaluated;
  if (options_.blnSendResults)
    table_.push_back(CritAreaApproachRow(texts, result, MaxToleranceZone(result, icao),
                                         FeetPerPlotXUnit(state_.udtPlotSettings.bytXUnits),
                                         state_.udtRunSettings.dblFeetPerUnit, delim_));
  // The list line goes in unchanged, so the excess list keeps the fields of the list it came from.
  if (over_threshold_ && options_.blnSendOverThreshold)
    excess_.push_back(line);
}

} // namespace

// Adapts the zone evaluation to the TraceJudge form: the figures are left in result, and reason is
// set only when the evaluation did not complete.
bool JudgeCourseStructure(const CaseTrace& trace, AnalysisResult& result, SharedState& state,
                          std::string& reason) {
  if (EvaluateCourseStructure(trace.sngTraceX, trace.sngTraceY, trace.lngTraceCount, result, state)
          .blnCompleted)
    return true;
  reason = "the zone evaluation could not judge this trace";
  return false;
}

bool JudgeNinetyFivePercent(const CaseTrace& trace, AnalysisResult& result, SharedState& state,
                            std::string& reason) {
  // The unit is passed as a variable of its own, separate from the plot's X unit setting in the
  // shared state.
  uint8_t unit = kPlotOwnXUnit;
  if (EvaluateIlsZones(trace.sngTraceX, trace.sngTraceY, trace.lngTraceCount, result, unit, 0,
                       state)
          .blnCompleted)
    return true;
  reason = "the 95 % rule could not judge this trace";
  return false;
}

std::string NotComputedSummary(const IterationPassOutcome& outcome) {
  if (outcome.not_computed.empty())
    return "";
  // Two cases A and B give "2 cases were not computed in full: A, B." at the head of the message.
  std::string text = std::to_string(outcome.not_computed.size()) +
                     (outcome.not_computed.size() == 1 ? " case was" : " cases were") +
                     " not computed in full:";
  for (std::size_t n = 0; n < outcome.not_computed.size(); ++n)
    text += (n == 0 ? " " : ", ") + outcome.not_computed[n].first;
  // Only the first warning of the first case is quoted, as a sample for them all. Both front()
  // calls rely on NotComputedCase, which records a case only when it has at least one warning.
  text += ".\n\n" + outcome.not_computed.front().second.front() +
          "\n\nThese cases have no tolerance figures: their table rows carry \"" +
          std::string(kNotComputedField) +
          "\" in place of the figures and the map marks them as not computed; they are not "
          "shown clear of the tolerances.";
  for (const std::string& advice : outcome.not_computed_advice)
    text += "\n\n" + advice;
  return text;
}

IterationPassOutcome ProcessIterationResults(const IterationPassOptions& options,
                                             SharedState& state, std::string& strListScenario,
                                             IterationReportSink& report) {
  // A new object for each call starts the counters, colours and rows afresh; what lasts from one
  // pass to the next is in the shared state and the caller's scenario text.
  IterationPass pass(options, state, strListScenario, report);
  return pass.Run();
}

} // namespace tessaly
