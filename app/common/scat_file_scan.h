// The scatterer file lists of the main window and the scatterer editor: the plate (.PSC),
// wire (.WSC) and cylinder (.CSC) files of the scatterer folder that suit the scenario's
// kind, each shown as its two-character kind code, one blank, the name in 30 characters,
// two blanks and the description in 50 characters, sorted by name ignoring case.
//
// Two file forms exist. The card form of the ILS model starts with the line "CM ..."
// and names the card kind in its second line ("SP" plate); its description follows the
// file name in the first line, or is the line's third field. The positional form of the
// VOR model holds the kind letter after the first "." of its first line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "common/indexed_table.h"
#include "common/shared_state.h"

namespace tessaly {

constexpr int16_t kScatListLimit = 200;
using ScatNameTable = IndexedTable<FixedText<30>, 1, kScatListLimit>;
using ScatDescriptionTable = IndexedTable<FixedText<50>, 1, kScatListLimit>;

// Fills `list_lines` (the list box's entries), `names` and `descriptions` from entry 1 on
// and `count` with the files of `state.strScatDir`. Kinds: 1 or 6 the ILS files, 3 or 7
// the VOR files (7 with cylinders), 2 wires only, 4 cylinders only; `all` 1 lists every
// file of the three extensions. Each plate file is first offered the line-end repair.
// A file that cannot serve (empty, unreadable, a card form without its second line, a
// positional wire or cylinder without its kind letter) is not listed: the message dialog
// names it and offers to erase exactly that file. An empty result is the single entry
// "[none found in directory]"; at 200 files the scan stops and says so.
void ScanScatFiles(std::vector<std::string>& list_lines, ScatNameTable& names,
                   ScatDescriptionTable& descriptions, int16_t& count, uint8_t kind, uint8_t all,
                   const SharedState& state);

} // namespace tessaly
