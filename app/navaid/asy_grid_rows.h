// An ASY element list turned into the array editor's cell texts. Every element stands on
// the centre line at height 0 ("0.00") on side "L"; its position across the array becomes
// Y. Both amplitudes of a block are divided by the block's largest CSB amplitude, so the
// strongest CSB element shows 1.00 and the file's SBO-to-CSB ratios are kept.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "navaid/array_file.h"
#include "navaid/asy_file.h"

namespace tessaly {

struct AsyGridRows {
  std::string description;     // of both arrays
  std::string clearance_width; // "###0.00"
  std::vector<ArrayElementFields> course;
  std::optional<std::vector<ArrayElementFields>> clearance; // with the clearance columns
};

// `feet_to_working` is the working unit's from-feet factor. The SBO phases are turned
// from the file's reference to the editor's: -90 becomes 180, 0 becomes 90, 90 becomes 0,
// any other value stays. A block whose CSB amplitudes are none above 0 cannot be
// normalized: the text says which block.
std::variant<AsyGridRows, std::string> AsyToGridRows(const AsyFile& file, double feet_to_working);

} // namespace tessaly
