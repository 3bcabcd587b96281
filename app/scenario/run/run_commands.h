// The Run menu, the run-and-flip key (F10) and Tools > View as the main window calls them.
// The run layer implements it (run_menu.cpp); the shell installs it.
#pragma once

#include "services/interface_slot.h"

class QWidget;

namespace tessaly {

enum class RunCommand {
  RunToFields,
  FieldsToCDI,
  RunFull,
  RunFullAndPlot,
  OpenPlot,
  ShowResultPlot,
  AllowableErrorPlot,
  RunValidation,
  ViewInputFile,
  ViewOutputFile,
  ViewIterationList,
  ViewOther,
  IterateRunToFields,
  IterativeFieldsToCDI,
  IterateRunFull,
  IterateRunGetResults,
  IterateRunStudyPlot,
  GetIterativeResults,
  RunAndFlip, // Run > "Run and Flip(Test)" and the F10 key
};

class RunCommands {
public:
  virtual ~RunCommands() = default;

  virtual void Run(QWidget& main, RunCommand command) = 0;
};

inline InterfaceSlot<RunCommands> TheRunCommands{"run commands"};

} // namespace tessaly
