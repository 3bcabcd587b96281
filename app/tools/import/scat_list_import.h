// The delimited plate list turned into scatterer files: one ILS card file (.PSC) per name,
// the rows of a name appended as SP cards. Plain C++ so that the whole import is tested
// without a window.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tessaly {

struct ScatListImportOptions {
  int16_t delimiter_code = 1; // 0 detect from the list, 1 comma, 2 blank, 3 tab
  bool combine = true;        // chkCombine: rows of one name share one file
  bool shorten = true;        // chkShorten: names longer than 8 cut to fit 8.3
  uint8_t dist_units = 0;     // bytDistUnits: 1 writes metres "m", anything else feet "F"
  // Files of the list's names already in the folder are written anew instead of taking the
  // rows at their end (asked first: ExistingScatListFiles).
  bool replace_existing = false;
};

struct ScatListImportResult {
  std::string status;         // the caption for lblStatus
  int created = 0;            // files the import created (appended files not counted)
  int skipped_lines = 0;      // lines without a name and four numbers
  int first_skipped_line = 0; // 1-based number of the first of them, 0 when none
  std::string write_failure;  // the file a row could not be written to and the system's reason
};

// Whether a name from a list can be a file name inside the chosen folder: not empty, not "."
// or "..", no folder separator or NUL byte.
bool SafeFileName(const std::string& name);

// "," for 1, " " for 2, TAB for 3.
std::string ListDelimiter(int16_t code);

// The file name (no extension) that try `n` (1..99) gives for a list name: the name itself,
// or numbered with `n` (rows kept apart, or a name whose shortened file another name of the
// list holds). Shortened names fit 8.3: eight characters, a numbered one cut to make room
// for its digits.
std::string ScatListFileName(const std::string& name, int n, bool numbered, bool shorten);

// The delimiter under which most lines of the list read as plate rows: 3 tab, 1 comma or
// 2 blank, the first of them on a tie.
int16_t DetectListDelimiter(const std::vector<std::string>& lines);

// The header line of a created file: "CM  ", the name with ".PSC" in 14 columns, "(none)";
// a longer name with ".PSC" whole and one blank.
std::string ScatCardHeader(const std::string& name);

// The files of `folder` that importing the list would add rows to, in the order of the rows:
// a list imported a second time would otherwise hold each plate twice.
std::vector<std::string> ExistingScatListFiles(const std::filesystem::path& list,
                                               const std::filesystem::path& folder,
                                               const ScatListImportOptions& options);

// Imports the list at `list` into `folder`. The list must exist; a list that cannot be read
// imports nothing and reports no files.
ScatListImportResult ImportScatList(const std::filesystem::path& list,
                                    const std::filesystem::path& folder,
                                    const ScatListImportOptions& options);

// The message shown after an import that skipped lines; "" when none was skipped.
std::string SkippedLinesMessage(const ScatListImportResult& result);

} // namespace tessaly
