/*
 * Opens a scenario file, finds out which navaid it describes and passes it to the reader of that
 * form. The line reader, the shared records and the outcome travel together through a ReaderRun,
 * so the form readers fill records and panel writes as they go. Exceptions from any step end in
 * one error path, which turns them into a message and resets what the caller sees.
 */
#include "scenario/files/dat_reader.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>

#include "common/atomic_file.h"
#include "common/paths.h"
#include "common/platform_hooks.h"
#include "common/run_time_error.h"
#include "common/scat_file_repair.h"
#include "common/service_dialogs.h"
#include "common/text_basics.h"
#include "common/text_lines.h"
#include "common/units.h"
#include "panel/panel_link.h"
#include "scenario/files/dat_reader_run.h"

namespace tessaly {
namespace {

// One speed unit (ft/s, m/s, knots, km/h) in the base speed of the display length unit:
// ft/s for feet, m/s for metres, knots for nautical miles.
double SpeedToBaseSpeed(uint8_t distance_unit, uint8_t speed_unit) {
  // Rows are the display length unit and columns the speed unit. With feet and knots the factor is
  // 1.68780986, the feet per second in one knot.
  static constexpr double kTable[3][4] = {
      {1, kFeetPerMetre, 1.68780986, 0.911344415},
      {1 / kFeetPerMetre, 1, 0.514444444, 0.277777778},
      {1 / 1.68780986, 1 / 0.514444444, 1, 0.539956803},
  };
  // An unknown unit gives 0, which the ILS reader's ReadSpeed checks for before it divides.
  if (distance_unit > 2 || speed_unit > 3)
    return 0;
  return kTable[distance_unit][speed_unit];
}

// The file's lines, after offering the repair of line ends that a mail program damaged.
DatLines OpenScenario(const std::string& path) {
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes)
    throw ReaderFailure("File not found");
  if (!HasDamagedLineEnds(*bytes))
    return DatLines(path, SplitScenarioLines(*bytes));
  // The backup is named after the file's name before its first dot.
  const std::filesystem::path file_path(path);
  const std::filesystem::path backup =
      file_path.parent_path() / (FileNameFromPath(path, 0) + ".bak");
  if (const std::optional<std::string> repaired = OfferLineEndRepair(
          file_path, *bytes, backup, "This file might have been corrupted", "scenario file"))
    return DatLines(path, SplitScenarioLines(*repaired));
  // Declined: the whole file reads as one line, as the program has always read it.
  return DatLines(path, SplitAtCarriageReturns(*bytes));
}

std::string FailureMessage(const std::string& description, const DatLines* file) {
  std::string message = "'" + description + "' in ReadDatFile";
  // The place is added only once a line has been read; a file that could not be opened has no line
  // to quote.
  if (file != nullptr && file->LastLineNumber() > 0)
    message += "\n" + file->Path() + " line " + std::to_string(file->LastLineNumber()) + ": " +
               TrimBlanks(file->LastLine());
  return message;
}

// A first line that does not begin with "SY" marks the VOR form; otherwise the first word of the
// second line names the navaid. This uses up one or two lines, so the caller has to rewind.
void RecogniseForm(ReaderRun& run, DatLines& file, std::string& strFile) {
  ScenarioRecord& scenario = run.state.udtScenario;
  std::string line = file.Next();
  if (!BeginsWith(line, "SY")) {
    scenario.NavaidType = kNavaidVor;
    run.state.strCurrentDatFile.clear();
    PanelInitVOR(0);
    run.Box(Box::NavaidType, "VOR");
  } else {
    line = file.Next();
    run.InitialiseNavaidFromWord(LowerCase1252(Item(line, 1)));
  }
  run.RestoreCurrentFile(strFile);
  run.out.grid_header_kind = scenario.NavaidType;
}

} // namespace

DatReadOutcome ReadDatFileRecords(SharedState& state, std::string& strFile,
                                  const DatReaderContext& context) {
  DatReadOutcome out;
  ReaderRun run{state, out, context, strFile};
  const std::string path = state.strCurrentDatFile;
  // Declared outside the try block so that the error path can still name the last line read.
  std::optional<DatLines> file;
  std::string failure;
  try {
    if (context.GetLELandLDU)
      context.GetLELandLDU();
    RunSettings& run_settings = state.udtRunSettings;
    run_settings.dblFeetPerUnit = FeetPerDisplayUnit(run_settings.bytDistUnits).value_or(0);
    run_settings.dblSpeedToFtPerSec =
        SpeedToBaseSpeed(run_settings.bytDistUnits, run_settings.bytSpeedUnits);
    // Cleared before each reading, because the ILS reader sets it only when it meets a "PS" block.
    state.udtIterSettings.bytPlotParamsRead = 0;

    file.emplace(OpenScenario(path));
    RecogniseForm(run, *file, strFile);
    // The form readers expect the file from its first line; the ILS reader checks the "SY" line
    // again itself.
    file->Seek(0);
    switch (state.udtScenario.NavaidType) {
    case kNavaidLocalizer:
    case kNavaidGlideSlope:
    case kNavaidOffsetLocalizer:
      ReadIlsForm(run, *file);
      break;
    case kNavaidVor:
      ReadVorForm(run, *file);
      break;
    case kNavaidTacan:
      ReadTacanForm(run, *file);
      break;
    default:
      break;
    }
  } catch (const std::exception& error) {
    failure = FailureMessage(error.what(), file ? &*file : nullptr);
  }
  if (failure.empty())
    return out;

  ProgramError().Clear();
  out.failure = failure;
  strFile.clear();
  const uint8_t navaid = state.udtScenario.NavaidType;
  if (navaid == kNavaidVor || navaid == kNavaidTacan) {
    // Joining the empty last part leaves a separator at the end of the folder path.
    state.strScatDir = (std::filesystem::path(state.strAppPath) / "para" / "").string();
    out.reset_navaid_panel = true;
  }
  return out;
}

} // namespace tessaly
