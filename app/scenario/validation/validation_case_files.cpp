/*
 * Prepares the files one validation case runs from. It first makes sure the stored scenario is
 * there, refilling it and its reference from a backup set if needed, then removes the old plot
 * file and last makes the working copy. Any step that fails ends the preparation.
 */
#include "scenario/validation/validation_case_files.h"

#include <system_error>

#include "common/atomic_file.h"
#include "common/file_resolver.h"

namespace tessaly {

namespace fs = std::filesystem;

CaseFiles PrepareCaseFiles(const fs::path& folder, const std::string& case_name,
                           bool decimal_is_point) {
  const std::string scenario = case_name + "_WIN.DAT";
  const std::string reference = case_name + "_DOS.PTS";
  // Starts as NotCopied so that an early return needs only the reason, which the failing copy
  // fills in.
  CaseFiles files{CaseFilesState::NotCopied, {}};
  std::error_code error;
  if (!fs::is_regular_file(ResolveInFolder(folder, scenario), error)) {
    const fs::path backup = folder / (decimal_is_point ? "Normal" : "Regional");
    const fs::path backup_scenario = ResolveInFolder(backup, scenario);
    const fs::path backup_reference = ResolveInFolder(backup, reference);
    // Both backups are checked before either is copied, so an incomplete set leaves the folder
    // unchanged.
    if (!fs::is_regular_file(backup_scenario, error) ||
        !fs::is_regular_file(backup_reference, error))
      return {CaseFilesState::Missing, {}};
    if (!CopyFileAtomically(backup_scenario, folder / scenario, files.failure) ||
        !CopyFileAtomically(backup_reference, folder / reference, files.failure))
      return files;
  }
  // A plot file of an earlier validation must never stand in for this run's.
  const fs::path old_plot = ResolveInFolder(folder, case_name + ".pts");
  // Removing a file that does not exist sets no error, so a first run passes.
  fs::remove(old_plot, error);
  if (error) {
    files.failure = "cannot remove \"" + old_plot.string() + "\": " + error.message();
    return files;
  }
  if (!CopyFileAtomically(ResolveInFolder(folder, scenario), folder / (case_name + ".dat"),
                          files.failure))
    return files;
  return {CaseFilesState::Ready, {}};
}

} // namespace tessaly
