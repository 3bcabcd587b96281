// Writing a whole file so that the old one survives any failure on the way.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// Writes bytes to a temporary file beside path and renames it over path once it is complete
// and flushed. On failure path is untouched, the temporary file is removed and errorText says
// why; the result is then false.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string& errorText);
bool WriteFileAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                         std::string& errorText);

} // namespace tessaly
