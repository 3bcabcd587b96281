// The iteration check boxes and the "More" button of the parameter panel, which run control
// answers.
#pragma once

#include "services/interface_slot.h"

namespace tessaly {

class frmMain;

class IterationBoxLink {
public:
  virtual ~IterationBoxLink() = default;
  virtual void chkIterate_Click(frmMain& main, int index) = 0;
  virtual void chkIterate_KeyDown(frmMain& main, int index, int key_code) = 0;
  virtual void cmdMoreIt_Click(frmMain& main) = 0;
};

inline InterfaceSlot<IterationBoxLink> TheIterationBoxes{"iteration boxes"};

} // namespace tessaly
