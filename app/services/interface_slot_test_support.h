// Tests put a stand-in, or the real implementation, into an area's interface slot. The
// slots are the program's, shared by every test of a test program: what a test installs
// must not reach the next test, where it could name a finished test's fixture.
#pragma once

#include "services/interface_slot.h"

namespace tessaly::testing {

// What the slot holds now, put back when the object goes.
template <class Interface> class KeptSlot {
public:
  explicit KeptSlot(InterfaceSlot<Interface>& slot)
      : slot_(slot), kept_(slot.Installed() ? &slot() : nullptr) {}
  ~KeptSlot() { slot_.Install(kept_); }
  KeptSlot(const KeptSlot&) = delete;
  KeptSlot& operator=(const KeptSlot&) = delete;

private:
  InterfaceSlot<Interface>& slot_;
  Interface* kept_;
};

// Installs `implementation` for the life of the object and then puts back what the slot
// held before (an empty slot stays empty).
template <class Interface> class SlotInstall {
public:
  SlotInstall(InterfaceSlot<Interface>& slot, Interface* implementation) : kept_(slot) {
    slot.Install(implementation);
  }
  SlotInstall(InterfaceSlot<Interface>& slot, Interface& implementation)
      : SlotInstall(slot, &implementation) {}

private:
  KeptSlot<Interface> kept_;
};

} // namespace tessaly::testing
