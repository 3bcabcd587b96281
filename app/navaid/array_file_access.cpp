#include "navaid/array_file_access.h"

#include <sys/stat.h>
#include <unistd.h>

namespace tessaly {

// The write bit of the class the user falls in (owner, group, others), as the read-only
// attribute of the file's home platform: the superuser, who may write anything, still
// sees a file marked read-only.
bool IsReadOnlyForUser(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
    return false;
  if (info.st_uid == ::geteuid())
    return (info.st_mode & S_IWUSR) == 0;
  if (info.st_gid == ::getegid())
    return (info.st_mode & S_IWGRP) == 0;
  return (info.st_mode & S_IWOTH) == 0;
}

bool ClearReadOnly(const std::filesystem::path& path, std::string& error) {
  std::error_code failure;
  std::filesystem::permissions(path, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add, failure);
  if (!failure && !IsReadOnlyForUser(path))
    return true;
  error = "Cannot make " + path.string() + " writable" + (failure ? ": " + failure.message() : ".");
  return false;
}

} // namespace tessaly
