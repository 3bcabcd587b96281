// The program's main window for the window tests of the areas: made over a program folder as
// the program makes it, and then reached as a person reaches it, through its menus, keys and
// the controls it shows.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include <QMainWindow>
#include <QString>

class QAction;

namespace tessaly::testing {

// The main window over `program_folder`, with no scenario named on the command line. It is
// not shown; its first activation loads the start-up defaults as the program's does.
std::unique_ptr<QMainWindow> MakeMainWindow(const std::filesystem::path& program_folder);

// The entry of the main window's menus reached through its captions, for example
// {"Run", "Plot"}; null when there is none.
QAction* MainMenuEntry(QMainWindow& main, const std::vector<QString>& captions);

// The recent scenario paths under the File menu, newest first, as the user sees them below
// Exit.
std::vector<QAction*> RecentScenarioEntries(QMainWindow& main);

} // namespace tessaly::testing
