// The digitizer's parameter check and event list: what the parameters panel holds, read
// into the state record before every run.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tools/digitizer/ravelin_state.h"

namespace tessaly {

// The texts and choices of the parameters panel as the user left them. Trace rows count
// from 1 (entry 0 unused); the x-axis edges are Scale Left and Scale Right.
struct DigitizerParameterBoxes {
  std::string record_dir;
  bool regular = true;
  std::string run_name = "file1";
  std::string cal_name = "file1";
  bool apply_cal = false;
  std::array<bool, 4> use{false, true, false, false};
  std::array<std::string, 4> scale_top{"", "-100", "0", "0"};
  std::array<std::string, 4> scale_bottom{"", "100", "0", "0"};
  std::array<std::string, 4> offset{"", "0", "0", "0"};
  bool edges = true;
  std::string scale_left = "0";
  std::string scale_right = "0";
  std::string event_start = "5";
  std::string event_stop = "0";
  std::string event_step = "1";
  std::string event_edit;
  bool no_reverse = true; // "Prevent Reverse Motion"
};

// Codes 1 to 10 are the check's own; a trace scale or offset that is no number refuses the
// start as well, with a message that names the box.
constexpr uint8_t kTraceBoxNotANumber = 11;

struct ParameterCheck {
  uint8_t code = 0;
  std::string message; // without the "Error: " in front; empty when accepted
};

// Reads and checks the boxes into `state`; the event list box takes the list built from the
// range when it was empty. Sets bytParamError.
ParameterCheck GetParameters(DigitizerParameterBoxes& boxes, RavelinState& state);
// The message of a check code 1 to 10, "" for any other.
std::string ParameterErrorMessage(uint8_t code);

// The values Start, Start + Step, ... in single precision up to Stop, each in its shortest
// point text, joined by ",".
std::string EventList(float start, float stop, float step);
// "Edit": the step box's 0 becomes 1, its sign points from Start to Stop (both written
// back), and the list box takes the event list.
void PutEvents(DigitizerParameterBoxes& boxes);

// The value as the event prompts and lists write it: shortest digits, a point, no blank,
// no zero before the point.
std::string EventValueText(double value);

// The next present port among 1 to 8 after `current` (the current one is the last
// candidate), 0 when none is present.
uint8_t FindNextCommPort(uint8_t current, uint16_t port_mask);

// The port number in the port box: 1 when empty, 0 (no port) for anything but a whole
// number 1 to 255.
uint8_t CommPortFromBox(const std::string& text);

// The record folder as chosen: the separator appended when it has none at its end.
std::string RecordFolderFromChoice(const std::string& chosen);

} // namespace tessaly
