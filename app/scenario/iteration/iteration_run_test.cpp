#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QListWidget>
#include <gtest/gtest.h>

#include "common/text_lines.h"
#include "panel/panel_controls_test_support.h"
#include "platform/scripted_responder.h"
#include "scenario/iteration/iteration_link.h"
#include "scenario/iteration/iteration_run.h"
#include "scenario/run/run_menu_test_support.h"
#include "services/message_requests.h"
#include "views/plan_view_frame.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using file_menu_test::FileDialog;

// A responder that also lets the test act whenever the program lets window events run,
// as a user pressing a key between two steps would.
class PollingResponder : public platform::ScriptedResponder {
public:
  // The test acts before the scripted answers are handled, so a key it presses is already in
  // effect when the poll returns to the program.
  void Poll() override {
    if (on_poll)
      on_poll();
    ScriptedResponder::Poll();
  }
  // May stay empty; the responder then behaves like its base.
  std::function<void()> on_poll;
};

// Holds the steps shared by the ILS and VOR tests, so that one test body can run both loops with a
// flag. The loops are told apart by the scenario that Study loads.
class IterationRunTest : public run_menu_test::RunMenuTest {
protected:
  // The study's scenario `study.dat`, its cases `study_1.dat` ... from one case fixture,
  // and its list `study.itl` from a list fixture with the data folder filled in.
  void Study(bool vor, const std::string& list_fixture,
             const std::vector<std::string>& case_fixtures) {
    const char* scenario = vor ? "run_vor_segments.dat" : "post_loc_two_element.dat";
    if (vor) {
      Vor(scenario, 2);
      testing::SegmentList(*main_)->item(0)->setSelected(true);
    } else {
      Ils(scenario);
    }
    // The fixture is copied under a fixed name because the loops derive the list's path from the
    // scenario's: study.dat leads to study.itl in the same folder. Overwriting lets a test call
    // Study again for its next row.
    fs::copy_file(testing::FixturePath(scenario), Data("study.dat"),
                  fs::copy_options::overwrite_existing);
    shared().strCurrentDatFile = Data("study.dat");
    // Cases are numbered from 1 as in the list, so the first fixture becomes study_1.dat.
    for (std::size_t n = 0; n < case_fixtures.size(); ++n)
      fs::copy_file(testing::FixturePath(case_fixtures[n]), Data(CaseName(n + 1) + ".dat"),
                    fs::copy_options::overwrite_existing);
    // An empty name writes no list, but it does not remove one left by an earlier row either.
    if (!list_fixture.empty())
      WriteList(list_fixture, Data("study.itl"));
  }
  // The fixtures cannot know the test's folder, so each @DATA@ mark, six characters long, is
  // replaced by it. The search goes on at the start of the inserted folder, which ends as long as
  // that path does not contain the mark itself.
  void WriteList(const std::string& fixture, const std::string& path) {
    std::string bytes = testing::ReadBytes(testing::FixturePath(fixture));
    const std::string folder = (folder_ / "Data").string();
    for (std::size_t at = bytes.find("@DATA@"); at != std::string::npos;
         at = bytes.find("@DATA@", at))
      bytes.replace(at, 6, folder);
    testing::WriteBytes(path, bytes);
  }
  static std::string CaseName(std::size_t n) { return "study_" + std::to_string(n); }
  // The plot file is the last product of a case, so its presence stands for a completed case. A
  // computing loop deletes an old one before it starts a case, but a case it never reaches keeps
  // its old file; tests that reuse the folder have to clear it.
  bool CaseRan(std::size_t n) const { return fs::exists(Data(CaseName(n) + ".PTS")); }

  // The existing list beside the scenario: the ILS loop finds it from the scenario, the
  // VOR loop is given its path.
  void RunExistingList(bool vor) {
    // The VOR loop gets a local string, yet it still points strCurrentDatFile at the list. The ILS
    // loop gets strCurrentDatFile itself by reference and changes it in place. Either way the
    // shared path names study.itl afterwards.
    if (vor) {
      std::string list = Data("study.itl");
      RunIterationListVOR(*main_, list, 1, 1);
    } else {
      RunIterationListILS(*main_, shared().strCurrentDatFile, 1, 1);
    }
  }
  // The bars keep the three message lines apart, so a comparison of the beginning can fix the
  // first lines and leave the rest open.
  std::string DialogText() const {
    const MessageDialogState& dialog = MessageForm().State();
    return dialog.lblmessage[0] + "|" + dialog.lblmessage[1] + "|" + dialog.lblmessage[2];
  }
  // Every run left the computation finished and the start number for the next loop.
  void ExpectLoopEnded() {
    // Checked after successes, failures and stops alike, since RunIterationList restores these
    // values on its common way out. A computing bit left set would make the menu commands refuse
    // to start, and a start number left at 3 would make the next study skip two cases.
    EXPECT_EQ(shared().lngStateBits & (kStateComputing | kStateStopRequested), 0);
    EXPECT_EQ(shared().udtIterSettings.lngItStartNumber, 1);
    EXPECT_EQ(PlanFrame().bytSuppressPlanDraw, 0);
  }
};

std::string Quoted(std::string text) {
  text.insert(text.begin(), '"');
  text.push_back('"');
  return text;
}

const std::vector<std::string> kIlsCases(3, "post_loc_two_element.dat");
const std::vector<std::string> kVorCases(3, "run_vor_segments.dat");

// Erasing follows bit 16 of intItOptions. The ILS loop erases the field file and listing in the
// scratch folder, the VOR loop its files beside the case, so the patterns name different folders.
TEST_F(IterationRunTest, EveryCaseOfEitherFormRuns) {
  struct Case {
    const char* list;
    bool vor;
    int16_t options;
    std::vector<std::string> kept;   // beside or in scratch, per case
    std::vector<std::string> erased; // gone after each case
  };
  const Case cases[] = {
      {"iter_ils_set.itl", false, 0, {"scratch/.fld", "scratch/.out"}, {}},
      {"iter_ils_dialog.itl", false, 16, {}, {"scratch/.fld", "scratch/.out"}},
      {"iter_vor_set.itl", true, 16, {}, {"Data/.prn", "Data/.txt"}},
      {"iter_vor_dialog.itl", true, 0, {"Data/.prn"}, {}},
  };
  // Puts the case name in front of the pattern's dot: "scratch/.fld" for case 2 becomes
  // scratch/study_2.fld.
  const auto where = [this](const std::string& pattern, std::size_t n) {
    const std::size_t dot = pattern.find('.');
    return folder_ / (pattern.substr(0, dot) + CaseName(n) + pattern.substr(dot));
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    // The rows use the same case names, so files left by one row would pass for results of the
    // next.
    fs::remove_all(folder_ / "Data");
    fs::create_directories(folder_ / "Data");
    fs::remove_all(folder_ / "scratch");
    testing::SegmentList(*main_)->clear();
    MessageForm().Unload();
    Study(c.vor, c.list, c.vor ? kVorCases : kIlsCases);
    shared().udtIterSettings.intItOptions = c.options;
    RunExistingList(c.vor);
    EXPECT_EQ(ErrorFlag(), 0);
    for (std::size_t n = 1; n <= 3; ++n) {
      EXPECT_TRUE(CaseRan(n)) << n;
      for (const std::string& kept : c.kept)
        EXPECT_TRUE(fs::exists(where(kept, n))) << where(kept, n);
      for (const std::string& erased : c.erased)
        EXPECT_FALSE(fs::exists(where(erased, n))) << where(erased, n);
    }
    const MessageDialogState& dialog = MessageForm().State();
    EXPECT_EQ(dialog.ProgressBar1.maximum, 3);
    EXPECT_EQ(dialog.ProgressBar1.value, 3);
    EXPECT_NE(dialog.caption.find(" 3 of 3 (100%)"), std::string::npos) << dialog.caption;
    // The completion layout is requested only after every case ended well, so it would be missing
    // had the loop stopped early.
    EXPECT_EQ(dialog.layout, msgExecutionComplete);
    EXPECT_TRUE(MessageForm().isVisible());
    EXPECT_EQ(shared().strCurrentDatFile, Data("study.itl"));
    EXPECT_EQ(shared().strDataDir, (folder_ / "Data").string());
    ExpectLoopEnded();
  }
}

// The start number moves the first index but not the total: with 3 of 5 cases the bar and caption
// begin at 60%, not at 0.
TEST_F(IterationRunTest, AStartNumberSkipsTheFirstCases) {
  Study(false, "", std::vector<std::string>(5, "post_loc_two_element.dat"));
  std::vector<std::string> lines = {Quoted(Data("study.dat")), "Filename,ILS_Cat"};
  for (std::size_t n = 1; n <= 5; ++n)
    lines.push_back(Quoted(Data(CaseName(n) + ".dat")) + ",\"ILS3\"");
  ASSERT_EQ(WriteTextLines(Data("study.itl"), lines), "");
  PollingResponder polls;
  std::vector<std::string> captions;
  // The loop sets the caption of a case before it lets events run, so the first poll already sees
  // the caption of the first case run.
  polls.on_poll = [&captions] { captions.push_back(MessageForm().State().caption); };
  shared().udtIterSettings.lngItStartNumber = 3;
  RunExistingList(false);
  EXPECT_EQ(ErrorFlag(), 0);
  EXPECT_EQ(std::vector<bool>({CaseRan(1), CaseRan(2), CaseRan(3), CaseRan(4), CaseRan(5)}),
            std::vector<bool>({false, false, true, true, true}));
  ASSERT_FALSE(captions.empty());
  EXPECT_EQ(captions.front(), "00% ,  3 of 5 (60%)");
  ExpectLoopEnded();
}

// The stop is noticed between two cases: the finished case keeps its plot file, and the loop
// clears the request, raises the error flag and shows "Break Error".
TEST_F(IterationRunTest, EscapeEndsTheLoopAfterTheCurrentCase) {
  for (const bool vor : {false, true}) {
    SCOPED_TRACE(vor ? "VOR" : "ILS");
    fs::remove_all(folder_ / "Data");
    fs::create_directories(folder_ / "Data");
    testing::SegmentList(*main_)->clear();
    Study(vor, vor ? "iter_vor_set.itl" : "iter_ils_set.itl", vor ? kVorCases : kIlsCases);
    PollingResponder polls;
    bool pressed = false;
    // Escape once the first case's plot file is there, before the second case starts.
    polls.on_poll = [&] {
      // Pressing once is enough; a second press at a later poll could raise the request again
      // after the loop has cleared it.
      if (!pressed && CaseRan(1)) {
        pressed = true;
        PressEscape(shared());
      }
    };
    RunExistingList(vor);
    EXPECT_TRUE(pressed);
    EXPECT_EQ(ErrorFlag(), 1);
    EXPECT_NE(DialogText().find("Break Error"), std::string::npos) << DialogText();
    EXPECT_FALSE(CaseRan(2));
    EXPECT_FALSE(CaseRan(3));
    ExpectLoopEnded();
  }
}

// The case the library refused is named with the library's reason and its listing, in a
// message the user answers: the progress dialog alone says neither which case nor why.
TEST_F(IterationRunTest, AFailingCaseEndsTheLoop) {
  struct Case {
    bool vor;
    const char* dialog;
    const char* listing;
    const char* reason; // the listing's words, when the library gives its reason there
  };
  const Case cases[] = {
      {false, "Iterative Execution Terminated|", "scratch/study_2.out", "ERROR! SY command"},
      {true, "Error!|VOR Model Failed|", "Data/study_2.prn", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    fs::remove_all(folder_ / "Data");
    fs::create_directories(folder_ / "Data");
    testing::SegmentList(*main_)->clear();
    MessageForm().Unload();
    const std::string good = c.vor ? "run_vor_segments.dat" : "post_loc_two_element.dat";
    // The bad case stands in the middle, so the test sees both that the work before it is kept and
    // that the case after it is not started.
    Study(c.vor, c.vor ? "iter_vor_set.itl" : "iter_ils_set.itl",
          {good, "run_ils_unreadable.dat", good});
    // A stale plot file is planted for the failing case. The loop has to delete it before
    // computing, or the old plot would pass for the result of the failed run.
    testing::WriteBytes(Data("study_2.PTS"), "an earlier run's plot\r\n");
    // The answer is queued first because the message box opens inside the loop and waits for it.
    responder_->Then(file_menu_test::MessageBox("OK"));
    RunExistingList(c.vor);
    ASSERT_FALSE(responder_->Shown().empty());
    const std::string told = responder_->Shown().back().texts.at("qt_msgbox_label");
    EXPECT_EQ(told.rfind("Case study_2 (2 of 3) could not be computed", 0), 0u) << told;
    // The VOR row has an empty reason, which is found in any text, so this line checks the ILS row
    // alone.
    EXPECT_NE(told.find(c.reason), std::string::npos) << told;
    EXPECT_NE(told.find((folder_ / c.listing).string()), std::string::npos) << told;
    // The message names the case to resume from, which is the number of the failed case itself.
    EXPECT_NE(told.find("starting at case 2"), std::string::npos) << told;
    EXPECT_EQ(ErrorFlag(), 1);
    // The ILS text stops after the first line because its second line still holds the words of the
    // step that was under way.
    EXPECT_EQ(DialogText().substr(0, std::string(c.dialog).size()), c.dialog) << DialogText();
    EXPECT_TRUE(CaseRan(1));
    EXPECT_FALSE(CaseRan(2));
    EXPECT_FALSE(CaseRan(3));
    EXPECT_NE(MessageForm().State().layout, msgExecutionComplete);
    ExpectLoopEnded();
  }
}

// The word is compared before any list work, so although a new set is asked for, neither the save
// nor the writer is reached. The rest of the loop still runs, which is why the start number goes
// from 4 back to 1.
TEST_F(IterationRunTest, DuhReadsNoListAndWritesNoSet) {
  Study(false, "iter_ils_set.itl", kIlsCases);
  int sets_written = 0;
  // Reports success, so that an unwanted call would be seen in the count and would not end the
  // loop as a failed write.
  const IterationSetWriter writer = [&sets_written](std::string&, uint8_t) {
    ++sets_written;
    return true;
  };
  shared().udtIterSettings.lngItStartNumber = 4;
  std::string path = "DUH";
  RunIterationListILS(*main_, path, 1, 0, writer);
  RunIterationListVOR(*main_, path, 1, 0, writer);
  EXPECT_EQ(sets_written, 0);
  EXPECT_EQ(path, "DUH");
  EXPECT_EQ(ErrorFlag(), 0);
  EXPECT_FALSE(CaseRan(1));
  EXPECT_EQ(shared().strCurrentDatFile, Data("study.dat"));
  EXPECT_EQ(written_.size(), 0u); // no save either
  ExpectLoopEnded();
}

// The two messages separate a list that was read and is empty from one that could not be read;
// both raise the error flag. The dialog names the list without its folder.
TEST_F(IterationRunTest, ListsWithoutCasesRunNothingAndSaySo) {
  struct Case {
    const char* name;
    const char* bytes; // nullptr: no list
    const char* said;
  };
  const Case cases[] = {
      {"header only", "Filename,ILS_Cat\r\n", "The iteration list holds no case."},
      {"one quoted line", "\"/data/study.dat\"\r\n", "The iteration list holds no case."},
      {"missing", nullptr, "The iteration list cannot be read."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool vor : {false, true}) {
      testing::SegmentList(*main_)->clear();
      Study(vor, "", kIlsCases);
      // Study leaves the list of the previous pass in place, and the "missing" row depends on
      // there being none.
      fs::remove(Data("study.itl"));
      if (c.bytes != nullptr)
        testing::WriteBytes(Data("study.itl"), c.bytes);
      RunExistingList(vor);
      EXPECT_EQ(ErrorFlag(), 1);
      EXPECT_EQ(MessageForm().State().lblmessage[0], c.said);
      EXPECT_EQ(MessageForm().State().lblmessage[1], "study.itl");
      EXPECT_FALSE(CaseRan(1));
      ExpectLoopEnded();
    }
  }
}

// The command is called with its default writer, and the failed write ends the run: the flag is
// raised and the dialog hidden. The list already beside the scenario is not used instead, and
// strCurrentDatFile keeps the scenario because it is changed only after a successful write.
TEST_F(IterationRunTest, WithoutTheStudiesANewSetCannotBeWritten) {
  Study(false, "iter_ils_set.itl", kIlsCases);
  Shared().udtSession.bytScenarioChanged = 0;
  mnuItRunFull_Click(*main_);
  EXPECT_EQ(ErrorFlag(), 1);
  EXPECT_FALSE(CaseRan(1));
  EXPECT_FALSE(MessageForm().isVisible());
  EXPECT_EQ(shared().strCurrentDatFile, Data("study.dat"));
  ExpectLoopEnded();
}

// The iteration studies' writer as far as the loops see it: the list beside the scenario.
class WrittenSetTest : public IterationRunTest {
protected:
  void WriterOf(const std::string& list_fixture) {
    // The fixture name is captured by value because the writer outlives this call. It replaces the
    // last three characters of the path, the same rule by which the loop then finds the list, so
    // the path must end in a three-letter extension.
    writer_ = [this, list_fixture](std::string& path, uint8_t) {
      WriteList(list_fixture, path.substr(0, path.size() - 3) + "itl");
      return true;
    };
  }
  IterationSetWriter writer_;
};

// The loop leaves strCurrentDatFile on study.itl, and the command turns the ending back to dat.
// The changed mark is set to 1 beforehand so that the 0 afterwards shows the command cleared it.
TEST_F(WrittenSetTest, RunFullRunsTheNewSetAndReturnsToTheScenario) {
  for (const bool vor : {false, true}) {
    SCOPED_TRACE(vor ? "VOR" : "ILS");
    testing::SegmentList(*main_)->clear();
    Study(vor, "", vor ? kVorCases : kIlsCases);
    WriterOf(vor ? "iter_vor_set.itl" : "iter_ils_set.itl");
    Shared().udtSession.bytScenarioChanged = 1;
    mnuItRunFull_Click(*main_, writer_);
    EXPECT_EQ(ErrorFlag(), 0);
    EXPECT_TRUE(CaseRan(1) && CaseRan(2) && CaseRan(3));
    EXPECT_EQ(shared().strCurrentDatFile, Data("study.dat"));
    EXPECT_EQ(Shared().udtSession.bytScenarioChanged, 0);
    EXPECT_FALSE(MessageForm().State().ProgressBar1.visible);
    ExpectLoopEnded();
    // Without this the VOR pass could count the plot files of the ILS pass as its own.
    for (std::size_t n = 1; n <= 3; ++n)
      fs::remove(Data(CaseName(n) + ".PTS"));
  }
}

// F6 on a scenario never saved asks for its name, saves it there and runs the study beside
// it; Cancel saves and runs nothing.
TEST_F(WrittenSetTest, RunFullSavesANeverSavedScenarioUnderTheChosenNameAndRuns) {
  Study(false, "", kIlsCases);
  WriterOf("iter_ils_set.itl");
  // An empty path is what makes the command ask for a name before it does anything else.
  shared().strCurrentDatFile.clear();
  responder_->Then(file_menu_test::CancelledFileDialog());
  mnuItRunFull_Click(*main_, writer_);
  EXPECT_EQ(shared().strCurrentDatFile, "");
  EXPECT_FALSE(CaseRan(1));
  EXPECT_FALSE(fs::exists(Data("named.itl")));

  responder_->Then(FileDialog(Data("named.dat")));
  mnuItRunFull_Click(*main_, writer_);
  EXPECT_EQ(shared().strCurrentDatFile, Data("named.dat"));
  EXPECT_TRUE(fs::exists(Data("named.dat"))) << "the scenario saved under the chosen name";
  EXPECT_TRUE(fs::exists(Data("named.itl")));
  EXPECT_EQ(ErrorFlag(), 0);
  // The list fixture still names study_1 to study_3, so those are the cases to look for although
  // the scenario is now called named.dat.
  EXPECT_TRUE(CaseRan(1) && CaseRan(2) && CaseRan(3));
  for (const platform::ShownWindow& shown : responder_->Shown())
    EXPECT_NE(shown.caption, "Iterate / Run Full") << "no word that the scenario is not saved";
  ExpectLoopEnded();
}

// The full run comes first to give post-processing something to work on. The command then runs
// with bytRunModel 0, which does not delete old plot files, so the test removes them itself to see
// new ones appear.
TEST_F(WrittenSetTest, FieldsToCdiPostProcessesTheChosenListWithoutComputing) {
  Study(false, "iter_ils_dialog.itl", kIlsCases);
  RunExistingList(false);
  ASSERT_TRUE(CaseRan(1) && CaseRan(2) && CaseRan(3));
  for (std::size_t n = 1; n <= 3; ++n) {
    fs::remove(Data(CaseName(n) + ".PTS"));
    fs::remove(Data(CaseName(n) + ".dat")); // a computation would fail without it
  }
  // The first run left the path on the list; the command reads the simulation parameters from this
  // path and restores it at the end.
  shared().strCurrentDatFile = Data("study.dat");
  // The command asks for a new set even though a list was chosen, so the writer must put the list
  // back under the chosen name.
  WriterOf("iter_ils_dialog.itl");
  responder_->Then(FileDialog(Data("study.itl")));
  mnuIterativeFieldsToCDI_Click(*main_, writer_);
  EXPECT_EQ(ErrorFlag(), 0);
  EXPECT_TRUE(CaseRan(1) && CaseRan(2) && CaseRan(3));
  EXPECT_EQ(shared().strCurrentDatFile, Data("study.dat"));
  EXPECT_FALSE(MessageForm().State().ProgressBar1.visible);
}

TEST_F(WrittenSetTest, RunToFieldsTakesTheVorLoopForAVorScenario) {
  Study(true, "", kVorCases);
  WriterOf("iter_vor_set.itl");
  mnuIterateExecute_Click(*main_, writer_);
  EXPECT_EQ(ErrorFlag(), 0);
  EXPECT_TRUE(CaseRan(1) && CaseRan(2) && CaseRan(3));
  // Unlike Run Full, this command does not return to the scenario, so the path still names the
  // list.
  EXPECT_EQ(shared().strCurrentDatFile, Data("study.itl"));
  // Only the ILS loop writes a post-processing request, so the absent file shows that the VOR loop
  // was taken.
  EXPECT_FALSE(fs::exists(folder_ / "scratch" / "ilspost.tmp"));
}

// The results window is the iteration studies' own; what it would open on is the list
// offered to it and the request kept for it.
TEST_F(WrittenSetTest, StudyPlotRunsOffersTheListAndKeepsItsRequest) {
  Study(false, "", kIlsCases);
  WriterOf("iter_ils_set.itl");
  // The answers are used in the order the windows open: first the name for the save, then the
  // question raised because study.dat already exists.
  responder_->Then(FileDialog(Data("study.dat")));
  responder_->Then(file_menu_test::MessageBox("Yes")); // "File Exists! Overwrite?"
  mnuItRunStudyPlot_Click(*main_, writer_);
  EXPECT_EQ(ErrorFlag(), 0);
  EXPECT_TRUE(CaseRan(3));
  // The loop shows its own requests through the same label, so the caption survives only because
  // ItRunResults notes it beforehand and sets it again afterwards.
  EXPECT_EQ(MainMailbox().lblTemp.Caption(), "ITRUNSTUDYPLOT");
  EXPECT_EQ(shared().strItlFile, Data("study.itl"));
}

} // namespace
} // namespace tessaly
