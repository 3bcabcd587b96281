// A computation runs with the program folder as the current folder, as the libraries and
// the post-processor resolve their scratch paths against it; the caller's folder returns
// on every way out.
#pragma once

#include <filesystem>
#include <string>

namespace tessaly {

class ProgramFolderAsCurrent {
public:
  // Changes to `program_folder` when the current folder differs from it (ignoring case).
  explicit ProgramFolderAsCurrent(const std::string& program_folder);
  ~ProgramFolderAsCurrent();
  ProgramFolderAsCurrent(const ProgramFolderAsCurrent&) = delete;
  ProgramFolderAsCurrent& operator=(const ProgramFolderAsCurrent&) = delete;

private:
  std::filesystem::path remembered_;
  bool changed_ = false;
};

} // namespace tessaly
