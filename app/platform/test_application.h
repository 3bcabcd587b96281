// Test support: the one Qt application that widget tests need.
#pragma once

#include <QApplication>

namespace platform::testing {

// Creates the application on first use and never destroys it: Qt tears its input devices
// down too late for a static application object once a test has sent key or mouse events.
inline void EnsureApplication() {
  if (QApplication::instance() == nullptr) {
    static int argc = 1;
    static char name[] = "tessaly_test";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
  }
}

} // namespace platform::testing
