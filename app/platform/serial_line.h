// One open serial line of the digitizer tablet: 9600 baud, odd parity, 7 data bits, 1 stop
// bit, request to send on, reads that never wait. Plain termios, so it works on a real port
// and on the pseudo-terminal that plays the tablet in tests.
#pragma once

#include <cstddef>
#include <string>

struct termios;

namespace platform {

// The tablet's line settings over what the device reported: 9600 baud, odd parity, 7 data
// bits, 1 stop bit, raw characters, no flow control, reads that return at once.
void ApplyTabletSettings(termios& settings);

class SerialLine {
public:
  SerialLine() = default;
  ~SerialLine();
  SerialLine(const SerialLine&) = delete;
  SerialLine& operator=(const SerialLine&) = delete;

  // Opens the device with the tablet's settings; false (and closed) when it is no terminal
  // or cannot be opened or set.
  bool Open(const std::string& device_path);
  void Close();
  bool IsOpen() const { return fd_ >= 0; }
  // The descriptor, for a data-arrival notifier; -1 while closed.
  int Descriptor() const { return fd_; }

  // Writes all of `bytes`; false on a line failure or a closed line.
  bool Write(const std::string& bytes);
  // Up to `count` of the characters waiting, at once; "" when none wait or on failure.
  std::string Read(std::size_t count);
  // Characters received and not yet read; -1 on failure or a closed line.
  int Waiting() const;

private:
  int fd_ = -1;
};

} // namespace platform
