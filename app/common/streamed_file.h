// A file written line by line while its lines come (a digitized record, a request another
// program reads): each line reaches the disk at once, so a stopped run keeps what it took.
// A file the user marked read-only is refused like any other save, and a failed write gives
// the system's reason.
#pragma once

#include <cstdio>
#include <string>

namespace tessaly {

class StreamedFile {
public:
  enum class Start { Fresh, Append };

  StreamedFile() = default;
  ~StreamedFile() { Close(); }
  StreamedFile(const StreamedFile&) = delete;
  StreamedFile& operator=(const StreamedFile&) = delete;

  // Opens `path`, emptied (Fresh) or to add lines (Append). On failure `failure` names the
  // file and says why, and the stream stays closed.
  bool Open(const std::string& path, Start start, std::string& failure);
  bool IsOpen() const { return file_ != nullptr; }
  // Writes `line` and CR LF and flushes them; on failure the stream is closed.
  bool WriteLine(const std::string& line, std::string& failure);
  void Close();

private:
  std::FILE* file_ = nullptr;
  std::string path_;
};

} // namespace tessaly
