// The one-line help after " Quick Help:" on the main window: the sentence for a parameter
// panel field or a scatterer table column, by navaid kind, and the tool tips of the panel
// fields, which say nearly the same in their own words.
#pragma once

#include <cstdint>
#include <string>

namespace tessaly {

constexpr int kQuickHelpPanel = 1; // key: panel field index
constexpr int kQuickHelpTable = 2; // key: scatterer table column

// The sentence for `index` on `panel` under `navaid_type`; nullptr where there is none,
// so the help line keeps what it shows.
const char* QuickHelpSentence(uint8_t navaid_type, int index, int panel);

// The tool tip of panel field `index`; empty for a field without one.
std::string PanelFieldToolTip(uint8_t navaid_type, int index);

// Writes the sentence into the main window's help line `lblTip`, or leaves it.
void ShowQuickHelp(int index, int panel);
// Empties the quick help line.
void ClearQuickHelp();

} // namespace tessaly
