#include "scenario/postprocess/post_request_file.h"

#include "common/file_resolver.h"

namespace tessaly {

bool PostRequestFile::Open(const std::filesystem::path& path) {
  Close();
  path_ = path;
  failure_.clear();
  return out_.Open(path.string(), StreamedFile::Start::Fresh, failure_);
}

void PostRequestFile::WriteLine(std::string_view line) {
  // After the first failure the request is lost anyway; its reason is the one to tell.
  std::string failure;
  if (failure_.empty() && !out_.WriteLine(std::string(line), failure))
    failure_ = failure;
}

std::filesystem::path PostRequestPath(const SharedState& state) {
  return ResolveInFolder(ResolveInFolder(state.strAppPath, "scratch"), "ilspost.tmp");
}

} // namespace tessaly
