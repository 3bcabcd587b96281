// Saving pictures: a bitmap file turned into a GIF image, and a picture box re-rendered
// through an exact palette of its own colours and saved as a bitmap file.
#pragma once

#include <filesystem>
#include <string>

#include "platform/picture_box.h"

namespace graphics {

// Converts the bitmap file a window has just saved into a GIF image (the bitmap stays). The
// hourglass shows during the conversion. On failure the user is told why and the result is
// false; an existing GIF file is then left as it was. The two last arguments are not used.
bool SaveAsGif(const std::filesystem::path& bmpPath, const std::filesystem::path& gifPath,
               int unused1 = 0, int unused2 = 0);

// Re-renders the picture box through a palette of its own colours (at most 256; further
// colours take the nearest of them) and saves its picture as a 24-bit bitmap file. The box's
// scale is the same afterwards. False with errorText when the file could not be written.
bool SavePicturePalettized(platform::PictureBox& picture, const std::filesystem::path& path,
                           std::string& errorText, int unused1 = 0, int unused2 = 0);

// Shows a message about a failed picture export in a message box with the exclamation icon
// under the program's title.
void ReportPictureExportProblem(const std::string& message);

} // namespace graphics
