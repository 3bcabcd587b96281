// Tests install their own implementation of an interface for a while: the slot holds it for
// the lifetime of the installer and then holds again what it held before.
#pragma once

#include "services/interface_slot.h"

namespace tessaly::testing {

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

template <class Interface> class ScopedInstall {
public:
  ScopedInstall(InterfaceSlot<Interface>& slot, Interface& implementation) : kept_(slot) {
    slot.Install(&implementation);
  }

private:
  KeptSlot<Interface> kept_;
};

} // namespace tessaly::testing
