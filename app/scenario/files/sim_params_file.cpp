/*
 * Loads the whole file into memory at once, so reading on and rewinding only move an index and no
 * file is held open.
 */
#include "scenario/files/sim_params_file.h"

#include "common/text_lines.h"

namespace tessaly {

std::optional<ScenarioFileCursor> ScenarioFileCursor::Open(const std::filesystem::path& path) {
  std::optional<std::vector<std::string>> lines = ReadTextLines(path);
  if (!lines)
    return std::nullopt;
  return ScenarioFileCursor(std::move(*lines));
}

std::string ScenarioFileCursor::ReadLine() {
  if (AtEnd())
    throw InputPastEndOfFile();
  return lines_[next_++];
}

} // namespace tessaly
