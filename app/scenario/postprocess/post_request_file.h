// The open post-processing request file: the caller opens it, the request writer writes
// its lines (each ended by CR LF) and closes it on every path.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "common/shared_state.h"

namespace tessaly {

class PostRequestFile {
public:
  PostRequestFile() = default;
  ~PostRequestFile() { Close(); }
  PostRequestFile(const PostRequestFile&) = delete;
  PostRequestFile& operator=(const PostRequestFile&) = delete;

  // Opens the file for output, replacing any earlier content; false when it cannot.
  bool Open(const std::filesystem::path& path);
  bool IsOpen() const { return out_.is_open(); }
  void WriteLine(std::string_view line);
  // Whether a line could not be written (a full disk, a file that was never opened).
  bool Failed() const { return !out_.good(); }
  void Close();
  const std::filesystem::path& Path() const { return path_; }

private:
  std::ofstream out_;
  std::filesystem::path path_;
};

// `<program folder>/scratch/ilspost.tmp`, where the post-processor looks for the request.
std::filesystem::path PostRequestPath(const SharedState& state);

} // namespace tessaly
