/*
 * Tests the runway profile approach dialog through its real controls: the cases type into the
 * boxes, generate, press OK and compare the flight editor's grid, the shared settings or the
 * plotted pixels. The fixture fills the shared settings with one approach in feet, then builds the
 * editor that receives the flights; Open builds a dialog on top of it. Answers to modal windows
 * are queued with the responder before the click that raises them, and the fixture's destructor
 * checks that none is left over.
 */
#include "navaid/frmUserILS3.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>

#include "navaid/frmUserParms.h"
#include "navaid/navaid_test_support.h"
#include "platform/flex_grid.h"
#include "platform/picture_box.h"
#include "services/service_dialog_hooks.h"
#include "services/window_test_support.h"
#include "shell/main_window_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

constexpr double kMetreFactor = 0.3048; // display units per foot

// One expected waypoint as grid text: x in display units, z in feet. The column between them is
// expected to read 0.00 throughout.
struct Row {
  const char* x;
  const char* z_ft;
};

class ProfileApproachTest : public testing::WindowTest {
protected:
  ProfileApproachTest() : folder_(testing::FreshProgramFolder("profile_approach")) {
    InstallServiceDialogHooks();
    main_ = testing::MakeMainWindow(folder_);
    shared().strDataDir = folder_.string();
    ScenarioRecord& scenario = shared().udtScenario;
    scenario.LengthUnitFactor = 1;
    scenario.CourseArrayX = -11000;
    // The approach over a flat runway 10000 ft long, in feet.
    RunSettings& run = shared().udtRunSettings;
    run.bytRunType = 4;
    run.dblFeetPerUnit = 1;
    run.dblSpeedToFtPerSec = 1;
    run.dblFlightStart = 24304;
    run.dblFlightStop = -10000;
    run.dblFlightLinearStep = 50;
    run.dblFlightElevation = 3;
    run.dblRangeAtIntercept = 24304;
    run.dblAltAtThreshold = 55;
    run.dblMinAltitude = 20;
    // The editor reads the run settings in its constructor, so it is built after they are filled.
    editor_ = std::make_unique<frmUserParms>();
  }
  ~ProfileApproachTest() override {
    // The dialog holds a reference to the editor and so goes first. The checks follow once the
    // windows are gone, and the folder is removed last.
    dialog_.reset();
    editor_.reset();
    main_.reset();
    EXPECT_TRUE(responder_->Problems().empty());
    EXPECT_EQ(responder_->Pending(), 0u);
    fs::remove_all(folder_);
  }

  frmUserILS3& Open() {
    // In a loop the new dialog is built before the assignment destroys the old one, so it loads
    // whatever the old one stored in the shared settings.
    dialog_ = std::make_unique<frmUserILS3>(*editor_);
    dialog_->show();
    // Keyboard focus needs an active window; the focus checks and the handlers that run on leaving
    // a box depend on it.
    QApplication::setActiveWindow(dialog_.get());
    return *dialog_;
  }

  void Type(QLineEdit* box, const QString& keys) {
    box->setFocus();
    // Selecting the old text makes the typed keys replace it instead of adding to it.
    box->selectAll();
    testing::TypeText(box, keys);
  }
  void TypeBox(int index, const QString& keys) {
    Type(dialog_->txtInData.at(static_cast<std::size_t>(index)), keys);
    testing::PressKey(dialog_->txtInData.at(static_cast<std::size_t>(index)), Qt::Key_Return);
  }

  // Generate/Plot, answering the message box when one is expected.
  void Generate(const char* message = nullptr) {
    // Queued before the click, because click() returns only when the handler has finished, message
    // box included.
    if (message != nullptr)
      responder_->Then({"MsgBox", "", {}, "OK"});
    dialog_->cmdPlot->click();
    if (message != nullptr) {
      // ASSERT leaves just this helper, not the calling test; it keeps back() from being called on
      // an empty list.
      ASSERT_FALSE(responder_->Shown().empty());
      bool said = false;
      for (const auto& [name, text] : responder_->Shown().back().texts)
        said = said || text == message;
      EXPECT_TRUE(said) << message << " in " << responder_->Shown().back().window;
    }
  }

  // Waypoints start in row 1. The row after the last expected one must be blank, which catches
  // rows left from a longer flight: the six rows of the sloping runway are followed by a case with
  // four, so row 5 has to be empty again.
  void ExpectGrid(const std::vector<Row>& rows) {
    platform::FlexGrid& grid = *editor_->grdPoints;
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const int row = static_cast<int>(k) + 1;
      EXPECT_EQ(grid.TextMatrix(row, 1), rows[k].x) << row;
      EXPECT_EQ(grid.TextMatrix(row, 2), "0.00") << row;
      EXPECT_EQ(grid.TextMatrix(row, 3), rows[k].z_ft) << row;
    }
    EXPECT_EQ(grid.TextMatrix(static_cast<int>(rows.size()) + 1, 1), "");
  }

  fs::path folder_;
  std::unique_ptr<QMainWindow> main_;
  std::unique_ptr<frmUserParms> editor_;
  std::unique_ptr<frmUserILS3> dialog_;
};

TEST_F(ProfileApproachTest, LoadsTheApproachAndTheDefaultProfile) {
  frmUserILS3& dialog = Open();
  EXPECT_EQ(dialog.windowTitle().toStdString(), "User ILS 3 Parameters");
  EXPECT_EQ(dialog.txtInData[0]->text().toStdString(), "24304.00");
  EXPECT_EQ(dialog.txtInData[8]->text().toStdString(), "0.00");
  EXPECT_FALSE(dialog.txtInData[2]->isVisible());
  EXPECT_FALSE(dialog.txtInData[3]->isVisible());
  EXPECT_EQ(dialog.cmdView, nullptr);
  // Row 5 is the stop end and takes the flight's stop distance. Its check box shows the third
  // state while its boxes stay open for typing; the threshold's check box is checked and locked,
  // and row 1 starts unused.
  EXPECT_EQ(dialog.txtDelDist[5]->text().toStdString(), "-10000.0");
  EXPECT_EQ(dialog.txtDelDist[1]->text().toStdString(), "0.0");
  EXPECT_TRUE(dialog.chkPoint[0]->isChecked());
  EXPECT_FALSE(dialog.chkPoint[0]->isEnabled());
  EXPECT_EQ(dialog.chkPoint[5]->checkState(), Qt::PartiallyChecked);
  EXPECT_TRUE(dialog.txtDelDist[5]->isEnabled());
  EXPECT_FALSE(dialog.txtDelDist[1]->isEnabled());

  // The note beside box 8, on the same row after its unit, and painted on the screen.
  const auto* note = dialog.findChild<QLabel*>("lblNote(8)");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text().toStdString(), "(Shifts entire flight)");
  // The screen can be grabbed only after the window is exposed. The wait is bounded, so a window
  // that does not appear fails the pixel check instead of hanging the test; the extra rounds let
  // pending paint events through.
  for (int wait = 0; wait < 100 && !dialog.windowHandle()->isExposed(); ++wait)
    QApplication::processEvents();
  for (int round = 0; round < 3; ++round)
    QApplication::processEvents();
  // Box and note may have different parents, so both are mapped to the dialog before their places
  // are compared.
  const QRect box(dialog.txtInData[8]->mapTo(&dialog, QPoint(0, 0)), dialog.txtInData[8]->size());
  const QRect shown(note->mapTo(&dialog, QPoint(0, 0)), note->size());
  EXPECT_GT(shown.left(), box.right());
  EXPECT_LT(std::abs(shown.center().y() - box.center().y()), box.height());
  const QImage screen = dialog.screen()->grabWindow(dialog.winId()).toImage().copy(shown);
  // Counts pixels darker than mid grey inside the note's rectangle. This shows that the text was
  // painted, which its geometry alone cannot prove.
  int dark = 0;
  for (int y = 0; y < screen.height(); ++y)
    for (int x = 0; x < screen.width(); ++x)
      dark += qGray(screen.pixel(x, y)) < 128 ? 1 : 0;
  EXPECT_GT(dark, 20) << "the note is not on the screen";
}

TEST_F(ProfileApproachTest, FlightsIntoTheWaypointGrid) {
  struct Case {
    const char* name;
    const char* start;
    const char* z_offset;
    bool second_point;
    std::vector<Row> rows;
  };
  // A start at 10000 lies inside the intercept, so the flight begins on the glide path at 55 +
  // 10000 * tan 3 = 579.08. A start at 30000 lies outside and flies level to 24304 first. On the
  // sloping runway the 20 ft are kept above the ground: at -738.28 the surface is at -3.69, giving
  // 16.31, and the stop end at -40 gives -20. The offset of 10 raises each height by 10 and leaves
  // x alone.
  const Case cases[] = {
      {"intercept at the start",
       "24304",
       "0",
       false,
       {{"24304.00", "1328.72"}, {"0.00", "55.00"}, {"-667.84", "20.00"}, {"-10000.00", "20.00"}}},
      {"start on the glide path",
       "10000",
       "0",
       false,
       {{"10000.00", "579.08"}, {"0.00", "55.00"}, {"-667.84", "20.00"}, {"-10000.00", "20.00"}}},
      {"sloping runway",
       "30000",
       "0",
       true,
       {{"30000.00", "1328.72"},
        {"24304.00", "1328.72"},
        {"0.00", "55.00"},
        {"-738.28", "16.31"},
        {"-2000.00", "10.00"},
        {"-10000.00", "-20.00"}}},
      {"raised by the offset",
       "24304",
       "10",
       false,
       {{"24304.00", "1338.72"}, {"0.00", "65.00"}, {"-667.84", "30.00"}, {"-10000.00", "30.00"}}},
  };
  for (const Case& c : cases) {
    frmUserILS3& dialog = Open();
    // Both boxes are typed in each case, since OK stored the previous case's values in the shared
    // settings.
    TypeBox(0, c.start);
    TypeBox(8, c.z_offset);
    if (c.second_point) {
      // The second point's boxes are disabled until the point is chosen, so this comes before the
      // typing.
      dialog.chkPoint_Click(1);
      Type(dialog.txtDelDist[1], "-2000");
      Type(dialog.txtDelElev[1], "-10");
      Type(dialog.txtDelElev[5], "-40");
    }
    Generate();
    dialog.cmdOK->click();
    EXPECT_FALSE(dialog.isVisible()) << c.name;
    SCOPED_TRACE(c.name);
    ExpectGrid(c.rows);
  }
}

// The same approach as in feet, with x scaled by 0.3048: 24304 becomes 7407.86 and -667.84 becomes
// -203.56. Heights stay in feet, so the offset of 30.48 m adds 100 to each of them.
TEST_F(ProfileApproachTest, MetresShowXInMetresAndHeightsInFeet) {
  shared().udtRunSettings.bytDistUnits = 1;
  shared().udtScenario.LengthUnitFactor = kMetreFactor;
  shared().udtRunSettings.dblFlightStart = 7407.86;
  shared().udtRunSettings.dblRangeAtIntercept = 7407.86;
  shared().udtRunSettings.dblFlightStop = -3048;
  frmUserILS3& dialog = Open();
  TypeBox(8, "30.48"); // the offset is typed in metres: 100 ft
  Generate();
  dialog.cmdOK->click();
  ExpectGrid(
      {{"7407.86", "1428.72"}, {"0.00", "155.00"}, {"-203.56", "120.00"}, {"-3048.00", "120.00"}});
}

TEST_F(ProfileApproachTest, GenerationMessagesLeaveNoFlight) {
  struct Case {
    int box;
    const char* typed;
    const char* message;
  };
  const Case cases[] = {
      {7, "60", "Flight Elevation did not reach Min Altitude"},
      {0, "0", "Scenario Not Possible"},
      {1, "0", "Runway Vertical?!"}, // the stop end typed at the threshold below
  };
  const RunSettings approach = shared().udtRunSettings;
  for (const Case& c : cases) {
    shared().udtRunSettings = approach; // OK stored the previous case's boxes
    frmUserILS3& dialog = Open();
    TypeBox(c.box, c.typed);
    if (std::string(c.message) == "Runway Vertical?!")
      Type(dialog.txtDelDist[5], "0");
    Generate(c.message);
    EXPECT_TRUE(dialog.flight.empty()) << c.message;
    dialog.cmdOK->click();
    // The editor is shared by the three cases, so a blank first row also shows that no earlier
    // case handed anything over.
    EXPECT_EQ(editor_->grdPoints->TextMatrix(1, 1), "") << "no flight handed over";
  }
}

// OK does not generate again: the grid gets the flight made with start 24304, while the settings
// take the 10000 typed afterwards.
TEST_F(ProfileApproachTest, OkHandsOverThePreviousFlightAndStoresTheBoxes) {
  frmUserILS3& dialog = Open();
  Generate();
  TypeBox(0, "10000");
  dialog.cmdOK->click();
  ExpectGrid(
      {{"24304.00", "1328.72"}, {"0.00", "55.00"}, {"-667.84", "20.00"}, {"-10000.00", "20.00"}});
  EXPECT_EQ(shared().udtRunSettings.dblFlightStart, 10000);
}

TEST_F(ProfileApproachTest, TextThatIsNoNumberStopsGenerationAndOk) {
  frmUserILS3& dialog = Open();
  dialog.chkPoint_Click(1);
  Type(dialog.txtDelElev[1], "1/2");
  // Moves the focus out of the elevation box, so its text is finished before the generation reads
  // it.
  dialog.txtDelDist[1]->setFocus();
  Generate("Not a number in Point 2 elevation - nothing was stored. Type a number there.");
  EXPECT_TRUE(dialog.flight.empty());
  TypeBox(5, "-");
  responder_->Then({"MsgBox", "", {}, "OK"});
  dialog.cmdOK->click();
  // A refused OK keeps the dialog open and the stored intercept range unchanged, so the user can
  // correct the text.
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(shared().udtRunSettings.dblRangeAtIntercept, 24304);
}

// The used points form an unbroken run from the threshold. Choosing Point 4 switches on rows 1 to
// 3, and choosing Point 2 afterwards cuts the run back to row 1.
TEST_F(ProfileApproachTest, ChoosingProfilePoints) {
  frmUserILS3& dialog = Open();
  dialog.chkPoint[3]->click(); // "Point 4"
  for (int row = 1; row <= 4; ++row) {
    const bool used = row <= 3;
    EXPECT_EQ(dialog.chkPoint[row]->isChecked(), used) << row;
    EXPECT_EQ(dialog.txtDelDist[row]->isEnabled(), used) << row;
    EXPECT_EQ(dialog.txtDelElev[row]->isEnabled(), used) << row;
  }
  dialog.chkPoint[1]->click(); // "Point 2"
  for (int row = 1; row <= 4; ++row) {
    const bool used = row <= 1;
    EXPECT_EQ(dialog.chkPoint[row]->isChecked(), used) << row;
    EXPECT_EQ(dialog.txtDelDist[row]->isEnabled(), used) << row;
  }
  dialog.chkPoint[1]->click();
  EXPECT_TRUE(dialog.chkPoint[1]->isChecked()) << "a click on a used point keeps it";
  EXPECT_FALSE(dialog.txtDelDist[0]->isEnabled());
}

TEST_F(ProfileApproachTest, TopographyAndApproachKeys) {
  frmUserILS3& dialog = Open();
  // The letter M marks the number as metres and converts it at once to the display unit: 3000 /
  // 0.3048 = 9842.52 ft.
  Type(dialog.txtDelDist[5], "-3000M");
  EXPECT_EQ(dialog.txtDelDist[5]->text().toStdString(), "-9842.52");
  testing::PressKey(dialog.txtDelDist[5], Qt::Key_Return);
  EXPECT_TRUE(dialog.txtDelElev[5]->hasFocus());
  testing::TypeText(dialog.txtDelElev[5], "x");
  EXPECT_EQ(dialog.txtDelElev[5]->text().toStdString(), "x") << "any other character is typed";
  dialog.txtDelElev[5]->clear();
  testing::PressKey(dialog.txtDelElev[5], Qt::Key_Return);
  EXPECT_TRUE(dialog.cmdPlot->hasFocus());
  EXPECT_EQ(dialog.txtDelElev[5]->text().toStdString(), "0.00") << "empty reads 0.00 once left";

  TypeBox(1, "5000");
  EXPECT_TRUE(dialog.txtInData[4]->hasFocus()) << "the hidden boxes are passed over";
  dialog.txtInData[4]->setFocus();
  testing::TypeText(dialog.txtInData[4], "K");
  EXPECT_TRUE(dialog.txtInData[4]->hasFocus()) << "K does nothing";
  TypeBox(8, "");
  EXPECT_TRUE(dialog.cmdOK->hasFocus());
}

TEST_F(ProfileApproachTest, PlotAndViews) {
  // Set before the reset is tested, since the reset view takes its left edge from here.
  shared().udtScenario.CourseArrayX = -25000;
  frmUserILS3& dialog = Open();
  dialog.Plotter->resize(600, 300);
  Generate();
  platform::PictureBox& plot = *dialog.Plotter;
  // Looks at three pixels in a column, because rounding may put a thin line one pixel above or
  // below the computed place.
  const auto colour_near = [&](double x, double z) {
    const int px = static_cast<int>(std::lround(plot.DeviceX(x)));
    const int py = static_cast<int>(std::lround(plot.DeviceY(z)));
    std::vector<QColor> colours;
    for (int dy = -1; dy <= 1; ++dy)
      colours.push_back(plot.Image().pixelColor(px, py + dy));
    return colours;
  };
  const auto has = [](const std::vector<QColor>& colours, QColor colour) {
    return std::find(colours.begin(), colours.end(), colour) != colours.end();
  };
  // At x = -5000 the flight is level at 20 ft. At x = 5000 it is about 317 ft high, so it does not
  // cover the axis checked there.
  EXPECT_TRUE(has(colour_near(-5000, 20), QColor(0, 0, 255))) << "the flight";
  EXPECT_TRUE(has(colour_near(-5000, -300), QColor(224, 224, 224))) << "a grid line";
  EXPECT_TRUE(has(colour_near(5000, 0), QColor(192, 0, 0))) << "the axis z = 0";

  // The first press marks a corner, the move shows the box and the second press zooms: from -1000
  // to 1000 is a width of 2000, from 100 down to -50 a height of -150.
  dialog.Plotter_MouseDown(Qt::LeftButton, -1000, 100);
  dialog.Plotter_MouseMove(1000, -50);
  EXPECT_TRUE(dialog.shpBox->isVisible());
  dialog.Plotter_MouseDown(Qt::LeftButton, 1000, -50);
  EXPECT_FALSE(dialog.shpBox->isVisible());
  EXPECT_EQ(dialog.view.left, -1000);
  EXPECT_EQ(dialog.view.width, 2000);
  EXPECT_EQ(dialog.view.height, -150);

  dialog.Plotter_MouseDown(Qt::LeftButton, 10, 10);
  dialog.Plotter_MouseDown(Qt::LeftButton, 10, 50);
  EXPECT_EQ(dialog.view.width, 2000) << "a box without width is ignored";

  // The reset view spans from the course array at -25000 to the flight start at 24304.
  dialog.Plotter_MouseDown(Qt::RightButton, 0, 0);
  EXPECT_EQ(dialog.view.left, -25000);
  EXPECT_EQ(dialog.view.width, 25000 + 24304);
  EXPECT_EQ(dialog.view.top, 2000);
  EXPECT_EQ(dialog.view.height, -2500);
  EXPECT_FALSE(dialog.flight.empty()) << "the reset generates again";
}

TEST_F(ProfileApproachTest, FlightEditorOpensIt) {
  // The dialog is modal, so its closing button is queued before the call that opens it.
  responder_->Then({"frmUserILS3", "", {}, "cmdCancel"});
  editor_->cmdIls3_Click();
  ASSERT_EQ(responder_->Shown().size(), 1u);
  EXPECT_EQ(responder_->Shown()[0].caption, "User ILS 3 Parameters");
}

} // namespace
} // namespace tessaly
