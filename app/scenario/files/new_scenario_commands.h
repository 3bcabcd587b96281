// What the main window and the parameter panel ask of the scenario files to start a scenario
// afresh: File > New and File > Switch to, the panel's "GS" button, and the first
// activation's reset and default glide-slope array files.
#pragma once

#include <cstdint>

#include "services/interface_slot.h"

namespace tessaly {

class NewScenarioCommands {
public:
  virtual ~NewScenarioCommands() = default;

  // `preserve_values` non-zero keeps the scenario record; `preserve_scatterers` non-zero
  // keeps the scatterer table. Each command that replaces the scenario first offers to save
  // the edits not yet saved, and does nothing when the user cancels.
  virtual void NewLocalizer(uint8_t preserve_values, uint8_t preserve_scatterers) = 0;
  virtual void NewGlideSlope(uint8_t preserve_values, uint8_t preserve_scatterers) = 0;
  virtual void NewVOR(uint8_t preserve_values) = 0;
  // Only a glide slope becomes a localizer and only a plain localizer a glide slope; the
  // scenario and the scatterers are kept.
  virtual void SwitchToLocalizer() = 0;
  virtual void SwitchToGlideSlope() = 0;
  // The main window's own scenario state after the shell has zeroed the records and paths.
  virtual void ResetScenario() = 0;
  // Writes the missing factory texts of the built-in glide-slope arrays.
  virtual void WriteDefaultGSArrayFiles() = 0;
};

inline InterfaceSlot<NewScenarioCommands> TheNewScenario{"new scenario commands"};

// The commands on the program's main window; the shell installs them.
NewScenarioCommands& MainWindowNewScenario();

} // namespace tessaly
