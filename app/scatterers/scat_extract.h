// Recovering scatterer files from the scatterer blocks of an ILS scenario file. Each block
// names its file, places it (origin offsets, rotation, height, reference point) and holds
// its cards in site feet; the recovered file holds the cards in the file's own frame, so
// that the scenario's row places it again where it stood.
#pragma once

#include <string>
#include <vector>

namespace tessaly {

struct ScatBlock {
  std::string name;               // the file name with extension, as the naming line gives it
  std::string naming_line;        // "CM  <name>   <description>", the recovered file's header
  std::string placement_line;     // "CM  <include> OX OY R Z ref"
  std::vector<std::string> cards; // three lines per card
  std::string error;              // why no file can be made of this block
};

// The blocks of a scenario file's lines up to its "EN" line, in file order.
std::vector<ScatBlock> FindScatBlocks(const std::vector<std::string>& scenario);

// The recovered file's lines: the naming line, then the cards. A block placed nowhere
// (all placement values zero) is copied as it stands; otherwise the placement is undone
// and the value lines are written again. Sets `error` when a value cannot be read.
std::vector<std::string> RecoveredScatLines(const ScatBlock& block, std::string& error);

} // namespace tessaly
