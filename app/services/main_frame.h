// The main window as the areas see it: the frame that holds them. The shell implements it
// and installs it when the main window is made; an area never reaches into the window
// itself.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QString>

#include "services/interface_slot.h"

class QWidget;

namespace tessaly {

// The entries of the main window's menus that an area connects or switches on and off. The
// frame keeps its menu entries to itself: an area names the command, never the entry.
enum class MenuCommand {
  NewLocalizer,       // File > New > Localizer
  NewGlideSlope,      // File > New > GlideSlope
  NewVor,             // File > New > VOR
  SwitchToLocalizer,  // File > Switch to > Localizer
  SwitchToGlideSlope, // File > Switch to > Glide Slope
  PlotTitles,         // Parameters > Plot Titles / Parameters (F2)
  PullScatterers,     // Tools > Extract from Data File > Scatterers
  RunFull,            // Run > Run Full
  Plot,               // Run > Plot (F7)
  OpenPlot,           // Run > Open Plot
  IterateRunToFields, // Run > Iterative Analysis > Iterate / Run to Fields
};

class MainFrame {
public:
  virtual ~MainFrame() = default;

  // The window that dialogs are shown over and placed against.
  virtual QWidget& Window() = 0;
  // The program folder: para, scratch, Data, Validation and the settings files.
  virtual const std::filesystem::path& ProgramFolder() const = 0;
  // Writes the program's own settings (Other.ini) to the program folder; a failure is shown.
  virtual void WriteOtherINI() = 0;

  // A disabled entry is greyed and cannot be chosen.
  virtual void EnableCommand(MenuCommand command, bool enabled) = 0;
  virtual bool CommandEnabled(MenuCommand command) const = 0;
  // `handler` runs each time the user chooses the entry, for as long as the window lives.
  virtual void ConnectCommand(MenuCommand command, std::function<void()> handler) = 0;

  // The scenario paths under the File menu, newest first (Windows-1252 bytes).
  virtual void ShowRecentScenarios(const std::vector<std::string>& recent_files) = 0;
  // The path of the current scenario file, as the window shows it above the panel
  // (Windows-1252 bytes); empty for a scenario not yet saved.
  virtual void ShowScenarioPath(const std::string& path) = 0;
  virtual QString ScenarioPathShown() const = 0;
};

inline InterfaceSlot<MainFrame> TheMainFrame{"main window frame"};

} // namespace tessaly
