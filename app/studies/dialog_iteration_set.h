// The study the Scatterer Iteration dialog writes from its case table: one scenario file per
// table row, facility type and listed scatterer, and the dialog form of the iteration list
// that names them. Formed whole before anything is written, so a refused study costs the
// user nothing already on disk.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "scenario/files/dat_writer_case.h"
#include "services/grid_calculator.h"

namespace tessaly {

struct DialogIterationInput {
  int16_t options = 0;                 // intItOptions
  std::vector<int16_t> facility_types; // catalogue numbers of the chosen types
  int scat_count = 0;                  // bytItScatCount
  std::string delimiter;               // strSecondaryDelimiter as stored
  uint8_t navaid_type = 0;
  uint8_t array_code = 0;
  uint8_t run_type = 0;
  double feet_per_unit = 1;
  const NameCatalogue* loc_arrays = nullptr;
  const NameCatalogue* gs_arrays = nullptr;
  std::string study_file;  // the scenario file chosen in the Save dialog
  std::string list_folder; // the folder of the current scenario file, the list goes there
  std::string case_folder; // where the case files go, with its trailing "/"
  std::string use_text;    // the main window's scatterer rows box: "all" or row numbers
  std::optional<std::string> scat_list; // the bytes of ScatList.tmp
};

struct DialogIterationCase {
  std::string path;
  DatFileSteps steps;
};

struct DialogIterationSet {
  std::string refusal; // what stopped it; empty when the set was formed
  std::string list_path;
  std::vector<std::string> list_lines;
  std::vector<DialogIterationCase> cases;
};

// The scatterer rows of the main table that get the changes (entries 1 to 100), or why the
// text names none.
std::optional<std::vector<uint8_t>>
ScattererRowFlags(const std::string& text, const std::string& delimiter, std::string& refusal);

// The base of case n: cut by n's digits and the underscore when base, "_" and n would pass
// eight characters and the base is longer than what it loses.
std::string DialogCaseBase(const std::string& base, int32_t number);

DialogIterationSet FormDialogIterationSet(const GridCellAccess& grid,
                                          const DialogIterationInput& input);

} // namespace tessaly
