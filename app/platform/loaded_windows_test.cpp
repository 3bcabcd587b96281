/*
 * Exercises the window services on real widgets: first which windows count as loaded and which
 * survive a mass unload, then how tab stops are taken away and restored. The first test watches
 * its windows through QPointers, which turn null once a widget is destroyed, so it can tell
 * destruction from mere hiding.
 */
#include "platform/loaded_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/test_application.h"

namespace platform {
namespace {

using platform::testing::EnsureApplication;

// The window has no parent, so it is top-level and nothing else deletes it; closing it does,
// through WA_DeleteOnClose.
QPointer<QWidget> MakeWindow(const char* name) {
  auto* window = new QWidget;
  window->setObjectName(name);
  window->setAttribute(Qt::WA_DeleteOnClose);
  return window;
}

TEST(LoadedWindows, UnloadingAllButValidateLeavesOnlyTheValidationWindow) {
  EnsureApplication();
  QPointer<QWidget> main_window = MakeWindow("frmMain");
  QPointer<QWidget> plotter = MakeWindow("frmPlotter");
  QPointer<QWidget> validate = MakeWindow("frmValidate");
  plotter->show(); // shown or hidden, a loaded window is unloaded

  EXPECT_TRUE(IsFormLoaded("frmMain"));
  EXPECT_TRUE(IsFormLoaded("frmValidate"));
  EXPECT_FALSE(IsFormLoaded("frmmain")); // the name is compared exactly
  EXPECT_FALSE(IsFormLoaded("frmAbout"));

  UnloadAllButValidate();

  EXPECT_TRUE(main_window.isNull());
  EXPECT_TRUE(plotter.isNull());
  // Stops the test here if the window is gone, since the lines below still use it.
  ASSERT_FALSE(validate.isNull());
  EXPECT_FALSE(IsFormLoaded("frmMain"));
  EXPECT_TRUE(IsFormLoaded("frmValidate"));
  // UnloadAllButValidate spared this window, so the test must delete it itself.
  delete validate.data();
  EXPECT_FALSE(IsFormLoaded("frmValidate"));
}

TEST(WalkTabStops, SwitchesTheTabStopOfEveryControlThatTakesTheFocus) {
  EnsureApplication();
  QWidget form;
  auto* layout = new QVBoxLayout(&form);
  auto* text = new QLineEdit;
  auto* frame = new QGroupBox("frame");
  auto* inner_layout = new QVBoxLayout(frame);
  auto* button = new QPushButton("OK");
  inner_layout->addWidget(button);
  auto* label = new QLabel("caption");
  layout->addWidget(text);
  // Adding the frame to the form's layout makes it, and the button inside it, descendants of the
  // form, which is how WalkTabStops reaches them.
  layout->addWidget(frame);
  layout->addWidget(label);
  const Qt::FocusPolicy text_policy = text->focusPolicy();
  const Qt::FocusPolicy button_policy = button->focusPolicy();

  WalkTabStops(form, text, false);
  EXPECT_FALSE(text->focusPolicy() & Qt::TabFocus);
  EXPECT_TRUE(text->focusPolicy() & Qt::ClickFocus);  // still clickable
  EXPECT_FALSE(button->focusPolicy() & Qt::TabFocus); // inside a frame too
  EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);

  // The line edit starts at StrongFocus, 11, and drops to 10 without the tab bit. The second call
  // must keep the remembered 11 rather than store 10.
  WalkTabStops(form, nullptr, false); // twice off remembers the first state
  WalkTabStops(form, nullptr, true);
  EXPECT_EQ(text->focusPolicy(), text_policy);
  EXPECT_EQ(button->focusPolicy(), button_policy);
  EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
}

} // namespace
} // namespace platform
