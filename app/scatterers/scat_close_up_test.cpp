// The editor's plan close-up as the user sees it on the picture.
#include <cmath>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "common/platform_hooks.h"
#include "common/shared_state.h"
#include "platform/flex_grid.h"
#include "platform/picture_box.h"
#include "platform/windows_colour.h"
#include "scatterers/close_up_rows.h"
#include "scatterers/close_up_test_support.h"
#include "scatterers/frmEllipseScat.h"
#include "scatterers/frmPlateScatCreate.h"
#include "scatterers/scat_editor_window_fixture.h"
#include "scatterers/scat_list_controls.h"
#include "scatterers/scatter_area_links.h"

namespace tessaly {
namespace {

using testing::Holds;
using testing::Near;
using testing::Shown;

// Fills the editor's table with known rows, draws the plan close-up and probes the picture's
// pixels at positions given in plan units. OpenIn sets the navaid and opens the editor, Rows
// writes the cells, Redraw counts the complete rows and draws them, and Shown takes the image that
// At and Near look into. The scenario, plot settings and platform hooks are shared with the
// program, so tests set them directly. Where a test opens several editors in a loop, it closes and
// deletes each before the next.
constexpr uint8_t kLocalizer = 0;
constexpr uint8_t kVor = 2;
constexpr uint8_t kTacan = 3;

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kYellow(255, 255, 0);
// These numbers hold blue in the high byte and red in the low one: 0x8080FF is red 255, green 128,
// blue 128, a light red.
const QColor kCurrentRow = platform::ToQColor(0x8080FF);
const QColor kTeal = platform::ToQColor(0x808000);
const QColor kAxis = platform::ToQColor(0xF0F0F0);
const QColor kRunway = platform::ToQColor(kSystemButtonFace);

class ScatCloseUpTest : public testing::ScatEditorWindowFixture {
protected:
  ScatCloseUpTest() : ScatEditorWindowFixture("scat_close_up_") {
    TheScatEditorFiles.Install(&files_);
    testing::PlainPlanSettings(shared());
  }
  // The paste test installs a clipboard hook that refers to a string local to that test. Resetting
  // the hooks here keeps a later test from calling it once the string is gone.
  ~ScatCloseUpTest() override { Platform() = PlatformHooks(); }

  frmPlateScatCreate& OpenIn(const char* mode, uint8_t navaid) {
    // Set before Open, so that the editor already finds the navaid type when it starts.
    shared().udtScenario.NavaidType = navaid;
    frmPlateScatCreate& editor = Open(mode);
    // The arrays far from the rows the tests look at.
    ScenarioRecord& scenario = shared().udtScenario;
    // With the arrays a million units away, their marks cannot cover a probed pixel. The test of
    // the Full zoom moves the course array back into reach.
    scenario.CourseArrayX = scenario.CourseArrayY = 1e6;
    scenario.StationEast = scenario.StationNorth = 1e6;
    scenario.CaptureEffect = 0;
    return editor;
  }
  static void Rows(frmPlateScatCreate& editor, const std::vector<std::vector<std::string>>& rows) {
    // Table row 0 and column 0 are left alone, so rows[0][0] lands in cell (1, 1). Cells beyond
    // the given ones keep their text, and a shorter list does not clear rows written earlier.
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (std::size_t c = 0; c < rows[r].size(); ++c)
        editor.grdScat->SetTextMatrix(static_cast<int>(r) + 1, static_cast<int>(c) + 1, rows[r][c]);
  }
  static void Redraw(frmPlateScatCreate& editor) {
    // The count is taken from the table on each call, so rows just written with Rows are included
    // in the drawing.
    uint8_t count = editor.CheckPlateScatterer();
    uint8_t flags = 99;
    editor.DrawCloseUp(count, flags);
  }
  static QColor At(frmPlateScatCreate& editor, const QImage& image, double x, double y) {
    // Looks at exactly one pixel, which suits filled areas and the background. The point has to
    // lie inside the window the rows frame, since outside the image pixelColor returns an invalid
    // colour.
    return image.pixelColor(static_cast<int>(std::lround(editor.Plotter->DeviceX(x))),
                            static_cast<int>(std::lround(editor.Plotter->DeviceY(y))));
  }
  static std::vector<std::string> IlsPlate(const char* type, double x1, double y1, double x2,
                                           double y2) {
    // The end points land in columns 4 to 7, so column 6 holds x2. Tests that blank a cell or pick
    // the current one rely on these positions.
    return {type,
            "ft",
            "steel",
            std::to_string(x1),
            std::to_string(y1),
            std::to_string(x2),
            std::to_string(y2),
            "0",
            "10",
            "0"};
  }
  static std::vector<std::string> VorPlate(double x1, double y1, double x2, double y2) {
    // This layout has no unit cell, which puts the end points in columns 3 to 6, one earlier than
    // in IlsPlate.
    return {"add",
            "steel",
            std::to_string(x1),
            std::to_string(y1),
            std::to_string(x2),
            std::to_string(y2)};
  }
};

TEST_F(ScatCloseUpTest, TheLocalizerRunwayFillsItsBoxFromTheThreshold) {
  struct Probe {
    double x, y;
    bool runway;
  };
  struct Case {
    const char* name;
    double centre_x; // the rows frame this part of the runway
    std::vector<Probe> probes;
  };
  // The runway reaches from x 0 to x -10000 and 75 units to each side of y 0. So y 50 is inside
  // and 90 outside, x -9950 is on it, and x 150 and x -10050 lie beyond its two ends.
  const std::vector<Case> kCases = {
      {"threshold end",
       0,
       {{-150, 50, true},
        {-150, -50, true},
        {150, 50, false},
        {-150, 90, false},
        {-150, -90, false}}},
      {"far end", -10000, {{-9950, 50, true}, {-9950, -50, true}, {-10050, 50, false}}},
  };
  frmPlateScatCreate& editor = OpenIn("IP", kLocalizer);
  shared().udtScenario.RunwayLength = 10000;
  shared().udtScenario.RunwayWidth = 150;
  editor.chkShowRunway->setChecked(true);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // The two plates at y -200 and 200 frame the window around the probes without running through
    // them.
    Rows(editor, {IlsPlate("add", c.centre_x - 300, -200, c.centre_x + 300, -200),
                  IlsPlate("add", c.centre_x - 300, 200, c.centre_x + 300, 200)});
    Redraw(editor);
    const QImage image = Shown(editor);
    for (const Probe& probe : c.probes) {
      SCOPED_TRACE(std::to_string(probe.x) + ", " + std::to_string(probe.y));
      EXPECT_EQ(At(editor, image, probe.x, probe.y) == kRunway, probe.runway);
    }
    // The dashed white centre line runs along the middle.
    bool centre_line = false;
    // A single pixel could fall into a gap between dashes, so the search steps along the line
    // until one is white. The axis colour is slightly darker than white and cannot pass for it.
    for (double x = c.centre_x - 250; x < c.centre_x + 250 && x < -100; x += 1)
      centre_line = centre_line || At(editor, image, x, 0) == kWhite;
    EXPECT_TRUE(centre_line);
  }
}

TEST_F(ScatCloseUpTest, TacanAndVorScenariosShowNoRunway) {
  struct Case {
    const char* mode;
    uint8_t navaid;
    bool runway, grid;
  };
  // The runway belongs to the localizer alone, while the grid and axes also appear for TACAN. VOR
  // shows neither and leaves the zoom label empty.
  constexpr Case kCases[] = {
      {"IP", kLocalizer, true, true},
      {"VP", kTacan, false, true},
      {"VP", kVor, false, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.navaid));
    frmPlateScatCreate& editor = OpenIn(c.mode, c.navaid);
    shared().udtScenario.RunwayLength = 10000;
    shared().udtScenario.RunwayWidth = 150;
    editor.chkShowRunway->setChecked(true);
    // The cells must match the table of the mode: IP rows carry a unit cell that VP rows do not
    // have.
    if (c.navaid == kLocalizer)
      Rows(editor, {IlsPlate("add", -300, -200, 300, -200), IlsPlate("add", -300, 200, 300, 200)});
    else
      Rows(editor, {VorPlate(-300, -200, 300, -200), VorPlate(-300, 200, 300, 200)});
    Redraw(editor);
    const QImage image = Shown(editor);
    // The probe is within the 75 units of half width, so a runway would cover it if one were
    // drawn.
    EXPECT_EQ(At(editor, image, -150, 50) == kRunway, c.runway);
    // Grid lines every 20 units, the dash-dot axes through the origin.
    EXPECT_EQ(Near(editor, image, -140, 130, kTeal), c.grid);
    bool axis = false;
    // The axis is dash-dot, so the whole stretch is searched. It stops short of the plates at y
    // -200 and 200.
    for (double y = -190; y < 190; y += 1)
      axis = axis || At(editor, image, 0, y) == kAxis;
    EXPECT_EQ(axis, c.grid);
    EXPECT_EQ(editor.lblZoomOrigin->text().isEmpty(), c.navaid == kVor);
    // Without unsaved changes close() asks nothing. Sending the deferred deletions then removes
    // the old editor at once, before the next case opens its own.
    editor.DataChanged = 0;
    editor.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(ScatCloseUpTest, IlluminationArrowsStandOnTheLitSide) {
  struct Case {
    const char* name;
    double x2, y2;
    double lit_x, lit_y, dark_x, dark_y;
  };
  // Both arrows stand to the right when going from the first end point to the second: heading +X
  // that is -Y, and heading +Y it is +X. The probes sit beside the middle of the plate, on either
  // side.
  constexpr Case kCases[] = {
      {"along +X: arrow on the -Y side", 100, 0, 50, -2, 50, 2},
      {"nearly vertical: arrow towards +X", 0.4, 100, 2.5, 50, -2.5, 50},
  };
  shared().udtPlotSettings.bytShowArrows = 1;
  frmPlateScatCreate& editor = OpenIn("IP", kLocalizer);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Rows(editor, {IlsPlate("add", 0, 0, c.x2, c.y2)});
    Redraw(editor);
    const QImage image = Shown(editor);
    EXPECT_TRUE(Near(editor, image, c.lit_x, c.lit_y, kYellow));
    EXPECT_FALSE(Near(editor, image, c.dark_x, c.dark_y, kYellow));
  }
}

TEST_F(ScatCloseUpTest, TheCurrentRowIsLightRedInBothSchemes) {
  for (const uint8_t dark : {0, 1}) {
    SCOPED_TRACE(static_cast<int>(dark));
    shared().udtPlotSettings.bytDarkOnWhite = dark;
    frmPlateScatCreate& editor = OpenIn("IP", kLocalizer);
    Rows(editor, {IlsPlate("add", 0, 0, 1000, 0), IlsPlate("add", 0, 500, 1000, 500)});
    // Row 2 is the plate at y 500, so that line takes the highlight and the one at y 0 keeps the
    // scheme's normal colour: black on a white background when dark is 1, white on black
    // otherwise.
    editor.grdScat->SetCurrentCell(2, 4);
    Redraw(editor);
    const QImage image = Shown(editor);
    EXPECT_TRUE(Near(editor, image, 333, 500, kCurrentRow));
    EXPECT_FALSE(Near(editor, image, 333, 0, kCurrentRow));
    EXPECT_TRUE(Near(editor, image, 333, 0, dark == 1 ? kBlack : kWhite));
    EXPECT_EQ(At(editor, image, 550, 250), dark == 1 ? kWhite : kBlack); // the background
    editor.DataChanged = 0;
    editor.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(ScatCloseUpTest, ACylinderIsDrawnAsTenChordsOfItsSector) {
  struct Case {
    const char* name;
    const char* start;
    const char* end;
    double first_chord_deg; // the middle of the first chord and half its angle
    double half_step_deg;
    bool closing_chord; // the chord from 324 to 360 degrees
  };
  // Ten chords split the sector evenly. The whole circle gives steps of 36 degrees, so the first
  // chord is centred on 18; the quarter gives steps of 9, centred on 90 + 4.5 = 94.5.
  constexpr Case kCases[] = {{"whole circle", "0", "360", 18, 18, true},
                             {"quarter", "90", "180", 94.5, 4.5, false}};
  constexpr double kRad = 3.14159265358979 / 180;
  frmPlateScatCreate& editor = OpenIn("VC", kVor);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Rows(editor,
         {{"steel", "5000", "5000", "100", "yes", "0", "0", "30", "0", "0", c.start, c.end}});
    Redraw(editor);
    const QImage image = Shown(editor);
    const double r = 50;
    // The middle of a chord lies nearer the centre than the circle does: for half a step of 18
    // degrees it is 50 * cos 18, about 47.6. Probing at the full radius would miss the line.
    const double mid = r * std::cos(c.half_step_deg * kRad);
    EXPECT_TRUE(Near(editor, image, 5000 + mid * std::cos(c.first_chord_deg * kRad),
                     5000 + mid * std::sin(c.first_chord_deg * kRad), kWhite));
    // The chord from 324 to 360 degrees has its middle at 342, about (5045, 4985). The quarter
    // must leave that place empty.
    const double closing = r * std::cos(18 * kRad);
    EXPECT_EQ(Near(editor, image, 5000 + closing * std::cos(342 * kRad),
                   5000 + closing * std::sin(342 * kRad), kWhite),
              c.closing_chord);
  }
}

TEST_F(ScatCloseUpTest, AZeroLengthWireDrawsNothingAndTheTableRepaintsAfterwards) {
  frmPlateScatCreate& editor = OpenIn("IW", kLocalizer);
  // Both end points are (10, 10, 5). The picture is searched for the normal and the highlight
  // colour, since the row could be drawn in either.
  Rows(editor, {{"10", "10", "5", "10", "10", "5", "1"}});
  Redraw(editor);
  const QImage image = Shown(editor);
  EXPECT_FALSE(Holds(image, kWhite));
  EXPECT_FALSE(Holds(image, kCurrentRow));
  // Drawing must switch the table's repainting on again even when there was nothing to draw, or
  // the table would stay frozen on screen.
  EXPECT_TRUE(editor.grdScat->Redraw());
}

TEST_F(ScatCloseUpTest, ComplexFaceModeLeavesThePictureAlone) {
  frmPlateScatCreate& editor = OpenIn("IP", kLocalizer);
  Rows(editor, {IlsPlate("add", 0, 0, 1000, 0)});
  Redraw(editor);
  const QImage before = Shown(editor);
  editor.ComplexFaceMode = 1;
  // The changed end point would tilt the line if it were drawn, so an identical picture shows that
  // the redraw was skipped.
  Rows(editor, {IlsPlate("add", 0, 0, 1000, 700)});
  Redraw(editor);
  EXPECT_EQ(Shown(editor), before);
  EXPECT_TRUE(editor.grdScat->Redraw());
  // The empty cells were not filled either.
  EXPECT_EQ(editor.grdScat->TextMatrix(1, 11), "");
}

TEST_F(ScatCloseUpTest, ARedrawAskedForDuringARedrawRunsAfterIt) {
  frmPlateScatCreate& editor = OpenIn("IP", kLocalizer);
  Rows(editor, {IlsPlate("add", 0, 0, 1000, 0)});
  editor.grdScat->SetTextMatrix(1, 10, ""); // the redraw fills it
  int nested = 0;
  // A handler that reacts to the table's filled cells by adding a row and redrawing, as
  // window events let run inside a redraw could.
  QObject::connect(editor.grdScat, &QTableWidget::cellChanged, &editor, [&] {
    // The rows written below change cells too and call this handler again. Reacting just once
    // keeps it from recursing without end.
    if (nested++ != 0)
      return;
    Rows(editor, {IlsPlate("add", 0, 0, 1000, 0), IlsPlate("add", 0, 1000, 1000, 1000)});
    uint8_t two = 2;
    uint8_t flags = 0;
    editor.DrawCloseUp(two, flags);
  });
  Redraw(editor);
  // Guards the test itself: had the redraw filled no cell, the handler would not have run and no
  // nested request would have been made.
  EXPECT_GT(nested, 0);
  const QImage image = Shown(editor);
  EXPECT_TRUE(Near(editor, image, 500, 1000, kWhite)); // the second row, by the later run
  EXPECT_TRUE(editor.grdScat->Redraw());
}

TEST_F(ScatCloseUpTest, AutoZoomOffKeepsTheWindowAndFullTakesInTheArray) {
  frmPlateScatCreate& editor = OpenIn("IP", kLocalizer);
  Rows(editor, {IlsPlate("add", 0, 0, 1000, 0), IlsPlate("add", 0, 500, 1000, 500)});
  Redraw(editor);
  const double width = editor.Plotter->ScaleWidth();
  const double left = editor.Plotter->ScaleLeft();
  // Zoomed by hand: the stored centre (still the origin) stays, and the fitting ends the
  // zoom by hand.
  shared().lngStateBits |= kStateZoomedByHand;
  // Unticking centres the window on the stored centre at x 0 without changing its width: a width
  // of 1200 would put the left edge at -600.
  editor.chkAutoZoom->click();
  EXPECT_FALSE(editor.chkAutoZoom->isChecked());
  EXPECT_EQ(shared().lngStateBits & kStateZoomedByHand, 0);
  EXPECT_NEAR(editor.Plotter->ScaleLeft(), -width / 2, 1e-3);
  EXPECT_NEAR(editor.Plotter->ScaleWidth(), width, 1e-3);
  // Back on and off again: the window shown is kept about its own centre.
  editor.chkAutoZoom->click();
  EXPECT_NEAR(editor.Plotter->ScaleLeft(), left, 1e-3);
  editor.chkAutoZoom->click();
  // The row now reaches x 5000. With auto zoom on the window would have to grow, but with it off
  // both the width and the left edge must stay.
  Rows(editor, {IlsPlate("add", 0, 0, 5000, 0), IlsPlate("add", 0, 500, 1000, 500)});
  Redraw(editor);
  EXPECT_NEAR(editor.Plotter->ScaleWidth(), width, 1e-3);
  EXPECT_NEAR(editor.Plotter->ScaleLeft(), left, 1e-3);

  editor.chkAutoZoom->click();
  shared().udtScenario.CourseArrayX = -3000;
  shared().udtScenario.CourseArrayY = 250;
  editor.optAutoZoom[1]->click();
  // The plates start at x 0, so a left edge beyond -3300 shows that the window now takes in the
  // array at -3000 with room to spare.
  EXPECT_LT(editor.Plotter->ScaleLeft(), -3300);
  const QImage image = Shown(editor);
  EXPECT_EQ(At(editor, image, -3000, 250), platform::ToQColor(0x0000FF)); // the course array
}

TEST_F(ScatCloseUpTest, TheMainWindowsHooksCountAndDrawTheEditorsRows) {
  frmPlateScatCreate& editor = OpenIn("IP", kLocalizer);
  Rows(editor, {IlsPlate("add", 0, 0, 1000, 0), IlsPlate("add", 0, 500, 1000, 500),
                IlsPlate("add", 0, 900, 1000, 900)});
  // Column 6 is the plate's x2. Without it the third row is incomplete, and the count below is 2
  // instead of 3.
  editor.grdScat->SetTextMatrix(3, 6, "");
  editor.grdScat->SetCurrentCell(1, 4);
  EXPECT_EQ(TheScatEditor().CheckPlateRows(), 2);
  // Wipes the picture, so the lines found at the end must have been drawn through the main
  // window's button.
  editor.Plotter->Cls();
  ScatListControlsOf(); // the main window's scatterer buttons
  auto* command1 = main_->findChild<QPushButton*>("Command1");
  ASSERT_NE(command1, nullptr);
  // The preset generator opens on the turbine case; cancelled, it leaves the rows.
  responder_->Then({"frmEllipseScat", "", {}, "Command1"});
  command1->click();
  EXPECT_EQ(responder_->Shown().back().window, "frmEllipseScat");
  const QImage image = Shown(editor);
  EXPECT_TRUE(Near(editor, image, 600, 0, kCurrentRow)); // row 1 is the current row
  EXPECT_TRUE(Near(editor, image, 600, 500, kWhite));
  UnloadEllipseScat();
}

TEST_F(ScatCloseUpTest, RowsPastedIntoANewPlateTableAreShownWithTheRunway) {
  shared().udtScenario.NavaidType = kLocalizer;
  // Tabs separate the cells and a line break the rows, ten cells each in the same layout as
  // IlsPlate.
  std::string clipboard = "add\tft\tsteel\t-2000\t-300\t-500\t-300\t0\t20\t0\r\n"
                          "add\tft\tglass\t-2000\t300\t-500\t300\t0\t20\t0";
  Platform().ReadClipboardText = [&] { return clipboard; };
  ScatListControlsOf(); // the main window's scatterer buttons
  auto* button = main_->findChild<QToolButton*>("imgPlateScatCreate");
  ASSERT_NE(button, nullptr);
  button->click();
  QApplication::processEvents();
  frmPlateScatCreate* opened = OpenScatEditor();
  ASSERT_NE(opened, nullptr);
  frmPlateScatCreate& editor = *opened;
  shared().udtScenario.RunwayLength = 8000;
  shared().udtScenario.RunwayWidth = 150;
  editor.grdScat->setFocus();
  // Pasting starts from the current cell, so the first text has to meet cell (1, 1) for the
  // columns to line up.
  editor.grdScat->SetCurrentCell(1, 1);
  // Character 22 is the control character that Ctrl+V produces as its text.
  QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
  QApplication::sendEvent(editor.grdScat, &paste);
  // Redraw is not called in this test: the paste and this click have to bring the picture up to
  // date themselves.
  editor.chkShowRunway->click();
  const QImage image = Shown(editor);
  EXPECT_FALSE(editor.SidePlot->isVisible());
  EXPECT_TRUE(editor.Plotter->isVisible());
  EXPECT_TRUE(Near(editor, image, -1000, 300, kWhite));
  EXPECT_TRUE(Near(editor, image, -1000, -300, kCurrentRow));
  // y 50 is within half the width of 150, and x -1000 is well within the length of 8000.
  EXPECT_EQ(At(editor, image, -1000, 50), kRunway);
  EXPECT_EQ(editor.lblZoomOrigin->text(), "1 = 200ft");
}

} // namespace
} // namespace tessaly
