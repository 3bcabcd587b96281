#include "platform/loaded_windows.h"

#include <QApplication>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace platform {
namespace {

// A window of the program: a top-level widget that carries a Name. Qt's own helper
// windows (menus, tool tips) carry none or a "qt_" name.
bool IsProgramWindow(const QWidget* widget) {
  const QString name = widget->objectName();
  return widget->isWindow() && !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

// The focus policy a control had before its tab stop was taken away, so that giving it
// back restores exactly that.
constexpr const char* kPolicyWithTabStop = "tessalyPolicyWithTabStop";

} // namespace

bool IsFormLoaded(const std::string& name) {
  const QString wanted = QString::fromStdString(name);
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (IsProgramWindow(widget) && widget->objectName() == wanted)
      return true;
  }
  return false;
}

void UnloadAllButValidate() {
  QList<QPointer<QWidget>> windows;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (IsProgramWindow(widget) && widget->objectName() != QLatin1String("frmValidate"))
      windows.append(widget);
  }
  for (const QPointer<QWidget>& window : windows) {
    if (window)
      window->close();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void WalkTabStops(QWidget& form, QWidget* /*unused*/, bool tab_stop) {
  for (QWidget* control : form.findChildren<QWidget*>()) {
    const QVariant remembered = control->property(kPolicyWithTabStop);
    const int policy = remembered.isValid() ? remembered.toInt() : control->focusPolicy();
    if (policy == Qt::NoFocus)
      continue;
    if (tab_stop) {
      control->setFocusPolicy(static_cast<Qt::FocusPolicy>(policy | Qt::TabFocus));
      control->setProperty(kPolicyWithTabStop, QVariant());
    } else {
      control->setProperty(kPolicyWithTabStop, policy | Qt::TabFocus);
      control->setFocusPolicy(static_cast<Qt::FocusPolicy>(policy & ~Qt::TabFocus));
    }
  }
}

} // namespace platform
