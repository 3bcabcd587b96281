/*
 * Drives the message dialog through its public calls while a scripted responder presses the
 * buttons, then compares return values, mailbox text, shared settings and the texts recorded for
 * the shown windows. A response has to be queued before the modal show that consumes it. The last
 * test stands outside the window fixture and checks export lookup in the ILS library while no run
 * is going.
 */
#include "services/message_requests.h"

#include <QLabel>

#include "platform/library_loader.h"
#include "sarovan/navaid_exports.h"
#include "services/window_test_support.h"

namespace tessaly {
namespace {

class MessageRequestTest : public testing::WindowTest {};

TEST_F(MessageRequestTest, AskYesNoTurnsTheButtonIntoAResult) {
  struct Case {
    int style;
    const char* button;
    int result;
  };
  const Case cases[] = {{1, "cmdOK", 1}, {1, "cmdCancel", 0}, {1, "", 0}, {2, "cmdOK", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.style) + " " + c.button);
    // Overwrites the answer of the previous case, so that a stale caption cannot satisfy this one.
    mailbox().lblTemp.SetCaption("Overwrite?");
    MessageForm().UpdateMessage();
    responder_->Then({"frmMessage", "", {}, c.button});
    EXPECT_EQ(AskYesNo(static_cast<uint8_t>(c.style), "Overwrite the file?", "It is read-only.",
                       "wall.psc"),
              c.result);
  }
  const platform::ShownWindow& first = responder_->Shown().front();
  // The arguments do not follow the label order: the text goes to label 1, the next to label 2 and
  // the last, "wall.psc", to label 0.
  EXPECT_EQ(first.texts.at("lblmessage(0)"), "wall.psc");
  EXPECT_EQ(first.texts.at("lblmessage(1)"), "Overwrite the file?");
  EXPECT_EQ(first.texts.at("lblmessage(2)"), "It is read-only.");
  EXPECT_EQ(first.texts.at("cmdOK"), "Yes");
  EXPECT_EQ(first.texts.at("cmdCancel"), "No");
  EXPECT_EQ(responder_->Shown().back().texts.count("cmdCancel"), 0u); // style 2: OK alone
  EXPECT_TRUE(responder_->Problems().empty());
}

TEST_F(MessageRequestTest, UnitSelectionAnswersWithTheUnits) {
  MessageForm().Edit([](MessageDialogState& d) {
    d.caption = "Unit Selection";
    d.lblmessage[1] = "Please Select Units";
    d.cmdOK = {"Feet", true};
    d.cmdCancel = {"Meters", true};
  });
  // The Cancel button carries "Meters" here, and pressing it must set both the distance and the
  // speed units to 1.
  responder_->Then({"frmMessage", "", {}, "cmdCancel"});
  ShowMessageModal();
  EXPECT_EQ(shared().udtRunSettings.bytDistUnits, 1);
  EXPECT_EQ(shared().udtRunSettings.bytSpeedUnits, 1);
  EXPECT_EQ(responder_->Shown().back().caption, "Unit Selection");
}

TEST_F(MessageRequestTest, ShowMessageModalHidesAProgressDisplayFirst) {
  mailbox().lblTemp.SetCaption("20");
  MessageForm().UpdateMessage();
  ShowMessageModeless();
  ASSERT_TRUE(MessageForm().isVisible());
  // The request changes while the progress display is still visible, which is the state
  // ShowMessageModal has to cope with.
  mailbox().lblTemp.SetCaption("1");
  MessageForm().UpdateMessage();
  responder_->Then({"frmMessage", "1", {}, "cmdOK"});
  ShowMessageModal();
  EXPECT_EQ(mailbox().lblTemp.Caption(), "Y");
  EXPECT_FALSE(MessageForm().isVisible());
  // One record is the modeless progress display, the other the modal question.
  EXPECT_EQ(responder_->Shown().size(), 2u);
}

TEST(LibraryLoader, FindsTheIlsLibraryBesideTheProgram) {
  const auto progress = platform::LibraryExport<ILSCalc_GetProgress_fn>(
      platform::NavaidLibrary::Lanvik, "ILSCalc_GetProgress");
  // The pointer is called just below, so a failed lookup must end the test here.
  ASSERT_NE(progress, nullptr) << platform::LibraryLoadError(platform::NavaidLibrary::Lanvik);
  int percent = -1;
  EXPECT_EQ(progress(&percent), RUN_STATE_IDLE);
  platform::StopIlsRun(); // with no run going, stopping changes nothing
  EXPECT_EQ(progress(&percent), RUN_STATE_IDLE);
  EXPECT_EQ(platform::FindLibraryExport(platform::NavaidLibrary::Lanvik, "NoSuchExport"), nullptr);
  // A failed lookup must leave an error text that names the export asked for.
  EXPECT_NE(platform::LibraryLoadError(platform::NavaidLibrary::Lanvik).find("NoSuchExport"),
            std::string::npos);
}

} // namespace
} // namespace tessaly
