/*
 * Frames the commands for the tablet and reads its answers, point replies and stream records
 * through TabletLine. The local helpers turn a failed write or a negative waiting count into
 * PortError; the self-test catches it here, while the other functions that use the line let it
 * pass to their caller. The two parsers touch no line and work on text already read.
 */
#include "tools/digitizer/tablet_protocol.h"

#include "common/number_text.h"
#include "common/text_basics.h"

namespace tessaly {
namespace {

void Send(TabletLine& line, const std::string& bytes) {
  if (!line.Write(bytes))
    throw PortError();
}

int WaitingOrThrow(TabletLine& line) {
  const int waiting = line.Waiting();
  if (waiting < 0)
    throw PortError();
  return waiting;
}

} // namespace

void SendTabletCommand(TabletLine& line, const std::string& letters) {
  if (letters == kDC1 || letters == kDC3)
    Send(line, letters + "\r");
  else
    Send(line, "\x1b" + letters + "\r");
}

std::string RunTabletSelfTest(TabletLine& line, TabletHost& host, RavelinState& state, int port) {
  try {
    if (port < 1 || !line.Open(port))
      throw PortError();
    host.ShowStatus("Configuring and testing tablet.. Please wait...");
    host.LetEventsRun();
    SendTabletCommand(line, "C2");
    SendTabletCommand(line, "Z");
    host.Pause(600);
    SendTabletCommand(line, "Q");
    SendTabletCommand(line, "T1");
    SendTabletCommand(line, kDC1);
    host.Pause(600);
    SendTabletCommand(line, "a");
    host.Pause(600);
    // Read gives no sign of failure, so the waiting count is asked first just to raise PortError
    // on a broken line.
    WaitingOrThrow(line);
    line.Read(20); // the tablet's own report, not used
    SendTabletCommand(line, "t");
    host.Pause(600);
    SendTabletCommand(line, "w");
    host.Pause(1000);
    WaitingOrThrow(line);
    std::string answer = line.Read(1);
    if (answer == "_" || answer == "W") {
      state.bytTabletReady = 1;
      host.ShowStatus("Tablet OK.. Idle");
      SendTabletCommand(line, kDC3);
      return "Digitize";
    }
    if (TrimBlanks(answer).empty())
      answer = "'Tablet not Found'";
    host.ShowStatus("Tablet Failed Self Test. Error code is " + answer);
    state.bytTabletReady = 0;
    line.Close();
    return "Connect";
  } catch (const PortError&) {
    host.ShowStatus("Comm Port Error");
    return {};
  }
}

void DecodeDigiOutput(const std::string& reply, double& x, double& y, double& button,
                      double& identifier) {
  if (reply.find(',') == std::string::npos) {
    x = 9999999;
    return;
  }
  double* outputs[] = {&x, &y, &button, &identifier};
  std::size_t start = 0;
  for (double* output : outputs) {
    // After the last field `start` lands one past the reply's length: "+00100,+00200" is 13 long,
    // start becomes 14, and button and identifier turn 0. A start equal to the length, as after a
    // trailing comma, still gives a valid empty field.
    if (start > reply.size()) {
      *output = 0;
      continue;
    }
    const std::size_t comma = reply.find(',', start);
    const std::size_t end = comma == std::string::npos ? reply.size() : comma;
    *output = ReadLeadingNumber(std::string_view(reply).substr(start, end - start));
    start = end + 1;
  }
}

std::string WaitForPointReply(TabletLine& line, TabletHost& host, bool& cancelled) {
  cancelled = false;
  WaitingOrThrow(line);
  line.Read(1); // what is left of the previous reply
  // There is no time limit: the wait ends with 20 characters, a stop or a PortError. Events run
  // before the stop is checked, so a stop made in that pass counts at once.
  while (WaitingOrThrow(line) < 20) {
    host.LetEventsRun();
    if (host.Cancelled()) {
      cancelled = true;
      return {};
    }
    host.Pause(2);
  }
  return line.Read(20);
}

void FlushInBuffer(TabletLine& line) {
  const int waiting = WaitingOrThrow(line);
  if (waiting > 0)
    line.Read(static_cast<std::size_t>(waiting));
}

bool ParseStreamRecord(const std::string& window, std::array<std::string, 5>& parts) {
  // Positions count from 0 here: the record is "+xxxxx,+yyyyy,cc,".
  const auto first_at = [&window](char c, std::size_t from, std::size_t expected) {
    // Comparing the first hit also rejects a separator that comes early: in "+0123,,+05678,00,"
    // the comma is found at 5, not 6. The text between separators is not checked.
    return window.find(c, from) == expected;
  };
  if (!first_at('+', 0, 0))
    return false;
  if (!first_at(',', 1, 6))
    return false;
  parts[1] = window.substr(1, 5);
  if (!first_at('+', 7, 7))
    return false;
  parts[2] = window.substr(8, 5);
  if (!first_at(',', 8, 13))
    return false;
  parts[3] = window.substr(14, 2);
  if (!first_at(',', 14, 16))
    return false;
  parts[4] = window.substr(16, 1);
  return true;
}

} // namespace tessaly
