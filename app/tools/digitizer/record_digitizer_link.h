// The recording digitizer as the main window's Tools menu opens it.
#pragma once

#include "services/interface_slot.h"

namespace tessaly {

class RecordDigitizerLink {
public:
  virtual ~RecordDigitizerLink() = default;
  // Tools > Record Digitizer: the digitizer window, loaded afresh and shown modally.
  virtual void mnuDigitizer_Click() = 0;
};

inline InterfaceSlot<RecordDigitizerLink> TheRecordDigitizer{"record digitizer"};

// The program's digitizer, for the shell to install.
RecordDigitizerLink& RecordDigitizerWindow();

} // namespace tessaly
