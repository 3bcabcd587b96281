#include "scenario/validation/validation_settings.h"

#include <cmath>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "common/number_text.h"
#include "common/text_lines.h"
#include "services/settings_file.h"

namespace tessaly {
namespace {

// Lines after line 1 up to the validation line: the recent list, the last scenario and
// the two unit lines.
std::size_t LinesBeforeValidation(const std::string& first_line) {
  // The result is the zero-based index of the validation line: a count of 1 gives 1 + 1 + 3 = 5,
  // the sixth line. A negative count is taken as 0, giving index 4.
  const double count = std::nearbyint(ReadLeadingNumber(first_line));
  return 1 + static_cast<std::size_t>(count > 0 ? count : 0) + 3;
}

uint8_t LeadingFlag(const std::string& line) {
  // Without a comma, find returns npos and the whole line is taken.
  const std::string first = line.substr(0, line.find(','));
  return ReadLeadingNumber(first) != 0 ? 1 : 0;
}

} // namespace

uint8_t ReadValidateAtStartup(const std::filesystem::path& program_folder,
                              const ValidatedFileTimes& times) {
  std::error_code error;
  const std::filesystem::path settings = SettingsFilePath(program_folder);
  if (!std::filesystem::exists(settings, error)) {
    WriteValidationLine(program_folder, 1, times.program, times.library);
    return 0;
  }
  const std::optional<std::vector<std::string>> lines = ReadTextLines(settings);
  if (!lines || lines->empty() || lines->front().empty())
    return 1;
  const std::size_t validation = LinesBeforeValidation(lines->front());
  if (lines->size() <= validation)
    return 1;
  return LeadingFlag((*lines)[validation]);
}

std::string WriteValidationResult(const std::filesystem::path& program_folder, uint8_t flag,
                                  const ValidatedFileTimes& times) {
  const std::filesystem::path settings = SettingsFilePath(program_folder);
  const std::optional<std::vector<std::string>> lines = ReadTextLines(settings);
  if (!lines)
    return {};
  // A file with no lines at all goes this way too; the `||` keeps front() from being called on it.
  if (lines->empty() || !lines->front().empty())
    return WriteValidationLine(program_folder, flag, times.program, times.library);
  // An empty count line is no settings file this program wrote: the validation stays due.
  return WriteTextLines(
      settings, {"", "\"\"", "0", "2", FormatValidationLine(1, times.program, times.library)});
}

} // namespace tessaly
