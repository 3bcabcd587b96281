// One digitizing with the tablet: the corner limits, the event marks or calibration
// points, the streamed traces, and the raw record file they write (beside the earlier
// record, which the new one replaces once the run is complete).
#pragma once

#include <string>

#include "tools/digitizer/ravelin_state.h"
#include "tools/digitizer/raw_record.h"
#include "tools/digitizer/record_chain.h"
#include "tools/digitizer/record_line.h"
#include "tools/digitizer/tablet_protocol.h"

namespace tessaly {

// The lines of the raw record file, without their line end.
std::string LimitLine(double x, double y, const std::string& label);
std::string PointLine(double x, double y);
std::string CalPointLine(float value, double x, double y);

// How a step ended: done, the user stopped it, or the line failed.
enum class StepEnd { Done, Failed, Cancelled };

StepEnd TakeLimits(TabletLine& line, TabletHost& host, const RavelinState& state,
                   RecordCorners& corners);
StepEnd TakeEventMarks(TabletLine& line, TabletHost& host, RavelinState& state,
                       const std::string& event_list_text);
StepEnd TakeCalibrationPoints(TabletLine& line, TabletHost& host, const RavelinState& state,
                              const std::string& highest_value_text);
StepEnd StreamTraces(TabletLine& line, TabletHost& host, RavelinState& state);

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
    "Digitizing cancelled; what was taken is kept in the .dat.new record beside the earlier one";

} // namespace tessaly
