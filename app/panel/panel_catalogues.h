// The array and element catalogues of the parameter folder: the file names the panel
// offers for the current navaid kind, and the refill of an emptied parameter folder from
// the installation's backup sets (para/Normal for a decimal point, para/Regional for a
// decimal comma, since element and array files carry the locale's separator).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/shared_state.h"

namespace tessaly {

// Rebuilds the catalogues of `navaid_type` from `<program_folder>/para` (the others keep
// their names): localizer elements and arrays for 0 and 4, glide-slope elements (after
// the built-in DIPOLE and GRN-27) and arrays for 1, the three VOR types for 2, TACAN
// elements and arrays for 3. When a set has no file, the backup set is copied into an
// empty parameter folder and the message to show before the program ends is returned
// (two lines joined by CR LF, then each file that could not be copied and why); nothing
// when every set is there.
std::optional<std::string> RebuildCatalogues(SharedState& state, uint8_t navaid_type,
                                             const std::filesystem::path& program_folder,
                                             bool decimal_is_point);

// Copies every file of the locale's backup set into the parameter folder, but only when
// that folder holds no file at all; returns the number of files copied. Each file that
// could not be copied (a read-only one is not replaced) adds a line naming it and giving
// the system's reason to `failures`; the others are still copied.
int RestoreParaFiles(const std::filesystem::path& program_folder, bool decimal_is_point,
                     std::vector<std::string>& failures);

} // namespace tessaly
