/*
 * Deletes the two intermediate files of a run, choosing folder and extensions by the kind of
 * navaid. Each file is looked up and removed separately, so one that is absent does not keep the
 * other from being deleted.
 */
#include "scenario/run/erase_scratch.h"

#include <filesystem>
#include <system_error>

#include "common/file_resolver.h"
#include "common/paths.h"
#include "common/records_scenario.h"

namespace tessaly {
namespace {

void RemoveIfPresent(const std::filesystem::path& folder, const std::string& name) {
  std::error_code error;
  const std::filesystem::path file = ResolveInFolder(folder, name);
  // The overloads taking an error code do not throw when the file is missing or cannot be removed,
  // and the test passes over a folder of that name.
  if (std::filesystem::is_regular_file(file, error))
    std::filesystem::remove(file, error);
}

// Only VOR and TACAN results lie beside the scenario; every other kind is an ILS kind here.
bool ResultsBesideScenario(uint8_t navaid_type) {
  return navaid_type == kNavaidVor || navaid_type == kNavaidTacan;
}

} // namespace

void EraseScratchFiles(const SharedState& state, const std::string& strFile) {
  const std::string base = FileNameFromPath(strFile, 0);
  // Without a base name the targets would shrink to bare extensions such as ".out".
  if (base.empty())
    return;
  if (ResultsBesideScenario(state.udtScenario.NavaidType)) {
    const std::filesystem::path folder = FolderFromPath(strFile);
    RemoveIfPresent(folder, base + ".txt");
    RemoveIfPresent(folder, base + ".prn");
  } else {
    const std::filesystem::path scratch = ResolveInFolder(state.strAppPath, "scratch");
    RemoveIfPresent(scratch, base + ".out");
    RemoveIfPresent(scratch, base + ".fld");
  }
}

} // namespace tessaly
