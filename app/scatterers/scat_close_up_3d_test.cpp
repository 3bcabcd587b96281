// The editor's 3-D close-up as the user switches to it, moves its camera and sees it.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QThread>
#include <QTimer>

#include "common/platform_hooks.h"
#include "common/shared_state.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/picture_box.h"
#include "render/gl_target.h"
#include "render/matrix4.h"
#include "scatterers/frmPlateScatCreate.h"
#include "scatterers/scat_close_up_3d.h"
#include "scatterers/scat_editor_window_fixture.h"
#include "services/interface_slot_test_support.h"

namespace tessaly {
namespace {

// Drives the editor's window with synthetic clicks and judges its 3-D picture by the colour of
// chosen pixels. OpenIn fills the grid, a click on the switch brings up SidePlot, Shown grabs what
// it displays, and AtScene projects a scene point through the editor's camera to the pixel that a
// colour test such as Ground or Brick then sorts. The camera and the grid are editor state which a
// test may change directly, so Redraw has to come before the next Shown. The later tests cover the
// pad with its timed flight, the way back to the plan, and a surface that cannot be made.
constexpr uint8_t kLocalizer = 0;
constexpr uint8_t kVor = 2;

class ScatCloseUp3DTest : public testing::ScatEditorWindowFixture {
protected:
  // Drawing units and colours come from the shared state, so they are pinned here before a test
  // opens an editor.
  ScatCloseUp3DTest() : ScatEditorWindowFixture("scat_close_up_3d_") {
    TheScatEditorFiles.Install(&files_);
    shared().udtPlotSettings.bytDarkOnWhite = 0;
    shared().udtRunSettings.dblFeetPerUnit = 1;
    shared().udtRunSettings.bytDistUnits = 0;
    platform::InstallPlatformHooks();
  }
  // The hooks are global: putting back an empty set keeps this fixture's hooks out of the tests
  // that run after it.
  ~ScatCloseUp3DTest() override { Platform() = PlatformHooks(); }

  // Opens the editor for a mode and navaid and types the rows into its grid. Nothing is redrawn
  // here; the switch to 3-D or a Redraw does that.
  frmPlateScatCreate& OpenIn(const char* mode, uint8_t navaid,
                             const std::vector<std::vector<std::string>>& rows) {
    shared().udtScenario.NavaidType = navaid;
    frmPlateScatCreate& editor = Open(mode);
    // The length the main window's panel holds.
    shared().udtScenario.RunwayLength = 3000;
    // Row 0 and column 0 of the grid are skipped, so rows[0][2] lands in cell (1, 3): the material
    // of an ILS plate.
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (std::size_t c = 0; c < rows[r].size(); ++c)
        editor.grdScat->SetTextMatrix(static_cast<int>(r) + 1, static_cast<int>(c) + 1, rows[r][c]);
    return editor;
  }
  // The result of CheckPlateScatterer is what DrawCloseUp takes as its count, so the check has to
  // run first, after every change to the grid.
  static void Redraw(frmPlateScatCreate& editor) {
    uint8_t count = editor.CheckPlateScatterer();
    uint8_t flags = 0;
    editor.DrawCloseUp(count, flags);
  }
  // A left press and release, as the user clicks.
  static void Click(QWidget* widget, QPoint at = {}) {
    // A null point stands for the centre of the widget. QPoint(0, 0) is null as well, so the top
    // left corner cannot be asked for.
    const QPointF local = at.isNull() ? QPointF(widget->rect().center()) : QPointF(at);
    const QPointF global = widget->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    // The button that changed is the left one, while the set of buttons still held is empty, as Qt
    // reports a real release.
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
    // sendEvent has already run the handlers; this lets the repaints and other events they queued
    // happen before the test looks.
    QApplication::processEvents();
  }
  static QImage Shown(frmPlateScatCreate& editor) {
    QApplication::processEvents();
    return editor.SidePlot->grab().toImage();
  }
  // The pixel of the shown picture where the editor's camera puts a scene point.
  static QColor AtScene(frmPlateScatCreate& editor, const QImage& image, double x, double y,
                        double z) {
    // The camera is read at the time of the call, so the image must have been grabbed after the
    // last redraw with that same camera.
    const int w = editor.SidePlot->PixelWidth();
    const int h = editor.SidePlot->PixelHeight();
    const udtVector& eye = editor.View.eye;
    const udtVector& at = editor.View.look_at;
    // Up is +z, the view opens 35 degrees and depth runs from 10 to 60500. These must agree with
    // the projection the editor draws with, or the sample falls on a different pixel.
    const std::optional<Point3d> window =
        ProjectPoint({x, y, z}, LookAtMatrix({eye.x, eye.y, eye.z}, {at.x, at.y, at.z}, {0, 0, 1}),
                     PerspectiveMatrix(35, static_cast<double>(w) / h, 10, 60500), {0, 0, w, h});
    // An invalid colour reads as 0, 0, 0, which none of the colour tests below accepts, so a point
    // that cannot be projected fails its check.
    if (!window)
      return {};
    // Window y counts up from the bottom and image rows count down from the top: in a picture 400
    // high, y = 0.5 becomes row 399.
    return image.pixelColor(static_cast<int>(window->x), h - 1 - static_cast<int>(window->y));
  }
  // One grid row of ten cells for a plate. The fixed 0 and 20 make it stand 20 high from the
  // ground, so a sample at z = 10 hits it half way up.
  static std::vector<std::string> IlsPlate(const char* type, const char* material, double x1,
                                           double y1, double x2, double y2, double tilt = 0) {
    return {type,
            "ft",
            material,
            std::to_string(x1),
            std::to_string(y1),
            std::to_string(x2),
            std::to_string(y2),
            "0",
            "20",
            std::to_string(tilt)};
  }
};

bool Sky(const QColor& c) {
  return c.red() < 10 && std::abs(c.green() - 204) < 6 && c.blue() > 248;
}
// Only a minimum is set for green, so the shade that the lighting gives the ground does not
// matter.
bool Ground(const QColor& c) { return c.red() < 20 && c.blue() < 20 && c.green() > 30; }
// Near-equal channels make a grey; the bounds of 40 and 160 keep out black and the white stripe.
bool DarkGrey(const QColor& c) {
  return std::abs(c.red() - c.green()) < 6 && std::abs(c.green() - c.blue()) < 6 && c.red() > 40 &&
         c.red() < 160;
}
bool White(const QColor& c) { return c.red() > 220 && c.green() > 220 && c.blue() > 220; }
bool Red(const QColor& c) { return c.red() > 200 && c.green() < 40 && c.blue() < 40; }
// Lit brick can be much darker than the red of a subtracted plate, hence the low bound of 100.
// Pure red, 255, 0, 0, passes both this and Red.
bool Brick(const QColor& c) { return c.red() > 100 && c.green() < 30 && c.blue() < 30; }
// A red washed out evenly towards white, such as 255, 128, 128: the highlight of a current plate.
bool LightRed(const QColor& c) {
  return c.red() > 220 && c.green() > 90 && c.green() < 200 && std::abs(c.green() - c.blue()) < 10;
}
bool LightBlue(const QColor& c) {
  return c.blue() > 220 && c.red() > 90 && c.red() < 200 && std::abs(c.red() - c.green()) < 10;
}

// Checks the whole switch in one go: the controls that change places, the start camera, and the
// colours of ground, runway, subtracted plate and added plate.
TEST_F(ScatCloseUp3DTest, TheSwitchShowsTheLitSceneFromTheStartCamera) {
  frmPlateScatCreate& editor = OpenIn(
      "IP", kLocalizer,
      {IlsPlate("sub", "steel", 60, -60, 60, -20), IlsPlate("add", "brick", 60, 20, 60, 60)});
  editor.show();
  Click(editor.lbl3DView);
  EXPECT_EQ(editor.lbl3DView->text(), "Switch to 2D View");
  EXPECT_TRUE(editor.chkSideView->isChecked());
  EXPECT_TRUE(editor.SidePlot->isVisible());
  // The 3-D picture takes exactly the place of the plan.
  EXPECT_EQ(editor.SidePlot->geometry(), editor.Plotter->geometry());
  EXPECT_TRUE(editor.Image5->isVisible());
  EXPECT_FALSE(editor.chkAutoZoom->isVisible());
  EXPECT_EQ(editor.View.eye, VecMake(200, 200, 200));
  EXPECT_EQ(editor.View.look_at, VecMake(0, 0, 5));

  QImage image = Shown(editor);
  EXPECT_TRUE(Ground(AtScene(editor, image, 40, -90, 0)))
      << AtScene(editor, image, 40, -90, 0).name().toStdString();
  // This point lies on the runway, sampled just above the ground; in a VOR scene the same point
  // shows ground.
  EXPECT_TRUE(DarkGrey(AtScene(editor, image, -100, 40, 0.1)))
      << AtScene(editor, image, -100, 40, 0.1).name().toStdString();
  // Row 1 is the current row, yet subtracted plates are never highlighted.
  EXPECT_TRUE(Red(AtScene(editor, image, 60, -40, 10)))
      << AtScene(editor, image, 60, -40, 10).name().toStdString();
  EXPECT_TRUE(Brick(AtScene(editor, image, 60, 40, 10)))
      << AtScene(editor, image, 60, 40, 10).name().toStdString();

  // Row 2 holds the added brick plate. Once it is the current row, the redraw paints it in the
  // highlight colour instead of brick.
  editor.grdScat->SetCurrentCell(2, 1);
  Redraw(editor);
  image = Shown(editor);

  EXPECT_TRUE(LightRed(AtScene(editor, image, 60, 40, 10)))
      << AtScene(editor, image, 60, 40, 10).name().toStdString();
}

TEST_F(ScatCloseUp3DTest, TheUntexturedRunwayShowsItsWhiteStripe) {
  frmPlateScatCreate& editor =
      OpenIn("IP", kLocalizer, {IlsPlate("add", "steel", 500, -10, 500, 10)});
  editor.show();
  Click(editor.lbl3DView);
  // The eye is set in View, but the target through the sngLookAt fields. AtScene reads
  // View.look_at, so its samples are right only once the redraw has taken the new target over.
  editor.View.eye = VecMake(-60, 0, 30);
  editor.sngLookAtX = -100;
  editor.sngLookAtY = 0;
  editor.sngLookAtZ = 0;
  Redraw(editor);
  QImage image = Shown(editor);
  // The stripe is sampled at z = 0.6 and the bare surface beside it at 0.1, since the stripe lies
  // a little above the runway.
  EXPECT_TRUE(White(AtScene(editor, image, -100, 0, 0.6)))
      << AtScene(editor, image, -100, 0, 0.6).name().toStdString();
  EXPECT_TRUE(DarkGrey(AtScene(editor, image, -100, 15, 0.1)))
      << AtScene(editor, image, -100, 15, 0.1).name().toStdString();

  editor.sngLookAtZ = 30; // a level sight: sky above the horizon
  Redraw(editor);
  image = Shown(editor);
  // With eye and target both at z = 30, the top middle pixel looks about 17.5 degrees above the
  // horizon, half of the 35 degree opening, where only sky can be.
  EXPECT_TRUE(Sky(image.pixelColor(image.width() / 2, 0)))
      << image.pixelColor(image.width() / 2, 0).name().toStdString();
}

TEST_F(ScatCloseUp3DTest, AVorSceneHasNoRunwayAndALightBlueCurrentCylinder) {
  frmPlateScatCreate& editor =
      OpenIn("VC", kVor, {{"steel", "0", "0", "40", "yes", "0", "0", "30", "0", "", "0", "360"}});
  editor.show();
  // Row 1 holds the cylinder; as the current row it is drawn light blue.
  editor.grdScat->SetCurrentCell(1, 2);
  // The picture beside the label makes the same switch as the label itself.
  Click(editor.pic3DView);
  const QImage image = Shown(editor);
  // The point is about 19.57 from the axis (15.83 and 11.5 squared add up to 382.8), just within
  // the radius of 20 of a cylinder 40 wide. It is half way up the height of 30, on the side that
  // faces the start camera.
  EXPECT_TRUE(LightBlue(AtScene(editor, image, 15.83, 11.5, 15)))
      << AtScene(editor, image, 15.83, 11.5, 15).name().toStdString();
  EXPECT_TRUE(Ground(AtScene(editor, image, -100, 40, 0.1)))
      << AtScene(editor, image, -100, 40, 0.1).name().toStdString();
  EXPECT_FALSE(editor.Label58->isVisible());
}

TEST_F(ScatCloseUp3DTest, APlateTiltedNinetyLiesFlatAtItsFoot) {
  // From (60, -20) to (60, 20) the plate's left is -x: tilted 90 it lies on the ground
  // between x = 40 and x = 60, where upright it would stand on a line.
  frmPlateScatCreate& editor =
      OpenIn("IP", kLocalizer, {IlsPlate("add", "brick", 60, -20, 60, 20, 90)});
  editor.show();
  // Row 2 is empty. Moving the current row there keeps the plate from being highlighted, so it
  // shows its brick colour.
  editor.grdScat->SetCurrentCell(2, 1);
  Click(editor.lbl3DView);
  editor.View.eye = VecMake(50, -150, 150);
  editor.sngLookAtX = 50;
  editor.sngLookAtY = 0;
  editor.sngLookAtZ = 0;
  Redraw(editor);
  const QImage image = Shown(editor);
  EXPECT_TRUE(Brick(AtScene(editor, image, 50, 10, 0)))
      << AtScene(editor, image, 50, 10, 0).name().toStdString();
  // An upright plate would cover this point. With it lying flat, the sight line from (50, -150,
  // 150) goes on to meet the ground near (61, 28), beyond the plate's end at y = 20.
  EXPECT_TRUE(Ground(AtScene(editor, image, 60, 10, 15)))
      << AtScene(editor, image, 60, 10, 15).name().toStdString();
}

// Calls the drawing stage directly on rows it has read itself, because Redraw does not hand back
// the records whose subtract mark the stage changes.
TEST_F(ScatCloseUp3DTest, AnIlsWireCountsAsAddedAfterTheStage) {
  frmPlateScatCreate& editor = OpenIn("IW", kLocalizer, {{"0", "0", "20", "100", "0", "30"}});
  editor.show();
  Click(editor.lbl3DView);
  CloseUpRows rows = ReadCloseUpRows(editor.EditorMode, kLocalizer, 1, editor.Cells(), {});
  ASSERT_EQ(rows.records.size(), 1u);
  EXPECT_EQ(rows.records[0].dblSubtract, 1); // as the pre-pass leaves every ILS wire
  editor.DrawCloseUp3D(rows);
  EXPECT_EQ(rows.records[0].dblSubtract, 0);
}

// Two camera positions that give no usable view: an eye on its own target, which is moved away,
// and an eye straight above it, for which nothing is drawn.
TEST_F(ScatCloseUp3DTest, CameraNormalisationAtTheRedraw) {
  frmPlateScatCreate& editor =
      OpenIn("IP", kLocalizer, {IlsPlate("add", "steel", 60, -20, 60, 20)});
  editor.show();
  Click(editor.lbl3DView);
  // With no distance between eye and target there is no direction to look in; the redraw puts the
  // eye at (500, 500, 500).
  editor.View.eye = editor.View.look_at;
  Redraw(editor);
  EXPECT_EQ(editor.View.eye, VecMake(500, 500, 500));

  const QImage before = Shown(editor);
  // The new material would change the picture if it were drawn, so an unchanged picture proves
  // that the redraw left it alone.
  editor.grdScat->SetTextMatrix(1, 3, "brick");
  // Looking straight down runs parallel to the up direction +z, which leaves the camera's sideways
  // axis undefined.
  editor.View.eye = VecMake(editor.sngLookAtX, editor.sngLookAtY, 300);
  Redraw(editor);
  EXPECT_TRUE(Shown(editor) == before); // straight above: the previous picture stays
}

TEST_F(ScatCloseUp3DTest, SwitchingBackReturnsToThePlanTheUserSaw) {
  frmPlateScatCreate& editor =
      OpenIn("IP", kLocalizer, {IlsPlate("add", "steel", 60, -20, 60, 20)});
  editor.show();
  // The plan is drawn first so that it has the scale the user would see; its centre and width are
  // then noted for the comparison at the end.
  Redraw(editor);
  QApplication::processEvents();
  const double centre_x = editor.Plotter->ScaleLeft() + editor.Plotter->ScaleWidth() / 2;
  const double centre_y = editor.Plotter->ScaleTop() + editor.Plotter->ScaleHeight() / 2;
  const double width = editor.Plotter->ScaleWidth();
  Click(editor.lbl3DView);
  ASSERT_TRUE(editor.SidePlot->isVisible());
  // Moving the camera in 3-D must not disturb the plan's scale that the switch back restores.
  Click(editor.Image5, {10, 10}); // nearer
  EXPECT_EQ(editor.View.unset_coordinates[0], 99999);
  EXPECT_EQ(editor.View.unset_coordinates[1], 99999);
  Click(editor.lbl3DView);
  EXPECT_EQ(editor.lbl3DView->text(), "Switch to 3D View");
  EXPECT_FALSE(editor.SidePlot->isVisible());
  EXPECT_FALSE(editor.Image5->isVisible());
  EXPECT_TRUE(editor.chkAutoZoom->isVisible());
  EXPECT_FALSE(editor.chkAutoZoom->isChecked());
  // Both centre checks allow a thousandth of the width and the width check a ten-thousandth: for a
  // plan 400 wide, 0.4 and 0.04.
  EXPECT_NEAR(editor.Plotter->ScaleLeft() + editor.Plotter->ScaleWidth() / 2, centre_x,
              1e-3 * width);
  EXPECT_NEAR(editor.Plotter->ScaleTop() + editor.Plotter->ScaleHeight() / 2, centre_y,
              1e-3 * width);
  EXPECT_NEAR(editor.Plotter->ScaleWidth(), width, 1e-4 * width);
}

TEST_F(ScatCloseUp3DTest, ThePadDrivesTheFlyTimer) {
  frmPlateScatCreate& editor =
      OpenIn("IP", kLocalizer, {IlsPlate("add", "steel", 60, -20, 60, 20)});
  editor.show();
  Click(editor.lbl3DView);
  // From (200, 200, 200) to (0, 0, 5) the distance is about 343.5, so one click on "nearer", worth
  // 50 units, leaves about 293.5.
  const float r = VecDistance(editor.View.eye, editor.View.look_at);
  Click(editor.Image5, {10, 10}); // nearer
  EXPECT_NEAR(VecDistance(editor.View.eye, editor.View.look_at), r - 50, 1e-2);
  Click(editor.Image5, {80, 80}); // faster
  EXPECT_TRUE(editor.Timer1->isActive());
  // The speed rests at 10 and each click adds 5. The step flown is what exceeds 10, so 15 means 5
  // units a step.
  EXPECT_EQ(editor.sngFlySpeed, 15);
  // The timer fires only while events are processed; the short sleeps give it time to fall due.
  for (int tick = 0; tick < 5; ++tick) {
    QThread::msleep(2);
    QApplication::processEvents();
  }
  Click(editor.Image5, {46, 80}); // stop
  EXPECT_FALSE(editor.Timer1->isActive());
  EXPECT_EQ(editor.bytFlyMode, 0);
  EXPECT_NEAR(editor.sngLookAtZ, 0, 1e-3);
}

// "+" on the pad flies towards what the view looks at at a pace the eye can follow, and a
// flight that reaches the ground stops on it: the scene stays on the screen throughout.
TEST_F(ScatCloseUp3DTest, TheFlyThroughKeepsTheSceneInView) {
  frmPlateScatCreate& editor =
      OpenIn("IP", kLocalizer, {IlsPlate("add", "steel", 60, -20, 60, 20)});
  editor.show();
  Click(editor.lbl3DView);
  ASSERT_TRUE(editor.SidePlot->isVisible());
  // Keeps the event loop turning for the given time. A plain sleep would hold up Timer1 and the
  // flight with it.
  const auto run_for = [](int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
      QApplication::processEvents();
      QThread::msleep(5);
    }
  };
  // Looks at every fourth pixel in both directions, one in sixteen, so a count above 50 stands for
  // roughly 800 pixels of ground.
  const auto ground_seen = [&] {
    const QImage image = Shown(editor);
    int ground = 0;
    for (int y = 0; y < image.height(); y += 4)
      for (int x = 0; x < image.width(); x += 4)
        ground += Ground(image.pixelColor(x, y)) ? 1 : 0;
    return ground;
  };
  const udtVector start = editor.View.eye;
  Click(editor.Image5, {80, 80}); // faster: 5 units a step
  run_for(300);
  EXPECT_TRUE(editor.Timer1->isActive());
  // At 5 units a step, 100 units would take 20 steps.
  EXPECT_LT(VecDistance(editor.View.eye, start), 100); // flown, not gone
  EXPECT_GT(ground_seen(), 50);

  // Seven more clicks bring the speed from 15 to 50, which is 40 above the resting 10.
  for (int click = 0; click < 7; ++click)
    Click(editor.Image5, {80, 80}); // full speed: 40 units a step
  // A handful of steps reaches the ground; the wait is long only for a slow machine.
  QElapsedTimer landing;
  landing.start();
  // The flight has to end by itself; the limit of 20 seconds only keeps a flight that never lands
  // from hanging the test.
  while (editor.Timer1->isActive() && landing.elapsed() < 20000)
    run_for(50);
  EXPECT_FALSE(editor.Timer1->isActive()); // landed
  // Landing also puts the speed back to its resting value, so the next "faster" starts again from
  // 10.
  EXPECT_EQ(editor.sngFlySpeed, 10);
  // The eye stops at least one unit above the ground, so the ground is still in view.
  EXPECT_GE(editor.View.eye.z, 1);
  EXPECT_GT(ground_seen(), 50);
}

// When no drawing surface can be made, the switch must undo itself completely and give the user
// the reason in one message box.
TEST_F(ScatCloseUp3DTest, ASurfaceThatCannotBeMadeKeepsThePlanAndSaysWhy) {
  class AreaLessTargets final : public ScatEditorTargetMaker {
  public:
    bool MakeTarget(platform::PictureBox&, GlTarget& target) override {
      return EnableOpenGL(target, 0, 0); // a picture with no area
    }
  } area_less;
  frmPlateScatCreate& editor =
      OpenIn("IP", kLocalizer, {IlsPlate("add", "steel", 60, -20, 60, 20)});
  editor.show();
  // Declared after area_less, so the slot is given back before the maker it points to is
  // destroyed, even if an assertion ends the test early.
  std::optional<testing::SlotInstall<ScatEditorTargetMaker>> installed;
  installed.emplace(TheScatEditorTargetMaker, area_less);
  // The box opens while Click is still running, so its answer has to be queued beforehand.
  responder_->Then({"MsgBox", "", {}, "OK"});
  const std::size_t shown = responder_->Shown().size();
  Click(editor.lbl3DView);
  installed.reset();
  EXPECT_EQ(editor.lbl3DView->text(), "Switch to 3D View");
  EXPECT_FALSE(editor.chkSideView->isChecked());
  EXPECT_FALSE(editor.SidePlot->isVisible());
  EXPECT_FALSE(editor.View.view_3d_ready);
  // Exactly one window, and an ASSERT because the next line reads the last entry of the list.
  ASSERT_EQ(responder_->Shown().size(), shown + 1);
  const std::string text = responder_->Shown().back().texts.at("qt_msgbox_label");
  EXPECT_NE(text.find(LastOpenGLFailure()), std::string::npos) << text;
}

} // namespace
} // namespace tessaly
