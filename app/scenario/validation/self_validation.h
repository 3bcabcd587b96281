// The self-validation as the Run menu starts it: the validation window, shown modally over
// the main window. It sets bytErrorFlag when the program has to end. The validation window
// implements it (frmValidate.cpp); the shell installs it.
#pragma once

#include "services/interface_slot.h"

namespace tessaly {

class SelfValidation {
public:
  virtual ~SelfValidation() = default;

  virtual void Show() = 0;
};

inline InterfaceSlot<SelfValidation> TheSelfValidation{"self-validation"};

} // namespace tessaly
