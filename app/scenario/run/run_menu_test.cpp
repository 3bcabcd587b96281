#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "panel/panel_controls_test_support.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "scatterers/scatter_table_frame.h"
#include "scatterers/scatter_table_reset.h"
#include "scenario/files/array_clearance.h"
#include "scenario/files/file_menu.h"
#include "scenario/files/file_menu_test_support.h"
#include "scenario/postprocess/localizer_test_traces.h"
#include "scenario/run/run_chain.h"
#include "scenario/run/run_menu.h"
#include "scenario/run/run_menu_test_support.h"
#include "scenario/run/run_test_support.h"
#include "services/message_requests.h"
#include "views/plan_view_frame.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using file_menu_test::CancelledFileDialog;
using file_menu_test::FileDialog;
using file_menu_test::MessageDialog;

using run_menu_test::RunMenuTest;

// Run > Run Full and Plot with the save dialog answered by the fixture's own name and the
// message that follows closed; returns the text of the message box that run showed last, with
// its texts one per line (empty when none showed).
std::string RunFullAndPlotReadingTheMessage(QMainWindow& main,
                                            platform::ScriptedResponder& responder,
                                            const std::string& fixture) {
  responder.Then(FileDialog(fixture));
  responder.Then({"MsgBox", "", {}, "OK"});
  testing::MainMenuEntry(main, {"Run", "Run Full and Plot"})->trigger();
  std::string message;
  for (const platform::ShownWindow& shown : responder.Shown())
    if (shown.window == "MsgBox") {
      message.clear();
      for (const auto& [name, text] : shown.texts)
        message += text + "\n";
    }
  return message;
}

TEST_F(RunMenuTest, F4RunsSavesAndPlotsEitherKind) {
  struct Case {
    const char* fixture;
    bool vor;
    int16_t options;
    std::vector<const char*> beside;  // files beside the scenario afterwards
    std::vector<const char*> scratch; // in the scratch folder
    std::vector<const char*> gone;    // in the scratch folder, erased
    uint8_t changed;                  // the Save dialog shows either way
  };
  const Case cases[] = {
      {"post_loc_two_element.dat",
       false,
       0,
       {"post_loc_two_element.PTS"},
       {"post_loc_two_element.out", "post_loc_two_element.fld", "ilspost.tmp"},
       {},
       1},
      {"post_loc_two_element.dat",
       false,
       16,
       {"post_loc_two_element.PTS"},
       {},
       {"post_loc_two_element.out", "post_loc_two_element.fld"},
       1},
      {"run_vor_segments.dat",
       true,
       0,
       {"run_vor_segments.prn", "run_vor_segments.PTS"},
       {},
       {},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fixture) + " options " + std::to_string(c.options));
    fs::remove_all(folder_ / "Data");
    fs::create_directories(folder_ / "Data");
    fs::remove_all(folder_ / "scratch");
    testing::SegmentList(*main_)->clear();
    plots_opened_.clear();
    if (c.vor)
      Vor(c.fixture, 2);
    else
      Ils(c.fixture);
    shared().udtIterSettings.intItOptions = c.options;
    Shared().udtSession.bytScenarioChanged = c.changed;
    responder_->Then(FileDialog(Data(c.fixture)));
    testing::MainMenuEntry(*main_, {"Run", "Run Full and Plot"})->trigger();
    EXPECT_EQ(ErrorFlag(), 0);
    const std::string pts = Data(fs::path(c.fixture).stem().string() + ".PTS");
    EXPECT_EQ(plots_opened_, std::vector<std::string>{pts});
    EXPECT_EQ(shared().strPtsFile, pts);
    for (const char* name : c.beside)
      EXPECT_TRUE(fs::exists(folder_ / "Data" / name)) << name;
    for (const char* name : c.scratch)
      EXPECT_TRUE(fs::exists(Scratch(name))) << name;
    for (const char* name : c.gone)
      EXPECT_FALSE(fs::exists(Scratch(name))) << name;
    EXPECT_EQ(Shared().udtSession.bytScenarioChanged, 0);
    EXPECT_EQ(PlanFrame().bytSuppressPlanDraw, 0);
    EXPECT_FALSE(MessageForm().isVisible());
    EXPECT_EQ(responder_->Pending(), 0u);
  }
}

// A plate that faces away from the localizer is left out of the field by the library, which
// warns in its listing. The plot alone would pass for a clean result: F4 says so in the
// listing's words, and the note beside the scenario keeps it after the scratch files go.
TEST_F(RunMenuTest, F4SaysWhenTheFieldWasNotComputedInFull) {
  const char* fixture = "run_plate_facing_away.dat";
  fs::create_directories(folder_ / "Data");
  Ils(fixture);
  shared().udtIterSettings.intItOptions = 16; // the listing is erased after the run
  const std::string message = RunFullAndPlotReadingTheMessage(*main_, *responder_, Data(fixture));
  EXPECT_EQ(ErrorFlag(), 0);
  EXPECT_EQ(plots_opened_, std::vector<std::string>{Data("run_plate_facing_away.PTS")});
  EXPECT_EQ(responder_->Pending(), 0u);
  EXPECT_NE(message.find("not computed in full"), std::string::npos) << message;
  EXPECT_NE(message.find("WARNING! 100.0 % of reflective plate 1 is not facing the system.  "
                         "Part or all of the field is not calculated."),
            std::string::npos)
      << message;
  EXPECT_FALSE(fs::exists(Scratch("run_plate_facing_away.out")));
  EXPECT_TRUE(fs::exists(folder_ / "Data" / "run_plate_facing_away.ncw"));
}

// A VOR plate reflects from its lit face only: on the half of an orbit beyond the plate's
// plane it adds nothing. F4 says so, naming the plate's file and the stretch of azimuth, and
// the note beside the scenario keeps the stretches for the plot and the studies.
TEST_F(RunMenuTest, F4OnAVorSaysWhichStretchOfTheOrbitWasNotComputed) {
  const char* fixture = "run_vor_plate_north.dat";
  fs::create_directories(folder_ / "Data");
  Vor(fixture, 1);
  shared().udtPlotSettings.bytTraceOutput[1] = 0; // bearing error
  const std::string message = RunFullAndPlotReadingTheMessage(*main_, *responder_, Data(fixture));
  EXPECT_EQ(ErrorFlag(), 0);
  EXPECT_EQ(plots_opened_, std::vector<std::string>{Data("run_vor_plate_north.PTS")});
  EXPECT_EQ(responder_->Pending(), 0u);
  EXPECT_NE(message.find("not computed in full"), std::string::npos) << message;
  EXPECT_NE(message.find("WARNING! 42.7 % of reflective plate 1 is not facing the system on "
                         "segment 1.  Part or all of the field is not calculated.  Plate 1 is "
                         "wall.PSC; not computed at points 1-77 (azimuth 0.0 to 76.0 deg), "
                         "285-361 (azimuth 284.0 to 360.0 deg)."),
            std::string::npos)
      << message;
  EXPECT_TRUE(fs::exists(folder_ / "Data" / "run_vor_plate_north.ncw"));
}

// The user's road with nothing stood in for: a saved scenario opened by the reader into the
// parameter panel, written again by the scenario writer from it, read back and run through
// both libraries' steps.
TEST_F(RunMenuTest, AnOpenedScenarioRunsFullWithTheRealWriter) {
  for (const fs::directory_entry& file : fs::directory_iterator(testing::FixturePath("ils_para")))
    fs::copy_file(file.path(), folder_ / "para" / file.path().filename(),
                  fs::copy_options::overwrite_existing);
  // The real capture-effect check, array reader and writer.
  TheScenarioWriter.Install(&DatFileScenarioWriter());
  TheArrayClearance.Install(&MainWindowArrayClearance());
  TheScatterTableReset.Install(&MainWindowScatterTableReset());
  ThePanel.Install(&MainWindowPanel());
  platform::InstallPlatformHooks(); // a message of the read-back reaches the responder
  const std::string path = Data("approach.dat");
  fs::copy_file(testing::FixturePath("ils_localizer_two_frequency.dat"), path);
  OpenFile(*main_, path);
  ASSERT_EQ(shared().strCurrentDatFile, path);
  shared().udtRunSettings.sngVelocity = 140;
  Shared().udtSession.bytScenarioChanged = 0; // unchanged: Run Full saves without a dialog
  RunFullClick(*main_);
  EXPECT_EQ(ErrorFlag(), 0);
  EXPECT_TRUE(fs::exists(Scratch("approach.fld")));
  EXPECT_TRUE(fs::exists(Data("approach.PTS")));
  EXPECT_EQ(responder_->Pending(), 0u);
}

TEST_F(RunMenuTest, OnlyTheLastFailingCheckSpeaks) {
  struct Case {
    const char* name;
    bool vor;
    int segments;
    bool scatterer;
    float velocity;
    uint8_t run_type;
    const char* shown; // "" when the check passes
  };
  const Case cases[] = {
      {"zero velocity, user flight without file", false, 0, true, 0, 4, "No Flight File Selected!"},
      {"zero velocity alone", false, 0, true, 0, 1, "Flight Velocity is Zero!"},
      {"VOR segments listed, none chosen", true, 2, true, 140, 1, ""},
      {"VOR without scatterers", true, 2, false, 140, 1, "Please Select a Scatterer"},
      {"VOR without segments", true, 0, true, 140, 1, "No Flight Segments Selected!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    responder_.emplace();
    testing::SegmentList(*main_)->clear();
    TableFrame().grdSelect->SetTextMatrix(1, 2, "");
    if (c.vor)
      Vor("run_vor_segments.dat", c.segments);
    else
      Ils("post_loc_two_element.dat");
    if (!c.scatterer)
      TableFrame().grdSelect->SetTextMatrix(1, 2, "");
    shared().udtRunSettings.sngVelocity = c.velocity;
    shared().udtRunSettings.bytRunType = c.run_type;
    shared().udtRunSettings.strUserFlightFile.clear();
    const bool fails = std::string(c.shown) != "";
    if (fails)
      responder_->Then(MessageDialog("cmdOKMid"));
    EXPECT_EQ(VerifyEssentialParams(*main_), fails ? 1 : 0);
    EXPECT_EQ(MessagesShown(),
              fails ? std::vector<std::string>{c.shown} : std::vector<std::string>{});
    if (c.segments > 0 && c.scatterer) {
      EXPECT_TRUE(testing::SegmentList(*main_)->item(0)->isSelected());
    }
    EXPECT_EQ(responder_->Pending(), 0u);
  }
}

TEST_F(RunMenuTest, TheSaveStepOfTheRunCommands) {
  // A failing check still saves, with the dialog for a changed scenario.
  Ils("post_loc_two_element.dat");
  shared().udtRunSettings.sngVelocity = 0;
  Shared().udtSession.bytScenarioChanged = 1;
  responder_->Then(MessageDialog("cmdOKMid"));
  responder_->Then(FileDialog(Data("post_loc_two_element.dat")));
  testing::MainMenuEntry(*main_, {"Run", "Run to Fields"})->trigger();
  EXPECT_EQ(written_, std::vector<std::string>{Data("post_loc_two_element.dat")});
  EXPECT_EQ(Shared().udtSession.bytScenarioChanged, 0);
  EXPECT_FALSE(fs::exists(Scratch("post_loc_two_element.out")));

  // Fields to CDI on a VOR scenario saves and stops: nothing runs, no request.
  written_.clear();
  Vor("run_vor_segments.dat", 2);
  shared().udtRunSettings.sngVelocity = 140;
  testing::MainMenuEntry(*main_, {"Run", "Fields to CDI"})->trigger();
  EXPECT_EQ(written_, std::vector<std::string>{Data("run_vor_segments.dat")});
  EXPECT_FALSE(fs::exists(Data("run_vor_segments.prn")));
  EXPECT_FALSE(fs::exists(Scratch("ilspost.tmp")));

  // Run Full saves an unchanged scenario without asking, then runs it through.
  written_.clear();
  testing::SegmentList(*main_)->clear();
  Ils("post_loc_two_element.dat");
  Shared().udtSession.bytScenarioChanged = 0;
  testing::MainMenuEntry(*main_, {"Run", "Run Full"})->trigger();
  EXPECT_EQ(written_, std::vector<std::string>{Data("post_loc_two_element.dat")});
  EXPECT_TRUE(fs::exists(Data("post_loc_two_element.PTS")));
  EXPECT_EQ(ErrorFlag(), 0);
}

TEST_F(RunMenuTest, AFailedIlsRunKeepsItsReasonOnScreen) {
  struct Case {
    const char* command;
    bool writes_request;
  };
  const Case cases[] = {{"mnuExecute", false}, {"mnuRunFull", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    responder_.emplace();
    MessageForm().Unload();
    Ils("run_ils_unreadable.dat");
    fs::create_directories(folder_ / "scratch");
    testing::WriteBytes(Scratch("ilspost.tmp"), "an older request");
    Shared().udtSession.bytScenarioChanged = 0;
    main_->findChild<QAction*>(c.command)->trigger();
    EXPECT_EQ(ErrorFlag(), 1);
    EXPECT_EQ(MessageForm().State().lblmessage[1],
              "An error occurred while running the ILS model.");
    EXPECT_TRUE(MessageForm().isVisible());
    EXPECT_EQ(testing::ReadBytes(Scratch("ilspost.tmp")) != "an older request", c.writes_request);
    EXPECT_FALSE(fs::exists(Data("run_ils_unreadable.PTS")));
    for (const platform::ShownWindow& shown : responder_->Shown())
      EXPECT_NE(shown.layout, "5"); // never "Execution Complete"
    // The run has ended: the next command may start another.
    EXPECT_EQ(shared().lngStateBits & kStateComputing, 0);
  }
}

TEST_F(RunMenuTest, AFailedPostProcessingLeavesNoOlderPlotBehind) {
  // Run Full post-processes even after a failed run, and fails there.
  Ils("run_ils_unreadable.dat");
  testing::WriteBytes(Data("run_ils_unreadable.PTS"), "the points of an earlier run");
  Shared().udtSession.bytScenarioChanged = 0;
  testing::MainMenuEntry(*main_, {"Run", "Run Full"})->trigger();
  EXPECT_EQ(ErrorFlag(), 1);
  EXPECT_FALSE(fs::exists(Data("run_ils_unreadable.PTS")));
  EXPECT_EQ(stale_plot_closes_, 1);
  EXPECT_TRUE(plots_opened_.empty());
}

TEST_F(RunMenuTest, AFailedVorRunInRunFullIsNamedAndConvertsNothing) {
  Vor("run_ils_unreadable.dat", 2);
  Shared().udtSession.bytScenarioChanged = 0;
  testing::MainMenuEntry(*main_, {"Run", "Run Full"})->trigger();
  EXPECT_EQ(ErrorFlag(), 1);
  const MessageDialogState& dialog = MessageForm().State();
  EXPECT_EQ(dialog.lblmessage[0], "Error!");
  EXPECT_EQ(dialog.lblmessage[1], "VOR Model Failed");
  EXPECT_EQ(dialog.lblmessage[2], "");
  EXPECT_EQ(shared().lngStateBits & kStateComputing, 0);
  EXPECT_FALSE(fs::exists(Data("run_ils_unreadable.PTS")));
}

TEST_F(RunMenuTest, FieldsToCdiAfterAFailedRunPostProcessesTheFieldFile) {
  Ils("post_loc_two_element.dat");
  Shared().udtSession.bytScenarioChanged = 0;
  responder_->Then({"frmMessage", "5", {}, "cmdOKMid"}); // "Execution Complete"
  testing::MainMenuEntry(*main_, {"Run", "Run to Fields"})->trigger();
  ASSERT_TRUE(fs::exists(Scratch("post_loc_two_element.fld")));
  MessageForm().Unload();
  shared().udtIterSettings.bytErrorFlag = 1; // a failure never cleared
  testing::MainMenuEntry(*main_, {"Run", "Fields to CDI"})->trigger();
  EXPECT_EQ(ErrorFlag(), 0);
  EXPECT_TRUE(fs::exists(Data("post_loc_two_element.PTS")));
}

TEST_F(RunMenuTest, EveryRunCommandWaitsForARunningComputation) {
  Ils("post_loc_two_element.dat");
  Shared().udtSession.bytScenarioChanged = 1;
  shared().lngStateBits |= kStateComputing;
  for (QAction* action : {testing::MainMenuEntry(*main_, {"Run", "Run to Fields"}),
                          testing::MainMenuEntry(*main_, {"Run", "Fields to CDI"}),
                          testing::MainMenuEntry(*main_, {"Run", "Run Full"}),
                          testing::MainMenuEntry(*main_, {"Run", "Run Full and Plot"}),
                          testing::MainMenuEntry(*main_, {"Run", "Run Validation"})})
    action->trigger();
  shared().lngStateBits &= ~kStateComputing;
  EXPECT_TRUE(written_.empty());
  EXPECT_TRUE(responder_->Shown().empty());
}

TEST_F(RunMenuTest, PlotsNeedingThreeYAxesAreRefused) {
  // Course deviation, flag and signal strength: three families.
  for (uint8_t n : {1, 2, 3}) {
    shared().udtPlotSettings.bytTraceOn[n] = 1;
    shared().udtPlotSettings.bytTraceOutput[n] = n == 1 ? 0 : n == 2 ? 2 : 3;
  }
  shared().udtPlotSettings.bytTraceCount = 3;
  shared().udtScenario.NavaidType = kNavaidLocalizer;
  responder_->Then(MessageDialog("cmdOKMid"));
  testing::MainMenuEntry(*main_, {"Run", "Open Plot"})->trigger();
  ASSERT_EQ(responder_->Shown().size(), 1u); // no Open dialog follows
  const platform::ShownWindow& error = responder_->Shown()[0];
  EXPECT_EQ(error.texts.at("lblTitle"), "Error");
  EXPECT_EQ(error.texts.at("lblmessage(1)"), "    Cannot draw plot with more than ");
  EXPECT_EQ(error.texts.at("lblmessage(2)"), "          two Y-axis Scales ");
  EXPECT_EQ(error.texts.count("cmdOK") + error.texts.count("cmdCancel"), 0u);
  EXPECT_TRUE(plots_opened_.empty());

  // The same traces on a VOR scenario are never checked.
  shared().udtScenario.NavaidType = kNavaidVor;
  EXPECT_EQ(CheckPlotScaleCount(), 0);
  EXPECT_EQ(responder_->Shown().size(), 1u);
}

TEST_F(RunMenuTest, OpenPlotShowsTheChosenFileAndCancelIsSilent) {
  shared().udtScenario.NavaidType = kNavaidVor;
  const std::string pts = Data("chosen.PTS");
  testing::WriteBytes(pts, "points");
  responder_->Then(CancelledFileDialog());
  testing::MainMenuEntry(*main_, {"Run", "Open Plot"})->trigger();
  EXPECT_TRUE(plots_opened_.empty());
  responder_->Then(FileDialog(pts));
  testing::MainMenuEntry(*main_, {"Run", "Open Plot"})->trigger();
  EXPECT_EQ(plots_opened_, std::vector<std::string>{pts});
  EXPECT_EQ(shared().strDataDir, (folder_ / "Data").string());
}

// The commands wait for the critical-area plotter: their menu entries are greyed until it
// joins the program. Until then what shows is how each finds its result table.
TEST_F(RunMenuTest, ResultPlotsNeedTheCurrentScenarioFile) {
  testing::WriteBytes(Data("study.cas"), "table");
  shared().strCurrentDatFile.clear();
  // No saved scenario: each command says so and what to do, and shows no plot.
  responder_->Then({"MsgBox", "", {}, "OK"}).Then({"MsgBox", "", {}, "OK"});
  mnuCritPlot_Click(*main_);
  mnuAllowErrorPlot_Click(*main_);
  ASSERT_EQ(responder_->Shown().size(), 2u);
  for (const char* command : {"Show Result Plot", "Alowable Error Plot"}) {
    bool said = false;
    for (const platform::ShownWindow& shown : responder_->Shown())
      for (const auto& [name, text] : shown.texts)
        said = said ||
               (text.find(std::string(command) + " shows the study table") != std::string::npos &&
                text.find("File > Open") != std::string::npos);
    EXPECT_TRUE(said) << command;
  }

  // The table beside the scenario is taken without a question.
  testing::WriteBytes(Data("study.dat"), "scenario");
  shared().strCurrentDatFile = Data("study.dat");
  mnuCritPlot_Click(*main_);
  mnuAllowErrorPlot_Click(*main_);
  EXPECT_EQ(responder_->Shown().size(), 2u);

  // Without one the user picks a table.
  fs::remove(Data("study.cas"));
  responder_->Then(CancelledFileDialog()).Then(CancelledFileDialog());
  mnuCritPlot_Click(*main_);
  mnuAllowErrorPlot_Click(*main_);
  ASSERT_EQ(responder_->Shown().size(), 4u);
  for (std::size_t n = 2; n < 4; ++n) {
    const platform::ShownWindow& shown = responder_->Shown()[n];
    EXPECT_EQ(shown.window, "FileDialog");
    EXPECT_EQ(shown.texts.at("Filter"), "*.cas|*.cas");
  }
}

// Reads what the text viewer shows, then closes it.
class ViewerReader : public platform::ModalResponder {
public:
  void AnswerModal(QWidget& window) override {
    shown.push_back(window.findChild<QTextEdit*>("txtView")->toPlainText().toStdString());
    window.close();
  }
  void ShownModeless(QWidget&) override {}
  void Poll() override {}
  std::optional<std::string> AnswerFileDialog(const platform::FileDialogRequest&) override {
    return std::nullopt;
  }
  std::vector<std::string> shown;
};

TEST_F(RunMenuTest, TheViewersShowTheRunsFiles) {
  testing::WriteBytes(Data("site.dat"), "SY\r\nLOC\r\n");
  testing::WriteBytes(Data("site.PTS"), "   Flight Segments:  1\r\n");
  shared().strCurrentDatFile = Data("site.dat");
  shared().strPtsFile = Data("site.PTS");
  ViewerReader reader;
  platform::ModalResponder* previous = platform::InstallModalResponder(&reader);
  testing::MainMenuEntry(*main_, {"Tools", "View", "Input File"})->trigger();
  testing::MainMenuEntry(*main_, {"Tools", "View", "Output File"})->trigger();
  platform::InstallModalResponder(previous);
  ASSERT_EQ(reader.shown.size(), 2u);
  EXPECT_EQ(reader.shown[0], "SY\nLOC\n");
  EXPECT_EQ(reader.shown[1], "   Flight Segments:  1\n");
}

TEST_F(RunMenuTest, ValidationFromTheMenuRestoresTheProgramFolderAndTheUsersScenario) {
  const fs::path before = fs::current_path();
  shared().strScatDir = "/user/scatterers";
  shared().udtSession.bytScenarioChanged = 1;
  const QString shown_folder = TableFrame().lblScatDir->text();
  int32_t validating = 0;
  testing::SelfValidationStandIn validation([&validating] {
    validating = Shared().lngValidateFromMenu;
    Shared().lngStateBits |= kStateComputing; // as its runs leave it
    Shared().strScatDir = "/elsewhere";
  });
  TheSelfValidation.Install(&validation);
  fs::current_path(folder_ / "Data");
  testing::MainMenuEntry(*main_, {"Run", "Run Validation"})->trigger();
  const fs::path after = fs::current_path();
  fs::current_path(before);
  EXPECT_EQ(validating, 1);
  EXPECT_EQ(shared().lngValidateFromMenu, 0);
  EXPECT_EQ(after, folder_);
  // The user's scatterer folder and change mark come back, not the validation's.
  EXPECT_EQ(shared().strScatDir, "/user/scatterers");
  EXPECT_EQ(TableFrame().lblScatDir->text(), shown_folder);
  EXPECT_EQ(shared().udtSession.bytScenarioChanged, 1);
  EXPECT_EQ(shared().lngStateBits & kStateComputing, 0);
}

TEST_F(RunMenuTest, ExternalPlotGetsTheOutputFileAsItsOneArgument) {
  const fs::path program = folder_ / "pellory";
  testing::WriteBytes(program, "#!/bin/sh\nprintf '%s|' \"$@\" > \"$(dirname \"$0\")/args\"\n");
  fs::permissions(program, fs::perms::owner_all);
  shared().strDataDir = (folder_ / "Data").string();
  shared().strCurrentDatFile = Data("site 1.dat");
  responder_->Then({"frmMessage", "5", {}, "cmdOKMid"});
  RunExternalPlot();
  EXPECT_EQ(testing::ReadBytes(folder_ / "args"), Data("site 1.out") + "|");
  EXPECT_FALSE(MessageForm().isVisible());
}

} // namespace
} // namespace tessaly
