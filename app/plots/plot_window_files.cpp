/*
 * Finds the neighbour of a scenario's plot-point file in its folder and converts between the
 * related file names. Files are matched by base name without regard to case, and a result keeps
 * the folder part of the path it came from.
 */
#include "plots/plot_window_files.h"

#include <cstddef>
#include <vector>

#include "common/file_resolver.h"
#include "common/paths.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"

namespace tessaly {

namespace {

std::string InFolder(const std::string& folder, const std::string& name) {
  return folder.empty() ? name : folder + "/" + name;
}

} // namespace

std::string StepPtsFile(const std::string& strCurrentDatFile, int forward) {
  const std::string base = FileNameFromPath(strCurrentDatFile, 0);
  const std::string folder = FolderFromPath(strCurrentDatFile);
  // A bare file name has no folder part, so the current directory is listed.
  const std::vector<std::string> names =
      ListFolderFiles(folder.empty() ? std::string(".") : folder, "*.pts");
  if (names.empty())
    return {};
  std::size_t position = 0; // from 1; 0 when the scenario has no plot-point file here
  for (std::size_t i = 0; i < names.size() && position == 0; ++i)
    if (EqualsIgnoringCase(FileNameFromPath(names[i], 0), base))
      position = i + 1;
  std::size_t chosen = 0;
  if (forward != 0)
    chosen = position == names.size() ? 1 : position + 1;
  else
    chosen = position <= 1 ? names.size() : position - 1;
  return InFolder(folder, names[chosen - 1]);
}

std::string ScenarioOfPtsFile(const std::string& strPtsFile) {
  return InFolder(FolderFromPath(strPtsFile), FileNameFromPath(strPtsFile, 0) + ".dat");
}

std::string ShownPtsName(const std::string& strPtsFile) { return ShortenPathToFit(strPtsFile, 30); }

} // namespace tessaly
