// Controls made with the object name by which the window's code and the test responder
// find them ("cmdOK", "lblTip").
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>

namespace platform {

inline QLabel* NamedLabel(const char* name, const QString& text) {
  auto* label = new QLabel(text);
  label->setObjectName(name);
  return label;
}

// A button that Enter in another control does not press.
inline QPushButton* NamedButton(const char* name, const QString& caption) {
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

} // namespace platform
