// libFuzzer target: the settings files of the program folder: Veltrane.ini (recent files,
// last scenario, units, validation line) and Other.ini (the converter's and the
// system-information program's paths). Each is read as the start-up reads it, rewritten as
// the program rewrites it and read again. Besides the sanitizers' findings it aborts when
// the rewritten file reads other settings, or changes when rewritten again. The first byte
// chooses the file.
#include <cstdint>
#include <filesystem>
#include <string>

#include "common/shared_state.h"
#include "fuzz/fuzz_support.h"
#include "services/settings_file.h"
#include "shell/other_ini.h"

namespace tessaly {
namespace {

using fuzzing::Finding;

std::string Described(const SettingsFileContent& content) {
  std::string text;
  for (const std::string& path : content.recent_files)
    text += "recent [" + path + "]\n";
  text += "last [" + content.last_file + "]\n";
  text += "units " + (content.dist_units ? std::to_string(*content.dist_units) : "-") + " " +
          (content.speed_units ? std::to_string(*content.speed_units) : "-") + "\n";
  text += "validation [" + content.validation_line.value_or("-") + "]\n";
  return text;
}

// Rewrites the settings file as opening a scenario does, keeping the units it holds; the
// file's bytes afterwards.
std::string Rewritten(const std::filesystem::path& folder, const SettingsFileContent& content) {
  SharedState state;
  state.strCurrentDatFile = content.last_file;
  RunSettings& run = state.udtRunSettings;
  const UnitsAndLastFile units = ReadUnitsAndLastFile(folder, run);
  (void)units;
  const RecentFilesUpdate update = PreviousMenuUpdate(folder, "", 1, state);
  if (!update.error.empty())
    Finding("settings", "the settings file cannot be rewritten: " + update.error);
  return fuzzing::ReadBytes(SettingsFilePath(folder));
}

void SettingsFile(const std::string& text) {
  const std::filesystem::path& folder = fuzzing::WorkFolder("settings");
  std::filesystem::remove(folder / kOtherIniName);
  fuzzing::WriteBytes(folder / kSettingsFileName, text);
  const auto first = ReadSettingsFile(folder);
  if (!first)
    Finding("settings", "the settings file just written cannot be read");
  const std::string bytes = Rewritten(folder, *first);
  const auto second = ReadSettingsFile(folder);
  if (!second)
    Finding("settings", "the rewritten settings file cannot be read", bytes);
  // The rewrite keeps the recent list, the last scenario and the validation line; the units
  // are the ones the start-up took (the program's own when the file had none).
  if (second->recent_files != first->recent_files || second->last_file != first->last_file ||
      second->validation_line != first->validation_line ||
      (first->complete &&
       (second->dist_units != first->dist_units || second->speed_units != first->speed_units)))
    Finding("settings", "the rewritten settings file reads other settings",
            Described(*first) + "----\n" + bytes + "----\n" + Described(*second));
  const std::string again = Rewritten(folder, *second);
  if (again != bytes)
    Finding("settings", "rewriting the settings file again changes it", bytes + "----\n" + again);
}

void OtherIni(const std::string& text) {
  const std::filesystem::path& folder = fuzzing::WorkFolder("settings");
  std::filesystem::remove(folder / kSettingsFileName);
  fuzzing::WriteBytes(folder / kOtherIniName, text);
  const OtherSettings first = ReadOtherSettings(folder);
  if (!first.converter_path)
    return;
  const std::string failure = WriteOtherINI(folder, *first.converter_path);
  if (!failure.empty())
    Finding("settings", "Other.ini cannot be rewritten: " + failure);
  const std::string bytes = fuzzing::ReadBytes(folder / kOtherIniName);
  const OtherSettings second = ReadOtherSettings(folder);
  if (second.converter_path != first.converter_path || second.sysinfo_path != first.sysinfo_path)
    Finding("settings", "the rewritten Other.ini reads other paths",
            "[" + *first.converter_path + "] [" + first.sysinfo_path.value_or("-") + "]\n----\n" +
                bytes);
}

} // namespace
} // namespace tessaly

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessaly;
  if (size < 1 || size > 16 * 1024)
    return 0;
  const std::string text = fuzzing::AsText(data + 1, size - 1);
  if (data[0] % 2 == 0)
    SettingsFile(text);
  else
    OtherIni(text);
  return 0;
}
