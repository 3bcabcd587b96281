// A text file written as the system writes its files: every "\n" becomes CR LF, numbers
// are formatted in the calling thread's locale.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace orvest {

class TextFile {
public:
  TextFile() = default;
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // Creates the file, truncating an old one. False when it cannot be created.
  bool create(const std::filesystem::path& path);
  bool is_open() const { return file_ != nullptr; }

  // Does nothing while no file is open.
  void write(std::string_view text);
  void print(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // The bytes written so far, line ends included; -1 when no file is open.
  std::int64_t size();
  // Cuts the file back to `size` bytes (a value of size()), so that a block cut short
  // leaves no trace. False, and the file counts as failed, when that is not possible.
  bool truncate(std::int64_t size);

  // Closes the file; false when any write or the close failed.
  bool close();

private:
  std::FILE* file_ = nullptr;
  bool failed_ = false;
  std::string line_buffer_;
};

// printf into a string, in the calling thread's locale.
std::string format_text(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace orvest
