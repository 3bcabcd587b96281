// One digitizing with the tablet: the corner limits, the event marks or calibration
// points, the streamed traces, and the raw record file they write.
#pragma once

#include <string>

#include "tools/digitizer/ravelin_state.h"
#include "tools/digitizer/tablet_protocol.h"

namespace tessaly {

// The four corners of the recording in tablet units, as the limits step took them.
struct RecordCorners {
  double llx = 0, lly = 0; // lower left
  double ulx = 0, uly = 0; // upper left
  double lrx = 0, lry = 0; // lower right
  double urx = 0, ury = 0; // upper right
};

// The lines of the raw record file, without their line end.
std::string LimitLine(double x, double y, const std::string& label);
std::string PointLine(double x, double y);
std::string EndLine();
std::string CalPointLine(float value, double x, double y);

// <folder><run name>.dat
std::string RawRecordPath(const RavelinState& state);

// How a step ended: done, the user stopped it, or the line failed.
enum class StepEnd { Done, Failed, Cancelled };

StepEnd TakeLimits(TabletLine& line, TabletHost& host, const RavelinState& state,
                   RecordCorners& corners);
StepEnd TakeEventMarks(TabletLine& line, TabletHost& host, RavelinState& state,
                       const std::string& event_list_text);
StepEnd TakeCalibrationPoints(TabletLine& line, TabletHost& host, const RavelinState& state,
                              const std::string& highest_value_text);
StepEnd StreamTraces(TabletLine& line, TabletHost& host, RavelinState& state);

// The post-processing of the record, which this version does not carry out yet: it does
// nothing, and the raw record stays as the digitizing wrote it.
void RunPostProcessingChain(RavelinState& state, RecordCorners& corners, bool calibration,
                            bool apply_calibration);

struct TabletRunChoices {
  std::string event_list_text;    // the "Event Edit" box
  std::string highest_value_text; // "Highest Cal. Value:"
  bool apply_calibration = false;
};

// The digitizing of one run after accepted parameters, ending with its status message
// ("Complete", "Comm Port Error", or the cancel message).
void RunTabletDigitizing(TabletLine& line, TabletHost& host, RavelinState& state,
                         const TabletRunChoices& choices);

inline const std::string kDigitizingCancelled =
    "Digitizing cancelled; the record keeps what was taken";

} // namespace tessaly
