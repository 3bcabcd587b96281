/*
 * Finds a file in a folder whatever the letter case of its name, trying the exact name first and
 * scanning the folder only when that fails.
 */
#include "file_resolver.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace lanvik {
namespace {

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

} // namespace

std::filesystem::path resolve_case_insensitive(const std::filesystem::path& folder,
                                               const std::string& file_name) {
  const std::filesystem::path exact = folder / file_name;
  std::error_code error;
  if (std::filesystem::exists(exact, error))
    return exact;
  const std::string wanted = lower(file_name);
  std::filesystem::path best;
  std::string best_name;
  // A folder that cannot be read to the end gives the names seen so far, never a throw.
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (lower(name) != wanted)
      continue;
    // Directory order is unspecified, so the smallest name in case-sensitive order wins:
    // FIELDS.FLD is taken before Fields.fld.
    if (best.empty() || name < best_name) {
      best = entry->path();
      best_name = name;
    }
  }
  return best.empty() ? exact : best;
}

} // namespace lanvik
