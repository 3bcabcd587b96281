// Paths as the program shows and steps through them. A folder separator is "/" or "\"
// (names read from files written on Windows keep their backslashes). Separator and dot
// positions are 8-bit: one at character 255 or later raises the overflow error.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tessaly {

// The part after the last separator; unless `keep_extension` is non-zero, cut before
// its first dot ("run.1.pts" gives "run").
std::string FileNameFromPath(std::string_view path, int keep_extension);

// The part before the last separator; "" when there is none or the only one is the
// first character.
std::string FolderFromPath(std::string_view path);

// Fits a path into `maximum` characters for menus and captions, keeping the file name
// when it can: "C:\f...\file.txt". Invalid-argument error when the file name alone does
// not fit.
std::string ShortenPath(std::string_view path, int16_t maximum);
// The same for any path: where ShortenPath would raise the error, the file name alone,
// cut in its middle ("north_ap...0001.cas") when even it is longer than `maximum` (at
// least 5). What every caption and label that shows a path uses.
std::string ShortenPathToFit(std::string_view path, int16_t maximum);

// Replaces the path by the next (forward non-zero) or previous file of its folder with
// the same three-character extension, wrapping around; files are taken in name order,
// ignoring case. More than 500 files, or stepping back from a path not in the folder,
// raise the subscript error.
void CycleFileOfType(std::string& path, int forward);

// How the columns of a text file are separated: 1 comma, 2 blank, 3 tab; 0 when the
// file is missing or unreadable.
int16_t DetectFileDelimiter(std::string_view path);

// Free megabytes of a drive given as "C", "C:" or a path on it ("D:\data\x" becomes
// "D:\" in place); 0 for a text without ":". On this system every drive letter stands
// for the one file tree, so the free space is that of the root file system.
double FreeDiskSpaceMB(std::string& drive);

} // namespace tessaly
