/*
 * Runs the plot window's menu entries and shortcut keys on a real window and checks what they
 * leave in the shared settings, the trace model and the dialogs that come up. The fixture writes a
 * two-trace plot file and points the shared paths at it, and a test then calls Open, because
 * window_ is null until then. Answers for dialogs are queued on responder_ before the action that
 * raises them. A marked pixel tells whether the plot was redrawn in between.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QToolBar>

#include "panel/panel_link.h"
#include "platform/picture_box.h"
#include "plots/frmOutput.h"
#include "plots/plot_test_files.h"
#include "services/frmToolTip.h"
#include "services/window_test_support.h"
#include "shell/main_window_test_support.h"

namespace tessaly {
namespace {

using testing::IlsPlotFile;
using testing::ScratchFolder;

// Each row holds the x value first and then one value per trace, so the traces are flat at 10 and
// 20 uA, and point_count has to agree with the three rows pushed below.
std::string TwoTraces() {
  IlsPlotFile file;
  file.point_count = 3;
  for (int trace = 1; trace <= 2; ++trace) {
    file.parameter_lines.push_back("Tr " + std::to_string(trace) +
                                   " CDI CRS:     4.00    0.040      0.0");
    file.trace_units.push_back("(uA)");
  }
  for (const char* x : {"0.0", "500.0", "1000.0"})
    file.rows.push_back({x, "10.0", "20.0"});
  return file.Text();
}

class PlotMenusTest : public testing::WindowTest {
protected:
  PlotMenusTest() {
    testing::SetUpIlsApproach(shared(), 2);
    PlotSettings& plot = shared().udtPlotSettings;
    plot.bytPlotKind = 1;
    plot.bytScaleModeY1 = 1;
    // Both flat traces, at 10 and 20, lie between these limits.
    plot.dblYTop[1] = 0;
    plot.dblYBottom[1] = 40;
    pts_ = folder_.Write("case_7.PTS", TwoTraces());
    shared().strPtsFile = pts_;
    // Cutting four characters takes off ".PTS", so case_7.PTS is paired with case_7.dat.
    shared().strCurrentDatFile = pts_.substr(0, pts_.size() - 4) + ".dat";
  }
  // The QPointers read null once their objects are gone, so a window that a test has already
  // closed, or a main window that was not made, is deleted here without effect.
  ~PlotMenusTest() override {
    delete window_;
    delete main_;
  }
  frmOutput& Open(bool with_main = false) {
    // release() hands the main window over to the fixture, whose destructor deletes it. Without it
    // main_ stays null and the plot window opens on its own.
    if (with_main)
      main_ = testing::MakeMainWindow(folder_.Path()).release();
    window_ = new frmOutput(main_);
    window_->resize(640, 480);
    window_->show();
    QApplication::processEvents();
    return *window_;
  }
  // WorldX and WorldY turn pixel 5 into plot units, so that PSet lands on the device pixel that
  // PixelMarked reads back.
  void MarkPixel() { window_->picPlot->PSet(window_->WorldX(5), window_->WorldY(5), 0x123456); }
  // Picture colours are &HBBGGRR while QImage gives RRGGBB: 0x123456 has blue 12, green 34 and red
  // 56 and therefore reads back as 0x563412. The mask drops the alpha byte.
  bool PixelMarked() { return (window_->picPlot->Image().pixel(5, 5) & 0xFFFFFFu) == 0x563412u; }

  ScratchFolder folder_;
  std::string pts_;
  QPointer<QMainWindow> main_;
  QPointer<frmOutput> window_;
};

TEST_F(PlotMenusTest, AnalysisChoices) {
  Open(true);
  RunSettings& run = shared().udtRunSettings;
  window_->mnuCategory[1]->trigger();
  EXPECT_EQ(run.bytAnalysisCat, 1);
  EXPECT_EQ(shared().udtPlotSettings.bytPlotTolerance, 1);
  EXPECT_TRUE(window_->mnuCategory[1]->isChecked());

  // A nonzero mode is planted so that the second trigger has something to reset: choosing the
  // checked entry again must clear it and keep the tick, yet leave the picture alone.
  window_->plot.bytSigStrMode = 1;
  MarkPixel();
  window_->mnuCategory[1]->trigger();
  EXPECT_TRUE(PixelMarked()) << "the checked entry again does not redraw";
  EXPECT_TRUE(window_->mnuCategory[1]->isChecked());
  EXPECT_EQ(window_->plot.bytSigStrMode, 0);

  ThePanel().ShowOffsetLabel(true); // an offset localizer
  window_->mnuCategory[2]->trigger();
  EXPECT_EQ(run.bytAnalysisCat, 1) << "an LDA has no Category II";
  // The refused entry must not keep the tick that triggering a checkable action can give it.
  EXPECT_FALSE(window_->mnuCategory[2]->isChecked());

  run.bytRunType = 1;
  window_->mnuArrayTolerance[1]->trigger();
  EXPECT_EQ(run.bytAnalysisCat, 1) << "array tolerances need an orbit";
  EXPECT_FALSE(window_->mnuArrayTolerance[1]->isChecked());
  run.bytRunType = 3;
  window_->mnuArrayTolerance[1]->trigger();
  EXPECT_EQ(run.bytAnalysisCat, 6);
  EXPECT_TRUE(window_->mnuArrayTolerance[1]->isChecked());
  EXPECT_FALSE(window_->mnuCategory[1]->isChecked());
}

TEST_F(PlotMenusTest, MaxSignalLevel) {
  Open();
  PlotSettings& plot = shared().udtPlotSettings;
  // With no output chosen for trace 1 the command has nothing to compare, so it must explain
  // itself in a message and leave the mode at 0.
  plot.bytTraceOutput[1] = 0;
  responder_->Then({"frmMessage", "", {}, ""});
  window_->mnuMaxSignal->trigger();
  ASSERT_EQ(responder_->Shown().size(), 1u);
  EXPECT_EQ(responder_->Shown()[0].texts.at("lblmessage(1)"), "Please Select a Signal Strength");
  EXPECT_EQ(responder_->Shown()[0].texts.at("lblmessage(2)"), "Parameter into Trace 1");
  EXPECT_EQ(window_->plot.bytSigStrMode, 0);

  // Now both traces carry a signal. Compare code slot 0 belongs to trace 1 and slot 1 to trace 2,
  // and no answer is queued because no message is due.
  plot.bytTraceOutput[1] = 4;
  plot.bytTraceSignal[1] = 0; // course SBO
  plot.bytTraceOutput[2] = 3;
  plot.bytTraceSignal[2] = 1; // clearance CSB
  window_->mnuMaxSignal->trigger();
  EXPECT_EQ(window_->plot.bytCompareCodes[0], 2);
  EXPECT_EQ(window_->plot.bytCompareCodes[1], 3);
  EXPECT_EQ(window_->plot.bytSigStrMode, 1);
}

TEST_F(PlotMenusTest, TagLabelKeepsItsFractionWhenZoomed) {
  Open();
  PlotTraceModel& model = window_->model;
  const float left = model.sngWindowLeft(), width = model.sngWindowRight() - left;
  const float bottom = model.sngWindowBottom(), height = model.sngWindowTop() - bottom;
  // The band's last point serves as the cursor position here: a quarter of the width from the left
  // and three quarters of the height from the bottom, which must be stored as 0.25 and 0.75.
  window_->udtBand.sngLastX = left + 0.25f * width;
  window_->udtBand.sngLastY = bottom + 0.75f * height;
  // Menu entries count from 0 and traces from 1, so entry 1 places the label of trace 2.
  window_->mnuTagLabelTrace[1]->trigger();
  EXPECT_FLOAT_EQ(model.udtTraces[2].sngTagLabelX, 0.25f);
  EXPECT_FLOAT_EQ(model.udtTraces[2].sngTagLabelY, 0.75f);
  window_->mnuZoomIn_Click();
  // Shows that the zoom did move the window, without which the unchanged fraction below would
  // prove nothing.
  EXPECT_NE(model.sngWindowLeft(), left);
  EXPECT_FLOAT_EQ(model.udtTraces[2].sngTagLabelX, 0.25f);
  const float before = model.udtTraces[4].sngTagLabelX;
  window_->mnuTagLabelTrace[3]->trigger();
  EXPECT_EQ(model.udtTraces[4].sngTagLabelX, before) << "the plot has two traces";
}

TEST_F(PlotMenusTest, IterationCasePopUp) {
  Open();
  window_->strListDelimiter = ",";
  // The pop-up is looked up among the application's top-level windows, and a hidden one counts as
  // none.
  const auto popup = [] {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* tip = qobject_cast<frmToolTip*>(window); tip != nullptr && tip->isVisible())
        return tip;
    return static_cast<frmToolTip*>(nullptr);
  };
  shared().strItlFile = folder_.Write(
      "study.itl", "header\r\n\"/elsewhere/case_1.pts\",0,1,2,3,\"A\",\"\",0,0,0,0,\"E1\",0,0\r\n");
  testing::PressKey(window_->picPlot, Qt::Key_F4);
  EXPECT_EQ(popup(), nullptr) << "no line for the shown plot";

  // This line names the shown plot, so its fields fill the pop-up; the field P12 comes out as the
  // caption "Pair:" and the number 12.
  shared().strItlFile =
      folder_.Write("study.itl", "header\r\n\"" + pts_ +
                                     "\",0,1,2,3,\"LOC_CE\",\"Hangar\",4,5,6,7,\"P12\",0.5,9\r\n");
  testing::PressKey(window_->picPlot, Qt::Key_F4);
  frmToolTip* tip = popup();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->lblOut[0]->text().toStdString(), "LOC_CE");
  EXPECT_EQ(tip->lblElementPair->text().toStdString(), "Pair:");
  EXPECT_EQ(tip->lblOut[4]->text().toStdString(), "12");
  EXPECT_EQ(tip->lblOut[7]->text().toStdString(), "Hangar");
  const QRect frame = window_->frameGeometry();
  // One pixel of slack covers the halves lost when an odd width is centred on whole pixels.
  EXPECT_NEAR(tip->x() + tip->width() / 2.0, frame.left() + frame.width() / 2.0, 1);
  tip->close();
}

TEST_F(PlotMenusTest, WithoutAListF4AsksForOneAndCtrlOOpensAPlotFile) {
  Open();
  const std::string list = folder_.Write("study.itl", "header\r\n");
  // The two answers are used in this order: the notice that no list is chosen, then the file
  // dialog that supplies one.
  responder_->Then({"frmMessage", "", {}, "cmdOKMid"})
      .Then({"FileDialog", "", {{"FileName", list}}, "OK"});
  testing::PressKey(window_->picPlot, Qt::Key_F4);
  ASSERT_EQ(responder_->Shown().size(), 2u);
  EXPECT_EQ(responder_->Shown()[0].texts.at("lblmessage(1)"), "No ITL File Selected..");
  EXPECT_EQ(shared().strItlFile, list);

  const std::string other = folder_.Write("other.PTS", TwoTraces());
  responder_->Then({"FileDialog", "", {{"FileName", other}}, "OK"});
  testing::PressKey(window_->picPlot, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(window_->model.strShownFile, other);
  EXPECT_TRUE(responder_->Problems().empty());
}

TEST_F(PlotMenusTest, RemoveBiasSwitchesTheFlagAndATacanReloadUsesTheVorReader) {
  Open();
  const uint8_t flags = shared().udtPlotSettings.bytPlotFlags;
  window_->mnuRemoveBias->trigger();
  // Comparing with the old flags XOR 2 holds whether the bit was on or off at the start, and also
  // shows that no other bit changed.
  EXPECT_EQ(shared().udtPlotSettings.bytPlotFlags, flags ^ 2);

  shared().udtScenario.NavaidType = kNavaidTacan;
  shared().strPtsFile = "testdata/plot_vor_orbit.PTS";
  shared().strCurrentDatFile = "testdata/plot_vor_orbit.dat";
  // Cleared first, so that the 1 expected below can come from nothing but the reload.
  window_->model.bytFirstSegmentType = 0;
  window_->ReloadPlotFile();
  EXPECT_EQ(window_->model.bytFirstSegmentType, 1) << "only the VOR reader knows segments";
}

TEST_F(PlotMenusTest, PlotTitlesOpensTheDialogOnTheAnalysisShown) {
  Open();
  // Set behind the window's back after it opened: the command itself has to bring both the
  // dialog's title text and the menu tick up to date.
  shared().udtRunSettings.bytAnalysisCat = 2;
  responder_->Then({"frmPlotParams", "", {}, ""});
  window_->mnuPlotTitles->trigger();
  ASSERT_EQ(responder_->Shown().size(), 1u);
  EXPECT_EQ(responder_->Shown()[0].texts.at("txtInData(6)"), "Cat. II");
  EXPECT_TRUE(window_->mnuCategory[2]->isChecked());
  EXPECT_EQ(window_->mnuPlotTitles->shortcut(), QKeySequence(Qt::Key_F2));
  EXPECT_EQ(window_->mnuRemoveBias->shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_FALSE(window_->mnuIterationParams->isVisible());
}

TEST_F(PlotMenusTest, ExitAndToolbar) {
  Open();
  const int top = window_->picPlot->y();
  window_->mnuToolbar->trigger();
  EXPECT_TRUE(window_->Toolbar1->isVisible());
  window_->mnuToolbar->trigger();
  EXPECT_FALSE(window_->Toolbar1->isVisible());
  // Showing the toolbar and hiding it again must bring the picture back to its old place.
  EXPECT_EQ(window_->picPlot->y(), top);
  window_->mnuExit->trigger();
  QApplication::processEvents();
  // The QPointer turns null when its object is destroyed, so this demands that Exit deletes the
  // window rather than hiding it.
  EXPECT_FALSE(window_);
}

} // namespace
} // namespace tessaly
