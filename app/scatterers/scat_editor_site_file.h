// PlateScat.temp: the editor's site reference carried from one opening to the next.
// Thirteen CR LF lines: reference boxes 2 to 13 trimmed, then "True" when the reference
// location system is chosen and "False" for the runway axes.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace tessaly {

struct SiteFileValues {
  std::array<std::string, 12> boxes; // txtInData(2) to txtInData(13)
  std::string relation_line;         // line 13; only "True" exactly means the reference location
};

std::filesystem::path SiteFilePath(const std::filesystem::path& scratch);

// Nothing when the file is missing or unreadable. A short file repeats its last line for
// every later box and for line 13; an empty file gives empty texts.
std::optional<SiteFileValues> ReadSiteFile(const std::filesystem::path& scratch);

// Writes the file whole; an empty text on success, else what went wrong.
std::string WriteSiteFile(const std::filesystem::path& scratch,
                          const std::array<std::string, 12>& boxes, bool reference_location);

} // namespace tessaly
