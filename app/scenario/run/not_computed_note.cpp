/*
 * Writes or clears the note beside a case according to its warnings, and sends a run to the VOR or
 * the ILS recorder.
 */
#include "scenario/run/not_computed_note.h"

#include <filesystem>
#include <system_error>

#include "common/file_resolver.h"
#include "common/text_lines.h"
#include "scenario/run/field_warnings.h"
#include "scenario/run/vor_field_warnings.h"

namespace tessaly {

std::string KeepNotComputedNote(const std::string& scenario,
                                const std::vector<std::string>& warnings) {
  const std::string note = NotComputedNotePath(scenario);
  if (warnings.empty()) {
    std::error_code ignored;
    // The file's name may differ in letter case. A failed removal is ignored, and an absent note
    // is no error.
    std::filesystem::remove(ResolveCaseInsensitive(note), ignored);
    return {};
  }
  const std::string failure = WriteTextLines(note, warnings);
  // An empty result means success; otherwise the note's path precedes the reason.
  return failure.empty() ? std::string() : note + ": " + failure;
}

std::vector<std::string> RecordRunFieldWarnings(const std::string& strAppPath,
                                                const std::string& scenario, bool vor,
                                                std::string& error) {
  // The VOR recorder takes no program folder, so strAppPath matters only for ILS runs.
  return vor ? RecordVorFieldWarnings(scenario, error)
             : RecordFieldWarnings(strAppPath, scenario, error);
}

} // namespace tessaly
