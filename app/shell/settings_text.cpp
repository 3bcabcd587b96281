/*
 * Reads a whole file into lines and writes lines back, passing the bytes through without
 * converting characters. Both streams are binary, so line ends are decided here and not by the
 * library.
 */
#include "shell/settings_text.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace tessaly {

std::optional<std::vector<std::string>> ReadTextLines(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return std::nullopt;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> lines;
  std::string line;
  // Tells a last line without an end from nothing at all: "a\nb" gives two lines, "a\n" only one.
  bool open_line = false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char ch = bytes[i];
    if (ch == '\r' || ch == '\n') {
      // Skips the LF of a pair, which would otherwise add an empty line.
      if (ch == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
        ++i;
      lines.push_back(line);
      line.clear();
      open_line = false;
    } else {
      line += ch;
      open_line = true;
    }
  }
  if (open_line)
    lines.push_back(line);
  return lines;
}

std::string WriteTextLines(const std::filesystem::path& path,
                           const std::vector<std::string>& lines) {
  std::filesystem::path part = path;
  part += ".part";
  {
    // The stream lives in this inner block so that the file is closed before the rename.
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    if (!out)
      return "Cannot write '" + part.string() + "'";
    for (const std::string& line : lines)
      out << line << "\r\n";
    // Pushes out buffered bytes, so that a full disk shows in the check below.
    out.flush();
    if (!out) {
      out.close();
      std::error_code ignored;
      std::filesystem::remove(part, ignored);
      return "Cannot write '" + part.string() + "'";
    }
  }
  std::error_code error;
  std::filesystem::rename(part, path, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(part, ignored);
    return "Cannot replace '" + path.string() + "': " + error.message();
  }
  return {};
}

} // namespace tessaly
