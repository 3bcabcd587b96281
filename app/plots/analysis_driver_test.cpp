#include "plots/analysis_driver.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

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

constexpr QRgb kBlockFill = 0xEEEEEE;

// An approach from 40000 ft to the threshold, every `step_ft`, with a bend of the course of
// `bend_ua`.
std::string ApproachFile(int step_ft = 250, double bend_ua = 3) {
  IlsPlotFile file;
  file.parameter_lines.push_back("Tr 1 CDI CRS:     4.00    0.040      0.0");
  file.trace_units.push_back("(uA)");
  for (int x = 40000; x >= 0; x -= step_ft) { // in flight order
    const double y_ua = bend_ua * std::sin(x / 2500.0) + bend_ua / 3;
    char value[32];
    std::snprintf(value, sizeof value, "%.3f", y_ua);
    file.rows.push_back({std::to_string(x) + ".0", value});
  }
  file.point_count = static_cast<int>(file.rows.size());
  return file.Text();
}

class AnalysisDriverTest : public testing::WindowTest {
protected:
  AnalysisDriverTest() {
    platform::InstallPlatformHooks();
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
  ~AnalysisDriverTest() override {
    delete window_;
    delete LoadedResultsPanel();
    Platform().WriteClipboardText = saved_clipboard_;
  }

  void Open(const std::string& dat_file = "") {
    delete window_;
    shared().strPtsFile = pts_;
    shared().strCurrentDatFile =
        dat_file.empty() ? pts_.substr(0, pts_.size() - 4) + ".dat" : dat_file;
    window_ = new frmOutput();
    window_->resize(640, 400);
    window_->show();
    QApplication::processEvents();
  }
  // The category keys as the user types them; a key of the category shown steps the detail.
  void Type(const QString& keys) { testing::TypeText(window_->cmdForward, keys); }
  std::string Caption(const char* label) { return ResultsPanel().Caption(label); }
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
    shared().udtIterSettings.bytAnalysisOptions = c.icao ? 128 : 0;
    shared().udtRunSettings.bytAnalysisCat = 0;
    Open();
    Type(c.key);
    ASSERT_NE(LoadedResultsPanel(), nullptr);
    EXPECT_EQ(ResultsPanel().windowTitle(), "Analysis Results");
    EXPECT_NE(Caption("lblZone1"), "");
    EXPECT_NE(Caption("lblZone2").find("uA("), std::string::npos);
    EXPECT_NE(Caption("lblAngle").find("uA"), std::string::npos);
    const bool zone4_text = Caption("lblZone4").find("uA(") != std::string::npos;
    const bool zone5_text = Caption("lblZone5").find("uA(") != std::string::npos;
    EXPECT_EQ(zone4_text, c.zone4_written);
    EXPECT_EQ(zone5_text, c.zone5_written);
    if (!c.zone5_written) {
      EXPECT_EQ(Caption("lblZone5"), c.zone5);
    }
    if (c.icao) {
      EXPECT_EQ(Caption("lbl95"), "NA");
    } else {
      EXPECT_TRUE(Caption("lbl95") == "Pass" || Caption("lbl95") == "Fail") << Caption("lbl95");
    }
    EXPECT_EQ(AnalysisUnitText(shared().udtPlotSettings.bytXUnits), "ft");
    EXPECT_NE(Caption("lblZone2").find("ft"), std::string::npos);
  }
}

TEST_F(AnalysisDriverTest, GlideSlopeShowsNoVerdictAndThePathAngle) {
  shared().udtScenario.NavaidType = 1;
  shared().udtScenario.CourseArrayX = -1000;
  shared().udtScenario.GlidePathAngleDeg = 3;
  pts_ = folder_.Write("approach.pts", ApproachFile(50, 0));
  Open();
  Type("1");
  EXPECT_EQ(Caption("lbl95"), "NA");
  EXPECT_EQ(Caption("lblZone4"), "n/a");
  EXPECT_EQ(Caption("lblZone5"), "n/a");
  const std::string angle = Caption("lblAngle");
  EXPECT_NE(angle.find("\xB0("), std::string::npos) << angle;
  EXPECT_EQ(angle.substr(angle.size() - 3), "uA)");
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
  Type("11");
  EXPECT_EQ(window_->bytAnalysisDetail, 2);
  EXPECT_EQ(FilledPixels(), 0);
}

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
  folder_.Write("approach_Sum.pts", testing::TestDataBytes("analysis_sum_run.pts"));
  const std::string dat = (folder_.Path() / "approach_Sum.dat").string();
  Open(dat);
  Type("1");
  EXPECT_EQ(clipboard_, "1.25\t0.5\t2.0");
  EXPECT_EQ(Caption("lbl95"), "");
  EXPECT_EQ(Caption("lblZone2"), "");
  EXPECT_GT(FilledPixels(), 100);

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
  EXPECT_EQ(messages, std::vector<std::string>{kSumFileError});
  EXPECT_EQ(clipboard_, "99999.0\t99999.0\t99999.0");
}

TEST_F(AnalysisDriverTest, PanelLayoutsByNavaidAndFlightType) {
  struct Case {
    const char* name;
    uint8_t navaid, category, flight;
    bool radial, orbit, quadrants;
  };
  const Case cases[] = {
      {"VOR radial", 2, 1, 1, true, false, false},
      {"VOR orbit", 2, 1, 0, true, true, false},
      {"ILS array tolerance, orbit", 0, 5, 0, true, true, false},
      {"ILS approach", 0, 1, 0, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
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
    panel.SetCaption("lblZone1", "x");
    panel.ClearResults();
    EXPECT_EQ(panel.Caption("lblZone1"), "");
    EXPECT_EQ(panel.Caption("lblRadialAlign"), "(none)");
    EXPECT_EQ(panel.Caption("lblOrbitBend"), "(none)");
  }
  EXPECT_EQ(ResultsPanel().lblResults[25]->text(), "Zone1:");
  EXPECT_EQ(ResultsPanel().lblResults[26]->text(), "95%:");
  EXPECT_FALSE(ResultsPanel().Label("lblAlign")->isVisible());

  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&ResultsPanel(), &escape);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(LoadedResultsPanel(), nullptr);
}

TEST_F(AnalysisDriverTest, PanelGoesBelowThePlotOrOverItsBottomWhenBothDoNotFit) {
  Open();
  const int screen_height = window_->screen()->geometry().height();
  frmResults& panel = ResultsPanel();
  window_->resize(500, 300);
  EXPECT_TRUE(PlaceResultsPanel(*window_, window_->picBitmap));
  EXPECT_EQ(panel.y(), window_->y() + window_->frameGeometry().height());
  EXPECT_EQ(panel.x(), window_->x());
  EXPECT_TRUE(panel.isVisible());

  window_->resize(500, screen_height);
  QApplication::processEvents();
  EXPECT_FALSE(PlaceResultsPanel(*window_, window_->picBitmap));
  const int height = window_->frameGeometry().height();
  // Over the plot's lower part, but never past the screen's bottom edge.
  const QRect area = window_->screen()->availableGeometry();
  const int over_bottom = window_->y() + static_cast<int>(0.92 * height);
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
  for (const char* x : {"-70.0", "0.0", "70.0"})
    file.rows.push_back({x, "1.0", "2.0", std::string(x) == "0.0" ? "-1.0" : "-60.0"});
  file.point_count = 3;
  return file.Text();
}

TEST_F(AnalysisDriverTest, ArrayToleranceOfTraceThreeRewritesTheListFileAtEveryRedraw) {
  PlotSettings& plot = shared().udtPlotSettings;
  shared().udtRunSettings.bytRunType = 3;
  shared().udtRunSettings.bytAnalysisCat = 5;
  plot.bytTraceCount = 3;
  plot.bytTraceOutput[1] = 0;
  plot.bytTraceOutput[2] = 0;
  plot.bytTraceOutput[3] = 3;
  plot.bytY1Units = 3;
  plot.dblXLeft = -90;
  plot.dblXRight = 90;
  plot.dblYTop[1] = 10;
  plot.dblYBottom[1] = -70;
  pts_ = folder_.Write("orbit.pts", StrengthOrbitFile());
  const std::filesystem::path list = folder_.Path() / "orbit.oot";
  Open();
  ASSERT_TRUE(std::filesystem::exists(list));
  folder_.Write("orbit.oot", "stale");
  window_->Redraw();
  const std::string text = ReadWholeFile(list).value_or("");
  EXPECT_EQ(text, Caption("lblQuad1") + "\r\n");
  EXPECT_NE(text, "stale");
}

} // namespace
} // namespace tessaly
