/*
 * Turns mouse clicks on a scanned picture into a raw record file and then has it adjusted. The
 * shared bytMouseStep drives the run: Start sets it to 1, Release dispatches on it, and the
 * handlers move it on through corners, event marks, opening the record and the trace. Points from
 * a release, a press or a drag meet in WriteTracePoint, which snaps them through the host and
 * hands a line to WriteLine. A failed write ends in Stop, Finish completes the file and starts the
 * adjustment, and Abort discards it.
 */
#include "tools/digitizer/mouse_digitizing.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/geometry.h"
#include "tools/digitizer/digitizer_parameters.h"
#include "tools/digitizer/raw_record.h"
#include "tools/digitizer/record_line.h"

namespace tessaly {
namespace {

constexpr double kDegreesPerRadian = 57.29577951308238;
constexpr double kRadiansPerDegree = 0.017453292519943278;

// Masking and widening to int before subtracting gives a signed result from -255 to 255;
// subtracting the unsigned colours directly would wrap around for a smaller a.
int ChannelDifference(uint32_t a, uint32_t b, int shift) {
  return static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
}

std::string SingleLimitLine(float x, float y, const char* label) {
  return LimitLineOf(PrintedSingle(x), PrintedSingle(y), label);
}

} // namespace

int TestColorForSimilarity(uint32_t color, uint32_t test_color, float tol_percent) {
  // In double precision, so the single tolerances 0.1 to 1 give 26, 51, 77 ... 229, 255.
  const int t = static_cast<int>(std::nearbyint(static_cast<double>(tol_percent) * 255.0));
  for (int shift : {0, 8, 16})
    if (ChannelDifference(color, test_color, shift) > t)
      return 0;
  return 1;
}

std::optional<std::pair<int, int>> SnapToDetectedColor(const PixelGrid& grid, int column, int row,
                                                       const SnapSettings& settings) {
  const int r = settings.radius;
  // Keeps color_at off pixels outside the grid: column 8 of a 9 wide grid with radius 10 scans
  // columns 0 to 8.
  const int first_row = std::max(0, row - r);
  const int last_row = std::min(row + r, grid.height - 1);
  const int first_column = std::max(0, column - r);
  const int last_column = std::min(column + r, grid.width - 1);
  std::optional<std::pair<int, int>> best;
  double best_distance = 999999;
  for (int w = first_row; w <= last_row; ++w) {
    if (w == row)
      continue;
    for (int c = first_column; c <= last_column; ++c) {
      if (c == column)
        continue;
      if (!TestColorForSimilarity(grid.color_at(c, w), settings.target, settings.tolerance))
        continue;
      const double distance =
          std::sqrt(double((w - row) * (w - row) + (c - column) * (c - column)));
      // The <= lets a later pixel at the same distance replace the earlier one.
      if (distance <= best_distance) {
        best_distance = distance;
        best = std::make_pair(c, w);
      }
    }
  }
  return best;
}

MouseDigitizing::MouseDigitizing(RavelinState& state, MouseDigitizingHost& host)
    : state_(state), host_(host) {}

// Closing the window in the middle of a run discards the run, as Abort does.
MouseDigitizing::~MouseDigitizing() {
  if (Running())
    Abort();
}

// The record is closed before its unfinished file is dropped, so record_ no longer holds it. The
// large sngLastTraceX lets the first drag start anywhere, whatever the previous run left there.
void MouseDigitizing::Start(double scale_width, double scale_height, bool event_list_has_comma) {
  record_.Close();
  DropNewRawRecord(RawRecordPath(state_));
  scale_width_ = scale_width;
  scale_height_ = scale_height;
  event_list_has_comma_ = event_list_has_comma;
  state_.bytMouseStep = 1;
  state_.sngLastTraceX = 9999999;
  host_.ShowCornerHint(0);
}

// Stores the corner of the current step and redraws the guides from the corners known so far.
// Ticks span 5% of the surface: k * h equals 0.05 of the width, so 10000 x 10000 units give 500
// both ways.
void MouseDigitizing::TakeCorner(float x, float y) {
  const double h = 0.05 * scale_height_;
  const double k = scale_width_ / scale_height_;
  const double llx = state_.sngLowLeftX, lly = state_.sngLowLeftY;
  // A tick square to the edge from (fx, fy) towards the angle t in degrees.
  const auto tick = [&](int guide, double fx, double fy, double t) {
    host_.ShowGuide(guide, fx, fy, fx + k * h * std::sin(t * kRadiansPerDegree),
                    fy + h * std::cos(t * kRadiansPerDegree));
  };
  switch (state_.bytMouseStep) {
  case 1:
    state_.sngLowLeftX = x;
    state_.sngLowLeftY = y;
    host_.ShowGuide(1, x, y, x, y - h);
    host_.ShowGuide(2, x, y, x + k * h, y);
    host_.ShowCornerHint(1);
    break;
  case 2: {
    state_.sngUpLeftX = x;
    state_.sngUpLeftY = y;
    // For a left edge from (1000, 9000) to (1000, 1000) on that surface, the tick at the upper
    // corner ends at (1500, 1000), pointing into the picture.
    const double t = AngleOfDelta(y - lly, x - llx) * kDegreesPerRadian - 90;
    host_.ShowGuide(1, llx, lly, x, y);
    tick(2, llx, lly, t);
    tick(3, x, y, t);
    host_.ShowCornerHint(2);
    break;
  }
  case 3: {
    state_.sngLowRightX = x;
    state_.sngLowRightY = y;
    const double ulx = state_.sngUpLeftX, uly = state_.sngUpLeftY;
    const double t = AngleOfDelta(uly - lly, ulx - llx) * kDegreesPerRadian - 90;
    // The bottom edge turns the other way, + 90, so that its tick points up: from (9000, 9000) to
    // (9000, 8500).
    const double u = AngleOfDelta(y - lly, x - llx) * kDegreesPerRadian + 90;
    host_.ShowGuide(1, llx, lly, ulx, uly);
    host_.ShowGuide(2, llx, lly, x, y);
    tick(3, ulx, uly, t);
    tick(4, x, y, u);
    host_.ShowCornerHint(3);
    break;
  }
  default:
    state_.sngUpRightX = x;
    state_.sngUpRightY = y;
    host_.ShowGuide(1, llx, lly, state_.sngUpLeftX, state_.sngUpLeftY);
    host_.ShowGuide(2, state_.sngUpLeftX, state_.sngUpLeftY, x, y);
    host_.ShowGuide(3, x, y, state_.sngLowRightX, state_.sngLowRightY);
    host_.ShowGuide(4, state_.sngLowRightX, state_.sngLowRightY, llx, lly);
    host_.ShowCornerHint(-1);
    // BeginEvents sets the next step itself, 5 or 6, so this case must return before the increment
    // below.
    BeginEvents();
    return;
  }
  ++state_.bytMouseStep;
}

// With axis kind 1 the two lower corners double as marks 1 and 2, and step 5 is skipped.
void MouseDigitizing::BeginEvents() {
  if (state_.bytXAxisKind == 1) {
    state_.dblEventX[1] = state_.sngLowLeftX;
    state_.dblEventY[1] = state_.sngLowLeftY;
    state_.dblEventX[2] = state_.sngLowRightX;
    state_.dblEventY[2] = state_.sngLowRightY;
    host_.ShowStatus("Event Entry Successful... Press any mouse button");
    state_.bytMouseStep = 6;
    return;
  }
  // TakeEventMark increments before it stores, so the first mark lands in slot 1, beside the value
  // prompted here.
  state_.bytEventIndex = 0;
  host_.ShowStatus(event_list_has_comma_
                       ? "Digitize Event " + EventValueText(state_.dblEventValue[1])
                       : "Event Entry Failed");
  state_.bytMouseStep = 5;
}

void MouseDigitizing::TakeEventMark(float x, float y) {
  const auto i = static_cast<std::size_t>(++state_.bytEventIndex);
  state_.dblEventX[i] = x;
  state_.dblEventY[i] = y;
  const double h = 0.05 * scale_height_;
  if (state_.bytEventIndex < state_.bytEventCount) {
    host_.DrawEventMark(x, y, 0.15 * h, false);
    host_.ShowStatus("Digitize Event " + EventValueText(state_.dblEventValue[i + 1]));
    return;
  }
  host_.DrawEventMark(x, y, 0.25 * h, true);
  state_.bytMouseStep = 6;
  host_.ShowCornerHint(-1);
  host_.ShowStatus("Event Entry Successful... Press any mouse button");
}

void MouseDigitizing::OpenRecord() {
  std::string failure;
  if (!OpenNewRawRecord(record_, RawRecordPath(state_), StreamedFile::Start::Fresh, failure)) {
    Stop("The record cannot be written: " + failure);
    return;
  }
  // The chain ends at the first line that fails; WriteLine has called Stop by then, so a plain
  // return suffices.
  if (!WriteLine(SingleLimitLine(state_.sngLowLeftX, state_.sngLowLeftY, "  = lower left limit")) ||
      !WriteLine(SingleLimitLine(state_.sngUpLeftX, state_.sngUpLeftY, "  = upper left limit")) ||
      !WriteLine(
          SingleLimitLine(state_.sngLowRightX, state_.sngLowRightY, "  = lower right limit")) ||
      !WriteLine(SingleLimitLine(state_.sngUpRightX, state_.sngUpRightY, "  = upper right limit")))
    return;
  state_.bytMouseStep = 7;
  host_.ShowTraceDirection(TracingDirection(state_));
  host_.ShowStatus("Start digitizing the trace - Right Click to stop");
}

bool MouseDigitizing::WriteLine(const std::string& line) {
  // Once the record is closed a line is refused quietly, without a second Stop and RunEnded.
  if (!record_.IsOpen())
    return false;
  std::string failure;
  if (record_.WriteLine(line, failure))
    return true;
  Stop("The record cannot be written: " + failure);
  return false;
}

// The references carry the result back: x and y hold the snapped position, or 999999 for a dropped
// point, which DragLeft relies on.
bool MouseDigitizing::WriteTracePoint(float& x, float& y) {
  if (!host_.SnapPoint(x, y)) {
    x = 999999;
    y = 999999;
  }
  if (x == 999999)
    return false;
  if (!WriteLine(PointLineOf(PrintedSingle(x), PrintedSingle(y))))
    return false;
  host_.DrawTracePoint(x, y);
  return true;
}

// RunEnded precedes ShowStatus, so the failure message is the last text sent from here. Step 0
// makes Release ignore clicks until the next Start.
void MouseDigitizing::Stop(const std::string& message) {
  record_.Close();
  state_.bytMouseStep = 0;
  host_.HideGuides();
  host_.ShowCornerHint(-1);
  host_.RunEnded();
  host_.ShowStatus(message);
}

void MouseDigitizing::Finish() {
  // Set first, so releases arriving during the adjustment are ignored and Running() is already
  // false; a failure below resets it to 0 through Stop.
  state_.bytMouseStep = 8;
  if (!WriteLine(kMouseEndLine))
    return;
  // The end line must be written and the record closed before CompleteRawRecord gives the file its
  // final name.
  record_.Close();
  std::string failure;
  if (!CompleteRawRecord(RawRecordPath(state_), failure)) {
    Stop("The record cannot be written: " + failure);
    return;
  }
  host_.ShowStatus("Recording Finished... Adjusting Record");
  RecordCorners corners{state_.sngLowLeftX, state_.sngLowLeftY,  state_.sngUpLeftX,
                        state_.sngUpLeftY,  state_.sngLowRightX, state_.sngLowRightY,
                        state_.sngUpRightX, state_.sngUpRightY};
  bool done = UntiltRecord(host_, state_.strRecordDir, state_.strRunName, state_.bytRecordType,
                           state_.dblEventX, state_.dblEventY, state_.bytEventCount, corners,
                           state_.dblTopCornerX, state_.dblTopCornerY);
  if (done) {
    // The limits as the mouse entered them, not as the untilting left them.
    const EventAdjustment adjustment{
        state_.dblEventX,      state_.dblEventValue, state_.bytEventCount, state_.dblScaleTop,
        state_.dblScaleBottom, state_.sngLowLeftY,   state_.dblTopCornerY};
    bool calibrated = false;
    done = EventAdjustRecord(host_, state_.strRecordDir, state_.strRunName, adjustment, calibrated);
  }
  host_.RunEnded();
  if (done)
    host_.ShowStatus("Adjustment Complete...");
}

void MouseDigitizing::Release(MouseButton button, float x, float y) {
  if (state_.bytParamError != 0 || state_.bytInputMode == 1)
    return;
  switch (state_.bytMouseStep) {
  case 1:
  case 2:
  case 3:
  case 4:
    TakeCorner(x, y);
    break;
  case 5:
    if (button == MouseButton::Left)
      TakeEventMark(x, y);
    break;
  case 6:
    OpenRecord();
    break;
  case 7:
    if (button == MouseButton::Right)
      Finish();
    else
      WriteTracePoint(x, y);
    break;
  default:
    break;
  }
}

void MouseDigitizing::PressLeft(float x, float y) {
  if (state_.bytMouseStep == 7)
    WriteTracePoint(x, y);
}

// Multiplies the x distance by the value distance between first and last mark. Marks at x 1000 and
// 9000 with values 100 and 0 give 8000 * -100, hence -1; a zero product counts as +1.
int TracingDirection(const RavelinState& state) {
  const auto n = static_cast<std::size_t>(state.bytEventCount);
  if (n < 2 || n > static_cast<std::size_t>(kMaxEvents))
    return 1;
  const double along =
      (state.dblEventX[n] - state.dblEventX[1]) * (state.dblEventValue[n] - state.dblEventValue[1]);
  return along < 0 ? -1 : 1;
}

void MouseDigitizing::DragLeft(float x, float y, bool no_reverse) {
  if (state_.bytMouseStep != 7 || state_.bytInputMode == 1)
    return;
  // The drag may not go back toward smaller event values; the first dragged point, and the
  // one after a point the snapping dropped, is free.
  const float last = state_.sngLastTraceX;
  const bool free = last >= kNoTracePoint;
  // A backward step keeps its y but is held at the last x: after 5000 with direction +1, a drag to
  // 4000 goes in at 5000. Snapping follows and may still shift it.
  if (no_reverse && !free && (x - last) * static_cast<float>(TracingDirection(state_)) < 0)
    x = last;
  WriteTracePoint(x, y);
  // Keeps x as WriteTracePoint left it. Points from a press or a release do not update this value.
  state_.sngLastTraceX = x;
}

void MouseDigitizing::Abort() {
  // The user gave the run up: its unfinished record goes, and the earlier record, which the
  // run never touched, stays whole.
  record_.Close();
  DropNewRawRecord(RawRecordPath(state_));
  state_.bytMouseStep = 0;
}

} // namespace tessaly
