#include "shell/subsystem_seams.h"

namespace tessaly {

SubsystemSeams& Seams() {
  static SubsystemSeams seams;
  return seams;
}

void ParameterPanelSeam(frmMain& main, PanelStep step) {
  if (Seams().ParameterPanel)
    Seams().ParameterPanel(main, step);
}

} // namespace tessaly
