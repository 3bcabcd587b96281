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
#include "scenario/capture_effect.h"
#include "scenario/composed_file.h"

namespace tessaly {

// The steps of one case. A plain save passes zeros and empty texts.
struct DatFileSteps {
  float dblItX = 0;            // scatterer X step, feet
  float dblItY = 0;            // scatterer Y step, feet
  double dblItHeight = 0;      // scatterer height step, feet
  double dblItT = 0;           // scatterer angle step, degrees
  float dblItFacX = 0;         // facility X step, display length unit
  float dblItFacY = 0;         // facility Y step, display length unit
  float dblItFacT = 0;         // facility rotation step, degrees
  uint8_t bytItFacType = 0;    // array catalogue number of the case; the array comes by name
  std::vector<uint8_t> bytUse; // per scatterer-table row (index 0 unused)
  std::string strScatterer;
  std::string strItArray;  // array name of the case, possibly in double quotes
  std::string strElemPair; // element key ("1U") or pair key ("P3") whose currents step
  double dblItFacAmp = 0;  // element current amplitude step, dB
  double dblItFacPhs = 0;  // element current phase step, degrees
  double dblItFacAntX = 0; // localizer element X step, feet
  uint8_t bytWritingIterative = 0;
};

// One row of the scatterer table `grdSelect` as cell texts: `cell[1]` the use flag "X",
// 2 the kind code, 3 the file base name, 4 the description, 5 to 7 the X, Y and Z offsets
// (display length unit), 8 the angle (degrees). `cell[0]` is not used.
struct ScatterTableRow {
  std::array<std::string, 9> cell;
};

// Everything one write reads besides the files of the para and scatterer folders.
struct DatWriterInput {
  SharedState& shared;
  std::string array_type_text; // txtInData(2), the panel's array
  ClearancePanelTexts& panel;  // boxes 38 and 41 and lblScatDir, refreshed by the SY block
  std::filesystem::path program_folder;
  DatFileSteps steps;
  bool new_array_chosen = false; // frmMain::bytPanelFill
  bool validate_loaded = false;
  // Shows a capture-effect notice on frmMessage while the SY block is composed.
  std::function<void(const std::string&)> show_capture_effect_message;
  std::vector<ScatterTableRow> scatter_rows; // grid rows 1, 2, ...
  // Asks whether an iteration case with dynamic scatterers but no track file goes on
  // without them; true for Yes.
  std::function<bool()> continue_without_track;
  bool abandoned_by_user = false; // set when that question was answered No
  uint8_t signal_unit = 1;        // VOR and TACAN plots: 1 dB (optUnits(1)), 2 relative
};

// A scenario file the user marked read-only (no write permission bit): it is not replaced,
// although its folder would let a new file take its name.
bool IsReadOnlyFile(const std::filesystem::path& path);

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
