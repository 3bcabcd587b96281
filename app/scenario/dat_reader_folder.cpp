/*
 * Picks the folder scatterer files are taken from and draws a one-line description out of such a
 * file. A missing file is an ordinary case with its own marker text, while a file that exists but
 * cannot be read raises a ReaderFailure.
 */
#include "scenario/dat_reader_folder.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "common/file_resolver.h"
#include "common/paths.h"
#include "common/text_basics.h"
#include "common/text_lines.h"
#include "scenario/dat_reader_lines.h"

namespace tessaly {

std::string ChooseScatterFolder(const std::string& candidate, const std::string& program_folder) {
  std::string folder = (std::filesystem::path(program_folder) / "para").string();
  if (!candidate.empty() && !ListFolderFiles(candidate, "*").empty())
    folder = candidate;
  // The fallback folder passes through this test too, not just a named candidate.
  if (folder.find('.') != std::string::npos && !std::filesystem::is_directory(folder))
    folder = FolderFromPath(folder);
  return folder;
}

std::string ScatterFileDescription(const std::string& scatter_folder,
                                   const std::string& file_name) {
  const std::filesystem::path path = ResolveInFolder(scatter_folder, file_name);
  if (!std::filesystem::is_regular_file(path))
    return "[Not Avial]";
  const std::optional<std::vector<std::string>> lines = ReadTextLines(path);
  if (!lines)
    throw ReaderFailure("Permission denied: " + path.string());
  // An empty file counts as an empty first line and so gives an empty description.
  const std::string header = lines->empty() ? std::string() : lines->front();
  const std::size_t blank = header.find(' ');
  return TrimBlanks(blank == std::string::npos ? header : header.substr(blank + 1));
}

} // namespace tessaly
