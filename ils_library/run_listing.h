// The run listing <name>.out: the only report of a run that the host can show. Text in
// the user's locale (the worker's thread locale), CR LF line ends.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace lanvik {

class TextLineReader;

class RunListing {
public:
  // Creates the listing, truncating an old one.
  bool create(const std::filesystem::path& path);
  bool is_open() const { return file_ != nullptr; }
  // Closes the listing; false when any write or the close failed (a full disk), so that
  // a cut listing does not pass for a finished run.
  bool close();

  // Writes text; every "\n" becomes CR LF.
  void write(std::string_view text);
  // Writes text whose lines already end in CR LF, as it stands: the table rows that the
  // run's threads format, so the run's own thread need not convert them.
  void write_crlf(std::string_view text);
  void print(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // The common message for a record line with too few items: the command, the number
  // of inputs required, the record's line number (1 = the line after the command line),
  // then the line as read with its line end.
  void input_error(std::string_view command, int line_number, int inputs,
                   const TextLineReader& input);

private:
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  void put(const char* bytes, std::size_t count);

  static constexpr std::size_t LISTING_BUFFER_BYTES = 1 << 16;
  std::unique_ptr<char[]> buffer_; // the file's, so declared before it: freed after it closes
  std::unique_ptr<std::FILE, FileCloser> file_;
  bool failed_ = false;
  std::string converted_; // the text being written, with CR LF line ends
};

// Writes the last line of a run that a stop ended, "Calculation interrupted."; returns
// the run's result for it, -1.
int report_interrupted(RunListing& listing);

} // namespace lanvik
