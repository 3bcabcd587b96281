/*
 * Turns a path that is no readable regular file into an empty optional.
 */
#include "scatterers/scat_text_file.h"

#include <ios>
#include <system_error>

#include "common/text_lines.h"

namespace tessaly {

std::optional<std::vector<std::string>> ReadScatTextLines(const std::filesystem::path& path) {
  std::error_code error;
  // The error_code overload answers false instead of throwing.
  if (!std::filesystem::is_regular_file(path, error))
    return std::nullopt;
  try {
    return ReadTextLines(path);
  } catch (const std::ios_base::failure&) {
    return std::nullopt;
  }
}

} // namespace tessaly
