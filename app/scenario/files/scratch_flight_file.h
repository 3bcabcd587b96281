// The scratch flight file scratch/VORFlight.tmp as the VOR and TACAN scenario writers copy
// it: a count line, then one line per flight segment.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tessaly {

struct ScratchFlightSegments {
  uint8_t Count = 0;                 // the count line, taken whole as a number
  std::vector<std::string> Segments; // the Count lines after it
};

// Nothing when the file does not exist. A file that cannot be read, a count line that is
// not a number from 0 to 255, or fewer segment lines than it announces raise
// ScenarioWriteFailure.
std::optional<ScratchFlightSegments> ReadScratchFlightFile(const std::filesystem::path& strAppPath);

} // namespace tessaly
