/*
 * Drives the extraction command through its windows, using scripted answers, and checks the files,
 * the messages and the reopening steps. Answers are queued before the command starts, in the order
 * in which its windows will ask, so a change in the number or order of windows breaks these tests.
 * The fixture works on a copy of the sample scenario, which lets tests shorten or replace it.
 */
#include "scatterers/scat_extract_window.h"

#include <QAction>

#include "scatterers/scat_files_window_test_support.h"
#include "views/plan_view_frame.h"

namespace tessaly {
namespace {

using namespace scat_files_test;

class ScatExtractWindowTest : public ScatFilesWindowTest {
protected:
  ScatExtractWindowTest() {
    InstallScatFileCommands();
    shared().strCurrentDatFile = Copy("extract_site.dat", folder_ / "site.dat").string();
  }
  // Reads the window shown last, so at least one must have been shown; at() throws when that
  // window has no such label.
  std::string Count() { return responder_->Shown().back().texts.at("lblmessage(1)"); }
  // A file that cannot be read gives an empty list, so a comparison fails plainly instead of
  // throwing.
  std::vector<std::string> Lines(const char* name) {
    return ReadTextLines(scat() / name).value_or(std::vector<std::string>{});
  }
  const std::vector<std::string> kReopen{"GoOpenFile", "PromptMoveGSAntennas"};
};

TEST_F(ScatExtractWindowTest, EveryBlockBecomesAFileAndTheScenarioOpensAgain) {
  // With no unsaved changes no Yes/No box appears, and the one queued answer, for the count
  // window, is enough.
  Shared().udtSession.bytScenarioChanged = 0;
  responder_->Then(MessageDialog("cmdOKMid"));
  // Triggering the menu entry also checks that InstallScatFileCommands connected it; other tests
  // call the command directly.
  testing::MainMenuEntry(*main_, {"Tools", "Extract from Data File", "Scatterers"})->trigger();
  EXPECT_EQ(Count(), "3 Scat Files Created.");
  EXPECT_EQ(responder_->Shown().back().texts.count("cmdOK"), 0u);
  EXPECT_EQ(responder_->Shown().back().texts.count("cmdCancel"), 0u);
  const std::vector<std::string> site = ReadTextLines(folder_ / "site.dat").value();
  std::vector<std::string> wall{site[4]};
  wall.insert(wall.end(), site.begin() + 6, site.begin() + 12);
  EXPECT_EQ(Lines("wall.psc"), wall);
  EXPECT_EQ(Lines("hangar.psc").size(), 4u);
  EXPECT_EQ(Lines("fence.wsc").size(), 4u);
  EXPECT_EQ(steps_, kReopen);
  EXPECT_EQ(Shared().udtSession.bytScenarioChanged, 0);
}

// The table's descriptions read "[Not Found]" for the files not yet written; they are read
// again from the new files before the count is shown, not after.
TEST_F(ScatExtractWindowTest, ThePlanReadsTheNewFilesBeforeTheCountIsShown) {
  Shared().udtSession.bytScenarioChanged = 0;
  std::vector<std::pair<std::size_t, int>> redraws; // windows shown so far, outlines mark
  plan_view_.redrawn = [&] {
    redraws.emplace_back(responder_->Shown().size(), PlanFrame().udtPlanView.bytOutlinesLoaded);
  };
  responder_->Then(MessageDialog("cmdOKMid"));
  mnuPullScats_Click();
  EXPECT_EQ(Count(), "3 Scat Files Created.");
  ASSERT_FALSE(redraws.empty());
  // Zero windows means the redraw came before the count was shown, and the zero mark means the
  // outlines were still to be loaded at that moment.
  EXPECT_EQ(redraws.front(), (std::pair<std::size_t, int>{0u, 0}));
}

TEST_F(ScatExtractWindowTest, NoAtTheOverwriteQuestionKeepsTheFileAndIsNotCounted) {
  ASSERT_EQ(WriteTextLines(scat() / "hangar.psc", {"old"}), "");
  // The first answer refuses to overwrite the hangar; the second closes the count window.
  responder_->Then(MessageDialog("cmdCancel")).Then(MessageDialog("cmdOKMid"));
  mnuPullScats_Click();
  ASSERT_EQ(responder_->Shown().size(), 2u);
  EXPECT_EQ(Text(0, "lblmessage(0)"), "Scatter File hangar.psc");
  EXPECT_EQ(Count(), "2 Scat Files Created.");
  // The bytes are compared to prove the old content was not touched, with the CR LF ending that
  // WriteTextLines gave it.
  EXPECT_EQ(Bytes(scat() / "hangar.psc"), "old\r\n");
  EXPECT_TRUE(fs::exists(scat() / "fence.wsc"));
}

TEST_F(ScatExtractWindowTest, NoBlocksNoReopen) {
  // The block after the EN line must not be found, so nothing is created and the scenario is not
  // reopened.
  ASSERT_EQ(WriteTextLines(folder_ / "site.dat", {"SY  System Parameters", "EN  End of Input",
                                                  "CM  late.psc   After the end", "CM  1"}),
            "");
  responder_->Then(MessageDialog("cmdOKMid"));
  mnuPullScats_Click();
  EXPECT_EQ(Count(), "0 Scat Files Created.");
  EXPECT_TRUE(steps_.empty());
  EXPECT_TRUE(fs::is_empty(scat()));
}

TEST_F(ScatExtractWindowTest, FailedBlockIsNamedAndTheOthersWritten) {
  std::vector<std::string> site = ReadTextLines(folder_ / "site.dat").value();
  site.resize(17); // the hangar's card loses its value line
  ASSERT_EQ(WriteTextLines(folder_ / "site.dat", site), "");
  responder_->Then(MessageDialog("cmdOKMid"));
  mnuPullScats_Click();
  EXPECT_EQ(Count(), "1 Scat Files Created.");
  EXPECT_EQ(Text(0, "lblmessage(2)"),
            "hangar.psc: the scenario file ends in the middle of its card 'SP  roof'");
  EXPECT_FALSE(fs::exists(scat() / "hangar.psc"));
  // One created file is enough for the reopening, whatever failed beside it.
  EXPECT_EQ(steps_, kReopen);
}

TEST_F(ScatExtractWindowTest, UnsavedEditsAreGivenUpOnlyOnYes) {
  for (bool give_up : {false, true}) {
    SCOPED_TRACE(give_up ? "Yes" : "No");
    steps_.clear();
    Shared().udtSession.bytScenarioChanged = 1;
    responder_->Then(MessageDialog("cmdOKMid")).Then(MessageBox(give_up ? "Yes" : "No"));
    // Answering No leads to one more message, the one naming the folder, so it needs an answer of
    // its own.
    if (!give_up)
      responder_->Then(MessageDialog("cmdOKMid"));
    mnuPullScats_Click();
    EXPECT_EQ(steps_, give_up ? kReopen : std::vector<std::string>{});
    EXPECT_EQ(Shared().udtSession.bytScenarioChanged, give_up ? 0 : 1);
    if (!give_up) {
      EXPECT_EQ(Count(), "The new scatterer files are in " + scat().string() + ".");
    }
    // Removing the files keeps the second round from meeting them and asking the overwrite
    // question, for which no answer is queued.
    for (const char* name : {"wall.psc", "hangar.psc", "fence.wsc"})
      fs::remove(scat() / name);
  }
}

TEST_F(ScatExtractWindowTest, MissingScenarioDoesNothing) {
  // The path is set but names no file, so the command returns before it shows anything.
  shared().strCurrentDatFile = (folder_ / "gone.dat").string();
  mnuPullScats_Click();
  EXPECT_TRUE(responder_->Shown().empty());
}

} // namespace
} // namespace tessaly
