/*
 * Drives widgets by synthetic key events and menu captions, and sets up process-wide state around
 * a test. The WindowTest constructor starts the application before it resets the mailbox, shared
 * state and message form. The destructor unloads the form first, then drops responder and locale
 * in the reverse order of their creation.
 */
#include "services/window_test_support.h"

#include <cstdlib>
#include <locale.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "platform/test_application.h"
#include "services/message_requests.h"
#include "services/scatter_grid_links.h"

namespace tessaly::testing {

ScopedUserLocale::ScopedUserLocale(const char* name) {
  // Copied into a std::string because the setenv below may invalidate the pointer from getenv.
  if (const char* old = std::getenv("LC_ALL"))
    previous_ = old;
  setenv("LC_ALL", name, 1);
}

ScopedUserLocale::~ScopedUserLocale() {
  // A variable that was unset before is removed again, not left empty.
  if (previous_)
    setenv("LC_ALL", previous_->c_str(), 1);
  else
    unsetenv("LC_ALL");
}

bool LocaleInstalled(const char* name) {
  const locale_t probe = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(0));
  if (probe == static_cast<locale_t>(0))
    return false;
  freelocale(probe);
  return true;
}

void EnsureApplication() { platform::testing::EnsureApplication(); }

void PressKey(QWidget* control, int key, Qt::KeyboardModifiers modifiers) {
  QString text;
  if (key == Qt::Key_Return || key == Qt::Key_Enter)
    text = "\r";
  else if (key == Qt::Key_Escape)
    text = QString(QChar(27));
  // sendEvent delivers before it returns and takes no ownership, so the event can live on the
  // stack.
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QCoreApplication::sendEvent(control, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QCoreApplication::sendEvent(control, &release);
}

void TypeText(QWidget* control, const QString& text) {
  for (const QChar ch : text) {
    // Letter keys count up from Key_A: 'c' becomes 'C', 2 past 'A', hence Key_C; '5' keeps its own
    // code, which equals Key_5.
    const int key = ch.isLetter() ? Qt::Key_A + (ch.toUpper().unicode() - 'A') : ch.unicode();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
    QCoreApplication::sendEvent(control, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
    QCoreApplication::sendEvent(control, &release);
  }
}

WindowTest::WindowTest() {
  EnsureApplication();
  locale_.emplace(ScopedNumericLocale::Point());
  responder_.emplace();
  MainMailbox() = Mailbox();
  Shared() = SharedState();
  MessageForm().Unload();
}

WindowTest::~WindowTest() {
  MessageForm().Unload();
  TheScatterGrids.Install(nullptr);
  responder_.reset();
  locale_.reset();
}

QAction* MenuEntryUnder(QMenuBar& bar, const std::vector<QString>& captions) {
  QList<QAction*> actions = bar.actions();
  for (std::size_t level = 0; level < captions.size(); ++level) {
    QAction* found = nullptr;
    // With no break, the last of several equal captions wins.
    for (QAction* action : actions)
      if (action->text().remove('&') == captions[level])
        found = action;
    if (found == nullptr || level + 1 == captions.size())
      return found;
    if (found->menu() == nullptr)
      return nullptr;
    actions = found->menu()->actions();
  }
  // Reached only when captions is empty.
  return nullptr;
}

} // namespace tessaly::testing
