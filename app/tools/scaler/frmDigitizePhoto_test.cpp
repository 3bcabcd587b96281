#include "tools/scaler/frmDigitizePhoto.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

#include "panel/panel_boxes.h"
#include "panel/panel_link.h"
#include "platform/overlay_line.h"
#include "platform/picture_box.h"
#include "services/interface_slot_test_support.h"
#include "services/main_frame.h"
#include "services/window_test_support.h"
#include "shell/main_window_test_support.h"
#include "tools/scaler/visual_iteration_link.h"
#include "tools/scaler/visual_iteration_test_support.h"
#include "tools/shown_main_frame_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::Drag;
using testing::LeftClick;
using testing::Mouse;
using testing::VisualIterationTest;

TEST_F(VisualIterationTest, OpensWithItsBoxesAndShowsTheLoadedPicture) {
  frmDigitizePhoto& window = OpenFromTheMenu();
  EXPECT_EQ(window.windowTitle(), "Digitize Iterations");
  EXPECT_EQ(window.parentWidget(), nullptr);
  EXPECT_EQ(window.txtXUnit->text(), "1");
  EXPECT_EQ(window.txtXUnitFeet->text(), "100.0");
  EXPECT_EQ(window.txtXInc->text(), "50.0");
  EXPECT_EQ(window.txtYInc->text(), "50.0");
  EXPECT_EQ(window.sngLabelAnchorX, 99999);
  EXPECT_FALSE(window.imgCheck[1]->isVisible());
  LoadSite(window);
  EXPECT_TRUE(window.imgCheck[1]->isVisible());
  EXPECT_EQ(window.lngSrcWidth, 800);
  EXPECT_EQ(window.lngSrcHeight, 600);
  // Pixel for pixel from the top-left corner.
  const QImage seen = window.grab().toImage();
  auto at = [&](int x, int y) {
    return seen.pixelColor(window.Plotter->mapTo(&window, QPoint(x, y)));
  };
  EXPECT_EQ(at(150, 150), QColor(20, 40, 60));
  EXPECT_EQ(at(250, 150), QColor(200, 200, 200));

  // An empty name clears the holder but leaves the picture area usable.
  responder_->Then({"FileDialog", "", {{"FileName", ""}}, "Open"});
  window.cmdLoadPic->click();
  EXPECT_TRUE(window.Picture().isNull());
  EXPECT_TRUE(window.Plotter->isEnabled());
  // The same menu entry brings the open window forward.
  frmDigitizePhoto* first = &window;
  EXPECT_EQ(&OpenFromTheMenu(), first);
}

TEST_F(VisualIterationTest, AxesAndScaleDragsSetTheirPicks) {
  frmDigitizePhoto& window = OpenFromTheMenu();
  LoadSite(window);
  window.cmdSetAxes->click();
  // A click without a drag keeps the pick pending.
  Drag(window, {200, 300}, {200, 300}, Qt::RightButton);
  EXPECT_EQ(window.bytPickMode, 1);
  EXPECT_FALSE(window.imgCheck[2]->isVisible());
  struct Case {
    QPointF to;
    Qt::KeyboardModifiers keys;
    double angle;
  };
  const float s30 = 100 * std::sin(30 * 0.017453292f), c30 = 100 * std::cos(30 * 0.017453292f);
  const Case kCases[] = {
      {{200, 100}, Qt::NoModifier, 90},                // up
      {{200, 500}, Qt::NoModifier, 270},               // down
      {{200 + s30, 300 - c30}, Qt::ShiftModifier, 90}, // 30 degrees off: vertical
      {{300, 200}, Qt::ShiftModifier, 0},              // 45 degrees: horizontal
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.angle);
    window.cmdSetAxes->click();
    Drag(window, {200, 300}, c.to, Qt::RightButton, c.keys);
    EXPECT_EQ(window.bytPickMode, 0);
    EXPECT_NEAR(window.varAxisAngle, c.angle, 1e-9);
    EXPECT_EQ(window.bytSetupBits, 1);
    EXPECT_TRUE(window.imgCheck[2]->isVisible());
    EXPECT_TRUE(window.linXAxis->isVisible());
  }
  // An upward X axis is vertical on the screen, the Y axis horizontal through the origin.
  window.cmdSetAxes->click();
  Drag(window, {200, 300}, {200, 100}, Qt::RightButton);
  EXPECT_EQ(window.linXAxis->From().x(), window.linXAxis->To().x());
  EXPECT_EQ(window.linYAxis->From().y(), 300);

  window.cmdSetScale->click();
  Drag(window, {100, 100}, {300, 100}, Qt::RightButton);
  EXPECT_EQ(window.txtXUnit->text(), "200.00");
  EXPECT_EQ(window.bytSetupBits, 3);
  EXPECT_TRUE(window.imgCheck[3]->isVisible());
  EXPECT_FALSE(window.linScale[1]->isVisible());

  // Zero boxes are repaired by the next move over the picture.
  window.txtXUnitFeet->setText("0");
  window.txtXUnit->setText("");
  Mouse(window, QEvent::MouseMove, {50, 50}, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(window.txtXUnitFeet->text(), "1");
  EXPECT_EQ(window.txtXUnit->text(), "1");
  window.txtXUnitFeet->setText("");
  window.txtXUnit->setText("0");
  Mouse(window, QEvent::MouseMove, {50, 60}, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(window.txtXUnit->text(), "0"); // only while the feet box holds something
}

// After "Axes" or "Scale" the window says that a right drag is wanted, and a left click,
// which takes no point then, says it again in red; a drag done, the hint goes.
TEST_F(VisualIterationTest, AxesAndScaleSayThatARightDragIsWanted) {
  frmDigitizePhoto& window = OpenFromTheMenu();
  LoadSite(window);
  EXPECT_FALSE(window.lblPickHint->isVisible());
  struct Case {
    QPushButton* button;
    const char* starts;
    std::uint8_t bit;
  };
  for (const Case& c : {Case{window.cmdSetAxes, "Axes: drag with the right mouse button", 1},
                        Case{window.cmdSetScale, "Scale: drag with the right mouse button", 2}}) {
    SCOPED_TRACE(c.starts);
    c.button->click();
    ASSERT_TRUE(window.lblPickHint->isVisible());
    EXPECT_TRUE(window.lblPickHint->text().startsWith(c.starts))
        << window.lblPickHint->text().toStdString();
    EXPECT_EQ(window.lblPickHint->palette().color(QPalette::WindowText), QColor(Qt::black));
    LeftClick(window, {100, 500});
    EXPECT_EQ(window.bytSetupBits & c.bit, 0);
    EXPECT_TRUE(window.lblPickHint->isVisible());
    EXPECT_EQ(window.lblPickHint->palette().color(QPalette::WindowText), QColor(Qt::red));
    // The hint is over the picture where the user looks.
    QApplication::processEvents();
    const QImage seen = window.screen()->grabWindow(window.winId()).toImage();
    const QRect hint = window.lblPickHint->geometry().translated(window.Plotter->pos());
    EXPECT_NE(seen.pixelColor(hint.center()), QColor(200, 200, 200));
    Drag(window, {100, 500}, {300, 500}, Qt::RightButton);
    EXPECT_NE(window.bytSetupBits & c.bit, 0);
    EXPECT_FALSE(window.lblPickHint->isVisible() &&
                 window.lblPickHint->text().startsWith(c.starts));
  }
  // Axes and scale set: the hint says that a field takes three left clicks, and which comes.
  ASSERT_TRUE(window.lblPickHint->isVisible());
  EXPECT_TRUE(window.lblPickHint->text().startsWith("Field, 3 left clicks"));
  LeftClick(window, {300, 450});
  EXPECT_TRUE(window.lblPickHint->text().startsWith("Field, click 2 of 3"));
  LeftClick(window, {300, 30});
  EXPECT_TRUE(window.lblPickHint->text().startsWith("Field, click 3 of 3"));
}

// A window made larger shows more of the picture at once, at the same zoom and from the
// same corner, so what was drawn stays on its picture points.
TEST_F(VisualIterationTest, AGrownWindowShowsMoreOfThePictureAtOnce) {
  frmDigitizePhoto& window = OpenFromTheMenu();
  LoadSite(window);
  SetUp(window);
  const QPointF axis_from = window.linXAxis->From();
  window.resize(914, 714 + window.fraScales->height());
  QApplication::processEvents();
  EXPECT_EQ(window.lngAreaWidth, 900);
  EXPECT_EQ(window.lngAreaHeight, 700);
  EXPECT_EQ(window.lngSrcWidth, 900);
  EXPECT_EQ(window.lngSrcHeight, 700);
  EXPECT_EQ(window.linXAxis->From(), axis_from);
  for (int round = 0; round < 3; ++round)
    QApplication::processEvents();
  const QImage seen = window.screen()->grabWindow(window.winId()).toImage();
  auto at = [&](int x, int y) {
    return seen.pixelColor(window.Plotter->mapTo(&window, QPoint(x, y)));
  };
  EXPECT_EQ(at(850, 650), QColor(200, 200, 200)) << "the picture beyond the old area";
  EXPECT_EQ(at(150, 150), QColor(20, 40, 60));
}

// Maximised, a picture larger than the screen's area is shown whole, its bottom and right
// edges included; once axes are drawn in area pixels the zoom stays, so that they keep their
// picture points.
TEST_F(VisualIterationTest, MaximisedTheWholeOfALargePictureIsShown) {
  QImage large(1400, 1000, QImage::Format_RGB32);
  large.fill(QColor(200, 200, 200));
  for (int y = 890; y < 1000; ++y) // the bottom 110 rows
    for (int x = 0; x < 1400; ++x)
      large.setPixelColor(x, y, QColor(255, 0, 0));
  for (int y = 0; y < 890; ++y) // the right edge
    for (int x = 1300; x < 1400; ++x)
      large.setPixelColor(x, y, QColor(0, 0, 255));
  const fs::path file = folder_ / "large.bmp";
  ASSERT_TRUE(large.save(QString::fromStdString(file.string())));
  auto seenInTheArea = [](frmDigitizePhoto& window, QColor colour) {
    for (int round = 0; round < 3; ++round)
      QApplication::processEvents();
    const QImage seen = window.screen()->grabWindow(window.winId()).toImage();
    const QRect area(window.Plotter->mapTo(&window, QPoint(0, 0)), window.Plotter->size());
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); y += 2)
      for (int x = area.left(); x <= area.right(); x += 2)
        count += seen.pixelColor(x, y) == colour ? 1 : 0;
    return count;
  };
  frmDigitizePhoto& window = OpenFromTheMenu();
  // Loaded, then maximised.
  responder_->Then({"FileDialog", "", {{"FileName", file.string()}}, "Open"});
  window.cmdLoadPic->click();
  window.showMaximized();
  QApplication::processEvents();
  ASSERT_TRUE(window.isMaximized());
  EXPECT_GE(window.lngSrcHeight, 1000);
  EXPECT_GE(window.lngSrcWidth, 1400);
  EXPECT_GT(seenInTheArea(window, QColor(255, 0, 0)), 0) << "the bottom rows";
  EXPECT_GT(seenInTheArea(window, QColor(0, 0, 255)), 0) << "the right edge";
  // Loaded while maximised.
  responder_->Then({"FileDialog", "", {{"FileName", file.string()}}, "Open"});
  window.cmdLoadPic->click();
  EXPECT_GE(window.lngSrcHeight, 1000);
  EXPECT_GT(seenInTheArea(window, QColor(255, 0, 0)), 0);
  // Axes drawn at a normal size: maximising keeps the zoom.
  window.showNormal();
  window.resize(814, 614 + window.fraScales->height());
  QApplication::processEvents();
  responder_->Then({"FileDialog", "", {{"FileName", file.string()}}, "Open"});
  window.cmdLoadPic->click();
  window.cmdSetAxes->click();
  Drag(window, {100, 500}, {300, 500}, Qt::RightButton);
  const QPointF axis_from = window.linXAxis->From();
  window.showMaximized();
  QApplication::processEvents();
  EXPECT_EQ(window.lngSrcWidth, window.lngAreaWidth) << "one to one, as loaded";
  EXPECT_EQ(window.linXAxis->From(), axis_from);
  EXPECT_TRUE(responder_->Problems().empty());
}

TEST_F(VisualIterationTest, CtrlDragsPanAndZoomKeepingTheAspect) {
  frmDigitizePhoto& window = OpenFromTheMenu();
  LoadSite(window);
  Drag(window, {400, 300}, {380, 290}, Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(window.lngSrcLeft, 20);
  EXPECT_EQ(window.lngSrcTop, 10);
  window.chkAspectRatio->setChecked(true);
  Drag(window, {400, 300}, {410, 360}, Qt::RightButton, Qt::ControlModifier);
  EXPECT_EQ(window.lngSrcHeight, 540);
  EXPECT_EQ(window.lngSrcWidth, 720);
  // Far past the picture's size the source keeps at least one pixel.
  Drag(window, {0, 0}, {0, 2000}, Qt::RightButton, Qt::ControlModifier);
  EXPECT_EQ(window.lngSrcHeight, 1);
  EXPECT_GE(window.lngSrcWidth, 1);
}

TEST_F(VisualIterationTest, AKeptFieldGoesToTheSettingsAndTheMainWindowBoxes) {
  for (const bool comma : {false, true}) {
    SCOPED_TRACE(comma ? "comma" : "point");
    locale_.reset();
    locale_.emplace(comma ? ScopedNumericLocale::Comma() : ScopedNumericLocale::Point());
    shared().udtScenario.NavaidType = 0;
    testing::ShownFrame frame(TheMainFrame());
    testing::SlotInstall<MainFrame> shown(TheMainFrame, frame);
    frmDigitizePhoto& window = OpenFromTheMenu();
    LoadSite(window);
    SetUp(window);
    EXPECT_EQ(window.txtXInc->text(), comma ? "50,0" : "50.0");
    EXPECT_EQ(window.txtXUnit->text(), comma ? "200,00" : "200.00");
    const std::size_t before = responder_->Shown().size();
    responder_->Then({"MsgBox", "", {}, "Yes"}).Then({"MsgBox", "", {}, "OK"});
    DrawTheWorkedField(window);
    ASSERT_EQ(responder_->Shown().size(), before + 2);
    EXPECT_EQ(responder_->Shown()[before].texts.at("qt_msgbox_label"),
              "Would you like to keep this iteration?");
    EXPECT_EQ(responder_->Shown()[before + 1].texts.at("qt_msgbox_label"),
              "Iteration parameters copied to Main Window");
    EXPECT_EQ(responder_->Shown()[before + 1].caption, "Finished");
    const IterSettings& it = shared().udtIterSettings;
    EXPECT_NEAR(it.dblItScatXStart, 100, 1e-3);
    EXPECT_NEAR(it.dblItScatXStop, 200, 1e-3);
    EXPECT_EQ(it.dblItScatXInc, 50);
    EXPECT_NEAR(it.dblItScatYStart, 25, 1e-3);
    EXPECT_NEAR(it.dblItScatYStop, 275, 1e-3);
    EXPECT_EQ(it.dblItScatYInc, 50);
    EXPECT_NEAR(it.dblItGridAngle, 0, 1e-6);
    const std::vector<std::string> expected =
        comma ? std::vector<std::string>{"100,000", "200,000", "50,000",
                                         "25,000",  "275,000", "50,000"}
              : std::vector<std::string>{"100.000", "200.000", "50.000",
                                         "25.000",  "275.000", "50.000"};
    EXPECT_EQ(IterationBoxes(), expected);
    // The grid stays drawn: magenta on the line of constant X through S.
    const QImage seen = window.grab().toImage();
    EXPECT_EQ(seen.pixelColor(window.Plotter->mapTo(&window, QPoint(300, 200))),
              QColor(255, 0, 255));
    window.close();
    QApplication::processEvents();
    window_ = nullptr;
  }
}

// After a kept field the next three clicks draw a new field, which is the one handed over;
// No erases what was drawn.
TEST_F(VisualIterationTest, ASecondFieldAfterAKeptOneIsDrawnAndHandedOver) {
  frmDigitizePhoto& window = OpenFromTheMenu();
  LoadSite(window);
  SetUp(window);
  shared().udtScenario.NavaidType = 2; // VOR: north first
  ASSERT_FALSE(TheMainFrame().Window().isVisible());
  ThePanel().SetField(Box::IterateXStart, "kept");
  responder_->Then({"MsgBox", "", {}, "Yes"}).Then({"MsgBox", "", {}, "OK"});
  DrawTheWorkedField(window);
  // The settings take the boxes' order: X is north, the picture's Y.
  EXPECT_NEAR(shared().udtIterSettings.dblItScatXStop, 275, 1e-3);
  EXPECT_NEAR(shared().udtIterSettings.dblItScatYStop, 200, 1e-3);
  EXPECT_EQ(ThePanel().FieldText(Box::IterateXStart), "kept"); // main window hidden
  EXPECT_EQ(window.bytFieldStep, 0);
  // A second field straight after: 200 px up from (500, 450), 100 px deep to the right.
  responder_->Then({"MsgBox", "", {}, "Yes"}).Then({"MsgBox", "", {}, "OK"});
  const std::size_t before = responder_->Shown().size();
  LeftClick(window, {500, 450});
  EXPECT_FALSE(window.linScale[1]->isVisible()) << "the first field's lines go";
  LeftClick(window, {500, 250});
  LeftClick(window, {600, 300});
  EXPECT_EQ(responder_->Shown().size(), before + 2);
  const IterSettings& it = shared().udtIterSettings;
  EXPECT_NEAR(it.dblItScatYStart, 200, 1e-3);
  EXPECT_NEAR(it.dblItScatYStop, 250, 1e-3);
  EXPECT_NEAR(it.dblItScatXStart, 25, 1e-3);
  EXPECT_NEAR(it.dblItScatXStop, 125, 1e-3);
  const QImage kept = window.grab().toImage();
  EXPECT_EQ(kept.pixelColor(window.Plotter->mapTo(&window, QPoint(500, 350))), QColor(255, 0, 255))
      << "the second grid is drawn";
  responder_->Then({"MsgBox", "", {}, "No"});
  DrawTheWorkedField(window);
  EXPECT_EQ(window.bytFieldStep, 0);
  EXPECT_FALSE(window.linScale[1]->isVisible());
  EXPECT_NEAR(it.dblItScatXStop, 125, 1e-3); // No changes nothing
  const QImage seen = window.grab().toImage();
  EXPECT_NE(seen.pixelColor(window.Plotter->mapTo(&window, QPoint(300, 200))), QColor(255, 0, 255));
  EXPECT_TRUE(responder_->Problems().empty());
}

// The same field clicked in each order of its corners, with the depth on either side of the
// first side, hands over the one rectangle drawn; clicks that form no field are refused.
TEST_F(VisualIterationTest, AFieldClickedInEitherOrderHandsOverTheDrawnField) {
  frmDigitizePhoto& window = OpenFromTheMenu();
  LoadSite(window);
  SetUp(window); // axes at (100, 500) pointing right, 0.5 ft per pixel
  shared().udtScenario.NavaidType = 0;
  // The drawn field: x from 300 to 490 px, y from 450 up to 30 px: 100 ft by 250 ft (rounded
  // up to steps of 50), its corners at picture-frame x 100 ... 195 ft, y 25 ... 235 ft.
  struct Case {
    const char* name;
    QPointF first, second, third;
  };
  const Case cases[] = {
      {"bottom-left, up, right", {300, 450}, {300, 30}, {490, 300}},
      {"top-left, down, right", {300, 30}, {300, 450}, {490, 300}},
      {"bottom-right, up, left", {490, 450}, {490, 30}, {300, 300}},
      {"top-right, down, left", {490, 30}, {490, 450}, {300, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    responder_->Then({"MsgBox", "", {}, "Yes"}).Then({"MsgBox", "", {}, "OK"});
    LeftClick(window, c.first);
    LeftClick(window, c.second);
    // The rectangle shown while the depth is drawn lies on the third point's side.
    Mouse(window, QEvent::MouseMove, c.third, Qt::NoButton, Qt::NoButton);
    const double drawnX = window.linScale[2]->To().x();
    EXPECT_NEAR(drawnX, c.third.x(), 0.5);
    Mouse(window, QEvent::MouseButtonPress, c.third, Qt::LeftButton, Qt::LeftButton);
    Mouse(window, QEvent::MouseButtonRelease, c.third, Qt::LeftButton, Qt::NoButton);
    const IterSettings& it = shared().udtIterSettings;
    // Every corner of the field handed over, turned by its grid angle about its start, lies
    // on the drawn rectangle or beyond it by less than a step.
    const double a = it.dblItGridAngle * 0.017453292519943278;
    const double ux = std::cos(-a), uy = std::sin(-a);
    const double dx = it.dblItScatXStop - it.dblItScatXStart;
    const double dy = it.dblItScatYStop - it.dblItScatYStart;
    double lowX = 1e9, highX = -1e9, lowY = 1e9, highY = -1e9;
    for (const auto& [sx, sy] :
         {std::pair{0.0, 0.0}, std::pair{dx, 0.0}, std::pair{0.0, dy}, std::pair{dx, dy}}) {
      const double x = it.dblItScatXStart + sx * ux - sy * uy;
      const double y = it.dblItScatYStart + sx * uy + sy * ux;
      lowX = std::min(lowX, x), highX = std::max(highX, x);
      lowY = std::min(lowY, y), highY = std::max(highY, y);
    }
    EXPECT_GT(dx, 0);
    EXPECT_GT(dy, 0);
    EXPECT_NEAR(std::min(lowX, 100.0), 100, 50.001);
    EXPECT_NEAR(std::max(highX, 195.0), 195, 50.001);
    EXPECT_NEAR(std::min(lowY, 25.0), 25, 50.001);
    EXPECT_NEAR(std::max(highY, 235.0), 235, 50.001);
    EXPECT_LE(lowX, 100.001);
    EXPECT_GE(highX, 194.999);
    EXPECT_LE(lowY, 25.001);
    EXPECT_GE(highY, 234.999);
  }
  // A third click on the line through the first two forms no field: refused with a word,
  // nothing handed over.
  const IterSettings kept = shared().udtIterSettings;
  responder_->Then({"MsgBox", "", {}, "OK"});
  const std::size_t before = responder_->Shown().size();
  LeftClick(window, {300, 450});
  LeftClick(window, {300, 30});
  LeftClick(window, {300, 200});
  ASSERT_EQ(responder_->Shown().size(), before + 1);
  EXPECT_TRUE(responder_->Shown()[before]
                  .texts.at("qt_msgbox_label")
                  .starts_with("These three clicks form no field"));
  EXPECT_EQ(window.bytFieldStep, 0);
  EXPECT_EQ(shared().udtIterSettings.dblItScatXStop, kept.dblItScatXStop);
  EXPECT_TRUE(responder_->Problems().empty());
}

} // namespace
} // namespace tessaly
