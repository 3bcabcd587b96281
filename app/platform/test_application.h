// Test support: the one Qt application that widget tests need.
#pragma once

#include <QApplication>

#include "platform/application.h"

namespace platform::testing {

// Creates the program's application on first use and never destroys it: Qt tears its input
// devices down too late for a static application object once a test has sent key or mouse
// events. Events reach the windows as in the program, errors that escape a handler included.
inline void EnsureApplication() {
  if (QApplication::instance() == nullptr) {
    static int argc = 1;
    static char name[] = "tessaly_test";
    static char* argv[] = {name, nullptr};
    new platform::Application(argc, argv);
  }
}

} // namespace platform::testing
