/*
 * Drives the division window through a real scatterer editor: the tests fill grid rows, select
 * one, open the window and compare what the grid, the change flag, the messages or the drawn
 * picture then hold. Opening the window blocks until it closes, so the user's part is always
 * arranged first, either as a callback that runs on the shown window or as queued answers that
 * name a control, the texts to enter and the button to press. The window recomputes when the focus
 * leaves a box, which is why the callbacks click into another control after typing. Tests that
 * loop over several editors close and delete each one before the next round opens its own.
 */
#include "scatterers/frmDividePlateScat.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "common/locale_seam.h"
#include "platform/flex_grid.h"
#include "platform/picture_box.h"
#include "scatterers/scat_editor_modes.h"
#include "scatterers/scat_editor_window_fixture.h"
#include "scatterers/scat_grid_mouse_test_support.h"

namespace tessaly {
namespace {

using Row = std::vector<std::string>;

// Plays the user in the division window.
using DivisionWindowUser = testing::ModalWindowUser<frmDividePlateScat>;

// A mouse click as the user gives it: the control takes the focus by its policy (the
// application does that only for events from the window system, not for sent ones).
void Click(QWidget* control) {
  // The focus has to move by hand here because a box is evaluated when it is left. With the two
  // mouse events alone the box typed in before would keep the focus, and its text would not reach
  // the division.
  if ((control->focusPolicy() & Qt::ClickFocus) != 0)
    control->setFocus(Qt::MouseFocusReason);
  const QPointF centre(control->width() / 2.0, control->height() / 2.0);
  const QPointF global = control->mapToGlobal(centre);
  QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(control, &press);
  // A release event reports the buttons still held after it, so it carries NoButton where the
  // press carries LeftButton.
  QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(control, &release);
  // Lets work that the click has queued run before the caller looks at the result.
  QApplication::processEvents();
}

// Clicks into the box, selects its text and types over it.
void TypeInto(QLineEdit* box, const QString& text) {
  // The box still has the focus when this returns, so the division has not yet taken up the new
  // text. Click another control before checking anything that is derived from it.
  Click(box);
  box->selectAll();
  // Deleting is a step of its own so that an empty `text` leaves the box empty; typing nothing
  // over a selection would leave the old text standing.
  testing::PressKey(box, Qt::Key_Delete);
  testing::TypeText(box, text);
}

std::string Shown(const QLabel* label) { return label->text().toStdString(); }
std::string Shown(const QLineEdit* box) { return box->text().toStdString(); }

// Fixture with the editor set-up and the row texts the tests share. Rows are compared as text,
// cell by cell, so number formatting counts as part of the expected result.
class DivisionWindowTest : public testing::ScatEditorWindowFixture {
protected:
  DivisionWindowTest() : ScatEditorWindowFixture("plate_division_window_") {}

  // Opens the editor for a two-letter mode such as "IP" or "VW". A text starting with V sets the
  // navaid type to 2, any other to 0, and this happens before the editor opens. The window is
  // given a size and shown because the tests click cells by position.
  frmPlateScatCreate& OpenEditor(const std::string& mailbox_text) {
    shared().udtScenario.NavaidType = mailbox_text.starts_with('V') ? 2 : 0;
    frmPlateScatCreate& editor = Open(mailbox_text);
    editor.resize(1200, 900);
    editor.show();
    QApplication::processEvents();
    // Cleared last, so that a later 0 or 1 in the flag tells only what happened after the opening.
    editor.DataChanged = 0;
    return editor;
  }
  // Writes cells[0] into grid column 1, since column 0 holds no data. A row shorter than the table
  // leaves the remaining columns as they were.
  static void SetRow(frmPlateScatCreate& editor, int row, const Row& cells) {
    for (std::size_t col = 0; col < cells.size(); ++col)
      editor.grdScat->SetTextMatrix(row, static_cast<int>(col) + 1, cells[col]);
  }
  // Reads as many columns as the current mode has: 11 for ILS plates, 9 for VOR wires. An unused
  // row therefore equals Row(11) or Row(9), which the tests use to show where the list ends.
  static Row RowOf(frmPlateScatCreate& editor, int row) {
    Row texts;
    for (int col = 1; col <= editor.DataColumnCount; ++col)
      texts.push_back(editor.grdScat->TextMatrix(row, col));
    return texts;
  }
  // Both ends are included: rows 1 to 5 give five entries.
  static std::vector<Row> Rows(frmPlateScatCreate& editor, int first, int last) {
    std::vector<Row> rows;
    for (int row = first; row <= last; ++row)
      rows.push_back(RowOf(editor, row));
    return rows;
  }
  // An ILS plate along +Y from (0, 0) to (0, 100), 20 high.
  static Row PlateAlongY(const std::string& comment = "wall") {
    // Indexes 3 to 6 are x1, y1, x2 and y2. The length of 100 keeps the expected pieces easy to
    // work out, and other tests overwrite index 4 or 6 to spoil the line.
    return {"add", "ft", "steel", "0", "0", "0", "100", "0", "20", "0", comment};
  }
  // Rows that can be told apart by position and comment: Plate(3) stands at x = 30 and is called
  // "p3". This makes it visible which rows moved up after a division.
  static Row Plate(int k) {
    const std::string x = std::to_string(10 * k);
    return {"add", "ft", "steel", x, "0", x, "50", "0", "10", "0", "p" + std::to_string(k)};
  }
  // A row as the division writes it, with four decimals for the coordinates and two for the other
  // numbers. PlateAlongY() holds "0" and "20" instead, so a match also shows that the row was
  // rewritten and not merely left in place.
  static Row IlsSegment(const char* y1, const char* y2, const std::string& comment = "wall") {
    return {"add", "ft", "steel", "0.0000", y1, "0.0000", y2, "0.00", "20.00", "0.00", comment};
  }
  // Queues the OK for one message box. Call it before the step that raises the message, because
  // the box is modal and would otherwise wait for an answer.
  void AnswerMessageOK() { responder_->Then({"MsgBox", "", {}, "OK"}); }
};

TEST_F(DivisionWindowTest, OpensOnTheRowWithItsLineAndTheDefaultDivision) {
  frmPlateScatCreate& editor = OpenEditor("IP");
  SetRow(editor, 1, Plate(1));
  // From (10, 20) to (-20, -20) the steps are -30 and -40, so the length is exactly 50. Row 1
  // holds a different plate, which would show up in the labels if the wrong row were read.
  SetRow(editor, 2, {"add", "ft", "steel", "10", "20", "-20", "-20", "0", "12.5", "0", "c"});
  testing::ClickCell(*editor.grdScat, 2, 4);
  DivisionWindowUser user([](frmDividePlateScat& window) {
    EXPECT_EQ(window.windowTitle().toStdString(), "Divide Plate Scatterer");
    EXPECT_EQ(Shown(window.lblCurrentX1), "10.000000 ft");
    EXPECT_EQ(Shown(window.lblCurrentY1), "20.000000 ft");
    EXPECT_EQ(Shown(window.lblCurrentX2), "-20.000000 ft");
    EXPECT_EQ(Shown(window.lblCurrentY2), "-20.000000 ft");
    EXPECT_EQ(Shown(window.lblCurrentLen), "50.000000 ft");
    // The angle is measured from +Y towards +X, not from the X axis: the line points into the
    // third quadrant, 180 + atan(30 / 40) = 216.869898. Measured from +X it would be 233.130102.
    EXPECT_EQ(Shown(window.lblCurrentAng), "216.869898 deg");
    EXPECT_EQ(Shown(window.txtStart), "0");
    EXPECT_EQ(Shown(window.txtStop), "50.000000");
    EXPECT_EQ(Shown(window.txtNumSegs), "1");
    EXPECT_EQ(Shown(window.txtLenSegs), "50.000000");
    // Both heights start from the row's single height of 12.5, which is why the height step
    // checked below is zero.
    EXPECT_EQ(Shown(window.txtStartHeight), "12.500");
    EXPECT_EQ(Shown(window.txtStopHeight), "12.500");
    EXPECT_EQ(Shown(window.txtOffset), "5");
    EXPECT_EQ(Shown(window.txtOffsetNI), "5");
    EXPECT_FALSE(window.chkLock->isChecked());
    EXPECT_FALSE(window.chkReverse->isChecked());
    EXPECT_TRUE(window.chkAddLastSeg->isChecked());
    EXPECT_EQ(window.chkAddLastSeg->text().toStdString(), "Add Remainders as extra segments");
    EXPECT_TRUE(window.optType[0]->isChecked());
    EXPECT_EQ(window.cmdGo->text().toStdString(), "Save and Exit");
    // The first refresh ran on showing: the height step is the division's.
    EXPECT_EQ(Shown(window.lblHeightStep), "0.000000 ft");
  });
  ShowDividePlateScat(editor);
  // The checks above sit in a callback, so without this count the test would pass even if the
  // window had never appeared.
  EXPECT_EQ(user.shown, 1);
  EXPECT_EQ(RowOf(editor, 2)[10], "c") << "closing by the close box writes nothing";
  EXPECT_EQ(editor.DataChanged, 0);
}

// With Lock on, entering the length box fills it with 100 / 5 = 20.00. The user then overrides
// this with 30, and that value must survive leaving the box.
TEST_F(DivisionWindowTest, LockGivesLengthOfSegsTheCurrentLengthOverTheCountOnEnteringIt) {
  frmPlateScatCreate& editor = OpenEditor("IP");
  SetRow(editor, 1, PlateAlongY());
  testing::ClickCell(*editor.grdScat, 1, 4);
  DivisionWindowUser user([](frmDividePlateScat& window) {
    Click(window.chkLock);
    ASSERT_TRUE(window.chkLock->isChecked());
    TypeInto(window.txtNumSegs, "5");
    // A QDialog normally hands Enter to its default button, which could save and close the window
    // while the user is still typing.
    testing::PressKey(window.txtNumSegs, Qt::Key_Return);
    EXPECT_TRUE(window.isVisible()) << "Enter in a box does not save";
    EXPECT_EQ(Shown(window.txtLenSegs), "100.000000") << "not before the focus moves";
    Click(window.txtLenSegs);
    EXPECT_EQ(Shown(window.txtLenSegs), "20.00");
    TypeInto(window.txtLenSegs, "30");
    Click(window.txtStart);
    EXPECT_EQ(Shown(window.txtLenSegs), "30") << "a typed length is kept when leaving the box";
    Click(window.cmdGo);
  });
  ShowDividePlateScat(editor);
  // Five segments of 30 were asked for, but only three fit into 100. The remaining 10 become a
  // fourth, shorter plate because the remainder box is checked by default, and row 5 stays empty.
  EXPECT_EQ(Rows(editor, 1, 5),
            (std::vector<Row>{IlsSegment("0.0000", "30.0000"), IlsSegment("30.0000", "60.0000"),
                              IlsSegment("60.0000", "90.0000"), IlsSegment("90.0000", "100.0000"),
                              Row(11)}));
}

// The quarter of the ellipse preset's first plate, 111.803399 long, shows as 27.95: four
// of those stop 0.0034 short of point 2, and that shortfall is no plate of its own.
TEST_F(DivisionWindowTest, LockDividesIntoEqualPlatesWithoutASliverAtTheEnd) {
  frmPlateScatCreate& editor = OpenEditor("IP");
  SetRow(editor, 1, {"add", "ft", "steel", "100", "0", "0", "50", "0", "20", "0", "arc"});
  testing::ClickCell(*editor.grdScat, 1, 4);
  DivisionWindowUser user([](frmDividePlateScat& window) {
    // The remainder option has to be on, otherwise the missing sliver would prove nothing.
    ASSERT_TRUE(window.chkAddLastSeg->isChecked());
    Click(window.chkLock);
    TypeInto(window.txtNumSegs, "4");
    Click(window.txtLenSegs);
    EXPECT_EQ(Shown(window.txtLenSegs), "27.95");
    Click(window.cmdGo);
  });
  ShowDividePlateScat(editor);
  const auto segment = [](const char* x1, const char* y1, const char* x2, const char* y2) {
    return Row{"add", "ft", "steel", x1, y1, x2, y2, "0.00", "20.00", "0.00", "arc"};
  };
  // The corners show that the exact quarter is used and not the rounded text in the box. Stepping
  // by 27.95 would put the first joint at x = 100 - 100 * 27.95 / 111.803399 = 75.0008 instead of
  // 75.0000. The last plate ends exactly on point 2, and row 5 is empty.
  EXPECT_EQ(Rows(editor, 1, 5),
            (std::vector<Row>{segment("100.0000", "0.0000", "75.0000", "12.5000"),
                              segment("75.0000", "12.5000", "50.0000", "25.0000"),
                              segment("50.0000", "25.0000", "25.0000", "37.5000"),
                              segment("25.0000", "37.5000", "0.0000", "50.0000"), Row(11)}));
}

TEST_F(DivisionWindowTest, LengthsAreShownInTheTablesUnit) {
  for (const auto& [dist_units, unit] : {std::pair{0, "ft"}, std::pair{1, "m"}}) {
    SCOPED_TRACE(unit);
    // The setting is the only thing that differs between the rounds. The row's own unit cell says
    // "ft" both times, so the "m" round shows that the labels do not take their unit from that
    // cell.
    shared().udtRunSettings.bytDistUnits = static_cast<uint8_t>(dist_units);
    frmPlateScatCreate& editor = OpenEditor("IP");
    SetRow(editor, 1, PlateAlongY());
    testing::ClickCell(*editor.grdScat, 1, 4);
    DivisionWindowUser user([unit](frmDividePlateScat& window) {
      const std::string u = unit;
      EXPECT_EQ(Shown(window.lblCurrentLen), "100.000000 " + u);
      EXPECT_EQ(Shown(window.lblCurrentY2), "100.000000 " + u);
      TypeInto(window.txtNumSegs, "4");
      TypeInto(window.txtStopHeight, "30");
      Click(window.txtStart);
      // The height rises from 20 to 30 over four segments, a step of 10 / 4 = 2.5.
      EXPECT_EQ(Shown(window.lblHeightStep), "2.500000 " + u);
      // Each length box has the unit beside it; the count has none.
      int unit_labels = 0;
      // Only labels whose whole text is the unit are counted, so "100.000000 ft" does not match.
      // The seven are those for start, stop, segment length, the two heights and the two offsets.
      for (const QLabel* label : window.findChildren<QLabel*>())
        unit_labels += label->text().toStdString() == u ? 1 : 0;
      EXPECT_EQ(unit_labels, 7);
    });
    ShowDividePlateScat(editor);
    EXPECT_EQ(user.shown, 1);
    editor.DataChanged = 0;
    editor.close();
    // Deferred deletions are not carried out by processEvents() outside a running event loop, so
    // they are sent explicitly. Without this the closed editor could live on into the next round.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(DivisionWindowTest, PreviewShowsTheSegmentsOverTheGridCentredWithYUp) {
  frmPlateScatCreate& editor = OpenEditor("IP");
  SetRow(editor, 1, PlateAlongY());
  testing::ClickCell(*editor.grdScat, 1, 4);
  // Kept outside the callback because the window is closed by the time the pixels are checked; the
  // picture has to be grabbed while it is still showing.
  QImage seen;
  DivisionWindowUser user([&seen](frmDividePlateScat& window) {
    // Two segments of 25 cover 0 to 50 of the 100, which leaves 50 to 100 as a remainder, so both
    // sorts of piece appear in one picture.
    TypeInto(window.txtNumSegs, "2");
    TypeInto(window.txtLenSegs, "25");
    Click(window.txtStart);
    QApplication::processEvents();
    seen = window.Plotter->grab().toImage();
  });
  ShowDividePlateScat(editor);
  ASSERT_FALSE(seen.isNull());
  // The view is 120 wide and 120 high about (0, 50) on a square box: world (x, y) lies at
  // pixel ((x + 60) / 120, (110 - y) / 120) of the box. A line may fall on either
  // neighbour of the computed pixel.
  const auto near = [&seen](double x, double y, const QColor& colour) {
    // For (0, 12.5) this gives half the width and 97.5 / 120 = 0.8125 of the height, low in the
    // picture since y grows upward. A preview drawn upside down would miss the marks checked at y
    // = 25.
    const int px = static_cast<int>((x + 60) / 120 * seen.width());
    const int py = static_cast<int>((110 - y) / 120 * seen.height());
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (seen.pixelColor(px + dx, py + dy) == colour)
          return true;
    return false;
  };
  EXPECT_TRUE(near(0, 12.5, Qt::white)) << "first segment, 0 to 25";
  EXPECT_TRUE(near(0, 80, Qt::white)) << "end remainder, 50 to 100";
  EXPECT_TRUE(near(5, 25, Qt::cyan)) << "mark of radius 100 / 20 at the first segment's end";
  EXPECT_TRUE(near(-30, 0, QColor(153, 153, 153))) << "grid line y = 0";
  // The point lies off the plate and between grid lines. Without this check a picture filled with
  // one of the line colours could satisfy part of the others.
  EXPECT_FALSE(near(-30, 30, QColor(153, 153, 153)) || near(-30, 30, Qt::white)) << "background";
}

TEST_F(DivisionWindowTest, SaveRightAfterOpeningMovesTheRowToTheEndOfTheList) {
  frmPlateScatCreate& editor = OpenEditor("IP");
  SetRow(editor, 1, Plate(1));
  // The stray spaces are deliberate: the saved row has them trimmed from "add" and "steel" but
  // kept in the comment, while 1.5 and 2 come back as 1.50 and 2.00.
  SetRow(editor, 2, {" add", "ft", "steel ", "0", "0", "0", "100", "1.5", "20", "2", " wall "});
  SetRow(editor, 3, Plate(3));
  testing::ClickCell(*editor.grdScat, 2, 6);
  // No box is changed before the button is pressed, so what gets saved is the division made when
  // the window opened: one segment as long as the plate.
  responder_->Then({"frmDividePlateScat", "", {}, "cmdGo"});
  ShowDividePlateScat(editor);
  // Row 2 is taken out, Plate(3) moves up into its place and the single segment follows as row 3.
  // The list keeps its length, only the order changes.
  EXPECT_EQ(Rows(editor, 1, 4),
            (std::vector<Row>{Plate(1),
                              Plate(3),
                              {"add", "ft", "steel", "0.0000", "0.0000", "0.0000", "100.0000",
                               "1.50", "20.00", "2.00", " wall "},
                              Row(11)}));
  EXPECT_EQ(editor.DataChanged, 1);
  EXPECT_EQ(editor.FileSaved, 0);
}

// The user's way in: Tools > Divide. The plan shows the divided rows at once, and the table
// counts as changed.
TEST_F(DivisionWindowTest, ToolsDivideReplacesTheRowAndThePlanShowsTheSegments) {
  frmPlateScatCreate& editor = OpenEditor("IP");
  SetRow(editor, 1, PlateAlongY());
  testing::ClickCell(*editor.grdScat, 1, 4);
  QApplication::processEvents();
  // Taken after the pending events have run, so that the picture already shows the undivided plate
  // and can serve for comparison.
  const QImage plan_before = editor.Plotter->grab().toImage();
  DivisionWindowUser user([](frmDividePlateScat& window) {
    // The first kind leaves the segments on the old line, where the plan could look much as it did
    // before. Another kind is chosen so that the picture has a reason to change.
    window.optType[1]->click();
    TypeInto(window.txtNumSegs, "4");
    TypeInto(window.txtLenSegs, "25");
    Click(window.cmdGo);
  });
  // The action is looked up by its object name and triggered as the menu would do it. It is
  // checked for being enabled first, since triggering a disabled action does nothing.
  QAction* divide = editor.mnuTools->findChild<QAction*>("mnuDivide");
  ASSERT_NE(divide, nullptr);
  ASSERT_TRUE(divide->isEnabled());
  divide->trigger();
  QApplication::processEvents();
  EXPECT_EQ(user.shown, 1);
  // Together with the next check this fixes the end of the list at row 4, one row for each
  // segment, without tying the test to the offset coordinates.
  EXPECT_EQ(Rows(editor, 5, 5), (std::vector<Row>{Row(11)}));
  EXPECT_NE(Rows(editor, 4, 4), (std::vector<Row>{Row(11)}));
  EXPECT_EQ(editor.DataChanged, 1);
  EXPECT_NE(editor.Plotter->grab().toImage(), plan_before) << "the plan still shows the old row";
}

TEST_F(DivisionWindowTest, TheTopRowOfASelectionIsDividedWhereverItsCurrentCellLies) {
  // Dragged upward with the mouse, and a selection whose current cell is its bottom row
  // (as a block marked from below), which only the top-row rule divides right.
  for (const bool by_mouse : {true, false}) {
    SCOPED_TRACE(by_mouse ? "dragged upward" : "current cell at the bottom");
    frmPlateScatCreate& editor = OpenEditor("IP");
    for (int k = 1; k <= 4; ++k)
      SetRow(editor, k, Plate(k));
    SetRow(editor, 2, PlateAlongY());
    if (by_mouse) {
      testing::DragCells(*editor.grdScat, 4, 5, 2, 5);
    } else {
      // Leaves the current cell in row 4 and stretches the selection up to row 2, so Row() is 4
      // and RowSel() is 2. Taking Row() as the row to divide would split Plate(4).
      editor.grdScat->SetCurrentCell(4, 5);
      editor.grdScat->SetSelectionCorner(2, 5);
      ASSERT_EQ(editor.grdScat->Row(), 4);
    }
    // Compares the two ends regardless of direction, because both ways of selecting have to cover
    // rows 2 to 4.
    ASSERT_EQ(std::minmax(editor.grdScat->Row(), editor.grdScat->RowSel()), std::minmax(2, 4));
    responder_->Then(
        {"frmDividePlateScat", "", {{"txtNumSegs", "4"}, {"txtLenSegs", "25"}}, "cmdGo"});
    ShowDividePlateScat(editor);
    // Row 2 is removed, Plate(3) and Plate(4) move up to rows 2 and 3, and the four pieces of 25
    // fill rows 4 to 7. The other selected rows are kept undivided.
    EXPECT_EQ(Rows(editor, 1, 8),
              (std::vector<Row>{Plate(1), Plate(3), Plate(4), IlsSegment("0.0000", "25.0000"),
                                IlsSegment("25.0000", "50.0000"), IlsSegment("50.0000", "75.0000"),
                                IlsSegment("75.0000", "100.0000"), Row(11)}));
    editor.DataChanged = 0;
    editor.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(DivisionWindowTest, SegmentsOfTheLastRowStartInItsPlace) {
  frmPlateScatCreate& editor = OpenEditor("IP");
  SetRow(editor, 1, Plate(1));
  SetRow(editor, 2, PlateAlongY());
  testing::ClickCell(*editor.grdScat, 2, 1);
  // Starting at 10, two segments of 25 reach 60. That leaves a remainder at each end, 0 to 10 and
  // 60 to 100.
  responder_->Then({"frmDividePlateScat",
                    "",
                    {{"txtNumSegs", "2"}, {"txtLenSegs", "25"}, {"txtStart", "10"}},
                    "cmdGo"});
  ShowDividePlateScat(editor);
  // The remainders are written after the regular segments, the one at the start first, so the rows
  // do not follow the line from end to end.
  EXPECT_EQ(Rows(editor, 1, 6),
            (std::vector<Row>{Plate(1), IlsSegment("10.0000", "35.0000"),
                              IlsSegment("35.0000", "60.0000"), IlsSegment("0.0000", "10.0000"),
                              IlsSegment("60.0000", "100.0000"), Row(11)}));
  EXPECT_EQ(editor.grdScat->Row(), 6) << "the row after the written ones";
}

TEST_F(DivisionWindowTest, TooManySegmentsAreRefusedAndTheTableStaysAsItWas) {
  frmPlateScatCreate& editor = OpenEditor("IP");
  // Rows 1 to 98 are filled, leaving two of the 100 free. The divided row's own place counts as
  // well, which gives the 3 in the message, one fewer than the four segments need.
  for (int k = 1; k <= 98; ++k)
    SetRow(editor, k, Plate(k));
  SetRow(editor, 50, PlateAlongY());
  testing::ClickCell(*editor.grdScat, 50, 4);
  const std::vector<Row> before = Rows(editor, 1, 100);
  responder_->Then(
      {"frmDividePlateScat", "", {{"txtNumSegs", "4"}, {"txtLenSegs", "25"}}, "cmdGo"});
  AnswerMessageOK();
  responder_->Then({"frmDividePlateScat", "", {}, ""}); // the window stays open: close it
  ShowDividePlateScat(editor);
  EXPECT_EQ(MessagesShown(),
            (std::vector<std::string>{"The division makes 4 scatterers, but only 3 rows of the "
                                      "list are free (it holds at most 100). Nothing was "
                                      "changed."}));
  // All 100 rows are compared, so the test would notice if the divided row had been removed before
  // the count was refused.
  EXPECT_EQ(Rows(editor, 1, 100), before);
  EXPECT_EQ(editor.DataChanged, 0);
}

TEST_F(DivisionWindowTest, NoSegmentsGiveSaveTheLastDivisionOfThisOpeningOnly) {
  frmPlateScatCreate& editor = OpenEditor("IP");
  SetRow(editor, 1, PlateAlongY("first"));
  SetRow(editor, 2, PlateAlongY("second"));
  testing::ClickCell(*editor.grdScat, 1, 4);
  responder_->Then(
      {"frmDividePlateScat", "", {{"txtNumSegs", "4"}, {"txtLenSegs", "25"}}, "cmdGo"});
  ShowDividePlateScat(editor);
  // Confirms that a four-segment division really went before. Row 1 was removed and "second" moved
  // up to row 1, so the pieces of "first" occupy rows 2 to 5.
  ASSERT_EQ(RowOf(editor, 5), IlsSegment("75.0000", "100.0000", "first"));
  // Number of Segs 0 changes nothing: Save writes the opening's own one-segment division,
  // never the four segments of the row divided before.
  testing::ClickCell(*editor.grdScat, 1, 4);
  responder_->Then({"frmDividePlateScat", "", {{"txtNumSegs", "0"}}, "cmdGo"});
  ShowDividePlateScat(editor);
  // The second save removes "second" from row 1, which moves the four pieces up to rows 1 to 4,
  // and adds one full-length row behind them.
  EXPECT_EQ(Rows(editor, 1, 6),
            (std::vector<Row>{IlsSegment("0.0000", "25.0000", "first"),
                              IlsSegment("25.0000", "50.0000", "first"),
                              IlsSegment("50.0000", "75.0000", "first"),
                              IlsSegment("75.0000", "100.0000", "first"),
                              IlsSegment("0.0000", "100.0000", "second"), Row(11)}));
}

TEST_F(DivisionWindowTest, RowsAreWrittenInTheLocalesNumberFormat) {
  // The old locale scope is dropped first because emplace() evaluates its argument before it
  // destroys the value it replaces; without the reset the two scopes would overlap.
  locale_.reset();
  locale_.emplace(ScopedNumericLocale::Comma());
  frmPlateScatCreate& editor = OpenEditor("IP");
  SetRow(editor, 1, {"add", "ft", "steel", "0", "0", "0", "100", "0,5", "20", "0", "wall"});
  testing::ClickCell(*editor.grdScat, 1, 4);
  // The comma is used for input too: "25,0" has to be read as 25, or the 100 long plate would not
  // give four rows ending at 100,0000.
  responder_->Then(
      {"frmDividePlateScat", "", {{"txtNumSegs", "4"}, {"txtLenSegs", "25,0"}}, "cmdGo"});
  ShowDividePlateScat(editor);
  EXPECT_EQ(RowOf(editor, 1), (Row{"add", "ft", "steel", "0,0000", "0,0000", "0,0000", "25,0000",
                                   "0,50", "20,00", "0,00", "wall"}));
  EXPECT_EQ(RowOf(editor, 4)[6], "100,0000");
}

TEST_F(DivisionWindowTest, ABoxHoldingNoNumberIsNamedAndChangesNothing) {
  struct Case {
    const char* box;
    const char* text;
    const char* message;
  };
  // The cases cover text that is no number, an empty box, and a number outside the allowed range.
  // The messages use the caption the user sees, not the control's name.
  const Case cases[] = {
      {"txtStart", "ten", "Start Distance holds no number: the division is left as it was."},
      {"txtOffset", "", "Offset (Illum) holds no number: the division is left as it was."},
      {"txtNumSegs", "-2",
       "Number of Segs must lie between 0 and 10000: the division is left as it was."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    frmPlateScatCreate& editor = OpenEditor("IP");
    SetRow(editor, 1, PlateAlongY());
    testing::ClickCell(*editor.grdScat, 1, 4);
    AnswerMessageOK();
    DivisionWindowUser user([&c](frmDividePlateScat& window) {
      TypeInto(window.txtNumSegs, "2");
      TypeInto(window.txtLenSegs, "50");
      // Leaving the length box here makes the good division of two times 50. It has to exist
      // before the bad text is typed, since it is what the save falls back on.
      Click(window.txtStopHeight);
      TypeInto(window.findChild<QLineEdit*>(c.box), c.text);
      Click(window.cmdGo); // leaving the box for the button reports it
    });
    ShowDividePlateScat(editor);
    EXPECT_EQ(MessagesShown().back(), c.message);
    EXPECT_EQ(Rows(editor, 1, 3), (std::vector<Row>{IlsSegment("0.0000", "50.0000"),
                                                    IlsSegment("50.0000", "100.0000"), Row(11)}))
        << "the last division that succeeded is written";
    editor.DataChanged = 0;
    editor.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(DivisionWindowTest, RowsThatCannotBeDividedAreRefusedBeforeTheWindowShows) {
  struct Case {
    const char* mode;
    Row row;
    const char* message;
  };
  // An empty number cell never reaches the division: the close-up's redraw fills it with
  // "0.0". A cell holding no number stays as typed.
  Row not_a_number = PlateAlongY();
  // Index 4 is y1, so the row has a text where a coordinate is needed.
  not_a_number[4] = "north";
  Row point = PlateAlongY();
  // Index 6 is y2; with it at 0 both end points are (0, 0) and every cell is still a valid number.
  point[6] = "0";
  const Case cases[] = {
      {"IP", not_a_number, "Error reading the scatterer line"},
      {"IP", Row(11), "Error reading the scatterer line"},
      {"IP", point, "The Scatterer Is Of Zero Length"},
      {"IW",
       {"0", "0", "5", "0", "100", "5", "0.1", "w"},
       "ILS wire rows cannot be divided: only plates and VOR wires can."},
      {"VC",
       {"steel", "0", "0", "10", "", "0", "0", "30", "0", "0", "0", "360", "c"},
       "A cylinder cannot be divided: its row gives a centre and no second end point."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    frmPlateScatCreate& editor = OpenEditor(c.mode);
    SetRow(editor, 1, c.row);
    testing::ClickCell(*editor.grdScat, 1, 2);
    // Taken after the click, because selecting a row may already fill its empty number cells; a
    // copy made earlier could differ for that reason alone.
    const std::vector<Row> before = Rows(editor, 1, 3);
    AnswerMessageOK();
    // Runs only if the window does appear. It would then press Save, so a row wrongly let through
    // would also change the table and fail the comparison below.
    DivisionWindowUser user([](frmDividePlateScat& window) { Click(window.cmdGo); });
    ShowDividePlateScat(editor);
    EXPECT_EQ(user.shown, 0);
    EXPECT_EQ(MessagesShown().back(), c.message);
    EXPECT_EQ(Rows(editor, 1, 3), before);
    editor.DataChanged = 0;
    editor.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(DivisionWindowTest, TheKindFollowsTheEditorModeWhateverTheCaption) {
  for (const char* caption : {"Create VOR Wire Scatterer", "Scatterers"}) {
    SCOPED_TRACE(caption);
    frmPlateScatCreate& editor = OpenEditor("VW");
    // Must come after OpenEditor(), which sets the type to 2 for a V mode. From here on the mode
    // says VOR while the scenario and, in the second round, the caption do not.
    shared().udtScenario.NavaidType = 0; // a wire file edited while an ILS scenario is open
    editor.setWindowTitle(caption);
    editor.lblTitle->setText(caption);
    SetRow(editor, 1, {"0", "0", "0", "100", "1", "30", "40", "0.5", "mast"});
    testing::ClickCell(*editor.grdScat, 1, 3);
    DivisionWindowUser user([](frmDividePlateScat& window) {
      EXPECT_EQ(Shown(window.txtStartHeight), "30.000");
      window.optType[2]->click();
      TypeInto(window.txtNumSegs, "2");
      TypeInto(window.txtLenSegs, "50");
      Click(window.cmdGo);
    });
    ShowDividePlateScat(editor);
    // The third kind sets each segment at a slant across the line. With the default offset of 5,
    // each piece begins at x = 5 and ends at x = -5 while y runs on from 0 to 50 and from 50 to
    // 100. The heights 30 and 40 are carried over unchanged.
    EXPECT_EQ(Rows(editor, 1, 3), (std::vector<Row>{{"5.0000", "0.0000", "-5.0000", "50.0000",
                                                     "1.00", "30.00", "40.00", "0.50", "mast"},
                                                    {"5.0000", "50.0000", "-5.0000", "100.0000",
                                                     "1.00", "30.00", "40.00", "0.50", "mast"},
                                                    Row(9)}));
    editor.DataChanged = 0;
    editor.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

} // namespace
} // namespace tessaly
