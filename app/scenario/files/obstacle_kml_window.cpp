/*
 * Takes the user from an obstacle list to a KML file in one pass: choose the list, read it,
 * compose the document in memory, choose the target, write it. A cancelled dialog or a refused
 * replacement ends the handler silently; a failed read, composition or write ends it with a
 * critical message.
 */
#include "scenario/files/obstacle_kml_window.h"

#include <filesystem>
#include <optional>
#include <string>

#include "common/atomic_file.h"
#include "common/shared_state.h"
#include "common/text_lines.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "scenario/files/obstacle_kml.h"
#include "services/main_frame.h"

namespace tessaly {

void Command4_Click(QWidget& /*main*/) {
  platform::FileDialogRequest open;
  open.title = "Obstacle List";
  open.initial_folder = Shared().strDataDir;
  open.filter = "Obstacle list (*.csv)|*.csv|All files (*.*)|*.*";
  open.must_exist = true;
  const std::optional<std::string> csv = platform::AskFileName(&TheMainFrame().Window(), open);
  if (!csv)
    return;
  const std::optional<std::vector<std::string>> lines = ReadTextLines(*csv);
  if (!lines) {
    platform::ShowMessageBox("The obstacle list " + *csv + " could not be read.", "Obstacle List",
                             platform::MessageBoxIcon::Critical);
    return;
  }
  // Composing before the Save dialog means a faulty list is reported before a target is asked for,
  // and no file has been touched by then.
  const ComposedFile kml = ComposeObstacleKml(*lines, *csv);
  if (!kml.ok()) {
    platform::ShowMessageBox(kml.failure + "\nNo KML file was written.", "Obstacle List",
                             platform::MessageBoxIcon::Critical);
    return;
  }
  platform::FileDialogRequest save;
  save.title = "Save KML";
  // Suggests the list's own folder and name, so data/list.csv offers data/list.kml.
  save.file_name = std::filesystem::path(*csv).replace_extension(".kml").string();
  save.filter = "KML (*.kml)|*.kml";
  save.save = true;
  const std::optional<std::string> target = platform::AskFileName(&TheMainFrame().Window(), save);
  if (!target)
    return;
  // Runs before the write, so answering No leaves the existing file as it is.
  if (std::filesystem::exists(*target) &&
      !platform::ShowYesNoMessageBox(*target + " exists. Replace it?", "Save KML"))
    return;
  std::string error;
  if (!WriteFileAtomically(*target, kml.bytes, error))
    platform::ShowMessageBox("The KML file was not written: " + error, "Obstacle List",
                             platform::MessageBoxIcon::Critical);
}

} // namespace tessaly
