#include "services/settings_file.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "common/atomic_file.h"
#include "common/file_resolver.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/text_lines.h"
#include "common/units.h"

namespace tessaly {
namespace {

// A numeric line as a byte: a number alone ("2") or printed with blanks around it (" 2 "),
// rounded to the nearest whole number.
std::optional<uint8_t> LineByte(const std::string& line) {
  try {
    const double value = std::nearbyint(ReadLocaleNumber(line));
    if (value < 0 || value > 255)
      return std::nullopt;
    return static_cast<uint8_t>(value);
  } catch (const RunTimeError&) {
    return std::nullopt;
  }
}

// A number as a print statement writes it: a blank for the sign and one after it.
std::string PrintedNumber(int value) {
  std::string text(value < 0 ? "" : " ");
  text.append(std::to_string(value));
  text.push_back(' ');
  return text;
}

std::string Unquoted(const std::string& line) {
  std::string text = TrimBlanks(line);
  return StripQuotes(text);
}

bool EndsWithDat(const std::string& name) {
  return name.size() >= 3 && EqualsIgnoringCase(name.substr(name.size() - 3), "DAT");
}

// The last scenario stands unquoted. A name that begins or ends with a double quote would
// lose it to the reader, which takes off enclosing quotes, so it is written in quotes.
std::string LastFileLine(const std::string& last_file) {
  if (last_file.empty())
    return " ";
  if (last_file.front() == '"' || last_file.back() == '"')
    return "\"" + last_file + "\"";
  return last_file;
}

std::vector<std::string> SettingsLines(const SettingsFileContent& content,
                                       const std::string& last_file, uint8_t dist_units,
                                       uint8_t speed_units) {
  std::vector<std::string> lines;
  lines.push_back(PrintedNumber(static_cast<int>(content.recent_files.size())));
  for (const std::string& path : content.recent_files)
    lines.push_back("\"" + path + "\"");
  lines.push_back(LastFileLine(last_file));
  lines.push_back(PrintedNumber(dist_units));
  lines.push_back(PrintedNumber(speed_units));
  if (content.validation_line)
    lines.push_back(*content.validation_line);
  return lines;
}

} // namespace

std::filesystem::path SettingsFilePath(const std::filesystem::path& program_folder) {
  return ResolveInFolder(program_folder, kSettingsFileName);
}

std::optional<SettingsFileContent> ReadSettingsFile(const std::filesystem::path& program_folder) {
  const auto lines = ReadTextLines(SettingsFilePath(program_folder));
  if (!lines)
    return std::nullopt;
  SettingsFileContent content;
  std::size_t next = 0;
  const auto take = [&]() -> const std::string* {
    return next < lines->size() ? &(*lines)[next++] : nullptr;
  };
  const std::string* line = take();
  const std::optional<uint8_t> count = line ? LineByte(*line) : std::nullopt;
  if (!count)
    return content;
  // Blank entry lines close up; the count stays, so the slots after the filled ones are
  // kept empty.
  std::vector<std::string> blanks;
  for (int i = 0; i < *count; ++i) {
    line = take();
    if (line == nullptr)
      return content;
    std::string path = Unquoted(*line);
    (path.empty() ? blanks : content.recent_files).push_back(std::move(path));
  }
  content.recent_files.insert(content.recent_files.end(), blanks.begin(), blanks.end());
  if ((line = take()) == nullptr)
    return content;
  content.last_file = Unquoted(*line);
  if ((line = take()) == nullptr || !(content.dist_units = LineByte(*line)))
    return content;
  if ((line = take()) == nullptr || !(content.speed_units = LineByte(*line)))
    return content;
  content.complete = true;
  if ((line = take()) != nullptr)
    content.validation_line = *line;
  return content;
}

std::string CreateMissingSettingsFile(const std::filesystem::path& program_folder, bool* created) {
  if (created != nullptr)
    *created = false;
  std::error_code error;
  // A folder of that name is no settings file: writing over it fails and is reported.
  const std::filesystem::path existing = SettingsFilePath(program_folder);
  if (std::filesystem::exists(existing, error) && !std::filesystem::is_directory(existing, error))
    return {};
  std::string failure = WriteTextLines(program_folder / kSettingsFileName, {"0", "\"\"", "0", "2"});
  if (failure.empty() && created != nullptr)
    *created = true;
  return failure;
}

std::string WriteFirstRunSettingsFile(const std::filesystem::path& program_folder,
                                      uint8_t dist_units) {
  std::error_code ignored;
  const std::filesystem::path existing = SettingsFilePath(program_folder);
  const std::filesystem::path target = program_folder / kSettingsFileName;
  std::string failure = WriteTextLines(target, {"0", " ", dist_units != 0 ? "1" : "0", "2"});
  if (failure.empty() && existing != target)
    std::filesystem::remove(existing, ignored); // the same file under another letter case
  return failure;
}

std::optional<double> SpeedToFtPerSec(uint8_t speed_units) {
  switch (speed_units) {
  case 0:
    return 1.0;
  case 1:
    return 3.280839895013123;
  case 2:
    return 1.68780986;
  case 3:
    return 0.911344415;
  default:
    return std::nullopt;
  }
}

UnitsAndLastFile ReadUnitsAndLastFile(const std::filesystem::path& program_folder,
                                      RunSettings& run) {
  UnitsAndLastFile result;
  const auto lines = ReadTextLines(SettingsFilePath(program_folder));
  if (!lines || lines->empty())
    return result;
  const std::optional<uint8_t> count = LineByte((*lines)[0]);
  if (!count)
    return result;
  std::size_t next = 1 + *count;
  if (next >= lines->size())
    return result;
  result.last_file = Unquoted((*lines)[next++]);
  if (next >= lines->size())
    return result;
  const std::optional<uint8_t> dist = LineByte((*lines)[next++]);
  if (!dist)
    return result;
  run.bytDistUnits = *dist;
  result.distance_box = DistanceUnitText(run.bytDistUnits);
  if (next >= lines->size()) {
    // An old file without a speed line: metres go with m/s, feet with knots.
    run.bytSpeedUnits = static_cast<uint8_t>(2 - run.bytDistUnits);
    const bool meters = run.bytDistUnits != 0;
    result.speed_box = meters ? "m/s" : "knots";
    run.dblSpeedToFtPerSec = meters ? 3.280839895013123 : 1.68780986;
    return result;
  }
  const std::optional<uint8_t> speed = LineByte((*lines)[next]);
  if (!speed)
    return result;
  run.bytSpeedUnits = *speed;
  // Any code beyond the table shows as the last unit.
  result.speed_box = SpeedUnitText(*speed).value_or("km/h");
  if (const auto factor = SpeedToFtPerSec(*speed))
    run.dblSpeedToFtPerSec = *factor;
  return result;
}

namespace {

// Writes the settings lines of `content` with the state's last scenario and units. Every save
// and run passes here, mostly with nothing new to record: a file that already holds these
// lines (as WriteTextLines lays them out) is left alone rather than written and flushed to
// the disk again. Returns why the file could not be written, or nothing.
std::string RewriteSettingsFile(const std::filesystem::path& program_folder,
                                const SettingsFileContent& content, const SharedState& state) {
  const std::filesystem::path settings = SettingsFilePath(program_folder);
  const std::vector<std::string> lines =
      SettingsLines(content, state.strCurrentDatFile, state.udtRunSettings.bytDistUnits,
                    state.udtRunSettings.bytSpeedUnits);
  std::string bytes;
  for (const std::string& line : lines)
    bytes += line + "\r\n";
  if (ReadWholeFile(settings) == bytes)
    return {};
  return WriteTextLines(settings, lines);
}

} // namespace

RecentFilesUpdate PreviousMenuUpdate(const std::filesystem::path& program_folder,
                                     const std::string& strFilename, uint8_t bytIgnoreUnit,
                                     SharedState& state) {
  RecentFilesUpdate update;
  if (!strFilename.empty() && !EndsWithDat(strFilename))
    return update;
  update.acted = true;
  SettingsFileContent content = ReadSettingsFile(program_folder).value_or(SettingsFileContent{});
  if (bytIgnoreUnit == 0 && content.dist_units) {
    state.udtRunSettings.bytDistUnits = *content.dist_units;
  }
  if (content.dist_units) {
    const uint8_t units = state.udtRunSettings.bytDistUnits;
    update.distance_box = DistanceUnitText(units);
  }
  std::vector<std::string>& recent = content.recent_files;
  if (!strFilename.empty() &&
      std::find(recent.begin(), recent.end(), strFilename) == recent.end()) {
    recent.insert(recent.begin(), strFilename);
    if (recent.size() > static_cast<std::size_t>(kMaxRecentFiles))
      recent.resize(kMaxRecentFiles);
  }
  update.recent_files = recent;
  update.error = RewriteSettingsFile(program_folder, content, state);
  return update;
}

RecentFilesUpdate RemoveRecentFile(const std::filesystem::path& program_folder,
                                   const std::string& strFilename, const SharedState& state) {
  RecentFilesUpdate update;
  update.acted = true;
  SettingsFileContent content = ReadSettingsFile(program_folder).value_or(SettingsFileContent{});
  std::erase(content.recent_files, strFilename);
  update.recent_files = content.recent_files;
  update.error = RewriteSettingsFile(program_folder, content, state);
  return update;
}

DistanceToggle ToggleDistanceUnit(const std::filesystem::path& program_folder) {
  DistanceToggle toggle;
  const std::filesystem::path settings = SettingsFilePath(program_folder);
  const auto lines = ReadTextLines(settings);
  if (!lines) {
    toggle.error = "File not found";
    return toggle;
  }
  std::vector<std::string> copy = *lines;
  const std::optional<uint8_t> count = copy.empty() ? std::nullopt : LineByte(copy[0]);
  const std::size_t dist_line = count ? 2 + static_cast<std::size_t>(*count) : copy.size();
  if (dist_line < copy.size()) {
    const std::optional<uint8_t> old_code = LineByte(copy[dist_line]);
    if (!old_code) {
      toggle.error = RunTimeErrorDescription(kErrTypeMismatch);
      return toggle;
    }
    toggle.old_code = *old_code;
    copy[dist_line].assign(1, *old_code != 0 ? '0' : '1');
  }
  // A failure names the settings file the user knows, not the temporary one.
  WriteFileThrough(settings, program_folder / "ini.tmp", LinesText(copy), toggle.error);
  return toggle;
}

std::string DistanceToggleMessage(const std::optional<int>& old_code) {
  if (old_code == 0)
    return " Units Changed to meters... Restart Software";
  if (old_code == 1)
    return " Units Changed to feet... Restart Software";
  return {};
}

namespace {

std::string IsoDateTime(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

// Lines 1 to N+4 of a settings file, for a writer that replaces what follows them. A file
// that ends early keeps every line it has and gets the missing ones: a recent list cut
// short is counted as it stands, no last scenario, feet, and the speed unit that goes with
// the distance unit (as a reader supplies it for older files without a speed line). Only
// a missing file, or one whose first line is not a number, becomes the four default lines.
std::vector<std::string> KeptSettingsLines(const std::optional<std::vector<std::string>>& file) {
  const std::optional<uint8_t> count =
      file && !file->empty() ? LineByte(file->front()) : std::nullopt;
  if (!count)
    return {"0", "\"\"", "0", "2"};
  std::vector<std::string> lines = *file;
  const std::size_t recent_present = std::min<std::size_t>(*count, lines.size() - 1);
  if (recent_present < *count) {
    lines[0] = std::to_string(recent_present);
    lines.resize(1 + recent_present);
  }
  const std::size_t last_line = 1 + recent_present;
  lines.resize(std::min(lines.size(), last_line + 3));
  if (lines.size() == last_line)
    lines.push_back("\"\"");
  if (lines.size() == last_line + 1)
    lines.push_back("0");
  if (lines.size() == last_line + 2) {
    const std::optional<uint8_t> dist = LineByte(lines[last_line + 1]);
    lines.push_back(dist && *dist != 0 ? "1" : "2"); // m/s with meters, knots with feet
  }
  return lines;
}

} // namespace

std::string FormatValidationLine(int flag, std::time_t program_time, std::time_t library_time) {
  return std::to_string(flag) + ",\"" + IsoDateTime(program_time) + "\",\"" +
         IsoDateTime(library_time) + "\"";
}

std::string WriteValidationLine(const std::filesystem::path& program_folder, int flag,
                                std::time_t program_time, std::time_t library_time) {
  const std::filesystem::path settings = SettingsFilePath(program_folder);
  std::vector<std::string> lines = KeptSettingsLines(ReadTextLines(settings));
  lines.push_back(FormatValidationLine(flag, program_time, library_time));
  std::string failure;
  WriteFileThrough(settings, program_folder / "Veltrane.tmp", LinesText(lines), failure);
  return failure;
}

std::optional<CalendarDay> ParseStoredDate(const std::string& text) {
  CalendarDay day;
  char separator = 0;
  int consumed = 0;
  const std::string trimmed = TrimBlanks(text);
  if (std::sscanf(trimmed.c_str(), "%4d-%2d-%2d%n", &day.year, &day.month, &day.day, &consumed) ==
          3 &&
      consumed == 10) {
    // ISO 8601 as this program writes it.
  } else if (std::sscanf(trimmed.c_str(), "%2d%c%2d%*c%4d", &day.month, &separator, &day.day,
                         &day.year) == 4 &&
             separator == '/') {
    // The older short form, month first.
  } else if (std::sscanf(trimmed.c_str(), "%2d%c%2d%*c%4d", &day.day, &separator, &day.month,
                         &day.year) == 4 &&
             (separator == '.' || separator == '-')) {
    // The short form of day-first locales.
  } else {
    return std::nullopt;
  }
  if (day.year < 100)
    day.year += day.year < 30 ? 2000 : 1900;
  if (day.month < 1 || day.month > 12 || day.day < 1 || day.day > 31)
    return std::nullopt;
  return day;
}

CalendarDay LocalCalendarDay(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::optional<std::time_t> FileModificationTime(const std::filesystem::path& path) {
  std::error_code error;
  const auto stamp = std::filesystem::last_write_time(path, error);
  if (error)
    return std::nullopt;
  const auto system = std::chrono::file_clock::to_sys(stamp);
  return std::chrono::system_clock::to_time_t(
      std::chrono::time_point_cast<std::chrono::system_clock::duration>(system));
}

ValidationCheck ValidationNeeded(const std::filesystem::path& program_folder,
                                 const std::filesystem::path& program_file,
                                 const std::filesystem::path& library_file) {
  ValidationCheck check;
  const auto fail = [&](const std::string& description) {
    check.error = "Error Encountered While Checking for Dates of DLL and EXE: \n" + description +
                  "\nThe Validation routine will be stopped";
    return check;
  };
  const auto program_time = FileModificationTime(program_file);
  if (!program_time)
    return fail("File not found: " + program_file.string());
  const auto library_time = FileModificationTime(library_file);
  if (!library_time)
    return fail("File not found: " + library_file.string());
  const auto lines = ReadTextLines(SettingsFilePath(program_folder));
  if (!lines) {
    check.needed = true;
    return check;
  }
  if (lines->empty() || (*lines)[0].empty()) {
    check.needed = true;
    return check;
  }
  const std::optional<uint8_t> count = LineByte((*lines)[0]);
  if (!count)
    return fail(RunTimeErrorDescription(kErrTypeMismatch));
  const std::size_t validation = 4u + *count;
  if (lines->size() < validation)
    return fail("Input past end of file");
  if (lines->size() == validation) {
    check.needed = true;
    return check;
  }
  std::string line = (*lines)[validation];
  const std::optional<uint8_t> flag = LineByte(GetField(line, 1, ","));
  if (!flag)
    return fail(RunTimeErrorDescription(kErrTypeMismatch));
  if (*flag == 1) {
    check.needed = true;
    return check;
  }
  std::string program_text = GetField(line, 2, ",");
  std::string library_text = GetField(line, 3, ",");
  const auto program_day = ParseStoredDate(StripQuotes(program_text));
  const auto library_day = ParseStoredDate(StripQuotes(library_text));
  if (!program_day || !library_day)
    return fail(RunTimeErrorDescription(kErrTypeMismatch));
  check.needed = !(LocalCalendarDay(*program_time) == *program_day) ||
                 !(LocalCalendarDay(*library_time) == *library_day);
  return check;
}

} // namespace tessaly
