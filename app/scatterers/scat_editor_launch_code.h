// What the main window hands the scatterer editor: the mode text of its new-scatterer
// buttons, and the fixed wind-turbine case of its hidden test button.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessaly {

enum class NewScatButton { Plate, Wire, Cylinder };

// The editor's mode for a new scatterer: "VP", "VW", "VC" for VOR and TACAN; "IW" for a
// wire and "IP" for a plate or cylinder of the localizer and glide-slope kinds. The ILS
// plate is written rather than left out, so an older mailbox text ("VW", a file path)
// cannot open the editor in another mode or on a file.
std::string ScatEditorModeCode(uint8_t navaid_type, NewScatButton button);

// One box of the preset generator and the text written into it.
struct PresetBoxText {
  int box;
  std::string text;
  bool operator==(const PresetBoxText&) const = default;
};

// The wind-turbine case in feet: the generator's defaults, with box 0 at 334.5.
std::vector<PresetBoxText> WindTurbinePresetBoxes();

} // namespace tessaly
