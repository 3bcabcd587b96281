// The default titles and axis scales of the approach plot, chosen from the navaid, the run,
// the user-defined flight's coordinate system, the VOR flight type and the kinds of quantity
// the traces carry. Plain code over the shared records: the plot command, the plot readers,
// the parameter dialogs and the iteration studies all use it without a window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/shared_state.h"
#include "common/units.h"

namespace tessaly {

// The two main-window values the scales depend on.
struct ScalePanelChoice {
  int vor_flight_type = -1;    // first set of Orbital, Radial, RNAV, Fix; -1 none set
  bool strength_in_db = false; // the "dB" signal-strength option of VOR and TACAN
};

// Asks how a user-defined flight is analysed; returns the answer text as the message dialog
// leaves it ("1" to "3", or anything else).
using AskUserAnalyzeAs = std::function<std::string()>;

// The analysed-as code an answer gives: 3 (approach) for an empty, non-numeric, negative or
// too large answer.
uint8_t UserAnalyzeAsFromAnswer(const std::string& answer);

// Recomputes titles and scales when bit 1 of bytScaleUpdate asks for it and clears the
// request. Returns 1 when the plot may be drawn (nothing to recompute, or every Y axis in use
// ended with a scale), else 0. bytPrevRunType is the run type of the last recomputation.
uint8_t SetScales(SharedState& state, const ScalePanelChoice& panel, uint8_t& bytPrevRunType,
                  const AskUserAnalyzeAs& ask_analyze_as);

// The axes a recomputation may set anew: the X axis and Y axes 1 and 2.
struct ScaleAxes {
  bool x = true;
  bool y1 = true;
  bool y2 = true;
};

// SetScales limited to what a dialog's user changed: an axis outside `axes` keeps its values
// even in Default mode (it counts as scaled, as a Manual one does), and the titles that a
// default row gives are taken only when `titles` is true; otherwise they stay as they are.
uint8_t SetScalesOfAxes(SharedState& state, const ScalePanelChoice& panel, uint8_t& bytPrevRunType,
                        const AskUserAnalyzeAs& ask_analyze_as, const ScaleAxes& axes, bool titles);

// The scale families of the two Y axes for the scenario of `state` (GetScale1and2 of
// plot_scales.h over its plot settings and navaid kind).
void GetScale1and2(SharedState& state, uint8_t& bytScale1, uint8_t& bytScale2);

// Feet to X-unit factors; the plot settings hold exactly these values, so they compare equal.
constexpr double kXFactorFeet = 1;
constexpr double kXFactorMetres = kMetresPerFoot;
constexpr double kXFactorNauticalMiles = 1 / kFeetPerNauticalMile;
constexpr double kXFactorKilometres = kMetresPerFoot / 1000;

} // namespace tessaly
