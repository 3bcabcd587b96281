// Reading the library's text inputs (computation input, user flight profiles): whole
// lines with any of the three line ends, and numbers in free format across lines.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace lanvik {

// Reads a text file line by line. CR LF, LF and a lone CR all end a line; lines have no
// length limit.
class TextLineReader {
public:
  bool open(const std::filesystem::path& path);
  bool is_open() const { return file_ != nullptr; }
  void close() { file_.reset(); }

  // Reads the next line into line() without its end; false at the end of the file
  // (line() is then empty).
  bool read_line();
  const std::string& line() const { return line_; }
  // Whether the last line read was closed by a line end (the file's last line may not be).
  bool line_had_end() const { return had_end_; }

  // Back to the start of the file.
  void rewind();
  // Where the next line starts, and back there: a reader that scans ahead (a moving
  // group looks for its centre) returns to where it was.
  long tell() const { return file_ ? std::ftell(file_.get()) : -1L; }
  void seek(long position) {
    if (file_)
      std::fseek(file_.get(), position, SEEK_SET);
    line_.clear();
    had_end_ = false;
  }

private:
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::unique_ptr<std::FILE, FileCloser> file_;
  std::string line_;
  bool had_end_ = false;
};

// Numbers separated by blanks and line ends, read the way a formatted stream read sees
// them: a number may continue on any later line. Lines are taken from the reader whole,
// so skipping the rest of a line leaves the reader at the start of the next one.
class FreeFormatReader {
public:
  explicit FreeFormatReader(TextLineReader& lines) : lines_(lines) {}

  // Reads the next number in the user's decimal notation. False at the end of the file or
  // when the next item is not a finite number (the item then stays unread).
  bool next_double(double& value);
  // Drops what is left of the current line.
  void skip_rest_of_line() { has_line_ = false; }

private:
  TextLineReader& lines_;
  std::string line_;
  std::size_t position_ = 0;
  bool has_line_ = false;
};

} // namespace lanvik
