/*
 * Walks through a saved scenario file with one cursor, recognises records by their two-letter
 * start and stores their values straight into the shared state. Each record's handler takes its
 * further lines from that same cursor, so the number of lines it consumes decides where the main
 * loop goes on. Lines that start no known record are passed over. get_data checks that the files
 * exist before it starts the reading.
 */
#include "scenario/files/sim_params.h"

#include <exception>
#include <filesystem>
#include <optional>

#include "common/file_resolver.h"
#include "common/number_text.h"
#include "common/paths.h"
#include "common/platform_hooks.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/units.h"
#include "scenario/files/array_definition.h"
#include "scenario/files/dat_reader_folder.h"
#include "scenario/files/plot_params_block.h"
#include "scenario/files/sim_params_file.h"
#include "scenario/postprocess/carrier_wave_numbers.h"

namespace tessaly {
namespace {

// Takes two lines. Only the first letter of an item counts, in either case: a first item starting
// with L means localizer and depth 0.2, and anything else is taken as a glide slope with 0.4.
void ReadSystemRecord(ScenarioFileCursor& file, ScenarioRecord& scenario) {
  std::string system_line = file.ReadLine();
  const bool localizer = UpperCase1252(Item(system_line, 1).substr(0, 1)) == "L";
  scenario.NavaidType = localizer ? kNavaidLocalizer : kNavaidGlideSlope;
  scenario.ModDepth = localizer ? 0.2 : 0.4;
  const bool two_frequency = UpperCase1252(Item(system_line, 2).substr(0, 1)) == "C";

  std::string frequency_line = file.ReadLine();
  scenario.NavaidFrequencyMHz = static_cast<float>(ReadScenarioItem(Item(frequency_line, 1)));
  std::optional<double> separation_khz;
  // Without a second item starting with C the separation stays empty, which is how the wave number
  // step learns that there is one carrier only.
  if (two_frequency)
    separation_khz = ReadScenarioItem(Item(frequency_line, 2));
  SetCarrierWaveNumbers(scenario, separation_khz);
}

void ReadFlightProfile(ScenarioFileCursor& file, SharedState& state) {
  std::string pattern_line = file.ReadLine();
  const std::string pattern = UpperCase1252(TrimBlanks(pattern_line).substr(0, 1));
  const std::string course_word = UpperCase1252(Item(pattern_line, 4).substr(0, 1));
  if (pattern != "U" && course_word == "B")
    state.udtRunSettings.bytCourseSide = 1;
  std::string origin_line = file.ReadLine();
  // The factor must already be in the scenario record when this record is reached; with a factor
  // of 0.5 an offset of 100 is stored as 50.
  const double unit_factor = state.udtScenario.LengthUnitFactor;
  state.udtRunSettings.dblUserFlightXOffset = ReadScenarioItem(Item(origin_line, 2)) * unit_factor;
  state.udtRunSettings.dblUserFlightYOffset = ReadScenarioItem(Item(origin_line, 3)) * unit_factor;
}

void ReadPlotBlock(ScenarioFileCursor& file, SharedState& state) {
  BlockCursor block{file.Lines(), file.Position()};
  ReadPlotParamsBlockAlt(block, state.udtPlotSettings);
  // The block was read through a cursor of its own, so the file's position is moved past it;
  // otherwise the main loop would scan the block's lines again as records.
  file.Rewind(block.next);
  state.udtIterSettings.bytPlotParamsRead = 1;
}

// After "EN": the scatterer folder, then the plot block when it follows at once.
void ReadAfterEnd(ScenarioFileCursor& file, SharedState& state, const std::string& path) {
  if (file.AtEnd())
    return;
  const std::string line = file.ReadLine();
  if (StartsWithRecord(line, "SD")) {
    // A bare "SD" falls back to the program's para folder. With three or more characters, even
    // blanks, the trimmed rest is resolved against the scenario's path.
    state.strScatDir = line.size() < 3
                           ? state.strAppPath + "/para"
                           : ScatterFolderBesideScenario(TrimBlanks(line.substr(2)), path);
  }
  if (file.AtEnd())
    return;
  if (StartsWithRecord(file.ReadLine(), "PS"))
    ReadPlotBlock(file, state);
}

void ReadRecords(ScenarioFileCursor& file, SharedState& state, const std::string& path) {
  ScenarioRecord& scenario = state.udtScenario;
  while (!file.AtEnd()) {
    const std::string line = file.ReadLine();
    if (StartsWithRecord(line, "SY")) {
      ReadSystemRecord(file, scenario);
    } else if (StartsWithRecord(line, "CO")) {
      // The flag goes up before the definition is read, so it stays 1 if define_array throws.
      scenario.CourseArrayDefined = 1;
      define_array(state, 0, "", &file);
    } else if (StartsWithRecord(line, "CL")) {
      scenario.ClearanceArrayDefined = 1;
      define_array(state, 1, "", &file);
    } else if (StartsWithRecord(line, "FP")) {
      ReadFlightProfile(file, state);
    } else if (StartsWithRecord(line, "PS")) {
      ReadPlotBlock(file, state);
    } else if (StartsWithRecord(line, "EN")) {
      ReadAfterEnd(file, state, path);
      // Ends the scan even when lines remain, so record names further down have no effect.
      return;
    }
  }
}

} // namespace

void rd_sim_params(SharedState& state, const std::string& strPath) {
  // Relies on the order of the navaid codes, and tests the kind already in memory, not the one in
  // the file.
  if (state.udtScenario.NavaidType >= kNavaidVor)
    return;
  std::error_code ignored;
  if (strPath.empty() || !std::filesystem::is_regular_file(strPath, ignored))
    return;
  std::optional<ScenarioFileCursor> file = ScenarioFileCursor::Open(strPath);
  if (!file) {
    ShowPlatformMessageBox("'Permission denied' in rd_sim_params");
    return;
  }
  // ReadRecords only ever raises these flags, so an array of the scenario read before would still
  // count as defined without this reset.
  state.udtScenario.CourseArrayDefined = 0;
  state.udtScenario.ClearanceArrayDefined = 0;
  try {
    ReadRecords(*file, state, strPath);
  } catch (const std::exception& failure) {
    ProgramError().Clear();
    ShowPlatformMessageBox("'" + std::string(failure.what()) + "' in rd_sim_params");
  }
}

uint8_t get_data(SharedState& state) {
  const std::string& path = state.strCurrentDatFile;
  if (path.empty())
    return 1;
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(path, ignored))
    return 2;
  // For a scenario saved as case1.dat this looks for case1.fld in the scratch folder.
  const std::string field_file = FileNameFromPath(path, 0) + ".fld";
  const std::filesystem::path scratch = ResolveInFolder(state.strAppPath, "scratch");
  if (!std::filesystem::is_regular_file(ResolveInFolder(scratch, field_file), ignored))
    return 3;
  rd_sim_params(state, path);
  // Zero says that the checks passed; rd_sim_params reports a failed reading to the user itself
  // and returns nothing.
  return 0;
}

} // namespace tessaly
