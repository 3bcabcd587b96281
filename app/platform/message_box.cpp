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

void ShowMessageBox(const std::string& text, const std::string& title, MessageBoxIcon icon) {
  QMessageBox box(ToQtIcon(icon), FromWindows1252(title.empty() ? kProgramTitle : title),
                  FromWindows1252(text), QMessageBox::NoButton, QApplication::activeWindow());
  box.setObjectName("MsgBox");
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  ok->setObjectName("OK");
  ShowModal(box);
}

bool ShowYesNoMessageBox(const std::string& text, const std::string& title) {
  QMessageBox box(QMessageBox::Question, FromWindows1252(title.empty() ? kProgramTitle : title),
                  FromWindows1252(text), QMessageBox::NoButton, QApplication::activeWindow());
  box.setObjectName("MsgBox");
  QPushButton* yes = box.addButton(QMessageBox::Yes);
  yes->setObjectName("Yes");
  QPushButton* no = box.addButton(QMessageBox::No);
  no->setObjectName("No");
  box.setEscapeButton(no);
  ShowModal(box);
  return box.clickedButton() == yes;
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
