#include "shell/other_ini.h"

#include "common/file_resolver.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/text_lines.h"

namespace tessaly {
namespace {

std::optional<std::string> PathLine(const std::vector<std::string>& lines, std::size_t index) {
  if (index >= lines.size())
    return std::nullopt;
  std::string text = TrimBlanks(lines[index]);
  return StripQuotes(text);
}

} // namespace

OtherSettings ReadOtherSettings(const std::filesystem::path& program_folder) {
  OtherSettings settings;
  const auto lines = ReadTextLines(ResolveInFolder(program_folder, kOtherIniName));
  if (!lines)
    return settings;
  settings.converter_path = PathLine(*lines, 0);
  settings.sysinfo_path = PathLine(*lines, 1);
  if (settings.sysinfo_path && settings.sysinfo_path->empty())
    settings.sysinfo_path.reset();
  return settings;
}

void ReadOtherINI(const std::filesystem::path& program_folder, std::string& strConverterExe) {
  if (const auto path = ReadOtherSettings(program_folder).converter_path)
    strConverterExe = *path;
}

std::string WriteOtherINI(const std::filesystem::path& program_folder,
                          const std::string& strConverterExe) {
  std::vector<std::string> lines{"\"" + strConverterExe + "\""};
  if (const auto sysinfo = ReadOtherSettings(program_folder).sysinfo_path)
    lines.push_back("\"" + *sysinfo + "\"");
  return WriteTextLines(ResolveInFolder(program_folder, kOtherIniName), lines);
}

} // namespace tessaly
