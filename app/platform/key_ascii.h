// The character code of a key press as the program's grid key handlers take it: Enter is
// 13, Ctrl+C 3 and Ctrl+V 22 whatever text the platform attaches, any other key the code
// of the first character it types (0 for none).
#pragma once

#include <QKeyEvent>

namespace platform {

inline constexpr int kKeyAsciiCtrlC = 3;
inline constexpr int kKeyAsciiEnter = 13;
inline constexpr int kKeyAsciiCtrlV = 22;

inline int KeyAscii(const QKeyEvent& key) {
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
    return kKeyAsciiEnter;
  if (key.modifiers() & Qt::ControlModifier) {
    if (key.key() == Qt::Key_C)
      return kKeyAsciiCtrlC;
    if (key.key() == Qt::Key_V)
      return kKeyAsciiCtrlV;
  }
  return key.text().isEmpty() ? 0 : key.text().at(0).unicode();
}

} // namespace platform
