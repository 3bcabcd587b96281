#include "platform/application.h"

#include <stdexcept>

#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/run_time_error.h"
#include "platform/scripted_responder.h"
#include "platform/test_application.h"
#include "platform/window_system_click_test_support.h"

namespace platform {
namespace {

// An error that a window's handler lets escape ends the command, not the program: the user is
// told what failed and in which window, the error state is cleared, and the window goes on
// taking clicks.
TEST(ApplicationTest, AnErrorEscapingAHandlerIsReportedAndTheProgramGoesOn) {
  testing::EnsureApplication();
  ASSERT_NE(dynamic_cast<Application*>(QApplication::instance()), nullptr);
  QWidget window;
  window.setObjectName("frmPlotter");
  auto* button = new QPushButton("Load", &window);
  int clicks = 0;
  QObject::connect(button, &QPushButton::clicked, [&clicks] {
    if (++clicks == 1)
      tessaly::RaiseRunTimeError(tessaly::kErrInvalidArgument);
  });
  window.show();
  QApplication::processEvents();

  ScriptedResponder responder;
  responder.Then({"MsgBox", "", {}, "OK"});
  responder.Then({"MsgBox", "", {}, "OK"});
  // A user's click, through the window system.
  const auto click = [button] { EXPECT_TRUE(testing::WindowSystemClickReaches(*button)); };
  click();
  ASSERT_EQ(responder.Shown().size(), 1U);
  EXPECT_EQ(responder.Shown()[0].texts.at("qt_msgbox_label").substr(0, 50),
            "'Invalid procedure call or argument' in frmPlotter");
  EXPECT_EQ(tessaly::ProgramError().Number, 0);

  // A queued call escapes the same way; so does an error of another kind.
  QMetaObject::invokeMethod(
      button, [] { throw std::out_of_range("vector index"); }, Qt::QueuedConnection);
  QApplication::processEvents();
  ASSERT_EQ(responder.Shown().size(), 2U);
  EXPECT_EQ(responder.Shown()[1].texts.at("qt_msgbox_label").substr(0, 30),
            "'vector index' in frmPlotter\n\n");
  click();
  EXPECT_EQ(clicks, 2) << "the window still takes clicks";
  EXPECT_TRUE(responder.Problems().empty());
  EXPECT_TRUE(window.isVisible());
}

} // namespace
} // namespace platform
