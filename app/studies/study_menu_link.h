// The main window's Run menu entries that start work on a study already on disk: Run >
// Iterative Analysis > "Run Study" and Run > "Run Iteration File". The studies answer them
// through the slot below, which the shell fills at start-up.
#pragma once

#include "services/interface_slot.h"

class QWidget;

namespace tessaly {

class StudyMenuCommands {
public:
  virtual ~StudyMenuCommands() = default;
  // The results window on the list beside the current scenario, or on the previous list
  // when there is none.
  virtual void RunStudy(QWidget& main) = 0;
  // Runs the list beside the current scenario from a case the user names, then shows the
  // results window; the scenario path stays as it was.
  virtual void RunIterationFile(QWidget& main) = 0;
};

inline InterfaceSlot<StudyMenuCommands> TheStudyMenuCommands{"study menu commands"};

} // namespace tessaly
