// The scenario writer as a save calls it. The writer is the scenario file writer
// (dat_writer_window.h); the save reaches it through this interface so that the run commands'
// tests can put a prepared scenario in its place.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "services/interface_slot.h"

class QWidget;

namespace tessaly {

class ScenarioWriter {
public:
  virtual ~ScenarioWriter() = default;

  // Writes the current scenario to the path as a plain save: every iteration step 0, the
  // scenario's array code, the use flags of the scatterer table rows (index 0 unused).
  // False when nothing was written; the writer has then told the user why.
  virtual bool Write(QWidget& main, const std::filesystem::path& strdatFile, uint8_t array_code,
                     const std::vector<uint8_t>& bytUse) = 0;
};

inline InterfaceSlot<ScenarioWriter> TheScenarioWriter{"scenario writer"};

} // namespace tessaly
