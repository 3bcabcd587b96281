// The picture tutorials of the complex-face mode and of the Bind/Cycle iteration, made from
// the program's own windows: each step is worked as a user works it on a fresh program
// folder, the window grabbed and composed into its page. The pages go to a scratch folder
// and are checked there; with TUTORIAL_PAGES_FOLDER set (the target make_tutorial_pages) they
// replace the pages the program installs. The viewer opened from each window's "Tutorial"
// button shows page 1.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "navaid/frmFlightPlot.h"
#include "platform/flex_grid.h"
#include "platform/picture_box.h"
#include "scatterers/complex_face_window.h"
#include "scatterers/frmPlateScatCreate.h"
#include "shell/tutorial_pages/tutorial_page.h"
#include "studies/frmIteration.h"
#include "studies/options_window_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// The place of a control in the grab of the window that holds it.
QRect PlaceIn(const QWidget& window, const QWidget& control) {
  // The window must be an ancestor of the control, as mapTo requires. The result fits the pixels
  // of Grab() because both count from the window's own top left corner.
  return QRect(control.mapTo(&window, QPoint(0, 0)), control.size());
}

QImage Grab(QWidget& window) {
  // Pending layout and paint work runs first, so the grab shows the result of the last click or
  // drag.
  QApplication::processEvents();
  return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A mouse event on the editor's plot at a point of its scale.
void Mouse(platform::PictureBox* plot, QEvent::Type type, Qt::MouseButton button,
           Qt::MouseButtons held, double x, double y) {
  // Callers give positions in the plot's scale; the event needs widget pixels. By Qt's convention
  // `held` is the state after the event: it includes the button on a press and leaves it out on a
  // release, and a move has NoButton as its button.
  const QPointF local(plot->DeviceX(x), plot->DeviceY(y));
  QMouseEvent event(type, local, plot->mapToGlobal(local), button, held, Qt::NoModifier);
  QApplication::sendEvent(plot, &event);
  QApplication::processEvents();
}

// A small square around a point of the plot's scale, in the editor's pixels.
QRect PointOnPlot(const frmPlateScatCreate& editor, double x, double y, int half = 8) {
  const QPoint at =
      editor.Plotter->mapTo(&editor, QPoint(static_cast<int>(editor.Plotter->DeviceX(x)),
                                            static_cast<int>(editor.Plotter->DeviceY(y))));
  return QRect(at - QPoint(half, half), QSize(2 * half, 2 * half));
}

// A photograph of a hangar face, 400 x 260 pixels: sky, wall, door, two windows, ground.
void WriteHangarPhoto(const fs::path& path) {
  // The steps rely on these coordinates: the wall spans x 40 to 360 and y 60 to 220, the door x
  // 150 to 250 and y 120 to 220. Moving a shape or changing the size means changing the px() and
  // py() calls and the fit in ComplexFaceSteps too.
  QImage photo(400, 260, QImage::Format_RGB32);
  QPainter painter(&photo);
  painter.fillRect(photo.rect(), QColor(150, 190, 235));
  painter.fillRect(QRect(0, 220, 400, 40), QColor(90, 140, 70));
  painter.fillRect(QRect(40, 60, 320, 160), QColor(200, 200, 190));
  painter.fillRect(QRect(30, 50, 340, 12), QColor(120, 60, 50));
  painter.fillRect(QRect(150, 120, 100, 100), QColor(70, 70, 80));
  painter.fillRect(QRect(70, 100, 50, 35), QColor(60, 90, 130));
  painter.fillRect(QRect(280, 100, 50, 35), QColor(60, 90, 130));
  painter.end();
  photo.save(QString::fromStdString(path.string()), "BMP");
}

// The fixture opens an example scenario, drives the program's windows and turns the results into
// pages. The two step builders return their steps in page order and WriteBook does the writing and
// checking, so a tutorial is complete in memory before its first file is touched.
class TutorialPagesTest : public testing::OptionsWindowTest {
protected:
  void SetUp() override {
    OpenExample("localizer_hangar.dat", "RUNWAY09.dat");
    // An empty variable counts as unset; taken as a path it would put the pages into the working
    // directory.
    if (const char* folder = std::getenv("TUTORIAL_PAGES_FOLDER"); folder && *folder)
      pages_ = folder;
    else
      pages_ = folder_ / "made_pages";
  }
  void TearDown() override {
    // Runs after a failed test too, when a window may never have opened, so each is looked up and
    // tested for null. The two flags are cleared before close(), and both windows are closed
    // before the base class takes its own state down.
    if (frmPlateScatCreate* editor = OpenScatEditor()) {
      editor->DataChanged = 0;
      editor->FileSaved = 0;
      editor->close();
    }
    if (auto* dialog = main_->findChild<frmIteration*>())
      dialog->close();
    QApplication::processEvents();
    testing::OptionsWindowTest::TearDown();
  }

  // Composes and writes the pages of one tutorial, then checks what the viewer will read.
  void WriteBook(const char* folder, const std::vector<TutorialStep>& steps, size_t pages) {
    // The caller states the page count apart from the steps, so a tutorial that gains or loses a
    // step fails here, before a file is written.
    ASSERT_EQ(steps.size(), pages);
    const fs::path book = pages_ / folder;
    fs::create_directories(book);
    std::vector<QImage> composed_pages;
    for (size_t n = 0; n < steps.size(); ++n) {
      std::string error;
      const QImage page =
          ComposeTutorialPage(steps[n], static_cast<int>(n + 1), static_cast<int>(pages));
      composed_pages.push_back(page);
      ASSERT_TRUE(WriteTutorialPage(book / ("Frame" + std::to_string(n + 1) + ".gif"), page, error))
          << error;
    }
    std::vector<QImage> read;
    for (size_t n = 1; n <= pages; ++n) {
      SCOPED_TRACE(n);
      QImage page(QString::fromStdString((book / ("Frame" + std::to_string(n) + ".gif")).string()));
      // An unreadable file gives a null image of size 0 x 0 and stops here. The check must come
      // before the pixel loop, which indexes the composed page with this page's coordinates.
      ASSERT_EQ(page.size(), QSize(kTutorialPageWidth, kTutorialPageHeight));
      page = page.convertToFormat(QImage::Format_RGB32);
      EXPECT_EQ(page.pixelColor(3, 3), QColor(0, 0, 128)) << "the navy frame";
      // A grab of a window, not a card of a few colours, and the page as it was composed.
      std::set<QRgb> colours;
      // Sums the differences of red, green and blue over the page. 759 x 715 pixels hold 1,628,055
      // channel values, so the limit below lets the sum reach just under 9,768,330: an average of
      // less than 6 per channel, room for the shift that reduction to a palette brings.
      long long difference = 0;
      const QImage& composed = composed_pages[n - 1];
      for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
          colours.insert(page.pixel(x, y));
          const QRgb a = page.pixel(x, y), b = composed.pixel(x, y);
          difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                        std::abs(qBlue(a) - qBlue(b));
        }
      EXPECT_GT(colours.size(), 32u);
      EXPECT_LT(difference / (3LL * page.width() * page.height()), 6);
      for (const QImage& earlier : read)
        EXPECT_NE(page, earlier) << "each page shows its own step";
      read.push_back(page);
    }
  }

  frmPlateScatCreate& OpenPlateEditor() {
    // gtest's ASSERT_ macros need a function that returns void, so the helpers that return a
    // reference check with EXPECT_.
    auto* create = main_->findChild<QToolButton*>("imgPlateScatCreate");
    EXPECT_NE(create, nullptr);
    create->click();
    QApplication::processEvents();
    frmPlateScatCreate* editor = OpenScatEditor();
    EXPECT_NE(editor, nullptr);
    return *editor;
  }

  frmIteration& OpenIteration() {
    auto* more = main_->findChild<QPushButton*>("cmdMoreIt");
    EXPECT_NE(more, nullptr);
    more->click();
    QApplication::processEvents();
    frmIteration* dialog = main_->findChild<frmIteration*>();
    EXPECT_NE(dialog, nullptr);
    return *dialog;
  }

  static void Type(QLineEdit& box, const QString& text) {
    // setText() moves no focus by itself, so the events of entering and leaving the box are sent
    // around it, in that order; code that acts on leaving the box then finds the new text in
    // place.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&box, &in);
    box.setText(text);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&box, &out);
    QApplication::processEvents();
  }

  // The complex-face steps on the hangar photograph: the wall added, the door subtracted.
  std::vector<TutorialStep> ComplexFaceSteps();
  std::vector<TutorialStep> BindCycleSteps();

  fs::path pages_;
};

std::string Cell(const frmPlateScatCreate& editor, int row, int col) {
  return editor.grdScat->TextMatrix(row, col);
}

// The photograph with the complex-face controls and the steps beside it.
QRect FacePart(const frmPlateScatCreate& editor) {
  // Bounds the plot, one label and the lock box with a 12-pixel margin. The rectangle is in
  // whole-window pixels, as TutorialStep::crop requires.
  const ComplexFacePanel& face = *editor.face_panel;
  return PlaceIn(editor, *editor.Plotter)
      .united(PlaceIn(editor, *face.Label17))
      .united(PlaceIn(editor, *editor.chkLock))
      .adjusted(-12, -12, 12, 12);
}

// Works through one editor from start to finish: each step builds on the state left by the one
// before, and its grab is taken at the moment the text describes. Moving a step means redoing the
// mouse work of those after it.
std::vector<TutorialStep> TutorialPagesTest::ComplexFaceSteps() {
  std::vector<TutorialStep> steps;
  frmPlateScatCreate& editor = OpenPlateEditor();
  editor.cmdAircraft->click();
  QApplication::processEvents();
  steps.push_back(
      {"Switch to complex-face mode",
       Grab(editor),
       {PlaceIn(editor, *editor.cmdAircraft), PlaceIn(editor, *editor.cmdImport)},
       {"Open the plate scatterer editor (\"Create Plate\" under the scatterer table) and "
        "press \"Complex Face\". The title reads \"Create Plate Scatterer - Complex Face "
        "Mode\" and the plot becomes a board for a photograph of a building face.",
        "Each box you draw on the photograph becomes one plate row. \"Normal Mode\" goes "
        "back; \"Tutorial\" opens these pages."}});

  ComplexFacePanel& face = *editor.face_panel;
  const fs::path photo = folder_ / "hangar_face.bmp";
  WriteHangarPhoto(photo);
  // The answer is queued before the click, because the click itself brings up the file dialog.
  responder_->Then({"FileDialog", "", {{"FileName", photo.string()}}, "OK"});
  face.cmdLoadPic->click();
  QApplication::processEvents();
  steps.push_back(
      {"Load the photograph",
       Grab(editor),
       {PlaceIn(editor, *face.cmdLoadPic), PlaceIn(editor, *editor.Plotter)},
       {"Press \"Load Pic\" and choose a photograph of the face, taken square on. It is "
        "fitted into the plot.",
        "\"Manual Size\" shows a zoom slider (1x to 5x); \"Move Center:\" pans the picture. "
        "Zoom and pan before you set the origin: the origin, scales and boxes are kept in "
        "the plot's units."}});

  // The grab and the marks stay in whole-window pixels; ComposeTutorialPage cuts out the crop and
  // shifts the marks by its corner.
  steps.back().crop = FacePart(editor);
  // The photograph's pixels in the plot's scale: the photograph is drawn fitted from the
  // plot's top left corner, while the scale spans its pixels across the whole plot.
  platform::PictureBox& plot = *editor.Plotter;
  const double left = plot.ScaleLeft(), top = plot.ScaleTop();
  const double box_width = plot.DeviceX(left + plot.ScaleWidth()) - plot.DeviceX(left);
  const double box_height = plot.DeviceY(top + plot.ScaleHeight()) - plot.DeviceY(top);
  // With a plot of 800 x 600 device pixels the fit is min(2, 2.31) = 2 and the photograph covers
  // 800 x 520 of it. The 400 and 260 are the size WriteHangarPhoto paints.
  const double fit = std::min(box_width / 400.0, box_height / 260.0);
  // From photograph pixels to device pixels to scale units. In the same 800 x 600 plot, x = 40 is
  // 80 device pixels, a tenth of ScaleWidth, and y = 220 is 440 device pixels, 0.733 of
  // ScaleHeight.
  const auto px = [&](double x) { return left + fit * x * plot.ScaleWidth() / box_width; };
  const auto py = [&](double y) { return top + fit * y * plot.ScaleHeight() / box_height; };
  const double x0 = px(40), y0 = py(220); // the wall's bottom left corner
  // Press and release at one point, with no move between, make the quick click the step's text
  // asks for; a move would make it the scale drag used below.
  Mouse(editor.Plotter, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, x0, y0);
  Mouse(editor.Plotter, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, x0, y0);
  steps.push_back(
      {"Set the origin",
       Grab(editor),
       {PointOnPlot(editor, x0, y0, 12), PlaceIn(editor, *face.Label19)},
       {"Quick right-click (press and release without moving) on the point that is to be "
        "X = 0 and ground level, here the wall's bottom left corner. A blue cross marks it "
        "and step 1 is ticked.",
        "X is measured to the right of this point, heights upwards from its line; a box "
        "edge within 2 length units of the line stands on the ground."}});

  steps.back().crop = FacePart(editor);
  // Both lengths are in place before the drag, as the step's text demands. The drag runs along the
  // foot of the wall, 320 photograph pixels for 80 ft, so one pixel stands for a quarter foot.
  Type(*editor.txtInData[11], "80");
  Type(*editor.txtInData[13], "80");
  const double x1 = px(360);
  Mouse(editor.Plotter, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, x0, y0);
  Mouse(editor.Plotter, QEvent::MouseMove, Qt::NoButton, Qt::RightButton, x1, y0);
  // Grabbed with the button still down, so that the scale line is in the picture. The step is held
  // in a local because its last line quotes boxes that are filled on the release.
  TutorialStep scales{
      "Set the scales",
      Grab(editor),
      {PlaceIn(editor, *editor.txtInData[11]), PlaceIn(editor, *editor.chkLock),
       PointOnPlot(editor, (x0 + x1) / 2, y0, 14)},
      {"Type the real length of a feature you know into the box after \"=\" (here the "
       "wall, 80 ft), then right-drag along that feature: the scale line shows the length.",
       "With \"Lock\" checked one drag sets both scales. Unchecked, drag once across for "
       "the X scale and once up or down for the Y scale, each with its real length typed "
       "first."}};
  Mouse(editor.Plotter, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, x1, y0);
  scales.lines.push_back(QStringLiteral("On release the plot lengths go into the boxes "
                                        "before \"u\" (%1 u = %2 ft) and step 2 is ticked.")
                             .arg(editor.txtInData[10]->text(), editor.txtInData[11]->text()));
  steps.push_back(scales);

  // The wall, added; then the door, dragged from its top left corner to the ground.
  responder_->Then({"frmMenu", "", {}, "lblMenu(0)"});
  Mouse(editor.Plotter, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, px(40), py(60));
  Mouse(editor.Plotter, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, px(360), py(220));
  Mouse(editor.Plotter, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, px(360), py(220));
  // The door is pressed and moved but not yet released, so the grab shows it being drawn. It stops
  // at photograph row 219, a quarter foot above the ground line at 220 and well within the 2 units
  // named in the third step.
  Mouse(editor.Plotter, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, px(150), py(120));
  Mouse(editor.Plotter, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, px(250), py(219));
  steps.push_back(
      {"Draw the boxes",
       Grab(editor),
       {PointOnPlot(editor, px(250), py(219), 12), PlaceIn(editor, *face.SliderColor)},
       {"Left-drag a box over each part of the face, corner to corner. A moving corner snaps "
        "to the edges of the other boxes (\"Snap Sensitivity:\"), so neighbouring parts share "
        "their edges. \"Box Color:\" picks the colour.",
        "On release a menu asks \"Add\" (a plate) or \"Subtract\" (an opening cut out of the "
        "plates, drawn in red). Here the wall was added and the door is being drawn."}});
  steps.back().crop = FacePart(editor);
  // Queued just before the release that calls for it. Swapping this reply with the wall's would
  // subtract the wall and add the door.
  responder_->Then({"frmMenu", "", {}, "lblMenu(1)"});
  Mouse(editor.Plotter, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, px(250), py(219));

  // Takes the figures from the grid, so the page's text agrees with the grab beside it. Call it
  // only after the door's release, when both boxes have their rows.
  const auto row_text = [&](int row) {
    return QString::fromStdString("Row " + std::to_string(row) + ": " + Cell(editor, row, 1) +
                                  ", X1 " + Cell(editor, row, 4) + ", X2 " + Cell(editor, row, 6) +
                                  ", Base El " + Cell(editor, row, 8) + ", Height " +
                                  Cell(editor, row, 9) + ".");
  };
  steps.push_back(
      {"The rows the boxes become",
       Grab(editor),
       {PlaceIn(editor, *editor.grdScat)},
       {"Box n writes row n of the table: a vertical plate on the X axis (Y1 = Y2 = 0), X1 "
        "and X2 its left and right edge from the origin, Base El its bottom edge, Height up "
        "to its top edge, Tilt Angle 0; Units and Material as in row 1.",
        row_text(1) + " " + row_text(2),
        "Correct a value by typing in the table. \"Rev Side\" gives every plate a back side."}});

  editor.cmdAircraft->click();
  QApplication::processEvents();
  steps.push_back(
      {"Back to normal mode",
       Grab(editor),
       {PlaceIn(editor, *editor.cmdAircraft), PlaceIn(editor, *editor.Plotter),
        PlaceIn(editor, *editor.cmdSave)},
       {"Press \"Normal Mode\": the plot shows the plates in plan, where the face lies on the "
        "X axis. \"Move and Rotate\" or the row values place the face at the site.",
        "\"Save\" writes the scatterer file for the scenario to use; \"OK\" closes the "
        "editor without saving, so save first."}});
  return steps;
}

// Uses one dialog for all five steps, each adding to the settings of the one before: method,
// quantities with their ranges, Bind, then Cycle on the same two quantities. The last step changes
// nothing and shows the finished table with other marks.
std::vector<TutorialStep> TutorialPagesTest::BindCycleSteps() {
  std::vector<TutorialStep> steps;
  frmIteration& dialog = OpenIteration();
  dialog.optItMethod[1]->click();
  QApplication::processEvents();
  steps.push_back(
      {"Choose Bind/Cycle",
       Grab(dialog),
       {PlaceIn(dialog, *dialog.optItMethod[1])},
       {"Open the Scatterer Iteration window (\"More\" beside the iteration boxes of the main "
        "window) and choose \"Bind/Cycle Two Parameters\".",
        "The table on the right then holds the cases: one row per run, one column per "
        "iterated quantity. Bind and Cycle fill two of its columns for you."}});

  for (int box : {1, 5}) {
    dialog.chkIterate[static_cast<size_t>(box)]->click();
    QApplication::processEvents();
  }
  // Later steps quote these ranges: -20 to 20 by 10 gives 5 values, 100 to 300 by 100 gives 3.
  // Change them and the texts for Bind and Cycle must change too.
  Type(*dialog.txtInData[1], "-20");
  Type(*dialog.txtInData[2], "20");
  Type(*dialog.txtInData[3], "10");
  Type(*dialog.txtInData[10], "100");
  Type(*dialog.txtInData[11], "300");
  Type(*dialog.txtInData[12], "100");
  steps.push_back(
      {"Pick two quantities",
       Grab(dialog),
       {PlaceIn(dialog, *dialog.chkIterate[1]), PlaceIn(dialog, *dialog.chkIterate[5]),
        PlaceIn(dialog, *dialog.grdCust)},
       {"Check the two quantities to vary, here the facility X and the scatterer X, and type "
        "the start, stop and increment of each.",
        "Each checked quantity gets a column of the table, headed \"XFac\", \"YFac\", "
        "\"ZRot\", \"XScat\", \"YScat\", \"ZScat\" or \"AScat\"."}});

  dialog.cmdFill[0]->click();
  // List rows count from 0 in the order of the column headings, unlike the check boxes: the
  // scatterer X is check box 5 but list row 3. Both rows must be selected before Bind is pressed.
  dialog.lstBindX->setCurrentRow(0); // XFac
  dialog.lstBindY->setCurrentRow(3); // XScat
  dialog.cmdBind->click();
  QApplication::processEvents();
  steps.push_back(
      {"Bind: one follows the other",
       Grab(dialog),
       {PlaceIn(dialog, *dialog.cmdFill[0]), PlaceIn(dialog, *dialog.lstBindX),
        PlaceIn(dialog, *dialog.lstBindY), PlaceIn(dialog, *dialog.cmdBind)},
       {"\"Fill\" over a column writes its start, stop and increment down the rows. Choose "
        "the leading quantity in \"X:\" and the one that follows in \"Y:\", then press "
        "\"Bind\".",
        "Bind fills the Y column in step with the X column: from the Y start at the X start "
        "to the Y stop at the X stop, one row per X value. Here XScat runs 100 to 300 while "
        "XFac runs -20 to 20."}});

  // The list selection made for Bind is still in place, so no new choice is needed. The table goes
  // from one row per XFac value, 5, to 5 x 3 = 15 rows.
  dialog.cmdCycle->click();
  QApplication::processEvents();
  steps.push_back(
      {"Cycle: every combination",
       Grab(dialog),
       {PlaceIn(dialog, *dialog.cmdCycle), PlaceIn(dialog, *dialog.grdCust)},
       {"\"Cycle\" writes one row for every combination of the two: each X value with each "
        "Y value, so 5 XFac values and 3 XScat values give 15 rows.",
        "Type into a cell to change one case; Insert adds a row, Shift+Delete removes one. "
        "\"Save\" and \"Load\" keep the table in a .sci file."}});

  // Neither marked button is pressed here, and the dialog stays open until TearDown closes it.
  steps.push_back(
      {"Run the cases",
       Grab(dialog),
       {PlaceIn(dialog, *dialog.Command1), PlaceIn(dialog, *dialog.cmdOK)},
       {"Each row of the table is one case of the iteration, run with that row's values "
        "(and for every facility type and scatterer chosen below).",
        "\"Iterate\" asks for a scenario name and writes the iteration list (.itl) and one "
        "scenario file per row, ready to run. \"OK\" keeps the settings with the scenario."}});
  return steps;
}

TEST_F(TutorialPagesTest, ComplexFacePagesShowEachStep) {
  WriteBook("ComplexFace", ComplexFaceSteps(), 7);
}

TEST_F(TutorialPagesTest, BindCyclePagesShowEachStep) {
  WriteBook("BindCycle", BindCycleSteps(), 5);
}

// The pages the program installs, as the viewer opened by each window's button shows them.
TEST_F(TutorialPagesTest, TutorialButtonsOpenTheViewerOnPageOne) {
  struct Book {
    const char* folder;
    const char* caption;
  };
  // Returns void, so its ASSERT_ checks may end it early. It uses nothing from pages_: the picture
  // it expects is the one in the program folder.
  const auto check_viewer = [&](QWidget& owner, const Book& book) {
    auto* viewer = owner.findChild<frmFlightPlot*>();
    ASSERT_NE(viewer, nullptr);
    // The window system makes the new window the active one; the page loads then.
    viewer->activateWindow();
    // Two rounds, because handling the first events can post new ones.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(viewer->windowTitle(), book.caption);
    const QImage page =
        QImage(QString::fromStdString(
                   (folder_ / "HelpData" / "Tutorials" / book.folder / "Frame1.gif").string()))
            .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(page.isNull());
    platform::PictureBox& box = viewer->Plotter(1);
    // Only the picture box is grabbed. QImage equality takes in size and format as well as pixels,
    // so both sides are brought to RGB32, and a page shown scaled, shifted or cut would fail.
    const QImage shown = viewer->grab(QRect(box.mapTo(viewer, QPoint(0, 0)), box.size()))
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, page);
    viewer->mnuExit_Click();
  };

  frmPlateScatCreate& editor = OpenPlateEditor();
  // The mode must be switched first: it is in complex-face mode that cmdImport opens the tutorial.
  editor.cmdAircraft->click();
  editor.cmdImport->click();
  check_viewer(editor, {"ComplexFace", "Complex Face Tutorial - Page 1"});

  frmIteration& dialog = OpenIteration();
  dialog.optItMethod[1]->click();
  dialog.cmdTutorial->click();
  check_viewer(dialog, {"BindCycle", "Bind/Cycle Tutorial - Page 1"});
}

} // namespace
} // namespace tessaly
