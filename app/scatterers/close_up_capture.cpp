/*
 * Derives the paths of a capture's GIF and optional bitmap from the chosen name's extension.
 */
#include "scatterers/close_up_capture.h"

#include <algorithm>
#include <cctype>

namespace tessaly {

CloseUpCaptureFiles CloseUpCaptureFilesFor(const std::string& chosen_path) {
  const std::filesystem::path chosen(chosen_path);
  std::string extension = chosen.extension().string();
  // Only this copy is lower-cased, so PLAN.GIF keeps its spelling in the result.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".gif")
    return {chosen, std::nullopt};
  return {std::filesystem::path(chosen).replace_extension(".gif"), chosen};
}

} // namespace tessaly
