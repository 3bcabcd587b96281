// The other-parameter block "OP" at the end of an ILS scenario file: the options of the
// Other Parameters dialog and a few runway values. Lengths are written in feet; the
// reader divides by the length factor again.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "common/shared_state.h"

namespace tessaly {

// The block's four lines, each ending in CR LF. Every bit of `lngStateBits` is written.
// A delimiter or runway designator holding a double quote cannot stand between the
// block's quotes: ScenarioWriteFailure names it, its line and item.
std::string OtherParamsBlock(const SharedState& shared);

// `file_bytes` with its first "OP  " block (the header and the three lines after it)
// replaced by `block`, or with `block` appended when it has none.
std::string ReplaceOtherParamsBlock(const std::string& file_bytes, const std::string& block);

// Rewrites the block of the scenario file `strFile` in place through <folder>/temp.ddd,
// which then takes the file's name in one step. VOR and TACAN files, an empty name and a
// missing file are left alone. A failure (a read-only file, a value the block cannot hold,
// the system's reason for a failed write) keeps the old file and shows why.
void AddOtherParmsToDatFile(const std::string& strFile, SharedState& shared);

// The three lines after the block's header. Numbers are read with a point or the user
// locale's separator. The bits of a running program (a computation running, a stop
// requested) keep their current values.
void ReadOtherParamsBlock(const std::array<std::string, 3>& lines, SharedState& shared);

} // namespace tessaly
