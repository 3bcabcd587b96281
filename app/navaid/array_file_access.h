// Whether the user may write an array file, and taking the read-only state off it: on
// this system a file is read-only when the user has no write permission on it.
#pragma once

#include <filesystem>
#include <string>

namespace tessaly {

// True for an existing file the user may not write; false for a missing one.
bool IsReadOnlyForUser(const std::filesystem::path& path);

// Gives the owner write permission; false with `error` saying why when that fails.
bool ClearReadOnly(const std::filesystem::path& path, std::string& error);

} // namespace tessaly
