/*
 * Turns packed colour integers and percentage levels into red, green and blue fractions; the two
 * unpackers differ only in which byte they take as red.
 */
#include "render/scene_colours.h"

namespace tessaly {
namespace {

float Component(uint32_t packed, int shift) {
  // For 0x38ADEC and shift 8 the byte is 0xAD = 173, giving 173 / 255, about 0.678.
  return static_cast<float>(static_cast<double>((packed >> shift) & 255u) / 255.0);
}

} // namespace

udtVector ColorToVector(int32_t colour) {
  const auto packed = static_cast<uint32_t>(colour);
  return {Component(packed, 0), Component(packed, 8), Component(packed, 16)};
}

udtVector RgbColourToVector(int32_t colour) {
  const auto packed = static_cast<uint32_t>(colour);
  return {Component(packed, 16), Component(packed, 8), Component(packed, 0)};
}

udtVector LevelColor(float value, uint8_t high_flag) {
  // A value of 60 gives 2.4 and so dark blue.
  const float level = value / 25.0f;
  if (level < 1)
    return {1, 1, 1};
  if (level < 2)
    return {0, 1, 0};
  if (level < 3)
    return {0, 0, 0.5f};
  if (level < 4)
    return {1, 0, 0};
  return high_flag != 0 ? udtVector{1, 1, 0} : udtVector{0.1f, 0.1f, 0.1f};
}

} // namespace tessaly
