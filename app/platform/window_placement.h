// Keeps windows on the screen: a window opens, and is moved, only where the user can see
// all of it, inside the area the desktop leaves free (panels and docks excluded).
#pragma once

#include <QRect>

class QWidget;

namespace platform {

// The frame rectangle moved, and first shrunk where it is larger, so that it lies wholly
// inside `area`. A frame already inside comes back unchanged.
QRect FitInside(const QRect& frame, const QRect& area);

// Moves a top-level window, and shrinks it when it is larger than the screen, so that its
// frame lies inside the available area of the screen under its centre (the primary screen
// when no screen is there). Child widgets are left alone.
void KeepInsideAvailableScreen(QWidget& window);

// A window that has no place of its own yet (never moved, never shown; dialogs centre
// themselves) is put centred over its owner, or over the screen without one, inside the
// available area. The window system keeps a place the program gives, where it would
// otherwise put the window wherever its placement rule says, partly off the screen.
void PlaceBeforeFirstShow(QWidget& window);

// Keeps the window inside its screen at every show from now on, after the window (or a
// dialog centring itself on its owner) has chosen its place. Installing twice is harmless.
void KeepInsideAvailableScreenWhenShown(QWidget& window);

} // namespace platform
