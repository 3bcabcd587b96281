// The self-validation's use of the settings file: the validate-at-start-up flag read when
// its window opens, and the validation line written when it closes.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>

namespace tessaly {

struct ValidatedFileTimes {
  std::time_t program = 0;
  std::time_t library = 0;
};

// The flag of the validation line: 1 when line 1 is empty or the file ends before the
// validation line (it is then due anyway). A missing file is created with the default
// lines and a validation line of flag 1, and the flag read is 0.
uint8_t ReadValidateAtStartup(const std::filesystem::path& program_folder,
                              const ValidatedFileTimes& times);

// Replaces the validation line with `flag` and the two times. A file whose line 1 is empty
// keeps that line and gets the default lines and flag 1 after it. A missing file is left
// missing: the verdict is then simply not recorded. A file that cannot be written (read-only,
// a full disk) is left as it was and the result names it and gives the system's reason;
// empty when written or missing.
std::string WriteValidationResult(const std::filesystem::path& program_folder, uint8_t flag,
                                  const ValidatedFileTimes& times);

} // namespace tessaly
