/*
 * Drives the plot commands by menu entry, direct call or PlotStep and checks which windows opened,
 * with which texts and records. The fixture sets up a localizer approach with one trace; a test
 * changes the records it is about, queues answers in responder_ for the windows it expects, runs
 * the command and reads back what was shown. Answers must be queued before the command, because
 * the windows are answered while it runs. TearDown fails a test that leaves an answer unused.
 */
#include "panel/panel_link_stub.h"
#include "plots/approach_scales.h"
#include "plots/default_scales.h"
#include "plots/plot_command.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <gtest/gtest.h>

#include "common/records_scenario.h"
#include "platform/message_box.h"
#include "plots/approach_plot_commands.h"
#include "plots/frmOutput.h"
#include "plots/plot_seams.h"
#include "plots/plot_test_files.h"
#include "services/interface_slot_test_support.h"
#include "services/main_frame.h"
#include "services/window_test_support.h"
#include "shell/main_window_test_support.h"
#include "views/plan_view_frame.h"
#include "views/plan_view_spy.h"

namespace tessaly {
namespace {

using platform::ScriptedAnswer;

// A localizer approach of one CDI trace over 0 to 1000 ft.
std::string OneTrace() {
  testing::IlsPlotFile file;
  // point_count must agree with the three rows added below.
  file.point_count = 3;
  file.parameter_lines.push_back("Tr 1 CDI CRS:     4.00    0.040      0.0");
  file.trace_units.push_back("(uA)");
  for (const char* x : {"0.0", "500.0", "1000.0"})
    file.rows.push_back({x, "10.0"});
  return file.Text();
}

// The real main window with the plot command installed; the scenario path names no file, so
// the records set here are the ones the command plots with.
class PlotCommandTest : public testing::WindowTest {
protected:
  // The parameter panel the code under test reads before it acts.
  testing::StubPanel stub_panel_;
  PlotCommandTest() {
    platform::InstallPlatformHooks();
    testing::SetUpIlsApproach(shared(), 1);
    PlotSettings& plot = shared().udtPlotSettings;
    plot.bytScaleModeX = plot.bytScaleModeY1 = plot.bytScaleModeY2 = 2;
    plot.bytTraceOutput[1] = 0;
    shared().udtRunSettings.bytScaleUpdate = 1;
    shared().udtScenario.NavaidType = kNavaidLocalizer;
    // The F7 test expects this -1000 again as the left end of the X scale.
    shared().udtScenario.CourseArrayX = -1000;
    // The fixture takes ownership here; its destructor deletes the window after the plots have
    // closed.
    main_ = testing::MakeMainWindow(folder_.Path()).release();
    InstallPlotCommand();
    // Counts the panel reads, so that a test can tell whether a command got as far as reading the
    // scenario.
    stub_panel_.calls.GetValues = [this](int) { ++panel_reads_; };
    // The second dot is deliberate: the point file is named by the part before the first dot, so
    // the tests write "approach.pts".
    shared().strCurrentDatFile = (folder_.Path() / "approach.v2.dat").string();
  }
  ~PlotCommandTest() override {
    // The plot window leaves through its own close while the main window still stands.
    std::vector<QPointer<QWidget>> plots;
    // The plots are gathered before any is closed. A QPointer turns null when its widget goes
    // away, so the loop below skips one that has gone with another.
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (qobject_cast<frmOutput*>(widget) != nullptr)
        plots.emplace_back(widget);
    for (const QPointer<QWidget>& plot : plots)
      if (plot)
        plot->close();
    // Widgets marked for later deletion wait for the event loop; sending those events here ends
    // them while main_ still stands.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete main_;
    // The hook is program-wide and would otherwise stay set for the tests that follow.
    SetScalesHook() = nullptr;
  }
  void TearDown() override {
    // This runs before the destructor closes the plots. An answer still pending below means that
    // an expected window did not open.
    for (const std::string& problem : responder_->Problems())
      ADD_FAILURE() << problem;
    EXPECT_EQ(responder_->Pending(), 0u);
  }

  std::vector<std::string> ShownWindows() const {
    std::vector<std::string> names;
    for (const platform::ShownWindow& shown : responder_->Shown())
      names.push_back(shown.window);
    return names;
  }
  // Compares the whole text of each control in each window shown so far, so leading blanks count.
  bool ShowedText(const std::string& text) const {
    for (const platform::ShownWindow& shown : responder_->Shown())
      for (const auto& [control, value] : shown.texts)
        if (value == text)
          return true;
    return false;
  }

  testing::ScratchFolder folder_;
  testing::SlotInstall<ApproachPlotCommands> plot_commands_{TheApproachPlot,
                                                            &PlotCommandsOfTheMainWindow()};
  testing::PlanViewSpy plan_view_;
  QMainWindow* main_ = nullptr;
  int panel_reads_ = 0;
};

TEST_F(PlotCommandTest, F7FindsThePlotFileWhateverItsCaseAndShowsTheScaledPlot) {
  // Written in capitals, while the command builds "approach.pts"; strPtsFile must then hold the
  // name as it stands on the disk.
  const std::string pts = folder_.Write("APPROACH.PTS", OneTrace());
  EXPECT_EQ(testing::MainMenuEntry(*main_, {"Run", "Plot"})->shortcut(), QKeySequence(Qt::Key_F7));
  testing::MainMenuEntry(*main_, {"Run", "Plot"})->trigger();
  EXPECT_EQ(ShownWindows(), std::vector<std::string>{"frmOutput"});
  EXPECT_EQ(shared().strPtsFile, pts);
  EXPECT_EQ(panel_reads_, 1);
  const PlotSettings& plot = shared().udtPlotSettings;
  EXPECT_EQ(plot.strPlotTitle1.Trimmed(), "Localizer Low Approach");
  EXPECT_EQ(plot.dblXLeft, -1000);
  EXPECT_EQ(plot.bytXScale, 5); // (1000 + 30380) / 6076 = 5.16
}

TEST_F(PlotCommandTest, AMissingPlotFileIsReported) {
  // No point file is written in this test, so the lookup fails and the message is the one window
  // to answer.
  responder_->Then({"frmMessage", "", {}, "cmdOKMid"});
  PlotClick();
  EXPECT_EQ(ShownWindows(), std::vector<std::string>{"frmMessage"});
  EXPECT_TRUE(ShowedText("Error:   Plot File Missing or Corrupt"));
}

TEST_F(PlotCommandTest, AChangedScenarioIsPlottedOnlyAfterYes) {
  folder_.Write("approach.pts", OneTrace());
  Shared().udtSession.bytScenarioChanged = 1;
  responder_->Then({"frmMessage", "", {}, "cmdCancel"});
  PlotClick();
  EXPECT_EQ(ShownWindows(), std::vector<std::string>{"frmMessage"});
  EXPECT_TRUE(ShowedText("Current Data May Have Changed!"));
  // A no ends the command before the panel is read, so the current records stay untouched.
  EXPECT_EQ(panel_reads_, 0);

  responder_->Then({"frmMessage", "", {}, "cmdOK"});
  PlotClick();
  // The list runs through the whole test: the first message is from the refused plot, the other
  // two windows are from the accepted one.
  EXPECT_EQ(ShownWindows(), (std::vector<std::string>{"frmMessage", "frmMessage", "frmOutput"}));
}

TEST_F(PlotCommandTest, AUserFlightClosedWithoutAChoiceIsPlottedAsAnApproach) {
  folder_.Write("approach.pts", OneTrace());
  shared().udtRunSettings.bytRunType = 4;
  shared().udtPlotSettings.bytUserAnalyzeAs = 0;
  // An empty button name closes the question without a choice; the analysis code must then turn
  // from 0 to 3.
  responder_->Then({"frmMessage", "", {}, ""});
  PlotClick();
  EXPECT_EQ(shared().udtPlotSettings.bytUserAnalyzeAs, 3);
  EXPECT_EQ(ShownWindows(), (std::vector<std::string>{"frmMessage", "frmOutput"}));
  EXPECT_EQ(shared().udtPlotSettings.strPlotTitle1.Trimmed(), "Localizer Low Approach");

  // Set again as the fixture did before the first plot. No further answer is queued, so a second
  // question would find none.
  shared().udtRunSettings.bytScaleUpdate = 1;
  uint8_t flag = 0;
  SetScales(flag); // asked once only
  EXPECT_EQ(flag, 1);
}

TEST_F(PlotCommandTest, ThreeTraceFamiliesStopThePlotWithTheScaleError) {
  // The point file is there, so the message below must come from the scale check and not from a
  // missing file.
  folder_.Write("approach.pts", OneTrace());
  PlotSettings& plot = shared().udtPlotSettings;
  plot.bytTraceCount = 3;
  plot.bytTraceOutput[2] = 2;
  plot.bytTraceOutput[3] = 3;
  uint8_t s1 = 0, s2 = 0;
  GetScale1and2(Shared(), s1, s2);
  // Outputs 0, 2 and 3 need three Y scales where two can be drawn; GetScale1and2 answers this with
  // 9 for both.
  EXPECT_EQ(s1, 9);
  EXPECT_EQ(s2, 9);
  responder_->Then({"frmMessage", "", {}, "cmdOKMid"});
  PlotClick();
  EXPECT_EQ(ShownWindows(), std::vector<std::string>{"frmMessage"});
  EXPECT_TRUE(ShowedText("    Cannot draw plot with more than "));
  EXPECT_TRUE(ShowedText("          two Y-axis Scales "));
}

TEST_F(PlotCommandTest, NoScenarioPathAndNoFileLabelDoNothing) {
  shared().strCurrentDatFile.clear();
  // Blanks instead of an empty text, to show that the path is trimmed before it is tested.
  TheMainFrame().ShowScenarioPath("  ");
  PlotClick();
  EXPECT_TRUE(responder_->Shown().empty());
  EXPECT_TRUE(shared().strCurrentDatFile.empty());
}

TEST_F(PlotCommandTest, ALevelRunWithoutADefaultOpensNoWindowAndSaysNothing) {
  folder_.Write("approach.pts", OneTrace());
  // For this run type SetScales leaves its flag at 0. The point file exists, so the missing-file
  // message has no cause either, and nothing is shown.
  shared().udtRunSettings.bytRunType = 2;
  PlotClick();
  EXPECT_TRUE(responder_->Shown().empty());
}

TEST_F(PlotCommandTest, PlotTitlesRefreshesTheScalesAndOpensTheDialogWithoutAPlot) {
  // Set to 1 so that the reset to 0 by the command can be seen.
  PlanFrame().udtPlanView.bytOutlinesLoaded = 1;
  EXPECT_EQ(testing::MainMenuEntry(*main_, {"Parameters", "Plot Titles / Parameters"})->shortcut(),
            QKeySequence(Qt::Key_F2));
  responder_->Then({"frmPlotParams", "", {}, ""});
  testing::MainMenuEntry(*main_, {"Parameters", "Plot Titles / Parameters"})->trigger();
  EXPECT_EQ(panel_reads_, 1);
  EXPECT_EQ(PlanFrame().udtPlanView.bytOutlinesLoaded, 0);
  EXPECT_EQ(shared().udtPlotSettings.strPlotTitle1.Trimmed(), "Localizer Low Approach");
  ASSERT_EQ(responder_->Shown().size(), 1u);
  // The dialog already holds the title that SetScales writes, which shows that the scales were set
  // before it opened.
  EXPECT_EQ(responder_->Shown()[0].texts.at("txtInData(0)"), "Localizer Low Approach");
}

TEST_F(PlotCommandTest, ShowingThePlotAfterARunWaitsForItsScales) {
  shared().strPtsFile = folder_.Write("approach.pts", OneTrace());
  // The first call runs with a type that gets no scales and must open nothing; the second, with
  // type 1 and the update flag set, must open the plot.
  shared().udtRunSettings.bytRunType = 2;
  TheApproachPlot().Run(*main_, PlotStep::ShowPlotWindow);
  EXPECT_TRUE(responder_->Shown().empty());
  shared().udtRunSettings.bytRunType = 1;
  shared().udtRunSettings.bytScaleUpdate = 1;
  TheApproachPlot().Run(*main_, PlotStep::ShowPlotWindow);
  EXPECT_EQ(ShownWindows(), std::vector<std::string>{"frmOutput"});
}

TEST_F(PlotCommandTest, AFailedRunClosesOnlyAPlotWhoseFileItRemoved) {
  shared().strPtsFile = folder_.Write("approach.pts", OneTrace());
  shared().udtRunSettings.bytRunType = 1;
  shared().udtRunSettings.bytScaleUpdate = 1;
  TheApproachPlot().Run(*main_, PlotStep::ShowPlotWindow);
  // Looks for a visible plot, since a closed one may still exist until its deletion is carried
  // out.
  const auto shown_plot = [] {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (qobject_cast<frmOutput*>(widget) != nullptr && widget->isVisible())
        return true;
    return false;
  };
  // An assertion, because without an open plot the last check of this test would pass for no
  // reason.
  ASSERT_TRUE(shown_plot());
  // A run that failed before it reached the plot points: the file and its picture stand.
  TheApproachPlot().Run(*main_, PlotStep::CloseStalePlot);
  EXPECT_TRUE(shown_plot());
  // Once the run has removed the file, the picture is no longer the scenario's result.
  std::filesystem::remove(shared().strPtsFile);
  TheApproachPlot().Run(*main_, PlotStep::CloseStalePlot);
  // strPtsFile still names the removed file, so it is the lookup on the disk that closes the plot.
  EXPECT_FALSE(shown_plot());
}

} // namespace
} // namespace tessaly
