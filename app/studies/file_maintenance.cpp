/*
 * Erases leftover files from a folder and optionally its direct subfolders, counting successes and
 * failures. RunFileMaintenance builds the folder list and hands it to one of two runs:
 * IterativeRun judges files by name and perhaps by first line, while WholePatternRun takes every
 * file of the chosen types, after a question if the choice wants one. Both poll the view for a
 * stop between files and fill the same result, from which the closing status is made.
 */
#include "studies/file_maintenance.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "common/file_resolver.h"
#include "common/number_text.h"
#include "common/text_basics.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Both arrays are indexed by type, as is MaintenanceChoice::types, so their orders must stay the
// same.
constexpr const char* kPatterns[kMaintenanceTypes] = {"*.dat", "*.pts", "*.fld", "*.out"};
constexpr const char* kTypeCaptions[kMaintenanceTypes] = {".DAT", ".PTS", ".FLD", ".OUT"};

bool EndsWith(const std::string& text, const std::string& ending) {
  // The size test must come first: the subtraction is unsigned and would wrap for a text shorter
  // than the ending.
  return text.size() >= ending.size() &&
         text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

std::string FirstLine(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string line;
  // An empty or unreadable file gives an empty line, which matches neither prefix in
  // IterativeFileGoes, so the file stays.
  if (!in || !std::getline(in, line))
    return {};
  const std::size_t end = line.find('\r');
  return end == std::string::npos ? line : line.substr(0, end);
}

// The error_code overload reports failure instead of throwing. remove also returns false for a
// file that is already gone, so that counts as failed.
bool Erase(const fs::path& file) {
  std::error_code error;
  return fs::remove(file, error) && !error;
}

std::string FolderText(const fs::path& folder) { return folder.string(); }

std::string KilledText(int32_t erased, const fs::path& folder) {
  return "Status: Killed " + FormatWithPattern(erased, "#######0") + " Files; Scanning " +
         FolderText(folder);
}

// Every file of the chosen types, folder by folder, for the question asked before any goes.
std::vector<fs::path> WholePatternFiles(const std::vector<fs::path>& folders,
                                        const MaintenanceChoice& choice) {
  std::vector<fs::path> files;
  for (const fs::path& folder : folders)
    for (int type = 0; type < kMaintenanceTypes; ++type)
      if (choice.types[static_cast<std::size_t>(type)])
        for (const std::string& name : ListFolderFiles(folder, kPatterns[type]))
          files.push_back(folder / name);
  return files;
}

std::string ChosenTypes(const MaintenanceChoice& choice) {
  std::string types;
  for (int type = 0; type < kMaintenanceTypes; ++type)
    if (choice.types[static_cast<std::size_t>(type)])
      types += (types.empty() ? "" : ", ") + std::string(kTypeCaptions[type]);
  return types;
}

void Count(bool erased, MaintenanceResult& result) {
  if (erased)
    ++result.erased;
  else
    ++result.failed;
}

void WholePatternRun(const std::vector<fs::path>& folders, const MaintenanceChoice& choice,
                     MaintenanceView& view, MaintenanceResult& result) {
  if (choice.ask_first) {
    // This listing only supplies the number for the question; the files are listed again when they
    // are erased.
    const std::size_t count = WholePatternFiles(folders, choice).size();
    if (count == 0)
      return;
    const std::string question = "Erase all " + ChosenTypes(choice) + " files in " +
                                 FolderText(choice.base) + "? (" + std::to_string(count) +
                                 " files)";
    if (!view.ConfirmErase(question)) {
      result.refused = true;
      return;
    }
  }
  for (const fs::path& folder : folders)
    for (int type = 0; type < kMaintenanceTypes; ++type) {
      view.ShowStatus(std::string("Del ") + kPatterns[type]);
      if (!choice.types[static_cast<std::size_t>(type)])
        continue;
      for (const std::string& name : ListFolderFiles(folder, kPatterns[type])) {
        // Asked before the erase, so a stop spares the file at hand; IterativeRun asks after it.
        if (view.StopRequested()) {
          result.stopped = true;
          return;
        }
        Count(Erase(folder / name), result);
      }
    }
}

// Goes through all four patterns: choice.types and choice.ask_first play no part here.
void IterativeRun(const std::vector<fs::path>& folders, const MaintenanceChoice& choice,
                  MaintenanceView& view, MaintenanceResult& result) {
  for (const fs::path& folder : folders)
    for (const char* pattern : kPatterns)
      for (const std::string& name : ListFolderFiles(folder, pattern)) {
        if (name.find('_') != std::string::npos &&
            IterativeFileGoes(folder, name, choice.double_check)) {
          Count(Erase(folder / name), result);
          view.ShowStatus(KilledText(result.erased, folder));
        }
        if (view.StopRequested()) {
          result.stopped = true;
          return;
        }
      }
}

} // namespace

std::vector<fs::path> MaintenanceFolders(const fs::path& base, bool recurse) {
  std::vector<fs::path> folders{base / ""};
  if (!recurse)
    return folders;
  std::vector<std::string> names;
  std::error_code error;
  // Errors end the scan without throwing; a base that cannot be opened leaves just the start
  // folder.
  for (fs::directory_iterator it(base, error), end; !error && it != end; it.increment(error))
    if (it->is_directory(error))
      names.push_back(it->path().filename().string());
  // Directory order is unspecified, so sorting before the limit decides which subfolders are kept:
  // the first 99 by name.
  std::sort(names.begin(), names.end(), NameLessIgnoringCase);
  for (const std::string& name : names) {
    if (folders.size() >= kMaintenanceFolderLimit)
      break;
    folders.push_back(base / name / "");
  }
  return folders;
}

const char* MaintenancePattern(int type) { return kPatterns[type]; }

bool IterativeFileGoes(const fs::path& folder, const std::string& name, bool double_check) {
  if (name.find('_') == std::string::npos)
    return false;
  if (!double_check)
    return true;
  // Name and first line are both lowered, so the literals below must stay in lower case: "SY
  // System" becomes "sy  system", which begins with "sy  sy".
  const std::string lower = LowerCase1252(name);
  if (EndsWith(lower, ".fld") || EndsWith(lower, ".out"))
    return true;
  if (EndsWith(lower, ".dat"))
    return LowerCase1252(FirstLine(folder / name)).rfind("sy  sy", 0) == 0;
  if (EndsWith(lower, ".pts"))
    return LowerCase1252(FirstLine(folder / name)).rfind("   data f", 0) == 0;
  // With the first-line check on, another ending such as .bat stays; without it the "_" alone has
  // already decided.
  return false;
}

MaintenanceResult RunFileMaintenance(const MaintenanceChoice& choice, MaintenanceView& view) {
  MaintenanceResult result;
  const std::vector<fs::path> folders = MaintenanceFolders(choice.base, choice.recurse);
  if (choice.iterative_only)
    IterativeRun(folders, choice, view, result);
  else
    WholePatternRun(folders, choice, view, result);
  // Also shown after a stop or a refusal; the text mentions failures only.
  view.ShowStatus(MaintenanceDoneText(result));
  return result;
}

std::string MaintenanceDoneText(const MaintenanceResult& result) {
  std::string text = "Status: Done";
  if (result.failed > 0)
    text += "; " + std::to_string(result.failed) + " could not be erased";
  return text;
}

} // namespace tessaly
