#include "platform/modal.h"

#include <functional>
#include <memory>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/test_application.h"

namespace platform {
namespace {

using platform::testing::EnsureApplication;

// Counts the times the window is put on top of the others.
class RaiseCounter : public QObject {
public:
  explicit RaiseCounter(QWidget& window) { window.installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ZOrderChange)
      ++raised;
    return QObject::eventFilter(watched, event);
  }
  int raised = 0;
};

// What a user finds on the screen while the window waits for its answer: whether it was put
// on top and holds the keyboard. The window is closed once both are seen, or after a second.
struct SeenWhileWaiting {
  bool raised = false;
  bool active = false;
};

SeenWhileWaiting ShowModalAndLook(QWidget& window) {
  SeenWhileWaiting seen;
  RaiseCounter counter(window);
  QElapsedTimer clock;
  clock.start();
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    if (!window.isVisible())
      return;
    seen.raised = counter.raised > 0;
    seen.active = QApplication::activeWindow() == &window;
    if ((seen.raised && seen.active) || clock.elapsed() > 1000)
      window.close();
  });
  look.start(10);
  ShowModal(window);
  return seen;
}

// The message dialog is made once and shown again for each question: the second time it
// must come up over the window that asked, not stay under it where nobody can answer it.
TEST(ShowModal, AWindowShownAgainComesUpOnTopOfTheNewerWindow) {
  EnsureApplication();
  struct Case {
    const char* kind;
    std::function<std::unique_ptr<QWidget>()> make;
  };
  const Case cases[] = {
      {"dialog", [] { return std::make_unique<QDialog>(); }},
      {"plain window", [] { return std::make_unique<QWidget>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    std::unique_ptr<QWidget> message = c.make();
    message->resize(200, 80);
    ShowModalAndLook(*message);
    QWidget editor;
    editor.resize(400, 300);
    editor.show();
    editor.activateWindow();
    QApplication::processEvents();

    const SeenWhileWaiting seen = ShowModalAndLook(*message);
    EXPECT_TRUE(seen.raised);
    EXPECT_TRUE(seen.active);
    EXPECT_FALSE(message->isVisible());
  }
}

} // namespace
} // namespace platform
