#include "scenario/run/field_warnings.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "common/file_resolver.h"
#include "common/paths.h"
#include "common/text_basics.h"
#include "common/text_lines.h"

namespace tessaly {
namespace {

constexpr const char* kWarningStart = "WARNING!";
constexpr const char* kNotCalculated = "not calculated";

std::string NoteName(const std::string& path) { return FileNameFromPath(path, 0) + ".ncw"; }

} // namespace

std::vector<std::string> NotCalculatedWarnings(const std::vector<std::string>& listing_lines) {
  std::vector<std::string> warnings;
  std::string warning;
  bool open = false;
  const auto close = [&] {
    if (open && warning.find(kNotCalculated) != std::string::npos)
      warnings.push_back(warning);
    warning.clear();
    open = false;
  };
  for (const std::string& raw : listing_lines) {
    const std::string line = TrimBlanks(raw);
    if (line.starts_with(kWarningStart)) {
      close();
      warning = line;
      open = true;
    } else if (open && !line.empty()) {
      warning += " " + line;
    } else {
      close();
    }
    // The warning ends with the sentence that says what was not calculated.
    if (open && line.find(kNotCalculated) != std::string::npos)
      close();
  }
  close();
  return warnings;
}

std::string NotComputedNotePath(const std::string& scenario_or_plot) {
  const std::string folder = FolderFromPath(scenario_or_plot);
  return folder.empty() ? NoteName(scenario_or_plot) : folder + "/" + NoteName(scenario_or_plot);
}

std::vector<std::string> RecordFieldWarnings(const std::string& strAppPath,
                                             const std::string& scenario, std::string& error) {
  error.clear();
  const std::filesystem::path scratch = ResolveInFolder(strAppPath, "scratch");
  const std::optional<std::vector<std::string>> listing =
      ReadTextLines(ResolveInFolder(scratch, FileNameFromPath(scenario, 0) + ".out"));
  const std::vector<std::string> warnings =
      listing ? NotCalculatedWarnings(*listing) : std::vector<std::string>{};
  const std::string note = NotComputedNotePath(scenario);
  if (warnings.empty()) {
    std::error_code ignored;
    std::filesystem::remove(ResolveCaseInsensitive(note), ignored);
    return warnings;
  }
  const std::string failure = WriteTextLines(note, warnings);
  if (!failure.empty())
    error = note + ": " + failure;
  return warnings;
}

std::vector<std::string> ReadNotComputedNote(const std::string& scenario_or_plot) {
  const std::optional<std::vector<std::string>> lines =
      ReadTextLines(ResolveCaseInsensitive(NotComputedNotePath(scenario_or_plot)));
  std::vector<std::string> warnings;
  if (lines)
    for (const std::string& line : *lines)
      if (!TrimBlanks(line).empty())
        warnings.push_back(TrimBlanks(line));
  return warnings;
}

std::string FieldWarningsMessage(const std::string& scenario,
                                 const std::vector<std::string>& warnings) {
  std::string text = FileNameFromPath(scenario, 1) + ": the field was not computed in full.\n\n";
  for (const std::string& warning : warnings)
    text += warning + "\n";
  text += "\nThe traces and their tolerance figures leave out what was not calculated; they do "
          "not show that the scatterer is harmless. Turn the plate to face the system, or model "
          "its other face as a plate of its own, and run again.";
  return text;
}

} // namespace tessaly
