// RecentUpdates.tmp in the program folder: the version whose change notice the user last
// closed. The main window shows the notice while it holds anything else.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tessaly {

inline constexpr const char* kRecentUpdatesName = "RecentUpdates.tmp";

// The first item of the file's first line; "Error" when the file is empty. Nothing when
// the file is missing.
std::optional<std::string> ReadShownVersion(const std::filesystem::path& program_folder);
bool ChangeNoticeNeeded(const std::filesystem::path& program_folder);
// Replaces the file by the one line of the program's version.
std::string WriteShownVersion(const std::filesystem::path& program_folder);

} // namespace tessaly
