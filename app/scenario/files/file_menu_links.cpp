/*
 * Keeps the program's single writer slot and passes saves through it, turning an empty slot into a
 * reported failure.
 */
#include "scenario/files/file_menu_links.h"

#include "common/shared_state.h"
#include "platform/message_box.h"

namespace tessaly {

// Returned by reference, so assigning to the result connects the writer for all later calls.
ScenarioWriterFunction& ScenarioWriter() {
  static ScenarioWriterFunction writer;
  return writer;
}

bool WriteScenarioFile(frmMain& main, const std::filesystem::path& path, uint8_t array_code,
                       const std::vector<uint8_t>& bytUse) {
  if (ScenarioWriter())
    return ScenarioWriter()(main, path, array_code, bytUse);
  // Flag and result both report the failure; the path is not touched.
  Shared().udtIterSettings.bytErrorFlag = 1;
  platform::ShowMessageBox("The scenario was not saved: this build has no scenario file "
                           "writer.\n" +
                               path.string() + " is unchanged.",
                           "Save", platform::MessageBoxIcon::Critical);
  return false;
}

} // namespace tessaly
