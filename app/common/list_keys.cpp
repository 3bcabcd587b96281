/*
 * Searches a list circularly from the entry after the current one, comparing upper-cased fourth
 * characters, and tests key codes against fixed values.
 */
#include "common/list_keys.h"

#include "common/text_basics.h"

namespace tessaly {

int16_t ListFindNext(const std::vector<std::string>& entries, int32_t list_index,
                     std::string_view key) {
  const auto count = static_cast<int64_t>(entries.size());
  const std::string wanted = UpperCase1252(key);
  const int64_t start = int64_t{list_index} + 1;
  for (int64_t i = 0; i < count; ++i) {
    int64_t index = start + i;
    // One subtraction is enough to wrap: from entry 3 of 5 the indices run 4, 0, 1, 2 and then 3,
    // which is skipped as the current one.
    if (index >= count)
      index -= count;
    if (index == list_index || index < 0 || index >= count)
      continue;
    const std::string& entry = entries[static_cast<std::size_t>(index)];
    const std::string fourth = entry.size() >= 4 ? entry.substr(3, 1) : std::string();
    if (UpperCase1252(fourth) == wanted)
      return static_cast<int16_t>(index);
  }
  return -1;
}

bool IsNavigationKey(int16_t key_code) {
  return (key_code >= 36 && key_code <= 40) || key_code == 45 || key_code == 46;
}

} // namespace tessaly
