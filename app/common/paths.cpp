/*
 * Takes paths apart, shortens them for display, steps through the files of a folder, guesses a
 * text file's column separator and reports free disk space. The splitting, shortening and stepping
 * code shares one search for the last separator, which counts from 1 and uses 0 for none. That
 * search can raise the overflow error, which ShortenPathToFit catches and the other callers pass
 * on.
 */
#include "common/paths.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sys/statvfs.h>
#include <vector>

#include "common/file_resolver.h"
#include "common/platform_hooks.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "common/text_lines.h"

namespace tessaly {
namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// 1-based position of the last separator, 0 when none; 8-bit like the search start.
std::size_t LastSeparator(std::string_view path) {
  std::size_t last = 0;
  for (std::size_t i = 0; i < path.size(); ++i)
    if (IsSeparator(path[i])) {
      last = i + 1;
      // The next search starts one character after it, in an 8-bit position.
      CheckedByte(static_cast<int64_t>(last) + 1);
    }
  return last;
}

} // namespace

std::string FileNameFromPath(std::string_view path, int keep_extension) {
  const std::size_t last = LastSeparator(path);
  std::string name(path.substr(last));
  // The dot is sought in the name alone, so dots in folder names do not cut anything.
  if (keep_extension == 0) {
    const std::size_t dot = name.find('.');
    if (dot != std::string::npos) {
      CheckedByte(static_cast<int64_t>(dot) + 1);
      name.resize(dot);
    }
  }
  return name;
}

std::string FolderFromPath(std::string_view path) {
  const std::size_t last = LastSeparator(path);
  // Covers both no separator (0) and one at the first character (1), where nothing precedes it.
  if (last <= 1)
    return {};
  return std::string(path.substr(0, last - 1));
}

namespace {

// ShortenPath's result, or nothing when the kept file name leaves no room for the rest.
std::optional<std::string> ShortenedWithName(std::string_view path, int16_t maximum) {
  if (path.empty())
    return std::string();
  // Compared as signed numbers, so a negative maximum counts as too small instead of wrapping to a
  // huge length.
  if (static_cast<long>(path.size()) <= maximum)
    return std::string(path);
  const std::size_t last = LastSeparator(path);
  const std::size_t first_dot = path.find('.');
  std::size_t kept = 0;
  // The name is kept whole only if the first dot of the entire path lies after the last separator.
  // Otherwise kept stays 0 and a single final character survives.
  if (last != 0 && first_dot != std::string_view::npos && last < first_dot + 1)
    kept = path.size() - last;
  // The 4 pays for the three dots and the character before the kept part. For
  // "C:\folder\sub\file.txt" and 16, kept is 8 and head is 4, giving "C:\f" + "..." + "\file.txt".
  const long head = static_cast<long>(maximum) - static_cast<long>(kept) - 4;
  if (head < 0)
    return std::nullopt;
  return std::string(path.substr(0, static_cast<std::size_t>(head))) + "..." +
         std::string(path.substr(path.size() - kept - 1));
}

} // namespace

std::string ShortenPath(std::string_view path, int16_t maximum) {
  std::optional<std::string> shortened = ShortenedWithName(path, maximum);
  if (!shortened)
    RaiseRunTimeError(kErrInvalidArgument);
  return std::move(*shortened);
}

std::string ShortenPathToFit(std::string_view path, int16_t maximum) {
  try {
    if (std::optional<std::string> shortened = ShortenedWithName(path, maximum))
      return std::move(*shortened);
  } catch (const RunTimeError&) {
    // A separator beyond the 8-bit positions: the name alone is shown.
    ProgramError().Clear();
  }
  // Searches directly instead of through LastSeparator, which would raise the overflow error again
  // for a deep path.
  const std::size_t last = path.find_last_of("/\\");
  std::string name(last == std::string_view::npos ? path : path.substr(last + 1));
  // Five is the least room that leaves one character on both sides of the dots.
  const auto room = static_cast<std::size_t>(std::max<int16_t>(maximum, 5));
  if (name.size() <= room)
    return name;
  // The start of the name and its end with the extension tell most tables apart.
  const std::size_t head = (room - 3) / 2;
  // The tail takes the odd character: room 30 splits into 13 + 3 + 14.
  const std::size_t tail = room - 3 - head;
  return name.substr(0, head) + "..." + name.substr(name.size() - tail);
}

void CycleFileOfType(std::string& path, int forward) {
  const std::string folder = FolderFromPath(path);
  const std::size_t last = LastSeparator(path);
  // Reuses the path's own separator so that the rebuilt entries can compare equal to it.
  const char separator = last != 0 ? path[last - 1] : '/';
  const std::string extension = path.size() >= 3 ? path.substr(path.size() - 3) : path;
  const std::vector<std::string> names =
      ListFolderFiles(folder.empty() ? std::string(".") : folder, "*." + extension);
  if (names.size() > 500)
    RaiseRunTimeError(kErrSubscriptOutOfRange);
  std::vector<std::string> entries;
  // Position of the path in the list counted from 1; 0 means it was not found.
  std::size_t current = 0;
  for (const std::string& name : names) {
    entries.push_back(folder + separator + TrimBlanks(name));
    if (EqualsIgnoringCase(entries.back(), path))
      current = entries.size();
  }
  if (forward != 0) {
    if (entries.empty()) {
      path.clear();
      return;
    }
    // Because current counts from 1, it is also the index of the following entry. With three files
    // and current 2 this takes entries[2], the third; a path not found takes the first.
    path = current == entries.size() ? entries.front() : entries[current];
    return;
  }
  // An empty list ends here too, since current is then still 0.
  if (current == 0)
    RaiseRunTimeError(kErrSubscriptOutOfRange);
  path = current == 1 ? entries.back() : entries[current - 2];
}

int16_t DetectFileDelimiter(std::string_view path) {
  if (path.empty())
    return 0;
  std::error_code error;
  // The error_code overload reports failure as false instead of throwing; folders are turned away
  // here as well.
  if (!std::filesystem::is_regular_file(std::string(path), error))
    return 0;
  const std::optional<std::vector<std::string>> lines = ReadTextLines(std::string(path));
  if (!lines)
    return 0;
  int comma_lines = 0;
  int tab_lines = 0;
  for (const std::string& line : *lines) {
    // A line holding both a comma and a tab counts as a comma line.
    if (line.find(',') != std::string::npos)
      ++comma_lines;
    else if (line.find('\t') != std::string::npos)
      ++tab_lines;
  }
  // Needs at least five lines of one kind; a tie goes to comma. Five comma lines and six tab lines
  // give 3, while four of either give 2.
  if (comma_lines > 4 || tab_lines > 4)
    return comma_lines < tab_lines ? 3 : 1;
  return 2;
}

double FreeDiskSpaceMB(std::string& drive) {
  if (drive.size() == 1) {
    drive += ":\\";
  } else if (drive.size() == 2) {
    drive += "\\";
  } else {
    const std::size_t colon = FindText(1, drive, ":", true);
    if (colon == 0)
      return 0;
    // A colon in first place has no drive letter before it, and the subtraction below would wrap.
    if (colon < 2)
      return 0;
    // The colon counts from 1, so for "D:\data\x" it is 2 and the cut starts at index 0.
    drive = drive.substr(colon - 2, 3);
  }
  struct statvfs info {};
  if (statvfs("/", &info) != 0) {
    ShowPlatformMessageBox("There was An Error!", "");
    return 0;
  }
  // Both factors become double before multiplying, so the byte count cannot wrap in an integer
  // type.
  return static_cast<double>(info.f_bsize) * static_cast<double>(info.f_bavail) / 1048576;
}

} // namespace tessaly
