// The mouse on the editor's 3-D picture as the user drags, Ctrl-clicks and steers with it.
#include <cmath>
#include <vector>

#include <QCursor>
#include <QImage>
#include <QPixmap>

#include "scatterers/scat_close_up_3d_fixture.h"
#include "views/plan_3d_mouse_cursors.h"

namespace tessaly {
namespace {

// Sends mouse events to SidePlot and checks the eye, the look-at point and the cursor that result.
// An event filter turns the pixels into picture units and calls the editor's handlers: a press
// stores the grab point, moves with a button held swing or dolly the eye from it, and releasing
// the left button with Ctrl aims the view. Without a button, moves just choose the steering
// pointer, and not at standstill. SwitchView has to come first, since moves are ignored until the
// 3-D view is ready.
class ScatCloseUpMouseTest : public testing::ScatCloseUp3DFixture {
protected:
  ScatCloseUpMouseTest() : ScatCloseUp3DFixture("scat_close_up_mouse_") {}

  // A press at one point, moves through the others with the button held, a release at the
  // last one; positions in SidePlot's 3-D scale.
  void Drag(frmPlateScatCreate& editor, Qt::MouseButton button,
            const std::vector<QPointF>& points) {
    QWidget* plot = editor.SidePlot;
    const auto at = [&](QPointF p) { return OnSidePlot(editor, p.x(), p.y()); };
    Mouse(plot, QEvent::MouseButtonPress, at(points.front()), button, button);
    // Qt reports no changed button on a move, so the held one goes into the button state, which is
    // what the filter reads for moves. Presses and releases are read from the changed button
    // instead.
    for (std::size_t i = 1; i < points.size(); ++i)
      Mouse(plot, QEvent::MouseMove, at(points[i]), Qt::NoButton, button);
    Mouse(plot, QEvent::MouseButtonRelease, at(points.back()), button, Qt::NoButton);
    QApplication::processEvents();
  }
  QPointF Centre(frmPlateScatCreate& editor) {
    return {editor.SidePlot->width() / 2.0, editor.SidePlot->height() / 2.0};
  }
  static QImage CursorShown(frmPlateScatCreate& editor) {
    // Both cursor images are brought to one pixel format so that the comparison depends on their
    // pixels alone.
    return editor.SidePlot->cursor().pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
  }
  QImage Pointer(uint8_t code) {
    // Built with the same calls as the editor's own pointer, so a match shows which code was
    // chosen, not what the image looks like.
    return CursorFromImage(SteeringCursorImage(shared().strAppPath, code))
        .pixmap()
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
  }
};

// The length must not be zero, as it is divided by.
udtVector Unit(const udtVector& v) { return VecScale(v, 1 / VecLength(v)); }

TEST_F(ScatCloseUpMouseTest, DragsMoveTheEyeAndKeepTheLookAtPoint) {
  frmPlateScatCreate& editor = OpenWithPlate();
  SwitchView(editor);
  ASSERT_TRUE(editor.SidePlot->isVisible());
  const QPointF c = Centre(editor);
  const udtVector look_at = editor.View.look_at;
  const udtVector start = editor.View.eye;

  Drag(editor, Qt::LeftButton, {c}); // a plain click drags by nothing
  EXPECT_EQ(editor.View.eye, start);

  const QImage before = ShownSidePlot(editor);
  Drag(editor, Qt::LeftButton, {c, c + QPointF(20, 0), c + QPointF(40, 0)});
  const udtVector swung = editor.View.eye;
  EXPECT_GT(VecDistance(swung, start), 1);
  EXPECT_GE(swung.z, 10);
  EXPECT_EQ(editor.View.look_at, look_at);
  EXPECT_FALSE(ShownSidePlot(editor) == before) << "the picture follows the eye";

  // The right drag slides the eye along its line of sight.
  Drag(editor, Qt::RightButton, {c, c + QPointF(0, 30)});
  const udtVector dollied = editor.View.eye;
  // The test accepts a dolly in either direction, as long as the distance changes by more than 1.
  EXPECT_GT(std::abs(VecDistance(dollied, look_at) - VecDistance(swung, look_at)), 1);
  const udtVector before_dir = Unit(VecSub(swung, look_at));
  const udtVector after_dir = Unit(VecSub(dollied, look_at));
  // For small angles the distance between unit vectors is the angle in radians, so 1e-3 allows
  // about 0.06 degrees off the old line of sight.
  EXPECT_NEAR(VecDistance(before_dir, after_dir), 0, 1e-3);
  EXPECT_EQ(editor.View.look_at, look_at);
}

TEST_F(ScatCloseUpMouseTest, OnlyACtrlLeftClickAimsTheView) {
  frmPlateScatCreate& editor = OpenWithPlate();
  SwitchView(editor);
  const QPointF c =
      OnSidePlot(editor, editor.SidePlot->width() / 2.0, editor.SidePlot->height() / 2.0);
  const udtVector look_at = editor.View.look_at;
  struct Case {
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
  };
  // Each case misses the plain Ctrl and left button pair in one respect. The release handler
  // compares the modifiers for equality, so Ctrl with Shift does not count as Ctrl.
  for (const Case& k :
       {Case{Qt::RightButton, Qt::ControlModifier}, Case{Qt::LeftButton, Qt::ShiftModifier},
        Case{Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier}}) {
    Mouse(editor.SidePlot, QEvent::MouseButtonPress, c, k.button, k.button, k.modifiers);
    Mouse(editor.SidePlot, QEvent::MouseButtonRelease, c, k.button, Qt::NoButton, k.modifiers);
    EXPECT_EQ(editor.View.look_at, look_at) << k.button;
  }

  // At standstill the centre aims at the ground where the line of sight meets it.
  const udtVector eye = editor.View.eye;
  const udtVector sight = VecSub(look_at, eye);
  // Scales the sight until its height is used up: from eye.z 100 with sight.z -50 the factor is 2,
  // which lands at z 0. The sight must not be level.
  const udtVector ground = VecAdd(eye, VecScale(sight, -eye.z / sight.z));
  Mouse(editor.SidePlot, QEvent::MouseButtonPress, c, Qt::LeftButton, Qt::LeftButton,
        Qt::ControlModifier);
  Mouse(editor.SidePlot, QEvent::MouseButtonRelease, c, Qt::LeftButton, Qt::NoButton,
        Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_NEAR(editor.View.look_at.x, ground.x, 0.05);
  EXPECT_NEAR(editor.View.look_at.y, ground.y, 0.05);
  EXPECT_NEAR(editor.View.look_at.z, 0, 0.05);
  EXPECT_NEAR(editor.sngLookAtX, ground.x, 0.05);
  EXPECT_EQ(editor.View.eye, eye);
}

TEST_F(ScatCloseUpMouseTest, WhileFlyingThePointerShowsTheDirectionFromTheCentre) {
  frmPlateScatCreate& editor = OpenWithPlate();
  SwitchView(editor);
  const double w = editor.SidePlot->width();
  const double h = editor.SidePlot->height();
  const auto move_to = [&](double x, double y) {
    Mouse(editor.SidePlot, QEvent::MouseMove, OnSidePlot(editor, x, y), Qt::NoButton, Qt::NoButton);
  };
  const double r = 0.4 * h;
  const double a355 = 355 * M_PI / 180;
  move_to(w / 2 + r, h / 2 + r); // at standstill the pointer stays as it is
  EXPECT_EQ(editor.bytSideCursor, 0);

  // A speed of 10 is standstill, where the move handler skips the pointer, so the cases below need
  // the speed to have changed.
  Click(editor.Image5, {80, 80}); // faster: the flight starts
  ASSERT_NE(editor.sngFlySpeed, 10);
  struct Case {
    const char* what;
    double x, y;
    uint8_t pointer; // 0: the centre cross
    uint8_t kept;    // bytSideCursor afterwards
  };
  // Angles run clockwise from up, with y growing upwards. The order matters: at the centre the
  // cross is shown while bytSideCursor keeps 9, so going back to 355 must load pointer 9 again
  // although the kept code has not changed.
  const std::vector<Case> cases{
      {"up and right (45)", w / 2 + r * std::sin(M_PI / 4), h / 2 + r * std::cos(M_PI / 4), 2, 2},
      {"nearly up (355)", w / 2 + r * std::sin(a355), h / 2 + r * std::cos(a355), 9, 9},
      {"the centre", w / 2 + 1, h / 2 - 1, 0, 9},
      {"back out to 355", w / 2 + r * std::sin(a355), h / 2 + r * std::cos(a355), 9, 9},
      {"down (180)", w / 2, h / 2 - r, 5, 5},
  };
  for (const Case& c : cases) {
    move_to(c.x, c.y);
    EXPECT_EQ(editor.bytSideCursor, c.kept) << c.what;
    EXPECT_TRUE(CursorShown(editor) == Pointer(c.pointer)) << c.what;
  }

  Click(editor.Image5, {46, 80}); // stop: the last pointer stays
  // This point lies to the right, yet pointer 5 from the last case has to stay because the flight
  // has stopped.
  move_to(w / 2 + r, h / 2);
  EXPECT_EQ(editor.bytSideCursor, 5);
  EXPECT_TRUE(CursorShown(editor) == Pointer(5));
}

} // namespace
} // namespace tessaly
