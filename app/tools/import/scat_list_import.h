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

// A file an import wrote: created (or written anew), or with rows added at its end.
struct WrittenScatFile {
  std::string file; // the file name, no folder
  int plates = 0;   // the rows of the list it took
  bool created = false;
};

struct ScatListImportResult {
  std::string status; // the caption for lblStatus
  int created = 0;    // files the import created (appended files not counted)
  // Why the list was not imported: the line, its name and what it lacks. Nothing was written.
  std::string refusal;
  std::vector<WrittenScatFile> written; // in the order they were written
  std::string write_failure; // the file a row could not be written to and the system's reason
};

// Why a plate cannot scatter: both ends at one point (no length), or no height above 0 (no
// area). Empty when it can.
std::string PlateProblem(double x1, double y1, double x2, double y2, double height);

// What an import wrote into `folder`, one file a line; a long list is cut after 15 files
// with the count of the others.
std::string WrittenFilesMessage(const std::filesystem::path& folder,
                                const std::vector<WrittenScatFile>& files);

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

// The delimiter under which most lines of the list begin as plate rows (a name and four
// numbers): 3 tab, 1 comma or 2 blank, the first of them on a tie.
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
// imports nothing and reports no files. Every line but an empty one must be a plate that can
// scatter, with a name that can be a file name: the first line that is not refuses the whole
// list before a file is touched.
ScatListImportResult ImportScatList(const std::filesystem::path& list,
                                    const std::filesystem::path& folder,
                                    const ScatListImportOptions& options);

} // namespace tessaly
