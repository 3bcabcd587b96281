#include "platform/message_box.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>

#include "common/platform_hooks.h"
#include "platform/modal.h"
#include "platform/text_1252.h"

namespace platform {
namespace {

QMessageBox::Icon ToQtIcon(MessageBoxIcon icon) {
  switch (icon) {
  case MessageBoxIcon::Critical:
    return QMessageBox::Critical;
  case MessageBoxIcon::Exclamation:
    return QMessageBox::Warning;
  case MessageBoxIcon::Information:
    return QMessageBox::Information;
  case MessageBoxIcon::None:
    break;
  }
  return QMessageBox::NoIcon;
}

} // namespace

void ShowMessageBox(const std::string& text, const std::string& title, MessageBoxIcon icon,
                    QWidget* owner) {
  QMessageBox box(ToQtIcon(icon), FromWindows1252(title.empty() ? kProgramTitle : title),
                  FromWindows1252(text), QMessageBox::NoButton,
                  owner != nullptr ? owner->window() : QApplication::activeWindow());
  box.setObjectName("MsgBox");
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  ok->setObjectName("OK");
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  ShowModal(box);
}

void ShowMessageBoxModeless(const std::string& text, const std::string& title,
                            const std::string& name, QWidget* owner) {
  auto* box =
      new QMessageBox(QMessageBox::Information,
                      FromWindows1252(title.empty() ? kProgramTitle : title), FromWindows1252(text),
                      QMessageBox::Ok, owner != nullptr ? owner : QApplication::activeWindow());
  box->setObjectName(QString::fromStdString(name));
  box->setAttribute(Qt::WA_DeleteOnClose);
  ShowModeless(*box);
}

namespace {

// A question box with its buttons named as the test responder presses them; Return answers
// Yes, the last button answers Esc and the window's close.
YesNoCancel AskQuestion(const std::string& text, const std::string& title, bool with_cancel) {
  QMessageBox box(QMessageBox::Question, FromWindows1252(title.empty() ? kProgramTitle : title),
                  FromWindows1252(text), QMessageBox::NoButton, QApplication::activeWindow());
  box.setObjectName("MsgBox");
  QPushButton* yes = box.addButton(QMessageBox::Yes);
  yes->setObjectName("Yes");
  QPushButton* no = box.addButton(QMessageBox::No);
  no->setObjectName("No");
  QPushButton* last = no;
  if (with_cancel) {
    last = box.addButton(QMessageBox::Cancel);
    last->setObjectName("Cancel");
  }
  box.setDefaultButton(yes);
  box.setEscapeButton(last);
  ShowModal(box);
  if (box.clickedButton() == yes)
    return YesNoCancel::Yes;
  if (box.clickedButton() == no || !with_cancel)
    return YesNoCancel::No;
  return YesNoCancel::Cancel;
}

} // namespace

bool ShowYesNoMessageBox(const std::string& text, const std::string& title) {
  return AskQuestion(text, title, false) == YesNoCancel::Yes;
}

YesNoCancel ShowYesNoCancelMessageBox(const std::string& text, const std::string& title) {
  return AskQuestion(text, title, true);
}

void InstallPlatformHooks() {
  tessaly::PlatformHooks& hooks = tessaly::Platform();
  hooks.ShowMessageBox = [](const std::string& text, const std::string& title,
                            tessaly::MessageBoxIcon icon) { ShowMessageBox(text, title, icon); };
  hooks.ReadClipboardText = [] {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard != nullptr ? ToWindows1252(clipboard->text()) : std::string();
  };
  hooks.WriteClipboardText = [](const std::string& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
      clipboard->setText(FromWindows1252(text));
  };
  hooks.ReadForegroundWindowTitle = [] {
    const QWidget* window = QApplication::activeWindow();
    return window != nullptr ? ToWindows1252(window->windowTitle()) : std::string();
  };
}

} // namespace platform
