/*
 * Composes a scenario file in memory and puts it on disk only when composing succeeded.
 * ComposeScenarioFile picks the composer by navaid kind and returns bytes or a failure text;
 * WriteDatFile reports that failure or replaces the file in one step. For VOR and TACAN it first
 * checks that the companion plot-parameter file is not read-only, and writes that file last.
 */
#include "scenario/files/dat_writer.h"

#include "common/atomic_file.h"
#include "common/platform_hooks.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "scenario/files/dat_writer_ils.h"
#include "scenario/files/dat_writer_tacan.h"
#include "scenario/files/dat_writer_vor.h"
#include "scenario/files/plot_params_block.h"

namespace tessaly {
namespace {

// This is 1 / 0.3048 to eleven decimals, so 1000 metres become 3280.83989501 feet.
constexpr double kFeetPerMetreOfScenarioFiles = 3.28083989501;
constexpr double kFeetPerNauticalMile = 6076;

// Tells the kinds saved as one file from VOR and TACAN, whose plot settings go into a second one.
bool IsIlsKind(uint8_t navaid_type) {
  return IsLocalizerKind(navaid_type) || navaid_type == kNavaidGlideSlope;
}

} // namespace

std::string ScenarioAccessFailureMessage(const std::filesystem::path& path,
                                         const std::string& reason) {
  // The old words stay for the read-only file; any other failure gives no cause to blame
  // the file's mode.
  const std::string first = IsReadOnlyFile(path)
                                ? "Path/File Access Error! The file may be Read-Only"
                                : "Path/File Access Error!";
  return first + "\n" + reason;
}

// A unit number other than 1 and 2 counts as feet: a length of 5 stays 5 feet, but is
// 16.40419947505 feet for unit 1 and 30380 feet for unit 2.
double ScenarioFeetPerUnit(uint8_t bytDistUnits) {
  switch (bytDistUnits) {
  case 1:
    return kFeetPerMetreOfScenarioFiles;
  case 2:
    return kFeetPerNauticalMile;
  default:
    return 1;
  }
}

std::string CaseArrayName(const DatWriterInput& input) {
  if (input.steps.strItArray.empty())
    return TrimBlanks(input.array_type_text);
  std::string quoted = input.steps.strItArray;
  return StripQuotes(quoted);
}

ComposedFile ComposeScenarioFile(DatWriterInput& input) {
  // Stored before feet_per_unit reads it back; the other way round the VOR and TACAN composers
  // would get the factor stored last time. The ILS composer is handed no factor of its own, only
  // input.
  input.shared.udtRunSettings.dblFeetPerUnit =
      ScenarioFeetPerUnit(input.shared.udtRunSettings.bytDistUnits);
  SharedState& shared = input.shared;
  ScenarioRecord& scenario = shared.udtScenario;
  const double feet_per_unit = shared.udtRunSettings.dblFeetPerUnit;
  const std::filesystem::path scatter_folder = TrimBlanks(shared.strScatDir);
  switch (scenario.NavaidType) {
  case kNavaidVor:
    return ComposeVorScenario(scenario, shared.udtIterSettings, feet_per_unit,
                              input.chosen_segments, input.scatter_rows, input.steps,
                              input.program_folder, scatter_folder);
  case kNavaidTacan:
    return ComposeTacanScenario(scenario, shared.udtIterSettings, feet_per_unit, input.scatter_rows,
                                input.steps, input.program_folder, scatter_folder,
                                scenario.CoursePatternPoints);
  default:
    break;
  }
  if (IsIlsKind(scenario.NavaidType))
    return ComposeIlsScenario(input);
  return {{}, "the navaid type " + std::to_string(scenario.NavaidType) + " has no scenario form"};
}

// Each of the four failing exits sets bytErrorFlag to 1, but nothing in this function sets it back
// to 0, so a caller that tests the flag has to clear it beforehand.
bool WriteDatFile(const std::filesystem::path& strdatFile, DatWriterInput& input) {
  const ComposedFile file = ComposeScenarioFile(input);
  if (!file.ok()) {
    // A failure text that is a finished message is shown as it stands; other reasons are quoted
    // with the routine's name. When the user answered No to going on without a track, no box
    // follows, yet the flag and the false result still tell the caller.
    input.shared.udtIterSettings.bytErrorFlag = 1;
    if (file.failure_is_message)
      ShowPlatformMessageBox(file.failure, "", MessageBoxIcon::Critical);
    else if (!input.abandoned_by_user) // the user chose to stop; nothing to report
      ShowPlatformMessageBox("'" + file.failure + "' in WriteDatFile");
    return false;
  }
  // A VOR or TACAN scenario is two files: neither is written when the second cannot be.
  if (!IsIlsKind(input.shared.udtScenario.NavaidType) &&
      IsReadOnlyFile(PlotParamFile(strdatFile))) {
    input.shared.udtIterSettings.bytErrorFlag = 1;
    const std::filesystem::path side_file = PlotParamFile(strdatFile);
    ShowPlatformMessageBox(ScenarioAccessFailureMessage(side_file, "cannot replace \"" +
                                                                       side_file.string() +
                                                                       "\": the file is read-only"),
                           "", MessageBoxIcon::Critical);
    return false;
  }
  std::string access_failure;
  if (!WriteFileAtomically(strdatFile, file.bytes, access_failure)) {
    input.shared.udtIterSettings.bytErrorFlag = 1;
    ShowPlatformMessageBox(ScenarioAccessFailureMessage(strdatFile, access_failure), "",
                           MessageBoxIcon::Critical);
    return false;
  }
  if (!IsIlsKind(input.shared.udtScenario.NavaidType)) {
    const std::string failure =
        WritePlotParamsBlock(strdatFile, input.shared.udtPlotSettings, input.signal_unit);
    if (!failure.empty()) {
      input.shared.udtIterSettings.bytErrorFlag = 1;
      ShowPlatformMessageBox("'" + failure + "' in WritePlotParamsBlock");
      return false;
    }
  }
  return true;
}

} // namespace tessaly
