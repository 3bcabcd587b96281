/*
 * Reads and writes Other.ini purely by line position, with no keys in the file. ReadOtherSettings
 * turns lines into optional settings, and ReadOtherINI takes just the converter path from them.
 * WriteOtherINI reads the file again before replacing it, so the settings it is not given survive.
 */
#include "shell/other_ini.h"

#include "common/file_resolver.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/text_lines.h"

namespace tessaly {
namespace {

// A setting as its line writes it, in double quotes.
std::string Quoted(std::string_view text) {
  std::string line("\"");
  line += text;
  line += '"';
  return line;
}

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
  settings.datasheet_host = PathLine(*lines, 2);
  settings.airnav_host = PathLine(*lines, 3);
  // An empty line here may only be holding a later line's place, so it counts as not set. The
  // converter path is left out: an empty one stays a value, which ReadOtherINI copies.
  for (auto* setting : {&settings.sysinfo_path, &settings.datasheet_host, &settings.airnav_host})
    if (*setting && (*setting)->empty())
      setting->reset();
  return settings;
}

void ReadOtherINI(const std::filesystem::path& program_folder, std::string& strConverterExe) {
  if (const auto path = ReadOtherSettings(program_folder).converter_path)
    strConverterExe = *path;
}

std::string WriteOtherINI(const std::filesystem::path& program_folder,
                          const std::string& strConverterExe) {
  std::vector<std::string> lines{Quoted(strConverterExe)};
  const OtherSettings kept = ReadOtherSettings(program_folder);
  const std::optional<std::string>* later[] = {&kept.sysinfo_path, &kept.datasheet_host,
                                               &kept.airnav_host};
  // Lines keep their places: a missing setting before a kept one is written empty.
  std::size_t last = 0;
  for (std::size_t i = 0; i < 3; ++i)
    if (*later[i])
      last = i + 1;
  for (std::size_t i = 0; i < last; ++i)
    lines.push_back(Quoted(later[i]->value_or("")));
  return WriteTextLines(ResolveInFolder(program_folder, kOtherIniName), lines);
}

} // namespace tessaly
