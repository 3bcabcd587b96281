/*
 * Moves the whole process into the program folder for the life of one object and back at its end,
 * passing error codes so that no filesystem failure throws.
 */
#include "scenario/run/run_model_folder.h"

#include <system_error>

#include "common/text_basics.h"

namespace tessaly {

ProgramFolderAsCurrent::ProgramFolderAsCurrent(const std::string& program_folder) {
  std::error_code error;
  remembered_ = std::filesystem::current_path(error);
  if (error || program_folder.empty() || EqualsIgnoringCase(remembered_.string(), program_folder))
    return;
  std::filesystem::current_path(program_folder, error);
  // After a failed change this stays false, and the destructor restores nothing.
  changed_ = !error;
}

ProgramFolderAsCurrent::~ProgramFolderAsCurrent() {
  if (!changed_)
    return;
  std::error_code error;
  std::filesystem::current_path(remembered_, error);
}

} // namespace tessaly
