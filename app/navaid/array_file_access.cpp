/*
 * Tests a file for the read-only state and takes it off by adding the owner's write bit to the
 * permissions it has.
 */
#include "navaid/array_file_access.h"

#include "common/atomic_file.h"

namespace tessaly {

bool IsReadOnlyForUser(const std::filesystem::path& path) { return IsReadOnlyFile(path); }

bool ClearReadOnly(const std::filesystem::path& path, std::string& error) {
  std::error_code failure;
  std::filesystem::permissions(path, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add, failure);
  // Tested again, because adding the bit can succeed while the file still counts as read-only.
  if (!failure && !IsReadOnlyForUser(path))
    return true;
  error = "Cannot make " + path.string() + " writable" + (failure ? ": " + failure.message() : ".");
  return false;
}

} // namespace tessaly
