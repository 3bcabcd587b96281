/*
 * Runs the ILS and VOR models through RunModelExecutable and post-processes a localizer run with
 * FieldsToCDI, then checks what each leaves behind: files, message dialog, error flag and state
 * bits. The fixture class gives a test its own folder, points the shared state at it, and records
 * the panel reads. Scenario() chooses the input, queued responder clicks play the user, and the
 * responder's Shown() list tells which dialogs appeared. A run started in a library can outlive
 * the call that started it, so tests that interrupt one wait for the library to go idle before
 * they end.
 */
#include "scenario/run/run_model.h"

#include <chrono>
#include <thread>

#include <QWidget>
#include <gtest/gtest.h>

#include "panel/panel_link.h"
#include "platform/library_loader.h"
#include "sarovan/navaid_exports.h"
#include "scenario/hook_tables_test_support.h"
#include "scenario/postprocess/fields_to_cdi.h"
#include "scenario/run/run_test_support.h"
#include "services/message_requests.h"

namespace tessaly {
namespace {

using platform::LibraryExport;
using platform::NavaidLibrary;

// Waits until a library has no run going, so that the next test can start one.
void WaitUntilIdle(NavaidLibrary library) {
  // The two libraries export the same kind of progress function under different names, so the
  // library decides which name is looked up.
  const auto progress = library == NavaidLibrary::Lanvik
                            ? LibraryExport<ILSCalc_GetProgress_fn>(library, "ILSCalc_GetProgress")
                            : LibraryExport<VORCalc_GetProgress_fn>(library, "VORCalc_GetProgress");
  // A failed ASSERT leaves only this helper, not the calling test; it also keeps the null pointer
  // from being called below.
  ASSERT_NE(progress, nullptr) << platform::LibraryLoadError(library);
  int percent = 0;
  // Polls at most 2000 times with 10 ms between polls, about 20 seconds, so a run that does not
  // end fails the test instead of hanging it.
  for (int wait = 0; wait < 2000 && progress(&percent) == RUN_STATE_RUNNING; ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_NE(progress(&percent), RUN_STATE_RUNNING);
}

// A program folder and a scenario folder; the scenario runs from the fixture of its name.
class RunModelTest : public testing::ScenarioLayerWindowTest {
protected:
  // Both folders must exist before Scenario() is called, because copying a fixture does not create
  // its target folder.
  RunModelTest() {
    program_ = folder_.path() / "program";
    scenarios_ = folder_.path() / "scenarios";
    std::filesystem::create_directories(program_);
    std::filesystem::create_directories(scenarios_);
    shared().strAppPath = program_.string();
    // Each panel read is recorded by its flag, so a test can tell both that a read took place and
    // that none did.
    testing::StubPanelCalls().GetValues = [this](int flag) { panel_reads_.push_back(flag); };
  }
  // Makes the fixture the current scenario of the given navaid kind.
  void Scenario(const std::string& fixture, uint8_t navaid_type) {
    // The run works on a copy, so the listing it writes beside the scenario lands in the test's
    // folder and not among the fixtures.
    shared().strCurrentDatFile = folder_.Copy(fixture, "scenarios/" + fixture).string();
    shared().udtScenario.NavaidType = navaid_type;
  }
  std::filesystem::path Scratch(const std::string& name) const {
    return program_ / "scratch" / name;
  }
  const MessageDialogState& Dialog() { return MessageForm().State(); }
  // Queues a click on the dialog's middle button for the given poll. A test checks Pending()
  // afterwards to be sure that the click was used.
  void PressStopAtPoll(int poll) { responder_->Then({"frmMessage", "2", {}, "cmdOKMid", poll}); }
  uint8_t ErrorFlag() { return shared().udtIterSettings.bytErrorFlag; }

  testing::TestFolder folder_;
  std::filesystem::path program_;
  std::filesystem::path scenarios_;
  std::vector<int> panel_reads_;
};

TEST_F(RunModelTest, IlsRunLeavesListingAndFieldFileAndClosesTheDialog) {
  Scenario("run_ils_localizer.dat", kNavaidLocalizer);
  const auto before = std::filesystem::current_path();
  // An empty name asks for the current scenario, and the call hands the name it used back through
  // the same argument.
  std::string file;
  RunModelExecutable(file);
  EXPECT_EQ(file, shared().strCurrentDatFile);
  EXPECT_EQ(shared().strPtsFile, (scenarios_ / "run_ils_localizer.prn").string());
  EXPECT_EQ(panel_reads_, std::vector<int>{0});
  EXPECT_TRUE(std::filesystem::exists(Scratch("run_ils_localizer.out")));
  EXPECT_TRUE(std::filesystem::exists(Scratch("run_ils_localizer.fld")));
  EXPECT_EQ(ErrorFlag(), 0);
  // Without a second argument a successful run clears the computing bit and closes the dialog
  // itself.
  EXPECT_EQ(shared().lngStateBits & kStateComputing, 0);
  EXPECT_FALSE(MessageForm().isVisible());
  ASSERT_FALSE(responder_->Shown().empty());
  EXPECT_EQ(responder_->Shown().front().layout, "2");
  // The working directory belongs to the whole process, so a run that left it changed would affect
  // later tests.
  EXPECT_EQ(std::filesystem::current_path(), before);
}

TEST_F(RunModelTest, UnreadableIlsInputEndsInTheErrorStateWithTheDialogOpen) {
  Scenario("run_ils_unreadable.dat", kNavaidLocalizer);
  std::string file = shared().strCurrentDatFile;
  RunModelExecutable(file);
  // The dialog stays open after an error so that the user can read these lines.
  EXPECT_EQ(Dialog().lblmessage[1], "An error occurred while running the ILS model.");
  EXPECT_EQ(Dialog().lblmessage[2], "Please see output file for details.");
  EXPECT_EQ(ErrorFlag(), 1);
  EXPECT_TRUE(MessageForm().isVisible());
  EXPECT_NE(shared().lngStateBits & kStateComputing, 0); // the caller clears it
}

TEST_F(RunModelTest, VorRunShowsItsPercentageAndLeavesTheDialogToTheCaller) {
  Scenario("run_vor_segments.dat", kNavaidVor);
  shared().lngStateBits |= kStateStopRequested; // an Esc from before the run stops nothing
  std::string file = shared().strCurrentDatFile;
  // With 1 as second argument the finished dialog stays up at 100%, where the ILS run above,
  // without it, closes its own.
  RunModelExecutable(file, 1);
  EXPECT_EQ(Dialog().lblmessage[1], "VOR model calculations complete");
  EXPECT_EQ(Dialog().caption, "100% Complete");
  EXPECT_EQ(ErrorFlag(), 0);
  EXPECT_TRUE(MessageForm().isVisible());
  EXPECT_TRUE(std::filesystem::exists(scenarios_ / "run_vor_segments.prn"));
}

TEST_F(RunModelTest, StopEndsEitherRunWithinOnePoll) {
  struct Case {
    const char* fixture;
    uint8_t navaid_type;
    NavaidLibrary library;
    const char* text;
  };
  const Case cases[] = {
      {"run_vor_long_orbit.dat", kNavaidVor, NavaidLibrary::Orvest,
       "VOR model calculations interrupted"},
      {"run_ils_long_orbit.dat", kNavaidGlideSlope, NavaidLibrary::Lanvik,
       "ILS model calculations interrupted"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    // The first case leaves the flag at 1. Without this reset the check below would pass in the
    // second case even if the run set nothing.
    shared().udtIterSettings.bytErrorFlag = 0;
    Scenario(c.fixture, c.navaid_type);
    PressStopAtPoll(2); // the first poll after the start
    std::string file;
    const auto started = std::chrono::steady_clock::now();
    RunModelExecutable(file);
    // The fixtures are long orbits, so returning within a second shows that the run was cut short
    // and not completed.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    EXPECT_EQ(mailbox().lblTemp.Caption(), "Stop");
    EXPECT_EQ(Dialog().lblmessage[1], c.text);
    EXPECT_EQ(ErrorFlag(), 1);
    EXPECT_EQ(responder_->Pending(), 0u);
    // The call returns on the stop without waiting for the library, whose computation may still be
    // winding down.
    WaitUntilIdle(c.library);
  }
}

TEST_F(RunModelTest, RefusedIlsStartIsReportedNotFollowed) {
  Scenario("run_ils_long_orbit.dat", kNavaidGlideSlope);
  // Starts a long run directly in the library, behind the program's back, so that the library is
  // busy when RunModelExecutable asks it for another.
  const auto start = LibraryExport<ILSCalc_Start_fn>(NavaidLibrary::Lanvik, "ILSCalc_Start");
  ASSERT_NE(start, nullptr);
  ASSERT_EQ(start("run_ils_long_orbit", scenarios_.c_str(), program_.c_str(), 0), ILS_START_OK);
  Scenario("run_ils_localizer.dat", kNavaidLocalizer);
  // Queues the OK for the message box that reports the refusal.
  responder_->Then({"MsgBox", "", {}, "OK"});
  std::string file;
  RunModelExecutable(file);
  EXPECT_EQ(Dialog().lblmessage[1], "Unable to start ILS model calculations.");
  EXPECT_EQ(ErrorFlag(), 1);
  // One message says why, and the progress box is gone: the run has ended.
  ASSERT_FALSE(responder_->Shown().empty());
  EXPECT_EQ(responder_->Shown().back().caption, "Run Not Started");
  EXPECT_NE(responder_->Shown()
                .back()
                .texts.at("qt_msgbox_label")
                .find("Another computation is still running."),
            std::string::npos);
  EXPECT_EQ(responder_->Pending(), 0u);
  EXPECT_FALSE(MessageForm().isVisible());
  EXPECT_EQ(shared().lngStateBits & kStateComputing, 0);
  // No output file for the second scenario shows that its computation did not begin.
  EXPECT_FALSE(std::filesystem::exists(Scratch("run_ils_localizer.out")));
  // The run started by hand is still going and has to be ended here, or the next ILS test would be
  // refused as well.
  platform::StopIlsRun();
  WaitUntilIdle(NavaidLibrary::Lanvik);
}

TEST_F(RunModelTest, WhileValidatingNothingOnScreenChangesButTheFlagIsSet) {
  // The widget is created but not shown; existing under this object name is what stands for a
  // validation in progress.
  QWidget validate;
  validate.setObjectName("frmValidate");
  Scenario("run_ils_unreadable.dat", kNavaidLocalizer);
  // A copy, not a reference: Dialog() returns the live state, which would change along with the
  // run and make the comparison meaningless.
  const MessageDialogState before = Dialog();
  std::string file;
  RunModelExecutable(file);
  EXPECT_EQ(ErrorFlag(), 1);
  EXPECT_TRUE(panel_reads_.empty());
  EXPECT_TRUE(responder_->Shown().empty());
  EXPECT_EQ(Dialog().lblmessage, before.lblmessage);
  EXPECT_EQ(Dialog().caption, before.caption);
}

TEST_F(RunModelTest, NoScenarioRunsNothing) {
  std::string file;
  RunModelExecutable(file);
  // Folder and base name are both empty, so only the separator and the extension remain.
  EXPECT_EQ(shared().strPtsFile, "/.prn");
  EXPECT_EQ(panel_reads_, std::vector<int>{0});
  EXPECT_EQ(ErrorFlag(), 0);
  EXPECT_TRUE(responder_->Shown().empty());
}

class FieldsToCdiTest : public RunModelTest {
protected:
  // A finished localizer run and the request of its post-processing.
  void RunLocalizer() {
    Scenario("run_ils_localizer.dat", kNavaidLocalizer);
    std::string file;
    RunModelExecutable(file);
    ASSERT_EQ(ErrorFlag(), 0);
    // A fresh responder drops the dialogs of the run, so the counts and indexes into Shown() below
    // cover the post-processing alone.
    responder_.emplace();
  }
  void WriteRequest() {
    // The request's first line is the scenario folder, which differs per test, so it is put in
    // front of the fixture's text. Call this after RunLocalizer: the constructor makes no scratch
    // folder, and WriteBytes would fail silently without one.
    testing::WriteBytes(Scratch("ilspost.tmp"),
                        scenarios_.string() + "/\r\n" +
                            testing::ReadBytes(testing::FixturePath("run_post_request.tmp")));
  }
};

TEST_F(FieldsToCdiTest, PostProcessingWritesThePlotFileThenErasesTheScratchFiles) {
  RunLocalizer();
  WriteRequest();
  shared().udtIterSettings.intItOptions = 16;
  // A value that neither outcome uses, so a result that was not written is noticed.
  int32_t result = -9;
  FieldsToCDI(0, result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(ErrorFlag(), 0);
  EXPECT_TRUE(std::filesystem::exists(scenarios_ / "run_ils_localizer.PTS"));
  EXPECT_FALSE(std::filesystem::exists(Scratch("run_ils_localizer.out")));
  EXPECT_FALSE(std::filesystem::exists(Scratch("run_ils_localizer.fld")));
  ASSERT_EQ(responder_->Shown().size(), 2u);
  EXPECT_EQ(responder_->Shown()[0].texts.at("lblmessage(1)"), "Converting Fields to CDI...");
  EXPECT_EQ(responder_->Shown()[1].layout, "5");
  EXPECT_TRUE(MessageForm().isVisible()); // "Execution Complete" waits for OK
}

TEST_F(FieldsToCdiTest, MissingRequestIsErrorTwoAndKeepsTheScratchFiles) {
  // WriteRequest is left out on purpose; the absent request file is the error under test.
  RunLocalizer();
  shared().udtIterSettings.intItOptions = 16;
  responder_->Then({"frmMessage", "", {}, "cmdOKMid"});
  int32_t result = -9;
  FieldsToCDI(0, result);
  EXPECT_EQ(result, ILS_POST_NO_REQUEST);
  EXPECT_EQ(ErrorFlag(), 1);
  const auto& shown = responder_->Shown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].texts.at("lblmessage(1)"), "Error #2 Returned From ILSPost");
  EXPECT_EQ(shown[1].texts.at("lblTitle"), "Error");
  EXPECT_FALSE(MessageForm().isVisible()); // no "Execution Complete" follows
  EXPECT_TRUE(std::filesystem::exists(Scratch("run_ils_localizer.out")));
  EXPECT_TRUE(std::filesystem::exists(Scratch("run_ils_localizer.fld")));
}

TEST_F(FieldsToCdiTest, AnOpenProgressDialogShowsTheConversion) {
  RunLocalizer();
  WriteRequest();
  int32_t result = -9;
  FieldsToCDI(1, result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Dialog().lblmessage[0], "Converting Fields to CDI...");
}

} // namespace
} // namespace tessaly
