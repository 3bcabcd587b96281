#include "common/atomic_file.h"

#include <cerrno>
#include <cstdio>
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

} // namespace

bool WriteFileAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                         std::string& errorText) {
  return WriteFileAtomically(
      path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), errorText);
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string& errorText) {
  std::filesystem::path temporary = path;
  temporary += ".tmp-" + std::to_string(::getpid());
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) {
    errorText = Failure("cannot create", temporary, SystemErrorText(errno));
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
  if (!written) {
    errorText = Failure("cannot write", path, SystemErrorText(writeError));
    std::remove(temporary.c_str());
    return false;
  }
  std::error_code renameError;
  std::filesystem::rename(temporary, path, renameError);
  if (renameError) {
    errorText = Failure("cannot replace", path, renameError.message());
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

} // namespace tessaly
