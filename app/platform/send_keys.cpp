#include "platform/send_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

namespace platform {

void SendKeyToFocus(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  // The receiver is chosen when the key arrives, as the keyboard would choose it.
  QTimer::singleShot(0, qApp, [key, modifiers] {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr)
      return;
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
  });
}

} // namespace platform
