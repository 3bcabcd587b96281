/*
 * Writes text through a C stream opened in binary mode and adds the carriage returns itself.
 * print() formats into a string and hands it to write(). Errors from writing, cutting back and
 * closing are collected in one flag, which create() resets and close() reports.
 */
#include "text_file.h"

#include <cstdarg>
#include <vector>

#include <unistd.h>

namespace orvest {
namespace {

std::string vformat(const char* format, std::va_list arguments) {
  // The measuring pass uses up its argument list, so it runs on a copy and leaves the original for
  // the second pass.
  std::va_list copy;
  va_copy(copy, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (length <= 0)
    return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::vsnprintf(text.data(), text.size(), format, arguments);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

} // namespace

TextFile::~TextFile() { close(); }

bool TextFile::create(const std::filesystem::path& path) {
  close();
  failed_ = false;
  file_ = std::fopen(path.c_str(), "wb");
  return file_ != nullptr;
}

void TextFile::write(std::string_view text) {
  if (file_ == nullptr)
    return;
  line_buffer_.clear();
  for (const char c : text) {
    if (c == '\n')
      line_buffer_ += '\r';
    line_buffer_ += c;
  }
  if (std::fwrite(line_buffer_.data(), 1, line_buffer_.size(), file_) != line_buffer_.size())
    failed_ = true;
}

void TextFile::print(const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  const std::string text = vformat(format, arguments);
  va_end(arguments);
  write(text);
}

std::int64_t TextFile::size() {
  if (file_ == nullptr)
    return -1;
  return ftello(file_);
}

bool TextFile::truncate(std::int64_t size) {
  if (file_ == nullptr)
    return false;
  // Buffered bytes must reach the file before it is cut, or they would be written after the cut.
  // The seek is needed because ftruncate() does not move the position: the next write would leave
  // a gap of zeros.
  if (std::fflush(file_) != 0 || ftruncate(fileno(file_), static_cast<off_t>(size)) != 0 ||
      fseeko(file_, static_cast<off_t>(size), SEEK_SET) != 0) {
    failed_ = true;
    return false;
  }
  return true;
}

bool TextFile::close() {
  if (file_ == nullptr)
    return !failed_;
  if (std::fclose(file_) != 0)
    failed_ = true;
  file_ = nullptr;
  return !failed_;
}

std::string format_text(const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  std::string text = vformat(format, arguments);
  va_end(arguments);
  return text;
}

} // namespace orvest
