#include "platform/serial_ports.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace platform {
namespace {

// A pseudo-terminal pair plays a serial port: its slave side opens like a tty device.
class PseudoTerminal {
public:
  PseudoTerminal() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0)
      slave_path_ = ptsname(master_);
  }
  ~PseudoTerminal() {
    if (master_ >= 0)
      close(master_);
  }
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;
  const std::string& SlavePath() const { return slave_path_; }

private:
  int master_ = -1;
  std::string slave_path_;
};

TEST(ProbeCommPorts, SetsTheBitOfEveryPortThatOpens) {
  PseudoTerminal port2;
  PseudoTerminal port16;
  ASSERT_FALSE(port2.SlavePath().empty());
  ASSERT_FALSE(port16.SlavePath().empty());
  SerialPortTable table;
  table[0] = "/nonexistent/ttyS0";
  table[1] = port2.SlavePath();
  table[2] = "/dev/null"; // opens, but is no serial line
  table[15] = port16.SlavePath();
  EXPECT_EQ(ProbeCommPorts(table), 2 + 32768);
  EXPECT_EQ(ProbeCommPorts(SerialPortTable{}), 0);
}

TEST(SerialDevicePath, MapsPortNumbersThroughTheTable) {
  const SerialPortTable table = DefaultSerialPortTable();
  EXPECT_EQ(SerialDevicePath(1, table), "/dev/ttyS0");
  EXPECT_EQ(SerialDevicePath(5, table), "/dev/ttyUSB0");
  EXPECT_EQ(SerialDevicePath(8, table), "/dev/ttyUSB3");
  EXPECT_EQ(SerialDevicePath(9, table), "");
  EXPECT_EQ(SerialDevicePath(0, table), "");
  EXPECT_EQ(SerialDevicePath(17, table), "");
}

} // namespace
} // namespace platform
