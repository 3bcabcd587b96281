/*
 * Turns a scenario path into a proposed GIF name and completes a typed one: "plot" becomes
 * "plot.gif", "plot.png" stays.
 */
#include "views/plan_capture_paths.h"

#include "common/paths.h"

namespace tessaly {

std::string CaptureProposedName(std::string_view scenario_path) {
  if (scenario_path.empty())
    return {};
  return FileNameFromPath(scenario_path, 0) + ".gif";
}

std::filesystem::path CaptureGifPath(const std::string& chosen_path) {
  std::filesystem::path path(chosen_path);
  if (!path.filename().has_extension())
    path += ".gif";
  return path;
}

} // namespace tessaly
