// The editor's shortcut keys as the user types them into its controls.
#include <cmath>
#include <string>
#include <vector>

#include <QLineEdit>
#include <QListWidget>

#include "scatterers/scat_close_up_3d_fixture.h"

namespace tessaly {
namespace {

// Sends key presses to the editor's table, cell box and pictures and reads back the current cell,
// the camera, the picture and the message boxes. Each test opens its editor with OpenWithPlate;
// SwitchView brings up the 3-D picture where the sight or the orbit is checked. An answer is
// queued with responder_->Then before the key that raises the question, because the box is
// answered while that key is handled. ComplexFaceMode is set directly, so no photograph has to be
// loaded.
class ScatCloseUpKeysTest : public testing::ScatCloseUp3DFixture {
protected:
  ScatCloseUpKeysTest() : ScatCloseUp3DFixture("scat_close_up_keys_") {}

  // An entry typed into a cell and committed: the table has unsaved changes.
  static void TypeIntoCell(frmPlateScatCreate& editor, int row, int col, const char* digit) {
    editor.grdScat->SetCurrentCell(row, col);
    // The first character picks the key code, so digit must be a single digit: "5" gives Key_0 +
    // 5, which is Key_5. The key opens the cell box, which is why the Return below goes to
    // txtData.
    Press(editor.grdScat, Qt::Key_0 + (digit[0] - '0'), Qt::NoModifier, digit);
    Press(editor.txtData, Qt::Key_Return, Qt::NoModifier, "\r");
  }
  static double SightHeading(const frmPlateScatCreate& e) {
    // X comes first in atan2, so the heading is 0 along +Y and grows towards +X, where it is 90.
    return std::atan2(e.sngLookAtX - e.sngEyeX, e.sngLookAtY - e.sngEyeY) * 180 / M_PI;
  }
  static double SightPitch(const frmPlateScatCreate& e) {
    // Negative when looking down: a look-at point 10 below the eye and 10 away gives -45.
    return std::atan2(e.sngLookAtZ - e.sngEyeZ,
                      std::hypot(e.sngLookAtX - e.sngEyeX, e.sngLookAtY - e.sngEyeY)) *
           180 / M_PI;
  }
};

TEST_F(ScatCloseUpKeysTest, EscapeClosesOnlyWhenNeitherTheCellBoxNorTheListIsOpen) {
  frmPlateScatCreate& editor = OpenWithPlate();
  editor.grdScat->SetCurrentCell(1, 4);
  Press(editor.grdScat, Qt::Key_7, Qt::NoModifier, "7");
  ASSERT_TRUE(editor.txtData->isVisible());
  Press(editor.txtData, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
  EXPECT_EQ(OpenScatEditor(), &editor);
  EXPECT_FALSE(editor.txtData->isVisible()) << "the box still cancels its entry";
  EXPECT_EQ(editor.grdScat->TextMatrix(1, 4), "60");

  editor.lstScat->show();
  // With the box closed, this Escape is used up by the list, and the editor stays open until the
  // next one.
  Press(editor.grdScat, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
  EXPECT_EQ(OpenScatEditor(), &editor);
  EXPECT_FALSE(editor.lstScat->isVisible());

  // The typing counted as a change: the closing asks first.
  responder_->Then({"frmMessage", "", {}, "cmdOKMid"});
  Press(editor.grdScat, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
  EXPECT_EQ(responder_->Shown().back().texts.at("lblmessage(1)"), "Save file before exiting?");
  EXPECT_EQ(OpenScatEditor(), nullptr);
}

TEST_F(ScatCloseUpKeysTest, ArrowsTurnTheSightOnlyInComplexFaceModeAndAlwaysReachTheTable) {
  frmPlateScatCreate& editor = OpenWithPlate();
  SwitchView(editor);
  editor.grdScat->SetCurrentCell(2, 3);
  const double heading = SightHeading(editor);
  const double pitch = SightPitch(editor);
  Press(editor.grdScat, Qt::Key_Right);
  EXPECT_EQ(editor.grdScat->Col(), 4);
  EXPECT_NEAR(SightHeading(editor), heading, 1e-3);

  // The mode's own switch comes with the photograph; the keys read only the mode.
  editor.ComplexFaceMode = 1;
  struct Case {
    int key;
    int row, col;
    double turn, rise;
  };
  // The steps build on each other from cell (2, 4). Left turns the sight by -2 degrees and Right
  // takes it back to 0; Down raises it by 2 and Up undoes that. Reordering the rows would change
  // the expected cells and angles.
  const std::vector<Case> cases{{Qt::Key_Left, 2, 3, -2, 0},
                                {Qt::Key_Right, 2, 4, 0, 0},
                                {Qt::Key_Down, 3, 4, 0, 2},
                                {Qt::Key_Up, 2, 4, 0, 0}};
  for (const Case& c : cases) {
    Press(editor.grdScat, c.key);
    EXPECT_EQ(editor.grdScat->Row(), c.row) << c.key;
    EXPECT_EQ(editor.grdScat->Col(), c.col) << c.key;
    EXPECT_NEAR(SightHeading(editor), heading + c.turn, 1e-2) << c.key;
    EXPECT_NEAR(SightPitch(editor), pitch + c.rise, 1e-2) << c.key;
  }
}

TEST_F(ScatCloseUpKeysTest, PhotoZoomKeysWaitForAPhotoAndOrbitKeysForThe3DPicture) {
  frmPlateScatCreate& editor = OpenWithPlate();
  editor.ComplexFaceMode = 1;
  const QImage plan = editor.Plotter->grab().toImage();
  const double zoom = editor.View.zoom_factor;
  for (const auto& [key, text] :
       std::vector<std::pair<int, const char*>>{{Qt::Key_Equal, "="}, {Qt::Key_Minus, "-"}}) {
    Press(editor.Plotter, key, Qt::NoModifier, text);
    EXPECT_EQ(editor.View.zoom_factor, zoom) << text;
    EXPECT_TRUE(editor.Plotter->grab().toImage() == plan) << text;
  }
  editor.ComplexFaceMode = 0;

  const udtVector eye = editor.View.eye;
  Press(editor.Plotter, Qt::Key_Comma, Qt::NoModifier, ",");
  EXPECT_EQ(editor.View.eye, eye) << "the plan is on show";
  SwitchView(editor);
  // Comma moves the eye 50 units away from the look-at point and the shifted period brings it
  // back, so the distance goes r, r + 50, r.
  const double r = VecDistance(editor.View.eye, editor.View.look_at);
  Press(editor.SidePlot, Qt::Key_Comma, Qt::NoModifier, ",");
  EXPECT_NEAR(VecDistance(editor.View.eye, editor.View.look_at), r + 50, 1e-2);
  Press(editor.SidePlot, Qt::Key_Greater, Qt::ShiftModifier, ">"); // the period key shifted
  EXPECT_NEAR(VecDistance(editor.View.eye, editor.View.look_at), r, 1e-2);
}

TEST_F(ScatCloseUpKeysTest, F10AfterAnEditAsksAsTheClosingDoes) {
  struct Case {
    const char* answer;
    bool closes;
    int saves;
  };
  for (const Case& c :
       {Case{"cmdOKMid", true, 0}, Case{"cmdCancel", false, 0}, Case{"cmdOK", true, 1}}) {
    // The counter belongs to the fixture and would otherwise carry over between the answers.
    saves_ = 0;
    frmPlateScatCreate& editor = OpenWithPlate();
    TypeIntoCell(editor, 1, 9, "5");
    ASSERT_EQ(editor.DataChanged, 1);
    responder_->Then({"frmMessage", "", {}, c.answer});
    const std::size_t shown = responder_->Shown().size();
    Press(editor.grdScat, Qt::Key_F10);
    ASSERT_EQ(responder_->Shown().size(), shown + 1) << c.answer;
    EXPECT_EQ(responder_->Shown().back().texts.at("lblmessage(0)"), "Scatterer Data Changed...");
    EXPECT_EQ(OpenScatEditor() == nullptr, c.closes) << c.answer;
    EXPECT_EQ(saves_, c.saves) << c.answer;
    if (!c.closes) {
      EXPECT_EQ(editor.grdScat->TextMatrix(1, 9), "5");
      // After Cancel the edit is still pending. Clearing the mark lets close() finish without a
      // second question, for which no answer is queued.
      editor.DataChanged = 0;
      editor.close();
    }
  }
}

} // namespace
} // namespace tessaly
