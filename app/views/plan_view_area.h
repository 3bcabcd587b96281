// The plan view as the other areas and the main window call it: its frame with the plan's
// record, and the one redraw every change asks for.
#pragma once

#include "services/interface_slot.h"

namespace tessaly {

class PlanViewFrame;

class PlanView {
public:
  virtual ~PlanView() = default;

  // The picture, the AutoZoom controls and the record of the main window's plan.
  virtual PlanViewFrame& Frame() = 0;
  // Gathers the listed scatterers (when the outlines are stale), fits the window and draws
  // the plan; skipped while a run is busy or the scatterer file list is open.
  virtual void DrawAllCloseUp() = 0;
  // Remembers the picture's window as the view to go back to.
  virtual void StorePlotterScale() = 0;
  // The plan frame's own controls: AutoZoom switched, "Scat"/"Full" chosen, a glide step.
  virtual void AutoZoomClick() = 0;
  virtual void AutoZoomOptionClick() = 0;
  virtual void CameraTick() = 0;
  // The start-up has laid the scatterer table out: the 3-D switch, the joystick and the
  // buttons beside the picture join the window.
  virtual void JoinControls() = 0;
  // The main window's exit: the 3-D view's texture and off-screen target go.
  virtual void ReleaseOpenGL() = 0;
};

inline InterfaceSlot<PlanView> ThePlanView{"plan view"};

} // namespace tessaly
