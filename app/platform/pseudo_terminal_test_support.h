// A pseudo-terminal pair for the tests of the serial line: the program opens the device
// side as its port, the test reads and writes the other side as the device would.
#pragma once

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

namespace platform::testing {

class PseudoTerminal {
public:
  PseudoTerminal() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0)
      device_ = ptsname(master_);
    // Until the program opens its side, reading this side fails; it must never block.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    EXPECT_FALSE(device_.empty()) << "no pseudo-terminal";
  }
  ~PseudoTerminal() {
    if (master_ >= 0)
      close(master_);
  }
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  const std::string& Device() const { return device_; }
  int Master() const { return master_; }

  // What the program sent so far and not yet taken.
  std::string Take() {
    std::string taken;
    char buffer[256];
    for (;;) {
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0)
        return taken;
      taken.append(buffer, static_cast<std::size_t>(n));
    }
  }
  void Send(const std::string& bytes) {
    EXPECT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

private:
  int master_ = -1;
  std::string device_;
};

} // namespace platform::testing
