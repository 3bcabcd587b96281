#include "critical_area/frmCritPlotParams.h"
#include "critical_area/frmPlotter.h"
#include "platform/modal.h"

namespace tessaly {

void frmPlotter::ShowParametersDialog() {
  CritPlotParamsHost host;
  host.Last = &Last;
  host.FormSwitch = [this] { return FormSwitch; };
  host.SetupForm = [this] { SetupForm(); };
  host.AddCAParamsToCASFile = [this] { AddCAParamsToCASFile(); };
  // A fresh dialog each time: it is filled from the settings alone, so the close box
  // leaves nothing behind.
  frmCritPlotParams dialog(std::move(host), this);
  platform::ShowModal(dialog);
}

} // namespace tessaly
