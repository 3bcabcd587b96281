// The main window as the areas see it: the frame that holds them. The shell implements it
// and installs it when the main window is made; an area never reaches into the window
// itself.
#pragma once

#include <filesystem>

#include "services/interface_slot.h"

class QWidget;

namespace tessaly {

class MainFrame {
public:
  virtual ~MainFrame() = default;

  // The window that dialogs are shown over and placed against.
  virtual QWidget& Window() = 0;
  // The program folder: para, scratch, Data, Validation and the settings files.
  virtual const std::filesystem::path& ProgramFolder() const = 0;
};

inline InterfaceSlot<MainFrame> TheMainFrame{"main window frame"};

} // namespace tessaly
