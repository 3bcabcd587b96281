/*
 * Wraps one C stream and turns each failure into a text that names the file. After a failed Open
 * or WriteLine no stream is held, so further writes fail until Open succeeds again.
 */
#include "common/streamed_file.h"

#include <cerrno>

#include "common/atomic_file.h"

namespace tessaly {

bool StreamedFile::Open(const std::string& path, Start start, std::string& failure) {
  Close();
  path_ = path;
  // The superuser could write the file anyway; the user's read-only mark still holds.
  if (IsReadOnlyFile(path)) {
    failure = ReadOnlyFileRefusal(path);
    return false;
  }
  file_ = std::fopen(path.c_str(), start == Start::Append ? "ab" : "wb");
  if (file_ == nullptr) {
    failure = WriteFailureText(path, errno);
    return false;
  }
  return true;
}

bool StreamedFile::WriteLine(const std::string& line, std::string& failure) {
  if (file_ == nullptr) {
    failure = WriteFailureText(path_, EBADF);
    return false;
  }
  const std::string bytes = line + "\r\n";
  // Buffered bytes may fail only when flushed, so both results count.
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size() && std::fflush(file_) == 0)
    return true;
  // Reads errno before Close, since fclose may change it.
  failure = WriteFailureText(path_, errno);
  Close();
  return false;
}

void StreamedFile::Close() {
  if (file_ != nullptr)
    std::fclose(file_);
  // Keeps a second Close, such as the destructor's, from closing the stream twice.
  file_ = nullptr;
}

} // namespace tessaly
