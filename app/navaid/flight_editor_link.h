// The flight editors as the parameter panel opens them (its flight image and Ctrl+F).
#pragma once

#include "services/interface_slot.h"

namespace tessaly {

class FlightEditorLink {
public:
  virtual ~FlightEditorLink() = default;
  // The flight window of the navaid and the run type, shown modally.
  virtual void imgFlightType_Click() = 0;
};

inline InterfaceSlot<FlightEditorLink> TheFlightEditor{"flight editor"};

} // namespace tessaly
