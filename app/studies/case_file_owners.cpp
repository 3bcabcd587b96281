/*
 * Finds out which existing case files a new study would replace although another study's list
 * names them, and words the question and the closing summary for the user. The search first
 * collects the new set's file names already on disk, then reads the lists in the folders involved
 * and keeps the names that occur in both. Files are matched by name without their folder, so lists
 * written on another machine still count. The caller passes the result on to the question text,
 * which needs at least one case in it.
 */
#include "studies/case_file_owners.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <system_error>

#include "common/file_resolver.h"
#include "common/paths.h"
#include "common/text_basics.h"
#include "scenario/iteration/iteration_list.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Cuts at either kind of slash and raises the letters, so "C:\Studies\CRITIC_2.DAT" and
// "critic_2.dat" both give "CRITIC_2.DAT".
std::string NameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return UpperCase1252(slash == std::string::npos ? path : path.substr(slash + 1));
}

bool SameFile(const fs::path& a, const fs::path& b) {
  // The error code keeps a missing file from throwing; it then counts as a different file.
  // Comparing the files themselves also recognises one list reached by two spellings of its path.
  std::error_code error;
  return fs::equivalent(a, b, error) && !error;
}

// The case file a list line names: of a batch line its first path, else the text of its first
// quotes, whatever the delimiter.
std::optional<std::string> NamedCase(const std::string& line) {
  if (line.starts_with(kBatchRun))
    return IterationCasePath(line, ",");
  const std::size_t open = line.find('"');
  if (open == std::string::npos)
    return std::nullopt;
  const std::size_t close = line.find('"', open + 1);
  if (close == std::string::npos)
    return std::nullopt;
  return line.substr(open + 1, close - open - 1);
}

} // namespace

CaseFileOwners FindCaseFileOwners(const std::vector<std::string>& case_paths,
                                  const std::string& list_path) {
  CaseFileOwners owners;
  std::set<std::string> existing; // names of the new set's case files already on disk
  // A set, so a folder shared by the list and its cases is searched once.
  std::set<std::string> folders = {FolderFromPath(list_path)};
  for (const std::string& path : case_paths) {
    std::error_code error;
    // Looks for the file under other letter cases too. A path that cannot be examined counts as
    // not existing.
    if (fs::is_regular_file(ResolveCaseInsensitive(path), error))
      existing.insert(NameOf(path));
    folders.insert(FolderFromPath(path));
  }
  // With nothing on disk to replace, no list needs to be read.
  if (existing.empty())
    return owners;
  std::set<std::string> clashing;
  for (const std::string& folder : folders) {
    for (const std::string& name : ListFolderFiles(folder.empty() ? "." : folder, "*.itl")) {
      const fs::path list = fs::path(folder.empty() ? "." : folder) / name;
      // The study's own earlier list names these same files and would otherwise be reported on
      // each new save.
      if (SameFile(list, list_path))
        continue;
      const auto lines = ReadIterationCases(list.string());
      if (!lines)
        continue;
      bool names_one = false;
      for (const std::string& line : *lines) {
        const std::optional<std::string> named = NamedCase(line);
        if (named && existing.contains(NameOf(*named))) {
          clashing.insert(NameOf(*named));
          names_one = true;
        }
      }
      // Lists of the same name in two folders are shown once, as the question gives no folders.
      if (names_one && std::ranges::find(owners.lists, name) == owners.lists.end())
        owners.lists.push_back(name);
    }
  }
  // Walking the new set again keeps its order, so the first and last entries can stand for the
  // range in the question.
  for (const std::string& path : case_paths)
    if (clashing.contains(NameOf(path)))
      owners.cases.push_back(FileNameFromPath(path, 1));
  return owners;
}

std::string CaseFileOwnersQuestion(const CaseFileOwners& owners, const std::string& list_path) {
  std::string lists;
  for (std::size_t n = 0; n < owners.lists.size(); ++n)
    lists += (n == 0 ? "" : ", ") + owners.lists[n];
  // Takes the first case without a check, so owners.cases must not be empty. Three cases read "3
  // case files ... (critic_1.dat ... critic_3.dat)".
  std::string text = std::to_string(owners.cases.size()) + " case file" +
                     (owners.cases.size() == 1 ? "" : "s") + " of the study " +
                     FileNameFromPath(list_path, 1) + " (" + owners.cases.front();
  if (owners.cases.size() > 1)
    text += " ... " + owners.cases.back();
  text += ") already exist and belong to the study list " + lists +
          ". Case files keep the study's first characters and a number, eight characters in "
          "all, so the two studies share these names; replacing them leaves that study naming "
          "this study's cases.\n\nReplace them? Answer No to keep them, and save this study under "
          "a name whose first characters differ, or in another folder.";
  return text;
}

std::string WrittenSetSummary(const std::vector<std::string>& case_paths,
                              const std::string& list_path) {
  std::string text = "Wrote the iteration list " + list_path;
  // Must come before the first and last case are taken below.
  if (case_paths.empty())
    return text + " with no case: nothing is iterated in a way that gives a case.";
  text += " and " + std::to_string(case_paths.size()) + " case file" +
          (case_paths.size() == 1 ? "" : "s") + ", " + FileNameFromPath(case_paths.front(), 1);
  if (case_paths.size() > 1)
    text += " to " + FileNameFromPath(case_paths.back(), 1);
  return text + ", in " + FolderFromPath(case_paths.front()) + ".";
}

} // namespace tessaly
