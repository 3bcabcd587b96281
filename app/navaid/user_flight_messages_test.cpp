/*
 * Shows both flight editor messages through the real dialog hooks, with a scripted responder
 * pressing the button, and checks the texts and buttons recorded while the window was up.
 */
#include "navaid/user_flight_messages.h"

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "navaid/navaid_test_support.h"
#include "navaid/user_flight_commands.h"
#include "services/frmMessage.h"
#include "services/message_requests.h"
#include "services/service_dialog_hooks.h"
#include "services/window_test_support.h"
#include "shell/main_window_test_support.h"

namespace tessaly {
namespace {

// Installs the dialog hooks before the main window is made, and gives each test a fresh program
// folder.
class UserFlightMessagesTest : public testing::WindowTest {
protected:
  UserFlightMessagesTest() : folder_(testing::FreshProgramFolder("user_flight_messages")) {
    InstallServiceDialogHooks();
    main_ = testing::MakeMainWindow(folder_);
  }
  // The main window goes first, so that it no longer exists when its program folder is deleted.
  ~UserFlightMessagesTest() override {
    main_.reset();
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path folder_;
  std::unique_ptr<QMainWindow> main_;
};

TEST_F(UserFlightMessagesTest, PlainTextWithTheMiddleOkOnly) {
  // The answer is queued before the call because the dialog is shown and closed within it.
  responder_->Then({"frmMessage", "", {}, "cmdOKMid"});
  ShowUserFlightMessage(kCheckAllParameters);
  ASSERT_EQ(responder_->Shown().size(), 1u);
  const platform::ShownWindow& shown = responder_->Shown()[0];
  EXPECT_EQ(shown.texts.at("lblmessage(1)"), kCheckAllParameters);
  EXPECT_EQ(shown.texts.at("cmdOKMid"), "OK");
  EXPECT_EQ(shown.texts.count("cmdOK"), 0u);
  EXPECT_EQ(shown.texts.count("cmdCancel"), 0u);
  EXPECT_FALSE(MessageForm().State().cmdOKMid.visible) << "hidden again after it closed";
  EXPECT_TRUE(responder_->Problems().empty());

  responder_->Then({"frmMessage", "", {}, "cmdOKMid"});
  ShowNeedTwoWaypoints();
  // Shown windows accumulate, so the second message is found at index 1.
  ASSERT_EQ(responder_->Shown().size(), 2u);
  EXPECT_EQ(responder_->Shown()[1].texts.at("lblmessage(1)"), "Must give at least two waypoints");
}

} // namespace
} // namespace tessaly
