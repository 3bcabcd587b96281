// The parameter panel's controls whose clicks belong to subsystems that join the program
// later: run control's iteration check boxes, the choice lists behind the drop arrows, the
// array, element and flight editors, the course-width calculator and the scatterer table
// buttons. Each owner installs its hook; until then a click does nothing.
#pragma once

#include <functional>

namespace tessaly {

class frmMain;

struct PanelNeighbourLinks {
  std::function<void(frmMain&, int index)> chkIterate_Click;             // run control
  std::function<void(frmMain&, int index, int key)> chkIterate_KeyDown;  // run control
  std::function<void(frmMain&)> cmdMoreIt_Click;                         // run control
  std::function<void(frmMain&, int field)> OpenChoiceList;               // imgDropList(field)
  std::function<void(frmMain&)> imgArrayType_Click;                      // array editor
  std::function<void(frmMain&)> imgElementType_Click;                    // element editor
  std::function<void(frmMain&)> imgFlightType_Click;                     // flight dialogs
  std::function<void(frmMain&)> cmdCalcWidth_Click;                      // course-width calculator
  std::function<void(frmMain&, const char* button)> ScatterButton_Click; // Sys Flip, Move TH...
  // The window's key preview: every character typed anywhere in it, before its control
  // gets it (the control still does).
  std::function<void(frmMain&, int key_ascii)> Form_KeyPress; // editor launchers
  std::function<void(frmMain&)> mnuUnits_Click;               // Parameters > Units
  std::function<void(frmMain&)> mnuOtherParams_Click;         // Parameters > Other
};

PanelNeighbourLinks& PanelNeighbours();

} // namespace tessaly
