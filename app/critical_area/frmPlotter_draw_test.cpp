#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "common/shared_state.h"
#include "critical_area/frmDrawOverlayCA.h"
#include "critical_area/frmPlotter.h"
#include "critical_area/study_table_test_support.h"
#include "platform/flex_grid.h"
#include "platform/overlay_line.h"
#include "platform/picture_box.h"
#include "services/window_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Draws on the plot with the real mouse while the overlay editor is shown; positions are
// fractions of the plot area from its left and top edges.
class DrawWithMouseTest : public testing::WindowTest {
protected:
  // The order matters: the table name is set before the window is shown, events are processed
  // before the Overlay button is clicked, and the editor is fetched only once that click has
  // opened it. The menu is replaced because the real one runs exec, which would wait for a user.
  DrawWithMouseTest() {
    folder_ = testing::FreshTestFolder("crit.draw.dir.");
    testing::WriteResultTable(folder_ / "a.cas", {{-2000, 100}, {0, 300}});
    plotter_ = std::make_unique<frmPlotter>();
    plotter_->strCRTFile = (folder_ / "a.cas").string();
    plotter_->show();
    QCoreApplication::processEvents();
    plotter_->Command3->click(); // Overlay
    QCoreApplication::processEvents();
    editor_ = plotter_->OverlayEditor();
    // The Draw menu: what it offered, and the item the user picks (none closes it).
    plotter_->PopupMenu = [this](QMenu&, QPoint) {
      ++menus_;
      // This is the action's own visible flag, which DrawMenuRelease sets just before it calls
      // PopupMenu, so it can be read although no menu appears.
      fillOffered_ = plotter_->mnuFill->isVisible();
      if (pick_ != nullptr) {
        // The trigger sets bytDrawChoice before this function returns, and DrawMenuRelease reads
        // it right after. With no item picked the choice stays None, as it was reset before the
        // call.
        pick_->trigger();
      }
    };
  }
  ~DrawWithMouseTest() override {
    // The window goes before the folder that holds its table, and while the fixture members used
    // by its menu function still exist.
    plotter_.reset();
    fs::remove_all(folder_);
  }

  // The second fraction grows downwards, so At(0.2, 0.8) lies near the lower left corner. With a
  // left edge of 100 and a width of 400, a first fraction of 0.25 gives pixel 200.
  QPoint At(double fx, double fy) const {
    const CritPlotArea& a = plotter_->PlotArea();
    return {qRound(a.sngAreaLeft + fx * a.sngAreaWidth), qRound(a.sngAreaTop + fy * a.sngAreaHeight)};
  }
  // The plot value under a pixel, and half a pixel of each axis in plot units.
  double PlotX(QPoint p) const {
    const PlotSettings& plot = Shared().udtPlotSettings;
    const CritPlotArea& a = plotter_->PlotArea();
    return plot.dblCritXLeft + (p.x() - a.sngAreaLeft) / a.sngAreaWidth *
                                   (plot.dblCritXRight - plot.dblCritXLeft);
  }
  // Pixels count down from the top while plot values grow upwards, so the distance is taken from
  // the bottom edge. With the bottom at 500, a height of 400 and values from 0 to 1000, pixel 300
  // gives 200 / 400 * 1000 = 500.
  double PlotY(QPoint p) const {
    const PlotSettings& plot = Shared().udtPlotSettings;
    const CritPlotArea& a = plotter_->PlotArea();
    return plot.dblCritYBottom + (a.sngAreaBottom - p.y()) / a.sngAreaHeight *
                                     (plot.dblCritYTop - plot.dblCritYBottom);
  }
  // The tolerance for comparing a cell with a pixel's value. A range of 4000 over 400 pixels is 10
  // per pixel, so this returns 5.01; the 0.01 keeps a difference of exactly half a pixel within
  // it.
  double HalfPixelX() const {
    const PlotSettings& plot = Shared().udtPlotSettings;
    return (plot.dblCritXRight - plot.dblCritXLeft) / plotter_->PlotArea().sngAreaWidth / 2 + 0.01;
  }
  double HalfPixelY() const {
    const PlotSettings& plot = Shared().udtPlotSettings;
    return (plot.dblCritYTop - plot.dblCritYBottom) / plotter_->PlotArea().sngAreaHeight / 2 + 0.01;
  }

  // `button` is the one that changed and `held` are those down after the event. The event filter
  // reads the first for presses and releases and the second for moves, so a move needs NoButton
  // with the held button, and a release the reverse. sendEvent returns after the handlers have
  // run, so results can be checked at once.
  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
             Qt::KeyboardModifiers keys = Qt::NoModifier) {
    QWidget* box = plotter_->Plotter;
    QMouseEvent event(type, QPointF(at), box->mapToGlobal(QPointF(at)), button, held, keys);
    QCoreApplication::sendEvent(box, &event);
  }
  void Drag(QPoint from, QPoint to, Qt::MouseButton button,
            Qt::KeyboardModifiers keys = Qt::NoModifier) {
    Mouse(QEvent::MouseButtonPress, from, button, button, keys);
    Mouse(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, button, keys);
    Mouse(QEvent::MouseMove, to, Qt::NoButton, button, keys);
    Mouse(QEvent::MouseButtonRelease, to, button, Qt::NoButton, keys);
    QCoreApplication::processEvents();
  }
  // Press and release share one pixel, which is how DrawMenuRelease tells a click from a drag: it
  // compares the release point with the stored press point for equality.
  void Click(QPoint at, Qt::MouseButton button) { Drag(at, at, button); }

  // Layouts of the message dialog shown so far.
  std::vector<std::string> DialogsShown() const {
    std::vector<std::string> layouts;
    for (const platform::ShownWindow& shown : responder_->Shown()) {
      if (shown.window == "frmMessage") {
        layouts.push_back(shown.layout);
      }
    }
    return layouts;
  }
  // Whether a pixel within one of `at` differs: a thin line passes a pixel or its neighbour.
  static bool ChangedAround(const QImage& before, const QImage& after, QPoint at) {
    // `at` must lie at least one pixel inside both images, since the neighbours are read without a
    // bounds check.
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if (before.pixel(at + QPoint(dx, dy)) != after.pixel(at + QPoint(dx, dy))) {
          return true;
        }
      }
    }
    return false;
  }

  // In the columns read here, 1 holds the kind of item, 2 and 3 its start, 4 and 5 its end, and 8
  // the flyout text or the aircraft type.
  std::string Cell(int row, int col) const { return editor_->grdSelect->TextMatrix(row, col); }
  // The cell must hold a readable number, because the optional result is dereferenced directly.
  double Number(int row, int col) const { return *ReadPointNumber(Cell(row, col)); }
  int CurrentRow() const { return editor_->grdSelect->Row(); }
  // Pending events are handled first so that outstanding layout and painting are done. The grab
  // includes child widgets as well as the picture.
  QImage Seen() const {
    QCoreApplication::processEvents();
    return plotter_->Plotter->grab().toImage();
  }

  fs::path folder_;
  std::unique_ptr<frmPlotter> plotter_;
  // Guarded because the plot window can unload the editor during a test; the pointer then becomes
  // null instead of dangling.
  QPointer<frmDrawOverlayCA> editor_;
  QAction* pick_ = nullptr;
  int menus_ = 0;
  bool fillOffered_ = false;
};

TEST_F(DrawWithMouseTest, ALeftDragDrawsALineWhereThePointerWent) {
  ASSERT_NE(editor_, nullptr);
  ASSERT_EQ(CurrentRow(), 1);
  const QImage before = Seen();
  const QPoint from = At(0.2, 0.3), to = At(0.7, 0.8);
  Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
  EXPECT_TRUE(plotter_->linOver->isVisible()) << "the preview follows the pointer";
  // DrawMove turns the scale units back into pixels, so the preview must end on the pointer's own
  // pixel.
  EXPECT_EQ(plotter_->linOver->To(), QPointF(to));
  Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  EXPECT_FALSE(plotter_->linOver->isVisible());

  EXPECT_EQ(Cell(1, 1), "  L  ");
  EXPECT_NEAR(Number(1, 2), PlotX(from), HalfPixelX());
  EXPECT_NEAR(Number(1, 3), PlotY(from), HalfPixelY());
  EXPECT_NEAR(Number(1, 4), PlotX(to), HalfPixelX());
  EXPECT_NEAR(Number(1, 5), PlotY(to), HalfPixelY());
  EXPECT_EQ(CurrentRow(), 2);
  // The line is drawn through the points the pointer pressed and released on.
  const QImage after = Seen();
  const QPoint middle = (from + to) / 2;
  EXPECT_TRUE(ChangedAround(before, after, middle));
  // The line runs from upper left to lower right, so this lower left point is well away from it.
  // It shows that the change at the middle is the line and not a different picture everywhere.
  EXPECT_FALSE(ChangedAround(before, after, At(0.2, 0.8)));
}

TEST_F(DrawWithMouseTest, CtrlSnapsToTheNearestLineEndAndShiftKeepsALineLevel) {
  Drag(At(0.2, 0.3), At(0.5, 0.6), Qt::LeftButton);
  // Pressed a few pixels off the first line's far end.
  Drag(At(0.51, 0.62), At(0.9, 0.62), Qt::LeftButton, Qt::ControlModifier);
  // No point is pending after a plain drag, so Ctrl starts a line here instead of chaining one.
  // The cells are compared as text: the start must match the stored end exactly, not just within a
  // pixel.
  EXPECT_EQ(Cell(2, 2), Cell(1, 4));
  EXPECT_EQ(Cell(2, 3), Cell(1, 5));

  // Mostly across: the end keeps the start's height.
  Drag(At(0.1, 0.1), At(0.6, 0.2), Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(Cell(3, 3), Cell(3, 5));
  EXPECT_NE(Cell(3, 2), Cell(3, 4));
  EXPECT_EQ(CurrentRow(), 4);
}

TEST_F(DrawWithMouseTest, CtrlShiftStartsAtTheSnappedEndAndKeepsTheLineLevelFromThere) {
  Drag(At(0.2, 0.3), At(0.5, 0.6), Qt::LeftButton);
  // Pressed with Ctrl and Shift near the first line's end; Ctrl let go before the release.
  Mouse(QEvent::MouseButtonPress, At(0.52, 0.63), Qt::LeftButton, Qt::LeftButton,
        Qt::ControlModifier | Qt::ShiftModifier);
  // DrawMove and DrawRelease level the line only when Shift is the sole modifier, so Ctrl has to
  // be up by now. The press, with both keys down, still snapped its start.
  Mouse(QEvent::MouseMove, At(0.9, 0.66), Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
  Mouse(QEvent::MouseButtonRelease, At(0.9, 0.66), Qt::LeftButton, Qt::NoButton,
        Qt::ShiftModifier);
  EXPECT_EQ(Cell(2, 2), Cell(1, 4));
  EXPECT_EQ(Cell(2, 3), Cell(1, 5));
  EXPECT_EQ(Cell(2, 5), Cell(1, 5)) << "level with the snapped start, not the pressed point";
}

TEST_F(DrawWithMouseTest, ADoubleClickAndTheExtraButtonsLeaveNoRowWithoutAStart) {
  const QPoint at = At(0.4, 0.4);
  Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  // The filter passes a double click on as a press. Otherwise the release after it would write an
  // end into row 2, which would have no start.
  Mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
  Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  for (int row : {1, 2}) {
    EXPECT_EQ(Cell(row, 1), "  L  ");
    EXPECT_EQ(Cell(row, 2), Cell(row, 4)) << "each click is a whole point-sized line";
  }
  // The filter drops this button's press and release. DrawRelease takes a button other than the
  // right one as ending a line, so a release let through would fill row 3 and move on.
  Click(At(0.6, 0.6), Qt::BackButton);
  EXPECT_EQ(Cell(3, 1), "");
  EXPECT_EQ(CurrentRow(), 3);
}

TEST_F(DrawWithMouseTest, TheDrawMenuOffersFillOnlyAfterAClickAndClosedKeepsThePreview) {
  Click(At(0.4, 0.4), Qt::RightButton);
  EXPECT_EQ(menus_, 1);
  EXPECT_TRUE(fillOffered_);
  EXPECT_TRUE(plotter_->linOver->isVisible()) << "closing the menu keeps the line in progress";
  EXPECT_EQ(Cell(1, 1), "  L  ");
  const std::string x1 = Cell(1, 2);

  // The next press is ignored; the left release ends the line on the same row.
  Drag(At(0.8, 0.1), At(0.8, 0.2), Qt::LeftButton);
  // DrawPress returns early while the preview is visible, so the start from the right click stays.
  // The release then writes only the end.
  EXPECT_EQ(Cell(1, 2), x1);
  EXPECT_NEAR(Number(1, 4), PlotX(At(0.8, 0.2)), HalfPixelX());
  EXPECT_EQ(CurrentRow(), 2);

  Drag(At(0.3, 0.3), At(0.5, 0.5), Qt::RightButton);
  EXPECT_EQ(menus_, 2);
  EXPECT_FALSE(fillOffered_) << "no fill after a drag";
}

TEST_F(DrawWithMouseTest, AFlyoutEndsWithEnterOrAClickOnThePlot) {
  pick_ = plotter_->mnuFlyout;
  // Qt gives keyboard focus only within the active window, and the flyout box asks for focus when
  // it is shown.
  QApplication::setActiveWindow(plotter_.get());
  Drag(At(0.2, 0.5), At(0.3, 0.4), Qt::RightButton);
  ASSERT_TRUE(plotter_->txtFlyout->isVisible());
  EXPECT_TRUE(plotter_->bytTextEditing()) << "the plot's keys wait while the text is typed";
  EXPECT_EQ(Cell(1, 1), "  T  ");
  EXPECT_NEAR(Number(1, 4), PlotX(At(0.3, 0.4)), HalfPixelX());
  EXPECT_EQ(CurrentRow(), 1) << "the row moves on when the text is ended";
  testing::TypeText(plotter_->txtFlyout, "  Hangar 3 ");
  testing::PressKey(plotter_->txtFlyout, Qt::Key_Return);
  EXPECT_FALSE(plotter_->txtFlyout->isVisible());
  // The spaces typed around the text are not kept in the cell.
  EXPECT_EQ(Cell(1, 8), "Hangar 3");
  EXPECT_EQ(CurrentRow(), 2);

  Drag(At(0.6, 0.5), At(0.7, 0.6), Qt::RightButton);
  // Ending a flyout hides the box without emptying it, so the earlier text is removed before the
  // next is typed.
  plotter_->txtFlyout->clear();
  testing::TypeText(plotter_->txtFlyout, "Tower");
  // The press is ignored while the box is visible, and the release ends the text and returns
  // before it could write a line end.
  Click(At(0.1, 0.1), Qt::LeftButton);
  EXPECT_FALSE(plotter_->txtFlyout->isVisible());
  EXPECT_EQ(Cell(2, 1), "  T  ");
  EXPECT_EQ(Cell(2, 8), "Tower");
  EXPECT_EQ(CurrentRow(), 3);
  EXPECT_EQ(Cell(3, 1), "") << "the click that ended the text draws nothing";
}

TEST_F(DrawWithMouseTest, LeavingTheEditorEndsTheFlyoutAndTheLineInProgress) {
  pick_ = plotter_->mnuFlyout;
  Drag(At(0.2, 0.5), At(0.3, 0.4), Qt::RightButton);
  testing::TypeText(plotter_->txtFlyout, "Tower");
  editor_->Command2->click(); // Exit
  EXPECT_FALSE(plotter_->txtFlyout->isVisible()) << "no box is left on the plot";
  EXPECT_EQ(Cell(1, 8), "Tower");

  plotter_->Command3->click(); // shown again, with its rows
  pick_ = nullptr;
  Click(At(0.5, 0.5), Qt::RightButton); // the menu closed: a line stays in progress
  ASSERT_TRUE(plotter_->linOver->isVisible());
  plotter_->Command3->click(); // unloads the editor
  // The editor is gone at this point, so only the plot window is checked.
  EXPECT_FALSE(plotter_->linOver->isVisible());
}

TEST_F(DrawWithMouseTest, AnAircraftAfterAClickAsksItsAngleAndAfterADragEndsAtTheRelease) {
  // The answer is queued before the click because the dialog is modal and opens during the
  // release, inside Click.
  responder_->Then({"frmMessage", "18", {{"txtInput2", "0"}}, "cmdOKMid"});
  pick_ = plotter_->mnu747;
  Click(At(0.4, 0.5), Qt::RightButton);
  EXPECT_EQ(DialogsShown(), std::vector<std::string>{"18"});
  EXPECT_EQ(Cell(1, 1), "  A  ");
  EXPECT_EQ(Cell(1, 8), "747");
  EXPECT_EQ(Cell(1, 3), Cell(1, 5)) << "at 0 degrees the aircraft lies level";
  EXPECT_NE(Cell(1, 2), Cell(1, 4));
  EXPECT_EQ(CurrentRow(), 2);

  pick_ = plotter_->mnu767;
  Drag(At(0.2, 0.2), At(0.3, 0.35), Qt::RightButton);
  // The count still includes the dialog from the earlier click, so 1 means that the drag opened
  // none.
  EXPECT_EQ(DialogsShown().size(), 1U) << "a drag gives the aircraft its end";
  EXPECT_EQ(Cell(2, 8), "767");
  EXPECT_NEAR(Number(2, 4), PlotX(At(0.3, 0.35)), HalfPixelX());
  EXPECT_NEAR(Number(2, 5), PlotY(At(0.3, 0.35)), HalfPixelY());
}

TEST_F(DrawWithMouseTest, CtrlChainsLinesFromThePendingPointAndLeavesNoHalfRows) {
  pick_ = plotter_->mnuFill;
  // Besides filling row 1, the menu release stores the click as the pending point, from which the
  // Ctrl presses below chain.
  Click(At(0.5, 0.5), Qt::RightButton);
  EXPECT_EQ(Cell(1, 1), "  F  ");
  pick_ = nullptr;
  Drag(At(0.8, 0.2), At(0.8, 0.2), Qt::LeftButton, Qt::ControlModifier);
  Drag(At(0.2, 0.2), At(0.2, 0.2), Qt::LeftButton, Qt::ControlModifier);
  for (int row : {2, 3}) {
    EXPECT_EQ(Cell(row, 1), "  L  ");
    // Only the starts are compared, as a left press with Ctrl may first snap its far end to an
    // existing line end. A left release leaves the pending point where it was.
    EXPECT_EQ(Cell(row, 2), Cell(1, 2)) << "every chained line starts at the pending point";
    EXPECT_EQ(Cell(row, 3), Cell(1, 3));
  }
  EXPECT_EQ(CurrentRow(), 4);
  EXPECT_EQ(Cell(4, 1), "");
  // The press wrote each whole line and moved on, so its release must not put an end into the new
  // current row.
  EXPECT_EQ(Cell(4, 4), "");

  // A chained right click moves the pending point: the next line starts where it ended.
  Drag(At(0.3, 0.7), At(0.3, 0.7), Qt::RightButton, Qt::ControlModifier);
  // The one menu counted is the fill's. The release after a chained press returns before
  // DrawMenuRelease, having stored its own position as the pending point.
  EXPECT_EQ(menus_, 1) << "a chained press leaves no menu";
  Drag(At(0.1, 0.9), At(0.1, 0.9), Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(Cell(5, 2), Cell(4, 4));
  EXPECT_EQ(Cell(5, 3), Cell(4, 5));
}

TEST_F(DrawWithMouseTest, TheLastRowIsOverwrittenNeverPassed) {
  editor_->grdSelect->SetCurrentCell(500, 1);
  Drag(At(0.1, 0.1), At(0.2, 0.2), Qt::LeftButton);
  EXPECT_EQ(CurrentRow(), 500);
  // The current row could not advance past 500, so this drag replaces the line just drawn, and the
  // start checked below is the second one.
  Drag(At(0.6, 0.6), At(0.7, 0.7), Qt::LeftButton);
  EXPECT_EQ(CurrentRow(), 500);
  EXPECT_NEAR(Number(500, 2), PlotX(At(0.6, 0.6)), HalfPixelX());
  EXPECT_EQ(Cell(499, 1), "");
  EXPECT_GE(editor_->grdSelect->TopRow(), 480) << "the grid shows the row";
}

} // namespace
} // namespace tessaly
