/*
 * Digitizes a recording on a tablet: the four corners first, then either calibration points or
 * event marks and traces. Corners, calibration points and traces go into the new raw record, while
 * event marks go into the shared RavelinState. RunTabletDigitizing sets the order and acts on the
 * StepEnd of each step; port and file failures travel as exceptions and become status messages
 * there. The new record takes the place of the earlier one only after the writing steps have ended
 * with Done.
 */
#include "tools/digitizer/tablet_digitizing.h"

#include <array>
#include <filesystem>
#include <stdexcept>

#include "common/number_text.h"
#include "common/streamed_file.h"
#include "common/text_basics.h"
#include "tools/digitizer/digitizer_parameters.h"
#include "tools/digitizer/raw_record.h"

namespace tessaly {
namespace {

// A record file that cannot be created or written ends the digitizing with its message.
class RecordFileError : public std::runtime_error {
public:
  explicit RecordFileError(const std::string& failure)
      : std::runtime_error("The record cannot be written: " + failure) {}
};

// The run's new raw record, each line on the disk at once so a stopped digitizing keeps what
// it took; the earlier record is replaced only when the run completes.
class RecordFile {
public:
  RecordFile(const RavelinState& state, StreamedFile::Start start) {
    std::string failure;
    if (!OpenNewRawRecord(stream_, RawRecordPath(state), start, failure))
      throw RecordFileError(failure);
  }
  void Write(const std::string& line) {
    std::string failure;
    if (!stream_.WriteLine(line, failure))
      throw RecordFileError(failure);
  }

private:
  StreamedFile stream_;
};

// The label ends up in the limit line and the hint number goes to the host while the corner is
// awaited.
struct CornerStep {
  const char* prompt;
  const char* label;
  int hint;
};

// The order the user marks the corners in.
constexpr std::array<CornerStep, 4> kCornerSteps = {{
    {"Digitize *Lower Left* Limit of the Recording", "  = lower left limit", 0},
    {"Digitize *Upper Left* Limit of the Recording", "  = upper left limit", 1},
    {"Digitize *Lower Right* Limit of the Recording", "  = lower right limit", 2},
    {"Digitize *Upper Right* Limit of the Recording", "  = upper right limit", 3},
}};

// A prompt, one pass of the window's events, and the reply decoded.
bool AskPoint(TabletLine& line, TabletHost& host, const std::string& prompt, double& x, double& y,
              double& button) {
  host.ShowStatus(prompt);
  host.LetEventsRun();
  bool cancelled = false;
  const std::string reply = WaitForPointReply(line, host, cancelled);
  // On a cancel x, y and button keep the values the caller gave them.
  if (cancelled)
    return false;
  double identifier = 0;
  DecodeDigiOutput(reply, x, y, button, identifier);
  return true;
}

} // namespace

std::string LimitLine(double x, double y, const std::string& label) {
  return LimitLineOf(PrintedDouble(x), PrintedDouble(y), label);
}

std::string PointLine(double x, double y) {
  return PointLineOf(PrintedDouble(x), PrintedDouble(y));
}

std::string CalPointLine(float value, double x, double y) {
  return PrintedLine(PrintedSingle(value)).Zone(PrintedDouble(x)).Zone(PrintedDouble(y)).Text();
}

// Fills the corners in place as they are taken, so after a cancel at the third one the first two
// are already set and written. A closed line returns Failed before any command is sent or the
// record is opened.
StepEnd TakeLimits(TabletLine& line, TabletHost& host, const RavelinState& state,
                   RecordCorners& corners) {
  // The destructor takes the hint away on every way out: done, failed, cancelled or thrown.
  struct HintsAway {
    TabletHost& host;
    ~HintsAway() { host.ShowCornerHint(-1); }
  } hints_away{host};
  if (!line.IsOpen())
    return StepEnd::Failed;
  SendTabletCommand(line, "C2");
  RecordFile record(state, StreamedFile::Start::Fresh);
  SendTabletCommand(line, "M1");
  host.Pause(600);
  SendTabletCommand(line, kDC1);
  host.Pause(600);
  // Input left from before the commands must not be taken as the first corner.
  FlushInBuffer(line);
  // Paired with kCornerSteps by index, so both must keep the same order: entry 2 is the lower
  // right corner in each.
  std::array<std::pair<double*, double*>, 4> into = {{{&corners.llx, &corners.lly},
                                                      {&corners.ulx, &corners.uly},
                                                      {&corners.lrx, &corners.lry},
                                                      {&corners.urx, &corners.ury}}};
  for (std::size_t k = 0; k < kCornerSteps.size(); ++k) {
    host.ShowCornerHint(kCornerSteps[k].hint);
    double button = 0;
    if (!AskPoint(line, host, kCornerSteps[k].prompt, *into[k].first, *into[k].second, button))
      return StepEnd::Cancelled;
    record.Write(LimitLine(*into[k].first, *into[k].second, kCornerSteps[k].label));
  }
  host.SetSurfaceCorners(corners.ulx, corners.uly, corners.lrx, corners.lry);
  return StepEnd::Done;
}

// The list text is only checked for a comma; the values prompted for come from dblEventValue,
// which must be filled beforehand. Marks are stored from index 1 to bytEventCount, and a cancel
// partway leaves those already taken in the state.
StepEnd TakeEventMarks(TabletLine& line, TabletHost& host, RavelinState& state,
                       const std::string& event_list_text) {
  if (!line.IsOpen() || event_list_text.find(',') == std::string::npos) {
    host.ShowStatus("Event Entry Failed");
    return StepEnd::Failed;
  }
  SendTabletCommand(line, "C2");
  SendTabletCommand(line, "M1");
  SendTabletCommand(line, kDC1);
  for (int i = 1; i <= state.bytEventCount; ++i) {
    double x = 0, y = 0, button = 0;
    if (!AskPoint(line, host, "Digitize Event " + EventValueText(state.dblEventValue[i]), x, y,
                  button))
      return StepEnd::Cancelled;
    state.dblEventX[i] = x;
    state.dblEventY[i] = y;
    host.DrawEventMark(x);
  }
  // This last reply just waits for a button press; its position is dropped.
  double x = 0, y = 0, button = 0;
  if (!AskPoint(line, host, "Event Entry Successful... Press any button on stylus", x, y, button))
    return StepEnd::Cancelled;
  return StepEnd::Done;
}

// Values count down by one from the highest: starting at 40, the points are written as 40, 39, 38
// and so on until button 2 is pressed.
StepEnd TakeCalibrationPoints(TabletLine& line, TabletHost& host, const RavelinState& state,
                              const std::string& highest_value_text) {
  if (!line.IsOpen()) {
    host.ShowStatus("Tablet Error during Calibration");
    return StepEnd::Failed;
  }
  RecordFile record(state, StreamedFile::Start::Fresh);
  SendTabletCommand(line, "C2");
  SendTabletCommand(line, "M1");
  SendTabletCommand(line, kDC1);
  auto value = static_cast<float>(ReadLeadingNumber(highest_value_text));
  for (;;) {
    double x = 0, y = 0, button = 0;
    if (!AskPoint(line, host,
                  "Digitize the point " + WriteGeneralSingle(value) + " - Button 2 to end", x, y,
                  button))
      return StepEnd::Cancelled;
    // Tested before the write, so the position of the ending press is not recorded.
    if (button == 2)
      return StepEnd::Done;
    record.Write(CalPointLine(value, x, y));
    value = value - 1.0f;
  }
}

// Appends to the record that TakeLimits began, so the corners have to be taken first. Input
// collects in buffer and is searched for stream records, and each trace runs until a record brings
// a code of 2 or more.
StepEnd StreamTraces(TabletLine& line, TabletHost& host, RavelinState& state) {
  // Turns the timer off on every exit, including a cancel or an exception.
  struct TimerOff {
    TabletHost& host;
    ~TimerOff() { host.EnableDataTimer(false); }
  } timer_off{host};
  RecordFile record(state, StreamedFile::Start::Append);
  SendTabletCommand(line, "C2");
  SendTabletCommand(line, kDC1);
  SendTabletCommand(line, "I025");
  SendTabletCommand(line, "R7");
  SendTabletCommand(line, "M2");
  state.bytDataWaiting = 0;
  host.EnableDataTimer(true);
  static const char* const kOrdinals[] = {"first", "second", "third"};
  std::string buffer;
  for (int trace = 1; trace <= state.bytUsedTraces; ++trace) {
    // A record left over from the last trace must not end this one before it began.
    buffer.clear();
    FlushInBuffer(line);
    // The remainder keeps the index within the three words, so trace 4 is announced as "first"
    // again.
    host.ShowStatus(std::string("Start digitizing the ") + kOrdinals[(trace - 1) % 3] + " trace");
    host.LetEventsRun();
    double code = 0;
    while (code < 2) {
      host.LetEventsRun();
      if (host.Cancelled())
        return StepEnd::Cancelled;
      // The flag is raised outside this function; here it is only cleared, once the waiting bytes
      // are in the buffer and the timer is enabled again.
      if (state.bytDataWaiting == 1) {
        const int waiting = line.Waiting();
        if (waiting < 0)
          throw PortError();
        buffer += line.Read(static_cast<std::size_t>(waiting));
        host.EnableDataTimer(true);
        state.bytDataWaiting = 0;
      }
      // With fewer than 18 characters the loop pauses and returns to the top, so cancelling still
      // works while the tablet is silent.
      if (buffer.size() < 18) {
        host.Pause(2);
        continue;
      }
      const std::string window = buffer.substr(0, 17);
      // One character goes per pass, whether or not the window parses, so a record is found at
      // whatever offset it starts. The rest of an accepted record slides through too, which relies
      // on ParseStreamRecord refusing windows that begin inside a record.
      buffer.erase(0, 1);
      std::array<std::string, 5> parts;
      if (!ParseStreamRecord(window, parts))
        continue;
      const double x = ReadLeadingNumber(parts[1]);
      const double y = ReadLeadingNumber(parts[2]);
      // Code 1 writes and plots the point; a code of 0 does neither and the trace goes on.
      code = ReadLeadingNumber(parts[3]);
      if (code >= 2) {
        // Any code from 2 up ends the trace with its end line, so traces never merge.
        record.Write(EndLine());
        SendTabletCommand(line, "M3");
        SendTabletCommand(line, "G");
        SendTabletCommand(line, "M2");
      } else if (code == 1) {
        record.Write(PointLine(x, y));
        host.PlotTracePoint(x, y);
      }
    }
  }
  return StepEnd::Done;
}

namespace {

// The whole record of the run takes the place of the earlier one.
void CompleteRecord(const RavelinState& state) {
  std::string failure;
  if (!CompleteRawRecord(RawRecordPath(state), failure))
    throw RecordFileError(failure);
}

} // namespace

// Later steps run only while end is still Done, so a cancel or failure skips both CompleteRecord
// and the post-processing, and the earlier record stays.
void RunTabletDigitizing(TabletLine& line, TabletHost& host, RavelinState& state,
                         const TabletRunChoices& choices) {
  try {
    RecordCorners corners;
    StepEnd end = TakeLimits(line, host, state, corners);
    if (end == StepEnd::Failed) {
      host.ShowStatus("Comm Port Error");
      return;
    }
    if (state.bytRecordType == 2) {
      if (end == StepEnd::Done)
        end = TakeCalibrationPoints(line, host, state, choices.highest_value_text);
      if (end == StepEnd::Done)
        CompleteRecord(state);
      // The chart's own message gives way to "Complete"; a failed step keeps its message.
      if (end == StepEnd::Done && RunPostProcessingChain(host, state, corners, true, false))
        host.ShowStatus("Complete");
    } else {
      // With axis kind 1 the lower corners serve as event marks 1 and 2, and the user is not asked
      // for any.
      if (end == StepEnd::Done && state.bytXAxisKind == 1) {
        state.dblEventX[1] = corners.llx;
        state.dblEventY[1] = corners.lly;
        state.dblEventX[2] = corners.lrx;
        state.dblEventY[2] = corners.lry;
      } else if (end == StepEnd::Done) {
        // A failed event entry keeps the earlier marks and the traces are taken all the same.
        if (TakeEventMarks(line, host, state, choices.event_list_text) == StepEnd::Cancelled)
          end = StepEnd::Cancelled;
      }
      // Starts true because without traces the chain is skipped, and the run still reports
      // "Complete" with the corners as its record.
      bool chain_done = true;
      if (end == StepEnd::Done && state.bytUsedTraces >= 1)
        end = StreamTraces(line, host, state);
      if (end == StepEnd::Done)
        CompleteRecord(state);
      if (end == StepEnd::Done && state.bytUsedTraces >= 1)
        chain_done = RunPostProcessingChain(host, state, corners, false, choices.apply_calibration);
      if (end == StepEnd::Done && chain_done)
        host.ShowStatus("Complete");
    }
    if (end == StepEnd::Cancelled)
      host.ShowStatus(kDigitizingCancelled);
  } catch (const PortError&) {
    host.ShowStatus("Comm Port Error");
  } catch (const RecordFileError& error) {
    host.ShowStatus(error.what());
  }
}

} // namespace tessaly
