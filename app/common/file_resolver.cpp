/*
 * Finds paths whose letter case may differ from the names on disk, and lists folders by wildcard.
 * ResolveCaseInsensitive splits a path and hands the named components one at a time to
 * ResolveInFolder, each looked up in the folder resolved so far, until one does not exist.
 * NameLessIgnoringCase settles both the choice among several matches and the order of lists, so
 * neither depends on the order in which the system returns entries.
 */
#include "common/file_resolver.h"

#include <algorithm>
#include <system_error>

#include "common/text_basics.h"

namespace tessaly {
namespace {

// Empty components are kept: "/a" gives "" and "a", and the leading "" is what marks a path from
// the root.
std::vector<std::string> SplitComponents(std::string_view path) {
  std::vector<std::string> parts;
  std::string current;
  for (const char c : path) {
    if (c == '/' || c == '\\') {
      parts.push_back(current);
      current.clear();
    } else {
      current.push_back(c);
    }
  }
  parts.push_back(current);
  return parts;
}

} // namespace

bool NameLessIgnoringCase(std::string_view a, std::string_view b) {
  const std::string la = LowerCase1252(a);
  const std::string lb = LowerCase1252(b);
  if (la != lb)
    return la < lb;
  return a < b;
}

std::filesystem::path ResolveInFolder(const std::filesystem::path& folder, std::string_view name) {
  const std::filesystem::path exact = folder / std::string(name);
  std::error_code error;
  if (std::filesystem::exists(exact, error))
    return exact;
  std::string best;
  for (const auto& entry : std::filesystem::directory_iterator(
           folder.empty() ? std::filesystem::path(".") : folder, error)) {
    const std::string entry_name = entry.path().filename().string();
    // Candidates differ only in case, so their bytes decide: of "A.fld" and "a.fld" the first
    // wins.
    if (EqualsIgnoringCase(entry_name, name) &&
        (best.empty() || NameLessIgnoringCase(entry_name, best)))
      best = entry_name;
  }
  // Joined to the folder as given, so an empty folder yields a bare name without "./".
  return best.empty() ? exact : folder / best;
}

std::filesystem::path ResolveCaseInsensitive(std::string_view path) {
  const std::vector<std::string> parts = SplitComponents(path);
  std::filesystem::path result;
  bool matching = true;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    if (i == 0 && part.empty()) {
      result = "/";
      continue;
    }
    // Taken literally, without searching a folder for them.
    if (part.empty() || part == "." || part == "..") {
      result /= part;
      continue;
    }
    if (matching) {
      std::filesystem::path found = ResolveInFolder(result, part);
      std::error_code error;
      // Nothing can exist below a missing component, so the ones after it are appended without a
      // search.
      matching = std::filesystem::exists(found, error);
      result = found;
    } else {
      result /= part;
    }
  }
  return result;
}

bool MatchesPatternIgnoringCase(std::string_view name, std::string_view pattern) {
  // Iterative wildcard match with backtracking to the last "*".
  std::size_t n = 0, p = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() &&
        (pattern[p] == '?' || LowerChar1252(pattern[p]) == LowerChar1252(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string_view::npos) {
      // Lets the last star take one more character and tries again: with "run.1.pts" and "*.pts"
      // the first "." matches, "1" fails against "p", and matching resumes at "1" with the pattern
      // back at its ".".
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  // Stars left over may stand for nothing.
  while (p < pattern.size() && pattern[p] == '*')
    ++p;
  return p == pattern.size();
}

std::vector<std::string> ListFolderFiles(const std::filesystem::path& folder,
                                         std::string_view pattern) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    std::error_code type_error;
    // An entry whose type cannot be read is left out as well.
    if (name.empty() || name.front() == '.' || !entry.is_regular_file(type_error))
      continue;
    if (MatchesPatternIgnoringCase(name, pattern))
      names.push_back(name);
  }
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return NameLessIgnoringCase(a, b); });
  return names;
}

bool IsExistingFile(const std::filesystem::path& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

} // namespace tessaly
