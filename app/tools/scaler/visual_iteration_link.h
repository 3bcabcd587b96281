// The visual iteration selection as the main window's Tools menu opens it.
#pragma once

#include "services/interface_slot.h"

namespace tessaly {

class VisualIterationLink {
public:
  virtual ~VisualIterationLink() = default;
  // Shows the window modeless and without an owner, loaded on first use; a window already
  // open comes forward as it is.
  virtual void ShowVisualIteration() = 0;
};

inline InterfaceSlot<VisualIterationLink> TheVisualIteration{"visual iteration selection"};

// Installs the window behind TheVisualIteration.
void InstallVisualIteration();

} // namespace tessaly
