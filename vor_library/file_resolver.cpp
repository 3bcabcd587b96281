/*
 * Tries the exact name first and scans the folder only when that fails, comparing lower-cased
 * names.
 */
#include "file_resolver.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace orvest {
namespace {

std::string lower_ascii(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
    // Only A to Z change, so other bytes must match exactly, whatever the locale.
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  });
  return text;
}

} // namespace

std::filesystem::path resolve_case_insensitive(const std::filesystem::path& folder,
                                               const std::string& file_name) {
  const std::filesystem::path exact = folder / file_name;
  std::error_code error;
  if (std::filesystem::exists(exact, error))
    return exact;
  const std::string wanted = lower_ascii(file_name);
  std::filesystem::path best;
  std::string best_name;
  // A folder that cannot be opened sets the error, which skips the loop and returns the exact
  // path.
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (lower_ascii(name) != wanted)
      continue;
    // Directory order is unspecified; the smallest name keeps the choice repeatable.
    if (best.empty() || name < best_name) {
      best = entry->path();
      best_name = name;
    }
  }
  return best.empty() ? exact : best;
}

} // namespace orvest
