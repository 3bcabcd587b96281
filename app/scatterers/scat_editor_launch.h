// The main window's ways into the scatterer editor: the new-scatterer buttons, which open
// it in the mode of the navaid, and the hidden test button that fills it with a wind
// turbine from the preset generator.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "scatterers/scat_editor_launch_code.h"

namespace tessaly {

// The editor's table check and close-up view, and the preset generator, as their windows
// install them; until then each call does nothing and the check counts no rows.
struct ScatEditorNeighbourHooks {
  std::function<uint8_t()> CheckPlateScatterer;
  std::function<void(uint8_t count, uint8_t flag)> DrawCloseUp;
  // Lays the generator out for a wind turbine, writes the boxes and shows it modally.
  std::function<void(const std::vector<PresetBoxText>&)> ShowWindTurbinePreset;
};

ScatEditorNeighbourHooks& ScatEditorNeighbours();

// The leading complete rows of the editor's table.
uint8_t CheckEditorPlateRows();
// Redraws the editor's close-up view for the first `count` rows; 255 asks for all of it.
void DrawEditorCloseUp(uint8_t count, uint8_t flag);
void ShowWindTurbinePreset(const std::vector<PresetBoxText>& boxes);

// "New Plate", "New Wire", "New Cylinder": the panel is read, the mode goes into the
// mailbox, the editor opens modeless and the plan view is redrawn from the files.
void NewScatterer_Click(NewScatButton button);

// The hidden "Command1": the editor opens without a mode, the generator adds a wind
// turbine, and the editor's close-up shows the rows it holds.
void Command1_Click();

} // namespace tessaly
