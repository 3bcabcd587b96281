// A text file written as the system writes its files: every "\n" becomes CR LF, numbers
// are formatted in the calling thread's locale.
#pragma once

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
