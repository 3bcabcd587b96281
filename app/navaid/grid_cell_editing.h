// What the array and element editors share in the hand editing of their grids: the edit box
// laid over the cell being edited, the character a key types, the grid's texts as plain
// data, and the window-level keys (the windows see every key before their controls).
#pragma once

#include <functional>
#include <string>

#include "navaid/array_grid_editing.h"

class QEvent;
class QKeyEvent;
class QLineEdit;
class QObject;
class QWidget;

namespace platform {
class FlexGrid;
}

namespace tessaly {

constexpr int kKeyAsciiEnter = 13;
constexpr int kKeyAsciiEscape = 27;

// The character a key types (Enter 13, Ctrl+letter its control code 1 to 26), or 0 for a key
// that types none (arrows, F keys, Delete).
int TypedCharacter(const QKeyEvent& key);

// Lays `box` exactly over the grid's current cell, inside `window`, shows it with the focus
// and fills it for the key that opened it: Enter shows the cell's text selected (a blank cell
// opens empty); any other character replaces the text, caret behind it.
void OpenCellEditBox(QLineEdit& box, const platform::FlexGrid& grid, QWidget& window,
                     const std::string& cell, int key_ascii);
// Empties and hides the box.
void CloseCellEditBox(QLineEdit& box);

GridTexts GridTextsOf(const platform::FlexGrid& grid);
// Writes back the cells that differ, with the grid's repainting held off meanwhile.
void ShowGridTexts(platform::FlexGrid& grid, const GridTexts& texts);

// The window's share of an event: activating it runs `activate`; Escape from any control
// drops an open cell edit or else is the window's own Escape. True when the event was an
// Escape, which is then consumed.
struct EditorWindowKeys {
  std::function<void()> activate;
  std::function<bool()> cell_edit_open;
  std::function<void()> cancel_cell_edit;
  std::function<void()> window_escape;
};
bool FilterEditorWindowEvent(const QObject* window, const QObject* watched, QEvent* event,
                             const EditorWindowKeys& keys);

} // namespace tessaly
