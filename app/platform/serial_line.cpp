/*
 * Keeps one terminal descriptor from Open to Close and moves bytes through it. Open stores the
 * descriptor only after the settings are accepted, so fd_ is either a configured line or -1, and
 * on -1 the other calls return their failure values at once.
 */
#include "platform/serial_line.h"

#include "platform/serial_ports.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace platform {

void ApplyTabletSettings(termios& settings) {
  // This must come first: it sets 8 data bits and turns parity off, which the lines below replace.
  cfmakeraw(&settings);
  // The character size is a field of several bits, so it is cleared before CS7 is put in.
  settings.c_cflag &= ~static_cast<tcflag_t>(CSIZE | CSTOPB | CRTSCTS);
  settings.c_cflag |= CS7 | PARENB | PARODD | CREAD | CLOCAL;
  settings.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
  settings.c_cc[VMIN] = 0;
  settings.c_cc[VTIME] = 0;
  cfsetispeed(&settings, B9600);
  cfsetospeed(&settings, B9600);
}

SerialLine::~SerialLine() { Close(); }

bool SerialLine::Open(const std::string& device_path) {
  Close();
  const int fd = OpenTerminalDevice(device_path);
  if (fd < 0)
    return false;
  termios settings{};
  if (tcgetattr(fd, &settings) != 0) {
    close(fd);
    return false;
  }
  ApplyTabletSettings(settings);
  if (tcsetattr(fd, TCSANOW, &settings) != 0) {
    close(fd);
    return false;
  }
  // Request to send on; a pseudo-terminal has no modem lines, which is no failure.
  int rts = TIOCM_RTS;
  ioctl(fd, TIOCMBIS, &rts);
  fd_ = fd;
  return true;
}

void SerialLine::Close() {
  if (fd_ >= 0)
    close(fd_);
  fd_ = -1;
}

bool SerialLine::Write(const std::string& bytes) {
  if (fd_ < 0)
    return false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      // The output buffer is full; wait until it has been sent, then try the same bytes again.
      if (errno == EAGAIN) {
        tcdrain(fd_);
        continue;
      }
      return false;
    }
    // A write may take only part of the bytes; the next round starts behind them.
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::string SerialLine::Read(std::size_t count) {
  std::string text;
  if (fd_ < 0 || count == 0)
    return text;
  text.resize(count);
  ssize_t n = -1;
  do {
    n = read(fd_, text.data(), count);
  } while (n < 0 && errno == EINTR);
  // Cuts the buffer to what arrived: 5 bytes for a count of 20 leave 5 characters, and an error or
  // nothing waiting leaves none.
  text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  return text;
}

int SerialLine::Waiting() const {
  if (fd_ < 0)
    return -1;
  int count = 0;
  if (ioctl(fd_, FIONREAD, &count) != 0)
    return -1;
  return count;
}

} // namespace platform
