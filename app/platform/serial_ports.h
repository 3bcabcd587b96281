// The serial ports of the digitizer tablet. The program numbers its ports as COM1 to
// COM16; one table says which serial device each number stands for on this machine
// (COM1 to COM4 the built-in ports, COM5 to COM8 USB serial adapters, the rest unused).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace platform {

constexpr int kSerialPortCount = 16;
// Device path of COM1 at index 0; an empty path means the port number stands for nothing.
using SerialPortTable = std::array<std::string, kSerialPortCount>;

SerialPortTable DefaultSerialPortTable();

// The program's table, the default until someone changes it.
SerialPortTable& SerialPorts();

// The device of port 1 to 16; "" for any other number or an unused port.
std::string SerialDevicePath(int port, const SerialPortTable& table = SerialPorts());

// The device opened for reading and writing without becoming the controlling terminal and
// without waiting for carrier; -1 when it does not open or is no terminal.
int OpenTerminalDevice(const std::string& device_path);

// True when the device opens as a terminal for reading and writing; it is closed again.
bool SerialDeviceOpens(const std::string& device_path);

// The ports that open: 2^(n-1) for each present port n (port 1 gives 1, port 16 gives
// 32768). Each port is tried on its own; no failure leaves the probe.
uint16_t ProbeCommPorts(const SerialPortTable& table = SerialPorts());

} // namespace platform
