// The editor's plan under the user's mouse and keys: the pointer readout, the line from the
// array, the zoom box, the click recentre, the previous view, the zoom labels and the Draw
// menu, checked on what the picture shows.
#include <cmath>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>

#include "common/shared_state.h"
#include "platform/flex_grid.h"
#include "platform/picture_box.h"
#include "platform/windows_colour.h"
#include "scatterers/close_up_rows.h"
#include "scatterers/close_up_test_support.h"
#include "scatterers/close_up_zoom_box.h"
#include "scatterers/frmPlateScatCreate.h"
#include "scatterers/scat_editor_window_fixture.h"

namespace tessaly {
namespace {

using testing::Holds;
using testing::Near;
using testing::Shown;

const QColor kCyan = platform::ToQColor(0xFFFF00);
const QColor kCurrentRow = platform::ToQColor(0x8080FF);
const QColor kRed = platform::ToQColor(0x0000FF);
constexpr uint32_t kBlueBorder = 0xFF0000;
// Rows 333.33 wide: AutoZoom fits them into a plan 400 units wide.
constexpr double kRowsRight = 20 + 1000.0 / 3;

// A key pressed and let go on a widget, as the keyboard gives it.
void Key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
         const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(widget, &release);
}

// A left click on a widget at a point of its own.
void Click(QWidget* widget, QPoint at) {
  const QPointF local(at);
  QMouseEvent press(QEvent::MouseButtonPress, local, widget->mapToGlobal(local), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, widget->mapToGlobal(local), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
  QApplication::processEvents();
}

class ScatPlanMouseTest : public testing::ScatEditorWindowFixture {
protected:
  ScatPlanMouseTest() : ScatEditorWindowFixture("scat_plan_mouse_") {
    TheScatEditorFiles.Install(&files_);
    testing::PlainPlanSettings(shared());
  }

  // The ILS plate editor with two plates drawn, as the table's own redraw leaves them.
  frmPlateScatCreate& OpenWithRows(double right = kRowsRight) {
    shared().udtScenario.NavaidType = 0;
    frmPlateScatCreate& editor = Open("IP");
    ScenarioRecord& scenario = shared().udtScenario;
    scenario.CourseArrayX = 40;
    scenario.CourseArrayY = 70;
    scenario.CaptureEffect = 0;
    Row(editor, 1, 20, 20, right, 20);
    Row(editor, 2, 20, 120, right, 120);
    editor.RedrawCompleteRows();
    return editor;
  }
  static void Row(frmPlateScatCreate& editor, int row, double x1, double y1, double x2, double y2) {
    const std::vector<std::string> cells = {"add",
                                            "ft",
                                            "steel",
                                            std::to_string(x1),
                                            std::to_string(y1),
                                            std::to_string(x2),
                                            std::to_string(y2),
                                            "0",
                                            "10",
                                            "0"};
    for (std::size_t c = 0; c < cells.size(); ++c)
      editor.grdScat->SetTextMatrix(row, static_cast<int>(c) + 1, cells[c]);
  }
  // A mouse event on the plan at a point of its scale.
  static void Mouse(frmPlateScatCreate& editor, QEvent::Type type, Qt::MouseButton button,
                    Qt::MouseButtons held, double x, double y,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPointF at(editor.Plotter->DeviceX(x), editor.Plotter->DeviceY(y));
    QMouseEvent event(type, at, editor.Plotter->mapToGlobal(at), button, held, modifiers);
    QApplication::sendEvent(editor.Plotter, &event);
    QApplication::processEvents();
  }
  static void Press(frmPlateScatCreate& editor, Qt::MouseButton button, double x, double y) {
    Mouse(editor, QEvent::MouseButtonPress, button, button, x, y);
  }
  static void Drag(frmPlateScatCreate& editor, Qt::MouseButtons held, double x, double y,
                   Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Mouse(editor, QEvent::MouseMove, Qt::NoButton, held, x, y, modifiers);
  }
  static void Release(frmPlateScatCreate& editor, Qt::MouseButton button, double x, double y) {
    Mouse(editor, QEvent::MouseButtonRelease, button, Qt::NoButton, x, y);
  }
  // A left drag from one point to another, released at its end.
  static void DragBox(frmPlateScatCreate& editor, double x1, double y1, double x2, double y2) {
    Press(editor, Qt::LeftButton, x1, y1);
    Drag(editor, Qt::LeftButton, x2, y2);
    Release(editor, Qt::LeftButton, x2, y2);
  }
  static void UncheckAutoZoom(frmPlateScatCreate& editor) {
    // On the check box's square, at its left.
    Click(editor.chkAutoZoom, QPoint(6, editor.chkAutoZoom->height() / 2));
    ASSERT_FALSE(editor.chkAutoZoom->isChecked());
  }
  static void TickMoveEye(frmPlateScatCreate& editor) {
    Click(editor.chkMoveEye, QPoint(6, editor.chkMoveEye->height() / 2));
    ASSERT_TRUE(editor.chkMoveEye->isChecked());
  }
  static void ClickZoomLabel(frmPlateScatCreate& editor, int index) {
    Click(editor.lblZoom[index], editor.lblZoom[index]->rect().center());
  }
  // A plate drawn through the plan point, in the current row's colour or the others'.
  static bool RowShown(frmPlateScatCreate& editor, const QImage& image, double x, double y) {
    return Near(editor, image, x, y, kCurrentRow) ||
           Near(editor, image, x, y, platform::ToQColor(CloseUpColourScheme(0).lngForeColour));
  }
  // The plan back at its view 400 units wide, centred on (x, y), with both plates drawn.
  static void ExpectFullView(frmPlateScatCreate& editor, double x, double y) {
    EXPECT_NEAR(editor.Plotter->ScaleWidth(), 400, 1e-2);
    EXPECT_NEAR(CentreX(editor), x, 1e-2);
    EXPECT_NEAR(CentreY(editor), y, 1e-2);
    const QImage image = Shown(editor);
    EXPECT_TRUE(RowShown(editor, image, 100, 20));
    EXPECT_TRUE(RowShown(editor, image, 300, 120));
  }
  static double CentreX(const frmPlateScatCreate& editor) {
    return editor.Plotter->ScaleLeft() + editor.Plotter->ScaleWidth() / 2;
  }
  static double CentreY(const frmPlateScatCreate& editor) {
    return editor.Plotter->ScaleTop() + editor.Plotter->ScaleHeight() / 2;
  }
};

TEST_F(ScatPlanMouseTest, ThePointerIsReadInWholeUnitsAndEveryMoveEndsTheKeyState) {
  frmPlateScatCreate& editor = OpenWithRows();
  EXPECT_EQ(editor.lblCursor->text(), "(-99999,-99999)");
  Key(editor.Plotter, Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(editor.EditShift, 6);
  Drag(editor, Qt::NoButton, 12.4, -56.7);
  EXPECT_EQ(editor.lblCursor->text(), "(12:-57)");
  EXPECT_EQ(editor.EditShift, 0);
  EXPECT_NEAR(editor.sngCursorX, 12.4, 1e-3);
  EXPECT_NEAR(editor.sngCursorY, -56.7, 1e-3);
}

TEST_F(ScatPlanMouseTest, AnyModifierDrawsTheArrayLineAndNoZoomBox) {
  struct Case {
    const char* name;
    Qt::KeyboardModifiers modifiers;
  };
  const Case kCases[] = {
      {"Ctrl", Qt::ControlModifier}, {"Alt", Qt::AltModifier}, {"Shift", Qt::ShiftModifier}};
  frmPlateScatCreate& editor = OpenWithRows();
  UncheckAutoZoom(editor);
  Drag(editor, Qt::NoButton, 300, 70);
  EXPECT_FALSE(Holds(Shown(editor), kCyan));
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Press(editor, Qt::LeftButton, 300, 70);
    Drag(editor, Qt::LeftButton, 300, 80, c.modifiers);
    const QImage image = Shown(editor);
    EXPECT_TRUE(editor.shpZoomBox->isHidden());
    // From the course array at (40, 70) to the pointer.
    EXPECT_TRUE(Near(editor, image, 170, 75, kCyan));
    EXPECT_TRUE(Near(editor, image, 60, 70.8, kCyan));
    Release(editor, Qt::LeftButton, 300, 80);
  }
}

TEST_F(ScatPlanMouseTest, TwoButtonsHeldNeitherSizeABoxNorRedraw) {
  frmPlateScatCreate& editor = OpenWithRows();
  UncheckAutoZoom(editor);
  // The first plate moves in the table; only a redraw shows it there.
  Row(editor, 1, 20, 60, kRowsRight, 60);
  Press(editor, Qt::LeftButton, 100, 100);
  Drag(editor, Qt::LeftButton | Qt::RightButton, 150, 50);
  QImage image = Shown(editor);
  EXPECT_TRUE(editor.shpZoomBox->isHidden());
  EXPECT_TRUE(RowShown(editor, image, 200, 20));
  EXPECT_FALSE(RowShown(editor, image, 200, 60));
  // The left button alone sizes the box and redraws.
  Drag(editor, Qt::LeftButton, 150, 50);
  image = Shown(editor);
  EXPECT_FALSE(editor.shpZoomBox->isHidden());
  EXPECT_FALSE(RowShown(editor, image, 200, 20));
  EXPECT_TRUE(RowShown(editor, image, 200, 60));
}

TEST_F(ScatPlanMouseTest, TheBoxHangsRightAndDownFromThePressPointInThePlotsProportions) {
  struct Case {
    const char* name;
    double to_x, to_y;
    double width, height; // plan units
  };
  const Case kCases[] = {
      {"up and left, wider", 60, 90, 40, 40 / 1.5}, // dx 40, dy 10
      {"up and left, taller", 90, 110, 45, 30},     // dx 10, dy 30
      {"down and right, taller", 110, 50, 45, 30},  // dx 10, dy 30
  };
  frmPlateScatCreate& editor = OpenWithRows();
  UncheckAutoZoom(editor);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Press(editor, Qt::LeftButton, 100, 80);
    Drag(editor, Qt::LeftButton, c.to_x, c.to_y);
    ASSERT_FALSE(editor.shpZoomBox->isHidden());
    EXPECT_EQ(editor.shpZoomBox->BorderColor(), 0x0000FFu);
    const QRect shown = editor.shpZoomBox->geometry();
    EXPECT_NEAR(shown.left(), editor.Plotter->DeviceX(100), 1);
    EXPECT_NEAR(shown.top(), editor.Plotter->DeviceY(80), 1);
    EXPECT_NEAR(shown.right() + 1, editor.Plotter->DeviceX(100 + c.width), 1);
    EXPECT_NEAR(shown.bottom() + 1, editor.Plotter->DeviceY(80 - c.height), 1);
    // The red outline on the picture, right of and below the press point.
    const QImage image = Shown(editor);
    EXPECT_EQ(image.pixelColor(shown.center().x(), shown.top()), kRed);
    EXPECT_EQ(image.pixelColor(shown.left(), shown.center().y()), kRed);
  }
}

TEST_F(ScatPlanMouseTest, ABoxZoomsByTheWindowOverItsWidthAndThePreviousViewReturns) {
  frmPlateScatCreate& editor = OpenWithRows();
  ASSERT_NEAR(editor.Plotter->ScaleWidth(), 400, 1e-3);
  const double centre_x = CentreX(editor);
  const double centre_y = CentreY(editor);
  UncheckAutoZoom(editor);
  DragBox(editor, 198, 22, 202, 20); // 4 wide
  EXPECT_TRUE(editor.shpZoomBox->isHidden());
  EXPECT_EQ(editor.shpZoomBox->BorderColor(), kBlueBorder);
  EXPECT_NEAR(editor.View.zoom_factor, 100, 1e-2);
  EXPECT_NEAR(editor.Plotter->ScaleWidth(), 4, 1e-4);
  EXPECT_NEAR(CentreX(editor), 200, 1e-3);
  EXPECT_NEAR(CentreY(editor), 22 - 4 / 1.5 / 2, 1e-3);
  EXPECT_FALSE(editor.chkAutoZoom->isChecked());
  // The plate at y = 20 crosses the zoomed window near its foot.
  EXPECT_TRUE(RowShown(editor, Shown(editor), 200, 20));

  // Any button but the left, released away from its press point in x and y.
  Press(editor, Qt::MiddleButton, 199, 21);
  Release(editor, Qt::MiddleButton, 200.5, 21.5);
  ExpectFullView(editor, centre_x, centre_y);

  // A second step back without a zoom between keeps the width and the centre.
  Press(editor, Qt::MiddleButton, 100, 60);
  Release(editor, Qt::MiddleButton, 150, 90);
  EXPECT_NEAR(editor.Plotter->ScaleWidth(), 400, 1e-2);
  EXPECT_NEAR(CentreX(editor), centre_x, 1e-2);
  EXPECT_NEAR(CentreY(editor), centre_y, 1e-2);
  // Released level with its press point, a step back does nothing.
  Press(editor, Qt::MiddleButton, 100, 60);
  Release(editor, Qt::MiddleButton, 150, 60);
  EXPECT_NEAR(editor.Plotter->ScaleWidth(), 400, 1e-2);
}

TEST_F(ScatPlanMouseTest, ABoxOneUnitTallOrLessReachesTheZoomLimit) {
  frmPlateScatCreate& editor = OpenWithRows();
  UncheckAutoZoom(editor);
  const double width = editor.Plotter->ScaleWidth();
  const double left = editor.Plotter->ScaleLeft();
  responder_->Then({"MsgBox", "", {}, "OK"});
  const std::size_t shown = responder_->Shown().size();
  DragBox(editor, 100, 80, 101.4, 80); // 1.4 wide, 0.93 tall
  ASSERT_EQ(responder_->Shown().size(), shown + 1);
  EXPECT_EQ(responder_->Shown().back().texts.at("qt_msgbox_label"), "Zoom Limit Reached");
  EXPECT_TRUE(editor.shpZoomBox->isHidden());
  EXPECT_DOUBLE_EQ(editor.View.zoom_factor, 1);
  EXPECT_DOUBLE_EQ(editor.Plotter->ScaleWidth(), width);
  EXPECT_DOUBLE_EQ(editor.Plotter->ScaleLeft(), left);
  EXPECT_TRUE(RowShown(editor, Shown(editor), 100, 20));
}

TEST_F(ScatPlanMouseTest, AClickWithAutoZoomOnKeepsThePlanAndMovesTheCamera) {
  frmPlateScatCreate& editor = OpenWithRows();
  const double width = editor.Plotter->ScaleWidth();
  const double left = editor.Plotter->ScaleLeft();
  const double top = editor.Plotter->ScaleTop();
  Press(editor, Qt::LeftButton, 100, 50);
  Release(editor, Qt::LeftButton, 100, 50);
  EXPECT_FALSE(editor.chkAutoZoom->isChecked());
  EXPECT_NEAR(editor.Plotter->ScaleWidth(), width, 1e-3);
  EXPECT_NEAR(editor.Plotter->ScaleLeft(), left, 1e-3);
  EXPECT_NEAR(editor.Plotter->ScaleTop(), top, 1e-3);
  // The eye keeps its offset (180, 180, 200) from the look-at point.
  EXPECT_NEAR(editor.View.look_at.x, 100, 1e-3);
  EXPECT_NEAR(editor.View.look_at.y, 50, 1e-3);
  EXPECT_EQ(editor.View.look_at.z, 0);
  EXPECT_NEAR(editor.View.eye.x, 280, 1e-3);
  EXPECT_NEAR(editor.View.eye.y, 230, 1e-3);
  EXPECT_NEAR(editor.View.eye.z, 200, 1e-3);
  EXPECT_NEAR(editor.sngLookAtX, 100, 1e-3);
  EXPECT_NEAR(editor.sngLookAtY, 50, 1e-3);
  EXPECT_EQ(editor.sngLookAtZ, 0);
  EXPECT_EQ(Shared().lngStateBits & kStateZoomedByHand, 0);

  // AutoZoom now off: the next click centres the plan on the point at the same width.
  Press(editor, Qt::LeftButton, 300, 100);
  Release(editor, Qt::LeftButton, 300, 100);
  EXPECT_NEAR(editor.Plotter->ScaleWidth(), width, 1e-3);
  EXPECT_NEAR(CentreX(editor), 300, 1e-3);
  EXPECT_NEAR(CentreY(editor), 100, 1e-3);
  const QImage image = Shown(editor);
  EXPECT_TRUE(RowShown(editor, image, 200, 120));
  EXPECT_TRUE(RowShown(editor, image, 300, 20));
}

TEST_F(ScatPlanMouseTest, TheZoomLabelsStopAtTheirLimits) {
  frmPlateScatCreate& editor = OpenWithRows();
  UncheckAutoZoom(editor);
  ClickZoomLabel(editor, 0);
  EXPECT_NEAR(editor.Plotter->ScaleWidth(), 200, 1e-3);
  EXPECT_NEAR(editor.View.zoom_factor, 2, 1e-9);
  DragBox(editor, 196, 22, 204, 20); // 8 wide
  ASSERT_NEAR(editor.Plotter->ScaleWidth(), 8, 1e-3);
  const double factor = editor.View.zoom_factor;
  ClickZoomLabel(editor, 0);
  EXPECT_NEAR(editor.Plotter->ScaleWidth(), 8, 1e-3);
  EXPECT_EQ(editor.View.zoom_factor, factor);
  EXPECT_EQ(editor.sngPrevZoomFactor, static_cast<float>(factor));
  EXPECT_TRUE(RowShown(editor, Shown(editor), 200, 20));
}

TEST_F(ScatPlanMouseTest, ZoomingOutStopsAtTwoHundredThousandUnits) {
  frmPlateScatCreate& editor = OpenWithRows(20 + 125000);
  ASSERT_NEAR(editor.Plotter->ScaleWidth(), 150000, 1e-2);
  UncheckAutoZoom(editor);
  ClickZoomLabel(editor, 1);
  EXPECT_NEAR(editor.Plotter->ScaleWidth(), 150000, 1e-2);
  EXPECT_EQ(editor.View.zoom_factor, 1);
  EXPECT_TRUE(RowShown(editor, Shown(editor), 60000, 20));
}

TEST_F(ScatPlanMouseTest, APreviousViewBeforeAnyZoomCentresOnTheOrigin) {
  frmPlateScatCreate& editor = OpenWithRows();
  Press(editor, Qt::RightButton, 100, 60);
  editor.mnuDraw->hide();
  Release(editor, Qt::RightButton, 150, 90);
  EXPECT_FALSE(editor.chkAutoZoom->isChecked());
  EXPECT_NEAR(editor.Plotter->ScaleWidth(), 400, 1e-2);
  EXPECT_NEAR(CentreX(editor), 0, 1e-3);
  EXPECT_NEAR(CentreY(editor), 0, 1e-3);
  EXPECT_TRUE(RowShown(editor, Shown(editor), 100, 20));
}

// The box under the plan reads "Rt-Click on plot changes Eye Location (else Prev. Zoom)": a
// right click steps back to the view before the last zoom, and opens the eye menu only while
// the box is ticked.
TEST_F(ScatPlanMouseTest, ARightClickStepsBackUnlessMoveEyeIsTicked) {
  frmPlateScatCreate& editor = OpenWithRows();
  ASSERT_FALSE(editor.chkMoveEye->isChecked());
  ASSERT_EQ(editor.chkMoveEye->text(), "Rt-Click on plot changes Eye Location (else Prev. Zoom)");
  UncheckAutoZoom(editor);
  const double centre_x = CentreX(editor);
  const double centre_y = CentreY(editor);
  DragBox(editor, 198, 22, 202, 20);
  ASSERT_NEAR(editor.Plotter->ScaleWidth(), 4, 1e-4);

  Press(editor, Qt::RightButton, 200, 21);
  EXPECT_FALSE(editor.mnuDraw->isVisible());
  Release(editor, Qt::RightButton, 200, 21);
  ExpectFullView(editor, centre_x, centre_y);

  // Ticked, the same click opens the menu and leaves the view as it is.
  TickMoveEye(editor);
  DragBox(editor, 198, 22, 202, 20);
  ASSERT_NEAR(editor.Plotter->ScaleWidth(), 4, 1e-4);
  Press(editor, Qt::RightButton, 200, 21);
  EXPECT_TRUE(editor.mnuDraw->isVisible());
  editor.mnuDraw->hide();
  Release(editor, Qt::RightButton, 200, 21);
  EXPECT_NEAR(editor.Plotter->ScaleWidth(), 4, 1e-4);
}

// While AutoZoom is ticked, "+" and a dragged box cannot zoom: the user is told why, where
// the attempt was made, and the zoom labels carry the same hint.
TEST_F(ScatPlanMouseTest, ZoomingWithAutoZoomTickedSaysWhyNothingChanges) {
  frmPlateScatCreate& editor = OpenWithRows();
  const std::string hint =
      "AutoZoom is ticked: the plan fits the scatterers by itself. Untick AutoZoom to zoom with "
      "\"+\", \"-\" or a box dragged with the left button.";
  ASSERT_TRUE(editor.chkAutoZoom->isChecked());
  EXPECT_EQ(editor.lblZoom[0]->toolTip().toStdString(), hint);
  EXPECT_EQ(editor.lblZoom[1]->toolTip().toStdString(), hint);
  const double width = editor.Plotter->ScaleWidth();

  ClickZoomLabel(editor, 0);
  EXPECT_NEAR(editor.Plotter->ScaleWidth(), width, 1e-3);
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text().toStdString(), hint);
  QToolTip::hideText();

  DragBox(editor, 100, 80, 150, 60);
  EXPECT_NEAR(editor.Plotter->ScaleWidth(), width, 1e-3);
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text().toStdString(), hint);
  QToolTip::hideText();

  UncheckAutoZoom(editor);
  EXPECT_TRUE(editor.lblZoom[0]->toolTip().isEmpty());
  ClickZoomLabel(editor, 0);
  EXPECT_NEAR(editor.Plotter->ScaleWidth(), width / 2, 1e-3);
  EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(ScatPlanMouseTest, EscHidesTheBoxAndClosesTheEditorOnlyWithoutTheCellEditor) {
  frmPlateScatCreate& editor = OpenWithRows();
  UncheckAutoZoom(editor);
  editor.grdScat->SetCurrentCell(1, 4);
  Key(editor.grdScat, Qt::Key_5, Qt::NoModifier, "5");
  ASSERT_TRUE(editor.txtData->isVisible());
  Press(editor, Qt::LeftButton, 100, 80);
  Drag(editor, Qt::LeftButton, 150, 60);
  ASSERT_FALSE(editor.shpZoomBox->isHidden());
  Key(editor.Plotter, Qt::Key_Escape);
  QApplication::processEvents();
  ASSERT_EQ(OpenScatEditor(), &editor);
  EXPECT_TRUE(editor.shpZoomBox->isHidden());
  EXPECT_FALSE(Shown(editor).isNull());

  Key(editor.txtData, Qt::Key_Escape);
  ASSERT_FALSE(editor.txtData->isVisible());
  // The typing counts as a change: the editor asks before it closes.
  responder_->Then({"frmMessage", "", {}, "cmdOKMid"});
  Key(editor.Plotter, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_EQ(OpenScatEditor(), nullptr);
}

TEST_F(ScatPlanMouseTest, TheDrawMenuOpensAtThePressPointAndItsItemsUseIt) {
  frmPlateScatCreate& editor = OpenWithRows();
  // "Rt-Click on plot changes Eye Location": the box ticked.
  TickMoveEye(editor);
  // The plan well inside the screen, so the menu has room under any point of it.
  editor.move(editor.x(), editor.y() - editor.Plotter->mapToGlobal(QPoint(0, 0)).y() + 200);
  QApplication::processEvents();
  struct Case {
    const char* item;
    double x, y;
  };
  const Case kCases[] = {{"mnuSetEyeLocation", 120, 60}, {"mnuSetLookAtPoint", 30, 90}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.item);
    Press(editor, Qt::RightButton, c.x, c.y);
    ASSERT_TRUE(editor.mnuDraw->isVisible());
    const QPoint expected = editor.Plotter->mapToGlobal(
        QPointF(editor.Plotter->DeviceX(c.x), editor.Plotter->DeviceY(c.y)).toPoint());
    EXPECT_EQ(editor.mnuDraw->pos(), expected);
    auto* item = editor.mnuDraw->findChild<QAction*>(c.item);
    ASSERT_NE(item, nullptr);
    Click(editor.mnuDraw, editor.mnuDraw->actionGeometry(item).center());
    EXPECT_FALSE(editor.mnuDraw->isVisible());
    Release(editor, Qt::RightButton, c.x, c.y);
  }
  EXPECT_NEAR(editor.View.eye.x, 120, 1e-3);
  EXPECT_NEAR(editor.View.eye.y, 60, 1e-3);
  EXPECT_EQ(editor.View.eye.z, 250);
  EXPECT_NEAR(editor.sngLookAtX, 30, 1e-3);
  EXPECT_NEAR(editor.sngLookAtY, 90, 1e-3);
  EXPECT_EQ(editor.sngLookAtZ, 0);
}

TEST_F(ScatPlanMouseTest, WithoutACompleteRowMovesShowThePointerAndTheBoxButDrawNothing) {
  frmPlateScatCreate& editor = OpenWithRows();
  UncheckAutoZoom(editor);
  editor.grdScat->SetTextMatrix(1, 4, "");
  ASSERT_EQ(editor.CheckPlateScatterer(), 0);
  Drag(editor, Qt::NoButton, 300, 80, Qt::ControlModifier);
  EXPECT_EQ(editor.lblCursor->text(), "(300:80)");
  EXPECT_EQ(editor.bytShowArrayLine, 1);
  Press(editor, Qt::LeftButton, 100, 80);
  Drag(editor, Qt::LeftButton, 150, 60);
  EXPECT_EQ(editor.lblCursor->text(), "(150:60)");
  EXPECT_FALSE(editor.shpZoomBox->isHidden());
  // The plates drawn before stay as they were: no line from the array, nothing cleared.
  const QImage image = Shown(editor);
  EXPECT_FALSE(Holds(image, kCyan));
  EXPECT_TRUE(RowShown(editor, image, 200, 20));
  EXPECT_TRUE(RowShown(editor, image, 200, 120));
}

} // namespace
} // namespace tessaly
