// The iteration check boxes and the "More" button of the parameter panel, which run control
// answers.
#pragma once

#include "services/interface_slot.h"

class QWidget;

namespace tessaly {

class IterationBoxLink {
public:
  virtual ~IterationBoxLink() = default;
  virtual void chkIterate_Click(QWidget& main, int index) = 0;
  virtual void chkIterate_KeyDown(QWidget& main, int index, int key_code) = 0;
  virtual void cmdMoreIt_Click(QWidget& main) = 0;
};

inline InterfaceSlot<IterationBoxLink> TheIterationBoxes{"iteration boxes"};

} // namespace tessaly
