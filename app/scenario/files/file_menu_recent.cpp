/*
 * Brings changes of the recent-file list to the window. The list functions work on the program
 * folder and the shared state and return an update, which one helper turns into menu entries and,
 * if needed, an error box. The path label is a separate step that reads the current path at the
 * moment of the call, so it has to follow a change of that path.
 */
#include "scenario/files/file_menu_recent.h"

#include <QLabel>
#include <QLineEdit>

#include "common/shared_state.h"
#include "panel/panel_link.h"
#include "platform/message_box.h"
#include "platform/text_1252.h"
#include "services/main_frame.h"
#include "services/settings_file.h"

namespace tessaly {

void ShowCurrentFile(QWidget& /*main*/) {
  TheMainFrame().ShowScenarioPath(Shared().strCurrentDatFile);
}

namespace {

// The two parts are independent: an update that did not act leaves the menu entries as they are,
// and an error is shown whether or not the menu was rebuilt.
void ShowRecentFiles(const RecentFilesUpdate& recent) {
  if (recent.acted)
    TheMainFrame().ShowRecentScenarios(recent.recent_files);
  if (!recent.error.empty())
    platform::ShowMessageBox(recent.error, "", platform::MessageBoxIcon::Critical);
}

} // namespace

void UpdateRecentList(QWidget& /*main*/, const std::string& path) {
  const RecentFilesUpdate recent =
      PreviousMenuUpdate(TheMainFrame().ProgramFolder(), path, 0, Shared());
  // An update without a stored unit leaves the panel's field as it is.
  if (recent.distance_box)
    ThePanel().SetField(Box::DistanceUnits, *recent.distance_box);
  ShowRecentFiles(recent);
}

void OfferRemovingMissingRecentFile(QWidget& /*main*/, const std::string& path) {
  const std::string question = "The scenario file " + path +
                               " no longer exists (it was moved, renamed or deleted).\n"
                               "The scenario on screen stays as it is.\n\n"
                               "Remove the file from the list of recent files?";
  // Any answer but yes leaves before the list is touched.
  if (!platform::ShowYesNoMessageBox(question, "File Not Found"))
    return;
  ShowRecentFiles(RemoveRecentFile(TheMainFrame().ProgramFolder(), path, Shared()));
}

} // namespace tessaly
