// The program's side of the digitizer tablet link: command framing, the self-test, the
// point replies and the stream records, over any line that behaves like the serial port.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "tools/digitizer/ravelin_state.h"
#include "tools/digitizer/record_chain.h"

namespace tessaly {

// The serial line as the tablet steps use it. Failures of an open line are reported by
// the return values; the steps turn them into PortError.
class TabletLine {
public:
  virtual ~TabletLine() = default;
  // Opens port 1 to 8 (or beyond) with the tablet's settings; false when it cannot.
  virtual bool Open(int port) = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  virtual bool Write(const std::string& bytes) = 0;
  // Up to `count` waiting characters, at once.
  virtual std::string Read(std::size_t count) = 0;
  // Characters waiting; negative on a failure.
  virtual int Waiting() = 0;
};

// What the tablet steps need of the window they run in.
// The status line, the pass of events, the pause and the user's stop come with the chain's
// needs, since the chain runs in the same window after the tablet.
class TabletHost : public RecordChainHost {
public:
  // The stream's 2000 ms data timer.
  virtual void EnableDataTimer(bool on) = 0;
  // Drawing on the surface in tablet units: an event mark, a trace point, the corners.
  virtual void DrawEventMark(double x) = 0;
  virtual void PlotTracePoint(double x, double y) = 0;
  virtual void SetSurfaceCorners(double left, double top, double right, double bottom) = 0;
  virtual void ShowCornerHint(int corner) = 0; // 0..3, -1 hides all four
};

// A failed operation on the line: the digitizing or self-test ends with "Comm Port Error".
class PortError : public std::runtime_error {
public:
  PortError() : std::runtime_error("Comm Port Error") {}
};

// Escape before the letters and a carriage return after; the letters "\x11" (DC1) and
// "\x13" (DC3) go without the escape.
void SendTabletCommand(TabletLine& line, const std::string& letters);
inline const std::string kDC1 = "\x11";
inline const std::string kDC3 = "\x13";

// The self-test on port `port`: sets bytTabletReady and the status line; returns the
// caption of the digitize button ("Digitize" after a pass, "Connect" after a failure; ""
// after a port error, when the caption stays as it was).
std::string RunTabletSelfTest(TabletLine& line, TabletHost& host, RavelinState& state, int port);

// A point reply into x, y, button code and identifier. No comma: x = 9999999 and the rest
// kept; fields the reply lacks are 0.
void DecodeDigiOutput(const std::string& reply, double& x, double& y, double& button,
                      double& identifier);
// Waits for one 20-character point reply, letting the window's events run; "" with
// `cancelled` set when the user stopped the digitizing.
std::string WaitForPointReply(TabletLine& line, TabletHost& host, bool& cancelled);
void FlushInBuffer(TabletLine& line);
// A 17-character window of the stream: true and parts 1 to 4 (index 0 unused) filled when
// it is a record.
bool ParseStreamRecord(const std::string& window, std::array<std::string, 5>& parts);

} // namespace tessaly
