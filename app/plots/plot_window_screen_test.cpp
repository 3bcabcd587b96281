// What the approach plot window puts on the screen: every command that changes the plot
// shows its new picture at once, a zoom band becomes exactly the new view, and the zone marks
// stand at their distances in every view. The screen is read back from what the window
// flushed to it; the picture box's own image alone would hide a window left stale.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include "platform/picture_box.h"
#include "plots/frmOutput.h"
#include "plots/plot_test_files.h"
#include "plots/results_panel.h"
#include "services/window_test_support.h"

namespace tessaly {
namespace {

using testing::IlsPlotFile;
using testing::ScratchFolder;

constexpr double kFeetPerNmi = 6076;
constexpr double kPointBFeet = 3500;
constexpr QRgb kZoneGrey = 0x808080;

// An approach from 40000 ft to the threshold every 250 ft with a gentle bend of the course.
std::string ApproachFile() {
  IlsPlotFile file;
  file.parameter_lines.push_back("Tr 1 CDI CRS:     4.00    0.040      0.0");
  file.trace_units.push_back("(uA)");
  for (int x = 40000; x >= 0; x -= 250) {
    char value[32];
    std::snprintf(value, sizeof value, "%.3f", 3 * std::sin(x / 2500.0) + 1);
    file.rows.push_back({std::to_string(x) + ".0", value});
  }
  file.point_count = static_cast<int>(file.rows.size());
  return file.Text();
}

class PlotWindowScreenTest : public testing::WindowTest {
protected:
  PlotWindowScreenTest() {
    testing::SetUpIlsApproach(shared(), 1);
    shared().udtScenario.IlsPointCDistance = 1000;
    shared().udtScenario.RunwayLength = 10000;
    PlotSettings& plot = shared().udtPlotSettings;
    plot.bytPlotKind = 1;
    plot.bytScaleModeY1 = 1;
    plot.dblYTop[1] = 20;
    plot.dblYBottom[1] = -20;
    plot.dblYInc[1] = 10;
    plot.dblTraceCrsWidth[1] = 0.7;
    plot.bytCurTrace = 1;
    for (int slot = 1; slot <= 5; ++slot)
      plot.lngTraceColor[slot] = 0xFF0000; // blue traces, apart from the black text
    pts_ = folder_.Write("approach.pts", ApproachFile());
  }
  ~PlotWindowScreenTest() override {
    delete window_;
    delete LoadedResultsPanel();
  }

  // X scale in feet or nautical miles, manual, from the threshold out to 30000 ft.
  void UseXUnits(bool nmi) {
    PlotSettings& plot = shared().udtPlotSettings;
    plot.bytScaleModeX = 1;
    plot.bytXUnits = plot.bytXDataUnits = nmi ? 2 : 0;
    plot.dblXUnitFactor = nmi ? 1 / kFeetPerNmi : 1;
    plot.dblXLeft = 0;
    plot.dblXRight = nmi ? 5 : 30000;
    plot.dblXInc = nmi ? 0.5 : 5000;
  }

  void Open() {
    delete window_;
    shared().strPtsFile = pts_;
    shared().strCurrentDatFile = pts_.substr(0, pts_.size() - 4) + ".dat";
    window_ = new frmOutput();
    window_->resize(760, 520);
    window_->show();
    for (int wait = 0; wait < 100 && !window_->windowHandle()->isExposed(); ++wait)
      Settle();
    ASSERT_TRUE(window_->windowHandle()->isExposed());
    Settle();
  }
  // Lets the event loop run, paints and flushes included.
  static void Settle() {
    for (int round = 0; round < 3; ++round) {
      QApplication::processEvents();
      QThread::msleep(5);
    }
    QApplication::processEvents();
  }

  // The plot as the screen shows it: what the window last flushed, cut to picPlot.
  QImage OnScreen() const {
    const QImage shown = window_->screen()
                             ->grabWindow(window_->winId())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const QPoint at = window_->picPlot->mapTo(window_.data(), QPoint(0, 0));
    return shown.copy(QRect(at, window_->picPlot->size()));
  }
  QImage Drawn() const { return window_->picPlot->Image().convertToFormat(QImage::Format_RGB32); }

  // Pixel column of an X value and world X of a pixel, from picPlot's scale.
  int PixelOfX(double x) const {
    const platform::PictureBox& box = *window_->picPlot;
    return static_cast<int>(
        std::lround((x - box.ScaleLeft()) / box.ScaleWidth() * box.PixelWidth()));
  }
  double WorldPixelWidth() const {
    return std::fabs(window_->picPlot->ScaleWidth() / window_->picPlot->PixelWidth());
  }
  int PixelOfY(double y) const {
    const platform::PictureBox& box = *window_->picPlot;
    return static_cast<int>(
        std::lround((y - box.ScaleTop()) / box.ScaleHeight() * box.PixelHeight()));
  }

  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), window_->picPlot->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(window_->picPlot, &event);
  }
  void RightDrag(QPoint from, QPoint to) {
    Mouse(QEvent::MouseButtonPress, from, Qt::RightButton, Qt::RightButton);
    Mouse(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::RightButton);
    Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::RightButton);
    Mouse(QEvent::MouseButtonRelease, to, Qt::RightButton, Qt::NoButton);
    Settle();
  }

  // Zone-mark grey pixels in columns x - 1 .. x + 1 of the picture.
  static int GreyInColumn(const QImage& image, int x) {
    int count = 0;
    for (int column = x - 1; column <= x + 1; ++column)
      for (int y = 0; y < image.height(); ++y)
        if (column >= 0 && column < image.width() &&
            (image.pixel(column, y) & 0xFFFFFF) == kZoneGrey)
          ++count;
    return count;
  }
  // Black pixels (text, ticks) in a band of columns, leaving out the rows of lines drawn
  // across the whole plot (the X axis, the frame): the tick labels of a Y axis.
  static int DarkInColumns(const QImage& image, int from, int to) {
    const auto black = [&](int x, int y) {
      const QRgb pixel = image.pixel(x, y);
      return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 100;
    };
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      if (black(image.width() / 2, y))
        continue;
      for (int x = std::max(from, 0); x <= to && x < image.width(); ++x)
        count += black(x, y) ? 1 : 0;
    }
    return count;
  }

  ScratchFolder folder_;
  std::string pts_;
  QPointer<frmOutput> window_;
};

TEST_F(PlotWindowScreenTest, EveryCommandThatChangesThePlotShowsItAtOnce) {
  UseXUnits(true);
  Open();
  struct Step {
    const char* what;
    std::function<void(frmOutput&)> command;
  };
  const Step steps[] = {
      {"Plot > Analysis > Category I", [](frmOutput& w) { w.mnuCategory[1]->trigger(); }},
      {"Plot > Analysis > None", [](frmOutput& w) { w.mnuAnalysisNone->trigger(); }},
      {"Zoom In 1.5x", [](frmOutput& w) { w.mnuZoomIn_Click(); }},
      {"Back button", [](frmOutput& w) { w.cmdBack->click(); }},
      {"Forward button", [](frmOutput& w) { w.cmdForward->click(); }},
      {"Back by the keyboard",
       [](frmOutput& w) {
         w.cmdBack->setFocus();
         testing::PressKey(w.cmdBack, Qt::Key_Space);
       }},
      {"Forward by the keyboard",
       [](frmOutput& w) {
         w.cmdForward->setFocus();
         testing::PressKey(w.cmdForward, Qt::Key_Space);
       }},
      {"key 1 (Category I)", [](frmOutput& w) { testing::TypeText(w.cmdForward, "1"); }},
      {"key 0 (no analysis)", [](frmOutput& w) { testing::TypeText(w.cmdForward, "0"); }},
      {"Plot Titles / Parameters, a new Y top, OK",
       [this](frmOutput& w) {
         responder_->Then({"frmPlotParams", "", {{"txtInData(13)", "35"}}, "cmdOK"});
         w.mnuPlotTitles->trigger();
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    const QImage before = OnScreen();
    step.command(*window_);
    Settle();
    const QImage after = OnScreen();
    EXPECT_NE(after, before) << "the screen kept the old picture";
    EXPECT_EQ(after, Drawn()) << "the screen differs from the picture drawn";
  }
  EXPECT_TRUE(responder_->Problems().empty());
  EXPECT_EQ(shared().udtPlotSettings.dblYTop[1], 35);
}

TEST_F(PlotWindowScreenTest, TheYAxisFollowsTheStoredScaleWithEveryLabelSigned) {
  UseXUnits(true);
  Open();
  const platform::PictureBox& box = *window_->picPlot;
  // The stored scale as the readers place it: its "Top" value at the lower edge.
  EXPECT_GT(PixelOfY(20), PixelOfY(-20));
  EXPECT_FLOAT_EQ(window_->model.sngWindowBottom(), 20);
  EXPECT_FLOAT_EQ(window_->model.sngWindowTop(), -20);
  // Beside each tick of the left axis, the label starts clear of the 5-pixel tick, so a
  // minus sign is not covered: the columns just right of the tick stay blank, the label
  // follows.
  const QImage shown = OnScreen();
  const int axis = PixelOfX(0);
  for (const double value : {-10.0, 10.0}) {
    SCOPED_TRACE(value);
    const QImage rows = shown.copy(0, PixelOfY(value) - 5, shown.width(), 11);
    EXPECT_EQ(DarkInColumns(rows, axis + 4, axis + 6), 0) << box.ScaleLeft();
    EXPECT_GT(DarkInColumns(rows, axis + 7, axis + 30), 0) << "no label";
  }
  // The dotted grid line through a tick stops at its label: running on at the height of the
  // minus sign it would turn "-10" into "10" preceded by one more dash of the grid.
  const auto grid_pixels = [&](int row, int from, int to) {
    int count = 0;
    for (int x = from; x <= to; ++x)
      count += (shown.pixel(x, row) & 0xFFFFFFu) == 0x7D7D7Du;
    return count;
  };
  for (const double value : {-10.0, 10.0}) {
    SCOPED_TRACE(value);
    const int row = PixelOfY(value);
    EXPECT_EQ(grid_pixels(row, axis + 3, axis + 16), 0)
        << "the grid runs through the label or the gap before it, a dash reading as minus";
    EXPECT_GT(grid_pixels(row, axis + 60, axis + 160), 0) << "no grid line";
  }
}

TEST_F(PlotWindowScreenTest, TheLastXLabelStaysInsideTheWindow) {
  UseXUnits(true);
  Open();
  // The label of the last tick (5 nmi) lies at the window's right edge. Centred on its tick
  // half of it would lie beyond the picture, clipped; kept inside, the whole digit lies left
  // of the edge.
  const QImage shown = OnScreen();
  const QImage label_rows = shown.copy(0, PixelOfY(0) + 3, shown.width(), 14);
  const int edge = PixelOfX(5);
  EXPECT_GT(DarkInColumns(label_rows, edge - 8, edge - 4), 0) << "the label is cut at the edge";
}

struct ZoneCase {
  const char* what;
  uint8_t navaid; // 0 localizer, 1 glide slope
  bool nmi;
};
constexpr ZoneCase kZoneCases[] = {
    {"localizer, feet", 0, false},
    {"localizer, nmi", 0, true},
    {"glide slope, feet", 1, false},
    {"glide slope, nmi", 1, true},
};

TEST_F(PlotWindowScreenTest, AZoomBandBecomesTheViewAndZoneMarksStayAtTheirDistances) {
  for (const ZoneCase& c : kZoneCases) {
    SCOPED_TRACE(c.what);
    shared().udtScenario.NavaidType = c.navaid;
    shared().udtRunSettings.bytAnalysisCat = 0;
    UseXUnits(c.nmi);
    Open();
    testing::TypeText(window_->cmdForward, "1");
    Settle();
    const double unit = c.nmi ? 1 / kFeetPerNmi : 1; // X units per foot
    const double point_b = kPointBFeet * unit;

    // Point B's limit stands at its distance on the axis scale.
    EXPECT_GT(GreyInColumn(OnScreen(), PixelOfX(point_b)), 40) << "no mark at B";

    // A right drag over 0.1 to 3.4 nmi (in the axis unit) is the new X range to a pixel.
    const double from = 0.1 * kFeetPerNmi * unit, to = 3.4 * kFeetPerNmi * unit;
    // The band's Y range, 8 uA, is narrower than the stored increment of 10 uA.
    const int y_from = PixelOfY(4), y_to = PixelOfY(-4);
    RightDrag({PixelOfX(from), y_from}, {PixelOfX(to), y_to});
    EXPECT_NEAR(window_->model.sngXLeft, from, WorldPixelWidth());
    EXPECT_NEAR(window_->model.sngXRight, to, WorldPixelWidth());
    EXPECT_NEAR(window_->model.udtTraces[1].sngYBottom, 4, 40.0 / window_->picPlot->PixelHeight());
    EXPECT_NEAR(window_->model.udtTraces[1].sngYTop, -4, 40.0 / window_->picPlot->PixelHeight());

    // In the zoomed view the scale has changed, and B is still where the scale puts it; the
    // Y axis keeps its numbers.
    const QImage zoomed = OnScreen();
    EXPECT_EQ(zoomed, Drawn());
    EXPECT_GT(GreyInColumn(zoomed, PixelOfX(point_b)), 40) << "B left its distance";
    const int axis = PixelOfX(window_->model.sngXLeft);
    EXPECT_GT(DarkInColumns(zoomed, axis + 7, axis + 30), 0) << "the Y numbers disappeared";
    delete LoadedResultsPanel();
  }
}

} // namespace
} // namespace tessaly
