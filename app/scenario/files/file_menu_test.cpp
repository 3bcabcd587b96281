/*
 * Drives the file commands through a main window. A test queues scripted answers, triggers a menu
 * entry or calls the command directly, then compares the shared state, the panel, the table and
 * the windows that were shown. Answers have to be queued before the action, in the order the
 * windows will appear, because they are used up while it runs. The list of written paths and the
 * bytes on disk tell whether a save reached the writer.
 */
#include "scenario/files/file_menu.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>

#include "panel/panel_boxes.h"
#include "panel/panel_controls_test_support.h"
#include "platform/flex_grid.h"
#include "scatterers/scatter_table_frame.h"
#include "scenario/files/file_menu_recent.h"
#include "scenario/files/file_menu_test_support.h"
#include "scenario/files/scenario_save.h"
#include "services/main_frame.h"
#include "services/message_requests.h"

namespace tessaly {
namespace {

using namespace file_menu_test;

// Gives the captions in menu order, as the actions hold them. An ampersand is still doubled there,
// so "R&D.dat" would read "R&&D.dat"; tests that compare captions with plain paths need names
// without one.
std::vector<std::string> RecentCaptions(QMainWindow& main) {
  std::vector<std::string> captions;
  for (const QAction* action : testing::RecentScenarioEntries(main))
    captions.push_back(action->text().toStdString());
  return captions;
}

TEST_F(FileMenuWindowTest, OpenFillsRecordsPanelAndTable) {
  const std::string path = Copy("read_loc_feet.dat", "approach.dat");
  // The edits of the scenario before are given up first.
  responder_->Then(MessageBox("No")).Then(FileDialog(path));
  // This mark is what raises the question answered with No. Without it the file dialog would come
  // first and meet the wrong answer.
  Shared().udtSession.bytScenarioChanged = 1;
  testing::MainMenuEntry(*main_, {"File", "Open"})->trigger();

  ASSERT_EQ(responder_->Shown().size(), 2u);
  // Window 0 was the question about the edits, so the file dialog is window 1.
  EXPECT_EQ(Shown(1).texts.at("Filter"), "*.dat|*.dat");
  EXPECT_EQ(shared().strCurrentDatFile, path);
  EXPECT_EQ(shared().strDataDir, folder_.string());
  EXPECT_EQ(shared().strItlFile, (folder_ / "approach.itl").string());
  EXPECT_EQ(shared().udtScenario.NavaidType, kNavaidLocalizer);
  EXPECT_EQ(TheMainFrame().ScenarioPathShown().toStdString(), path);
  EXPECT_EQ(TableFrame().lblScatDir->text().toStdString(), (folder_ / "para").string());
  EXPECT_EQ(testing::PanelBox(*main_, Box::NavaidType)->text(), "Localizer");
  EXPECT_EQ(testing::PanelBox(*main_, ils_box::AntennaSetback)->text(),
            "1000.00"); // the panel's "####0.00"
  EXPECT_EQ(TableFrame().grdSelect->TextMatrix(1, 3), "fence");
  EXPECT_EQ(TableFrame().grdSelect->TextMatrix(3, 8), "-45.00");
  // Filling the panel and the table must not count as an edit by the user, and the mark for a file
  // being opened has to be released, so both read 0 once the open is done.
  EXPECT_EQ(Shared().udtSession.bytScenarioChanged, 0);
  EXPECT_EQ(Shared().udtSession.bytFileBeingOpened, 0);
  EXPECT_EQ(RecentCaptions(*main_), std::vector<std::string>{path});
}

// A VOR scenario file holds the segments that were checked when it was saved; opening it
// shows them so, whatever the scenario before had on its flight list.
TEST_F(FileMenuWindowTest, OpenedVorScenarioShowsItsOwnFlightChecked) {
  struct FirstScenario {
    const char* file;
    int option_clicked; // by the user; -1 none
    int entry_unticked; // by the user; -1 none
  };
  struct Case {
    const char* name;
    FirstScenario first;
    const char* second;
    int option_shown; // 0 Orbital, 1 Radial
    std::vector<bool> checks;
    std::vector<uint8_t> segments_run;
  };
  // The first two rows change the flight type between the files. The third opens the same orbits
  // twice with the first one unticked in between: a check state carried over would show {false,
  // true} and run segment 2 alone instead of {1, 2}.
  const Case cases[] = {
      {"radials, then orbits",
       {"vor_open_radial.dat", 1, -1},
       "vor_open_orbits.dat",
       0,
       {true, true},
       {1, 2}},
      {"orbits, then a radial",
       {"vor_open_orbits.dat", 0, -1},
       "vor_open_radial.dat",
       1,
       {true},
       {1}},
      {"first orbit unticked, then orbits",
       {"vor_open_orbits.dat", -1, 0},
       "vor_open_orbits.dat",
       0,
       {true, true},
       {1, 2}},
  };
  // The reference is taken once and used across several opens, so opening a scenario has to refill
  // this list widget and not replace it.
  QListWidget& list = *testing::SegmentList(*main_);
  auto flight_option = [&](int index) {
    return testing::PanelControl<QRadioButton>(*main_, QString("optFlightTYpe(%1)").arg(index));
  };
  // The rows share one window, so each also starts from whatever the row before left on the flight
  // list.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    responder_->Then(FileDialog(Copy(c.first.file, "first.dat")));
    testing::MainMenuEntry(*main_, {"File", "Open"})->trigger();
    ASSERT_EQ(shared().udtScenario.NavaidType, kNavaidVor);
    // No answer is queued for this click: choosing a flight type must not mark the scenario as
    // changed, whereas unticking an entry below does and brings the question.
    if (c.first.option_clicked >= 0)
      flight_option(c.first.option_clicked)->click();
    if (c.first.entry_unticked >= 0) {
      list.item(c.first.entry_unticked)->setCheckState(Qt::Unchecked);
      responder_->Then(MessageBox("No")); // the edit is given up
    }

    responder_->Then(FileDialog(Copy(c.second, "second.dat")));
    testing::MainMenuEntry(*main_, {"File", "Open"})->trigger();

    EXPECT_TRUE(flight_option(c.option_shown)->isChecked());
    std::vector<bool> checks;
    for (int row = 0; row < list.count(); ++row)
      checks.push_back(list.item(row)->checkState() == Qt::Checked);
    EXPECT_EQ(checks, c.checks);
    // Segment numbers start at 1 while list rows start at 0, so two checked rows give {1, 2}.
    EXPECT_EQ(ChosenSegmentNumbers(PanelSegmentChoice()), c.segments_run);
    EXPECT_EQ(Shared().udtSession.bytScenarioChanged, 0);
  }
}

// One refusal per action: the missing file is named once, and nothing is opened.
TEST_F(FileMenuWindowTest, MissingFileIsReportedOnceByNameAndOpensNothing) {
  // The file is never created; the scripted dialog hands the path back all the same, which lets
  // the open fail after a name was chosen.
  const std::string missing = (folder_ / "gone.dat").string();
  responder_->Then(FileDialog(missing)).Then(MessageDialog("cmdOKMid"));
  testing::MainMenuEntry(*main_, {"File", "Open"})->trigger();
  ASSERT_EQ(responder_->Shown().size(), 2u);
  EXPECT_EQ(Shown(1).texts.at("lblmessage(1)"), "File Not Found Error");
  EXPECT_EQ(Shown(1).texts.at("lblmessage(2)"), missing);
  // The message has its middle button alone: with nothing to decide, the OK and Cancel pair must
  // be absent.
  EXPECT_EQ(Shown(1).texts.count("cmdOK"), 0u);
  EXPECT_EQ(Shown(1).texts.count("cmdCancel"), 0u);
  EXPECT_EQ(shared().strCurrentDatFile, "");
  EXPECT_TRUE(testing::RecentScenarioEntries(*main_).empty());
}

TEST_F(FileMenuWindowTest, CancelledOpenOpensNothing) {
  // Setting the path loads nothing into the table. The blank cell at the end therefore shows that
  // a cancelled dialog does not fall back to reading kept.dat.
  shared().strCurrentDatFile = Copy("read_loc_feet.dat", "kept.dat");
  responder_->Then(CancelledFileDialog());
  GoOpenFile(*main_, 0);
  EXPECT_EQ(responder_->Shown().size(), 1u);
  EXPECT_EQ(TableFrame().grdSelect->TextMatrix(1, 3), "");
}

TEST_F(FileMenuWindowTest, SaveUnderANewNameThroughTheDialog) {
  OpenFile(*main_, Copy("read_loc_feet.dat", "approach.dat"));
  const std::string target = (folder_ / "copy.dat").string();
  responder_->Then(FileDialog(target));
  Shared().udtSession.bytScenarioChanged = 1;
  testing::MainMenuEntry(*main_, {"File", "Save"})->trigger();

  ASSERT_EQ(responder_->Shown().size(), 2u); // the dialog and the progress line
  EXPECT_EQ(Shown(0).caption, "Save");
  EXPECT_EQ(Shown(0).texts.at("FileName"), (folder_ / "approach.dat").string());
  EXPECT_EQ(Shown(1).texts.at("lblmessage(0)"), "Writing File...");
  EXPECT_EQ(written_, std::vector<std::string>{target});
  EXPECT_EQ(Bytes(target), "stand-in scenario, rows 151");
  EXPECT_EQ(shared().strCurrentDatFile, target);
  EXPECT_EQ(TheMainFrame().ScenarioPathShown().toStdString(), target);
  EXPECT_EQ(Shared().udtSession.bytScenarioChanged, 0);
  EXPECT_EQ(RecentCaptions(*main_).front(), target);
  // The progress line shares the message form, which must be hidden again when the save returns.
  EXPECT_FALSE(MessageForm().isVisible());
}

// With no current path the proposal is temp.dat. The fixture has created Data, so that folder is
// expected and not the program folder itself.
TEST_F(FileMenuWindowTest, NoScenarioProposesTempInTheDataFolder) {
  responder_->Then(CancelledFileDialog());
  EXPECT_EQ(SaveFile(*main_, 0, 0, 0, 0), 0);
  EXPECT_EQ(Shown(0).texts.at("FileName"), (folder_ / "Data" / "temp.dat").string());
  EXPECT_TRUE(written_.empty());
}

TEST_F(FileMenuWindowTest, OverwriteAnsweredNoAsksForANameAgainThenYesWrites) {
  const std::string existing = Copy("read_loc_feet.dat", "existing.dat");
  // The answers follow the loop: a name, No to overwriting, a name again, then Yes. No goes back
  // to the name dialog and does not give up the save.
  responder_->Then(FileDialog(existing))
      .Then(MessageBox("No"))
      .Then(FileDialog(existing))
      .Then(MessageBox("Yes"));
  EXPECT_EQ(SaveFile(*main_, 0, 0, 0, 0), 1);
  // At least four, because a progress line may follow the two dialogs and two questions.
  ASSERT_GE(responder_->Shown().size(), 4u);
  EXPECT_EQ(Shown(1).caption, "File Exists");
  EXPECT_EQ(Shown(1).texts.at("qt_msgbox_label"), "File Exists! Overwrite?");
  EXPECT_EQ(Shown(2).window, "FileDialog");
  EXPECT_EQ(written_, std::vector<std::string>{existing});
}

TEST_F(FileMenuWindowTest, SavesWithoutTheDialog) {
  // 1 saves silently over the current file, as the run commands do for an unchanged
  // scenario; 2 skips the dialog but still asks before overwriting.
  const std::string current = Copy("read_loc_feet.dat", "current.dat");
  shared().strCurrentDatFile = current;
  EXPECT_EQ(SaveFile(*main_, 0, 0, 1, 0), 1);
  EXPECT_EQ(responder_->Shown().size(), 1u); // the progress line only
  responder_->Then(MessageBox("No")).Then(CancelledFileDialog());
  EXPECT_EQ(SaveFile(*main_, 0, 0, 2, 0), 0);
  // Window 0 is the progress line of the silent save, so the second save's question is window 1.
  EXPECT_EQ(responder_->Shown().at(1).caption, "File Exists");
  EXPECT_EQ(written_, std::vector<std::string>{current});
}

TEST_F(FileMenuWindowTest, IterationListAndPlotParameterPathsSaveAsTheScenario) {
  // The suffix is replaced before writing: study.ITL becomes study.dat without a word, while
  // plot.PPP becomes plot.dat after a box that needs an answer, even though this mode skips the
  // file dialog.
  shared().strCurrentDatFile = (folder_ / "study.ITL").string();
  EXPECT_EQ(SaveFile(*main_, 0, 0, 1, 0), 1);
  responder_->Then(MessageBox("OK"));
  shared().strCurrentDatFile = (folder_ / "plot.PPP").string();
  EXPECT_EQ(SaveFile(*main_, 0, 0, 1, 0), 1);
  EXPECT_EQ(responder_->Shown().at(1).texts.at("qt_msgbox_label"), ".PPP suffix!");
  EXPECT_EQ(written_, (std::vector<std::string>{(folder_ / "study.dat").string(),
                                                (folder_ / "plot.dat").string()}));
}

TEST_F(FileMenuWindowTest, FailedWriteIsNoSave) {
  const std::string current = Copy("read_loc_feet.dat", "current.dat");
  shared().strCurrentDatFile = current;
  writer_fails_ = true;
  Shared().udtSession.bytScenarioChanged = 1;
  responder_->Then(FileDialog(current)).Then(MessageBox("Yes"));
  testing::MainMenuEntry(*main_, {"File", "Save"})->trigger();
  // The scenario stays marked as changed, so the edits still count as unsaved. The save has to
  // clear the error flag the writer raised, or it would still be set for whoever reads it next.
  EXPECT_EQ(Shared().udtSession.bytScenarioChanged, 1);
  EXPECT_EQ(shared().udtIterSettings.bytErrorFlag, 0);
  EXPECT_TRUE(testing::RecentScenarioEntries(*main_).empty());
  EXPECT_EQ(Bytes(current), Bytes(testing::FixturePath("read_loc_feet.dat")));
}

TEST_F(FileMenuWindowTest, WithoutAWriterNothingIsReportedSaved) {
  // Takes out the writer the fixture installed. The save must then say so and return 0 even in the
  // mode that asks nothing.
  TheScenarioWriter.Install(nullptr);
  const std::string current = Copy("read_loc_feet.dat", "current.dat");
  shared().strCurrentDatFile = current;
  responder_->Then(MessageBox("OK"));
  EXPECT_EQ(SaveFile(*main_, 0, 0, 1, 0), 0);
  EXPECT_EQ(Shown(1).texts.at("qt_msgbox_label"),
            "'The program's scenario writer is not connected' in SaveFile");
  EXPECT_EQ(Bytes(current), Bytes(testing::FixturePath("read_loc_feet.dat")));
}

TEST_F(FileMenuWindowTest, VorScenarioWithoutSegments) {
  shared().udtScenario.NavaidType = kNavaidVor;
  const std::string chosen = (folder_ / "renamed.dat").string();
  responder_->Then(FileDialog(chosen)).Then(MessageDialog("cmdOK"));
  // Yes to the rename makes renamed.dat the current path, yet the result stays 0 because no file
  // is written.
  EXPECT_EQ(SaveFile(*main_, 0, 1, 0, 0), 0);
  ASSERT_EQ(responder_->Shown().size(), 2u);
  EXPECT_EQ(Shown(1).texts.at("lblmessage(1)"), "No Flight Segments Selected..");
  EXPECT_EQ(Shown(1).texts.at("lblmessage(2)"), "Just Change VOR Filename?");
  EXPECT_EQ(Shown(1).texts.at("cmdOK"), "Yes");
  EXPECT_EQ(Shown(1).texts.at("cmdCancel"), "No");
  EXPECT_EQ(shared().strCurrentDatFile, chosen);
  EXPECT_TRUE(written_.empty());
  EXPECT_FALSE(fs::exists(chosen));

  // Segments in the list but none chosen: the first is chosen and the file written.
  testing::SegmentList(*main_)->addItems({"Orbit 1", "Radial 2"});
  // One answer is enough this time: the first attempt left no file under this name, so there is
  // nothing to overwrite, and the list now has segments.
  responder_->Then(FileDialog(chosen));
  EXPECT_EQ(SaveFile(*main_, 0, 1, 0, 0), 1);
  EXPECT_TRUE(testing::SegmentList(*main_)->item(0)->isSelected());
  EXPECT_EQ(written_, std::vector<std::string>{chosen});
}

TEST_F(FileMenuWindowTest, SaveIterativeNeedsTheIterationStudies) {
  const std::string current = Copy("read_loc_feet.dat", "current.dat");
  shared().strCurrentDatFile = current;
  responder_->Then(FileDialog(current)).Then(MessageBox("Yes"));
  // Without a set writer an iterative save returns 0 after its progress line and does not fall
  // back to writing the plain scenario.
  EXPECT_EQ(SaveFile(*main_, 1, 0, 0, 0), 0);
  EXPECT_EQ(Shown(2).texts.at("lblmessage(0)"), "Writing Iterative Files...");
  EXPECT_TRUE(written_.empty());

  // A set writer names the list it wrote; the scenario itself is written under its own
  // name beside the set, and stays current.
  std::vector<std::string> sets;
  // The path comes by reference and is changed here from current.dat to current.itl. The save has
  // to keep the .dat name for itself, or the list would become the current scenario.
  const IterationSetWriter writer = [&](std::string& path, uint8_t) {
    sets.push_back(path);
    path = fs::path(path).replace_extension(".itl").string();
    return true;
  };
  EXPECT_EQ(SaveFile(*main_, 1, 0, 1, 0, writer), 1);
  EXPECT_EQ(sets, std::vector<std::string>{current});
  EXPECT_EQ(shared().strCurrentDatFile, (folder_ / "current.dat").string());
  EXPECT_EQ(written_, std::vector<std::string>{current});

  // Under a new name: the scenario is written there and the title names it.
  const std::string renamed = (folder_ / "renamed.dat").string();
  // renamed.dat does not exist yet, so the dialog is the one window that needs an answer.
  responder_->Then(FileDialog(renamed));
  EXPECT_EQ(SaveFile(*main_, 1, 0, 0, 0, writer), 1);
  EXPECT_EQ(written_, (std::vector<std::string>{current, renamed}));
  EXPECT_EQ(shared().strCurrentDatFile, renamed);
  EXPECT_EQ(TheMainFrame().ScenarioPathShown().toStdString(), renamed);

  // A writer that could not form the scatterer groups, or whose question the user answered
  // No, empties the path: no scenario is written under the new name, the scenario and the
  // title stay as they were and nothing counts as saved.
  const IterationSetWriter refused = [](std::string& path, uint8_t) {
    path.clear();
    return false;
  };
  responder_->Then(FileDialog((folder_ / "other.dat").string()));
  EXPECT_EQ(SaveFile(*main_, 1, 0, 0, 0, refused), 0);
  EXPECT_EQ(shared().strCurrentDatFile, renamed);
  EXPECT_EQ(TheMainFrame().ScenarioPathShown().toStdString(), renamed);
  // Still the two earlier writes, current.dat and renamed.dat; other.dat was never passed to the
  // writer.
  EXPECT_EQ(written_.size(), 2u);
}

TEST_F(FileMenuWindowTest, FailedReadIsNeverSavedSilentlyOverTheFile) {
  std::vector<std::string> lines = ReadTextLines(testing::FixturePath("read_loc_feet.dat")).value();
  lines.resize(7); // ends inside the course elements
  const fs::path user_file = folder_ / "user.dat";
  ASSERT_EQ(WriteTextLines(user_file, lines), "");
  const std::string before = Bytes(user_file);
  // Cleared here so that the 1 expected further down can come from nothing but the failed read.
  Shared().udtSession.bytScenarioChanged = 0;
  GoOpenFile(*main_, 1); // no file current: nothing to re-open
  EXPECT_TRUE(responder_->Shown().empty());

  // The reader's message, naming the file and the line, is the only one.
  responder_->Then(MessageBox("OK"));
  shared().strCurrentDatFile = user_file.string();
  Shared().udtSession.bytScenarioFlags = 0;
  GoOpenFile(*main_, 1);
  ASSERT_EQ(responder_->Shown().size(), 1u);
  EXPECT_EQ(Shown(0).texts.at("qt_msgbox_label").find("in ReadDatFile") != std::string::npos, true);
  // The path is dropped so that a later save has no current file to write the half-read scenario
  // over.
  EXPECT_EQ(shared().strCurrentDatFile, "");
  EXPECT_EQ(TheMainFrame().ScenarioPathShown(), "");
  EXPECT_EQ(Shared().udtSession.bytScenarioChanged, 1);

  // The run commands save silently only an unchanged scenario; this one asks for a name.
  responder_->Then(CancelledFileDialog());
  // The argument is chosen as the run commands do: a changed scenario passes 0 and gets the
  // dialog. Had the failed read left the mark at 0, this would pass 1 and save without asking.
  EXPECT_EQ(SaveFile(*main_, 0, 0, Shared().udtSession.bytScenarioChanged == 1 ? 0 : 1, 0), 0);
  EXPECT_EQ(responder_->Shown().back().window, "FileDialog");
  EXPECT_TRUE(written_.empty());
  EXPECT_EQ(Bytes(user_file), before);
}

TEST_F(FileMenuWindowTest, CloseQuestion) {
  struct Case {
    const char* name;
    std::vector<platform::ScriptedAnswer> answers;
    bool writer_fails;
    bool closes;
  };
  const std::string current = (folder_ / "current.dat").string();
  // Answers are listed in the order the windows appear. The window closes after No or after a save
  // that succeeded; a cancelled dialog or a failed write keeps it open, so unsaved work is not
  // lost.
  const Case kCases[] = {
      {"No closes", {MessageBox("No")}, false, true},
      {"Cancel keeps the window", {MessageBox("Cancel")}, false, false},
      {"Yes, dialog cancelled", {MessageBox("Yes"), CancelledFileDialog()}, false, false},
      {"Yes, save failed", {MessageBox("Yes"), FileDialog(current)}, true, false},
      {"Yes, saved", {MessageBox("Yes"), FileDialog(current)}, false, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Each row needs a fresh window, since the row before may have closed its own.
    main_ = testing::MakeMainWindow(folder_);
    // A file left from another row would bring the overwrite question, for which no answer is
    // queued.
    fs::remove(current);
    writer_fails_ = c.writer_fails;
    for (const platform::ScriptedAnswer& answer : c.answers)
      responder_->Then(answer);
    // The responder keeps the windows of earlier rows, so this row's first window is found at the
    // count taken before closing.
    const std::size_t shown_before = responder_->Shown().size();
    EXPECT_EQ(main_->close(), c.closes);
    EXPECT_EQ(responder_->Shown().at(shown_before).texts.at("qt_msgbox_label"),
              "Save file before exiting?");
    EXPECT_EQ(responder_->Shown().at(shown_before).caption, "Save Request");
    // Checked for each row, so that an unused answer is reported here and cannot be taken by the
    // next row.
    EXPECT_EQ(responder_->Pending(), 0u);
  }
}

TEST_F(FileMenuWindowTest, RecentEntriesAllOpenAndKeepTheirOrder) {
  std::vector<std::string> paths;
  for (int i = 1; i <= 6; ++i) {
    std::string name = "s";
    name += std::to_string(i);
    paths.push_back(Copy("read_loc_feet.dat", name.append(".dat")));
    OpenFile(*main_, paths.back());
  }
  // Six files are opened and five entries remain: s6 stands first and s1 has dropped off the end.
  const std::vector<std::string> newest_first = {paths[5], paths[4], paths[3], paths[2], paths[1]};
  ASSERT_EQ(RecentCaptions(*main_), newest_first);

  TableFrame().grdSelect->SetTextMatrix(1, 3, "edited");
  // The mark is set by hand beside the cell edit so that the question about unsaved changes comes
  // up.
  Shared().udtSession.bytScenarioChanged = 1;
  responder_->Then(MessageBox("No"));
  // Entry 1 is s5, not the current s6. Its file must replace the edited cell with "fence", and s5
  // keeps its place and does not move to the top.
  testing::RecentScenarioEntries(*main_)[1]->trigger();
  EXPECT_EQ(shared().strCurrentDatFile, paths[4]);
  EXPECT_EQ(TableFrame().grdSelect->TextMatrix(1, 3), "fence");
  EXPECT_EQ(Shared().udtSession.bytScenarioChanged, 0);
  EXPECT_EQ(RecentCaptions(*main_), newest_first);

  // The entries are fetched again because the open before may have rebuilt them. No answer is
  // queued, since that open cleared the changed mark.
  testing::RecentScenarioEntries(*main_)[0]->trigger();
  EXPECT_EQ(shared().strCurrentDatFile, paths[5]);
}

TEST_F(FileMenuWindowTest, RecentEntriesFollowExitBelowASeparator) {
  UpdateRecentList(*main_, (folder_ / "R&D.dat").string());
  UpdateRecentList(*main_, (folder_ / "plain.dat").string());
  const QList<QAction*> entries = testing::MainMenuEntry(*main_, {"File"})->menu()->actions();
  const qsizetype exit = entries.indexOf(testing::MainMenuEntry(*main_, {"File", "Exit"}));
  // Exit sits at index exit, followed by one separator and two recent entries, which makes exit +
  // 4 actions in total.
  ASSERT_EQ(entries.size(), exit + 4);
  EXPECT_TRUE(entries[exit + 1]->isSeparator());
  EXPECT_EQ(entries[exit + 1]->objectName(), "mnuFile(9)");
  EXPECT_EQ(entries[exit + 2]->objectName(), "mnuFile(10)");
  EXPECT_EQ(entries[exit + 2]->text().toStdString(), (folder_ / "plain.dat").string());
  // Qt takes a single ampersand in a menu caption as the shortcut marker, so it is doubled to
  // appear as a plain character.
  EXPECT_EQ(entries[exit + 3]->text().toStdString(), (folder_ / "R&&D.dat").string());

  // An empty list leaves no separator behind.
  TheMainFrame().ShowRecentScenarios({});
  EXPECT_EQ(testing::MainMenuEntry(*main_, {"File"})->menu()->actions().size(), exit + 1);
}

} // namespace
} // namespace tessaly
