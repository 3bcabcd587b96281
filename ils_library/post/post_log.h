// ILSPOST.LOG: the one report of a post-processing call. It stays empty when the call
// succeeds and otherwise ends with the error that stopped it.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace lanvik {

class PostLog {
public:
  // Creates (truncates) the log; false when the file cannot be created.
  bool create(const std::filesystem::path& path);

  // Appends `text`, each "\n" written as CR LF.
  void write(std::string_view text);
  void printf(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // Every text written since the log was created, with "\n" line ends; lets a caller
  // without a file (a test) see what was reported.
  const std::string& text() const { return text_; }

private:
  std::ofstream file_;
  std::string text_;
};

// The two-line report of a request line with too few items: the label of the record
// ("SY", "FP", "P1" .. "P4"), the line number within it, the items needed and the line
// as read.
void post_input_error(PostLog& log, const std::string& label, int line, int inputs,
                      const std::string& text);

} // namespace lanvik
