// The navaid area's editors as the parameter panel and the placement dialog open them: the
// localizer placement, the array file editors of the ILS and TACAN kinds and the element
// pattern editor. Each is modal over the main window.
#pragma once

#include <string>

#include "services/interface_slot.h"

namespace tessaly {

class NavaidEditors {
public:
  virtual ~NavaidEditors() = default;
  // The localizer placement dialog, with its corner on the panel's element box.
  virtual void ShowLocalizerPlacement() = 0;
  // The course and clearance array editor on the array `array_name` (the glide-slope
  // launcher and the localizer placement dialog open it).
  virtual void ShowArrayFileEditor(const std::string& array_name) = 0;
  virtual void ShowTacanArrayEditor() = 0;
  // The element pattern editor on the element `name`.
  virtual void ShowElementEditor(const std::string& name) = 0;
};

inline InterfaceSlot<NavaidEditors> TheNavaidEditors{"array and element editors"};

// The editors of the program's main window.
NavaidEditors& MainWindowNavaidEditors();

} // namespace tessaly
