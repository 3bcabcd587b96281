// What the parameter panel asks of the scenario files about a localizer array: whether it
// has a clearance block (the capture effect), and its clearance values for the traces.
#pragma once

#include <cstdint>
#include <string>

#include "services/interface_slot.h"

namespace tessaly {

class ArrayClearance {
public:
  virtual ~ArrayClearance() = default;

  // 1 when the array has a clearance block; while the panel is filling itself the array's
  // clearance values also become the panel's and the traces'.
  virtual uint8_t CheckCaptureEffect(const std::string& array_name) = 0;
  // Takes the clearance values of a localizer array file into the four traces.
  virtual void ReadLocArrayInfo(const std::string& array_name) = 0;
};

inline InterfaceSlot<ArrayClearance> TheArrayClearance{"array clearance check"};

// The check on the program's main window; the shell installs it.
ArrayClearance& MainWindowArrayClearance();

} // namespace tessaly
