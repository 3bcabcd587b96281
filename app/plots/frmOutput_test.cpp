/*
 * Tests the approach plot window as a user meets it: layout, keyboard, mouse, view history,
 * properties dialog and the command that opens it. The fixture writes three plot files into a
 * scratch folder and opens the first; a test that changes a setting read at loading calls Open
 * again. Key and mouse events go to the window's child controls, and the outcome is read from the
 * model, the shared settings or the pixels of the picture. Context menus are recorded instead of
 * shown, and dialogs are answered by responder_ from steps queued beforehand.
 */
#include "plots/frmOutput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

#include "panel/panel_controls_test_support.h"
#include "panel/panel_link_stub.h"
#include "panel/panel_window.h"
#include "platform/message_box.h"
#include "platform/picture_box.h"
#include "plots/frmOutputProperties.h"
#include "plots/plot_test_files.h"
#include "services/window_test_support.h"
#include "shell/main_window_test_support.h"

namespace tessaly {
namespace {

using testing::IlsPlotFile;
using testing::ScratchFolder;

// A localizer approach of `traces` flat traces at 10, 20, 30 ... uA over 0 to 1000 ft.
std::string FlatTraces(int traces) {
  IlsPlotFile file;
  // Has to agree with the three rows built below.
  file.point_count = 3;
  for (int trace = 1; trace <= traces; ++trace) {
    file.parameter_lines.push_back("Tr " + std::to_string(trace) +
                                   " CDI CRS:     4.00    0.040      0.0");
    file.trace_units.push_back("(uA)");
  }
  for (const char* x : {"0.0", "500.0", "1000.0"}) {
    // A row is the x value followed by one value per trace: for two traces the middle row is
    // 500.0, 10.0, 20.0.
    std::vector<std::string> row{x};
    for (int trace = 1; trace <= traces; ++trace)
      row.push_back(std::to_string(10 * trace) + ".0");
    file.rows.push_back(row);
  }
  return file.Text();
}

class PlotWindowTest : public testing::WindowTest {
protected:
  PlotWindowTest() {
    platform::InstallPlatformHooks(); // the readers' messages reach the responder
    testing::SetUpIlsApproach(shared(), 3);
    PlotSettings& plot = shared().udtPlotSettings;
    plot.bytPlotKind = 1;
    plot.bytScaleModeY1 = 1; // the Y window 0 to 40 uA
    plot.dblYTop[1] = 0;
    plot.dblYBottom[1] = 40;
    for (int slot = 1; slot <= 5; ++slot)
      plot.lngTraceColor[slot] = 0xFF0000;
    // The names sort as a, b, c, which the paging tests rely on, and b_run has two traces instead
    // of three so that the trace count tells which file was loaded.
    first_ = folder_.Write("a_run.PTS", FlatTraces(3));
    folder_.Write("b_run.PTS", FlatTraces(2));
    last_ = folder_.Write("c_run.PTS", FlatTraces(3));
    Open(first_);
  }
  // The destructor's body runs before the members are destroyed, so the window is gone before
  // folder_ is.
  ~PlotWindowTest() override { delete window_; }

  // Replaces any earlier window. The shared paths are set before the new one is built, since it
  // loads the file they name.
  void Open(const std::string& pts) {
    delete window_;
    shared().strPtsFile = pts;
    shared().strCurrentDatFile = pts.substr(0, pts.size() - 4) + ".dat";
    window_ = new frmOutput();
    // Records the menu and returns at once; a real pop-up would wait for a user.
    window_->PopupMenu = [this](QMenu& menu, QPoint) { popups_.push_back(&menu); };
    window_->resize(640, 480);
    window_->show();
    QApplication::processEvents();
  }

  // Single key events as the keyboard sends them to the control that has the focus.
  void Key(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           const QString& text = QString()) {
    QKeyEvent event(type, key, modifiers, text);
    // Sent to a button rather than to the window, so the tests also show that the window gets its
    // keys while a child control has the focus.
    QCoreApplication::sendEvent(window_->cmdForward, &event);
  }
  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    testing::PressKey(window_->cmdForward, key, modifiers);
  }
  void Type(const QString& text) { testing::TypeText(window_->cmdForward, text); }

  // Mouse events on picPlot at pixel positions.
  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    // By Qt's convention `button` is the one that changed and `held` are those down after the
    // event: a move passes NoButton for the first, a release for the second.
    QMouseEvent event(type, QPointF(at), window_->picPlot->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(window_->picPlot, &event);
  }
  void Drag(Qt::MouseButton button, QPoint from, QPoint to) {
    Mouse(QEvent::MouseButtonPress, from, button, button);
    // The stop half way starts the bound action, and the second move then carries it to its end.
    // From (200, 150) to (320, 220) it lies at (260, 185). With both points equal, the sequence is
    // a plain click.
    Mouse(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, button);
    Mouse(QEvent::MouseMove, to, Qt::NoButton, button);
    Mouse(QEvent::MouseButtonRelease, to, button, Qt::NoButton);
  }

  struct View {
    float left, right, bottom, top;
    // Compares the floats exactly, so two views are equal only when each limit is the very same
    // number.
    bool operator==(const View&) const = default;
  };
  // The Y limits are taken from trace 1, standing for the plot's vertical range.
  View Shown() const {
    const PlotTraceModel& model = window_->model;
    return {model.sngXLeft, model.sngXRight, model.udtTraces[1].sngYBottom,
            model.udtTraces[1].sngYTop};
  }
  // A pixel set by the test: it stays as long as nothing redraws the plot.
  void MarkPixel() { window_->picPlot->PSet(window_->WorldX(5), window_->WorldY(5), 0x123456); }
  // The mark was set as &HBBGGRR, so 0x123456 comes back from the image with its outer bytes
  // swapped.
  bool PixelMarked() { return (window_->picPlot->Image().pixel(5, 5) & 0xFFFFFFu) == 0x563412u; }

  ScratchFolder folder_;
  std::string first_, last_;
  QPointer<frmOutput> window_;
  std::vector<QMenu*> popups_;
};

TEST_F(PlotWindowTest, LoadsWithItsCaptionTheZoomButtonsOffAndThePlotFillingTheWindow) {
  EXPECT_EQ(window_->windowTitle(), "Veltrane Output");
  EXPECT_EQ(window_->PlotPropertiesDialog->windowTitle(), "Veltrane Output - Plot Properties");
  EXPECT_FALSE(window_->cmdBack->isEnabled());
  EXPECT_FALSE(window_->cmdForward->isEnabled());
  EXPECT_EQ(window_->model.bytPlotTraces, 3);
  EXPECT_EQ(window_->lblFilename->text().toStdString(), first_);

  window_->resize(700, 520);
  QApplication::processEvents();
  const QSize inner = window_->centralWidget()->size();
  // Twenty pixels stay free on either side, so an inner width of 700 leaves 660 for the picture.
  EXPECT_EQ(window_->picPlot->width(), inner.width() - 40);
  EXPECT_EQ(window_->picPlot->height(), inner.height() - window_->intButtonBand - 20);
  EXPECT_EQ(window_->picPlot->pos(), QPoint(20, 20));
  const QRect area = window_->picPlot->geometry();
  // QRect's right() and bottom() are the last pixel inside the rectangle. Starting at bottom() + 3
  // therefore leaves two free rows, and ending at top() - 1 means that the label touches the
  // picture.
  EXPECT_EQ(window_->lblCursorCoord->geometry().right(), area.right());
  EXPECT_EQ(window_->lblCursorCoord->y(), area.bottom() + 3);
  EXPECT_EQ(window_->cmdBack->y(), area.bottom() + 3);
  EXPECT_EQ(window_->lblFilename->geometry().bottom(), area.top() - 1);
}

// The path above the plot shows whole when it fits, else keeps its end (the file's name) and
// elides its start; it never runs past the window's left edge.
TEST_F(PlotWindowTest, ShowsTheFilePathWholeOrElidedAtItsStart) {
  // A name of more than 180 characters cannot fit above the plot, which forces the shortened form.
  const std::string deep = folder_.Write(std::string(180, 'd') + "_powerline.PTS", FlatTraces(1));
  for (const std::string& pts : {first_, deep}) {
    Open(pts);
    const QLabel& label = *window_->lblFilename;
    const int text_width = label.fontMetrics().horizontalAdvance(label.text());
    EXPECT_LE(text_width, label.contentsRect().width()) << pts;
    EXPECT_GE(label.x(), window_->picPlot->x()) << pts;
    EXPECT_TRUE(label.text().toStdString() == pts || label.text().endsWith("_powerline.PTS"));
  }
  // The long path was opened last, so its label must begin with the ellipsis character.
  EXPECT_EQ(window_->lblFilename->text().front(), QChar(0x2026));
}

TEST_F(PlotWindowTest, ShrinkingBelowTheMinimumKeepsThePlotSizeButStillPlacesTheControls) {
  const int plot_height = window_->picPlot->height();
  // The controls are moved away first; otherwise they could pass the checks below merely by having
  // stayed where they were.
  window_->lblCursorCoord->move(0, 0);
  window_->cmdBack->move(window_->cmdBack->x(), 0);
  window_->resize(640, 40);
  QApplication::processEvents();
  // Makes sure that the window really became too low for a picture, as a platform might refuse so
  // small a height.
  ASSERT_LT(window_->centralWidget()->height(), window_->intButtonBand + 20);
  EXPECT_EQ(window_->picPlot->height(), plot_height);
  // The width still follows the window; it is the height alone that is kept.
  EXPECT_EQ(window_->picPlot->width(), window_->centralWidget()->width() - 40);
  const QRect area = window_->picPlot->geometry();
  EXPECT_EQ(window_->lblCursorCoord->geometry().right(), area.right());
  EXPECT_EQ(window_->lblCursorCoord->y(), area.bottom() + 3);
  EXPECT_EQ(window_->cmdBack->y(), area.bottom() + 3);
}

TEST_F(PlotWindowTest, AFlipComparisonColoursTheFirstThreeTraces) {
  // The legend is what marks the plot as a flip comparison, and it has to be in place before the
  // window loads.
  shared().udtPlotSettings.strLegend[2] = "Flipped";
  Open(first_);
  const QImage& image = window_->picPlot->Image();
  // Written as &HBBGGRR: a light green, a light red and a dark blue.
  const uint32_t expected[] = {0x80FF80, 0x8080FF, 0x800000};
  for (int trace = 1; trace <= 3; ++trace) {
    SCOPED_TRACE(trace);
    const uint32_t colour = expected[trace - 1];
    EXPECT_EQ(static_cast<uint32_t>(shared().udtPlotSettings.lngTraceColor[trace]), colour);
    // The trace's line at its value, half way along the approach, in the picture's RGB.
    const int x = static_cast<int>(window_->picPlot->DeviceX(500));
    const int y = static_cast<int>(std::lround(window_->picPlot->DeviceY(10.0 * trace)));
    const QRgb rgb = qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    bool found = false;
    // One row either way allows for the rounding of the line's position.
    for (int dy = -1; dy <= 1; ++dy)
      found = found || (image.pixel(x, y + dy) & 0xFFFFFFu) == (rgb & 0xFFFFFFu);
    EXPECT_TRUE(found);
  }
}

TEST_F(PlotWindowTest, AnalysisKeysFollowTheNavaidAndThePlotKind) {
  RunSettings& run = shared().udtRunSettings;
  run.bytAnalysisCat = 1;
  std::vector<int> details;
  // The category is already 1, so each further press steps the detail instead: 0, 1, then 2.
  for (int press = 0; press < 3; ++press) {
    Type("1");
    details.push_back(window_->bytAnalysisDetail);
  }
  EXPECT_EQ(details, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(window_->mnuCategory[1]->isChecked());

  struct Case {
    const char* name;
    uint8_t navaid, plot_kind;
    const char* key;
    uint8_t category;
  };
  // Keys 1 to 3 choose a category on localizer and glide slope plots, while VOR, TACAN and
  // strength plots must keep the starting 5. Key 0 works on each kind tried here.
  const Case cases[] = {
      {"glide slope category II", 1, 1, "2", 2},
      {"localizer category III", 0, 1, "3", 3},
      {"VOR category II", 2, 1, "2", 5},
      {"TACAN category III", 3, 1, "3", 5},
      {"strength plot category II", 0, 2, "2", 5},
      {"strength plot category I", 0, 2, "1", 5},
      {"none on a VOR", 2, 1, "0", 0},
      {"none on a strength plot", 0, 2, "0", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset for each case to a value that none of these keys stands for, so an expected 5 means
    // that the key was ignored.
    run.bytAnalysisCat = 5;
    shared().udtScenario.NavaidType = c.navaid;
    shared().udtPlotSettings.bytPlotKind = c.plot_kind;
    Type(c.key);
    EXPECT_EQ(run.bytAnalysisCat, c.category);
  }
}

// The digits 1 and 0 are analysis keys in the plot window. Typed into the dialog's box they must
// arrive as text and leave the category at 5.
TEST_F(PlotWindowTest, KeysTypedIntoThePropertiesDialogStayThere) {
  shared().udtRunSettings.bytAnalysisCat = 5;
  QLineEdit* box = window_->PlotPropertiesDialog->txtCopySizeX;
  box->clear();
  testing::TypeText(box, "10");
  EXPECT_EQ(box->text().toStdString(), "10");
  EXPECT_EQ(shared().udtRunSettings.bytAnalysisCat, 5);
}

TEST_F(PlotWindowTest, ShiftAloneOnlyMarksItselfAndShiftF9TogglesTheFilter) {
  // Outside a zoom the key sets its flag and must not start a mode.
  Key(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
  EXPECT_TRUE(window_->blnShiftDown);
  EXPECT_EQ(window_->bytZoomMode, 0);
  Key(QEvent::KeyRelease, Qt::Key_Shift);
  EXPECT_FALSE(window_->blnShiftDown);

  struct Case {
    Qt::KeyboardModifiers modifiers;
    uint8_t alpha_beta;
  };
  // The cases build on each other: Ctrl+Shift leaves the filter off, Shift turns it on, the plain
  // key leaves it on, and Shift turns it off again.
  const Case cases[] = {{Qt::ShiftModifier | Qt::ControlModifier, 0},
                        {Qt::ShiftModifier, 1},
                        {Qt::NoModifier, 1},
                        {Qt::ShiftModifier, 0}};
  for (const Case& c : cases) {
    Press(Qt::Key_F9, c.modifiers);
    EXPECT_EQ(shared().bytUseAlphaBeta, c.alpha_beta);
  }
}

TEST_F(PlotWindowTest, ShiftDuringAZoomSwitchesTheBandAndBack) {
  Mouse(QEvent::MouseButtonPress, {200, 150}, Qt::RightButton, Qt::RightButton);
  // A hundred pixels is well past the drag threshold, so the right button's zoom is running when
  // Shift goes down.
  Mouse(QEvent::MouseMove, {300, 250}, Qt::NoButton, Qt::RightButton);
  ASSERT_EQ(window_->bytZoomMode, kZoomXY);
  Key(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
  EXPECT_EQ(window_->bytZoomMode, kZoomXY + kShiftedZoom);
  Key(QEvent::KeyRelease, Qt::Key_Shift);
  EXPECT_EQ(window_->bytZoomMode, kZoomXY);
}

TEST_F(PlotWindowTest, PageKeysStepThroughTheFolderWithTheScenarioAndBracketsLeaveIt) {
  struct Step {
    int key;
    const char* typed;
    const char* pts;
    const char* dat;
  };
  // The steps run in sequence from a_run. The page keys change plot file and scenario together,
  // whereas the brackets change the plot file alone, so the scenario stays at b_run in the last
  // two steps.
  const Step steps[] = {
      {Qt::Key_PageUp, "", "c_run.PTS", "c_run.dat"},   // the first goes to the last
      {Qt::Key_PageDown, "", "a_run.PTS", "a_run.dat"}, // the last goes to the first
      {Qt::Key_PageDown, "", "b_run.PTS", "b_run.dat"},
      {0, "]", "c_run.PTS", "b_run.dat"},
      {0, "[", "b_run.PTS", "b_run.dat"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.pts);
    if (step.key != 0)
      Press(step.key);
    else
      Type(step.typed);
    const std::string dir = folder_.Path().string() + "/";
    EXPECT_EQ(shared().strPtsFile, dir + step.pts);
    EXPECT_EQ(shared().strCurrentDatFile, dir + step.dat);
    EXPECT_EQ(window_->model.strShownFile, dir + step.pts);
  }
  // Two traces belong to b_run, so the last step loaded the file and did more than change its
  // name.
  EXPECT_EQ(window_->model.bytPlotTraces, 2);
}

TEST_F(PlotWindowTest, PageKeysInAFolderWithoutPlotFilesChangeNothing) {
  // Holds a scenario but no plot file. The shared plot path still points into the first folder,
  // which has three, so an unchanged path shows that the keys search the scenario's folder.
  ScratchFolder empty;
  const std::string scenario = empty.Write("alone.dat", "");
  shared().strCurrentDatFile = scenario;
  Press(Qt::Key_PageDown);
  Press(Qt::Key_PageUp);
  EXPECT_EQ(shared().strCurrentDatFile, scenario);
  EXPECT_EQ(shared().strPtsFile, first_);
  EXPECT_EQ(window_->model.bytPlotTraces, 3);
}

TEST_F(PlotWindowTest, EscapeClosesTheWindow) {
  Press(Qt::Key_Escape);
  // Closing leaves the deletion to a posted event, which is delivered here by hand because no
  // event loop is running.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window_.isNull());
}

TEST_F(PlotWindowTest, ABandZoomsTheSameWhicheverWayItIsDragged) {
  // One rectangle dragged from its top left, its bottom right and its top right corner.
  const QPoint corners[][2] = {
      {{150, 100}, {400, 300}}, {{400, 300}, {150, 100}}, {{400, 100}, {150, 300}}};
  std::vector<View> views;
  for (const auto& corner : corners) {
    // A fresh window for each drag, so that every zoom starts from the full view.
    Open(first_);
    Drag(Qt::RightButton, corner[0], corner[1]);
    views.push_back(Shown());
    EXPECT_TRUE(window_->cmdBack->isEnabled());
  }
  // Guards the two comparisons below, which would also hold if no drag had zoomed at all.
  EXPECT_NE(views[0].left, 0);
  EXPECT_EQ(views[1], views[0]);
  EXPECT_EQ(views[2], views[0]);
}

TEST_F(PlotWindowTest, ADragShorterThanTheThresholdIsAClick) {
  const View before = Shown();
  Drag(Qt::RightButton, {200, 150}, {201, 151}); // the right click opens the context menu
  EXPECT_EQ(Shown(), before);
  ASSERT_EQ(popups_.size(), 1u);
  // The recorded menu is the window's own Plot menu, not a separate one.
  EXPECT_EQ(popups_[0], window_->mnuPlot);
  EXPECT_EQ(window_->bytZoomMode, 0);
  EXPECT_FALSE(window_->mnuZoom->menuAction()->isVisible()); // context entries hidden again
}

TEST_F(PlotWindowTest, AClickStartedZoomFollowsThePointerAndTheNextClickEndsIt) {
  // Event 0 is the left click.
  OutputPropertiesOfProgram().setMouseAction(0, kActionZoomX);
  // Read before the zoom, since the same pixels stand for other values once the view has changed.
  const float from_x = window_->WorldX(150), to_x = window_->WorldX(400);
  Drag(Qt::LeftButton, {150, 100}, {150, 100});
  EXPECT_EQ(window_->bytZoomMode, kZoomX);
  Mouse(QEvent::MouseMove, {400, 300}, Qt::NoButton, Qt::NoButton);
  // The press of this second click is ignored because a zoom is running, and its release applies
  // the band.
  Drag(Qt::LeftButton, {400, 300}, {400, 300});
  EXPECT_EQ(window_->bytZoomMode, 0);
  EXPECT_FLOAT_EQ(Shown().left, from_x);
  EXPECT_FLOAT_EQ(Shown().right, to_x);
  EXPECT_EQ(Shown().bottom, 0); // an X zoom keeps the Y range
}

TEST_F(PlotWindowTest, ABandOverTheWholeWindowStoresNothingAndDoesNotRedraw) {
  MarkPixel();
  const View before = Shown();
  const QSize size = window_->picPlot->size();
  // Both corners lie in the margins: the band is clamped to the plot window.
  Drag(Qt::RightButton, {1, 1}, {size.width() - 2, size.height() - 2});
  EXPECT_EQ(Shown(), before);
  EXPECT_FALSE(window_->cmdBack->isEnabled());
  // The mark survives because the band was removed by drawing over it and the unchanged view
  // caused no redraw.
  EXPECT_TRUE(PixelMarked());
}

TEST_F(PlotWindowTest, AfterAHundredAndOneViewsBackGoesBack99Times) {
  for (int zoom = 0; zoom < 100; ++zoom) { // views 2 to 101, wide and narrow in turn
    // Alternating out and in makes each view differ from the one before without letting the range
    // grow or shrink away.
    if (zoom % 2 == 0)
      window_->mnuZoomOut_Click();
    else
      window_->mnuZoomIn_Click();
  }
  int steps = 0;
  // The bound of 200 stops the loop should the button stay enabled.
  while (window_->cmdBack->isEnabled() && steps < 200) {
    window_->cmdBack->click();
    ++steps;
  }
  // The first view and a hundred zooms make 101, of which the history keeps the latest 100.
  // Standing on the newest leaves 99 steps back.
  EXPECT_EQ(steps, 99);
  EXPECT_TRUE(window_->cmdForward->isEnabled());
}

TEST_F(PlotWindowTest, ANewZoomAfterBackDropsTheViewsAhead) {
  window_->mnuZoomIn_Click();
  window_->mnuZoomIn_Click();
  window_->cmdBack->click();
  // Establishes that there is a view ahead to lose before the new zoom is made.
  ASSERT_TRUE(window_->cmdForward->isEnabled());
  Drag(Qt::RightButton, {150, 100}, {400, 300});
  EXPECT_FALSE(window_->cmdForward->isEnabled());
  EXPECT_TRUE(window_->cmdBack->isEnabled());
}

TEST_F(PlotWindowTest, ZoomingWithoutTracesIsRefusedAndKeepsTheView) {
  responder_->Then({"MsgBox", "", {}, "OK"}); // the reader finds no file
  Open(folder_.Path().string() + "/missing.PTS");
  ASSERT_EQ(window_->model.bytPlotTraces, 0);
  const View before = Shown();
  // The first answer was used up when the window opened; this one is for the refusal that the drag
  // brings.
  responder_->Then({"MsgBox", "", {}, "OK"});
  Drag(Qt::RightButton, {150, 100}, {400, 300});
  EXPECT_EQ(Shown(), before);
  EXPECT_EQ(window_->bytZoomMode, 0);
  ASSERT_FALSE(responder_->Shown().empty());
  const platform::ShownWindow& message = responder_->Shown().back();
  EXPECT_EQ(message.caption, "Veltrane Output - Zoom");
  EXPECT_EQ(message.texts.at("qt_msgbox_label"), "Zooming not supported when no traces defined.");
  EXPECT_TRUE(responder_->Problems().empty());
  // Both queued answers were used, so exactly these messages appeared.
  EXPECT_EQ(responder_->Pending(), 0u);
}

TEST_F(PlotWindowTest, AMoveKeepsTheGrabbedPointUnderThePointer) {
  const QPoint from(200, 150), to(320, 220);
  // Noted before the drag. Afterwards the end pixel has to read the same values, because the view
  // has moved along with the pointer.
  const float grabbed_x = window_->WorldX(from.x()), grabbed_y = window_->WorldY(from.y());
  Drag(Qt::LeftButton, from, to);
  EXPECT_NEAR(window_->WorldX(to.x()), grabbed_x, 1e-2);
  // The tolerance is tighter than for X since the Y range is 40 against 1000.
  EXPECT_NEAR(window_->WorldY(to.y()), grabbed_y, 1e-3);
  EXPECT_TRUE(window_->cmdBack->isEnabled());
  EXPECT_EQ(window_->bytZoomMode, 0);
}

TEST_F(PlotWindowTest, ThePointerPositionIsShownAsTheNumbersAreWritten) {
  window_->picPlot_MouseMove(Qt::NoButton, 12.5f, -3.0f);
  // The blank before 12.5 takes the place of a sign; -3 has its own sign and is written without a
  // decimal part.
  EXPECT_EQ(window_->lblCursorCoord->text().toStdString(), "X: 12.5 Y:-3");
}

TEST_F(PlotWindowTest, TheContextMenuOffersTagsPerTraceOrNone) {
  window_->ShowPlotContextMenu();
  for (int trace = 0; trace < 4; ++trace) {
    // Entries 0 to 2 stand for traces 1 to 3; the fourth has no trace and stays hidden. The
    // visibility of an entry can be checked after the menu has returned.
    EXPECT_EQ(window_->mnuTagPointTrace[trace]->isVisible(), trace < 3);
    EXPECT_EQ(window_->mnuTagLabelTrace[trace]->isVisible(), trace < 3);
  }
  EXPECT_EQ(window_->mnuTagPointTrace[0]->text().toStdString(),
            window_->model.udtTraces[1].strTraceLegend);
  EXPECT_FALSE(window_->mnuTagPointNone->isVisible());

  responder_->Then({"MsgBox", "", {}, "OK"}); // the reader finds no file
  Open(folder_.Path().string() + "/missing.PTS");
  window_->ShowPlotContextMenu();
  EXPECT_TRUE(window_->mnuTagPointNone->isVisible());
  // The entry is a notice that there is nothing to tag, so it cannot be chosen.
  EXPECT_FALSE(window_->mnuTagPointNone->isEnabled());
  EXPECT_FALSE(window_->mnuTagPointTrace[0]->isVisible());
}

TEST_F(PlotWindowTest, PropertiesCancelledLeaveThePlotAsItWas) {
  // A copy rather than a reference, so that it keeps the old values while the dialog runs.
  const PlotTrace before = window_->model.udtTraces[2];
  responder_
      ->Then({"frmPlotProperties",
              "",
              {{"cboTrace", "2"}, {"chkTrace", "0"}, {"txtLegend", "Other name"}},
              "cmdTraceColor"})
      .Then({"ColorDialog", "", {{"Color", "&H00FFFF"}}, "OK"})
      .Then({"frmPlotProperties", "", {{"chkTags", "1"}}, "cmdCancel"});
  window_->mnuPlotProperties_Click();
  EXPECT_TRUE(responder_->Problems().empty());
  const PlotTrace& after = window_->model.udtTraces[2];
  EXPECT_TRUE(after.blnTraceOn);
  EXPECT_EQ(after.strTraceLegend, before.strTraceLegend);
  EXPECT_EQ(after.lngLineColor, before.lngLineColor);
  // The program-wide properties must be back as they were too, not just the model.
  EXPECT_FALSE(OutputPropertiesOfProgram().blnTagsOn);
}

TEST_F(PlotWindowTest, AColourPickedInThePropertiesDrawsTheTrace) {
  responder_->Then({"frmPlotProperties", "", {{"cboTrace", "2"}}, "cmdTraceColor"})
      .Then({"ColorDialog", "", {{"Color", "&H00FFFF"}}, "OK"})
      .Then({"frmPlotProperties", "", {{"txtLegend", "Yellow"}}, "cmdOK"});
  window_->mnuPlotProperties_Click();
  EXPECT_TRUE(responder_->Problems().empty());
  EXPECT_EQ(window_->model.udtTraces[2].lngLineColor, 0x00FFFF);
  EXPECT_EQ(window_->model.udtTraces[2].strTraceLegend, "Yellow");
  const int x = static_cast<int>(window_->picPlot->DeviceX(500));
  // Trace 2 is flat at 20 uA, so its line is looked for there, half way along the approach.
  const int y = static_cast<int>(std::lround(window_->picPlot->DeviceY(20)));
  bool yellow = false;
  // &H00FFFF has red and green full and no blue, which the image gives as 0xFFFF00.
  for (int dy = -1; dy <= 1; ++dy)
    yellow = yellow || (window_->picPlot->Image().pixel(x, y + dy) & 0xFFFFFFu) == 0xFFFF00u;
  EXPECT_TRUE(yellow);
}

TEST_F(PlotWindowTest, ThePlotCommandShowsOneWindowAndAFixFlightShowsItsSegments) {
  // The fixture's window must go first, or it would be counted beside the one that the command
  // opens.
  delete window_;
  std::unique_ptr<QMainWindow> main = testing::MakeMainWindow(folder_.Path());
  testing::StubPanel panel(&MainWindowPanel()); // the window's own panel answers
  // Lets the first and third entries be selected together; they match the two fix segments set
  // below.
  testing::SegmentList(*main)->setSelectionMode(QAbstractItemView::MultiSelection);
  testing::SegmentList(*main)->addItems({"Fix north", "Orbit", "Fix south"});
  testing::SegmentList(*main)->item(0)->setSelected(true);
  testing::SegmentList(*main)->item(2)->setSelected(true);
  PlotSettings& plot = shared().udtPlotSettings;
  plot.bytVorFlightType = 3;
  plot.bytVorSegments = 2;
  shared().udtAnalysisResult.sngBearingError[1] = 1.25f;

  const auto windows = [] {
    // Windows that are already closed but wait for deletion are removed first, so that they are
    // not counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<frmOutput*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* output = qobject_cast<frmOutput*>(widget))
        found.push_back(output);
    return found;
  };
  ShowPlotWindow();
  // The second call must not leave a second window behind.
  ShowPlotWindow();
  const std::vector<frmOutput*> open = windows();
  ASSERT_EQ(open.size(), 1u);
  // Handed to the fixture for deletion. If the main window goes first and takes it along, the
  // QPointer reads null.
  window_ = open[0];
  EXPECT_EQ(shared().strPtsFile, first_);

  // Resized, the window writes two lines per fix segment in place of the traces.
  window_->resize(600, 420);
  QApplication::processEvents();
  const QImage& image = window_->picPlot->Image();
  // Holds the last row of each run of dark rows: dark rows 10 to 18 make one entry that ends as
  // 18, and a light row in between starts a new one.
  std::vector<int> text_rows;
  for (int y = 0; y < image.height(); ++y) {
    bool dark = false;
    for (int x = 0; x < image.width() && !dark; ++x)
      dark = qGray(image.pixel(x, y)) < 100;
    if (dark && (text_rows.empty() || text_rows.back() != y - 1))
      text_rows.push_back(y);
    else if (dark)
      text_rows.back() = y;
  }
  // Two segments with two lines of text each; a trace or frame drawn as well would change the
  // count.
  EXPECT_EQ(text_rows.size(), 4u);
}

} // namespace
} // namespace tessaly
