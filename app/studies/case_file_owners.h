// Case files are named by the study's first characters and a number (eight characters in
// all), so two studies saved in one folder can name the same case files. Before a set is
// written, the case files it would replace that another study's list names are found, so the
// user is asked first; the names themselves stay as stored studies know them.
#pragma once

#include <string>
#include <vector>

namespace tessaly {

struct CaseFileOwners {
  std::vector<std::string> lists; // the other studies' lists, file names only
  std::vector<std::string> cases; // the existing case files of the new set they name
};

// Looks through the iteration lists (*.itl) in the folders of `list_path` and of the cases,
// except `list_path` itself, for case files of the new set that exist on disk. Names compare
// without regard to letter case, and a list made on Windows (backslashes) counts as well.
CaseFileOwners FindCaseFileOwners(const std::vector<std::string>& case_paths,
                                  const std::string& list_path);

// The question before such files are replaced.
std::string CaseFileOwnersQuestion(const CaseFileOwners& owners, const std::string& list_path);

// What a written set holds: the list and the number of case files, first and last, and
// their folder.
std::string WrittenSetSummary(const std::vector<std::string>& case_paths,
                              const std::string& list_path);

} // namespace tessaly
