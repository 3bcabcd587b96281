/*
 * Drives the digitising of a scanned plot through drags and clicks, then checks the calibration
 * fields, the overlay lines and the table cells. The tests share one order: start digitising with
 * a picture, drag the axis, drag the scale, then click points, which are written only after both
 * drags have been accepted. The drag and click helpers act on the fixture's current editor, so
 * opening another one redirects them. Further tests cover the rectangular type, the picture mover,
 * Qt mouse events sent to the plot, and saving the clicked points.
 */
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "navaid/frmElements_test_fixture.h"
#include "platform/overlay_line.h"

namespace tessaly {
namespace {

constexpr int kLeft = 1;
constexpr int kRight = 2;

// Digitising through the plot's mouse handlers, in plot units: x to the right, y downwards,
// -1050 to 1050 both ways.
class DigitisingTest : public ElementEditorTest {
protected:
  frmElements& StartDigitising() {
    frmElements& editor = Open("");
    const fs::path picture = WhitePicture(300, 300);
    // The answer and the chosen picture are queued before the click, because cmdDraw_Click asks
    // for them while it runs.
    AnswerQuestion(true);
    responder_->Then({"FileDialog", "", {{"FileName", picture.string()}}, "Open"});
    editor.cmdDraw_Click();
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value.
    EXPECT_EQ(editor.bytDigitizeMode, 1);
    return editor;
  }
  // The move in the middle matters: it records the last drag point, which the scale step reads in
  // place of the release point.
  void RightDrag(float x1, float y1, float x2, float y2) {
    editor_->picElem_MouseDown(kRight, 0, x1, y1);
    editor_->picElem_MouseMove(kRight, 0, x2, y2);
    editor_->picElem_MouseUp(kRight, 0, x2, y2);
  }
  // The left press does nothing by itself; the point is taken on release.
  void Click(float x, float y) {
    editor_->picElem_MouseDown(kLeft, 0, x, y);
    editor_->picElem_MouseUp(kLeft, 0, x, y);
  }
  // Origin at (0, 0), the axis dragged to `axis_end`, the scale dragged out to (0, -800).
  void Calibrate(float axis_x = 500, float axis_y = 0) {
    RightDrag(0, 0, axis_x, axis_y);
    // A failure here leaves only this helper, and the calling test goes on, so the messages that
    // follow may stem from a calibration that never finished.
    ASSERT_EQ(editor_->bytDigitizeStep, 1);
    // The press has to lie away from the release, or the scale step is refused and the step stays
    // 1.
    RightDrag(0, -700, 0, -800);
    ASSERT_EQ(editor_->bytDigitizeStep, 2);
  }
  using Texts = std::pair<std::string, std::string>;
  // Azimuth first, amplitude second, as in the grid's columns.
  Texts Row(int row) const { return {Cell(row, 0), Cell(row, 1)}; }
};

// Walks through both calibration steps by hand to see the state after each mouse event, where the
// other tests use Calibrate.
TEST_F(DigitisingTest, CalibrationThenClicksFillTheRowsInTurn) {
  frmElements& editor = StartDigitising();
  editor.picElem_MouseDown(kRight, 0, 0, 0);
  EXPECT_EQ(editor.bytDragActive, 1);
  editor.picElem_MouseMove(kRight, 0, 500, 0);
  EXPECT_FALSE(editor.linXAxis->isHidden());
  EXPECT_FALSE(editor.linYAxis->isHidden());
  EXPECT_FALSE(editor.lblScale->isHidden());
  EXPECT_EQ(editor.lblScale->text(), QString::fromUtf8("90\u00B0"));
  EXPECT_EQ(editor.sngAxisStartX, 1050); // the X axis starts at the edge the drag points to
  editor.picElem_MouseUp(kRight, 0, 500, 0);
  EXPECT_EQ(editor.sngAzimuthOffset, 0);
  EXPECT_EQ(editor.bytDigitizeStep, 1);
  EXPECT_FALSE(editor.imgCheck[1]->isHidden());

  editor.picElem_MouseDown(kRight, 0, 0, -700);
  editor.picElem_MouseMove(kRight, 0, 0, -800);
  EXPECT_FALSE(editor.linScale[1]->isHidden());
  EXPECT_FALSE(editor.linScale[2]->isHidden());
  editor.picElem_MouseUp(kRight, 0, 0, -800);
  EXPECT_EQ(editor.bytDigitizeStep, 2);
  EXPECT_EQ(editor.bytDragActive, 0);
  EXPECT_EQ(editor.bytFirstPoint, 1);
  EXPECT_EQ(editor.grdScat->Row(), 0);
  EXPECT_TRUE(editor.linScale[1]->isHidden());
  EXPECT_FALSE(editor.imgCheck[2]->isHidden());
  EXPECT_FALSE(editor.cmdReset->isHidden());

  // The scale point lies 800 units from the origin and stands for 1. So 400 up is 0.5 at azimuth
  // 0, 400 to the right 0.5 at 90, and 800 to the left 1 at 270.
  Click(0, -400);
  Click(400, 0);
  Click(-800, 0);
  EXPECT_EQ(Row(1), Texts("0", "0.5"));
  EXPECT_EQ(Row(2), Texts("90", "0.5"));
  EXPECT_EQ(Row(3), Texts("270", "1"));
  EXPECT_EQ(Row(4), Texts("", ""));

  // A click while row 360 is current overwrites row 360.
  editor.grdScat->SetTextMatrix(360, 0, "359");
  editor.grdScat->SetCurrentCell(360, 0);
  // 200 of 800 units gives 0.25, and straight up gives azimuth 0, which replaces the 359 put there
  // before.
  Click(0, -200);
  EXPECT_EQ(Row(360), Texts("0", "0.25"));
}

// The expected values equal the angle clockwise from straight up plus the offset, less a full turn
// where it passes 360. After a drag straight down the offset is 270: a click below is 180 + 270 =
// 450, so 90, and a click to the right is 90 + 270 = 360, which is expected as 360 and not 0.
TEST_F(DigitisingTest, TheDraggedDirectionIsAzimuthNinety) {
  struct Case {
    const char* name;
    float axis_x, axis_y;
    float offset;
    float click_x, click_y;
    const char* azimuth;
  };
  const Case kCases[] = {
      {"straight down, right of the origin", 0, 300, 270, 400, 0, "360"},
      {"straight down, below the origin", 0, 300, 270, 0, 400, "90"},
      {"straight up, above the origin", 0, -300, 90, 0, -400, "90"},
      {"oblique, along the axis", 300, 300, 315, 400, 400, "90"},
      {"oblique, against the axis", 300, 300, 315, -400, -400, "270"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // A new editor for each case, so that the click lands in row 1 again.
    frmElements& editor = StartDigitising();
    Calibrate(c.axis_x, c.axis_y);
    EXPECT_FLOAT_EQ(editor.sngAzimuthOffset, c.offset);
    Click(c.click_x, c.click_y);
    EXPECT_EQ(Cell(1, 0), c.azimuth);
  }
}

// The drag to (100, 300) moves one unit across for three down, so the line reaches the top edge at
// -1050 / 3 = -350.
TEST_F(DigitisingTest, AnObliqueAxisCrossIsClippedToThePlot) {
  frmElements& editor = StartDigitising();
  editor.picElem_MouseDown(kRight, 0, 0, 0);
  editor.picElem_MouseMove(kRight, 0, 100, 300);
  platform::PictureBox& plot = *editor.picElem;
  // X axis through both points, top edge to bottom edge; Y axis square to it, side to side.
  EXPECT_NEAR(editor.linXAxis->From().x(), plot.DeviceX(-350), 1e-3);
  EXPECT_NEAR(editor.linXAxis->From().y(), plot.DeviceY(-1050), 1e-3);
  EXPECT_NEAR(editor.linXAxis->To().x(), plot.DeviceX(350), 1e-3);
  // Square to the drag the line rises one unit for three across, which puts it at -350 on the
  // right edge and 350 on the left.
  EXPECT_NEAR(editor.linYAxis->From().x(), plot.DeviceX(1050), 1e-3);
  EXPECT_NEAR(editor.linYAxis->From().y(), plot.DeviceY(-350), 1e-3);
  EXPECT_NEAR(editor.linYAxis->To().x(), plot.DeviceX(-1050), 1e-3);
  EXPECT_NEAR(editor.linYAxis->To().y(), plot.DeviceY(350), 1e-3);
  EXPECT_FLOAT_EQ(editor.sngAxisStartX, -350);
  EXPECT_FLOAT_EQ(editor.sngAxisStartY, -1050);
}

// An angle close enough to a ten is taken: 89.5 goes to row 10 and 180.2 to row 19. 359.4 comes
// round to row 1, as 0.6 does, while 45, 3 and 355.5 are too far off and write nothing.
TEST_F(DigitisingTest, LockedToTensAPointGoesToTheRowOfItsNearestTen) {
  struct Case {
    float azimuth_deg;
    int row; // 0: nothing written
  };
  const Case kCases[] = {{89.5f, 10},  {200.3f, 17}, {0.6f, 1}, {359.4f, 1},
                         {180.2f, 19}, {45, 0},      {3, 0},    {355.5f, 0}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.azimuth_deg);
    frmElements& editor = StartDigitising();
    Calibrate();
    editor.chkLockAngles10s->setChecked(true);
    const double radians = c.azimuth_deg * 0.017453292519943278;
    // Azimuth runs clockwise from straight up and y grows downwards, hence sine for x and minus
    // cosine for y: 90 degrees gives (400, 0). The radius is half the scale distance, so the
    // amplitude is 0.5.
    const auto x = static_cast<float>(400 * std::sin(radians));
    const auto y = static_cast<float>(-400 * std::cos(radians));
    Click(x, y);
    // Goes through the whole table, so a point written to a wrong row is caught as well as a
    // missing one.
    for (int row = 0; row <= 360; ++row) {
      if (row != c.row) {
        ASSERT_EQ(Cell(row, 1), row == 0 ? "Amplitude (norm)" : "") << row;
      }
    }
    if (c.row != 0) {
      // The lock picks the row but does not round the angle: 89.5 is stored as 89.5, not as 90.
      EXPECT_NEAR(std::stod(Cell(c.row, 0)), c.azimuth_deg, 1e-3);
      EXPECT_EQ(Cell(c.row, 1), "0.5");
    }
  }

  // A left drag writes as it goes, into the row the pointer is nearest.
  frmElements& editor = StartDigitising();
  Calibrate();
  editor.chkLockAngles10s->setChecked(true);
  editor.picElem_MouseDown(kLeft, 0, 0, -400);
  editor.picElem_MouseMove(kLeft, 0, 400, 0);
  EXPECT_EQ(Row(10), Texts("90", "0.5"));
  editor.chkLockAngles10s->setChecked(false);
  // With the lock off a left move writes nothing, so row 19, where a locked 180 would go, stays
  // blank.
  editor.picElem_MouseMove(kLeft, 0, 0, 400);
  EXPECT_EQ(Row(19), Texts("", ""));
}

TEST_F(DigitisingTest, ScaleRangeAndDegenerateDrags) {
  frmElements& editor = StartDigitising();
  editor.txtMax->setText("2");
  editor.txtMin->setText("1");
  Calibrate();
  Click(-400, 0);
  EXPECT_EQ(Row(1), Texts("270", "0.5"));

  // Releases on the press point leave both calibration steps where they were.
  StartDigitising();
  editor_->picElem_MouseDown(kRight, 0, 10, 10);
  editor_->picElem_MouseUp(kRight, 0, 10, 10);
  EXPECT_EQ(editor_->bytDigitizeStep, 0);
  RightDrag(0, 0, 500, 0);
  editor_->picElem_MouseDown(kRight, 0, 20, 20);
  editor_->picElem_MouseUp(kRight, 0, 20, 20);
  EXPECT_EQ(editor_->bytDigitizeStep, 1);

  // A scale point on the origin defines no amplitude: clicks write nothing.
  editor_->picElem_MouseDown(kRight, 0, 10, 10);
  // The scale drag ends on the origin at (0, 0), away from its press at (10, 10), so the step is
  // accepted, yet no point can be converted with it.
  editor_->picElem_MouseMove(kRight, 0, 0, 0);
  editor_->picElem_MouseUp(kRight, 0, 0, 0);
  EXPECT_EQ(editor_->bytDigitizeStep, 2);
  Click(0, -400);
  EXPECT_EQ(Row(1), Texts("", ""));

  // Outside digitising mode the handlers only move the cross-hair.
  frmElements& plain = Open("");
  plain.picElem_MouseMove(0, 0, 0.5f, -0.25f);
  EXPECT_FALSE(plain.linPointerX->isHidden());
  EXPECT_NEAR(plain.linPointerX->From().y(), plain.picElem->DeviceY(-0.25), 1e-3);
  EXPECT_NEAR(plain.linPointerY->From().x(), plain.picElem->DeviceX(0.5), 1e-3);
  // Without digitising mode the press returns before it touches any state, so step and drag flag
  // both stay 0.
  RightDrag(0, 0, 0.5f, 0);
  EXPECT_EQ(plain.bytDigitizeStep, 0);
  EXPECT_EQ(plain.bytDragActive, 0);
}

// Sends Qt events to the plot widget instead of calling the handlers, which brings in the
// conversion from pixels and the reading of the buttons.
TEST_F(DigitisingTest, RealMouseEventsArriveInPlotUnits) {
  frmElements& editor = StartDigitising();
  QWidget* plot = editor.picElem;
  const QPointF centre(plot->width() / 2.0, plot->height() / 2.0);
  // `button` is the one that changed and `held` those still down after the event. That is why the
  // move passes no button and the release nothing held.
  auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, at, plot->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(plot, &event);
  };
  // Straight down on screen is straight down in plot units, so the offset must be 270 as in the
  // direction test.
  const QPointF below = centre + QPointF(0, 40);
  send(QEvent::MouseButtonPress, centre, Qt::RightButton, Qt::RightButton);
  send(QEvent::MouseMove, below, Qt::NoButton, Qt::RightButton);
  send(QEvent::MouseButtonRelease, below, Qt::RightButton, Qt::NoButton);
  EXPECT_NEAR(editor.sngOriginX, 0, 1e-3);
  EXPECT_NEAR(editor.sngOriginY, 0, 1e-3);
  EXPECT_EQ(editor.sngAzimuthOffset, 270);
  EXPECT_EQ(editor.bytDigitizeStep, 1);
}

// A rectangular plot has no calibration steps here: the release leaves the step at 0, and the
// click afterwards therefore writes no point.
TEST_F(DigitisingTest, RectangularTypeDrawsOnlyItsRubberBand) {
  frmElements& editor = StartDigitising();
  editor.optPolarRect[1]->setChecked(true);
  editor.optPolarRect_Click(1);
  editor.picElem_MouseDown(kRight, 0, -100, -100);
  editor.picElem_MouseMove(kRight, 0, 200, 300);
  editor.picElem_MouseUp(kRight, 0, 200, 300);
  for (platform::OverlayLine* side : editor.linScale)
    EXPECT_FALSE(side->isHidden());
  // Side 1 ends at the corner under the pointer.
  EXPECT_NEAR(editor.linScale[1]->To().x(), editor.picElem->DeviceX(200), 1e-3);
  EXPECT_NEAR(editor.linScale[1]->To().y(), editor.picElem->DeviceY(300), 1e-3);
  EXPECT_EQ(editor.bytDigitizeStep, 0);
  EXPECT_EQ(editor.bytDragActive, 1);
  Click(0, -400);
  EXPECT_EQ(Cell(1, 1), "");
}

// The mover's zones either scale the zoom by 1.1 or its inverse, or shift the picture by 1. The
// last three points fall outside every zone and change nothing.
TEST_F(DigitisingTest, PictureMoverZones) {
  struct Case {
    float x, y; // twips
    float zoom_factor;
    float dx, dy;
  };
  const Case kCases[] = {
      {200, 200, 1.1f, 0, 0}, {1000, 200, 1 / 1.1f, 0, 0}, {1000, 600, 1, 1, 0},
      {300, 600, 1, -1, 0},   {700, 900, 1, 0, 1},         {700, 400, 1, 0, -1},
      {145, 890, 1, 0, 0},    {1185, 855, 1, 0, 0},        {250, 1000, 1, 0, 0},
  };
  frmElements& editor = StartDigitising();
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    // The clicks add up on one editor, so each is compared with the placement just before it.
    const float zoom = editor.sngPicZoom;
    const float x = editor.sngPicOffsetX;
    const float y = editor.sngPicOffsetY;
    editor.picJoystick_MouseUp(kLeft, 0, c.x, c.y);
    EXPECT_NEAR(editor.sngPicZoom, zoom * c.zoom_factor, 1e-5);
    EXPECT_EQ(editor.sngPicOffsetX, x + c.dx);
    EXPECT_EQ(editor.sngPicOffsetY, y + c.dy);
  }

  // The first right press of a calibration holds the plot's redraws off; the picture keeps
  // its place on the plot until the scale is taken.
  editor.DrawPattern();
  const QImage before = editor.picElem->Image().copy();
  editor.picElem_MouseDown(kRight, 0, 0, 0);
  editor.picJoystick_MouseUp(kLeft, 0, 1000, 600);
  EXPECT_EQ(editor.picElem->Image(), before);
  // Clears the flag by hand, as the end of the scale step would, so that the next click redraws.
  editor.bytDragActive = 0;
  editor.picJoystick_MouseUp(kLeft, 0, 1000, 600);
  EXPECT_NE(editor.picElem->Image(), before);
}

// The points are clicked in the order 270, 90, 0 and must come out of the file as 0, 90, 270, each
// amplitude staying with its azimuth.
TEST_F(DigitisingTest, LeavingDigitisingKeepsThePointsAndSaveWritesThemSorted) {
  frmElements& editor = StartDigitising();
  Calibrate();
  Click(-800, 0);
  Click(400, 0);
  Click(0, -400);
  editor.cmdDraw_Click();
  EXPECT_EQ(editor.bytDigitizeMode, 0);
  EXPECT_EQ(Points(), 3);
  editor.txtInData[0]->setText("scanned");
  AnswerFile(Para() / "scanned.lel");
  ASSERT_TRUE(editor.SaveElementFile());
  EXPECT_EQ(Bytes(Para() / "scanned.lel"), "    -3    mag\r\n"
                                           "      0.0000     90.0000    270.0000\r\n"
                                           "      0.5000      0.5000      1.0000\r\n");
}

} // namespace
} // namespace tessaly
