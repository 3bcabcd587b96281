/*
 * Drives a live frmPlotter window with mouse input and checks what the gestures do to the shared
 * plot settings, the pixels on the plotter and the hold-line text. The fixture resets the shared
 * records, writes a two-row table and shows the window before a test body runs. Positions start as
 * fractions of the plot area, which Px and Py turn into pixels; X and Y turn those into scale
 * units for direct handler calls, while events sent through Qt take the pixels themselves. Image
 * checks compare two grabs, so the plain one has to be taken before the gesture.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

#include "common/geometry.h"
#include "common/number_text.h"
#include "common/shared_state.h"
#include "critical_area/frmPlotter.h"
#include "critical_area/study_table_test_support.h"
#include "platform/picture_box.h"
#include "platform/test_application.h"
#include "render/line_primitives.h"
#include "services/frmMessage.h"
#include "services/window_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// The handlers take buttons and keys as plain integers. The two sets overlap, so only the
// argument's position tells a right button (2) from Ctrl (2).
constexpr int kLeft = 1, kRight = 2;
constexpr int kShift = 1, kCtrl = 2;

// A mouse event as the windowing system delivers it.
void SendMouse(QWidget* box, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held) {
  // The button is the one that changed and held is what is still down afterwards: a move passes
  // NoButton with the held button, a release passes its button with nothing held.
  QMouseEvent event(type, QPointF(at), box->mapToGlobal(QPointF(at)), button, held, {});
  // sendEvent delivers at once, so the handlers have finished before the event on the stack goes
  // away and the caller can check results directly.
  QCoreApplication::sendEvent(box, &event);
}

class FrmPlotterMouseTest : public ::testing::Test {
protected:
  void SetUp() override {
    platform::testing::EnsureApplication();
    // The shared records outlive a test. Without the reset, limits zoomed in one test would be the
    // starting limits of the next.
    ResetSharedRecords(Shared());
    folder_ = testing::FreshTestFolder("crit.mouse.dir.");
    testing::WriteResultTable(folder_ / "a.cas", {{-2000, 100}, {0, 300}});
    window_ = std::make_unique<frmPlotter>();
    // Set before the window is shown, so that whatever is drawn on showing already has a table to
    // read.
    window_->strCRTFile = (folder_ / "a.cas").string();
    window_->show();
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    // The window goes before the folder, so it cannot look for its table in a folder already
    // removed.
    window_.reset();
    fs::remove_all(folder_);
  }

  // Plotter scale units of a pixel; (fx, fy) as fractions of the plot area from its left and
  // top edges.
  float X(float px) const { return px * 11000.F / static_cast<float>(window_->Plotter->width()); }
  // For a plotter 850 pixels high, pixel 85 gives 85 * 8500 / 850 = 850 units. The size is read at
  // each call, so the result stays right after a resize.
  float Y(float py) const { return py * 8500.F / static_cast<float>(window_->Plotter->height()); }
  // Fractions are not clamped: -0.05 gives a pixel left of the area and 1.2 in Py one below it,
  // which the tests use to leave the area on purpose.
  float Px(double fx) const {
    const CritPlotArea& a = window_->PlotArea();
    return static_cast<float>(a.sngAreaLeft + fx * a.sngAreaWidth);
  }
  float Py(double fy) const {
    const CritPlotArea& a = window_->PlotArea();
    return static_cast<float>(a.sngAreaTop + fy * a.sngAreaHeight);
  }
  QImage Seen() {
    // Pending paints run first, so the grab does not show an older state.
    QCoreApplication::processEvents();
    return window_->Plotter->grab().toImage();
  }

  fs::path folder_;
  std::unique_ptr<frmPlotter> window_;
};

TEST_F(FrmPlotterMouseTest, RightDragZoomsToTheBoxAndARightClickRestoresTheDefaults) {
  PlotSettings& plot = Shared().udtPlotSettings;
  // A copy, while plot is a reference to the live record that the gestures change.
  const PlotSettings before = plot;
  const double xs = before.dblCritXRight - before.dblCritXLeft;
  const double ys = before.dblCritYTop - before.dblCritYBottom;
  // Dragged with the real mouse from the lower right to the upper left corner of the box.
  QWidget* box = window_->Plotter;
  // A mouse event of the windowing system sits on a whole pixel, so the corners are rounded here
  // and the checks below allow for it.
  const QPoint from(qRound(Px(0.75)), qRound(Py(0.75)));
  const QPoint to(qRound(Px(0.25)), qRound(Py(0.25)));
  SendMouse(box, QEvent::MouseButtonPress, from, Qt::RightButton, Qt::RightButton);
  SendMouse(box, QEvent::MouseMove, to, Qt::NoButton, Qt::RightButton);
  SendMouse(box, QEvent::MouseButtonRelease, to, Qt::RightButton, Qt::NoButton);
  EXPECT_EQ(plot.bytCritXScaleMode, 1);
  EXPECT_EQ(plot.bytCritYScaleMode, 1);
  // Within half a pixel of the drawn area.
  const double hx = xs / window_->PlotArea().sngAreaWidth / 2 + 1e-6;
  // A span of 1000 over 500 pixels is 2 units a pixel, so rounding a corner can shift a limit by 1
  // unit; 1e-6 covers the floating-point remainder.
  const double hy = ys / window_->PlotArea().sngAreaHeight / 2 + 1e-6;
  EXPECT_NEAR(plot.dblCritXLeft, before.dblCritXLeft + xs / 4, hx);
  EXPECT_NEAR(plot.dblCritXRight, before.dblCritXLeft + xs * 3 / 4, hx);
  // Fractions count from the top but the axis rises from the bottom, so the corner at 0.75 is the
  // new lower limit, a quarter of the span up. The drag ran backwards, so the limits must also
  // come out in order.
  EXPECT_NEAR(plot.dblCritYBottom, before.dblCritYBottom + ys / 4, hy);
  EXPECT_NEAR(plot.dblCritYTop, before.dblCritYBottom + ys * 3 / 4, hy);
  double sx = 0, sy = 0;
  // The grid steps must follow the new limits, not stay at those of the wider plot.
  GridStepsForSpans(plot.dblCritXLeft, plot.dblCritXRight, plot.dblCritYBottom, plot.dblCritYTop,
                    sx, sy);
  EXPECT_DOUBLE_EQ(plot.dblCritXInc, sx);
  EXPECT_DOUBLE_EQ(plot.dblCritYInc, sy);

  // Press and release at the same point span no box, which makes this a click and not a second
  // zoom.
  window_->Plotter_MouseDown(kRight, 0, X(Px(0.5)), Y(Py(0.5)));
  window_->Plotter_MouseUp(kRight, 0, X(Px(0.5)), Y(Py(0.5)));
  EXPECT_DOUBLE_EQ(plot.dblCritXLeft, before.dblCritXLeft);
  EXPECT_DOUBLE_EQ(plot.dblCritXRight, before.dblCritXRight);
  EXPECT_DOUBLE_EQ(plot.dblCritYBottom, before.dblCritYBottom);
  EXPECT_DOUBLE_EQ(plot.dblCritYTop, before.dblCritYTop);
  EXPECT_EQ(plot.bytCritXScaleMode, 0);
}

TEST_F(FrmPlotterMouseTest, ZoomBoxIsDrawnOnThePlotterOnlyAndGoesWithTheRelease) {
  const QImage plain = Seen();
  // A deep copy, so drawing on the canvas later cannot change the image it is compared with.
  const QImage canvas = window_->Canvas->Image().copy();
  window_->Plotter_MouseDown(kRight, 0, X(Px(0.2)), Y(Py(0.2)));
  window_->Plotter_MouseMove(kRight, 0, X(Px(0.3)), Y(Py(0.4)));
  window_->Plotter_MouseMove(kRight, 0, X(Px(0.6)), Y(Py(0.7)));
  const QImage boxed = Seen();
  EXPECT_NE(boxed, plain);
  EXPECT_EQ(window_->Canvas->Image(), canvas);
  // The first box is gone: a corner it alone had is back as it was.
  const QPoint corner(qRound(Px(0.3)), qRound(Py(0.4)));
  EXPECT_EQ(boxed.pixel(corner), plain.pixel(corner));
}

TEST_F(FrmPlotterMouseTest, PanMovesAllFourLimitsByTheSameAmount) {
  PlotSettings& plot = Shared().udtPlotSettings;
  const PlotSettings before = plot;
  window_->Plotter_MouseDown(kLeft, 0, X(Px(0.5)), Y(Py(0.5)));
  window_->Plotter_MouseMove(kLeft, 0, X(Px(0.6)), Y(Py(0.4)));
  // The second move checks that steps are not added up from the press: that would give 0.1 + 0.2 =
  // 0.3 of the span instead of 0.2.
  window_->Plotter_MouseMove(kLeft, 0, X(Px(0.7)), Y(Py(0.3)));
  window_->Plotter_MouseUp(kLeft, 0, X(Px(0.7)), Y(Py(0.3)));
  const double dx = plot.dblCritXLeft - before.dblCritXLeft;
  const double dy = plot.dblCritYBottom - before.dblCritYBottom;
  // The plot follows the pointer: dragging right by 0.2 lowers both X limits by 0.2 of the span,
  // and dragging up lowers both Y limits likewise.
  EXPECT_NEAR(dx, -(before.dblCritXRight - before.dblCritXLeft) * 0.2, 1);
  EXPECT_NEAR(dy, -(before.dblCritYTop - before.dblCritYBottom) * 0.2, 1);
  EXPECT_NEAR(plot.dblCritXRight - before.dblCritXRight, dx, 1e-6);
  EXPECT_NEAR(plot.dblCritYTop - before.dblCritYTop, dy, 1e-6);
  EXPECT_EQ(plot.bytCritXScaleMode, 1);
}

TEST_F(FrmPlotterMouseTest, CrossHairInsideTheAreaOnlyAndGoneWithTheNextRedraw) {
  const QImage plain = Seen();
  // Left of the area no cross hair may appear; further down, leaving through the bottom at 1.2
  // must also remove the one already shown.
  window_->Plotter_MouseMove(kLeft, kCtrl, X(Px(-0.05)), Y(Py(0.5)));
  EXPECT_EQ(Seen(), plain);
  window_->Plotter_MouseMove(kLeft, kCtrl, X(Px(0.5)), Y(Py(0.5)));
  EXPECT_NE(Seen(), plain);
  window_->Plotter_MouseMove(kLeft, kCtrl, X(Px(0.5)), Y(Py(1.2)));
  EXPECT_EQ(Seen(), plain);
  window_->Plotter_MouseMove(kLeft, kCtrl, X(Px(0.5)), Y(Py(0.5)));
  window_->cmdRedraw->click();
  EXPECT_EQ(Seen(), plain);
}

// A red or blue tolerance curve crossing the rows from 30 % to 70 % of the area's height.
void DrawCurve(frmPlotter& w, float x, std::int32_t colour) {
  // The line goes on the plotter and not on the canvas, so a redraw, which copies the canvas over
  // the plotter, wipes it. Tests therefore draw the curve after clicking cmdRedraw. The low byte
  // of the colour is red: 0xFF is red, 0xFF0000 blue.
  const CritPlotArea& a = w.PlotArea();
  graphics::PenLine(w.Plotter, x, a.sngAreaTop + 0.3F * a.sngAreaHeight, x,
                    a.sngAreaTop + 0.7F * a.sngAreaHeight, colour, 1, 0);
  w.Plotter->Refresh();
}

TEST_F(FrmPlotterMouseTest, TheZoomBoxShowsAlsoWhenThePlotWasDrawnAgainAfterThePress) {
  window_->Plotter_MouseDown(kRight, 0, X(Px(0.2)), Y(Py(0.2)));
  // A press on an inactive window activates it, and the window draws its plot again, here
  // with a curve it did not have before.
  window_->Plotter->Refresh();
  DrawCurve(*window_, std::round(Px(0.9)), 0xFF);
  // Grabbed after the second drawing, so the difference checked below can come only from the move.
  const QImage redrawn = Seen();
  window_->Plotter_MouseMove(kRight, 0, X(Px(0.6)), Y(Py(0.7)));
  EXPECT_NE(Seen(), redrawn);
}

TEST_F(FrmPlotterMouseTest, HoldLineReadsTheCurveInTheDisplayUnit) {
  const PlotSettings& plot = Shared().udtPlotSettings;
  // Rounded to a whole pixel, so that the column drawn and the column the expected setback is
  // worked out from are the same.
  const float x = std::round(Px(0.8));
  struct Case {
    int unit;
    std::int32_t colour;
    const char* mark;
  };
  for (const Case& c : {Case{0, 0xFF, " ' "}, Case{1, 0xFF0000, " m "}}) {
    SCOPED_TRACE(c.mark);
    Shared().udtRunSettings.bytDistUnits = static_cast<std::uint8_t>(c.unit);
    // Redrawing removes the curve and guides of the previous case before the next curve is drawn.
    window_->cmdRedraw->click();
    DrawCurve(*window_, x, c.colour);
    const QImage plain = Seen();
    window_->Plotter_MouseUp(kLeft, kCtrl, X(Px(0.3)), Y(Py(0.5)));
    // Linear between the X limits: with limits of -2000 and 0, a curve at 0.8 of the width would
    // read -400.
    const double s = plot.dblCritXLeft + (x - window_->PlotArea().sngAreaLeft) /
                                             window_->PlotArea().sngAreaWidth *
                                             (plot.dblCritXRight - plot.dblCritXLeft);
    const std::string text = window_->HoldLineShown();
    EXPECT_NE(text.find("= " + FormatWithPattern(s, "####0.0") + c.mark + "Hold-Line Setback"),
              std::string::npos)
        << text;
    const QImage read = Seen();
    EXPECT_NE(read, plain);
    // The vertical guide runs below the crossing.
    const int below = qRound(Py(0.9));
    // The curve ends at 0.7 of the height, so a changed pixel at 0.9 belongs to the guide and not
    // to the curve.
    EXPECT_NE(read.pixel(static_cast<int>(x), below), plain.pixel(static_cast<int>(x), below));
  }
}

TEST_F(FrmPlotterMouseTest, HoldLineOnAnAllowableErrorPlotFindsTheNearestCurveFromTheRight) {
  // Zone 2 (blue) rises from 20 % at -1500 to 60 % at -500 and crosses 40 % at -1000; zone 3
  // (red) starts at 40 % at -1500.
  std::ofstream(folder_ / "ae.cas")
      << "Cat3,Localizer,\r\nScatSB,ScatOS,Z2ft,Z2uA,Z2%,Z3ft,Z3uA,Z3%,Angle(uA)\r\n"
      << "-1500,100,0,0,20,0,0,40,0\r\n-500,100,0,0,60,0,0,150,0\r\n";
  window_->strCRTFile = (folder_ / "ae.cas").string();
  // Form 2 draws percentages as curves and caps them at 100, so zone 3 runs from 40 to 100 here
  // although its last row says 150.
  window_->FormSwitch = 2;
  window_->cmdRedraw->click();
  const PlotSettings& plot = Shared().udtPlotSettings;
  const CritPlotArea& a = window_->PlotArea();
  // The height of 40 % as a fraction from the top: with limits of 0 and 100 it is 60 / 100 = 0.6.
  const double fy = (plot.dblCritYTop - 40) / (plot.dblCritYTop - plot.dblCritYBottom);
  const QPoint at(qRound(Px(0.1)), qRound(Py(fy)));
  // Built by hand because SendMouse passes no modifier keys, and this release needs Ctrl.
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), window_->Plotter->mapToGlobal(QPointF(at)),
                      Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
  QCoreApplication::sendEvent(window_->Plotter, &release);
  const std::string text = window_->HoldLineShown();
  const std::size_t equals = text.find("% = ");
  ASSERT_NE(equals, std::string::npos) << text;
  // Skips the four characters of "% = "; stod then stops by itself at the unit mark after the
  // number.
  const double setback = std::stod(text.substr(equals + 4));
  const double pixel = (plot.dblCritXRight - plot.dblCritXLeft) / a.sngAreaWidth;
  EXPECT_NEAR(setback, -1000, 3 * pixel) << text;
  EXPECT_NE(text.find(" ' Hold-Line Setback"), std::string::npos) << text;
}

TEST_F(FrmPlotterMouseTest, HoldLineWithoutCurveDrawsOnlyTheGuideFromTheLeftEdge) {
  DrawCurve(*window_, std::round(Px(0.8)), 0xFF);
  const QImage plain = Seen();
  // The curve does not reach the row at 10 %.
  window_->Plotter_MouseUp(kLeft, kCtrl, X(Px(0.3)), Y(Py(0.1)));
  EXPECT_EQ(window_->HoldLineShown(), "");
  const QImage read = Seen();
  const int row = qRound(Py(0.1));
  // Sampled at 0.02, well left of the pointer at 0.3, to show that the guide starts at the edge.
  EXPECT_NE(read.pixel(qRound(Px(0.02)), row), plain.pixel(qRound(Px(0.02)), row));
  // Outside the area the guides go and nothing new is drawn.
  window_->Plotter_MouseUp(kLeft, kCtrl, X(Px(0.3)), Y(Py(1.3)));
  EXPECT_EQ(Seen(), plain);
}

TEST_F(FrmPlotterMouseTest, NothingMovesOrIsReadWhileThePlotIsBeingDrawn) {
  // A row that is no number stops the drawing with a message, which the user reads while the
  // plot is still being drawn.
  testing::WriteResultTable(folder_ / "bad.cas", {{-2000, 100}});
  std::ofstream(folder_ / "bad.cas", std::ios::app) << "-1000,x\r\n";
  window_->strCRTFile = (folder_ / "bad.cas").string();
  PlotSettings during;
  bool busy = false;
  tessaly::testing::ModalWindowUser<frmMessage> user([&](frmMessage&) {
    busy = window_->bytPlotBusy() != 0;
    // Copied inside the message, because the redraw itself may set limits before it reaches the
    // bad row; only changes made by the mouse calls below must be caught.
    during = Shared().udtPlotSettings;
    window_->Plotter_MouseDown(kLeft, 0, X(Px(0.5)), Y(Py(0.5)));
    window_->Plotter_MouseMove(kLeft, 0, X(Px(0.7)), Y(Py(0.3)));
    window_->Plotter_MouseUp(kLeft, kCtrl, X(Px(0.3)), Y(Py(0.5)));
  });
  // The click returns after the message is closed, so the callback has run by the next line.
  window_->cmdRedraw->click();
  ASSERT_EQ(user.shown, 1);
  EXPECT_TRUE(busy);
  const PlotSettings& after = Shared().udtPlotSettings;
  EXPECT_EQ(after.dblCritXLeft, during.dblCritXLeft);
  EXPECT_EQ(after.dblCritYTop, during.dblCritYTop);
  EXPECT_EQ(window_->HoldLineShown(), "");
}

TEST_F(FrmPlotterMouseTest, BackgroundPictureFollowsTheMouse) {
  window_->lngPicWidth = 800;
  window_->lngPicHeight = 400;
  window_->lngPicSrcW = 400;
  window_->lngPicSrcH = 200;
  // States 0 and 2 ignore a double click.
  for (const int state : {0, 2}) {
    window_->bytOverlayFileFlag = state;
    window_->Plotter_DblClick();
    // The loop leaves state 2 behind, which the first click below turns into state 1.
    EXPECT_EQ(window_->lngPicSrcW, 400);
  }
  window_->Plotter_MouseDown(kLeft, 0, X(100), Y(100));
  EXPECT_EQ(window_->bytOverlayFileFlag, 1);
  EXPECT_EQ(window_->lngPicSrcX, 0) << "the first click only makes the picture adjustable";
  window_->Plotter_MouseDown(kLeft, 0, X(100), Y(100));
  window_->Plotter_MouseMove(kLeft, 0, X(112), Y(95));
  // The source offset runs against the pointer: 12 pixels right gives -12 and 5 up gives +5, so
  // the picture moves with the mouse.
  EXPECT_EQ(window_->lngPicSrcX, -12);
  EXPECT_EQ(window_->lngPicSrcY, 5);
  window_->Plotter_MouseDown(kRight, kShift, X(100), Y(100));
  window_->Plotter_MouseMove(kRight, kShift, X(103), Y(104));
  // Width falls by 10 and height by 5, keeping the 2 to 1 shape.
  EXPECT_EQ(window_->lngPicSrcW, 390);
  EXPECT_EQ(window_->lngPicSrcH, 195);
  window_->Plotter_DblClick();
  EXPECT_EQ(window_->lngPicSrcX, 0);
  EXPECT_EQ(window_->lngPicSrcY, 0);
  // The double click returns to lngPicWidth by lngPicHeight, not to the 400 by 200 the test began
  // with.
  EXPECT_EQ(window_->lngPicSrcW, 800);
  EXPECT_EQ(window_->lngPicSrcH, 400);
  // Picture gestures never move the plot.
  EXPECT_EQ(Shared().udtPlotSettings.bytCritXScaleMode, 0);
}

} // namespace
} // namespace tessaly
