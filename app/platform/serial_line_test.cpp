#include "platform/serial_line.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>
#include <termios.h>

#include "platform/pseudo_terminal_test_support.h"

namespace platform {
namespace {

// The pair passes bytes through the kernel: give them a moment.
void Settle() { std::this_thread::sleep_for(std::chrono::milliseconds(30)); }

TEST(SerialLineTest, TheTabletsSettings) {
  // Flags left over from whatever used the port before: all replaced.
  termios settings{};
  settings.c_cflag = CS8 | CSTOPB | CRTSCTS;
  settings.c_iflag = IXON | ICRNL;
  settings.c_lflag = ICANON | ECHO;
  cfsetospeed(&settings, B115200);
  cfsetispeed(&settings, B115200);
  ApplyTabletSettings(settings);
  EXPECT_EQ(cfgetospeed(&settings), static_cast<speed_t>(B9600));
  EXPECT_EQ(cfgetispeed(&settings), static_cast<speed_t>(B9600));
  EXPECT_EQ(settings.c_cflag & CSIZE, static_cast<tcflag_t>(CS7));
  EXPECT_TRUE(settings.c_cflag & PARENB);
  EXPECT_TRUE(settings.c_cflag & PARODD);
  EXPECT_FALSE(settings.c_cflag & CSTOPB);
  EXPECT_FALSE(settings.c_cflag & CRTSCTS);
  EXPECT_FALSE(settings.c_iflag & (IXON | ICRNL));
  EXPECT_FALSE(settings.c_lflag & (ICANON | ECHO)) << "characters pass as they come";
  EXPECT_EQ(settings.c_cc[VMIN], 0);
  EXPECT_EQ(settings.c_cc[VTIME], 0);
}

// The pseudo-terminal keeps 8 bits without parity whatever it is told, so the settings
// are checked above and only the bytes here.
TEST(SerialLineTest, PassesBytesBothWaysAndNeverWaits) {
  testing::PseudoTerminal tablet;
  SerialLine line;
  ASSERT_TRUE(line.Open(tablet.Device()));

  EXPECT_EQ(line.Waiting(), 0);
  EXPECT_EQ(line.Read(20), "") << "a read never waits";
  ASSERT_TRUE(line.Write("\x1b"
                         "C2\r"));
  Settle();
  EXPECT_EQ(tablet.Take(), "\x1b"
                           "C2\r");
  tablet.Send("+01234,+05678,02,1\r\n");
  Settle();
  EXPECT_EQ(line.Waiting(), 20);
  EXPECT_EQ(line.Read(1), "+");
  EXPECT_EQ(line.Read(100), "01234,+05678,02,1\r\n");
  EXPECT_EQ(line.Waiting(), 0);

  line.Close();
  EXPECT_FALSE(line.IsOpen());
  EXPECT_FALSE(line.Write("x"));
  EXPECT_EQ(line.Waiting(), -1);
  EXPECT_EQ(line.Read(5), "");
}

TEST(SerialLineTest, SomethingThatIsNoTerminalDoesNotOpen) {
  SerialLine line;
  for (const char* path : {"", "/nonexistent/ttyS9", "/dev/null"}) {
    EXPECT_FALSE(line.Open(path)) << path;
    EXPECT_FALSE(line.IsOpen()) << path;
  }
}

} // namespace
} // namespace platform
