// The open post-processing request file: the caller opens it, the request writer writes
// its lines (each ended by CR LF) and closes it on every path.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "common/shared_state.h"
#include "common/streamed_file.h"

namespace tessaly {

class PostRequestFile {
public:
  PostRequestFile() = default;
  ~PostRequestFile() { Close(); }
  PostRequestFile(const PostRequestFile&) = delete;
  PostRequestFile& operator=(const PostRequestFile&) = delete;

  // Opens the file for output, replacing any earlier content; false when it cannot (a file
  // the user marked read-only is refused).
  bool Open(const std::filesystem::path& path);
  bool IsOpen() const { return out_.IsOpen(); }
  void WriteLine(std::string_view line);
  // Whether a line could not be written (a full disk, a file that was never opened).
  bool Failed() const { return !failure_.empty() || !out_.IsOpen(); }
  // The file and the system's reason of the first failure; empty before one.
  const std::string& Failure() const { return failure_; }
  void Close() { out_.Close(); }
  const std::filesystem::path& Path() const { return path_; }

private:
  StreamedFile out_;
  std::filesystem::path path_;
  std::string failure_;
};

// `<program folder>/scratch/ilspost.tmp`, where the post-processor looks for the request.
std::filesystem::path PostRequestPath(const SharedState& state);

} // namespace tessaly
