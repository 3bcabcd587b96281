/*
 * Converts between the ground list's entries, counted from 0, and the VOR library's types, counted
 * from 1; values out of range fall back to perfect ground.
 */
#include "scenario/files/choice_texts.h"

namespace tessaly {

uint8_t VorGroundTypeOf(uint8_t ground_list_index) {
  return ground_list_index < kVorGroundTexts.size() ? static_cast<uint8_t>(ground_list_index + 1)
                                                    : uint8_t{1};
}

uint8_t GroundListIndexOf(uint8_t vor_ground_type) {
  if (vor_ground_type < 1 || vor_ground_type > kVorGroundTexts.size())
    return 0;
  return static_cast<uint8_t>(vor_ground_type - 1);
}

} // namespace tessaly
