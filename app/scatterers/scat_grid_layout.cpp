/*
 * Builds the table's header format from the navaid kind and names the scatterer reference point.
 * Neither keeps state: the kind picks the column set, the use picks how the row-number column
 * starts, and the label text comes from the code that RefPointCode extracts.
 */
#include "scatterers/scat_grid_layout.h"

#include <array>

namespace tessaly {
namespace {

constexpr const char* kLocalizerColumns =
    "<X |<ST|<Scatterer                     |<Description                                      "
    "                    |<X Offset        |<Y Offset        |<Z Offset        |<Angle           ";
constexpr const char* kVorColumns =
    "<X |<ST|<Scatterer                     |<Description                                      "
    "                    |<N Offset        |<E Offset        |<Z Offset        |<Angle           ";

} // namespace

std::optional<std::string> ScatGridFormat(uint8_t navaid_type, ScatGridFormatUse use) {
  const bool vor_kind = navaid_type == 2 || navaid_type == 3;
  const bool localizer_kind = navaid_type == 0 || navaid_type == 1 || navaid_type == 4;
  if (!vor_kind && !localizer_kind)
    return std::nullopt;
  const std::string row_numbers = use == ScatGridFormatUse::Clear ? "<#  |" : "#  |";
  return row_numbers + (vor_kind ? kVorColumns : kLocalizerColumns);
}

// 0x0A is 10, halved 5, which is "Center". Masking to the low byte first makes a negative value
// non-negative, so the division acts as a shift by one bit.
int RefPointCode(int16_t intScatRefBits) { return ((intScatRefBits & 0xFF) / 2) & 15; }

std::string RefPointLabelText(int16_t intScatRefBits) {
  static const std::array<const char*, 10> kLabels = {
      "Scat (0,0)", "Top Left", "Top",      "Top Right", "Left",
      "Center",     "Right",    "Bot Left", "Bottom",    "Bot Right"};
  const int code = RefPointCode(intScatRefBits);
  // The code can reach 15 while the table ends at 9, so the bound is tested before indexing.
  return code < static_cast<int>(kLabels.size()) ? kLabels[static_cast<std::size_t>(code)]
                                                 : kLabels[0];
}

} // namespace tessaly
