/*
 * Loads a text file of the para folder into memory as a whole, then hands it out line by line and
 * turns its fields into checked numbers. Next moves the read position, and Fail takes the line
 * number of its message from that same position, so a line's numbers have to be checked before the
 * next line is taken. A missing or unreadable file already fails in the constructor.
 */
#include "scenario/files/dat_writer_input.h"

#include <cmath>
#include <optional>

#include "common/file_resolver.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_fields.h"
#include "common/text_lines.h"

namespace tessaly {

std::filesystem::path ParameterFilePath(const std::filesystem::path& program_folder,
                                        std::string_view file_name) {
  return ResolveInFolder(ResolveInFolder(program_folder, "para"), file_name);
}

ParameterFile::ParameterFile(const std::filesystem::path& program_folder,
                             const std::string& file_name)
    : name_("para/" + file_name) {
  const std::filesystem::path path = ParameterFilePath(program_folder, file_name);
  std::error_code ignored;
  std::optional<std::vector<std::string>> lines;
  if (std::filesystem::is_regular_file(path, ignored))
    lines = ReadTextLines(path);
  if (!lines)
    throw ScenarioWriteFailure(name_ + " cannot be opened: the file is missing or unreadable");
  lines_ = std::move(*lines);
}

std::string ParameterFile::Next(std::string_view what) {
  if (AtEnd())
    throw ScenarioWriteFailure(name_ + " ends before " + std::string(what));
  return lines_[next_++];
}

std::string ParameterFile::Item(std::string line, int index) { return GetField(line, index, " "); }

double ParameterFile::Number(std::string_view text) const {
  try {
    return ReadLocaleNumber(text);
  } catch (const RunTimeError&) {
    ProgramError().Clear();
    Fail("'" + std::string(text) + "' is not a number");
  }
}

long ParameterFile::WholeNumber(std::string_view text, long lowest, long highest) const {
  // Rounding comes before the range check: with a highest of 32767, 32767.4 passes as 32767, while
  // 32767.5 becomes 32768 and is refused.
  const double value = std::nearbyint(Number(text));
  if (value < static_cast<double>(lowest) || value > static_cast<double>(highest))
    Fail("'" + std::string(text) + "' is not a whole number from " + std::to_string(lowest) +
         " to " + std::to_string(highest));
  return static_cast<long>(value);
}

void ParameterFile::Fail(std::string_view problem) const {
  // Next has already stepped past the line, so the zero-based next_ equals the one-based number of
  // the line last read.
  throw ScenarioWriteFailure(name_ + " line " + std::to_string(next_) + ": " +
                             std::string(problem));
}

} // namespace tessaly
