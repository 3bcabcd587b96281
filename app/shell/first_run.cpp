/*
 * Chooses the program folder, fills it from the installed sets, makes the working folders and
 * copies the files for the locale's decimal separator into place. CopyFileSet without an installed
 * folder reads the sets from the program folder, so in a separate program folder FillProgramFolder
 * must have run before it. A set folder that already exists is not filled again, and a target that
 * holds a file is not copied into. A failed copy is kept as text for the caller and does not stop
 * the ones after it.
 */
#include "shell/first_run.h"

#include <system_error>
#include <unistd.h>

#include "common/atomic_file.h"
#include "common/file_resolver.h"
#include "common/number_text.h"

namespace tessaly {
namespace {

// A missing or unreadable folder counts as holding no file, since the error ends the loop at once.
bool HoldsAFile(const std::filesystem::path& folder) {
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    if (it->is_regular_file(error))
      return true;
  }
  return false;
}

// New entries need both write and search rights on a folder. access also refuses a read-only file
// system, which the permission bits would not show.
bool IsWritableFolder(const std::filesystem::path& folder) {
  return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

} // namespace

FileSetCopy CopyFileSet(const std::filesystem::path& program_folder, const std::string& set,
                        const std::string& target, bool decimal_is_point,
                        const std::filesystem::path& installed_folder) {
  FileSetCopy copy;
  const std::filesystem::path set_folder =
      ResolveInFolder(installed_folder.empty() ? program_folder : installed_folder, set);
  copy.source_folder = ResolveInFolder(set_folder, decimal_is_point ? "Normal" : "Regional");
  const std::filesystem::path target_folder = ResolveInFolder(program_folder, target);
  if (HoldsAFile(target_folder))
    return copy;
  copy.attempted = true;
  std::error_code error;
  // The error is not looked at here: when the folder cannot be made, each file's copy fails and
  // brings its own reason.
  std::filesystem::create_directories(target_folder, error);
  for (const std::string& name : ListFolderFiles(copy.source_folder, "*")) {
    std::string reason;
    if (CopyFileAtomically(copy.source_folder / name, target_folder / name, reason))
      ++copy.copied;
    else
      copy.failed.push_back({name, reason});
  }
  return copy;
}

std::string FileSetCopyMessage(const FileSetCopy& copy, const std::string& kind) {
  std::string text = FormatWithPattern(copy.copied, "##0") + " " + kind + " Files copied from\n" +
                     copy.source_folder.string();
  if (!copy.failed.empty()) {
    text += "\n\nThese files could not be copied:";
    for (const FailedCopy& failure : copy.failed)
      text += "\n" + failure.name + " (" + failure.reason + ")";
  }
  return text;
}

std::filesystem::path ChooseProgramFolder(const std::filesystem::path& executable_folder,
                                          const std::string& override_folder,
                                          const std::string& xdg_data_home,
                                          const std::string& home) {
  // Taken as given, without asking whether it is writable.
  if (!override_folder.empty())
    return override_folder;
  if (IsWritableFolder(executable_folder))
    return executable_folder;
  if (!xdg_data_home.empty())
    return std::filesystem::path(xdg_data_home) / "sarovan";
  return std::filesystem::path(home) / ".local" / "share" / "sarovan";
}

std::vector<std::string> FillProgramFolder(const std::filesystem::path& program_folder,
                                           const std::filesystem::path& executable_folder) {
  std::vector<std::string> problems;
  std::error_code error;
  // Compares the folders themselves, not their spelling, so a link to the executable's folder ends
  // here too. A program folder that does not exist yet does not match, and create_directories then
  // sets the error anew.
  if (std::filesystem::equivalent(program_folder, executable_folder, error))
    return problems;
  std::filesystem::create_directories(program_folder, error);
  if (error) {
    problems.push_back("Cannot create the folder '" + program_folder.string() +
                       "': " + error.message());
    return problems;
  }
  std::vector<std::filesystem::path> folders;
  for (const char* set : {kParameterSet, kValidationSet}) {
    for (const char* variant : {"Normal", "Regional"})
      folders.push_back(std::filesystem::path(set) / variant);
  }
  folders.push_back(kTutorialPages);
  folders.push_back(kCursorImages);
  folders.push_back(kTextureImages);
  for (const std::filesystem::path& folder : folders) {
    const std::filesystem::path source = executable_folder / folder;
    const std::filesystem::path target = program_folder / folder;
    // An existing target is kept as it is, with the user's changes; a source that is not installed
    // is no problem to report.
    if (std::filesystem::exists(target, error) || !std::filesystem::is_directory(source, error))
      continue;
    std::error_code failure;
    // The copy makes only the last folder of the target path, so for HelpData/Tutorials the folder
    // HelpData must exist first.
    std::filesystem::create_directories(target.parent_path(), failure);
    if (!failure)
      std::filesystem::copy(source, target, std::filesystem::copy_options::recursive, failure);
    if (failure)
      problems.push_back("Cannot copy '" + source.string() + "' to '" + target.string() +
                         "': " + failure.message());
  }
  return problems;
}

std::vector<std::string> CreateWorkingFolders(const std::filesystem::path& program_folder) {
  std::vector<std::string> problems;
  // "scratch" as the run libraries name it, so that a run never makes a second one.
  for (const char* name : {"scratch", "Data", "Para", "Temp", "Validation"}) {
    // An existing folder in another letter case ("scratch", "para") is the same folder.
    const std::filesystem::path folder = ResolveInFolder(program_folder, name);
    std::error_code error;
    if (std::filesystem::is_directory(folder, error))
      continue;
    // Makes one level only: when the program folder itself is missing, each name is reported
    // instead of the whole path being created.
    std::filesystem::create_directory(folder, error);
    if (error)
      problems.push_back("Cannot create the folder '" + folder.string() + "': " + error.message());
  }
  return problems;
}

std::optional<double> FreeSpaceMB(const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::space_info space = std::filesystem::space(folder, error);
  if (error)
    return std::nullopt;
  // available counts what an ordinary user may still write, which can be less than what is free.
  return static_cast<double>(space.available) / (1024.0 * 1024.0);
}

// The limit itself is not low: 20971520 bytes give exactly 20.0 and no warning.
bool DiskSpaceIsLow(double free_mb) { return free_mb < 20.0; }

} // namespace tessaly
