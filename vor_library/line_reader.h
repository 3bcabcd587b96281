// Line-by-line reading of the VOR computation input, and the conversion of a line's
// blank-separated items in the calling thread's locale.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>

namespace orvest {

enum class LineStatus { Read, EndOfFile, TooLong, Stopped };

// Reads lines ending in CR LF, LF or a lone CR from text held in memory. With a stop
// request, every read after the request is Stopped: an input of millions of lines takes
// seconds to read and echo.
class LineReader {
public:
  // The longest line content the input format allows (254 characters with the line end).
  static constexpr std::size_t kMaxLineLength = 253;

  explicit LineReader(std::string text, const std::atomic<bool>* stop_requested = nullptr)
      : text_(std::move(text)), stop_requested_(stop_requested) {}

  // The next line without its line end. A line longer than kMaxLineLength is reported as
  // TooLong and not consumed.
  LineStatus read_line(std::string& line);

  std::size_t position() const { return position_; }
  void seek(std::size_t position) { position_ = position; }

private:
  std::string text_;
  const std::atomic<bool>* stop_requested_;
  std::size_t position_ = 0;
};

// Converts a line's items from the left, as scanf does: white space separates them, the
// first item that does not fit its type ends the conversion, and converted() counts the
// items converted. A failed conversion leaves the target unchanged.
class ItemScanner {
public:
  explicit ItemScanner(const std::string& line) : line_(line) {}

  bool read(int& value);
  bool read(double& value);
  // Converts the values in order, up to the first that fails; returns converted().
  template <class... Values> int read_all(Values&... values) {
    (read(values), ...);
    return converted_;
  }
  int converted() const { return converted_; }

private:
  const char* next_item();

  const std::string& line_;
  std::size_t position_ = 0;
  int converted_ = 0;
  bool stopped_ = false;
};

} // namespace orvest
