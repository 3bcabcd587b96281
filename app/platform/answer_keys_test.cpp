/*
 * Presses Return and Escape in modal boxes and checks the answer each gives, the button that had
 * the focus and whether the box closed. KeyAnswerResponder plays the user and must exist before
 * the box is shown, since the call that shows it returns only with the answer. One test uses the
 * program's message boxes, the other a dialog built by hand.
 */
#include "platform/answer_keys.h"

#include <QDialog>
#include <QPushButton>
#include <gtest/gtest.h>

#include "platform/key_answer_test_support.h"
#include "platform/message_box.h"
#include "platform/test_application.h"

namespace platform {
namespace {

using testing::KeyAnswerResponder;

class AnswerKeysTest : public ::testing::Test {
protected:
  // Widgets cannot be made without a QApplication, so it is ensured before the test body runs.
  AnswerKeysTest() { testing::EnsureApplication(); }
};

TEST_F(AnswerKeysTest, TheProgramsMessageBoxesAnswerReturnAndEscape) {
  struct Case {
    const char* what;
    int key;
    bool with_cancel;
    YesNoCancel expected;
  };
  const Case cases[] = {
      {"Return on a question", Qt::Key_Return, false, YesNoCancel::Yes},
      {"Escape on a question", Qt::Key_Escape, false, YesNoCancel::No},
      {"Return on a question with Cancel", Qt::Key_Return, true, YesNoCancel::Yes},
      {"Escape on a question with Cancel", Qt::Key_Escape, true, YesNoCancel::Cancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KeyAnswerResponder user(c.key);
    // The box without Cancel returns a bool, mapped here to the same enum so that one table serves
    // both; there Escape must count as No.
    const YesNoCancel answer =
        c.with_cancel ? ShowYesNoCancelMessageBox("Save?", "Save Request")
                      : (ShowYesNoMessageBox("Overwrite?", "File Exists") ? YesNoCancel::Yes
                                                                          : YesNoCancel::No);
    EXPECT_EQ(answer, c.expected);
    EXPECT_EQ(user.focused_button, "Yes");
    EXPECT_TRUE(user.focused_is_default);
    EXPECT_FALSE(user.still_open);
  }
  // A notice has a single answer, so both keys must close it.
  for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
    KeyAnswerResponder user(key);
    ShowMessageBox("Done.", "");
    EXPECT_EQ(user.focused_button, "OK");
    EXPECT_TRUE(user.focused_is_default);
    EXPECT_FALSE(user.still_open) << key;
  }
}

// A box that lays itself out anew: the keys follow the buttons it shows, and give nothing
// while it is shown without waiting.
TEST_F(AnswerKeysTest, TheKeysFollowTheButtonsShownAndOnlyWhileTheBoxWaits) {
  QDialog box;
  auto* ok = new QPushButton("OK", &box);
  ok->setObjectName("ok");
  auto* cancel = new QPushButton("Cancel", &box);
  cancel->setObjectName("cancel");
  std::string answer;
  QObject::connect(ok, &QPushButton::clicked, &box, [&] {
    answer = "ok";
    box.close();
  });
  QObject::connect(cancel, &QPushButton::clicked, &box, [&] {
    answer = "cancel";
    box.close();
  });
  bool cancel_shown = true;
  // The flag is captured by reference and read at each call, so changing it later redirects Escape
  // from cancel to ok without installing the keys again.
  InstallAnswerKeys(box, [&] { return AnswerButtons{ok, cancel_shown ? cancel : ok}; });
  {
    KeyAnswerResponder user(Qt::Key_Escape);
    ShowModal(box);
    EXPECT_EQ(answer, "cancel");
    EXPECT_EQ(user.focused_button, "ok");
  }
  cancel_shown = false;
  cancel->hide();
  {
    KeyAnswerResponder user(Qt::Key_Escape);
    ShowModal(box);
    EXPECT_EQ(answer, "ok") << "a notice's only button is its cancel answer too";
  }
  // The last round left "ok" here; it is cleared so that an unwanted click would show.
  answer.clear();
  box.show();
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // Sent to a child, as the key filter sits on the controls too; outside ShowModal it must let the
  // key pass without clicking.
  QApplication::sendEvent(ok, &escape);
  EXPECT_EQ(answer, "") << "a box shown without waiting keeps its own keys";
  box.hide();
}

} // namespace
} // namespace platform
