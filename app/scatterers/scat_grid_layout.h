// The layout of the main window's scatterer table as text: the header format strings of
// the two navaid families and the names of the scatterer reference point.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tessaly {

// The clearing of the table left-aligns its row-number column as well; the header set
// for a scenario does not.
enum class ScatGridFormatUse { Clear, Header };

// The format string for the navaid kind: "X/Y Offset" for the localizer kinds, "N/E
// Offset" for VOR and TACAN; the offset localizer (kind 4) is a localizer kind. Other
// kinds have none.
std::optional<std::string> ScatGridFormat(uint8_t navaid_type, ScatGridFormatUse use);

// Reference-point code (bits 1 to 4 of the low byte of intScatRefBits) and its label:
// "Scat (0,0)" for the file's own origin and for codes 10 to 15.
int RefPointCode(int16_t intScatRefBits);
std::string RefPointLabelText(int16_t intScatRefBits);

} // namespace tessaly
