#include "scenario/postprocess/sbo_adjustment_dialogs.h"

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include <QWidget>

#include "common/text_lines.h"
#include "scenario/hook_tables_test_support.h"
#include "scenario/postprocess/post_request.h"
#include "scenario/postprocess/sbo_adjustment.h"
#include "scenario/postprocess/sbo_adjustment_test_support.h"
#include "services/message_requests.h"

namespace tessaly {
namespace {

class ArrayErrorDialogTest : public testing::ScenarioLayerWindowTest {
protected:
  ArrayErrorDialogTest() {
    InstallArrayNumericsDialogs();
    // Tests of this program run side by side: each writes its own request.
    request_path_ = std::filesystem::temp_directory_path() /
                    (std::string("scenario_post_") +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                     std::to_string(::getpid()) + ".tmp");
  }
  ~ArrayErrorDialogTest() override { std::filesystem::remove(request_path_); }
  std::vector<std::string> WriteRequest(SharedState& state) {
    PostRequestFile file;
    EXPECT_TRUE(file.Open(request_path_));
    WritePostParmsFile(state, file);
    EXPECT_FALSE(file.IsOpen());
    return ReadTextLines(request_path_).value_or(std::vector<std::string>{});
  }
  std::filesystem::path request_path_;
};

// An array whose DDM never reaches zero: the search gives up after five updates.
void ArrayWithoutPath(SharedState& state) {
  scenario_test::TwoElementLocalizer(state, {1, 0.1}, {1, -0.1});
  state.udtScenario.ModDepth = 0.2;
  state.udtScenario.CourseArrayX = -11000;
  state.udtPlotSettings.bytTraceOn[1] = 1;
}

TEST_F(ArrayErrorDialogTest, PathNotFoundIsShownAndTheRequestStaysIncomplete) {
  // OK unloads the message, so the second show is the dialog as loaded, closed by its box.
  responder_->Then({"frmMessage", "", {}, "cmdOKMid"}).Then({"frmMessage", "", {}, ""});
  SharedState state;
  ArrayWithoutPath(state);
  const std::vector<std::string> lines = WriteRequest(state);

  EXPECT_EQ(lines.size(), 7u); // the header and the codes of trace 1, nothing more
  EXPECT_EQ(state.udtIterSettings.bytErrorFlag, 1);
  ASSERT_EQ(responder_->Shown().size(), 2u);
  const platform::ShownWindow& shown = responder_->Shown()[0];
  EXPECT_EQ(shown.texts.at("lblTitle"), "Error!");
  EXPECT_EQ(shown.texts.at("lblmessage(1)"), "Error path Ang not found");
  EXPECT_EQ(shown.texts.count("cmdOK"), 0u);
  EXPECT_EQ(shown.texts.count("cmdCancel"), 0u);
  EXPECT_EQ(shown.pressed, std::vector<std::string>{"cmdOKMid"});
  EXPECT_FALSE(MessageForm().isVisible());
  EXPECT_EQ(responder_->Pending(), 0u);
  EXPECT_TRUE(responder_->Problems().empty()) << responder_->Problems().front();
}

TEST_F(ArrayErrorDialogTest, DuringTheSelfValidationOnlyTheFactorMessageIsShown) {
  QWidget validation;
  validation.setObjectName("frmValidate");
  SharedState state;
  ArrayWithoutPath(state);
  WriteRequest(state);
  EXPECT_TRUE(responder_->Shown().empty());
  EXPECT_EQ(state.udtIterSettings.bytErrorFlag, 1);

  responder_->Then({"frmMessage", "", {}, "cmdOKMid"});
  state.udtIterSettings.bytErrorFlag = 0;
  scenario_test::TwoElementLocalizer(state, {0, 0}, {0, 0}); // no SBO: no DDM at the edge
  WriteRequest(state);
  ASSERT_EQ(responder_->Shown().size(), 1u);
  EXPECT_EQ(responder_->Shown()[0].texts.at("lblmessage(1)"), "Error in sbo_adjustment");
  EXPECT_FALSE(MessageForm().isVisible());
}

} // namespace
} // namespace tessaly
