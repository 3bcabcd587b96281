// The names a capture of the plan picture works with: the name the save dialog proposes
// and the GIF file a chosen name stands for.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tessaly {

// The scenario file's name cut before its first dot, with ".gif"; empty without a scenario.
std::string CaptureProposedName(std::string_view scenario_path);

// The file the GIF goes to: the chosen path itself, with ".gif" added when its name has no
// extension. A name with other dots ("plot.old.gif") is kept whole.
std::filesystem::path CaptureGifPath(const std::string& chosen_path);

} // namespace tessaly
