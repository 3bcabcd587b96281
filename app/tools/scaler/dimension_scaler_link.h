// The dimension scaler as the main window's Tools menu and the scatterer editor's "Pull from
// image" open it.
#pragma once

#include <string_view>

#include "services/interface_slot.h"

namespace tessaly {

class DimensionScalerLink {
public:
  virtual ~DimensionScalerLink() = default;
  // Shows the dimension scaler modally. It works in pull mode when the mailbox holds the
  // pull command and the scatterer editor is on the screen; `editorTitle` is that editor's
  // title then (empty from the Tools menu).
  virtual void ShowDimensionScaler(std::string_view editorTitle) = 0;
};

inline InterfaceSlot<DimensionScalerLink> TheDimensionScaler{"dimension scaler"};

// Installs the window behind TheDimensionScaler.
void InstallDimensionScaler();

} // namespace tessaly
