// The post-processing of a raw record: untilting, calibration, normalisation and the event
// adjustment, each reading whole files of the record folder and writing whole files there.
#pragma once

#include <string>

#include "tools/digitizer/ravelin_state.h"

namespace tessaly {

// The four corners of the recording in tablet or drawing-surface units, as the limits step
// took them; the untilting changes them.
struct RecordCorners {
  double llx = 0, lly = 0; // lower left
  double ulx = 0, uly = 0; // upper left
  double lrx = 0, lry = 0; // lower right
  double urx = 0, ury = 0; // upper right
};

// What the steps need of the window they run in.
class RecordChainHost {
public:
  virtual ~RecordChainHost() = default;
  virtual void ShowStatus(const std::string& text) = 0;
  // Lets the window process its pending events once.
  virtual void LetEventsRun() = 0;
  // Blocks the thread for `ms` milliseconds.
  virtual void Pause(int ms) = 0;
  // True once the user asked to stop what is under way (Escape, closing the window).
  virtual bool Cancelled() = 0;
  // Puts the keyboard on the units box for the units question.
  virtual void FocusUnitBox() {}
};

// Each step shows its progress and its failures in the status line and returns false when
// it wrote no complete output, so the steps after it do not run on stale files.

// <run>.dat to <run>.out (regular record, type 1) or <run>.cal (calibration, type 2).
bool UntiltRecord(RecordChainHost& host, const std::string& folder, const std::string& run,
                  int record_type, EventArray& event_x, EventArray& event_y, int event_count,
                  RecordCorners& corners, double& top_corner_x, double& top_corner_y);

// <cal>.cal and <run>.out to <run>.tmp; sets `calibrated` once the .tmp is written, so the
// event adjustment that follows runs in calibrated mode.
bool ApplyCalibration(RecordChainHost& host, const std::string& folder, const std::string& run,
                      double& baseline, bool& calibrated, const std::string& cal_name);

// <run>.db to <run>.nn, <run>.ou2 and <run>.nor, after the units question (`unit_choice`,
// which the window's units box sets).
bool NormalizeRecord(RecordChainHost& host, const std::string& folder, const std::string& run,
                     uint8_t& unit_choice);

struct EventAdjustment {
  const EventArray& event_x;
  const EventArray& event_value;
  int event_count = 0;
  const TraceArray& scale_top;
  const TraceArray& scale_bottom;
  double bottom_y = 0; // LL.y after untilting
  double top_y = 0;    // dblTopCornerY
};

// Calibrated mode: <run>.tmp to <run>.db; plain mode: <run>.out to <run>.plt. x goes
// through the event marks taken in the order of their x; in plain mode each trace runs
// toward increasing event values (a point that goes back repeats the last value). Clears
// `calibrated` when it ends.
bool EventAdjustRecord(RecordChainHost& host, const std::string& folder, const std::string& run,
                       const EventAdjustment& adjustment, bool& calibrated);

// The chain after a digitizing: untilting; for a regular record with `apply_calibration`
// the calibration, its event adjustment to dB and the normalisation; then the plain event
// adjustment. A calibration record is untilted into its chart only. False when a step
// failed; its message stands in the status line.
bool RunPostProcessingChain(RecordChainHost& host, RavelinState& state, RecordCorners& corners,
                            bool calibration_record, bool apply_calibration);

} // namespace tessaly
