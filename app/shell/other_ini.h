// Other.ini in the program folder: line 1 the flight-inspection trace converter's path in
// double quotes; line 2 (optional) the system-information program in double quotes, the
// setting that a Windows installation keeps in the registry; lines 3 and 4 (optional) the
// hosts of the facility lookup's datasheet service and fix pages, in double quotes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tessaly {

inline constexpr const char* kOtherIniName = "Other.ini";

struct OtherSettings {
  std::optional<std::string> converter_path; // nothing when the file is missing or empty
  std::optional<std::string> sysinfo_path;
  std::optional<std::string> datasheet_host; // scheme and host name, no trailing slash
  std::optional<std::string> airnav_host;
};

OtherSettings ReadOtherSettings(const std::filesystem::path& program_folder);

// Reads line 1 into strConverterExe; a missing or empty file leaves it as it was.
void ReadOtherINI(const std::filesystem::path& program_folder, std::string& strConverterExe);

// Writes strConverterExe in double quotes as line 1; the system-information line and the
// two host lines already in the file are kept. Returns an empty text, or why the file could
// not be written.
std::string WriteOtherINI(const std::filesystem::path& program_folder,
                          const std::string& strConverterExe);

} // namespace tessaly
