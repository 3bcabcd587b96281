// The plan's Draw menu, popped up at the release of a right-button drag. Its items only
// choose what the release does with the drag; the release handler does the work once the
// menu has closed.
#pragma once

#include <functional>

#include <QPoint>

class QMenu;

namespace tessaly {

// Shows a popup menu at a screen point and returns once the chosen item's action has run
// or the menu was dismissed. While no user answers (tests), the installed answerer stands
// in for the user: it may trigger one of the menu's actions or none.
using MenuAnswerer = std::function<void(QMenu& menu)>;
void PopUpMenu(QMenu& menu, QPoint global);
// Puts an answerer in place (an empty one lets the user answer); returns the previous one.
MenuAnswerer InstallMenuAnswerer(MenuAnswerer answerer);

} // namespace tessaly
