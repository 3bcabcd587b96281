// One place where an area's interface is installed at start-up and found by the areas that
// call it. The areas are built apart and joined by the shell; a call into an interface that
// nobody installed is a wiring fault of the program, so it fails at once and names the
// interface instead of doing nothing.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tessaly {

class MissingInterface : public std::logic_error {
public:
  explicit MissingInterface(const std::string& name)
      : std::logic_error("The program's " + name + " is not connected") {}
};

namespace interface_registry {
// Every slot of the program registers its name and a test of whether it holds an interface.
void Register(const char* name, std::function<bool()> installed);
} // namespace interface_registry

// The names of the slots that hold no interface, in the order they were registered.
std::vector<std::string> MissingInterfaces();

// The slot of one interface. Declare it once, in the header of the area that implements the
// interface, as an inline variable: `inline InterfaceSlot<PlanView> ThePlanView{"plan view"};`
// The shell installs every slot at start-up.
template <class Interface> class InterfaceSlot {
public:
  explicit InterfaceSlot(const char* name) : name_(name) {
    interface_registry::Register(name, [this] { return Installed(); });
  }
  InterfaceSlot(const InterfaceSlot&) = delete;
  InterfaceSlot& operator=(const InterfaceSlot&) = delete;

  // `implementation` must outlive every call; nullptr empties the slot again.
  void Install(Interface* implementation) { implementation_ = implementation; }
  bool Installed() const { return implementation_ != nullptr; }

  Interface& operator()() const {
    if (implementation_ == nullptr)
      throw MissingInterface(name_);
    return *implementation_;
  }

private:
  const char* name_;
  Interface* implementation_ = nullptr;
};

} // namespace tessaly
