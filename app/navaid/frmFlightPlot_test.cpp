/*
 * Drives the flight plot window both as a preview of an ILS flight and as a picture tutorial, and
 * checks what it paints. The fixture puts a localizer scenario and a default approach into the
 * shared state; a test alters these and then opens the window, which draws from them. Positions
 * are checked by mapping flight coordinates to pixels and looking there for the colour of the
 * track, runway, array or axes. Messages are answered by replies queued on the responder, so a
 * reply has to be queued before the step that raises the message.
 */
#include "navaid/frmFlightPlot.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <QPointer>
#include <gtest/gtest.h>

#include "navaid/flight_preview_test_support.h"
#include "navaid/navaid_test_support.h"
#include "platform/picture_box.h"
#include "services/window_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

const QColor kYellow(255, 255, 0);
const QColor kCyan(0, 255, 255);
const QColor kLightRed(255, 128, 128);
const QColor kWhite(255, 255, 255);
// The boxes write their message in the highlighted-text colour; the tests give it a colour
// nothing else on the plots has.
const QColor kMessageColour(255, 0, 255);

class FlightPlotWindowTest : public testing::WindowTest {
protected:
  FlightPlotWindowTest() : folder_(testing::FreshProgramFolder("flight_plot_window")) {
    shared().strAppPath = folder_.string();
    // The palette belongs to the whole application, so the one in force is kept before the change
    // and put back by the destructor; otherwise the message colour would leak into later tests.
    QPalette palette = QApplication::palette();
    saved_palette_ = palette;
    palette.setColor(QPalette::HighlightedText, kMessageColour);
    QApplication::setPalette(palette);
    ScenarioRecord& scenario = shared().udtScenario;
    scenario.NavaidType = kNavaidLocalizer;
    // With the threshold at x = 0 the stop end lies at -10000, so the array stands 1000 beyond it.
    // The width of 150 puts the runway edges at y = 75 and -75.
    scenario.CourseArrayX = -11000;
    scenario.RunwayLength = 10000;
    scenario.RunwayWidth = 150;
    shared().udtRunSettings = testing::DefaultApproach();
  }
  ~FlightPlotWindowTest() override {
    QApplication::setPalette(saved_palette_);
    fs::remove_all(folder_);
  }

  // A preview shown from an ILS flight dialog and activated once.
  std::unique_ptr<frmFlightPlot> ActivatedPreview() {
    auto window = std::make_unique<frmFlightPlot>();
    // The caption decides whether the window becomes a preview or a tutorial, so loading has to
    // come before activation, which fills the layout chosen here.
    window->Form_Load("ILS Approach Parameters");
    window->show();
    window->Form_Activate();
    return window;
  }

  // Rounds the mapped point to a single pixel without testing that it lies in the image, so the
  // point must be in view; ColourNear does make that test.
  static QColor PixelAt(platform::PictureBox& box, double x, double y) {
    return box.Image().pixelColor(static_cast<int>(std::lround(box.DeviceX(x))),
                                  static_cast<int>(std::lround(box.DeviceY(y))));
  }

  // The colour within a pixel of where the mapping puts the point (a sloping line steps).
  static bool ColourNear(platform::PictureBox& box, double x, double y, const QColor& colour) {
    const int px = static_cast<int>(std::lround(box.DeviceX(x)));
    const int py = static_cast<int>(std::lround(box.DeviceY(y)));
    // Pixels outside the image are skipped, so a point on the border can be asked for too. The
    // match is exact: a blended shade of the colour does not count.
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (box.Image().valid(px + dx, py + dy) &&
            box.Image().pixelColor(px + dx, py + dy) == colour)
          return true;
    return false;
  }

  // Serves where no single position is known: a count of 0 proves that a colour appears nowhere in
  // the box.
  static int PixelsOf(platform::PictureBox& box, const QColor& colour) {
    const QImage& image = box.Image();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        count += image.pixelColor(x, y) == colour ? 1 : 0;
    return count;
  }

  // The pages as installed, in folders named in another letter case.
  void InstallTutorialPages() {
    const fs::path pages = folder_ / "helpdata" / "TUTORIALS";
    // fs::copy creates the last folder of its target but not the parents, so these have to exist
    // first. Without options it takes the files directly inside a folder and no subfolders.
    fs::create_directories(pages);
    fs::copy(NAVAID_TUTORIAL_PAGES "/ComplexFace", pages / "complexface");
    fs::copy(NAVAID_TUTORIAL_PAGES "/BindCycle", pages / "BindCycle");
  }

  fs::path folder_;
  QPalette saved_palette_;
};

TEST_F(FlightPlotWindowTest, ApproachTrackRunwayAndArrayStandWhereTheMappingPutsThem) {
  shared().udtRunSettings.dblFlightStop = -10000; // over the runway to its stop end
  const auto window = ActivatedPreview();
  EXPECT_EQ(window->windowTitle(), "Flight Plot");
  EXPECT_FALSE(window->menuBar->isVisible());
  EXPECT_EQ(window->bytActivated, 1);
  platform::PictureBox& plan = window->Plotter(1);
  // The numbers of the next check follow from the flight: from -10000 to 24304 is 34304, 5 % of
  // that is 1715.2, so the bounds start at -11715.2 and span 34304 + 2 * 1715.2 = 37734.4. The
  // view then starts near -16432.
  platform::PictureBox& profile = window->Plotter(2);
  // The view's own scale: x from x0 - 12.5 % of its range, y upwards.
  EXPECT_NEAR(plan.ScaleLeft(), -11715.2 - 0.125 * 37734.4, 1);
  EXPECT_LT(plan.ScaleHeight(), 0);

  // The glide path rises at 3 degrees from 55 above the threshold. The point at 15004 is 186 steps
  // of 50 from the start at 24304, yet only 185 of them descend, so its expected height is that of
  // 15054 on the slope.
  const double slope = std::tan(3 * 3.14159265358979 / 180);
  EXPECT_TRUE(ColourNear(plan, 15004, 0, kYellow));
  EXPECT_TRUE(ColourNear(plan, -5000, 75, kCyan)) << "runway edge";
  EXPECT_TRUE(ColourNear(plan, 0, 40, kCyan)) << "threshold";
  EXPECT_TRUE(ColourNear(plan, -11000, 0, kLightRed)) << "array cross";
  // The search reaches one pixel to each side, so this also fails if the cross is drawn at the
  // scale of the runway.
  EXPECT_FALSE(ColourNear(plan, -11000, 300, kLightRed)) << "the cross is small";
  // 185 steps of descent after the intercept.
  EXPECT_TRUE(ColourNear(profile, 15004, 55 + slope * (24304 - 185 * 50), kYellow));
  // At the same x but 100 above the path there must be no yellow, which shows that the check
  // before it does not pass on a filled area.
  EXPECT_FALSE(ColourNear(profile, 15004, 55 + slope * 15004 + 100, kYellow));
  EXPECT_TRUE(ColourNear(profile, -5000, -10, kCyan)) << "runway slab";
  EXPECT_TRUE(ColourNear(profile, -11000, 5, kLightRed)) << "array cross";
  EXPECT_EQ(PixelsOf(plan, kMessageColour), 0);

  // A preview activated again draws the same picture.
  const QImage first = plan.Image().copy();
  // Comparing whole images catches a second activation that rescales the view or draws over the
  // old picture.
  window->Form_Activate();
  EXPECT_EQ(plan.Image(), first);
}

// A level run at 1000 ft from elevation 1 to 3 degrees along the centre line of a
// localizer, in km and in nmi. The pixel columns are worked out by hand from the flight
// (ground distances 1000 ft / tan 1 and / tan 3 degrees), the bounds reaching back to the
// stop end and widened by 5 %, and the view's margins (12.5 % left, 7.5 % right) over the
// 714 pixels of the box; rows from y bounds of -550 to 550 (the centre line separated by
// 500 and widened) over 275 pixels with 20 % below and 10 % above.
TEST_F(FlightPlotWindowTest, LevelRunInKilometresAndNauticalMilesStandsAtHandComputedPixels) {
  struct Case {
    const char* unit;
    std::uint8_t bytDistUnits;
    double array_distance, runway_length, runway_width; // display units
    const char* label;
    int threshold_px, near_end_px, far_end_px, array_px;
    int labelled_tick_px;   // a labelled tick of the runway axis: 5 km, 5 nmi
    int unlabelled_tick_px; // where the other unit would label: 3 nmi in km, 4.5 nmi
  };
  // For km the ends lie 17.462 and 5.816 from the array at -3, so at x = 14.462 and 2.816. Bounds
  // from the stop end at -2.5, widened by 5 %, are -3.348 to 15.310; with the margins the view
  // runs from -5.680 over 22.390. The threshold thus falls at 5.680 / 22.390 * 714 = 181 and the
  // near end at 8.496 / 22.390 * 714 = 271.
  const Case kCases[] = {
      {"km", 3, 3, 2.5, 0.045, "(km)", 181, 271, 642, 85, 341, 358},
      {"nmi", 2, 1.2, 1.5, 0.025, "(nmi)", 185, 293, 642, 118, 463, 435},
  };
  // The view is 1100 * 1.3 = 1430 high and y = 0 lies 110 + 550 = 660 below its top: 660 / 1430 *
  // 275 = 127.
  constexpr int kCentreLineRow = 127; // y = 0
  // Below the minor ticks' ends (row 236), above the labelled ones' (row 239).
  constexpr int kMajorTickRow = 238;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.unit);
    ScenarioRecord& scenario = shared().udtScenario;
    scenario.CourseArrayX = -c.array_distance;
    scenario.RunwayLength = c.runway_length;
    scenario.RunwayWidth = static_cast<float>(c.runway_width);
    shared().udtRunSettings = testing::LevelRun(1, 3, 1000);
    // LevelRun replaces the whole settings record, so the unit has to be set after it.
    shared().udtRunSettings.bytDistUnits = c.bytDistUnits;
    const auto window = ActivatedPreview();
    EXPECT_EQ(window->units.label, c.label);
    platform::PictureBox& plan = window->Plotter(1);
    // The expected columns hold for this width alone, so a box of another size stops the test
    // here.
    ASSERT_EQ(plan.Image().width(), 714);
    // Looks one pixel to each side. For the tick row that means rows 237 to 239, which stay clear
    // of the minor ticks ending at 236.
    const auto at = [&plan](int px, int py, const QColor& colour) {
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (plan.Image().pixelColor(px + dx, py + dy) == colour)
            return true;
      return false;
    };
    // Each end is pinned from both sides: yellow must appear in columns +1 to +3 from the near end
    // and must be missing in columns -5 to -3. The far end mirrors this.
    EXPECT_TRUE(at(c.near_end_px + 2, kCentreLineRow, kYellow)) << "the track's near end";
    EXPECT_FALSE(at(c.near_end_px - 4, kCentreLineRow, kYellow));
    EXPECT_TRUE(at(c.far_end_px - 2, kCentreLineRow, kYellow)) << "the track's far end";
    EXPECT_FALSE(at(c.far_end_px + 4, kCentreLineRow, kYellow));
    EXPECT_TRUE(at(c.threshold_px, kCentreLineRow, kCyan)) << "threshold";
    EXPECT_TRUE(at(c.array_px, kCentreLineRow, kLightRed)) << "array cross";
    EXPECT_TRUE(at(c.labelled_tick_px, kMajorTickRow, kWhite)) << "labelled tick";
    EXPECT_FALSE(at(c.unlabelled_tick_px, kMajorTickRow, kWhite)) << "no labelled tick";
  }
}

TEST_F(FlightPlotWindowTest, WithoutPointsTheBoxesSaySoAndOnePointDrawsNothing) {
  struct Case {
    const char* name;
    std::uint8_t run_type;
    double stop;
    bool message;
    bool axes;
  };
  // The approach starts at 24304 with a step of 50. A stop at 24254.5 is 49.5 away, less than one
  // step, so one point exists: no message, but no line to draw either. Equal start and stop give
  // the message inside the axes, and run type 4 gives the message alone.
  for (const Case& c : {Case{"one point", kPreviewApproach, 24254.5, false, true},
                        Case{"start = stop", kPreviewApproach, 24304, true, true},
                        Case{"user-defined flight", 4, 0, true, false}}) {
    SCOPED_TRACE(c.name);
    shared().udtRunSettings.bytRunType = c.run_type;
    shared().udtRunSettings.dblFlightStop = c.stop;
    const auto window = ActivatedPreview();
    for (int box = 1; box <= 2; ++box) {
      EXPECT_EQ(PixelsOf(window->Plotter(box), kYellow), 0);
      EXPECT_EQ(PixelsOf(window->Plotter(box), kMessageColour) > 0, c.message);
      EXPECT_EQ(PixelsOf(window->Plotter(box), kWhite) > 0, c.axes);
    }
    EXPECT_TRUE(window->isVisible());
  }
  // The message is painted in the boxes; no message window may open.
  EXPECT_TRUE(responder_->Shown().empty());
}

// A level run on the ground at equal elevations has no extent in any direction.
TEST_F(FlightPlotWindowTest, DegenerateLevelRunDrawsAndReturns) {
  // At altitude 0 the ground distance 0 / tan 3 is 0, so both points fall on the array.
  shared().udtRunSettings = testing::LevelRun(3, 3, 0);
  const auto window = ActivatedPreview();
  EXPECT_EQ(window->bytActivated, 1);
  EXPECT_TRUE(window->isVisible());
  platform::PictureBox& plan = window->Plotter(1);
  // An empty extent is opened by 500 to each side and then widened by 5 % of 1000, which gives the
  // 550 used here in x and y.
  EXPECT_EQ(PixelAt(plan, -11000 - 550, 550), kWhite) << "frame corner";
  EXPECT_EQ(PixelAt(plan, -11000, 0), kYellow) << "both points on the array";
  EXPECT_TRUE(responder_->Shown().empty());
}

TEST_F(FlightPlotWindowTest, BoundsFailureShowsTheMessageOnceAndCloses) {
  // A level flight at 1000 ft never meets a ray at 0 degrees, so the start has no finite ground
  // distance and no bounds exist.
  shared().udtRunSettings = testing::LevelRun(0, 3, 1000);
  // Queued first because the message comes up during the activation inside ActivatedPreview.
  responder_->Then({"frmMessage", "", {}, "cmdOKMid"});
  const auto window = ActivatedPreview();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->bytActivated, 0);
  ASSERT_EQ(responder_->Shown().size(), 1u);
  const platform::ShownWindow& shown = responder_->Shown()[0];
  EXPECT_EQ(shown.texts.at("lblmessage(1)"), "Error determining flight bounds.");
  EXPECT_EQ(shown.texts.at("lblmessage(2)"), " Please check all flight params");
  EXPECT_EQ(PixelsOf(window->Plotter(1), kWhite), 0) << "nothing drawn";
  // Another activation of the closed window must not repeat the message.
  window->Form_Activate();
  EXPECT_EQ(responder_->Shown().size(), 1u);
}

TEST_F(FlightPlotWindowTest, EscapeClosesThePreview) {
  const auto window = ActivatedPreview();
  testing::PressKey(window.get(), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(FlightPlotWindowTest, TutorialPagesTurnWithinTheBookAndKeepThePictureOfAMissingPage) {
  InstallTutorialPages();
  fs::remove(folder_ / "helpdata" / "TUTORIALS" / "complexface" / "Frame3.gif");
  frmFlightPlot window;
  window.Form_Load("Create Plate Scatterer");
  window.show();
  EXPECT_EQ(window.windowTitle(), "Flight Plot");
  EXPECT_TRUE(window.menuBar->isVisible());
  EXPECT_FALSE(window.Plotter(2).isVisible());
  EXPECT_EQ(window.Plotter(1).size(), QSize(759, 715));
  EXPECT_EQ(window.pos(), QPoint(0, 0));

  platform::PictureBox& page = window.Plotter(1);
  window.Form_Activate();
  EXPECT_EQ(window.windowTitle(), "Complex Face Tutorial - Page 1");
  EXPECT_EQ(page.Image().pixelColor(3, 3), QColor(0, 0, 128)) << "the page's border";
  const QImage page1 = page.Image().copy();
  // Clearing the box makes a reload visible: if the second activation loaded page 1 again, the
  // image would equal page1.
  page.Cls();
  window.Form_Activate();
  EXPECT_NE(page.Image(), page1) << "later activations load nothing";

  // Going back from page 1 stays on page 1 but still loads it, which restores the cleared picture.
  window.mnuBack_Click();
  EXPECT_EQ(window.bytTutorialPage, 1);
  EXPECT_EQ(page.Image(), page1) << "loaded again";
  window.mnuForward_Click();
  const QImage page2 = page.Image().copy();
  EXPECT_NE(page2, page1);
  // Page 3 was removed above. The caption and the counter move on to 3 while page 2 stays in the
  // box.
  responder_->Then({"frmMessage", "", {}, "cmdOK"});
  window.mnuForward_Click();
  EXPECT_EQ(window.windowTitle(), "Complex Face Tutorial - Page 3");
  EXPECT_EQ(window.bytTutorialPage, 3);
  EXPECT_EQ(page.Image(), page2);
  ASSERT_EQ(responder_->Shown().size(), 1u);
  EXPECT_EQ(responder_->Shown()[0].texts.at("lblmessage(1)"), "Tutorial Not Found.");
  window.mnuBack_Click();
  EXPECT_EQ(page.Image(), page2);
  // From page 2 the six clicks lead to 3, 4, 5, 6, 7 and 7 again, so the last one tests the end of
  // the book. Page 3 raises its message a second time on the way.
  for (int click = 0; click < 6; ++click)
    window.mnuForward_Click();
  EXPECT_EQ(window.windowTitle(), "Complex Face Tutorial - Page 7");
  EXPECT_EQ(responder_->Shown().size(), 2u) << "page 3 passed once more";
  window.mnuExit_Click();
  EXPECT_FALSE(window.isVisible());
}

TEST_F(FlightPlotWindowTest, UnreadablePageIsNotFoundLikeAMissingOne) {
  InstallTutorialPages();
  // The stream truncates the installed page to a bare signature. The file still exists, so it
  // passes the file test in ShowTutorialPage and fails when the picture is loaded.
  std::ofstream(folder_ / "helpdata" / "TUTORIALS" / "BindCycle" / "Frame5.gif") << "GIF89a";
  frmFlightPlot window;
  window.Form_Load("scatterer iteration");
  window.Form_Activate();
  EXPECT_EQ(window.windowTitle(), "Bind/Cycle Tutorial - Page 1");
  responder_->Then({"frmMessage", "", {}, "cmdOK"});
  for (int click = 0; click < 4; ++click)
    window.mnuForward_Click();
  EXPECT_EQ(window.bytTutorialPage, 5);
  ASSERT_EQ(responder_->Shown().size(), 1u);
  EXPECT_EQ(responder_->Shown()[0].texts.at("lblmessage(1)"), "Tutorial Not Found.");
  responder_->Then({"frmMessage", "", {}, "cmdOK"});
  // Page 5 is the last one, so the counter cannot move, but the load is tried again and fails with
  // a second message.
  window.mnuForward_Click();
  EXPECT_EQ(window.bytTutorialPage, 5) << "the last page stays and is loaded again";
  EXPECT_EQ(responder_->Shown().size(), 2u);
}

TEST_F(FlightPlotWindowTest, TutorialIsOnePerOwnerClosesWithItAndLeavesModalPreviewsAlone) {
  InstallTutorialPages();
  QDialog owner;
  owner.setWindowTitle("Create Plate Scatterer");
  owner.show();
  // The second call must find the tutorial already open under this owner instead of adding another
  // child.
  ShowFlightPlot(&owner, false);
  ShowFlightPlot(&owner, false);
  const auto open = owner.findChildren<frmFlightPlot*>(Qt::FindDirectChildrenOnly);
  ASSERT_EQ(open.size(), 1);
  // Closing the owner may delete the tutorial; the guarded pointer then turns null, and the last
  // check accepts a deleted window as well as a hidden one.
  QPointer<frmFlightPlot> tutorial(open.front());
  EXPECT_EQ(tutorial->bytTutorialKind, 1);

  // A flight dialog's preview opens its own window beside the tutorial.
  QDialog flight_dialog;
  flight_dialog.setWindowTitle("ILS Approach Parameters");
  responder_->Then({"frmFlightPlot", "", {}, ""});
  ShowFlightPlot(&flight_dialog, true);
  ASSERT_FALSE(responder_->Shown().empty());
  EXPECT_EQ(responder_->Shown().back().caption, "Flight Plot");
  ASSERT_TRUE(tutorial);
  EXPECT_TRUE(tutorial->isVisible());

  owner.close();
  QApplication::processEvents();
  EXPECT_TRUE(!tutorial || !tutorial->isVisible());
}

} // namespace
} // namespace tessaly
