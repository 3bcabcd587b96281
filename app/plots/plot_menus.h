// Plain rules behind the plot window's menus: the iteration case of the shown plot file
// as its pop-up lists it, and the signal codes of the Max Signal Level comparison.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/shared_state.h"

namespace tessaly {

// The texts of the iteration-case pop-up: lblOut(0) to lblOut(12) and lblElementPair.
struct IterationCaseTip {
  std::array<std::string, 13> lblOut;
  std::string lblElementPair;
};

// The pop-up's texts for one case line of an iteration list (fields split at `delimiter`):
// ILS the facility, array, DU and scatterer changes with the case file under "File:"; a DU
// entry led by "P" is a pair shown without the "P", any other entry an element shown as it
// stands, "(none)" for an entry shorter than two characters. VOR: "N/A" for the facility
// and DU texts, the scatterer changes from fields 3 to 7. Both the approach plot and the
// iteration report fill their tips through it.
IterationCaseTip CaseTipOfListLine(std::string line, const std::string& delimiter, bool vor);

// The case of `pts_file` in an iteration list (`lines` from its second line on, the first
// being the header): the first line whose field 1, without quotes and its last four
// characters, names the plot file without its extension, letter case aside. Fields are
// taken with 32-bit positions, since a long quoted path pushes later fields past
// character 255. Nothing when no line matches.
std::optional<IterationCaseTip> FindIterationCase(const std::vector<std::string>& lines,
                                                  const std::string& pts_file,
                                                  const std::string& delimiter);

// The compared signals of traces 1 and 2 (1 course CSB, 2 course SBO, 3 clearance CSB,
// 4 clearance SBO); nothing for a trace that is no signal strength, with its number.
struct CompareCodesResult {
  std::array<uint8_t, 2> codes{};
  int missing_trace = 0; // 1 or 2 when that trace is no signal strength
};
CompareCodesResult CompareCodes(const PlotSettings& plot);

// The options dialog "Other Parameters" of the iteration studies, modal; defined beside the
// plot window's menus, which reach the studies through the scenario's link.
void ShowOtherParametersDialog();

} // namespace tessaly
