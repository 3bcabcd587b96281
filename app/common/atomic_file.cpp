#include "common/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace tessaly {

namespace {

std::string SystemErrorText(int code) { return std::generic_category().message(code); }

// "<what> "<path>": <reason>", built by appending (the compiler warns falsely on
// literal + string).
std::string Failure(const char* what, const std::filesystem::path& path,
                    const std::string& reason) {
  std::string text(what);
  text += " \"";
  text += path.string();
  text += "\": ";
  text += reason;
  return text;
}

// Writes and flushes the whole of bytes to the new file `path`; the system's reason when it
// fails, a failed write named by the file it was meant for.
bool WriteNewFile(const std::filesystem::path& path, const std::filesystem::path& meant_for,
                  std::string_view bytes, std::string& errorText) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    errorText = Failure("cannot create", meant_for, SystemErrorText(errno));
    return false;
  }
  bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  int writeError = written ? 0 : errno;
  if (std::fflush(file) != 0 && written) {
    written = false;
    writeError = errno;
  }
  if (written && ::fsync(::fileno(file)) != 0) {
    written = false;
    writeError = errno;
  }
  if (std::fclose(file) != 0 && written) {
    written = false;
    writeError = errno;
  }
  if (!written)
    errorText = WriteFailureText(meant_for, writeError);
  return written;
}

// The whole of the file `path`; the system's reason when it cannot be opened or read (a
// folder opens like a file and fails only on the first read).
bool ReadCopySource(const std::filesystem::path& path, std::string& bytes, std::string& errorText) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    errorText = Failure("cannot read", path, SystemErrorText(errno));
    return false;
  }
  char buffer[65536];
  std::size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
    bytes.append(buffer, count);
  const bool read = std::ferror(file) == 0;
  const int readError = errno;
  std::fclose(file);
  if (!read)
    errorText = Failure("cannot read", path, SystemErrorText(readError));
  return read;
}

} // namespace

std::string ReadOnlyFileRefusal(const std::filesystem::path& path) {
  return Failure("cannot replace", path, "the file is read-only");
}

std::string WriteFailureText(const std::filesystem::path& path, int system_error) {
  return Failure("cannot write", path, SystemErrorText(system_error));
}

std::string FolderWriteRefusal(const std::filesystem::path& folder) {
  std::error_code error;
  if (!std::filesystem::exists(folder, error))
    std::filesystem::create_directories(folder, error);
  std::string probe = (folder / ".write-test-XXXXXX").string();
  const int file = ::mkstemp(probe.data());
  if (file < 0)
    return Failure("cannot write in", folder, SystemErrorText(errno));
  ::close(file);
  ::unlink(probe.c_str());
  return {};
}

bool IsReadOnlyFile(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
    return false;
  if (info.st_uid == ::geteuid())
    return (info.st_mode & S_IWUSR) == 0;
  if (info.st_gid == ::getegid())
    return (info.st_mode & S_IWGRP) == 0;
  return (info.st_mode & S_IWOTH) == 0;
}

bool ReplaceFileWith(const std::filesystem::path& path, const std::filesystem::path& temporary,
                     std::string& errorText) {
  std::error_code ignored;
  if (IsReadOnlyFile(path)) {
    errorText = ReadOnlyFileRefusal(path);
    std::filesystem::remove(temporary, ignored);
    return false;
  }
  // The new file takes the old one's permissions: a file shared with a group stays shared.
  const std::filesystem::file_status old = std::filesystem::status(path, ignored);
  if (std::filesystem::is_regular_file(old))
    std::filesystem::permissions(temporary, old.permissions(), ignored);
  std::error_code renameError;
  std::filesystem::rename(temporary, path, renameError);
  if (renameError) {
    errorText = Failure("cannot replace", path, renameError.message());
    std::filesystem::remove(temporary, ignored);
    return false;
  }
  return true;
}

bool WriteFileThrough(const std::filesystem::path& path, const std::filesystem::path& temporary,
                      std::string_view bytes, std::string& errorText) {
  // Refused before anything is written: no temporary file is left for a read-only one.
  if (IsReadOnlyFile(path)) {
    errorText = ReadOnlyFileRefusal(path);
    return false;
  }
  if (!WriteNewFile(temporary, path, bytes, errorText)) {
    std::remove(temporary.c_str());
    return false;
  }
  return ReplaceFileWith(path, temporary, errorText);
}

bool WriteFileAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                         std::string& errorText) {
  return WriteFileAtomically(
      path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), errorText);
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string& errorText) {
  std::filesystem::path temporary = path;
  temporary += ".tmp-" + std::to_string(::getpid());
  return WriteFileThrough(path, temporary, bytes, errorText);
}

bool CopyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& path,
                        std::string& errorText) {
  // Refused before the source is read: a read-only target is the answer whatever it holds.
  if (IsReadOnlyFile(path)) {
    errorText = ReadOnlyFileRefusal(path);
    return false;
  }
  std::string bytes;
  return ReadCopySource(from, bytes, errorText) && WriteFileAtomically(path, bytes, errorText);
}

} // namespace tessaly
