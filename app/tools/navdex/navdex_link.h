// What the main window asks of the facility lookup: Parameters > "Get Info From Navdex".
#pragma once

#include <chrono>
#include <string>

#include "services/interface_slot.h"

class QWidget;

namespace tessaly {

// The two services' hosts (scheme and host name, no trailing slash): settings of the program.
struct NavdexHosts {
  std::string datasheet; // the agency's datasheet service
  std::string airnav;    // the public aviation website's fix pages
};

class NavdexLookup {
public:
  virtual ~NavdexLookup() = default;
  // Shows the lookup modally over the main window; it loads afresh at every showing.
  virtual void ShowNavdexData(QWidget& owner, const NavdexHosts& hosts) = 0;
};

inline InterfaceSlot<NavdexLookup> TheNavdexLookup{"facility data lookup"};

// The lookup window; the shell installs it.
NavdexLookup& NavdexLookupWindow();

// How long one page may take before the lookup gives up (30 s; tests shorten it).
void SetNavdexPageTimeout(std::chrono::milliseconds timeout);

} // namespace tessaly
