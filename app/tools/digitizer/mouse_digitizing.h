// Digitizing a recording with the mouse on a scanned picture: the colour snapping over an
// image, and the run from the corner limits through the event marks and the trace to the
// raw record and its post-processing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "common/streamed_file.h"
#include "tools/digitizer/ravelin_state.h"
#include "tools/digitizer/record_chain.h"

namespace tessaly {

// 1 when no channel of `color` is lighter than the same channel of `test_color` by more
// than `tol_percent` x 255 (rounded, halves to even); else 0. The differences are signed:
// a pixel darker than the target in every channel always matches. Colours 0x00BBGGRR.
int TestColorForSimilarity(uint32_t color, uint32_t test_color, float tol_percent);

// The surface as the snapping reads it: its size in pixels and the colour of a pixel.
struct PixelGrid {
  int width = 0;
  int height = 0;
  std::function<uint32_t(int column, int row)> color_at;
};

struct SnapSettings {
  int radius = 1;      // pixels
  float tolerance = 0; // the sensitivity / 10
  uint32_t target = 0; // the colour to detect
};

// The pixel of the target colour nearest (column, row) within the radius, the cross through
// the point skipped and the window clipped to the surface; among equally near ones the last
// in scan order (rows, then columns, ascending). Nothing when no pixel matches.
std::optional<std::pair<int, int>> SnapToDetectedColor(const PixelGrid& grid, int column, int row,
                                                       const SnapSettings& settings);

enum class MouseButton { Left, Right, Middle };

// What a mouse run needs of the window it runs in.
class MouseDigitizingHost : public RecordChainHost {
public:
  virtual void ShowCornerHint(int corner) = 0; // 0..3 with its prompt, -1 hides all four
  // Guide lines 1 to 4 in the trace pen colour, in surface units; HideGuides hides all.
  virtual void ShowGuide(int index, double x1, double y1, double x2, double y2) = 0;
  virtual void HideGuides() = 0;
  // An event mark: a circle and cross of radius `radius`, or for the last a blue circle.
  virtual void DrawEventMark(double x, double y, double radius, bool last) = 0;
  virtual void DrawTracePoint(double x, double y) = 0;
  // The point moved onto the colour to detect when detection is on; false when no pixel of
  // that colour lies near (the point is dropped).
  virtual bool SnapPoint(float& x, float& y) = 0;
  // The run is over (finished or stopped): the controls wake, the window stays in mouse
  // input with its "Start" button.
  virtual void RunEnded() = 0;
  // The trace is about to be taken: which way on the surface (TracingDirection) leads
  // toward increasing distance.
  virtual void ShowTraceDirection(int direction) { (void)direction; }
};

inline const std::string kMouseEndLine = "999999        999999";

// sngLastTraceX at or above this holds no point yet: 9999999 at the start of a run, 999999
// after a point the colour snapping dropped.
inline constexpr float kNoTracePoint = 999999;

// The way a trace is taken on the surface: toward increasing event values (distance), which
// is +1 for increasing x when the marks' values grow to the right, -1 when they grow to the
// left. +1 while fewer than two marks are known.
int TracingDirection(const RavelinState& state);

// One mouse run over the window's state: bytMouseStep 1 to 4 take the corner limits, 5 the
// event marks, 6 opens the record, 7 takes the trace, 8 is finished.
class MouseDigitizing {
public:
  MouseDigitizing(RavelinState& state, MouseDigitizingHost& host);
  ~MouseDigitizing();

  // After accepted parameters: step 1 in a surface of the given scale (its units are the
  // run's for every point). `event_list_has_comma` says whether discrete marks can be taken.
  void Start(double scale_width, double scale_height, bool event_list_has_comma);
  void Release(MouseButton button, float x, float y);
  // The left button pressed alone in step 7 writes a point.
  void PressLeft(float x, float y);
  // A drag with the left button alone in step 7; `no_reverse` keeps x from going back
  // against the tracing direction.
  void DragLeft(float x, float y, bool no_reverse);
  // Ends the run and removes its unfinished record; an earlier record stays as it was.
  void Abort();
  bool Running() const { return state_.bytMouseStep >= 1 && state_.bytMouseStep <= 7; }
  double ScaleWidth() const { return scale_width_; }
  double ScaleHeight() const { return scale_height_; }

private:
  void TakeCorner(float x, float y);
  void BeginEvents();
  void TakeEventMark(float x, float y);
  void OpenRecord();
  bool WriteTracePoint(float& x, float& y);
  bool WriteLine(const std::string& line);
  void Finish();
  void Stop(const std::string& message);

  RavelinState& state_;
  MouseDigitizingHost& host_;
  StreamedFile record_; // the run's new raw record, beside the earlier one
  double scale_width_ = 0;
  double scale_height_ = 0;
  bool event_list_has_comma_ = false;
};

} // namespace tessaly
