/*
 * Turns the texts of the parameters panel into the fields of the run state, or refuses them with a
 * code and a message. GetParameters checks folder, names, traces and x axis in that order and
 * stops at the first failure, so the order decides which message the user sees. It fills the state
 * as it goes, so a refusal can leave earlier fields already changed. PutEvents shares the list
 * building with it but also writes the corrected step back to its box. The port and folder helpers
 * stand on their own.
 */
#include "tools/digitizer/digitizer_parameters.h"

#include <cmath>
#include <exception>
#include <vector>

#include "common/number_text.h"
#include "common/text_basics.h"

namespace tessaly {
namespace {

// Edges, range values and list pieces: the leading number with a point, held as Single.
double LeadingSingle(const std::string& text) {
  // The trip through float is deliberate: "0.1" ends up as the double value of 0.1f, not as 0.1.
  return static_cast<double>(static_cast<float>(ReadLeadingNumber(text)));
}

bool Blank(const std::string& text) { return TrimBlanks(text).empty(); }

// Keeps empty pieces: "1,,3" gives three and "1,2," ends with an empty one. GetParameters relies
// on this to refuse such lists.
std::vector<std::string> SplitAtCommas(const std::string& text) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    pieces.push_back(
        text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos)
      return pieces;
    start = comma + 1;
  }
}

// The step pointing from start to stop.
float StepTowards(float start, float stop, float step) {
  // From 5 to 0 a step of 1 becomes -1. With equal ends the step is returned unchanged.
  if ((stop < start && step > 0) || (stop > start && step < 0))
    return -step;
  return step;
}

// Puts the code in the state and in the returned check alike, so the two agree. A code outside the
// message table, such as kTraceBoxNotANumber, needs its own message.
ParameterCheck Refuse(RavelinState& state, uint8_t code, std::string message = {}) {
  state.bytParamError = code;
  return {code, message.empty() ? ParameterErrorMessage(code) : std::move(message)};
}

} // namespace

std::string ParameterErrorMessage(uint8_t code) {
  // The position in the table is the code minus 1, so the order of the texts must follow the codes
  // used in GetParameters.
  static const char* const kMessages[] = {
      "Check File Directory",      "Check Run Number",
      "Check Calibration Name",    "Check Scale Left",
      "Check Scale Right",         "Check Event Start",
      "Check Event Stop",          "Check Event Step",
      "Event String Parse Failed", "Event Start and Stop are Equal"};
  if (code < 1 || code > 10)
    return {};
  return kMessages[code - 1];
}

std::string EventValueText(double value) {
  std::string text = WritePointNumber(value);
  return text.starts_with(' ') ? text.substr(1) : text;
}

std::string EventList(float start, float stop, float step) {
  std::string list = TrimBlanks(WritePointSingle(start));
  // A step of 0 would never pass Stop and would repeat Start up to the length limit.
  if (step == 0.0f || start == stop)
    return list;
  // Each value from Start by a whole number of steps, so rounding does not pile up along
  // the list. Beyond the event arrays the list is refused anyway, so it is not built on.
  constexpr int kLongestBuilt = 1000;
  for (int k = 1; k < kLongestBuilt; ++k) {
    const float value = start + static_cast<float>(k) * step;
    // Stop is included only when a step lands on it: 0 to 5 by 2 gives 0,2,4.
    if (step > 0 ? value > stop : value < stop)
      break;
    list += ',';
    list += TrimBlanks(WritePointSingle(value));
  }
  return list;
}

void PutEvents(DigitizerParameterBoxes& boxes) {
  const auto start = static_cast<float>(LeadingSingle(boxes.event_start));
  const auto stop = static_cast<float>(LeadingSingle(boxes.event_stop));
  const auto step = static_cast<float>(LeadingSingle(boxes.event_step));
  // A step of 0 becomes 1; the step written back points from Start to Stop.
  const float pointed = StepTowards(start, stop, step == 0.0f ? 1.0f : step);
  // Written only on a change, so a step that already points the right way keeps the text the user
  // typed.
  if (pointed != step)
    boxes.event_step = TrimBlanks(WritePointSingle(pointed));
  boxes.event_edit = EventList(start, stop, pointed);
}

ParameterCheck GetParameters(DigitizerParameterBoxes& boxes, RavelinState& state) {
  if (boxes.record_dir.empty())
    return Refuse(state, 1);
  state.bytRecordType = boxes.regular ? 1 : 2;
  state.strRunName = TrimBlanks(boxes.run_name);
  if (state.strRunName.empty())
    return Refuse(state, 2);
  state.strCalName = TrimBlanks(boxes.cal_name);
  // An empty calibration name matters only when the calibration is to be applied.
  if (state.strCalName.empty() && boxes.apply_cal)
    return Refuse(state, 3);

  state.bytUsedTraces = 0;
  // Rows count up to the first unchecked one: with rows 1 and 3 checked, only row 1 is used.
  for (int n = 1; n <= 3 && boxes.use[n]; ++n) {
    const struct {
      const std::string& text;
      TraceArray& into;
      const char* name;
    } rows[] = {{boxes.scale_top[n], state.dblScaleTop, "Scale Top"},
                {boxes.scale_bottom[n], state.dblScaleBottom, "Scale Bot."},
                {boxes.offset[n], state.dblTraceOffset, "Offset"}};
    for (const auto& row : rows) {
      try {
        row.into[n] = ReadLocaleSingle(row.text);
      } catch (const std::exception&) {
        // The row is counted only after its three boxes have been read, so a refused row is not in
        // bytUsedTraces.
        return Refuse(state, kTraceBoxNotANumber,
                      "Trace " + std::to_string(n) + " " + row.name + " is not a number");
      }
    }
    ++state.bytUsedTraces;
  }

  if (boxes.edges) {
    state.bytXAxisKind = 1;
    state.bytEventCount = 2;
    if (Blank(boxes.scale_left))
      return Refuse(state, 4);
    state.dblEventValue[1] = LeadingSingle(boxes.scale_left);
    if (Blank(boxes.scale_right))
      return Refuse(state, 5);
    state.dblEventValue[2] = LeadingSingle(boxes.scale_right);
    // Compares the values after narrowing to single precision, so two texts that differ only
    // beyond it count as equal.
    if (state.dblEventValue[1] == state.dblEventValue[2])
      return Refuse(state, 10);
  } else {
    state.bytXAxisKind = 2;
    std::string list = TrimBlanks(boxes.event_edit);
    // A list that is already there wins: the start, stop and step boxes are then not looked at.
    if (list.empty()) {
      if (Blank(boxes.event_start))
        return Refuse(state, 6);
      if (Blank(boxes.event_stop))
        return Refuse(state, 7);
      const auto start = static_cast<float>(LeadingSingle(boxes.event_start));
      const auto stop = static_cast<float>(LeadingSingle(boxes.event_stop));
      if (start == stop)
        return Refuse(state, 10);
      const auto step = static_cast<float>(LeadingSingle(boxes.event_step));
      if (Blank(boxes.event_step) || step == 0.0f)
        return Refuse(state, 8);
      // The step is turned towards Stop for the list only; the step box keeps its text, unlike in
      // PutEvents.
      list = EventList(start, stop, StepTowards(start, stop, step));
      boxes.event_edit = list;
    }
    const std::vector<std::string> pieces = SplitAtCommas(list);
    // Must come before the count is narrowed to uint8_t and before the array is filled. A range of
    // 0 to 60 by 1 makes 61 pieces and is refused here.
    if (pieces.size() > static_cast<std::size_t>(kMaxEvents))
      return Refuse(state, 9);
    // A separate pass, so that a blank piece is found before the count or a value in the state is
    // touched.
    for (const std::string& piece : pieces) {
      if (Blank(piece))
        return Refuse(state, 9);
    }
    state.bytEventCount = static_cast<uint8_t>(pieces.size());
    // Event values count from 1, so piece 0 goes to entry 1.
    for (std::size_t i = 0; i < pieces.size(); ++i)
      state.dblEventValue[i + 1] = LeadingSingle(pieces[i]);
  }
  // Reached only when nothing was refused; this clears the code of an earlier failed check.
  state.bytParamError = 0;
  return {};
}

uint8_t FindNextCommPort(uint8_t current, uint16_t port_mask) {
  int p = current;
  for (int tries = 0; tries < 9; ++tries) {
    // Starting from 3 the candidates are 4 to 8, then 1, 2 and 3 itself. Bit 0 of the mask is port
    // 1.
    p = p + 1 > 8 ? 1 : p + 1;
    if (port_mask & (1u << (p - 1)))
      return static_cast<uint8_t>(p);
  }
  return 0;
}

uint8_t CommPortFromBox(const std::string& text) {
  const std::string trimmed = TrimBlanks(text);
  if (trimmed.empty())
    return 1;
  int value = 0;
  for (char c : trimmed) {
    // Testing value before it grows keeps it below 2560, so a long row of digits cannot overflow:
    // "99999999999" is refused at its fourth digit. "256" passes the loop and is refused by the
    // range test at the end.
    if (c < '0' || c > '9' || value > 255)
      return 0;
    value = value * 10 + (c - '0');
  }
  return value >= 1 && value <= 255 ? static_cast<uint8_t>(value) : 0;
}

std::string RecordFolderFromChoice(const std::string& chosen) {
  // An empty choice stays empty; with a separator added it would name the root folder and get past
  // the folder check of GetParameters.
  if (chosen.empty() || chosen.back() == '/')
    return chosen;
  return chosen + "/";
}

} // namespace tessaly
