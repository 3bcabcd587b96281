#include "scenario/postprocess/post_request_file.h"

#include "common/file_resolver.h"

namespace tessaly {

bool PostRequestFile::Open(const std::filesystem::path& path) {
  Close();
  path_ = path;
  out_.open(path, std::ios::binary | std::ios::trunc);
  return out_.is_open();
}

void PostRequestFile::WriteLine(std::string_view line) { out_ << line << "\r\n"; }

void PostRequestFile::Close() {
  if (out_.is_open())
    out_.close();
}

std::filesystem::path PostRequestPath(const SharedState& state) {
  return ResolveInFolder(ResolveInFolder(state.strAppPath, "scratch"), "ilspost.tmp");
}

} // namespace tessaly
