// The scenario file writer: one call composes the whole scenario file of the scenario
// being edited for one case (a plain save, or one case of an iteration set with its
// steps) and replaces the old file only when the new one is complete. For the ILS kinds
// the file is at once the user's save file and the ILS library's input.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "scenario/files/capture_effect.h"
#include "scenario/files/composed_file.h"
#include "scenario/files/dat_writer_case.h"

namespace tessaly {

// Everything one write reads besides the files of the para and scatterer folders.
struct DatWriterInput {
  SharedState& shared;
  std::string array_type_text; // txtInData(2), the panel's array
  ClearancePanelTexts& panel;  // boxes 38 and 41 and lblScatDir, refreshed by the SY block
  std::filesystem::path program_folder;
  DatFileSteps steps;
  bool new_array_chosen = false; // the panel was filled for a new array
  bool validate_loaded = false;
  // Shows a capture-effect notice on frmMessage while the SY block is composed.
  std::function<void(const std::string&)> show_capture_effect_message;
  std::vector<ScatGridRow> scatter_rows; // grid rows 1, 2, ...
  // Asks whether an iteration case with dynamic scatterers but no track file goes on
  // without them; true for Yes.
  std::function<bool()> continue_without_track;
  bool abandoned_by_user = false; // set when that question was answered No
  uint8_t signal_unit = 1;        // VOR and TACAN plots: 1 dB (optUnits(1)), 2 relative
  // VOR: the segment numbers (from 1) of the flight list's selected entries.
  std::vector<uint8_t> chosen_segments;
};

// The message of a scenario file that could not be replaced: the access error, then the
// file and the system's reason (read-only, no space left on the device, ...).
std::string ScenarioAccessFailureMessage(const std::filesystem::path& path,
                                         const std::string& reason);

// Feet per display length unit for `bytDistUnits` (0 feet, 1 metres, 2 nautical miles).
// The metre factor has the eleven decimals the scenario files are written with.
double ScenarioFeetPerUnit(uint8_t bytDistUnits);

// The array of the case: `strItArray` without one quote at each end when given, else the
// panel's array; trimmed.
std::string CaseArrayName(const DatWriterInput& input);

// The whole file for the scenario's navaid kind; stores the length factor into
// `dblFeetPerUnit` first.
ComposedFile ComposeScenarioFile(DatWriterInput& input);

// Composes the file and replaces `strdatFile` with it; a VOR or TACAN scenario's plot
// settings then replace its plot-parameter file. Any failure leaves the old file byte for
// byte, sets `bytErrorFlag` to 1 and shows why in a message box; returns whether the file
// was written.
bool WriteDatFile(const std::filesystem::path& strdatFile, DatWriterInput& input);

} // namespace tessaly
