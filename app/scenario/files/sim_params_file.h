// The saved scenario file as the simulation-parameter reader holds it open: its lines and
// one read position, which the array-definition and plot-parameter readers advance too,
// so each leaves the file after its own block for the next to go on from.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/text_fields.h"

namespace tessaly {

// A read past the last line of a scenario or array file.
class InputPastEndOfFile : public std::runtime_error {
public:
  InputPastEndOfFile() : std::runtime_error("Input past end of file") {}
};

// A file named in a scenario or array file that cannot be opened.
class FileNotFound : public std::runtime_error {
public:
  FileNotFound() : std::runtime_error("File not found") {}
};

class ScenarioFileCursor {
public:
  explicit ScenarioFileCursor(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  // The file's lines (CR LF, LF or CR ends); nothing when it cannot be read.
  static std::optional<ScenarioFileCursor> Open(const std::filesystem::path& path);

  bool AtEnd() const { return next_ >= lines_.size(); }
  // The next line; InputPastEndOfFile at the end.
  std::string ReadLine();

  // Where the next line is read from, to come back to it.
  std::size_t Position() const { return next_; }
  void Rewind(std::size_t position) { next_ = position; }
  const std::vector<std::string>& Lines() const { return lines_; }

private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

// Whether a line starts with the record word, compared exactly as the writer writes it.
inline bool StartsWithRecord(const std::string& line, const char (&word)[3]) {
  return line.size() >= 2 && line[0] == word[0] && line[1] == word[1];
}

// Item `index` of a line split at runs of blanks (the line is trimmed in place).
inline std::string Item(std::string& line, int index) { return GetField(line, index, " "); }

} // namespace tessaly
