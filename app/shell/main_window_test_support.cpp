/*
 * Builds the main window unshown for tests and finds its menu entries by caption; the recent
 * scenarios are told apart by their place under File alone.
 */
#include "shell/main_window_test_support.h"

#include <QMenu>
#include <QMenuBar>

#include "services/window_test_support.h"
#include "shell/frmMain.h"

namespace tessaly::testing {

std::unique_ptr<QMainWindow> MakeMainWindow(const std::filesystem::path& program_folder) {
  return std::make_unique<frmMain>(program_folder, "");
}

QAction* MainMenuEntry(QMainWindow& main, const std::vector<QString>& captions) {
  return MenuEntryUnder(*main.menuBar(), captions);
}

std::vector<QAction*> RecentScenarioEntries(QMainWindow& main) {
  std::vector<QAction*> entries;
  QAction* file = MainMenuEntry(main, {"File"});
  if (file == nullptr || file->menu() == nullptr)
    return entries;
  bool below_exit = false;
  for (QAction* action : file->menu()->actions()) {
    if (below_exit && !action->isSeparator())
      entries.push_back(action);
    // Set after the entry itself is tested, so Exit stays out of the list; "E&xit" matches too, as
    // the mnemonic mark is removed first.
    if (action->text().remove('&') == "Exit")
      below_exit = true;
  }
  return entries;
}

} // namespace tessaly::testing
