/*
 * Decides which folder a scenario's scatterer files are taken from and reads the description shown
 * for one of them. Folder choices prefer what lies beside the scenario file and fall back to the
 * program's "para" folder. ScatterFileDescription then works within the folder it is given.
 */
#include "scenario/files/dat_reader_folder.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "common/file_resolver.h"
#include "common/paths.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/text_lines.h"
#include "scenario/files/dat_reader_lines.h"
#include "scenario/files/vor_scatterer_file.h"

namespace tessaly {

std::string ChooseScatterFolder(const std::string& candidate, const std::string& program_folder,
                                const std::string& scenario_file) {
  std::string folder = (std::filesystem::path(program_folder) / "para").string();
  const std::string beside_scenario = ScatterFolderBesideScenario(candidate, scenario_file);
  // The folder beside the scenario is tried before the candidate as written, and an empty
  // candidate keeps the "para" folder. A folder without files counts as not found.
  if (!candidate.empty() && !ListFolderFiles(beside_scenario, "*").empty())
    folder = beside_scenario;
  else if (!candidate.empty() && !ListFolderFiles(candidate, "*").empty())
    folder = candidate;
  // Only a path with a dot that is no existing folder is cut, so a folder called "v2.1" stays
  // whole.
  if (folder.find('.') != std::string::npos && !std::filesystem::is_directory(folder))
    folder = FolderFromPath(folder);
  return folder;
}

std::string ScatterFolderBesideScenario(const std::string& folder,
                                        const std::string& scenario_file) {
  if (folder.empty() || scenario_file.empty() || !std::filesystem::path(folder).is_relative())
    return folder;
  const std::filesystem::path beside =
      (std::filesystem::path(FolderFromPath(scenario_file)) / folder).lexically_normal();
  // With the error code, a path that cannot be examined counts as no folder instead of throwing.
  std::error_code error;
  return std::filesystem::is_directory(beside, error) ? beside.string() : folder;
}

std::string UnnamedScatterFolder(const std::string& scenario_file,
                                 const std::string& program_folder) {
  const std::string folder = FolderFromPath(scenario_file);
  for (const char* pattern : {"*.psc", "*.csc", "*.wsc"})
    if (!folder.empty() && !ListFolderFiles(folder, pattern).empty())
      return folder;
  return (std::filesystem::path(program_folder) / "para").string();
}

std::string ScatterFileDescription(const std::string& scatter_folder,
                                   const std::string& file_name) {
  const std::filesystem::path path = ResolveInFolder(scatter_folder, file_name);
  // A missing file gives a text for the table, while one that exists but cannot be read raises a
  // ReaderFailure.
  if (!std::filesystem::is_regular_file(path))
    return "[Not Avial]";
  const std::optional<std::vector<std::string>> lines = ReadTextLines(path);
  if (!lines)
    throw ReaderFailure("Permission denied: " + path.string());
  const std::string header = lines->empty() ? std::string() : lines->front();
  // The editor's plate files quote their name and description; the table shows the
  // description without its quotes.
  if (CountOccurrences(header, "\"", true) == 4)
    return VorScatDescription(header);
  // A first line "HANGAR North wall" gives "North wall"; an empty file gives an empty description.
  const std::size_t blank = header.find(' ');
  return TrimBlanks(blank == std::string::npos ? header : header.substr(blank + 1));
}

} // namespace tessaly
