#include "platform/modal.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "platform/window_placement.h"

namespace platform {
namespace {

ModalResponder*& Responder() {
  static ModalResponder* responder = nullptr;
  return responder;
}

// Ends a local event loop when the watched window closes or is destroyed. Minimising sends
// the window a hide event too, while it stays open: ending the wait then would hand the
// window back with its modality still registered by the window system, and once it closed
// the other windows would stay blocked to the mouse for good.
class HideWatcher : public QObject {
public:
  HideWatcher(QWidget& window, QEventLoop& loop) : window_(window), loop_(loop) {
    window.installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Destroy || (event->type() == QEvent::Hide && !window_.isVisible()))
      loop_.quit();
    return QObject::eventFilter(watched, event);
  }

private:
  QWidget& window_;
  QEventLoop& loop_;
};

// A window shown again keeps its old place among the windows; with no window manager to
// raise it, a reused dialog would wait for its answer under the window that asked.
void BringToFront(QWidget& window) {
  window.raise();
  window.activateWindow();
}

} // namespace

std::optional<std::uint32_t> ModalResponder::AnswerColourDialog(std::uint32_t) {
  return std::nullopt;
}

std::optional<std::string> ModalResponder::AnswerFontDialog(const std::string&) {
  return std::nullopt;
}

std::optional<PrintDialogChoice> ModalResponder::AnswerPrintDialog(const std::string&,
                                                                   const std::string&) {
  return std::nullopt;
}

ModalResponder* InstallModalResponder(ModalResponder* responder) {
  ModalResponder* previous = Responder();
  Responder() = responder;
  return previous;
}

ModalResponder* CurrentModalResponder() { return Responder(); }

namespace {

// Marks the window as waiting for its answer while it is shown modally: its answer keys
// (answer_keys.h) act only then.
class WaitingForAnswer {
public:
  explicit WaitingForAnswer(QWidget& window) : window_(&window) {
    window.setProperty("waitsForAnswer", true);
  }
  WaitingForAnswer(const WaitingForAnswer&) = delete;
  WaitingForAnswer& operator=(const WaitingForAnswer&) = delete;
  ~WaitingForAnswer() {
    if (window_)
      window_->setProperty("waitsForAnswer", false);
  }

private:
  QPointer<QWidget> window_;
};

} // namespace

void ShowModal(QWidget& window) {
  PlaceBeforeFirstShow(window);
  KeepInsideAvailableScreenWhenShown(window);
  const WaitingForAnswer waiting(window);
  if (ModalResponder* responder = Responder()) {
    responder->AnswerModal(window);
    return;
  }
  if (auto* dialog = qobject_cast<QDialog*>(&window)) {
    // exec() shows the dialog and then waits in its own loop, where this runs first.
    QTimer::singleShot(0, dialog, [dialog] { BringToFront(*dialog); });
    dialog->exec();
    return;
  }
  QPointer<QWidget> guard(&window);
  window.setWindowModality(Qt::ApplicationModal);
  window.show();
  BringToFront(window);
  QEventLoop loop;
  HideWatcher watcher(window, loop);
  if (guard && guard->isVisible())
    loop.exec();
  // The modality changes only while the window is hidden: the window system takes it at the
  // next show, and a window it still counts as modal blocks every other window's mouse.
  if (guard && !guard->isVisible())
    guard->setWindowModality(Qt::NonModal);
}

QWidget* AskingWindow(const QWidget& dialog) {
  QWidget* active = QApplication::activeWindow();
  if (active == nullptr || !active->isVisible())
    return nullptr;
  // isAncestorOf stops at a window's edge: a box the dialog owns (a summary it put up) is a
  // window of its own. Lent to the dialog as its owner, it would make the two own each other,
  // and the window system would chase that circle for good.
  for (const QWidget* owner = active; owner != nullptr; owner = owner->parentWidget())
    if (owner == &dialog)
      return nullptr;
  return active;
}

void ShowModalOverAskingWindow(QWidget& dialog) {
  QPointer<QWidget> owner = dialog.parentWidget();
  QPointer<QWidget> asker = AskingWindow(dialog);
  // A window manager raises a dialog's owner with it: shown over its usual owner, the
  // dialog would bring that owner up over the window the user works in.
  const bool borrowed = asker != nullptr && asker != owner;
  if (borrowed)
    dialog.setParent(asker, dialog.windowFlags());
  ShowModal(dialog);
  if (borrowed && dialog.parentWidget() == asker.data())
    dialog.setParent(owner, dialog.windowFlags());
}

void ShowModeless(QWidget& window) {
  PlaceBeforeFirstShow(window);
  KeepInsideAvailableScreenWhenShown(window);
  window.show();
  window.raise();
  if (ModalResponder* responder = Responder())
    responder->ShownModeless(window);
}

void LetEventsRun() {
  QCoreApplication::processEvents();
  if (ModalResponder* responder = Responder())
    responder->Poll();
}

std::string LayoutCodeOf(const QWidget& window) {
  return window.property("layoutCode").toString().toStdString();
}

} // namespace platform
