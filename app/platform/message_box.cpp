#include "platform/message_box.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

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

// The window a box stands over: the caller's, else the active one, else the program's
// window on the screen. Just after a file dialog has closed no window is active yet, and a
// box without an owner would come up wherever the window system puts it (a corner).
QWidget* BoxOwner(QWidget* owner) {
  if (owner != nullptr)
    return owner->window();
  if (QWidget* active = QApplication::activeWindow(); active != nullptr && active->isVisible())
    return active;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && window->windowType() == Qt::Window)
      return window;
  return nullptr;
}

QRect AvailableArea(const QWidget* owner) {
  const QScreen* screen = owner != nullptr ? owner->screen() : nullptr;
  if (screen == nullptr)
    screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

// A text taller than the screen leaves room for (a run's list of dozens of plates) goes into a
// pane that scrolls, so that the box with its buttons stays on the screen and every line can
// be read. The box sizes itself when shown: wider than its usual width its text wraps at the
// words, and the pane is as high as the screen allows.
void FitTextToScreen(QMessageBox& box) {
  auto* label = box.findChild<QLabel*>("qt_msgbox_label");
  const QRect area = AvailableArea(box.parentWidget());
  if (label == nullptr || area.isEmpty() || box.layout() == nullptr)
    return;
  // The widths between which a message box wraps its text (narrow screens use all of it).
  const int widest = area.width() <= 1024 ? area.width() : std::min(area.width() - 480, 1000);
  const int usual = std::min(area.width() / 2, 500);
  const int text_width = (usual + widest) / 2 - 100;
  // Title bar, margins, the button row and a margin to the screen's edges.
  const int pane_height = area.height() - 260;
  label->setWordWrap(true);
  if (text_width <= 0 || pane_height <= 0 || label->heightForWidth(text_width) <= pane_height)
    return;
  auto* pane = new QScrollArea(&box);
  pane->setObjectName("MessagePane");
  delete box.layout()->replaceWidget(label, pane);
  // The text keeps the width it wraps at and the height of all its lines; the pane scrolls it.
  label->setFixedSize(text_width, label->heightForWidth(text_width));
  pane->setWidget(label);
  pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  pane->setMinimumSize(text_width + pane->verticalScrollBar()->sizeHint().width() +
                           2 * pane->frameWidth(),
                       pane_height);
}

// A progress display (a window marked "progressDisplay") steps aside while a message box is
// up: left standing, it would show "Please Wait" behind an error that says the work stopped.
class ProgressDisplaysHidden {
public:
  ProgressDisplaysHidden() {
    for (QWidget* window : QApplication::topLevelWidgets())
      // One that waits for an answer stays: hiding it would end its wait.
      if (window->isVisible() && window->property("progressDisplay").toBool() &&
          window->windowModality() == Qt::NonModal &&
          !window->property("waitsForAnswer").toBool()) {
        window->hide();
        hidden_.emplace_back(window);
      }
  }
  ~ProgressDisplaysHidden() {
    for (const QPointer<QWidget>& window : hidden_)
      if (window && window->property("progressDisplay").toBool())
        window->show();
  }
  ProgressDisplaysHidden(const ProgressDisplaysHidden&) = delete;
  ProgressDisplaysHidden& operator=(const ProgressDisplaysHidden&) = delete;

private:
  std::vector<QPointer<QWidget>> hidden_;
};

// A box over its owner, sized to the screen, named for the test responder.
void PrepareBox(QMessageBox& box, const char* name) {
  box.setObjectName(name);
  FitTextToScreen(box);
}

} // namespace

void ShowMessageBox(const std::string& text, const std::string& title, MessageBoxIcon icon,
                    QWidget* owner) {
  QMessageBox box(ToQtIcon(icon), FromWindows1252(title.empty() ? kProgramTitle : title),
                  FromWindows1252(text), QMessageBox::NoButton, BoxOwner(owner));
  PrepareBox(box, "MsgBox");
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  ok->setObjectName("OK");
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  const ProgressDisplaysHidden aside;
  ShowModal(box);
}

void ShowMessageBoxModeless(const std::string& text, const std::string& title,
                            const std::string& name, QWidget* owner) {
  auto* box = new QMessageBox(QMessageBox::Information,
                              FromWindows1252(title.empty() ? kProgramTitle : title),
                              FromWindows1252(text), QMessageBox::Ok, BoxOwner(owner));
  PrepareBox(*box, name.c_str());
  box->setAttribute(Qt::WA_DeleteOnClose);
  ShowModeless(*box);
}

namespace {

// A question box with its buttons named as the test responder presses them; Return answers
// Yes, the last button answers Esc and the window's close.
YesNoCancel AskQuestion(const std::string& text, const std::string& title, bool with_cancel,
                        QWidget* owner) {
  QMessageBox box(QMessageBox::Question, FromWindows1252(title.empty() ? kProgramTitle : title),
                  FromWindows1252(text), QMessageBox::NoButton, BoxOwner(owner));
  PrepareBox(box, "MsgBox");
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

bool ShowYesNoMessageBox(const std::string& text, const std::string& title, QWidget* owner) {
  return AskQuestion(text, title, false, owner) == YesNoCancel::Yes;
}

YesNoCancel ShowYesNoCancelMessageBox(const std::string& text, const std::string& title,
                                      QWidget* owner) {
  return AskQuestion(text, title, true, owner);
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
