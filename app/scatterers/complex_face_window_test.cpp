// The editor's complex-face mode as a user works it: the switch, the calibration gestures on
// the plot, the photograph with its zoom, pan and expand, checked on what the window shows.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSlider>

#include "platform/flex_grid.h"
#include "platform/outline_box.h"
#include "platform/picture_box.h"
#include "scatterers/complex_face_window.h"
#include "scatterers/frmPlateScatCreate.h"
#include "scatterers/scat_editor_window_fixture.h"
#include "services/interface_slot_test_support.h"
#include "shell/frmMenu.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// A mouse event on the plot at a point of its scale.
void Mouse(platform::PictureBox* plot, QEvent::Type type, Qt::MouseButton button,
           Qt::MouseButtons held, double x, double y) {
  const QPointF local(plot->DeviceX(x), plot->DeviceY(y));
  QMouseEvent event(type, local, plot->mapToGlobal(local), button, held, Qt::NoModifier);
  QApplication::sendEvent(plot, &event);
}

// A right-button gesture from one point of the plot to another, with one move between.
void RightDrag(platform::PictureBox* plot, double x0, double y0, double x1, double y1) {
  Mouse(plot, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, x0, y0);
  if (x0 != x1 || y0 != y1)
    Mouse(plot, QEvent::MouseMove, Qt::NoButton, Qt::RightButton, x1, y1);
  Mouse(plot, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, x1, y1);
  QApplication::processEvents();
}

void Release(QWidget* widget, QPointF at) {
  QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
  QApplication::processEvents();
}

void Key(QWidget* widget, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QApplication::processEvents();
}

QImage Shown(QWidget* widget) {
  QApplication::processEvents();
  return widget->grab().toImage();
}

bool HasColour(const QImage& image, QColor colour) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == colour)
        return true;
  return false;
}

// The program's pop-up menu window, as the shell installs it for the boxes' choice.
class ProgramMenu final : public FacePopupMenu {
public:
  uint8_t Choose(QWidget& owner, QPoint at, const std::vector<QString>& items) override {
    return ShowMenuAt(Shared(), owner, at, items);
  }
};

const QColor kPhotoRed(200, 0, 0);
const QColor kPhotoGreen(0, 160, 0);
const QColor kCrosshair(0, 0, 255);

class ComplexFaceWindowTest : public testing::ScatEditorWindowFixture {
protected:
  ComplexFaceWindowTest() : ScatEditorWindowFixture("complex_face_") {
    TheScatEditorFiles.Install(&files_);
    fs::create_directories(folder_ / "photos");
    Photo("wide.bmp", 400, 200, kPhotoRed);
    Photo("tall.bmp", 300, 400, kPhotoGreen);
    Photo("face.jpg", 320, 240, kPhotoRed);
    QFile broken(QString::fromStdString((folder_ / "photos" / "broken.bmp").string()));
    broken.open(QIODevice::WriteOnly);
    broken.write("BM this is no bitmap at all");
  }

  void Photo(const char* name, int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 4, height / 4, Qt::white);
    painter.end();
    image.save(QString::fromStdString((folder_ / "photos" / name).string()));
  }

  frmPlateScatCreate& OpenFace() {
    shared().udtScenario.NavaidType = 0;
    frmPlateScatCreate& editor = Open("IP");
    editor.cmdAircraft->click();
    QApplication::processEvents();
    return editor;
  }

  void LoadPic(frmPlateScatCreate& editor, const char* name, bool refused = false) {
    responder_->Then(
        {"FileDialog", "", {{"FileName", (folder_ / "photos" / name).string()}}, "OK"});
    if (refused)
      responder_->Then(OK());
    editor.face_panel->cmdLoadPic->click();
    QApplication::processEvents();
  }

  static platform::ScriptedAnswer OK() { return {"MsgBox", "", {}, "OK"}; }

  // Origin at (10, 60) and one locked drag; the real lengths made equal to the plot lengths,
  // so a plot unit is one foot.
  void Calibrate(frmPlateScatCreate& editor) {
    RightDrag(editor.Plotter, 10, 60, 10, 60);
    RightDrag(editor.Plotter, 10, 50, 90, 50);
    ASSERT_EQ(editor.View.photo_step, 3);
    editor.txtInData[11]->setText(editor.txtInData[10]->text());
    editor.txtInData[13]->setText(editor.txtInData[12]->text());
  }

  // A box dragged with the left button; `choice` answers the menu, -1 expects none; a refused
  // box answers its message after the menu.
  void DrawBox(frmPlateScatCreate& editor, double x0, double y0, double x1, double y1,
               int choice = 0, bool refused = false) {
    if (choice >= 0)
      responder_->Then({"frmMenu", "", {}, choice == 0 ? "lblMenu(0)" : "lblMenu(1)"});
    if (refused)
      responder_->Then(OK());
    Mouse(editor.Plotter, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, x0, y0);
    Mouse(editor.Plotter, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, x1, y1);
    Mouse(editor.Plotter, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, x1, y1);
    QApplication::processEvents();
  }

  static std::vector<std::string> Row(frmPlateScatCreate& editor, int row) {
    std::vector<std::string> cells;
    for (int col = 1; col <= 10; ++col)
      cells.push_back(editor.grdScat->TextMatrix(row, col));
    return cells;
  }

  ProgramMenu menu_;
  testing::SlotInstall<FacePopupMenu> menu_installed_{TheFacePopupMenu, menu_};
};

using Cells = std::vector<std::string>;

TEST_F(ComplexFaceWindowTest, SwitchingTheModeRearrangesTheEditorAndBack) {
  shared().udtScenario.NavaidType = 0;
  frmPlateScatCreate& editor = Open("IP");
  for (int col = 1; col <= 10; ++col)
    editor.grdScat->SetTextMatrix(1, col,
                                  std::vector<std::string>{"add", "ft", "steel", "0", "0", "100",
                                                           "0", "0", "30", "0"}[col - 1]);
  const QSize plan_size = editor.Plotter->size();
  ComplexFacePanel& face = *editor.face_panel;
  EXPECT_TRUE(editor.chkLock->isChecked());

  editor.cmdAircraft->click();
  QApplication::processEvents();
  EXPECT_EQ(editor.ComplexFaceMode, 1);
  EXPECT_EQ(editor.cmdAircraft->text(), "Normal Mode");
  EXPECT_EQ(editor.cmdImport->text(), "Tutorial");
  EXPECT_TRUE(editor.cmdImport->isEnabled());
  EXPECT_EQ(editor.lblTitle->text(), "Create Plate Scatterer - Complex Face Mode");
  EXPECT_EQ(editor.cmdReverse->text(), "Rev Side");
  EXPECT_EQ(face.Label19->text(), "1. Set Origin and Axes");
  EXPECT_EQ(face.Label18->text(), "  - Left-Click and drag on Plot");
  EXPECT_EQ(editor.chkAutoZoom->text(), "Manual Size");
  for (QWidget* shown : std::vector<QWidget*>{
           face.cmdLoadPic, face.Slider1, face.Slider2, face.SliderColor, face.imgRocker,
           editor.chkLock, editor.lblSnap, editor.txtInData[12], editor.txtInData[13]})
    EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
  for (QWidget* hidden : std::vector<QWidget*>{
           editor.lblZoom[0], editor.frmAutoZoom, editor.chkShowRunway, editor.lblCursor,
           editor.txtInData[2], editor.txtInData[9], editor.cmdFlip, face.cmdPull, editor.cmdReset})
    EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
  EXPECT_FALSE(editor.txtInData[10]->isEnabled());
  EXPECT_FALSE(editor.txtInData[12]->isEnabled());
  EXPECT_DOUBLE_EQ(editor.Plotter->ScaleLeft(), 0);
  EXPECT_DOUBLE_EQ(editor.Plotter->ScaleTop(), 0);
  EXPECT_DOUBLE_EQ(editor.Plotter->ScaleWidth(), 100);
  EXPECT_DOUBLE_EQ(editor.Plotter->ScaleHeight(),
                   100.0 * editor.Plotter->height() / editor.Plotter->width());

  // A box left on the plot goes when the mode is left; the plan comes back drawn.
  face.shpBox[3]->show();
  face.Label28_Click();
  EXPECT_NE(editor.Plotter->size(), plan_size);
  editor.cmdAircraft->click();
  QApplication::processEvents();
  EXPECT_EQ(editor.cmdAircraft->text(), "Complex Face");
  EXPECT_EQ(editor.cmdImport->text(), "Import .txt");
  EXPECT_TRUE(editor.cmdImport->isEnabled()); // the import again, not greyed
  EXPECT_EQ(editor.lblTitle->text(), "Create Plate Scatterer");
  EXPECT_EQ(editor.chkAutoZoom->text(), "AutoZoom");
  EXPECT_EQ(editor.Plotter->size(), plan_size);
  EXPECT_TRUE(editor.txtInData[10]->isEnabled());
  EXPECT_FALSE(face.shpBox[3]->isVisible());
  EXPECT_FALSE(face.Slider1->isVisible());
  EXPECT_TRUE(editor.lblZoom[0]->isVisible());
  EXPECT_TRUE(face.cmdPull->isVisible());
  EXPECT_FALSE(editor.txtInData[12]->isVisible());
  EXPECT_LT(editor.Plotter->ScaleHeight(), 0); // the plan's Y grows upward again
  const QImage plan = Shown(editor.Plotter);
  EXPECT_NE(plan.pixelColor(0, 0), plan.pixelColor(plan.width() / 2, plan.height() / 2));
}

// Each mode shows other controls; the window must not keep the taller of the two, or after a
// round trip its buttons fall below the screen.
TEST_F(ComplexFaceWindowTest, SwitchingTheModeThereAndBackKeepsTheWindowHeight) {
  shared().udtScenario.NavaidType = 0;
  frmPlateScatCreate& editor = Open("IP");
  editor.show();
  QApplication::processEvents();
  const int normal_height = editor.height();
  // The second image scale and its unit are the face entry's; the first unit stands beside
  // its box, not in the runway length's row.
  EXPECT_FALSE(editor.txtInData[12]->isVisible());
  EXPECT_FALSE(editor.lblUnit[2]->isVisible());
  const QRect box11 = editor.txtInData[11]->geometry();
  const QRect unit1 = editor.lblUnit[1]->geometry();
  EXPECT_GE(unit1.left(), box11.right());
  EXPECT_NEAR(unit1.center().y(), box11.center().y(), box11.height() / 2);

  for (int round = 0; round < 2; ++round) {
    editor.cmdAircraft->click();
    QApplication::processEvents();
    ASSERT_EQ(editor.ComplexFaceMode, 1);
    editor.face_panel->Label28_Click(); // expand and collapse the photograph on the way
    editor.face_panel->Label28_Click();
    editor.cmdAircraft->click();
    QApplication::processEvents();
    ASSERT_EQ(editor.ComplexFaceMode, 0);
    EXPECT_EQ(editor.height(), normal_height) << "round " << round;
  }
}

// The photograph's scale belongs to complex-face mode: back in the table mode the boxes hold
// the table's scale again, the photograph's comes back with the mode, and closing the editor
// in either mode keeps the table's scale for the next opening and the program.
TEST_F(ComplexFaceWindowTest, ThePhotographsScaleStaysWithItsMode) {
  frmPlateScatCreate& editor = OpenFace();
  editor.txtInData[10]->setText("100");
  editor.txtInData[11]->setText("0.20041");
  editor.cmdAircraft->click();
  QApplication::processEvents();
  ASSERT_EQ(editor.ComplexFaceMode, 0);
  EXPECT_EQ(editor.txtInData[10]->text(), "1");
  EXPECT_EQ(editor.txtInData[11]->text(), "1.00");
  editor.cmdAircraft->click();
  QApplication::processEvents();
  EXPECT_EQ(editor.txtInData[11]->text(), "0.20041");

  editor.DataChanged = 0;
  editor.close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(shared().udtIterSettings.dblUserUnitScale, 1);
  frmPlateScatCreate& again = Open("IP");
  EXPECT_EQ(again.txtInData[10]->text(), "1");
  EXPECT_EQ(again.txtInData[11]->text(), "1.00");
}

// Locked, the Y length follows the X length and takes no typing of its own: a Y typed there
// never overwrites the X length.
TEST_F(ComplexFaceWindowTest, LockedScalesKeepTheXLengthTyped) {
  frmPlateScatCreate& editor = OpenFace();
  editor.show();
  ASSERT_TRUE(editor.chkLock->isChecked());
  QLineEdit* x_length = editor.txtInData[11];
  QLineEdit* y_length = editor.txtInData[13];
  x_length->setFocus();
  x_length->selectAll();
  testing::TypeText(x_length, "100");
  testing::PressKey(x_length, Qt::Key_Return);
  const QString x_typed = x_length->text();
  EXPECT_TRUE(x_typed.startsWith("100")) << x_typed.toStdString();
  EXPECT_EQ(y_length->text(), x_typed);
  EXPECT_TRUE(y_length->isReadOnly());

  y_length->setFocus();
  y_length->selectAll();
  testing::TypeText(y_length, "30");
  testing::PressKey(y_length, Qt::Key_Return);
  EXPECT_EQ(x_length->text(), x_typed);
  EXPECT_EQ(y_length->text(), x_typed);

  editor.chkLock->click();
  EXPECT_FALSE(y_length->isReadOnly());
}

// Expanded, the plot leaves the window on its screen; collapsed, the window has its size back.
TEST_F(ComplexFaceWindowTest, ExpandKeepsTheWindowOnTheScreenAndCollapseGivesItsSizeBack) {
  frmPlateScatCreate& editor = OpenFace();
  editor.show();
  QApplication::processEvents();
  const QRect room = editor.screen()->availableGeometry();
  editor.move(room.topLeft());
  QApplication::processEvents();
  const QSize before = editor.size();
  const QRect framed = editor.frameGeometry();
  const int collapsed_plot = editor.Plotter->width();
  editor.face_panel->Label28_Click();
  QApplication::processEvents();
  EXPECT_EQ(editor.face_panel->Label28->text(), "Collapse Plot");
  EXPECT_GE(editor.Plotter->width(), collapsed_plot);
  // On the screen where the window fits; where even the collapsed window is larger than the
  // screen, the expanded one grows no further beyond it.
  const QRect expanded = editor.frameGeometry();
  EXPECT_LE(expanded.width(), std::max(room.width(), framed.width()));
  EXPECT_LE(expanded.height(), std::max(room.height(), framed.height()));
  EXPECT_GE(expanded.left(), room.left());
  EXPECT_GE(expanded.top(), room.top());
  editor.face_panel->Label28_Click();
  QApplication::processEvents();
  EXPECT_EQ(editor.size(), before);
}

TEST_F(ComplexFaceWindowTest, OriginClickThenScaleDragsCalibrateThePlot) {
  frmPlateScatCreate& editor = OpenFace();
  ComplexFacePanel& face = *editor.face_panel;
  platform::PictureBox* plot = editor.Plotter;

  // A moved right drag before any origin does nothing.
  RightDrag(plot, 20, 20, 60, 20);
  EXPECT_EQ(editor.View.photo_step, 0);
  EXPECT_EQ(editor.View.unset_coordinates[0], 99999);

  RightDrag(plot, 25, 50, 25, 50);
  EXPECT_EQ(editor.View.photo_step, 1);
  const double origin_x = editor.View.unset_coordinates[0];
  EXPECT_NEAR(origin_x, 25, 0.5);
  EXPECT_TRUE(face.imgCheck[1]->isVisible());
  EXPECT_TRUE(HasColour(Shown(plot), kCrosshair));
  // A second quick click keeps the origin.
  RightDrag(plot, 70, 20, 70, 20);
  EXPECT_EQ(editor.View.unset_coordinates[0], origin_x);
  EXPECT_EQ(editor.View.photo_step, 1);

  // Locked (as the editor opens): one drag sets both units boxes and ends calibration.
  Mouse(plot, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, 10, 30);
  Mouse(plot, QEvent::MouseMove, Qt::NoButton, Qt::RightButton, 90, 32);
  EXPECT_TRUE(face.linScale->isVisible());
  EXPECT_TRUE(face.lblScale->isVisible());
  EXPECT_EQ(face.lblScale->text(), editor.txtInData[11]->text() + " ft");
  Mouse(plot, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, 90, 32);
  QApplication::processEvents();
  EXPECT_EQ(editor.View.photo_step, 3);
  EXPECT_EQ(editor.txtInData[10]->text(), editor.txtInData[12]->text());
  EXPECT_NEAR(editor.txtInData[10]->text().toDouble(), 80, 0.5);
  EXPECT_FALSE(face.Slider1->isEnabled());
  EXPECT_TRUE(face.imgCheck[2]->isVisible());
  EXPECT_TRUE(editor.cmdReset->isVisible());
  EXPECT_FALSE(face.linScale->isVisible());
  EXPECT_EQ(plot->cursor().shape(), Qt::ArrowCursor);

  // In step 3 the right button does nothing more.
  RightDrag(plot, 10, 10, 50, 50);
  EXPECT_NEAR(editor.txtInData[10]->text().toDouble(), 80, 0.5);
}

TEST_F(ComplexFaceWindowTest, UnlockedDragsSetOneScaleEachByTheirDirection) {
  frmPlateScatCreate& editor = OpenFace();
  platform::PictureBox* plot = editor.Plotter;
  editor.chkLock->click();
  ASSERT_FALSE(editor.chkLock->isChecked());
  RightDrag(plot, 50, 50, 50, 50);
  // Equal extents count as vertical: the Y scale.
  const double across = plot->ScaleX(40, platform::kScalePixels, platform::kScaleUser);
  Mouse(plot, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, 10, 10);
  Mouse(plot, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, 10 + across, 10 + across);
  EXPECT_EQ(editor.View.photo_step, 2);
  EXPECT_NEAR(editor.txtInData[12]->text().toDouble(), across, 0.1);
  EXPECT_EQ(editor.txtInData[10]->text(), "1");
  EXPECT_TRUE(editor.face_panel->Slider1->isEnabled());
  RightDrag(plot, 10, 10, 40, 12);
  EXPECT_EQ(editor.View.photo_step, 3);
  EXPECT_NEAR(editor.txtInData[10]->text().toDouble(), 30, 0.5);
}

TEST_F(ComplexFaceWindowTest, LeftPressBeforeCalibrationSaysWhatIsMissing) {
  frmPlateScatCreate& editor = OpenFace();
  responder_->Then(OK()).Then(OK());
  Mouse(editor.Plotter, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 30, 30);
  RightDrag(editor.Plotter, 30, 30, 30, 30);
  Mouse(editor.Plotter, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 30, 30);
  EXPECT_EQ(MessagesShown(), (std::vector<std::string>{"Please Place Axes and Select Scale",
                                                       "Please Select Scale"}));
}

TEST_F(ComplexFaceWindowTest, PointerMovesRepairTheUnitBoxesAndReadTheOrigin) {
  frmPlateScatCreate& editor = OpenFace();
  RightDrag(editor.Plotter, 20, 40, 20, 40);
  struct Case {
    const char *units_x, *real_x, *units_y, *real_y;
    const char *units_x_after, *real_x_after, *units_y_after;
    const char* readout;
  };
  const Case cases[] = {
      {"0.00", "2", "", "2", "1", "2", "1", "(20:20)"},
      {"2", "0", "4", "4", "2", "1", "4", "(5:10)"},
      {"1", "", "1", "1", "1", "", "1", "Divide by 0 Err."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.readout);
    editor.txtInData[10]->setText(c.units_x);
    editor.txtInData[11]->setText(c.real_x);
    editor.txtInData[12]->setText(c.units_y);
    editor.txtInData[13]->setText(c.real_y);
    Mouse(editor.Plotter, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, 30, 30);
    EXPECT_EQ(editor.txtInData[10]->text(), c.units_x_after);
    EXPECT_EQ(editor.txtInData[11]->text(), c.real_x_after);
    EXPECT_EQ(editor.txtInData[12]->text(), c.units_y_after);
    EXPECT_EQ(editor.lblCursor->text(), c.readout);
  }
}

TEST_F(ComplexFaceWindowTest, PhotographIsFittedIntoThePlot) {
  frmPlateScatCreate& editor = OpenFace();
  ComplexFacePanel& face = *editor.face_panel;
  platform::PictureBox* plot = editor.Plotter;
  RightDrag(plot, 30, 30, 30, 30); // an origin the load clears
  LoadPic(editor, "wide.bmp");
  EXPECT_EQ(face.lngPicWidth, 400);
  EXPECT_EQ(face.lngPicHeight, 200);
  EXPECT_EQ(editor.txtInData[10]->text(), "1.00");
  EXPECT_EQ(editor.txtInData[12]->text(), "1.00");
  EXPECT_EQ(face.Slider1->value(), 10);
  EXPECT_DOUBLE_EQ(plot->ScaleWidth(), 400);
  EXPECT_DOUBLE_EQ(plot->ScaleHeight(), 200);
  QImage shown = Shown(plot);
  EXPECT_FALSE(HasColour(shown, kCrosshair));
  EXPECT_EQ(shown.pixelColor(shown.width() - 2, shown.height() / 2), kPhotoRed);

  face.Slider1_Released(); // a redraw: the fitted units
  EXPECT_DOUBLE_EQ(plot->ScaleWidth(), 400);
  EXPECT_NEAR(plot->ScaleHeight(), 268, 2);

  LoadPic(editor, "tall.bmp");
  face.Slider1_Released();
  EXPECT_NEAR(plot->ScaleWidth(), 597, 4);
  EXPECT_DOUBLE_EQ(plot->ScaleHeight(), 400);
  shown = Shown(plot);
  EXPECT_EQ(shown.pixelColor(shown.width() / 4, shown.height() - 2), kPhotoGreen);
  EXPECT_NE(shown.pixelColor(shown.width() - 2, shown.height() - 2), kPhotoGreen);

  LoadPic(editor, "face.jpg");
  EXPECT_EQ(face.lngPicWidth, 320);
}

TEST_F(ComplexFaceWindowTest, BrokenPhotographKeepsThePreviousOne) {
  frmPlateScatCreate& editor = OpenFace();
  ComplexFacePanel& face = *editor.face_panel;
  LoadPic(editor, "wide.bmp");
  const QImage before = Shown(editor.Plotter);
  LoadPic(editor, "broken.bmp", true);
  EXPECT_EQ(MessagesShown(), std::vector<std::string>{"Error While Loading Picture"});
  EXPECT_EQ(responder_->Shown().back().caption, "File Load Error");
  EXPECT_EQ(face.lngPicWidth, 400);
  EXPECT_NE(face.strPicFile.find("wide.bmp"), std::string::npos);
  face.Slider1_Released();
  const QImage after = Shown(editor.Plotter);
  EXPECT_EQ(after.pixelColor(after.width() - 2, after.height() / 2), kPhotoRed);
  EXPECT_EQ(before.size(), after.size());

  // A cancelled dialog changes nothing either.
  responder_->Then({"FileDialog", "", {}, "Cancel"});
  face.cmdLoadPic->click();
  EXPECT_EQ(face.lngPicWidth, 400);
}

TEST_F(ComplexFaceWindowTest, KeyboardZoomNarrowsAboutThePointerUntilItsLimits) {
  frmPlateScatCreate& editor = OpenFace();
  platform::PictureBox* plot = editor.Plotter;
  LoadPic(editor, "wide.bmp"); // 400 x 200, the plot 400 units wide
  Mouse(plot, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, 100, 50);
  Key(plot, Qt::Key_Equal);
  EXPECT_DOUBLE_EQ(plot->ScaleWidth(), 300);
  EXPECT_DOUBLE_EQ(plot->ScaleLeft(), 25);
  responder_->Then(OK());
  for (int i = 0; i < 30 && MessagesShown().empty(); ++i)
    Key(plot, Qt::Key_Equal);
  EXPECT_EQ(MessagesShown(), std::vector<std::string>{"Zoomed in to max"});
  EXPECT_GE(plot->ScaleWidth(), 1);

  editor.face_panel->Slider1_Released(); // fitted: 400 wide again
  Key(plot, Qt::Key_Minus); // 533: wider than the photo, not twice: nothing, no message
  EXPECT_DOUBLE_EQ(plot->ScaleWidth(), 400);
  EXPECT_EQ(MessagesShown().size(), 1u);
  LoadPic(editor, "tall.bmp");
  editor.face_panel->Slider1_Released(); // about 597 wide for a 300-pixel photograph
  responder_->Then(OK());
  Key(plot, Qt::Key_Minus);
  EXPECT_EQ(MessagesShown().back(), "Zoomed out to max");
}

TEST_F(ComplexFaceWindowTest, RockerPansThePhotographAndItsMiddleResets) {
  frmPlateScatCreate& editor = OpenFace();
  ComplexFacePanel& face = *editor.face_panel;
  LoadPic(editor, "wide.bmp");
  const double px = 48.0 / 644;                         // rocker pixels per twip
  Release(face.imgRocker, QPointF(643 * px, 322 * px)); // the right rim
  EXPECT_EQ(face.Slider1->value(), 10);
  EXPECT_EQ(face.pan.x, 10);
  EXPECT_EQ(face.pan.y, 0);
  // The photograph's white corner, 100 of its 400 pixels wide, moved 10 of them right.
  const QImage shown = Shown(editor.Plotter);
  const double f = editor.Plotter->width() / 400.0;
  EXPECT_EQ(shown.pixelColor(static_cast<int>(107 * f), 3), QColor(Qt::white));
  EXPECT_EQ(shown.pixelColor(static_cast<int>(113 * f), 3), kPhotoRed);
  Release(face.imgRocker, QPointF(322 * px, 1 * px)); // the top rim
  EXPECT_EQ(face.pan.y, -10);
  Release(face.imgRocker, QPointF((322 + 104) * px, 322 * px));
  EXPECT_EQ(face.pan.x, 0);
  EXPECT_EQ(face.pan.y, 0);
}

TEST_F(ComplexFaceWindowTest, ExpandWithTheThreeDViewShownLeavesThePhotographAlone) {
  frmPlateScatCreate& editor = OpenFace();
  ComplexFacePanel& face = *editor.face_panel;
  LoadPic(editor, "wide.bmp");
  editor.SidePlot->show();
  const double width_before = editor.Plotter->ScaleWidth();
  face.Label28->setFocus();
  Release(face.Label28, QPointF(2, 2));
  EXPECT_EQ(face.Label28->text(), "Collapse Plot");
  EXPECT_DOUBLE_EQ(editor.Plotter->ScaleWidth(), width_before);
  editor.SidePlot->hide();
  Release(face.Label28, QPointF(2, 2));
  EXPECT_EQ(face.Label28->text(), "Expand Plot");
  EXPECT_TRUE(editor.grdScat->isVisible());
}

TEST_F(ComplexFaceWindowTest, BoxColourSliderRecoloursTheSwatchAndTheBoxes) {
  frmPlateScatCreate& editor = OpenFace();
  ComplexFacePanel& face = *editor.face_panel;
  face.shpBox[1]->BorderColor(0x0000FF); // a box given a red border
  face.SliderColor->setValue(4);
  EXPECT_EQ(editor.View.photo_box_colour, 0xFF0000);
  EXPECT_EQ(face.shpBox[1]->BorderColor(), 0xFF0000u);
  face.Slider2->setValue(12);
  EXPECT_EQ(face.lblSensitivity->text(), "12");
}

TEST_F(ComplexFaceWindowTest, BoxesBecomeRowsAfterTheRowsAlreadyInTheTable) {
  frmPlateScatCreate& editor = OpenFace();
  Calibrate(editor);
  DrawBox(editor, 20, 20, 40, 50);
  DrawBox(editor, 40, 58.5, 20, 30); // drawn from its bottom right; its base on the ground
  DrawBox(editor, 50, 10, 70, 40, 1);
  EXPECT_EQ(Row(editor, 1), (Cells{"add", "ft", "steel", "10.00", "0.00", "30.00", "0.00", "10.00",
                                   "30.00", "0.00"}));
  EXPECT_EQ(Row(editor, 2), (Cells{"add", "ft", "steel", "10.00", "0.00", "30.00", "0.00", "0.00",
                                   "30.00", "0.00"}));
  EXPECT_EQ(Row(editor, 3), (Cells{"sub", "ft", "steel", "40.00", "0.00", "60.00", "0.00", "20.00",
                                   "30.00", "0.00"}));
  EXPECT_EQ(editor.grdScat->Row(), 3);
  EXPECT_EQ(editor.grdScat->Col(), 10);
  EXPECT_EQ(editor.DataChanged, 1);
  EXPECT_EQ(editor.face_panel->shpBox[3]->BorderColor(), 0x0000FFu); // "Subtract": red

  // Leaving and entering again starts the numbering after the rows now in the table.
  editor.cmdAircraft->click();
  EXPECT_FALSE(editor.face_panel->shpBox[1]->isVisible());
  editor.cmdAircraft->click();
  editor.grdScat->SetTextMatrix(1, 3, "glass"); // later boxes copy row 1's material
  DrawBox(editor, 20, 20, 40, 50);
  EXPECT_EQ(Row(editor, 1)[0], "add");
  EXPECT_EQ(Row(editor, 3)[0], "sub");
  EXPECT_EQ(Row(editor, 4), (Cells{"add", "ft", "glass", "10.00", "0.00", "30.00", "0.00", "10.00",
                                   "30.00", "0.00"}));
}

TEST_F(ComplexFaceWindowTest, ResetTakesOnlyTheBoxRowsAndKeepsTheLoadedOnes) {
  shared().udtScenario.NavaidType = 0;
  frmPlateScatCreate& editor = Open("IP");
  for (int row = 1; row <= 5; ++row)
    for (int col = 1; col <= 10; ++col)
      editor.grdScat->SetTextMatrix(row, col,
                                    Cells{"add", "m", "wood", "1", "0", "2", "0", "0", "5",
                                          "0"}[static_cast<std::size_t>(col - 1)]);
  editor.DataChanged = 0;
  editor.cmdAircraft->click();
  Calibrate(editor);
  DrawBox(editor, 20, 20, 40, 50);
  EXPECT_EQ(Row(editor, 6)[1], "m"); // units and material from row 1
  EXPECT_EQ(Row(editor, 6)[2], "wood");
  EXPECT_EQ(Row(editor, 5)[3], "1");
  responder_->Then(OK());
  editor.cmdReset->click();
  EXPECT_EQ(MessagesShown().back(), "Resetting Complex-Face Procedure");
  EXPECT_EQ(Row(editor, 5)[3], "1");
  EXPECT_EQ(Row(editor, 6)[0], "");
  EXPECT_EQ(editor.View.photo_step, 0);
  EXPECT_FALSE(editor.face_panel->shpBox[1]->isVisible());
  EXPECT_FALSE(editor.cmdReset->isVisible());
}

TEST_F(ComplexFaceWindowTest, BoxesThatCannotBecomeRowsAreRefused) {
  frmPlateScatCreate& editor = OpenFace();
  Calibrate(editor);
  DrawBox(editor, 20, 62, 40, 66, 0, true); // below the origin line
  EXPECT_EQ(MessagesShown().back(), "Boxes must lie above the origin line.");
  EXPECT_EQ(Row(editor, 1)[0], "");
  EXPECT_EQ(editor.View.face_box_count, 0);
  EXPECT_FALSE(editor.face_panel->shpBox[1]->isVisible());
  editor.txtInData[13]->setText("ten");
  DrawBox(editor, 20, 20, 40, 50, 0, true);
  EXPECT_EQ(MessagesShown().back(), "Scale box 13 holds no number.");
  EXPECT_EQ(Row(editor, 1)[0], "");
}

TEST_F(ComplexFaceWindowTest, TheHundredthBoxIsTheLastAndClosingAsksToSave) {
  frmPlateScatCreate& editor = OpenFace();
  Calibrate(editor);
  for (int n = 0; n < 100; ++n)
    DrawBox(editor, 20 + n % 10, 10, 21 + n % 10, 20);
  EXPECT_EQ(Row(editor, 100)[0], "add");
  EXPECT_EQ(editor.View.face_box_count, 100);
  const std::vector<std::string> last = Row(editor, 100);
  DrawBox(editor, 60, 30, 70, 40, -1); // no menu, nothing written
  EXPECT_EQ(Row(editor, 100), last);

  responder_->Then({"frmMessage", "", {}, "cmdCancel"});
  editor.close();
  ASSERT_FALSE(responder_->Shown().empty());
  const platform::ShownWindow& question = responder_->Shown().back();
  EXPECT_EQ(question.window, "frmMessage");
  bool asks = false;
  for (const auto& [name, text] : question.texts)
    asks = asks || text == "Save file before exiting?";
  EXPECT_TRUE(asks);
  EXPECT_TRUE(editor.isVisible());
}

// Expanding and collapsing the plot changes only its size: the photograph is drawn again
// with the origin's cross on the same point of it, the scales stay, and every box covers the
// same part of the photograph as before.
TEST_F(ComplexFaceWindowTest, ExpandAndCollapseKeepOriginScalesAndBoxesAndColoursFollowTheSlider) {
  frmPlateScatCreate& editor = OpenFace();
  editor.show();
  ComplexFacePanel& face = *editor.face_panel;
  LoadPic(editor, "wide.bmp");
  face.Slider1_Released(); // the photograph's fitted units, in which a redraw keeps it
  Calibrate(editor);
  DrawBox(editor, 20, 20, 40, 50);
  DrawBox(editor, 40, 20, 60, 50, 1);
  face.SliderColor->setValue(4);
  EXPECT_EQ(face.shpBox[1]->BorderColor(), 0xFF0000u);
  EXPECT_EQ(face.shpBox[2]->BorderColor(), 0xFF0000u); // the red one too
  const std::array<double, 2> origin = editor.View.unset_coordinates;
  const QString scale_x = editor.txtInData[10]->text();
  const QString scale_y = editor.txtInData[12]->text();
  const QRect box_collapsed = face.shpBox[1]->geometry();
  const std::size_t messages = MessagesShown().size();

  for (const char* caption : {"Collapse Plot", "Expand Plot"}) {
    SCOPED_TRACE(caption);
    Release(face.Label28, QPointF(2, 2));
    EXPECT_EQ(face.Label28->text(), caption);
    EXPECT_EQ(MessagesShown().size(), messages); // nothing reset, nothing to say
    EXPECT_EQ(editor.View.unset_coordinates, origin);
    EXPECT_EQ(editor.View.photo_step, 3);
    EXPECT_TRUE(face.imgCheck[1]->isVisible());
    EXPECT_EQ(editor.txtInData[10]->text(), scale_x);
    EXPECT_EQ(editor.txtInData[12]->text(), scale_y);
    EXPECT_EQ(editor.View.face_box_count, 2);
    ASSERT_TRUE(face.shpBox[1]->isVisible());
    ASSERT_TRUE(face.shpBox[2]->isVisible());
    // Box 1 spans (20, 20) to (40, 50) of the photograph at the plot's new size.
    const platform::PictureBox& plot = *editor.Plotter;
    const QRect box = face.shpBox[1]->geometry();
    EXPECT_NEAR(box.left(), plot.DeviceX(20), 1);
    EXPECT_NEAR(box.right(), plot.DeviceX(40), 2);
    EXPECT_NEAR(box.top(), std::min(plot.DeviceY(20), plot.DeviceY(50)), 1);
    // The origin's cross on the screen, at its point of the photograph.
    const QImage image = Shown(editor.Plotter);
    // The line lies on the column the point rounds to, or beside it.
    const int cross_x = static_cast<int>(std::lround(plot.DeviceX(origin[0])));
    int cross_pixels = 0;
    for (int x = cross_x - 1; x <= cross_x + 1; ++x) {
      int in_column = 0;
      for (int y = 0; y < image.height(); ++y)
        in_column += image.pixelColor(x, y) == kCrosshair ? 1 : 0;
      cross_pixels = std::max(cross_pixels, in_column);
    }
    EXPECT_GT(cross_pixels, image.height() / 2);
  }
  EXPECT_EQ(face.shpBox[1]->geometry(), box_collapsed);
  EXPECT_EQ(Row(editor, 1)[0], "add"); // the rows stay
}

} // namespace
} // namespace tessaly
