// The scenario files as the main window and the other areas call them: the File menu's
// commands, the re-open after another area changed the files, and the save question when
// the window closes. The file layer implements it (file_menu.cpp); the shell installs it.
#pragma once

#include <string>

#include "services/interface_slot.h"

class QWidget;

namespace tessaly {

enum class ScenarioStep {
  GoOpenFile, // re-open the current scenario (start-up, after the scatterers were pulled)
  OpenFile,   // open the path (start-up)
  Open,       // File > Open
  OpenRecent, // a recent entry of the File menu
  Save,       // File > Save
  SaveIterative,
  ExtractArray, // Tools > Extract from Data File > Array
  ObstacleKml,  // the LOC button
};

class ScenarioFiles {
public:
  virtual ~ScenarioFiles() = default;

  // `path` is read by OpenFile and OpenRecent only.
  virtual void Run(QWidget& main, ScenarioStep step, const std::string& path) = 0;
  // Asked when the main window closes; false keeps it open.
  virtual bool QueryUnload(QWidget& main) = 0;
};

inline InterfaceSlot<ScenarioFiles> TheScenarioFiles{"scenario files"};

} // namespace tessaly
