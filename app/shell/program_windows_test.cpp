#include "shell/program_windows.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "services/interface_slot.h"

namespace tessaly {
namespace {

// The areas call each other only through interfaces that the start-up installs; the frame
// is the one the main window installs as it is made.
TEST(ProgramWindows, TheStartUpInstallsEveryInterfaceButTheFrame) {
  InstallProgramWindows();
  EXPECT_EQ(MissingInterfaces(), std::vector<std::string>{"main window frame"});
}

} // namespace
} // namespace tessaly
