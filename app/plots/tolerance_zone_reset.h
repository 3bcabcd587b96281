// What a new flight type asks of the tolerance evaluation: no zone limits of the previous
// flight left over.
#pragma once

#include "services/interface_slot.h"

namespace tessaly {

class ToleranceZoneReset {
public:
  virtual ~ToleranceZoneReset() = default;

  virtual void ClearToleranceZoneLimits() = 0;
};

inline InterfaceSlot<ToleranceZoneReset> TheToleranceZoneReset{"tolerance zone reset"};

// The program's evaluation; the shell installs it.
ToleranceZoneReset& ProgramToleranceZoneReset();

} // namespace tessaly
