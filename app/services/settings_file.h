// Veltrane.ini, the settings file of the program folder: the recent scenario files, the
// last scenario, the distance and speed units, and the validation line. Every writer of
// the file and every reader lives here.
//
//   line 1          N, the number of recent files (0 to 5)
//   lines 2..N+1    the recent scenario paths, each in double quotes, newest first
//   line N+2        the last scenario, unquoted; " " or "" when there is none
//   line N+3        distance unit: 0 feet, 1 meters
//   line N+4        speed unit: 0 ft/s, 1 m/s, 2 knots, 3 km/h
//   line N+5        optional: flag,"<program date-time>","<library date-time>"
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/shared_state.h"

namespace tessaly {

inline constexpr const char* kSettingsFileName = "Veltrane.ini";
inline constexpr int kMaxRecentFiles = 5;

// The settings file of a program folder, found without regard to letter case.
std::filesystem::path SettingsFilePath(const std::filesystem::path& program_folder);

// What a settings file holds. A reader keeps what it could read before a line that was
// missing or not a number; `complete` tells whether the four lines after the recent list
// were all there and readable.
struct SettingsFileContent {
  std::vector<std::string> recent_files; // quotes stripped
  std::string last_file;                 // quotes stripped, trimmed
  std::optional<uint8_t> dist_units;
  std::optional<uint8_t> speed_units;
  std::optional<std::string> validation_line; // as it stands in the file
  bool complete = false;
};

std::optional<SettingsFileContent> ReadSettingsFile(const std::filesystem::path& program_folder);

// The four lines of a missing file: no recent files, no last file, feet, knots. Returns an
// empty text when the file exists or was created, else why it could not be created.
std::string CreateMissingSettingsFile(const std::filesystem::path& program_folder,
                                      bool* created = nullptr);

// The file of a new installation: "0", " ", the distance unit the user chose, "2".
std::string WriteFirstRunSettingsFile(const std::filesystem::path& program_folder,
                                      uint8_t dist_units);

// The factor from a speed unit to ft/s; nothing for an unknown code.
std::optional<double> SpeedToFtPerSec(uint8_t speed_units);

// Units and last scenario as the main window's start-up reads them: sets bytDistUnits,
// bytSpeedUnits and dblSpeedToFtPerSec of `run` as far as the file says, and gives the
// texts of panel boxes 11 and 12 that were set.
struct UnitsAndLastFile {
  std::string last_file;
  std::optional<std::string> distance_box; // box 11
  std::optional<std::string> speed_box;    // box 12
};
UnitsAndLastFile ReadUnitsAndLastFile(const std::filesystem::path& program_folder,
                                      RunSettings& run);

// Records a scenario as the newest recent file and rewrites the settings file with the
// recent list, strCurrentDatFile, the units and the validation line as read. Acts only
// for an empty name or one ending "DAT". Unless ignore_unit is non-zero the distance line
// of the file becomes bytDistUnits. A file that cannot be read whole is rewritten from
// what could be read, never deleted.
struct RecentFilesUpdate {
  bool acted = false;
  std::vector<std::string> recent_files;
  std::optional<std::string> distance_box; // box 11, when the distance line was taken
  std::string error;                       // why the file could not be rewritten
};
RecentFilesUpdate PreviousMenuUpdate(const std::filesystem::path& program_folder,
                                     const std::string& strFilename, uint8_t bytIgnoreUnit,
                                     SharedState& state);
// Takes a path off the recent list (a scenario file that is gone) and rewrites the settings
// file as PreviousMenuUpdate does; the units stay as the state holds them.
RecentFilesUpdate RemoveRecentFile(const std::filesystem::path& program_folder,
                                   const std::string& strFilename, const SharedState& state);

// F12: rewrites the file through ini.tmp with the distance line toggled (0 becomes 1,
// anything else 0). Returns the old distance code, nothing when the line was missing or not
// a number; `error` is set when the file could not be rewritten.
struct DistanceToggle {
  std::optional<int> old_code;
  std::string error;
};
DistanceToggle ToggleDistanceUnit(const std::filesystem::path& program_folder);
// " Units Changed to meters... Restart Software" and the feet form; empty for other codes.
std::string DistanceToggleMessage(const std::optional<int>& old_code);

// The validation line for a flag and two file times, dates written as ISO 8601.
std::string FormatValidationLine(int flag, std::time_t program_time, std::time_t library_time);
// Replaces the validation line (the self-validation's writer): lines 1 to N+4 are kept,
// the missing ones of a file that ends early supplied (a missing speed line as m/s for
// meters, knots for feet); a missing file, or one whose first line is not a number, is
// written as "0", "\"\"", "0", "2" and the line.
std::string WriteValidationLine(const std::filesystem::path& program_folder, int flag,
                                std::time_t program_time, std::time_t library_time);

// Whether the ILS model should validate itself: no settings file, no validation line,
// flag 1, or a program or library file dated on another calendar day than recorded.
// `error` holds the message to show when the check failed; `needed` is then what had been
// decided before the failure.
struct ValidationCheck {
  bool needed = false;
  std::string error;
};
ValidationCheck ValidationNeeded(const std::filesystem::path& program_folder,
                                 const std::filesystem::path& program_file,
                                 const std::filesystem::path& library_file);

// A stored date-time: ISO 8601 ("2010-06-23 14:05:00") or the older short form
// ("6/23/2010 2:05:00 PM"); the calendar day as year, month, day.
struct CalendarDay {
  int year = 0, month = 0, day = 0;
  bool operator==(const CalendarDay&) const = default;
};
std::optional<CalendarDay> ParseStoredDate(const std::string& text);
CalendarDay LocalCalendarDay(std::time_t time);
// The modification time of a file; nothing when it does not exist.
std::optional<std::time_t> FileModificationTime(const std::filesystem::path& path);

} // namespace tessaly
