#include "common/text_lines.h"

#include <fstream>
#include <ios>
#include <iterator>

#include "common/atomic_file.h"

namespace tessaly {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return std::nullopt;
  try {
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
      return std::nullopt;
    return bytes;
  } catch (const std::ios_base::failure&) {
    // A folder opens like a file on Linux and fails only on the first read.
    return std::nullopt;
  }
}

std::vector<std::string> SplitTextLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::string line;
  bool open_line = false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char ch = bytes[i];
    if (ch == '\r' || ch == '\n') {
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

std::optional<std::vector<std::string>> ReadTextLines(const std::filesystem::path& path) {
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes)
    return std::nullopt;
  return SplitTextLines(*bytes);
}

std::string LinesText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

std::string WriteTextLines(const std::filesystem::path& path,
                           const std::vector<std::string>& lines) {
  std::string failure;
  return WriteFileAtomically(path, LinesText(lines), failure) ? std::string() : failure;
}

} // namespace tessaly
