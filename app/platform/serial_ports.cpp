#include "platform/serial_ports.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace platform {

SerialPortTable DefaultSerialPortTable() {
  return {"/dev/ttyS0",   "/dev/ttyS1",   "/dev/ttyS2",   "/dev/ttyS3",
          "/dev/ttyUSB0", "/dev/ttyUSB1", "/dev/ttyUSB2", "/dev/ttyUSB3"};
}

SerialPortTable& SerialPorts() {
  static SerialPortTable table = DefaultSerialPortTable();
  return table;
}

std::string SerialDevicePath(int port, const SerialPortTable& table) {
  if (port < 1 || port > kSerialPortCount)
    return {};
  return table[static_cast<std::size_t>(port - 1)];
}

int OpenTerminalDevice(const std::string& device_path) {
  if (device_path.empty())
    return -1;
  // Non-blocking, so a port waiting for carrier does not hang; no controlling terminal, so
  // the tablet's line can never signal the program.
  const int fd = open(device_path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return -1;
  termios settings{};
  if (tcgetattr(fd, &settings) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

bool SerialDeviceOpens(const std::string& device_path) {
  const int fd = OpenTerminalDevice(device_path);
  if (fd < 0)
    return false;
  close(fd);
  return true;
}

uint16_t ProbeCommPorts(const SerialPortTable& table) {
  uint16_t mask = 0;
  for (int port = 1; port <= kSerialPortCount; ++port) {
    if (SerialDeviceOpens(SerialDevicePath(port, table)))
      mask = static_cast<uint16_t>(mask | (1u << (port - 1)));
  }
  return mask;
}

} // namespace platform
