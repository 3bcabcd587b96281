/*
 * Gathers box and table writes in the outcome record, dropping them during validation unless a
 * cell is marked to be kept. The navaid initialisers differ: they call the panel directly,
 * whatever the validation flag, and leave the current path empty until RestoreCurrentFile runs.
 */
#include "scenario/files/dat_reader_run.h"

#include <utility>

#include "common/number_text.h"
#include "common/run_time_error.h"
#include "panel/panel_link.h"

namespace tessaly {

// The parameter type is qualified because the method's own name hides the type inside the struct.
void ReaderRun::Box(tessaly::Box box, std::string text) {
  if (!context.validation_loaded)
    out.boxes.push_back({box, std::move(text)});
}

void ReaderRun::Disable(tessaly::Box box) {
  if (!context.validation_loaded)
    out.disabled_boxes.push_back(box);
}

void ReaderRun::Cell(int row, int col, std::string text, bool always) {
  if (always || !context.validation_loaded)
    out.cells.push_back({row, col, std::move(text)});
}

void ReaderRun::InitialiseNavaidFromWord(const std::string& word_lower_case) {
  ScenarioRecord& scenario = state.udtScenario;
  if (word_lower_case == "loc") {
    scenario.NavaidType = kNavaidLocalizer;
    state.strCurrentDatFile.clear();
    PanelInitLocalizer(0, 0);
    Box(tessaly::Box::NavaidType, "Localizer");
  } else if (word_lower_case == "gs") {
    scenario.NavaidType = kNavaidGlideSlope;
    state.strCurrentDatFile.clear();
    PanelInitGlideslope(0);
  } else if (word_lower_case == "tcn") {
    scenario.NavaidType = kNavaidTacan;
    state.strCurrentDatFile.clear();
    PanelInitTACAN();
  }
}

void ReaderRun::RestoreCurrentFile(std::string& strFile) {
  // Without a saved path, both the shared path and the caller's string stay as they are.
  if (file_copy.empty())
    return;
  state.strCurrentDatFile = file_copy;
  strFile = file_copy;
}

int ReaderRun::NextScatterRow(int& row) const {
  // Tested before the increment: 149 yields row 150, while 150 raises and leaves the caller's
  // counter unchanged.
  if (row >= kLastScatterRow)
    RaiseRunTimeError(kErrSubscriptOutOfRange);
  return ++row;
}

std::string TableNumber(double value) { return FormatWithPattern(value, "#####0.00"); }

} // namespace tessaly
