// The files one self-validation case runs from: its stored scenario and reference plot file
// in the validation folder, refilled from the locale's backup set when missing, and the
// working copy of the scenario that the run reads and may change.
#pragma once

#include <filesystem>
#include <string>

namespace tessaly {

enum class CaseFilesState { Ready, Missing, NotCopied };

struct CaseFiles {
  CaseFilesState state = CaseFilesState::Missing;
  // For NotCopied: the file that could not be copied or removed and the system's reason.
  std::string failure;
};

// Makes `<folder>/<case>.dat` a copy of `<case>_WIN.DAT`. When the folder lacks that
// scenario, both it and `<case>_DOS.PTS` are first copied from `<folder>/Normal` (decimal
// point) or `<folder>/Regional`; Missing when the backup lacks either. A plot file
// `<case>.pts` of an earlier run is removed so that it cannot stand in for this run's. A file
// the user made read-only is not replaced: the case is then NotCopied.
CaseFiles PrepareCaseFiles(const std::filesystem::path& folder, const std::string& case_name,
                           bool decimal_is_point);

} // namespace tessaly
