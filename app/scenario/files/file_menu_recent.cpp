#include "scenario/files/file_menu_recent.h"

#include <QLabel>

#include "common/shared_state.h"
#include "panel/panel_link.h"
#include "platform/message_box.h"
#include "platform/text_1252.h"
#include "services/settings_file.h"
#include "shell/frmMain.h"

namespace tessaly {

void ShowCurrentFile(frmMain& main) {
  main.lblFilename->setText(platform::FromWindows1252(Shared().strCurrentDatFile));
}

void UpdateRecentList(frmMain& main, const std::string& path) {
  const RecentFilesUpdate recent = PreviousMenuUpdate(main.ProgramFolder(), path, 0, Shared());
  if (recent.distance_box)
    ThePanel().SetField(Box::DistanceUnits, *recent.distance_box);
  if (recent.acted)
    main.RebuildRecentMenu(recent.recent_files);
  if (!recent.error.empty())
    platform::ShowMessageBox(recent.error, "", platform::MessageBoxIcon::Critical);
}

} // namespace tessaly
