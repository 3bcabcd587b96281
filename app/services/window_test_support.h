// Test support for the shell's windows: the one Qt application, and a fixture that gives
// every test a fresh mailbox, fresh shared records, a point locale and a scripted responder.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/shared_state.h"
#include "platform/modal.h"
#include "platform/scripted_responder.h"
#include "services/mailbox.h"

class QAction;
class QMenuBar;

namespace tessaly::testing {

void EnsureApplication();

// Keys as the keyboard gives them to a control: text typed one character at a time, and
// single keys (Enter, Esc, Ctrl+A).
void TypeText(QWidget* control, const QString& text);
void PressKey(QWidget* control, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The menu entry a user reaches through the captions of a menu bar ("&" marks dropped), for
// example {"Run", "Plot"}; null when there is no such entry.
QAction* MenuEntryUnder(QMenuBar& bar, const std::vector<QString>& captions);

// The user's locale as the environment names it (LC_ALL), which the computation libraries
// read and write numbers with, for one test.
class ScopedUserLocale {
public:
  explicit ScopedUserLocale(const char* name);
  ~ScopedUserLocale();
  ScopedUserLocale(const ScopedUserLocale&) = delete;
  ScopedUserLocale& operator=(const ScopedUserLocale&) = delete;

private:
  std::optional<std::string> previous_;
};

// Whether the system has the locale `name` installed.
bool LocaleInstalled(const char* name);

// Plays the user inside a modal window of type W while it lives: `steps` run once the window
// is shown (after `prepare`, when given), then the window is closed by its close box. Every
// other window goes on to the responder that was in place before.
template <class W> class ModalWindowUser : public platform::ModalResponder {
public:
  explicit ModalWindowUser(std::function<void(W&)> steps, std::function<void(W&)> prepare = {})
      : steps_(std::move(steps)), prepare_(std::move(prepare)),
        next_(platform::InstallModalResponder(this)) {}
  ~ModalWindowUser() override { platform::InstallModalResponder(next_); }
  ModalWindowUser(const ModalWindowUser&) = delete;
  ModalWindowUser& operator=(const ModalWindowUser&) = delete;

  int shown = 0;

  void AnswerModal(QWidget& window) override {
    auto* played = qobject_cast<W*>(&window);
    if (played == nullptr) {
      next_->AnswerModal(window);
      return;
    }
    ++shown;
    if (prepare_)
      prepare_(*played);
    window.show();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
    steps_(*played);
    QApplication::processEvents();
    if (window.isVisible())
      window.close();
  }
  void ShownModeless(QWidget& window) override { next_->ShownModeless(window); }
  void Poll() override { next_->Poll(); }
  std::optional<std::string> AnswerFileDialog(const platform::FileDialogRequest& request) override {
    return next_->AnswerFileDialog(request);
  }

private:
  std::function<void(W&)> steps_;
  std::function<void(W&)> prepare_;
  platform::ModalResponder* next_;
};

class WindowTest : public ::testing::Test {
protected:
  WindowTest();
  ~WindowTest() override;

  Mailbox& mailbox() { return MainMailbox(); }
  SharedState& shared() { return Shared(); }

  std::optional<ScopedNumericLocale> locale_;
  std::optional<platform::ScriptedResponder> responder_;
};

} // namespace tessaly::testing
