// Keyboard helpers of the program's lists and grids: type-ahead search in the scatterer
// file lists and the test for keys that move or edit rather than type.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// Type-ahead: the index of the next entry after `list_index` (wrapping at the end) whose
// 4th character, the first of the file name, equals `key` ignoring case; the current
// entry itself never counts. -1 when nothing else matches. With no current entry
// (`list_index` -1) the search starts at entry 0.
int16_t ListFindNext(const std::vector<std::string>& entries, int32_t list_index,
                     std::string_view key);

// True for Home, the four arrow keys, Insert and Delete (key codes 36 to 40, 45, 46).
// End (35) is not one of them.
bool IsNavigationKey(int16_t key_code);

} // namespace tessaly
