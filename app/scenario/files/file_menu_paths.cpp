/*
 * Works out file and folder names for the File menu from the current scenario path, the program
 * folder and what exists on disk. Nothing is written or created here; the scatterer folder is the
 * one answer that needs the scenario file's own lines.
 */
#include "scenario/files/file_menu_paths.h"

#include <filesystem>
#include <system_error>

#include "common/file_resolver.h"
#include "common/paths.h"
#include "common/text_basics.h"
#include "common/text_lines.h"
#include "scenario/files/dat_reader_folder.h"

namespace tessaly {
namespace fs = std::filesystem;
namespace {

// The error_code overload makes a path that cannot be examined count as no folder instead of
// throwing.
bool IsFolder(const std::string& path) {
  std::error_code error;
  return !path.empty() && fs::is_directory(path, error);
}

// The length test comes first because the unsigned subtraction would wrap for a text shorter than
// the suffix.
bool EndsWithIgnoringCase(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         EqualsIgnoringCase(std::string_view(text).substr(text.size() - suffix.size()), suffix);
}

} // namespace

std::string SaveDataFolder(const std::string& strDataDir, const std::string& strAppPath) {
  if (IsFolder(strDataDir))
    return strDataDir;
  const std::string data = (fs::path(strAppPath) / "Data").string();
  return IsFolder(data) ? data : strAppPath;
}

SaveProposal ProposeSavePath(const std::string& strCurrentDatFile, const std::string& data_folder) {
  SaveProposal proposal;
  if (strCurrentDatFile.empty()) {
    proposal.path = (fs::path(data_folder) / "temp.dat").string();
    return proposal;
  }
  proposal.path = strCurrentDatFile;
  for (const char* suffix : {".PPP", ".ITL"}) {
    if (EndsWithIgnoringCase(proposal.path, suffix)) {
      proposal.ppp_suffix = std::string(suffix) == ".PPP";
      // Both suffixes are four characters long: "site.ITL" is cut to "site" and becomes
      // "site.dat", which the other suffix can no longer match.
      proposal.path.resize(proposal.path.size() - 4);
      proposal.path += ".dat";
    }
  }
  return proposal;
}

bool IsCommandFormFirstLine(const std::string& first_line) {
  return first_line.size() >= 2 && EqualsIgnoringCase(first_line.substr(0, 2), "SY");
}

std::string ScattererDirectoryOf(const std::string& dat_file, const std::string& strAppPath) {
  const std::string para = (fs::path(strAppPath) / "para").string();
  const auto lines = ReadTextLines(dat_file);
  if (!lines)
    return para;
  for (const std::string& line : *lines) {
    // The first line starting with "SD" decides; later ones are not looked at.
    if (line.rfind("SD", 0) != 0)
      continue;
    if (line.size() <= 2)
      return para;
    // The name starts at the fifth character, so "SD  scat" gives "scat"; a line of three or four
    // characters passes an empty name on.
    return ChooseScatterFolder(line.size() > 4 ? line.substr(4) : std::string(), strAppPath,
                               dat_file);
  }
  return UnnamedScatterFolder(dat_file, strAppPath);
}

std::string ItlFileFor(const std::string& dat_file) {
  return (fs::path(FolderFromPath(dat_file)) / (FileNameFromPath(dat_file, 0) + ".itl")).string();
}

std::string LastPlotFileInFolder(const std::string& strCurrentDatFile) {
  const std::string folder = FolderFromPath(strCurrentDatFile);
  if (folder.empty())
    return "";
  // Taking the last entry relies on ListFolderFiles returning the names in order.
  const std::vector<std::string> plots = ListFolderFiles(folder, "*.pts");
  return plots.empty() ? std::string() : folder + "/" + plots.back();
}

} // namespace tessaly
