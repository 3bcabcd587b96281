// How the parameter panel lays itself out: which controls a navaid kind shows, which
// fields it lets the user edit and what the fixed captions say, and which trace
// definition fields the current trace allows. The plans name controls by object name
// ("txtInData(13)", "imgDropList(13)", "mnuCritPlot"); the window applies them and skips
// a name it does not hold yet.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/shared_state.h"

namespace tessaly {

struct ControlChange {
  std::string name;
  std::optional<bool> visible;
  std::optional<bool> enabled;     // a field that is not enabled cannot be edited
  std::optional<std::string> text; // caption or box text, Windows-1252
  std::optional<uint32_t> colour;  // a label's text colour, 0xRRGGBB
};
using LayoutPlan = std::vector<ControlChange>;

// The layout of navaid kind `bytFlag`: 0 or 1 ILS (1 with the glide-slope restrictions),
// 2 VOR, 3 TACAN; any other kind gives an empty plan. A glide-slope scenario (NavaidType 1)
// sets bytFieldCalc to near field.
LayoutPlan MainScreenSetupPlan(uint8_t bytFlag, SharedState& state);

// Which trace definition fields the current trace allows; forces the filter or the field
// component of that trace where its parameter leaves no choice.
LayoutPlan EnablePlotParmsPlan(SharedState& state);

// The state of the panel's fields when the window is created: boxes that start disabled or
// hidden, and the text each box starts with.
LayoutPlan PanelCreationPlan();

} // namespace tessaly
