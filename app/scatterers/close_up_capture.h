// The files a capture of the editor's view writes for the name the user chose.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tessaly {

struct CloseUpCaptureFiles {
  std::filesystem::path gif;
  // The bitmap kept beside the GIF when the chosen name is not a GIF name.
  std::optional<std::filesystem::path> bitmap;
};

// A name ending in ".gif" (any case) is the GIF itself; any other name keeps the bitmap
// under that name and puts the GIF beside it, its last extension (if any) replaced.
CloseUpCaptureFiles CloseUpCaptureFilesFor(const std::string& chosen_path);

} // namespace tessaly
