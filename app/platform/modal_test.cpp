#include "platform/modal.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include "platform/test_application.h"
#include "platform/window_system_click_test_support.h"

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

// Minimising a modal window does not end it: the caller waits until the window is closed,
// and once it is, nothing is left modal and the other windows take mouse clicks again. The
// restore and the close come later, as the user's do, after the minimising has been handled.
TEST(ShowModal, AMinimisedAndRestoredWindowLeavesTheOthersTakingClicksOnceClosed) {
  EnsureApplication();
  QWidget main;
  main.resize(300, 200);
  QWidget button(&main);
  button.setGeometry(20, 20, 80, 30);
  main.show();
  QApplication::processEvents();
  ASSERT_TRUE(testing::WindowSystemClickReaches(button));

  QWidget tool;
  tool.resize(200, 120);
  std::vector<std::string> seen;
  bool closed = false;
  // The user's hand, while the window waits for its answer: minimise it, and later restore
  // and close it.
  int ticks = 0;
  QTimer hand;
  QObject::connect(&hand, &QTimer::timeout, &tool, [&] {
    if (closed || QThread::currentThread()->loopLevel() == 0)
      return;
    if (++ticks == 1) {
      seen.push_back(testing::WindowSystemClickReaches(button) ? "blocked: no" : "blocked: yes");
      tool.setWindowState(Qt::WindowMinimized);
    } else if (ticks == 5) {
      tool.setWindowState(Qt::WindowNoState);
      QApplication::processEvents();
      seen.push_back(testing::WindowSystemClickReaches(button) ? "blocked: no" : "blocked: yes");
      tool.close();
      closed = true;
    }
  });
  hand.start(10);
  ShowModal(tool);
  seen.push_back(closed ? "returned when closed" : "returned while open");
  QElapsedTimer clock;
  clock.start();
  while (!closed && clock.elapsed() < 2000) {
    QEventLoop wait; // the caller's own loop once ShowModal came back early
    QTimer::singleShot(10, &wait, &QEventLoop::quit);
    wait.exec();
  }
  EXPECT_EQ(seen,
            (std::vector<std::string>{"blocked: yes", "blocked: yes", "returned when closed"}));
  EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
  EXPECT_TRUE(testing::WindowSystemClickReaches(button));
}

// The program-wide message dialog belongs to the main window. Asked for from another window
// (a critical-area plot, the iteration processing), it belongs to that window while it is
// shown, so that the window manager raises that window with it and leaves the main window
// where it stands; afterwards it belongs to the main window again.
TEST(ShowModalOverAskingWindow, TheDialogBelongsToTheAskingWindowWhileShown) {
  EnsureApplication();
  QWidget main;
  main.setWindowTitle("main");
  main.resize(400, 300);
  QWidget plot;
  plot.setWindowTitle("plot");
  plot.resize(300, 200);
  auto* message = new QDialog(&main, Qt::Dialog);
  message->resize(200, 80);
  // A box the dialog put up and left open (a summary of what was written).
  auto* summary = new QWidget(message, Qt::Dialog);
  summary->resize(150, 60);
  main.show();
  plot.show();
  summary->show();
  struct Case {
    const char* asking;
    QWidget* active;
    QWidget* owner_while_shown;
  };
  const Case cases[] = {
      {"another window", &plot, &plot},
      {"the owner itself", &main, &main},
      {"nobody", nullptr, &main},
      {"a box of the dialog's own", summary, &main},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asking);
    if (c.active != nullptr) {
      c.active->activateWindow();
      QApplication::setActiveWindow(c.active);
    } else {
      QApplication::setActiveWindow(nullptr);
    }
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), c.active);
    QWidget* owner_seen = nullptr;
    QWindow* transient_seen = nullptr;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
      if (!message->isVisible())
        return;
      owner_seen = message->parentWidget();
      transient_seen = message->windowHandle()->transientParent();
      message->close();
    });
    look.start(10);
    ShowModalOverAskingWindow(*message);
    EXPECT_EQ(owner_seen, c.owner_while_shown);
    EXPECT_EQ(transient_seen, c.owner_while_shown->windowHandle());
    EXPECT_EQ(message->parentWidget(), &main) << "the dialog is the main window's again";
    EXPECT_FALSE(message->isVisible());
  }
}

} // namespace
} // namespace platform
