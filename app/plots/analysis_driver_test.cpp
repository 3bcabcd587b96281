/*
 * Opens real plot windows on generated approach and orbit files, types category keys at them and
 * checks what comes out: the panel's captions, the block's pixels, the clipboard text and the
 * files written. The fixture fills the shared scenario, run and plot settings, which outlive one
 * window, so a test changes them first and then calls Open, which builds a fresh window on them.
 * Type then runs the analysis, and Caption and FilledPixels read its outcome. Tests that loop over
 * cases put the category back to 0 before each Open, because a key for the category already shown
 * counts as a further step of detail.
 */
#include "plots/analysis_driver.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "common/platform_hooks.h"
#include "common/text_lines.h"
#include "platform/message_box.h"
#include "platform/picture_box.h"
#include "plots/frmOutput.h"
#include "plots/plot_test_files.h"
#include "plots/results_panel.h"
#include "services/window_test_support.h"

namespace tessaly {
namespace {

using testing::IlsPlotFile;
using testing::ScratchFolder;

// Colour only, with no alpha bits, so a pixel has to lose its alpha byte before it is compared
// with this.
constexpr QRgb kBlockFill = 0xEEEEEE;

// An approach from 40000 ft to the threshold, every `step_ft`, with the deviation `ua_at` a
// distance in feet. With `ua_per_ddm` the column is in DDM: each value as the microampere file
// holds it, divided by the navaid's microamperes per DDM.
std::string ApproachFileOf(const std::function<double(int)>& ua_at, int step_ft,
                           double ua_per_ddm = 0) {
  IlsPlotFile file;
  file.parameter_lines.push_back("Tr 1 CDI CRS:     4.00    0.040      0.0");
  file.trace_units.push_back(ua_per_ddm == 0 ? "(uA)" : "(ddm)");
  // Both ends are included when the step divides 40000: a step of 250 gives 161 rows, one of 50
  // gives 801.
  for (int x = 40000; x >= 0; x -= step_ft) { // in flight order
    char value[32];
    std::snprintf(value, sizeof value, "%.3f", ua_at(x));
    // The division starts from the text already rounded to three decimals, not from the function's
    // own value. Both files thus describe one field, and ten significant digits keep the
    // conversion from adding a visible difference.
    if (ua_per_ddm != 0)
      std::snprintf(value, sizeof value, "%.10g", std::stod(value) / ua_per_ddm);
    file.rows.push_back({std::to_string(x) + ".0", value});
  }
  // Taken from the rows just added, so the count in the file agrees with its body for whatever
  // step is used.
  file.point_count = static_cast<int>(file.rows.size());
  return file.Text();
}

// The approach with a bend of the course of `bend_ua`.
std::string ApproachFile(int step_ft = 250, double bend_ua = 3) {
  // The offset of a third keeps the mean off zero: with 3 the values swing between -2 and 4. A
  // bend of 0 gives a flat trace at 0.
  return ApproachFileOf([bend_ua](int x) { return bend_ua * std::sin(x / 2500.0) + bend_ua / 3; },
                        step_ft);
}

// A bent approach with a sharp kink in each of the first two zones, so that no two points
// are near rivals for a zone's worst.
std::string KinkedApproachFile(double ua_per_ddm) {
  // The smooth part never exceeds 8. At 36000 ft it is about 7.8 and at 20000 ft about 7.9, so the
  // added 4 lifts those two points to about 11.8 and 11.9, well clear of their neighbours. Both
  // distances must fall on the 50 ft step used below, or the kinks would vanish from the file.
  const auto ua_at = [](int x) {
    return 6 * std::sin(x / 2500.0) + 2 + (x == 36000 || x == 20000 ? 4 : 0);
  };
  return ApproachFileOf(ua_at, 50, ua_per_ddm);
}

class AnalysisDriverTest : public testing::WindowTest {
protected:
  // Starts each test as a localizer-style approach on trace 1 with a window of -20 to 20, and
  // leaves a default approach file ready for Open. Tests overwrite just the settings they are
  // about.
  AnalysisDriverTest() {
    platform::InstallPlatformHooks();
    // Saved after the hooks are installed, so that the destructor puts back the installed writer.
    // The replacement captures this fixture and must not outlive it.
    saved_clipboard_ = Platform().WriteClipboardText;
    Platform().WriteClipboardText = [this](const std::string& text) { clipboard_ = text; };
    testing::SetUpIlsApproach(shared(), 1);
    shared().udtScenario.IlsPointCDistance = 1000;
    shared().udtScenario.RunwayLength = 10000;
    PlotSettings& plot = shared().udtPlotSettings;
    plot.bytPlotKind = 1;
    plot.bytScaleModeY1 = 1;
    plot.dblYTop[1] = 20;
    plot.dblYBottom[1] = -20;
    plot.dblTraceCrsWidth[1] = 0.7;
    plot.bytCurTrace = 1;
    pts_ = folder_.Write("approach.pts", ApproachFile());
  }
  // The window goes before the panel, and both go before the clipboard hook is restored, so
  // anything they copy while closing still lands in the fixture's string. Either pointer may be
  // null here, which delete accepts.
  ~AnalysisDriverTest() override {
    delete window_;
    delete LoadedResultsPanel();
    Platform().WriteClipboardText = saved_clipboard_;
  }

  // Replaces the current window with one built on the shared settings as they stand now. Without
  // an argument the scenario name is the plot file's with its last four characters swapped, so
  // "approach.pts" goes with "approach.dat".
  void Open(const std::string& dat_file = "") {
    delete window_;
    // Both paths are in place before the constructor runs, so the new window finds this test's
    // files and not those of the window before.
    shared().strPtsFile = pts_;
    shared().strCurrentDatFile =
        dat_file.empty() ? pts_.substr(0, pts_.size() - 4) + ".dat" : dat_file;
    window_ = new frmOutput();
    window_->resize(640, 400);
    window_->show();
    // Lets the show and paint events through, so that the picture exists before a test types keys
    // or counts pixels.
    QApplication::processEvents();
  }
  // The category keys as the user types them; a key of the category shown steps the detail.
  void Type(const QString& keys) { testing::TypeText(window_->cmdForward, keys); }
  std::string Caption(const char* label) { return ResultsPanel().Caption(label); }
  // Measures how much of the result block is on the plot by counting pixels of exactly its fill
  // colour. Text and blended edges inside the block don't count, which is why the tests ask for a
  // minimum such as 200 and not an exact area.
  int FilledPixels() {
    const QImage& image = window_->picPlot->Image();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        count += (image.pixel(x, y) & 0xFFFFFFu) == kBlockFill ? 1 : 0;
    return count;
  }

  ScratchFolder folder_;
  std::string pts_;
  QPointer<frmOutput> window_;
  std::string clipboard_ = "untouched";
  std::function<void(const std::string&)> saved_clipboard_;
};

// Walks one approach through the category rules for zones 4 and 5. The expected flags follow the
// branches of WriteApproachTexts: below category II it stops after zone 3, II writes zone 4, III
// writes both.
TEST_F(AnalysisDriverTest, LocalizerZoneTextsFollowTheCategoryKeys) {
  struct Case {
    const char* name;
    const char* key;
    bool icao;
    bool zone4_written, zone5_written;
    const char* zone5; // when not written by a zone text
  };
  const Case cases[] = {
      {"category I leaves zones 4 and 5", "1", false, false, false, ""},
      {"category III shows zone 5", "3", false, true, true, ""},
      {"category II puts n/a in zone 5", "2", false, true, false, "n/a"},
      {"ICAO category II writes neither", "2", true, false, false, "n/a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // 128 is the bit that IcaoTolerances tests; 0 leaves the other tolerances in force.
    shared().udtIterSettings.bytAnalysisOptions = c.icao ? 128 : 0;
    // The last two cases both type "2". Without this reset the second one would be taken as a
    // repeat of the category shown and would step the detail.
    shared().udtRunSettings.bytAnalysisCat = 0;
    Open();
    Type(c.key);
    // Has to come before the first Caption call, because ResultsPanel() supplies a panel even when
    // none is loaded and would hide that the key had opened none.
    ASSERT_NE(LoadedResultsPanel(), nullptr);
    EXPECT_EQ(ResultsPanel().windowTitle(), "Analysis Results");
    EXPECT_NE(Caption("lblZone1"), "");
    EXPECT_NE(Caption("lblZone2").find("uA("), std::string::npos);
    EXPECT_NE(Caption("lblAngle").find("uA"), std::string::npos);
    // "uA(" is the joint between deviation and percentage in ZoneText, so it tells a written zone
    // from both an empty label and "n/a".
    const bool zone4_text = Caption("lblZone4").find("uA(") != std::string::npos;
    const bool zone5_text = Caption("lblZone5").find("uA(") != std::string::npos;
    EXPECT_EQ(zone4_text, c.zone4_written);
    EXPECT_EQ(zone5_text, c.zone5_written);
    if (!c.zone5_written) {
      EXPECT_EQ(Caption("lblZone5"), c.zone5);
    }
    // Under the ICAO option the 95 % rule gives no verdict. Otherwise either verdict will do, as
    // this test is about which texts appear and not about the figures.
    if (c.icao) {
      EXPECT_EQ(Caption("lbl95"), "NA");
    } else {
      EXPECT_TRUE(Caption("lbl95") == "Pass" || Caption("lbl95") == "Fail") << Caption("lbl95");
    }
    // Just one code, 0, maps to "ft", so this pins the unit that the next check looks for in the
    // zone text.
    EXPECT_EQ(AnalysisUnitText(shared().udtPlotSettings.bytXUnits), "ft");
    EXPECT_NE(Caption("lblZone2").find("ft"), std::string::npos);
  }
}

TEST_F(AnalysisDriverTest, GlideSlopeShowsNoVerdictAndThePathAngle) {
  shared().udtScenario.NavaidType = 1;
  shared().udtScenario.CourseArrayX = -1000;
  shared().udtScenario.GlidePathAngleDeg = 3;
  // A flat trace at 0 uA. For an alignment of 0 the angle formula, alignment / 150 * 0.7 + 3,
  // gives 3.00 degrees.
  pts_ = folder_.Write("approach.pts", ApproachFile(50, 0));
  Open();
  Type("1");
  EXPECT_EQ(Caption("lbl95"), "NA");
  EXPECT_EQ(Caption("lblZone4"), "n/a");
  EXPECT_EQ(Caption("lblZone5"), "n/a");
  const std::string angle = Caption("lblAngle");
  // The degree sign followed by a bracket marks the form with a path angle, such as
  // "3.00\xB0(0.0uA)"; a localizer's label holds the microamperes alone.
  EXPECT_NE(angle.find("\xB0("), std::string::npos) << angle;
  EXPECT_EQ(angle.substr(angle.size() - 3), "uA)");
}

// The plot as the screen shows it once the window flushed: picPlot's part of the window.
QImage FlushedPlot(frmOutput& window) {
  // Forces the paint and then lets the platform deliver it; a grab made earlier could still hold
  // the previous picture.
  window.repaint();
  QApplication::processEvents();
  // One fixed pixel format for each grab, so that two pictures can be compared value by value.
  const QImage shown =
      window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
  // The grab covers the whole window, so picPlot's corner is needed in window coordinates to cut
  // its part out.
  const QPoint at = window.picPlot->mapTo(&window, QPoint(0, 0));
  return shown.copy(QRect(at, window.picPlot->size()));
}

// The smallest rectangle holding every pixel in which two pictures of one size differ.
QRect DifferingPixels(const QImage& a, const QImage& b) {
  QRect differ;
  for (int y = 0; y < std::min(a.height(), b.height()); ++y)
    for (int x = 0; x < std::min(a.width(), b.width()); ++x)
      if (a.pixel(x, y) != b.pixel(x, y))
        differ |= QRect(x, y, 1, 1);
  return differ;
}

// The same field in microamperes and in DDM: the DDM plot is judged as the microamperes it
// stands for, so every verdict and figure of the results panel is the same, and the zone
// marks and the result block stand at the same places over the trace.
TEST_F(AnalysisDriverTest, ADdmTraceGivesTheVerdictsAndFiguresOfTheSameFieldInMicroamperes) {
  struct Case {
    const char* name;
    uint8_t navaid, output;
    double ua_per_ddm;
  };
  // The factor is 150 uA over the navaid's DDM at that deflection. For the localizer it is about
  // 967.7 uA per DDM, so the 20 uA edge of the window becomes about 0.0207 DDM.
  const Case cases[] = {
      {"localizer", 0, 0, 150 / 0.155},
      {"glide slope, normalised difference", 1, 0, 150 / 0.175},
      {"glide slope, plain difference", 1, 1, 150 / 0.0875},
  };
  const char* captions[] = {"lblZone1", "lblZone2", "lblZone3", "lblZone4",   "lblZone5",
                            "lbl95",    "lblAngle", "lblRDH",   "lblARDH",    "lblAveAng",
                            "lblTCH",   "lblBFSL",  "lblWidth", "lblSymmetry"};
  PlotSettings& plot = shared().udtPlotSettings;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shared().udtScenario.NavaidType = c.navaid;
    // These values stay set for the cases after it. The localizer comes first and so runs without
    // them.
    if (c.navaid == 1) {
      shared().udtScenario.CourseArrayX = -1000;
      shared().udtScenario.GlidePathAngleDeg = 3;
    }
    plot.bytTraceOutput[1] = c.output;
    struct Shown {
      std::vector<std::string> captions;
      AnalysisResult result;
      QImage screen;
    };
    std::vector<Shown> shown;
    // The microampere run comes first, which makes shown[0] the reference and shown[1] the DDM run
    // in the checks below.
    for (const double per_unit : {1.0, c.ua_per_ddm}) {
      shared().udtRunSettings.bytAnalysisCat = 0;
      // The Y window shrinks by the same factor as the data, so the trace covers the same pixels
      // in both runs and the pictures can be compared.
      plot.dblYTop[1] = 20 / per_unit;
      plot.dblYBottom[1] = -20 / per_unit;
      plot.dblYInc[1] = -4 / per_unit;
      // A factor of 0 is what marks a microampere file. Passing 1 would leave the values alone but
      // label the column "(ddm)".
      pts_ = folder_.Write("approach.pts", KinkedApproachFile(per_unit == 1 ? 0 : per_unit));
      Open();
      Type("3");
      QApplication::processEvents();
      Shown now;
      for (const char* caption : captions)
        now.captions.push_back(Caption(caption));
      // With the alignment bias taken out of the drawn trace, the panel still shows the
      // alignment of the trace as read.
      window_->mnuRemoveBias->trigger();
      QApplication::processEvents();
      // Appended as a fifteenth caption, so the comparison of the lists also covers the alignment
      // shown while the bias is removed.
      now.captions.push_back(Caption("lblAngle"));
      // The second trigger turns the removal off again, so the result and the screen below are
      // taken from the trace as read.
      window_->mnuRemoveBias->trigger();
      QApplication::processEvents();
      // Copied out, since the next pass of the loop analyses into the same shared record.
      now.result = shared().udtAnalysisResult;
      now.screen = FlushedPlot(*window_);
      shown.push_back(now);
      // The plot keeps its own unit once judged.
      EXPECT_DOUBLE_EQ(plot.dblYTop[1], 20 / per_unit);
      EXPECT_DOUBLE_EQ(plot.dblYBottom[1], -20 / per_unit);
      // The model's sngWindowBottom carries the value of dblYTop, so it is held against the
      // positive edge. That value is narrowed to float first to match the precision compared.
      EXPECT_FLOAT_EQ(window_->model.sngWindowBottom(), static_cast<float>(20 / per_unit));
    }
    EXPECT_EQ(shown[1].captions, shown[0].captions);
    // Two runs that wrote nothing would also compare equal; this rules that out.
    EXPECT_NE(shown[0].captions[0], "");
    // A small tolerance is needed because the DDM figures pass through ten-digit text and a
    // conversion back before they are held as floats.
    EXPECT_NEAR(shown[1].result.sngZone2Dev, shown[0].result.sngZone2Dev, 1e-3);
    EXPECT_NEAR(shown[1].result.sngAlignment, shown[0].result.sngAlignment, 1e-3);
    EXPECT_EQ(shown[1].result.bytPass95, shown[0].result.bytPass95);
    // Only the Y axis's numbers and title in the left margin tell the two apart.
    const QRect differ = DifferingPixels(shown[0].screen, shown[1].screen);
    // Some difference is required: identical pictures would mean that the axis had not changed its
    // unit. The next check keeps it within the left eighth of the plot.
    EXPECT_FALSE(differ.isEmpty());
    EXPECT_LT(differ.right(), shown[0].screen.width() / 8)
        << differ.x() << "," << differ.y() << " " << differ.width() << "x" << differ.height();
  }
}

TEST_F(AnalysisDriverTest, ResultBlockAppearsAtFullDetailOnly) {
  Open();
  Type("1"); // category I, full detail
  const int with_block = FilledPixels();
  EXPECT_GT(with_block, 200);
  Type("1"); // the same key again: nothing drawn
  EXPECT_EQ(FilledPixels(), 0);
  shared().udtScenario.NavaidType = 1;
  shared().udtRunSettings.bytRunType = 4; // glide slope of a user-defined flight: no block
  // The second press of "1" above left the plot bare, so two more are needed to climb back to full
  // detail.
  Type("11");
  // Confirms full detail first, so that the empty count below is due to the kind of flight and not
  // to a lower level of detail.
  EXPECT_EQ(window_->bytAnalysisDetail, 2);
  EXPECT_EQ(FilledPixels(), 0);
}

// With 40000 on the left and 0 on the right, a width taken as right minus left is negative. The
// block must still cover a real area.
TEST_F(AnalysisDriverTest, AReversedXAxisStillDrawsTheBlock) {
  shared().udtPlotSettings.bytScaleModeX = 1;
  shared().udtPlotSettings.dblXLeft = 40000;
  shared().udtPlotSettings.dblXRight = 0;
  Open();
  Type("3");
  EXPECT_GT(FilledPixels(), 200);
}

TEST_F(AnalysisDriverTest, FlipComparisonDrawsTheStatisticsBlockAndCopiesTheNumbers) {
  shared().udtPlotSettings.strLegend[2] = "Flipped";
  // SumFileOf looks for the sums beside the scenario, under its base name with ".pts".
  // "approach_Sum.dat" therefore leads to this file, while the plot itself still reads
  // approach.pts.
  folder_.Write("approach_Sum.pts", testing::TestDataBytes("analysis_sum_run.pts"));
  const std::string dat = (folder_.Path() / "approach_Sum.dat").string();
  Open(dat);
  Type("1");
  // The order is mean, standard deviation, largest magnitude, separated by tabs.
  EXPECT_EQ(clipboard_, "1.25\t0.5\t2.0");
  // The flip comparison takes the place of the approach verdicts, so these labels must stay empty.
  EXPECT_EQ(Caption("lbl95"), "");
  EXPECT_EQ(Caption("lblZone2"), "");
  EXPECT_GT(FilledPixels(), 100);

  // Puts the marker text back, so that a missing copy can be told from the numbers copied above.
  clipboard_ = "untouched";
  shared().udtScenario.NavaidType = 1;
  Open(dat);
  Type("1");
  EXPECT_EQ(clipboard_, "untouched");
  EXPECT_EQ(FilledPixels(), 0);
}

TEST_F(AnalysisDriverTest, AnUnreadableSumFileShowsTheMessageAndMarksTheNumbers) {
  shared().udtPlotSettings.strLegend[2] = "Flipped";
  std::vector<std::string> messages;
  const auto saved = Platform().ShowMessageBox;
  Platform().ShowMessageBox = [&](const std::string& text, const std::string&, MessageBoxIcon) {
    messages.push_back(text);
  };
  Open((folder_.Path() / "missing_Sum.dat").string());
  Type("1");
  Platform().ShowMessageBox = saved;
  // Comparing the whole list proves that the message came up exactly once.
  EXPECT_EQ(messages, std::vector<std::string>{kSumFileError});
  // Each of the three figures is kUnreadableSum, 99999, and the clipboard pattern always prints
  // one decimal.
  EXPECT_EQ(clipboard_, "99999.0\t99999.0\t99999.0");
}

TEST_F(AnalysisDriverTest, PanelLayoutsByNavaidAndFlightType) {
  struct Case {
    const char* name;
    uint8_t navaid, category, flight;
    bool radial, orbit, quadrants;
  };
  // Between them the cases show the radial frame alone, the radial and orbit frames together, and
  // neither. The quadrant frame stays hidden in all four.
  const Case cases[] = {
      {"VOR radial", 2, 1, 1, true, false, false},
      {"VOR orbit", 2, 1, 0, true, true, false},
      {"ILS array tolerance, orbit", 0, 5, 0, true, true, false},
      {"ILS approach", 0, 1, 0, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removing the old panel makes ResultsPanel() build a new one, and the settings are changed
    // before that call so that the layout follows this case.
    delete LoadedResultsPanel();
    shared().udtScenario.NavaidType = c.navaid;
    shared().udtRunSettings.bytAnalysisCat = c.category;
    shared().udtPlotSettings.bytVorFlightType = c.flight;
    frmResults& panel = ResultsPanel();
    panel.show();
    EXPECT_EQ(panel.fraRadResult->isVisible(), c.radial);
    EXPECT_EQ(panel.fraOrbitResults->isVisible(), c.orbit);
    EXPECT_EQ(panel.frmVOR->isVisible(), c.quadrants);
    EXPECT_EQ(panel.fraResults->title(), "Results");
    // Gives the clearing something to remove; on a fresh panel an empty label would prove nothing.
    panel.SetCaption("lblZone1", "x");
    panel.ClearResults();
    EXPECT_EQ(panel.Caption("lblZone1"), "");
    // The radial and orbit labels are not in ClearedResultLabels, so they keep their starting
    // text.
    EXPECT_EQ(panel.Caption("lblRadialAlign"), "(none)");
    EXPECT_EQ(panel.Caption("lblOrbitBend"), "(none)");
  }
  // The panel of the last case, the ILS approach, is still loaded, and these wordings belong to
  // its layout.
  EXPECT_EQ(ResultsPanel().lblResults[25]->text(), "Zone1:");
  EXPECT_EQ(ResultsPanel().lblResults[26]->text(), "95%:");
  EXPECT_FALSE(ResultsPanel().Label("lblAlign")->isVisible());

  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&ResultsPanel(), &escape);
  // Escape closes the panel through a deferred delete, which waits for the event loop. Sending
  // that event type by name carries it out now, so the pointer can be checked at once.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(LoadedResultsPanel(), nullptr);
}

TEST_F(AnalysisDriverTest, PanelGoesBelowThePlotOrOverItsBottomWhenBothDoNotFit) {
  Open();
  const int screen_height = window_->screen()->geometry().height();
  frmResults& panel = ResultsPanel();
  // A window of 300 leaves room underneath, the case in which PlaceResultsPanel returns true.
  window_->resize(500, 300);
  EXPECT_TRUE(PlaceResultsPanel(*window_, window_->picBitmap));
  EXPECT_EQ(panel.y(), window_->y() + window_->frameGeometry().height());
  EXPECT_EQ(panel.x(), window_->x());
  EXPECT_TRUE(panel.isVisible());

  // As tall as the whole screen, so nothing fits below and the panel has to overlap the plot.
  window_->resize(500, screen_height);
  QApplication::processEvents();
  EXPECT_FALSE(PlaceResultsPanel(*window_, window_->picBitmap));
  const int height = window_->frameGeometry().height();
  // Over the plot's lower part, but never past the screen's bottom edge.
  const QRect area = window_->screen()->availableGeometry();
  const int over_bottom = window_->y() + static_cast<int>(0.92 * height);
  // QRect::bottom() is the last row inside, hence the + 1. With an area of rows 0 to 799 and a
  // panel 200 high, the lowest allowed top is 600; the overlap position counts only while it lies
  // above that.
  EXPECT_EQ(panel.y(), std::min(over_bottom, area.bottom() + 1 - panel.frameGeometry().height()));
  EXPECT_LT(panel.y(), window_->y() + height);
  EXPECT_TRUE(area.contains(panel.frameGeometry()));
  EXPECT_TRUE(area.contains(window_->frameGeometry()));
  EXPECT_EQ(panel.x(), window_->x() + window_->picBitmap->x());
}

} // namespace
} // namespace tessaly

namespace tessaly {
namespace {

// An orbit of three traces from -70 to 70 degrees; trace 3 is a signal strength on axis 1.
std::string StrengthOrbitFile() {
  IlsPlotFile file;
  for (int trace = 1; trace <= 3; ++trace) {
    file.parameter_lines.push_back("Tr " + std::to_string(trace) +
                                   " CDI CRS:     4.00    0.040      0.0");
    file.trace_units.push_back(trace == 3 ? "(dB)" : "(uA)");
  }
  file.x_unit = "(deg)";
  // Trace 3 peaks at -1.0 in the middle and drops to -60.0 at both ends, while the other two stay
  // constant.
  for (const char* x : {"-70.0", "0.0", "70.0"})
    file.rows.push_back({x, "1.0", "2.0", std::string(x) == "0.0" ? "-1.0" : "-60.0"});
  file.point_count = 3;
  return file.Text();
}

// No key is typed here: category 5 is set beforehand, so opening the window and each later redraw
// run the analysis by themselves.
TEST_F(AnalysisDriverTest, ArrayToleranceOfTraceThreeRewritesTheListFileAtEveryRedraw) {
  PlotSettings& plot = shared().udtPlotSettings;
  shared().udtRunSettings.bytRunType = 3;
  shared().udtRunSettings.bytAnalysisCat = 5;
  plot.bytTraceCount = 3;
  plot.bytTraceOutput[1] = 0;
  plot.bytTraceOutput[2] = 0;
  plot.bytTraceOutput[3] = 3;
  plot.bytY1Units = 3;
  // Both windows are wider than the data, -70 to 70 degrees and -60 to -1 dB, so no point lies
  // outside the plot.
  plot.dblXLeft = -90;
  plot.dblXRight = 90;
  plot.dblYTop[1] = 10;
  plot.dblYBottom[1] = -70;
  pts_ = folder_.Write("orbit.pts", StrengthOrbitFile());
  const std::filesystem::path list = folder_.Path() / "orbit.oot";
  Open();
  ASSERT_TRUE(std::filesystem::exists(list));
  // Spoils the list on purpose. Only a redraw that writes the file anew can make the contents
  // match again.
  folder_.Write("orbit.oot", "stale");
  window_->Redraw();
  const std::string text = ReadWholeFile(list).value_or("");
  // The file holds exactly one line, the text of the first quadrant label, ended by CR and LF.
  EXPECT_EQ(text, Caption("lblQuad1") + "\r\n");
  EXPECT_NE(text, "stale");
}

} // namespace
} // namespace tessaly
