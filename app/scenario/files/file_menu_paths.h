// The paths the File menu works with: where a save is proposed, the scatterer folder a
// scenario file names, the iteration list beside it and the last plot file of its folder.
#pragma once

#include <string>

namespace tessaly {

// The folder a save starts in: the data folder when it exists, else `<program>/Data`
// when that exists, else the program folder.
std::string SaveDataFolder(const std::string& strDataDir, const std::string& strAppPath);

// The path the Save dialog proposes. An iteration list (".ITL") and a plot-parameter file
// (".PPP") are never saved over: their scenario is the ".dat" of the same name;
// `ppp_suffix` tells the caller to warn the user first.
struct SaveProposal {
  std::string path;
  bool ppp_suffix = false;
};
SaveProposal ProposeSavePath(const std::string& strCurrentDatFile, const std::string& data_folder);

// Whether a scenario file's first line starts the command form (ILS or TACAN, "SY" in
// either case) rather than the VOR positional form.
bool IsCommandFormFirstLine(const std::string& first_line);

// The scatterer folder of a scenario file: the folder of its first "SD" record when that
// holds a file, else `<program>/para`.
std::string ScattererDirectoryOf(const std::string& dat_file, const std::string& strAppPath);

// `<folder>/<name before its first dot>.itl`.
std::string ItlFileFor(const std::string& dat_file);

// The plot file (*.pts) that comes last in name order in the scenario's folder, as
// folder + "/" + name; empty when there is none.
std::string LastPlotFileInFolder(const std::string& strCurrentDatFile);

} // namespace tessaly
