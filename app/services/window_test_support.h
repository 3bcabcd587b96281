// Test support for the shell's windows: the one Qt application, and a fixture that gives
// every test a fresh mailbox, fresh shared records, a point locale and a scripted responder.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/shared_state.h"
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
