// Reading a scenario file (.dat) back into the scenario being edited: the ILS command
// form, the VOR positional form and the TACAN command form. The reading fills the shared
// records and globals itself and returns what the main window shows of it (panel boxes,
// scatterer table cells, the scatterer folder label); the window glue writes those.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "panel/panel_boxes.h"
#include "scenario/files/dat_reader_lines.h"

namespace tessaly {

struct DatReaderContext {
  bool validation_loaded = false;     // frmValidate loaded: records only, no panel writes
  std::function<void()> GetLELandLDU; // rebuilds the array and element catalogues
};

struct BoxWrite {
  Box box = Box::NavaidType;
  std::string text;
};

struct GridCellWrite {
  int row = 0;
  int col = 0;
  std::string text;
};

struct DatReadOutcome {
  // Set once the form is recognised: the scatterer table takes the header of this kind
  // and its 151 rows before the cells below are written.
  std::optional<uint8_t> grid_header_kind;
  std::vector<BoxWrite> boxes; // in the order written
  std::vector<Box> disabled_boxes;
  std::vector<GridCellWrite> cells;
  std::optional<std::string> scat_dir_label;
  // The message of the error path; empty when the file was read.
  std::string failure;
  // The error path of a VOR or TACAN file resets that navaid's panel.
  bool reset_navaid_panel = false;
};

// Reads the file named by state.strCurrentDatFile. `strFile` is the caller's path
// variable: it names the plot-parameter file of VOR and TACAN scenarios and is emptied on
// the error path.
DatReadOutcome ReadDatFileRecords(SharedState& state, std::string& strFile,
                                  const DatReaderContext& context);

} // namespace tessaly
